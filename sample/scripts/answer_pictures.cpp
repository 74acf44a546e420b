#include "sample/scripts/answer_pictures.h"

#include <string>
#include <utility>

#include "engine/core/background_work.h"
#include "engine/graphics/image.h"
#include "engine/reflection/reflect.h"
#include "sample/scripts/activity_steps.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(AnswerPictures) {
  REFLECT_FIELD(row);
  REFLECT_OPERATION(Show);
}

void AnswerPictures::Show() {
  const int turn = ++turn_;
  for (const Ref<SceneObject>& shown : rows_) {
    if (!shown) continue;
    shown->SetActive(false);
    shown->Destroy();
  }
  rows_.clear();
  const auto* answerer = sceneObject().GetComponentInParent<ItemAnswerer>();
  const auto answer = answerer ? answerer->shownAnswer() : nullptr;
  if (!row || !answer) return;

  const auto place = [this] {
    rows_.emplace_back(&row->Instantiate(row->parent()));
    return rows_.size() - 1;
  };
  for (const std::string& hash : UploadedPicturesOf(*answer)) {
    RuntimeServerManager::DownloadTextureFromServer(
        *this, hash, [self = Ref(this), turn, at = place()](const std::string&, auto picture) {
          if (self) self->Put(turn, at, std::move(picture));
        });
  }
  for (const ActivityItemAnswerFileData& file : answer->files) {
    StartRoutine(Decode(Ref(this), turn, place(), file.data()));
  }
}

Routine AnswerPictures::Decode(Ref<AnswerPictures> self, int turn, std::size_t place,
                               std::string bytes) {
  auto picture = co_await InBackground<std::shared_ptr<Texture>>(
      [bytes = std::move(bytes)] { return Texture::Decode(bytes); });
  if (self) self->Put(turn, place, std::move(picture));
}

void AnswerPictures::Put(int turn, std::size_t place, std::shared_ptr<Texture> picture) {
  if (turn != turn_ || !picture || place >= rows_.size() || !rows_[place]) return;
  SceneObject& shown = *rows_[place];
  if (auto* image = shown.GetComponent<Image>()) image->setSprite(Sprite::Of(std::move(picture)));
  shown.SetActive(true);
}

}  // namespace VostDigital::TavioStudio::Sample
