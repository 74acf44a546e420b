#pragma once

#include "engine/controls/button.h"
#include "pages/controls/tavio_controls.h"

namespace VostDigital::TavioStudio {

// Opens the picture on its object in a zoom panel, whose share button then shares that picture.
class ImgZoom : public Component {
  REFLECTED(ImgZoom, Component)

 public:
  // Its first child carries the large image.
  Ref<SceneObject> ImgZoomPanel;
  Ref<Button> shareBtn;

  void OpenImage();
  void ShareCurrentImage(TavioImage* image);
};

}  // namespace VostDigital::TavioStudio
