#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QString;
class QVariant;
template <class Key, class T>
class QMap;

namespace VostDigital {

// A component that has a say in how its object's Qt item looks, or puts items of its own inside it.
class Drawn {
 public:
  virtual ~Drawn() = default;
  // At the end of a frame in which the active object moved, changed size or was marked changed,
  // whether the component is enabled or not. The item's coordinates are Qt's: y grows downwards
  // from its top-left corner.
  virtual void Draw(QQuickItem& item) = 0;
};

// The window, and the Qt items that mirror the scene objects under a canvas. Qt draws them when
// they change. The window stays hidden until someone shows it.
class Stage {
 public:
  Stage();
  ~Stage();

  Event<> resized;

  QQuickWindow& window() { return *window_; }
  // In the window's device-independent pixels.
  Vector2 screenSize() const { return size_; }
  void Resize(Vector2 size);

  // Null for an object that is under no canvas.
  QQuickItem* ItemOf(SceneObject& object);

  // Makes one of Qt's own items from a line of QML, such as "import QtQuick; TextInput {}". Each
  // text is compiled once. Throws when Qt cannot make it.
  std::unique_ptr<QQuickItem> CreateItem(const std::string& qml,
                                         const QMap<QString, QVariant>& properties);

 private:
  void FollowWindowSize();
  void DrawChanges();
  void Draw(SceneObject& object);
  void Place(SceneObject& object, QQuickItem& item);

  Vector2 size_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQmlEngine> qml_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> compiled_;
};

}  // namespace VostDigital
