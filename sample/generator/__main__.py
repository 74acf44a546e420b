"""Writes the sample app as the development server's content and as a packed folder."""

import json
import sys
from pathlib import Path

from course import Course
from media import Media
from pages import PageWriter
from source import LANGUAGES, ROOT, SourceError, in_language, load, load_folder
from templates import Templates

# What a player in the packed mode reads instead of asking the server.
PACKED = {"appData.json", "appPreferences.json", "templatePreferences.json", "nodesTags.json",
          "pages.json", "i18n.json"}


def documents(course, templates, media):
    """The server's documents by name, as devserver/README.md lists them."""
    texts = load_folder("texts", "*.yaml")
    result = course.documents()
    for code, name in LANGUAGES.items():
        result[f"{code}/pages.json"] = PageWriter(course, templates, media, code).collection()
        table = [{"key": key, "value": in_language(text, code)} for key, text in texts.items()]
        result[f"{code}/i18n.json"] = {"code": code, "name": name, "i18n": table}

    for path in sorted((ROOT / "server").rglob("*.yaml")):
        name = str(path.relative_to(ROOT / "server").with_suffix(".json"))
        for code in LANGUAGES if "LANGUAGE" in name else list(LANGUAGES)[:1]:
            result[name.replace("LANGUAGE", code)] = course.resolve(load(path), code, media)
    return result


def write_folder(folder, files):
    """A file that has not changed keeps its time, which is its change stamp on the server."""
    for old in folder.rglob("*"):
        if old.is_file() and str(old.relative_to(folder)) not in files:
            old.unlink()
    for name, content in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def as_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def with_level(name):
    return f"{name[:2]}/{name}".upper()


def main(output):
    course, templates, media = Course(), Templates(), Media(output / "rendered")
    served = documents(course, templates, media)
    app = with_level(served["appData.json"]["id"])

    content = {name: as_json(document) for name, document in served.items()}
    packed = {f"Apps/{app}/{name}": text for name, text in content.items()
              if Path(name).name in PACKED}
    packed |= {f"scenes/templates/{name}": text for name, text in templates.files.items()}
    packed["scenes/templateCollection.json"] = as_json(templates.index())
    for file in media.files.values():
        content[f"files/{file.hash}{file.extension}"] = file.content
        kept = file.extension if file.content_type.startswith("video/") else ""
        packed[f"FileServer/{with_level(file.hash)}{kept}"] = file.content

    write_folder(output / "content", content)
    write_folder(output / "packed", packed)
    (output / "nodes.json").write_bytes(as_json({p.name: p.id for p in course.pages.values()}))


try:
    main(Path(sys.argv[1]))
except SourceError as error:
    sys.exit(f"sample: {error}")
