#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace VostDigital::TavioStudio::Sample {

// Draws the pictures of the answer that an item page shows (the ItemAnswerer above it), each in a
// copy of `row`, an inactive object with an Image: those that wait for the upload from the bytes
// that the answer carries, and those that it names from the server. A copy shows once its picture
// is there; one that cannot be had is left out, and the count of pictures beside says that it is.
// Where the answer can still change, the button of each copy takes its picture out.
class AnswerPictures : public Component {
  REFLECTED(AnswerPictures, Component)

 public:
  Ref<SceneObject> row;
  // The name of the object in `row` whose Button removes the picture. It is hidden where the
  // answer is locked.
  std::string remove;

  // Draws them again, as after a picture was added.
  void Show();

 protected:
  void Start() override { Show(); }

 private:
  static Routine Decode(Ref<AnswerPictures> self, int turn, std::size_t place, std::string bytes);
  void Put(int turn, std::size_t place, std::shared_ptr<Texture> picture);
  void OfferRemoval(SceneObject& shown, std::size_t place);

  std::vector<Ref<SceneObject>> rows_;
  // Pictures still on their way from an earlier showing are not put.
  int turn_ = 0;
};

}  // namespace VostDigital::TavioStudio::Sample
