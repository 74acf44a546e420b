/*
 * Shows an object's sprite enlarged in a panel and points the panel's share button at that object.
 */
#include "pages/input/img_zoom.h"

#include <stdexcept>

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(ImgZoom) {
  REFLECT_FIELD(ImgZoomPanel);
  REFLECT_FIELD(shareBtn);
  REFLECT_OPERATION(OpenImage);
  REFLECT_OPERATION(ShareCurrentImage);
}

void ImgZoom::OpenImage() {
  const auto* own = sceneObject().GetComponent<Image>();
  // Taking the front of an empty list would be undefined, so the children are checked first.
  const bool hasChild = ImgZoomPanel && !ImgZoomPanel->children().empty();
  auto* large = hasChild ? ImgZoomPanel->children().front()->GetComponent<Image>() : nullptr;
  // Thrown before the panel is shown, so a failure changes nothing.
  if (!own || !large)
    throw std::logic_error("ImgZoom needs an image beside it and one in its panel.");

  ImgZoomPanel->SetActive(true);
  large->setSprite(own->sprite());
  if (!shareBtn) return;
  // Clears the listeners of other pictures too, so a click shares only the one opened last.
  shareBtn->onClick.RemoveAllListeners();
  shareBtn->onClick.AddListener(
      this, [this] { ShareCurrentImage(sceneObject().GetComponent<TavioImage>()); });
}

void ImgZoom::ShareCurrentImage(TavioImage* image) {
  if (!image) return;
  Log::Message("img name: {}", image->sprite() ? image->sprite()->name : "");
  image->Share();
}

}  // namespace VostDigital::TavioStudio
