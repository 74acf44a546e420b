#!/usr/bin/python3 -B
"""Includes run one way, read as the compiler reads them.

A floor sees itself and the floors listed before it in src/floors.txt, and never another floor's
internal/ folder. What stands behind a facade stays in internal/: no header outside it includes
from it, and a *_internal.h or a store's internal lives nowhere else. Comments, line splices and
the free spacing of directives and declarations are read as the compiler reads them, so formatting
cannot hide an include or a base class. The tree to check is the first argument, or this one.
"""

import re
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


class Tree:
    def __init__(self, root):
        self.root = root
        self.src = root / "src"
        self.floors = (self.src / "floors.txt").read_text().split()

    def relative(self, path):
        return path.relative_to(self.root).as_posix()

    def floor_of(self, path):
        """The floor folder that holds a path under src/, or None."""
        try:
            return path.relative_to(self.src).parts[0]
        except (ValueError, IndexError):
            return None

    def is_internal(self, path):
        return "internal" in path.relative_to(self.src).parts[1:-1]

    def resolve(self, including, quote, name):
        """The file under src/ that the include names, as the compiler finds it, or None."""
        places = [including.parent] if quote == '"' else []
        for folder in places + [self.src]:
            found = (folder / name).resolve()
            if found.is_file() and found.is_relative_to(self.src.resolve()):
                return self.src / found.relative_to(self.src.resolve())
        return None

    def sources(self):
        return sorted(p for p in self.src.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())

    def faults(self):
        faults = []
        for path in self.sources():
            text = without_comments(path.read_text(encoding="utf-8"))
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
            if path.suffix == ".h" and not self.is_internal(path) and self.is_internal(target):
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
    faults = Tree(root).faults()
    for rule in dict.fromkeys(rule for rule, _ in faults):
        print(f"{rule}:", file=sys.stderr)
        for where in (where for other, where in faults if other == rule):
            print(f"  {where}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
