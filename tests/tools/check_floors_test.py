#!/usr/bin/python3 -B
"""The floor check refuses what the compiler would include or derive, however it is written."""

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


def check(planted):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for name, text in {**TREE, **planted}.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(textwrap.dedent(text))
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return run.returncode, run.stderr


class CheckFloorsTest(unittest.TestCase):
    def test_the_tree_as_it_should_be_passes(self):
        self.assertEqual(check({}), (0, ""))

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
                ''',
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
        }
        planted_internal = {"src/store/internal/x.h": "#pragma once\n"}
        for name, (path, text, rule, *where) in cases.items():
            with self.subTest(name):
                code, faults = check({**planted_internal, path: text})
                self.assertEqual(code, 1)
                self.assertIn(f"{rule}:\n  {where[0] if where else path}", faults)


if __name__ == "__main__":
    unittest.main()
