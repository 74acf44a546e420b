"""Turns each `property: =field` of a template into a binding, and learns the template's fields."""

import re
from dataclasses import dataclass, replace

import yaml

from source import ROOT, SourceError, id_of

OWN = "VostDigital.TavioStudio."
TYPES = {name: f"System.{name}" for name in
         "String Int32 Int64 Single Double Boolean DateTime TimeSpan".split()}
TYPES |= {name: f"CorvaEngine.{name}" for name in
          "Sprite Texture Texture2D AudioClip Color Vector2 Vector3 Rect".split()}
TYPES |= {name: OWN + name for name in
          """PlainText Link ActivityLink ProgressLink DownloadLink PlayerProfile JsonString
             BinaryFile PDFFile XLSXFile ZIPFile""".split()}
TYPES["VideoClip"] = "CorvaEngine.Video.VideoClip"

TYPE_OF_PROPERTY = {"sprite": "Sprite", "texture": "Texture", "color": "Color", "link": "Link",
                    "activityLink": "ActivityLink", "progressLink": "ProgressLink",
                    "downloadLink": "DownloadLink", "playerProfile": "PlayerProfile",
                    "audioClip": "AudioClip", "videoClip": "VideoClip", "enabled": "Boolean"}

# These are template objects themselves, so each holds the binding of its own property.
TEMPLATE_OBJECT = re.compile(r"Template(\w*Link|PlayerProfile)Behaviour")


@dataclass(frozen=True)
class Field:
    name: str
    # Empty for a list, and for an object without a value.
    type: str = ""
    streaming: bool = False
    downloadable: bool = False
    # An object that the learner completes, such as a traced letter.
    completes: bool = False

    @property
    def id(self):
        return id_of("field", self.name, bits=31)

    @property
    def is_file(self):
        return self.type.endswith(("Sprite", "Texture", "Texture2D", "Clip", "File"))

    @staticmethod
    def parse(text, property_name):
        """"=film VideoClip streaming": the name, then a type and flags where they are needed."""
        name, *words = text[1:].split()
        if unknown := set(words) - TYPES.keys() - {"streaming", "downloadable"}:
            raise SourceError(f'"{text}": what is {unknown.pop()}?')
        usual = "" if property_name == "id" else TYPE_OF_PROPERTY.get(property_name, "String")
        kind = next((word for word in words if word in TYPES), usual)
        return Field(name, kind, "streaming" in words, "downloadable" in words)


def _entries(value):
    return yaml.compose(yaml.safe_dump(value, sort_keys=False)).value


def _is_field(node):
    return isinstance(node, yaml.ScalarNode) and not node.style and node.value.startswith("=")


def _is_progress_item(component):
    return any(key.value == "notifyAsProgressItem" and value.value == "true"
               for key, value in component.value)


class Templates:
    def __init__(self):
        self.files = {}
        self._fields, self._uses = {}, {}
        folder = ROOT / "templates"
        for path in sorted(p for p in folder.rglob("*") if p.is_file()):
            name = str(path.relative_to(folder))
            self.files[name] = self._convert(name, path) if path.suffix == ".yaml" else path.read_bytes()

    def id(self, name):
        return id_of("template", name, bits=24)

    def index(self):
        names = [name for name in self._fields if "/" not in name]
        return {"collection": [{"id": self.id(n), "path": f"templates/{n}"} for n in names]}

    def fields(self, name):
        """By name, with those of the parts that it uses."""
        if name not in self._fields:
            raise SourceError(f"there is no templates/{name}.yaml")
        fields = {}
        for part in self._uses[name]:
            fields |= self.fields(part)
        return fields | self._fields[name]

    def _convert(self, file_name, path):
        name = file_name.removesuffix(".yaml")
        self._fields[name], self._uses[name] = {}, []
        try:
            with path.open(encoding="utf-8") as file:
                scene = yaml.compose(file)
        except yaml.YAMLError as error:
            raise SourceError(error) from None
        self._walk(scene, name)
        return yaml.serialize(scene, allow_unicode=True, width=1000).encode()

    def _walk(self, node, template):
        if isinstance(node, yaml.ScalarNode):
            if _is_field(node):
                raise SourceError(f"templates/{template}.yaml:{node.start_mark.line + 1}: "
                                  f"{node.value} is not the value of a component's property")
            return
        # In a flow the writer would quote some values, and a quoted value means something else.
        node.flow_style = False
        if isinstance(node, yaml.SequenceNode):
            for item in node.value:
                self._walk(item, template)
            return
        for key, value in list(node.value):
            if key.value == "use" and value.value.startswith("templates/"):
                self._uses[template].append(value.value.removeprefix("templates/"))
            if key.value[0].isupper() and isinstance(value, yaml.MappingNode):
                self._bind(node, key.value, value, template)
            self._walk(value, template)

    def _bind(self, scene_object, component_name, component, template):
        for entry in [entry for entry in component.value if _is_field(entry[1])]:
            component.value.remove(entry)
            property_name = entry[0].value
            field = Field.parse(entry[1].value, property_name)
            if property_name == "id" and _is_progress_item(component):
                field = replace(field, completes=True)
            self._fields[template][field.name] = field

            holder = {"id": field.id, "internalRef": field.name}
            if field.type:
                holder["propertyCollection"] = [holder | {
                    "propertyName": property_name, "propertyType": TYPES[field.type],
                    "propertySource": f"self@{component_name}", "downloadable": field.downloadable}]
            if not field.type or TEMPLATE_OBJECT.fullmatch(component_name):
                component.value += _entries(holder)
            else:
                key = f"TemplateObjectBehaviour#{component_name}.{property_name}"
                scene_object.value += _entries({key: holder})
