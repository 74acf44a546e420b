"""What all source files share: two languages in one text, and ids that follow from names."""

import hashlib
import re
import runpy
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = {"en_US": "English", "pt_BR": "Português (Brasil)"}


class SourceError(Exception):
    pass


def load(path):
    if path.suffix == ".py":
        return runpy.run_path(str(path))["pages"]()
    try:
        with path.open(encoding="utf-8") as file:
            return yaml.load(file, yaml.CSafeLoader)
    except yaml.YAMLError as error:
        raise SourceError(error) from None


def load_folder(folder, *patterns):
    """The maps of several files as one."""
    merged = {}
    for path in sorted(p for pattern in patterns for p in (ROOT / folder).glob(pattern)):
        entries = load(path)
        if twice := merged.keys() & entries.keys():
            raise SourceError(f"{folder}/{path.name}: another file has {', '.join(sorted(twice))}")
        merged |= entries
    return merged


def translations(text):
    return [part.strip() for part in re.split(r"\s\|\s", str(text))]


def in_language(text, code):
    """Of "Home | Início", one side. A text without the bar serves every language."""
    parts = translations(text)
    if len(parts) not in (1, len(LANGUAGES)):
        raise SourceError(f'"{text}" has more parts than there are languages')
    return parts[list(LANGUAGES).index(code) % len(parts)]


def id_of(*names, bits=48):
    """The same in every build, so that a learner's records outlive changes to the course."""
    digest = hashlib.sha256("/".join(map(str, names)).encode()).digest()
    return int.from_bytes(digest[:8], "big") >> (64 - bits) or 1
