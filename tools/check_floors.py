#!/usr/bin/python3 -B
"""Includes run one way, read as the compiler reads them.

A floor sees itself and the floors listed before it in src/floors.txt, and never another floor's
internal/ folder. What stands behind a facade stays in internal/: no header outside it includes
from it, and a *_internal.h or a store's internal lives nowhere else. Comments, line splices and
the free spacing of directives and declarations are read as the compiler reads them, so formatting
cannot hide an include or a base class.

Every file under src/ is read, whatever its name, since any of them can be included; all but a
.cpp, which the build compiles on its own, count as headers. An include is looked for where the
compiler looks, and the first file found is the one judged: a quoted one beside the file that
includes it, then either kind in each folder of the tree that the build passes to a source of src/
(its -iquote, -I, -isystem and -idirafter). So what an include reaches through the top folder,
outside src/, is refused as well. What is found outside the tree, or nowhere, is no floor's.

It does not follow an include through a macro (`#include NAME`), and it reads every branch of an
`#if` as taken.

The tree to check is the first argument, or this one; the compile commands the second, or the lint
preset's, build/lint/compile_commands.json in the tree.
"""

import json
import re
import shlex
import sys
from pathlib import Path

# A comment, or a literal that may hold what looks like one. A quote after a digit separates digits.
LEXEME = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^ ()\\\t\n]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
    r"|(?<![0-9A-Fa-f'])'(?:\\.|[^'\\\n])*'",
    re.S,
)
INCLUDE = re.compile(r'^[ \t]*(?:#|%:)[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.M)
DIRECTIVE = re.compile(r"^[ \t]*(?:#|%:)[^\n]*", re.M)
CLASS = re.compile(
    r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*|alignas\s*\([^)]*\)\s*)*"
    r"(\w+)\s*(final\s*)?:([^{;]*)\{"
)
STORE_INTERNAL = re.compile(r"(?:^|[\s,:])(?:\w+::)*StoreInternal\s*(?:,|$)")
# The compiler's search folders, in the order in which it searches them; -iquote serves quoted
# includes alone.
SEARCH_FLAGS = ("-iquote", "-I", "-isystem", "-idirafter")


def blank(lexeme):
    """A space in place of a lexeme, with its line breaks, so that lines keep their numbers."""
    return " " + "\n" * lexeme.count("\n")


def without_comments(text):
    """The text as the compiler's first phases leave it: splices joined, comments a space each.
    Raw strings go too, as they alone can hold a line that looks like a directive."""
    text = text.replace("\\\n", "")
    return LEXEME.sub(lambda m: blank(m.group(0)) if m.group(0)[0] in "/R" else m.group(0), text)


def without_literals(text):
    return LEXEME.sub(lambda m: blank(m.group(0)), text)


def search_flags(arguments):
    """Each search folder that a compiler's arguments give, with its flag, in their order."""
    arguments = iter(arguments)
    for argument in arguments:
        for flag in SEARCH_FLAGS:
            if argument == flag:
                yield flag, next(arguments, "")
            elif argument.startswith(flag):
                yield flag, argument[len(flag):]


def search_folders(root, commands):
    """The folders of the tree that the build passes to the sources of src/, by flag: those of each
    compile command of a source under src/, or of the build's own file for one (a batch of sources,
    a precompiled header) in its mirror of src/."""
    folders = {flag: [] for flag in SEARCH_FLAGS}
    for command in json.loads(commands.read_text(encoding="utf-8")):
        built = Path(command["directory"]).resolve()
        source = (built / command["file"]).resolve()
        if not any(source.is_relative_to(base / "src") for base in (root, built)):
            continue
        for flag, folder in search_flags(command.get("arguments") or
                                         shlex.split(command["command"])):
            folder = (built / folder).resolve()
            if folder.is_relative_to(root) and folder not in folders[flag]:
                folders[flag].append(folder)
    return folders


class Tree:
    def __init__(self, root, commands):
        self.root = root.resolve()
        self.src = self.root / "src"
        self.floors = (self.src / "floors.txt").read_text().split()
        folders = search_folders(self.root, commands)
        self.quoted = folders["-iquote"]
        self.searched = [folder for flag in SEARCH_FLAGS[1:] for folder in folders[flag]]

    def relative(self, path):
        return path.relative_to(self.root).as_posix()

    def floor_of(self, path):
        """The floor folder that holds a path under src/, or None."""
        try:
            return path.relative_to(self.src).parts[0]
        except (ValueError, IndexError):
            return None

    def is_internal(self, path):
        return path.is_relative_to(self.src) and "internal" in path.relative_to(self.src).parts[1:-1]

    def resolve(self, including, quote, name):
        """The file of the tree that the include names, as the compiler finds it, or None."""
        places = [including.parent, *self.quoted] if quote == '"' else []
        for folder in places + self.searched:
            found = (folder / name).resolve()
            if found.is_file():
                return found if found.is_relative_to(self.root) else None
        return None

    def sources(self):
        return sorted(p for p in self.src.rglob("*") if p.is_file())

    def faults(self):
        faults = []
        for path in self.sources():
            text = without_comments(path.read_text(encoding="utf-8", errors="replace"))
            faults += self.include_faults(path, text)
            faults += self.internal_faults(path, without_literals(DIRECTIVE.sub("", text)))
        for path in self.src.rglob("*_internal.h"):
            if not self.is_internal(path):
                faults.append(("An internal header outside internal/", self.relative(path)))
        listed = set(self.floors)
        for folder in sorted(p for p in self.src.iterdir() if p.is_dir()):
            if folder.name not in listed:
                faults.append(("Not listed in src/floors.txt", self.relative(folder)))
        return faults

    def include_faults(self, path, text):
        floor = self.floor_of(path)
        if floor not in self.floors:
            return []
        visible = self.floors[: self.floors.index(floor) + 1]
        faults = []
        for match in INCLUDE.finditer(text):
            target = self.resolve(path, match.group(1), match.group(2).strip())
            if target is None:
                continue
            line = text.count("\n", 0, match.start()) + 1
            where = f"{self.relative(path)}:{line}: {self.relative(target)}"
            seen = self.floor_of(target)
            if seen not in visible:
                faults.append((f"src/{floor} includes what it may not see", where))
            elif seen != floor and self.is_internal(target):
                faults.append((f"src/{floor} includes another floor's internals", where))
            if path.suffix != ".cpp" and not self.is_internal(path) and self.is_internal(target):
                faults.append(("A public header includes an internal/ one", where))
        return faults

    def internal_faults(self, path, code):
        faults = []
        for match in CLASS.finditer(code):
            name, final, bases = match.group(1), match.group(2), match.group(3)
            if not STORE_INTERNAL.search(bases):
                continue
            line = code.count("\n", 0, match.start(1)) + 1
            where = f"{self.relative(path)}:{line}: {name}"
            if not self.is_internal(path):
                faults.append(("A store's internal outside internal/", where))
            if final and not name.endswith("Internal"):
                faults.append(("A store's internal not named for its facade, as XInternal", where))
        return faults


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    commands = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "build/lint/compile_commands.json"
    if not commands.is_file():
        print(f"check_floors: no {commands}, which tells where the build looks for includes; "
              "make it with cmake --preset lint", file=sys.stderr)
        return 2
    faults = Tree(root, commands).faults()
    for rule in dict.fromkeys(rule for rule, _ in faults):
        print(f"{rule}:", file=sys.stderr)
        for where in (where for other, where in faults if other == rule):
            print(f"  {where}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
