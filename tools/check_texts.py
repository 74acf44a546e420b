#!/usr/bin/python3 -B
"""The sample's UI texts hold every key that code or a scene asks for, in every language."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "sample/generator"))
from source import LANGUAGES, SourceError, load_folder, translations

KEY = r"[a-z]\w*(?:\.\w+)+"
# A key may reach its look-up through a helper or a widget, so one is also known by its beginning.
OURS = r"(?:app|sample)(?:\.\w+)+"
IN_CODE = re.compile(rf'GetI18n\(\s*"({KEY})"|"({OURS})"')
IN_SCENES = re.compile(rf'\b(?:key|\w+Key): "?({KEY})|[ \["]({OURS})')
SEARCHED = [("src", "*.cpp", IN_CODE), ("src", "*.h", IN_CODE), ("sample", "*.cpp", IN_CODE),
            ("scenes", "*.yaml", IN_SCENES), ("sample/templates", "*.yaml", IN_SCENES)]


def faults(texts):
    for key, text in texts.items():
        parts = translations(text)
        if len(parts) != len(LANGUAGES) or not all(parts):
            yield f"sample/texts: {key} needs a text in each of {', '.join(LANGUAGES)}"
        elif len({frozenset(re.findall(r"\{\d+\}", part)) for part in parts}) > 1:
            yield f"sample/texts: the texts of {key} have different placeholders"

    for folder, files, pattern in SEARCHED:
        for path in sorted((ROOT / folder).rglob(files)):
            source = path.read_text(encoding="utf-8")
            for found in pattern.finditer(source):
                if (key := found[found.lastindex]) not in texts:
                    line = source.count("\n", 0, found.start()) + 1
                    yield f"{path.relative_to(ROOT)}:{line}: sample/texts has no {key}"


try:
    sys.exit("\n".join(faults(load_folder("texts", "*.yaml"))) or 0)
except SourceError as error:
    sys.exit(f"sample: {error}")
