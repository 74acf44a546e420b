"""The files of media/, under their hashes. Drawings become PNG pictures."""

import hashlib
import subprocess
from dataclasses import dataclass
from xml.etree import ElementTree

from source import ROOT, SourceError

CONTENT_TYPES = {".png": "image/png", ".jpg": "image/jpeg", ".mp3": "audio/mpeg",
                 ".wav": "audio/wav", ".ogg": "audio/ogg", ".mp4": "video/mp4",
                 ".webm": "video/webm", ".pdf": "application/pdf", ".zip": "application/zip",
                 ".html": "text/html", ".txt": "text/plain"}


@dataclass
class File:
    hash: str
    extension: str
    content: bytes

    @property
    def content_type(self):
        return CONTENT_TYPES.get(self.extension, "application/octet-stream")


def _cropped(drawing, size):
    root = ElementTree.fromstring(drawing)
    root.attrib |= dict(zip(("width", "height"), size.split("x")))
    root.set("preserveAspectRatio", "xMidYMid slice")
    return ElementTree.tostring(root)


class Media:
    def __init__(self, cache):
        self.files = {}
        self._cache = cache

    def file(self, name):
        """The name "moon.svg@192x192" is the middle of that drawing, in that size."""
        if name not in self.files:
            self.files[name] = self._read(*name.split("@"))
        return self.files[name]

    def _read(self, name, size=""):
        path = ROOT / "media" / name
        if not path.is_file():
            raise SourceError(f"there is no media/{name}")
        content = path.read_bytes()
        digest = hashlib.sha256(content + size.encode()).hexdigest()[:32]
        if path.suffix != ".svg":
            return File(digest, path.suffix, content)

        picture = self._cache / f"{digest}.png"
        if not picture.exists():
            drawing = _cropped(content, size) if size else content
            rendered = subprocess.check_output(["rsvg-convert"], input=drawing)
            self._cache.mkdir(parents=True, exist_ok=True)
            picture.write_bytes(rendered)
        return File(digest, ".png", picture.read_bytes())
