"""One language's pages, in the form that the server sends."""

from course import KINDS
from source import LANGUAGES, SourceError, id_of, in_language

# What a row shows of the page that it stands for.
ROW_FIELDS = ("title", "summary", "icon", "thumbnail")
ITEM_LISTS = {"question": "PageObjectListQuestion", "answer": "PageObjectListAnswer"}


def _about(page, templates):
    """The fields that every page has without writing them."""
    fields = {key: page.fields[key] for key in ROW_FIELDS if key in page.fields}
    # An optional page has a progress of its own all the same: only the pages above leave it out.
    lessons = page.lessons()
    fields |= {"link": page.name, "download": page.name, "activity": page.name,
               "progress": ",".join(lesson.name for lesson in lessons)}
    if completion := [str(id_of(lesson.name, name)) for lesson in lessons
                      for name in _completed_objects(lesson, templates)]:
        fields["completion"] = ",".join(completion)
    return fields


def _completed_objects(page, templates):
    """The names of the objects that the learner completes on the page, as its template has them."""
    return [name for name, field in templates.fields(page.template).items()
            if field.completes and page.fields.get(name) is True]


class PageWriter:
    def __init__(self, course, templates, media, code):
        self._course, self._templates, self._media, self._code = course, templates, media, code

    def collection(self):
        pages = []

        def add(page, index):
            try:
                pages.append(self._page(page, index))
            except SourceError as error:
                raise SourceError(f"{page.name}: {error}") from None
            for position, child in enumerate(page.children):
                add(child, position)

        add(self._course.root, 0)
        return {"rootPageNodeId": self._course.root.id, "collection": pages}

    def _page(self, page, index):
        fields = self._templates.fields(page.template)
        lists = {name: rows for name, rows in page.fields.items()
                 if isinstance(rows, list) or rows == "children"}
        values = {name: value for name, value in page.fields.items() if name not in lists}
        record = {
            "class": f"tavio32.{KINDS[page.kind]}",
            "templateData": {"id": self._templates.id(page.template)},
            "pageNode": self._node(page, index),
            "id": id_of("page", self._code, page.name, bits=31),
            "lang": {"code": self._code, "name": LANGUAGES[self._code]},
            "version": page.version,
            "pageObjects": self._objects(fields, "", values, _about(page, self._templates),
                                         page.name),
            "pageObjectLists": [],
        }
        named = [row for rows in lists.values() if rows != "children" for row in rows]
        for name, rows in lists.items():
            if name not in fields:
                raise SourceError(f'its template has no list "{name}"')
            if rows == "children":
                rows = [child.name for child in page.children if child.name not in named]
            record["pageObjectLists"].append(self._list(fields, name, rows, page.name))
            if name in ITEM_LISTS:
                record[name] = record["pageObjectLists"][-1]
        return record

    def _node(self, page, index):
        node = {"id": page.id, "parentId": page.parent.id if page.parent else 0,
                "name": in_language(page.fields.get("title", page.name), self._code), "idx": index}
        if page.kind == "activity":
            # An activity names itself alone, which is how the controller's grade of a node knows
            # it for one.
            node |= {"activityPoint": True, "activityNodes": f"{page.id}:{page.weight}",
                     "activityWeightSum": page.weight}
        elif graded := [child for child in page.children if child.is_graded()]:
            node |= {"activityNodes": ",".join(f"{child.id}:{child.weight}" for child in graded),
                     "activityWeightSum": sum(child.weight for child in graded)}
        return node | self._course.resolve(page.node, self._code, self._media)

    def _list(self, fields, name, rows, owner):
        groups = []
        for index, row in enumerate(rows):
            values = {"page": row} if isinstance(row, str) else dict(row)
            implied = (_about(self._course.page(values.pop("page")), self._templates)
                       if "page" in values else {})
            place = f"{owner}/{name}/{index}"
            groups.append({"id": id_of(place), "idx": index,
                           "pageObjects": self._objects(fields, "row.", values, implied, place)})
        return {"id": id_of(owner, name),
                "class": f"tavio32.{ITEM_LISTS.get(name, 'PageObjectList')}",
                "templateObjectList": {"id": fields[name].id}, "pageObjectGroups": groups}

    def _objects(self, fields, prefix, written, implied, place):
        objects = []
        for name, value in (implied | written).items():
            if field := fields.get(prefix + name):
                object_id = id_of(place, name)
                contents = [self._content(field, value, object_id)] if field.type else []
                objects.append({"id": object_id, "templateObject": {"id": field.id},
                                "pageContents": contents})
            elif name not in implied:
                raise SourceError(f'its template has no field "{prefix}{name}"')
        return objects

    def _content(self, field, value, content_id):
        content = {"id": content_id, "templateContent": {"id": field.id}}
        text = str(self._course.resolve(value, self._code, self._media))
        if field.is_file:
            file = self._media.file(text)
            content["templateContent"] |= {"isBinary": True, "isStreaming": field.streaming,
                                           "downloadable": field.downloadable}
            return content | {"value": file.hash, "contentType": file.content_type,
                              "size": len(file.content)}
        if field.type.endswith("Link"):
            names, _, parameters = text.partition("?")
            ids = [self._course.page(name.strip()).id for name in names.split(",") if name]
            text = ",".join(map(str, ids))
            if parameters:
                content["contentParams"] = parameters
        return content | {"value": text}
