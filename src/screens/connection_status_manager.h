#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture.h"

namespace VostDigital::TavioStudio {

// Finds out once, when it starts, whether the server can be reached, and shows it. The screen that
// it sits on says what to do about a failure in its own words, so it opens no box: the transport's
// text goes only to the log.
class ConnectionStatusManager : public Component {
  REFLECTED(ConnectionStatusManager, Component)

 public:
  static constexpr Color32 red{255, 0, 0, 255}, green{51, 156, 51, 255}, orange{232, 126, 51, 255};

  std::shared_ptr<Sprite> connected, noInternet, noConnection;
  // The first takes the state's colour, the second its picture.
  Ref<Image> status, statusIcon;
  Ref<Text> message;

 protected:
  void Start() override;

 private:
  void ShowPing(std::int64_t code, const std::string& error) const;
  void Show(std::string text, std::shared_ptr<Sprite> icon, Color32 color) const;
};

}  // namespace VostDigital::TavioStudio
