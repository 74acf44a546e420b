/*
 * Draws an object's mesh and rebuilds it only when needed. Changes of colour, texture or effects
 * set verticesDirty_, and the next Draw that shows the graphic calls BuildMesh, where PopulateMesh
 * comes first and the active effects then alter its result in turn. The tint stays out of the mesh
 * and reaches the item through SetLook, so a fade needs no rebuilding.
 */
#include "engine/graphics/graphic.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/graphics/internal/mesh_item.h"
#include "engine/layout/layout.h"
#include "engine/reflection/reflect.h"

namespace VostDigital {

REFLECT(Graphic) {
  REFLECT_PROPERTY(color, setColor);
  REFLECT_FIELD(raycastTarget);
}

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

void Graphic::setColor(Color color) {
  if (std::exchange(color_, color) != color) SetVerticesDirty();
}

void Graphic::CrossFadeColor(Color tint, float seconds) {
  // Fade reads targetTint_ at each step, so an old fade left running would head for the new target
  // and compete with the new one.
  fade_.Stop();
  targetTint_ = tint;
  if (seconds > 0 && tint != tint_ && isActiveAndEnabled()) {
    fade_ = StartRoutine(Fade(seconds));
  } else {
    ShowTint(tint);
  }
}

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  sceneObject().MarkChanged();
}

MeshBuilder Graphic::BuildMesh() {
  MeshBuilder mesh;
  PopulateMesh(mesh);
  for (MeshEffect* effect : sceneObject().GetComponents<MeshEffect>()) {
    if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh);
  }
  return mesh;
}

void Graphic::PopulateMesh(MeshBuilder& mesh) {
  mesh.AddQuad(sceneObject().rect(), ToColor32(color_));
}

void Graphic::FollowTexture() {
  // followed_ is weak and does not keep the old texture alive; if that is gone, there is nothing
  // to unsubscribe from.
  if (const auto old = followed_.lock()) old->applied.RemoveListenersOf(this);
  const std::shared_ptr<Texture> texture = mainTexture();
  followed_ = texture;
  if (texture) texture->applied.AddListener(this, [this] { sceneObject().MarkChanged(); });
  SetVerticesDirty();
  Layout::MarkDirty(sceneObject());
}

void Graphic::HideMesh() {
  meshItem_.reset();
  // The built mesh went with the item, so the next item needs one even if nothing else changes.
  verticesDirty_ = true;
}

void Graphic::Draw(QQuickItem& item) {
  const Rect rect = sceneObject().rect();
  if (!enabled() || rect.width <= 0 || rect.height <= 0) return HideMesh();

  if (!meshItem_) meshItem_ = std::make_unique<MeshItem>(item);
  const bool resized = std::exchange(drawnRect_, rect) != rect;
  // The flag is exchanged on the left of the ||, so it is cleared even when the new size alone
  // calls for a rebuild.
  if (std::exchange(verticesDirty_, false) || resized) meshItem_->SetMesh(BuildMesh(), rect);
  meshItem_->SetLook(mainTexture(), tint_);
}

void Graphic::OnDisable() {
  // Jumps to the end of a fade, so that the graphic does not come back with a tint from the middle
  // of it.
  ShowTint(targetTint_);
  sceneObject().MarkChanged();
}

Routine Graphic::Fade(float seconds) {
  const Color start = tint_;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    // With 0.2 s to fade and frames of 0.15 s, the first step shows three quarters of the way and
    // the second, at 0.3 s, exactly the target.
    ShowTint(elapsed < seconds ? Lerp(start, targetTint_, elapsed / seconds) : targetTint_);
  }
}

void Graphic::ShowTint(Color tint) {
  if (std::exchange(tint_, tint) != tint) sceneObject().MarkChanged();
}

REFLECT(MeshEffect) {}

void MeshEffect::SetVerticesDirty() const {
  // An effect on an object without a graphic has nothing to rebuild.
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

Color RequireHtmlColor(const std::string& text) {
  if (const auto color = ParseHtmlColor(text)) return *color;
  throw std::invalid_argument(fmt::format("Unable to convert the HTML color string \"{}\".", text));
}

}  // namespace VostDigital
