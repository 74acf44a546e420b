#!/usr/bin/env python3
"""Makes a large pages file out of the sample's: copies of its tree under its root, with ids of their
own, cut to the number of pages asked for, and with texts lengthened to the bytes a page asked for.

usage: make_pages.py SAMPLE_PAGES_JSON PAGES BYTES_A_PAGE OUTPUT
"""

import json
import re
import sys

# Far above the sample's ids, which fit in 32 bits, and exact in 64.
STRIDE = 1 << 33
ID_LIST = re.compile(r"^\d+(:\d+)?(,\d+(:\d+)?)*$")


def shifted(value, shift, node_ids):
    """The same record for copy number `shift`: its own ids, and links to its own nodes."""
    if isinstance(value, dict):
        result = {}
        for key, item in value.items():
            if key.startswith("template") or key == "lang":
                result[key] = item
            elif key in ("id", "parentId") and isinstance(item, int) and item:
                result[key] = item + shift
            else:
                result[key] = shifted(item, shift, node_ids)
        return result
    if isinstance(value, list):
        return [shifted(item, shift, node_ids) for item in value]
    if isinstance(value, str) and ID_LIST.match(value):
        return re.sub(r"\d+", lambda m: str(int(m[0]) + shift) if int(m[0]) in node_ids else m[0],
                      value)
    return value


def texts(value):
    """The page's contents that hold words."""
    if isinstance(value, dict):
        if isinstance(value.get("value"), str) and " " in value["value"]:
            yield value
        for item in value.values():
            yield from texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from texts(item)


def main():
    source, count, page_bytes, output = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(source, encoding="utf-8") as file:
        sample = json.load(file)
    pages = sample["collection"]
    root = sample["rootPageNodeId"]
    node_ids = {page["pageNode"]["id"] for page in pages}

    collection = []
    copy = 0
    while len(collection) < count:
        for page in pages:
            if copy and page["pageNode"]["id"] == root:
                continue
            page = shifted(page, copy * STRIDE, node_ids)
            if page["pageNode"].get("parentId") == root + copy * STRIDE:
                page["pageNode"]["parentId"] = root
            collection.append(page)
            if len(collection) == count:
                break
        copy += 1

    for page in collection:
        size = len(json.dumps(page, separators=(",", ":"), ensure_ascii=False))
        words = list(texts(page))
        if words and size < page_bytes:
            longest = max(words, key=lambda content: len(content["value"]))
            longest["value"] = (longest["value"] + " ") * ((page_bytes - size) // (len(longest["value"]) + 1) + 1)

    with open(output, "w", encoding="utf-8") as file:
        json.dump({"rootPageNodeId": root, "collection": collection}, file,
                  separators=(",", ":"), ensure_ascii=False)


if __name__ == "__main__":
    main()
