#pragma once

#include <memory>
#include <string>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace VostDigital {

class MeshItem;

// What an object shows, under its children. An object has at most one.
class Graphic : public Component, public Drawn {
  REFLECTED(Graphic, Component)

 public:
  ~Graphic() override;

  // False lets the pointer through.
  bool raycastTarget = true;

  Color color() const { return color_; }
  void setColor(Color color);

  // Multiplied over the graphic's own colours; the controls show their states with it.
  Color tint() const { return tint_; }
  // At once when `seconds` is 0 or the graphic is not active and enabled.
  void CrossFadeColor(Color tint, float seconds);

  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // Has the mesh built again before it is next drawn.
  void SetVerticesDirty();
  // The mesh as it would be drawn now, after the effects and before the tint.
  MeshBuilder BuildMesh();

  // Narrows where it can be touched. Asked only for points inside the rectangle.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) { return true; }

 protected:
  Graphic();

  // The plain form fills the rectangle with the colour.
  virtual void PopulateMesh(MeshBuilder& mesh);
  // To be called when mainTexture gives another texture.
  void FollowTexture();
  void HideMesh();

  void Draw(QQuickItem& item) override;
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override;

 private:
  Routine Fade(float seconds);
  void ShowTint(Color tint);

  Color color_ = Color::White(), tint_ = Color::White(), targetTint_ = Color::White();
  RoutineHandle fade_;
  std::weak_ptr<Texture> followed_;

  std::unique_ptr<MeshItem> meshItem_;
  // What the item's mesh was built for.
  Rect drawnRect_;
  bool verticesDirty_ = true;
};

// Changes the mesh of the graphic on its object whenever that is built.
class MeshEffect : public Component {
  REFLECTED(MeshEffect, Component)

 public:
  Graphic* graphic() const { return sceneObject().GetComponent<Graphic>(); }
  // Called only while the effect is active and enabled.
  virtual void ModifyMesh(MeshBuilder& mesh) = 0;

 protected:
  void SetVerticesDirty() const;
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

// Throws std::invalid_argument, with a message for the log, for a text that is no HTML colour.
Color RequireHtmlColor(const std::string& text);

}  // namespace VostDigital
