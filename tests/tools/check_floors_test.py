#!/usr/bin/python3 -B
"""The floor check refuses what the compiler would include or derive, however it is written."""

import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools/check_floors.py"

# Three floors, in order, with what each may see and an internal header of the lowest.
TREE = {
    "src/floors.txt": "engine\nstore\napp\n",
    "src/engine/clock.h": "#pragma once\n",
    "src/store/internal_base.h": "#pragma once\nclass StoreInternal {};\n",
    "src/app/app.h": '#pragma once\n#include "engine/clock.h"\n#include "store/internal_base.h"\n',
    "src/app/internal/loader.h": "#pragma once\n",
    "src/app/internal/loader_internal.h": (
        '#pragma once\n#include "store/internal_base.h"\n'
        "class LoaderInternal final : public StoreInternal {};\n"
    ),
}
# The folders that the build passes, by compiled file: a floor's sources get src/, and the top
# floor's program the top folder too, in a batch of the build's own as the lint preset has it.
COMPILED = {
    "src/engine/clock.cpp": ["src"],
    "build/lint/src/app/CMakeFiles/program.dir/Unity/unity_0_cxx.cxx": ["src", "."],
    "build/lint/tests/CMakeFiles/tests.dir/Unity/unity_0_cxx.cxx": ["tests", "src"],
}


def compile_commands(root):
    return json.dumps([
        {"directory": str(root / "build/lint"), "file": str(root / name),
         "command": " ".join(["clang++", *(f"-I{root / folder}" for folder in folders),
                              "-isystem", "/usr/include/x86_64-linux-gnu/qt6",
                              "-c", str(root / name)])}
        for name, folders in COMPILED.items()
    ])


def check(planted, with_commands=True):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        files = {**TREE, **planted}
        if with_commands:
            files["build/lint/compile_commands.json"] = compile_commands(root)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(textwrap.dedent(text))
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return run.returncode, run.stderr


class CheckFloorsTest(unittest.TestCase):
    def test_the_tree_as_it_should_be_passes(self):
        self.assertEqual(check({}), (0, ""))

    def test_without_the_compile_commands_it_checks_nothing_and_says_so(self):
        code, faults = check({"src/engine/a.cpp": '#include "app/app.h"\n'}, with_commands=False)
        self.assertEqual(code, 2)
        self.assertIn("cmake --preset lint", faults)

    def test_what_only_looks_like_a_fault_passes(self):
        code, faults = check({
            "src/engine/timer.cpp": r'''
                // #include "app/app.h"
                /* #include "app/app.h"
                   struct Fake : StoreInternal {}; */
                const char* kText = "#include \"app/app.h\"";
                const char* kRaw = R"x(
                #include "app/app.h"
                )x";
                constexpr int kMany = 1'000'000;
                #include <vector>
                #include "missing/anywhere.h"
                #include "support/tests_only.h"
                ''',
            "tests/support/tests_only.h": "#pragma once\n",
        })
        self.assertEqual((code, faults), (0, ""))

    def test_each_planted_fault_is_refused(self):
        unseen = "src/engine includes what it may not see"
        outside = "A store's internal outside internal/"
        cases = {
            "spaces after the hash": ("src/engine/a.cpp", '#  include "app/app.h"\n', unseen),
            "tabs in the directive": ("src/engine/a.cpp", '\t#\tinclude "app/app.h"\n', unseen),
            "a comment before it": ("src/engine/a.cpp", '/* why */ #include "app/app.h"\n', unseen),
            "a spliced directive": ("src/engine/a.cpp", '#\\\ninclude "app/app.h"\n', unseen),
            "a relative path": ("src/engine/a.cpp", '#include "../app/app.h"\n', unseen),
            "angle brackets": ("src/engine/a.cpp", "#include <app/app.h>\n", unseen),
            "another floor's internals": (
                "src/app/b.cpp", '#include "store/internal/x.h"\n',
                "src/app includes another floor's internals"),
            "a public header, relatively": (
                "src/app/c.h", '#pragma once\n# include "internal/loader.h"\n',
                "A public header includes an internal/ one"),
            "a base on the next line": (
                "src/app/d.h", "struct Store :\n    StoreInternal {};\n", outside),
            "a qualified base after another": (
                "src/app/e.h",
                "class Store\n  : public Other,\n    private Ns::StoreInternal\n{};\n",
                outside),
            "a final internal misnamed": (
                "src/app/internal/f.h", "class Keeper final\n  : public StoreInternal {};\n",
                "A store's internal not named for its facade, as XInternal"),
            "an internal header outside internal/": (
                "src/app/g_internal.h", "#pragma once\n", "An internal header outside internal/"),
            "a folder that is not a floor": (
                "src/extra/h.h", "#pragma once\n", "Not listed in src/floors.txt", "src/extra"),
            "an .inc file": ("src/engine/rows.inc", '#include "app/app.h"\n', unseen),
            "an .ipp file": ("src/engine/rows.ipp", '#include "app/app.h"\n', unseen),
            "a public .inc": (
                "src/app/rows.inc", '#include "app/internal/loader.h"\n',
                "A public header includes an internal/ one"),
            "through the top folder, outside src/": (
                "src/app/main.cpp", '#include "devserver/server.h"\n',
                "src/app includes what it may not see",
                "src/app/main.cpp:1: devserver/server.h"),
            "through the top folder, into src/": (
                "src/app/main.cpp", '#include <src/store/internal/x.h>\n',
                "src/app includes another floor's internals"),
        }
        beside = {"src/store/internal/x.h": "#pragma once\n", "devserver/server.h": "#pragma once\n"}
        for name, (path, text, rule, *where) in cases.items():
            with self.subTest(name):
                code, faults = check({**beside, path: text})
                self.assertEqual(code, 1)
                self.assertIn(f"{rule}:\n  {where[0] if where else path}", faults)


if __name__ == "__main__":
    unittest.main()
