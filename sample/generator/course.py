"""The tree of pages, and the server's documents that follow from it."""

import re

from source import LANGUAGES, SourceError, id_of, in_language, load_folder

KINDS = {"page": "PageData", "activity": "PageDataActivity", "item": "PageDataItem",
         "quiz": "PageDataItemQuiz", "essay": "PageDataItemQuest",
         "true_false": "PageDataItemTrue", "survey": "PageDataItemSurv"}
PREFERENCE_TYPES = {bool: "System.Boolean", int: "System.Int32", float: "System.Single",
                    str: "System.String"}


class Page:
    def __init__(self, name, source):
        self.name = name
        # A scene can name a node only by a signed 32-bit number.
        self.id = id_of("node", name, bits=31)
        self.children = []
        self.fields = dict(source)
        take = self.fields.pop
        self.parent = take("parent", None)
        self.template = take("template", "")
        self.kind = take("kind", "page")
        self.order = take("order", 100)
        self.optional = take("optional", False)
        self.weight = take("weight", 1)
        self.version = take("version", 1)
        self.node = take("node", {})
        self.prefs = take("prefs", {})
        self.tags = take("tags", [])
        self.blocked_for = take("blockedFor", [])
        if self.kind not in KINDS:
            raise SourceError(f"{name}: the kind is one of {', '.join(KINDS)}")

    def lessons(self):
        """The pages that its progress counts."""
        if self.kind == "activity" or not self.children:
            return [self]
        return [page for child in self.children if not child.optional for page in child.lessons()]

    def is_graded(self):
        """An activity that only asks for opinions, whose answers are all right, has no grade."""
        if self.kind == "activity":
            return not self.children or any(child.kind != "survey" for child in self.children)
        return any(child.is_graded() for child in self.children)

    def branch(self):
        """It and what is downloaded with it."""
        below = [child for child in self.children if not child.node.get("downloadPoint")]
        return [self] + [page for child in below for page in child.branch()]


class Course:
    def __init__(self):
        sources = load_folder("course", "*.yaml", "*.py")
        self.pages = {name: Page(name, source) for name, source in sources.items()}
        if len({page.id for page in self.pages.values()}) < len(self.pages):
            raise SourceError("two pages have the same id; rename the new one")
        self.root = self.page("home")
        for page in sorted(self.pages.values(), key=lambda page: page.order):
            if page is not self.root:
                page.parent = self.page(page.parent, page.name)
                page.parent.children.append(page)

    def page(self, name, asked_by="the course"):
        if name not in self.pages:
            raise SourceError(f'{asked_by}: there is no page "{name}"')
        return self.pages[name]

    def resolve(self, value, code, media):
        """In one language, with ids for node(NAME) and hashes for file(NAME)."""
        if isinstance(value, dict):
            return {key: self.resolve(item, code, media) for key, item in value.items()}
        if isinstance(value, list):
            return [self.resolve(item, code, media) for item in value]
        if not isinstance(value, str):
            return value
        text = in_language(value, code)
        if whole := re.fullmatch(r"node\((\w+)\)", text):
            return self.page(whole[1]).id
        text = re.sub(r"\bnode\((\w+)\)", lambda found: str(self.page(found[1]).id), text)
        return re.sub(r"\bfile\(([\w./@-]+\.[\w@]+)\)", lambda found: media.file(found[1]).hash, text)

    def documents(self):
        pages = self.pages.values()
        points = [{"pageNode": page.id, "downloadPoints": ",".join(str(p.id) for p in page.branch())}
                  for page in pages if page.node.get("downloadPoint")]
        result = {
            "nodesDownloadPoints.json": {"collection": points},
            "nodesTags.json": [{"pageNode": {"id": p.id}, "tags": p.tags} for p in pages if p.tags],
            "templatePreferences.json": {"collection": [_preferences(p) for p in pages if p.prefs]},
        }
        for page in pages:
            for user in page.blocked_for:
                name = f"players/{user}/nodesNotAllowed.json"
                result.setdefault(name, {"collection": []})["collection"].append(page.id)
        return result


def _preferences(page):
    # The platform keeps one set for all languages.
    code = next(iter(LANGUAGES))
    items = [{"templateKey": key, "pageNodeValue": in_language(value, code),
              "templateType": PREFERENCE_TYPES[type(value)]} for key, value in page.prefs.items()]
    return {"pageNode": {"id": page.id}, "pageNodePrefs": items}
