#pragma once

#include "engine/reflection/scene_node.h"
#include "foundation/values/text_value.h"

namespace VostDigital::TavioStudio {

struct PlainText : TextValue<PlainText> {
  using TextValue::TextValue;
};

// A node's id, in decimal.
struct Link : PlainText {
  using PlainText::PlainText;
};

struct ActivityLink : Link {
  using Link::Link;
};

// Node ids, separated by commas.
struct ProgressLink : Link {
  using Link::Link;
};

struct DownloadLink : Link {
  using Link::Link;
};

// A profile's id, in decimal.
struct PlayerProfile : PlainText {
  using PlainText::PlainText;
};

struct JsonString : PlainText {
  using PlainText::PlainText;
};

// The text itself, or {value: text}.
void ReadSceneValue(const SceneNode& node, PlainText& value);

}  // namespace VostDigital::TavioStudio
