/*
 * Draws an answer's pictures as copies of one row. Show clears the old copies, then makes one for
 * each uploaded hash and each waiting file, and the downloads and decodings it starts all end in
 * Put. A result finds its copy by the turn and the place it was started with, so answers may
 * arrive in any order.
 */
#include "sample/scripts/answer_pictures.h"

#include <string>
#include <utility>

#include "engine/controls/button.h"
#include "engine/core/background_work.h"
#include "engine/graphics/image.h"
#include "engine/reflection/reflect.h"
#include "sample/scripts/activity_steps.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(AnswerPictures) {
  REFLECT_FIELD(row);
  REFLECT_FIELD(remove);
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

  // Appends a copy and returns its index in `rows_`, which also serves as the number for
  // RemovePicture. With two uploaded pictures and one waiting file the places are 0, 1 and 2, so
  // the file's button calls RemovePicture(2). The two loops below must therefore keep their order.
  const auto place = [this] {
    SceneObject& shown = row->Instantiate(row->parent());
    rows_.emplace_back(&shown);
    OfferRemoval(shown, rows_.size() - 1);
    return rows_.size() - 1;
  };
  for (const std::string& hash : UploadedPicturesOf(*answer)) {
    // `place()` runs as the callback is built, so the copy takes its place before any answer
    // comes.
    RuntimeServerManager::DownloadTextureFromServer(
        *this, hash, [self = Ref(this), turn, at = place()](const std::string&, auto picture) {
          if (self) self->Put(turn, at, std::move(picture));
        });
  }
  for (const ActivityItemAnswerFileData& file : answer->files) {
    StartRoutine(Decode(Ref(this), turn, place(), file.data()));
  }
}

// Static, with its arguments by value: the routine can outlast the component and the answer's
// bytes, so `self` is tested again after the wait.
Routine AnswerPictures::Decode(Ref<AnswerPictures> self, int turn, std::size_t place,
                               std::string bytes) {
  auto picture = co_await InBackground<std::shared_ptr<Texture>>(
      [bytes = std::move(bytes)] { return Texture::Decode(bytes); });
  if (self) self->Put(turn, place, std::move(picture));
}

void AnswerPictures::OfferRemoval(SceneObject& shown, std::size_t place) {
  auto* answerer = sceneObject().GetComponentInParent<ItemAnswerer>();
  for (SceneObject* part : shown.Subtree()) {
    auto* button = part->name() == remove ? part->GetComponent<Button>() : nullptr;
    if (!button || !answerer) continue;
    part->SetActive(!answerer->isLocked());
    // The answer tells of the change, and the pictures are drawn again.
    button->onClick.AddListener(this, [answerer = Ref(answerer), place] {
      if (answerer) answerer->RemovePicture(place);
    });
  }
}

void AnswerPictures::Put(int turn, std::size_t place, std::shared_ptr<Texture> picture) {
  // A picture that cannot be had leaves its copy unshown but still in `rows_`, so the places after
  // it stay valid.
  if (turn != turn_ || !picture || place >= rows_.size() || !rows_[place]) return;
  SceneObject& shown = *rows_[place];
  if (auto* image = shown.GetComponent<Image>()) image->setSprite(Sprite::Of(std::move(picture)));
  shown.SetActive(true);
}

}  // namespace VostDigital::TavioStudio::Sample
