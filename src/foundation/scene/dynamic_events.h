#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/values/color.h"
#include "engine/values/date_time.h"
#include "engine/values/vector.h"

namespace VostDigital::TavioStudio {

using DynamicBoolEvent = Event<bool>;
using DynamicColorEvent = Event<Color>;
using DynamicComponentEvent = Event<Component*>;
using DynamicDateTimeEvent = Event<DateTime>;
using DynamicDoubleEvent = Event<double>;
using DynamicFloatEvent = Event<float>;
using DynamicSceneObjectEvent = Event<SceneObject*>;
using DynamicIntEvent = Event<std::int32_t>;
using DynamicLongEvent = Event<std::int64_t>;
using DynamicStringEvent = Event<const std::string&>;
using DynamicTimeSpanEvent = Event<TimeSpan>;
using DynamicVector2Event = Event<Vector2>;
using DynamicVector3Event = Event<Vector3>;

}  // namespace VostDigital::TavioStudio
