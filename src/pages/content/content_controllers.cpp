/*
 * Fills a page's controls once, after waiting for the objects that deliver its contents. Both
 * scripts wait in a routine until those objects report that they are ready, and then copy values
 * and switch parts on. A missing object counts as ready, so it cannot hold up the wait.
 */
#include "pages/content/content_controllers.h"

#include "engine/reflection/reflect.h"
#include "engine/scene/scene_object.h"
#include "prefs/tavio_template_prefs.h"

namespace VostDigital::TavioStudio {

REFLECT(InstitutionalTemplateContentController) {
  REFLECT_FIELD(content);
  REFLECT_FIELD(title);
  REFLECT_FIELD(descripition);
  REFLECT_FIELD(logo);
  REFLECT_FIELD(TitleText);
  REFLECT_FIELD(DescripitionText);
  REFLECT_FIELD(LogoImg);
}

Routine InstitutionalTemplateContentController::ShowContent() {
  co_await WaitUntil([this] { return !content || content->isReady(); });
  // The bindings deliver these values while the content fills, so they are read only after the
  // wait.
  if (title) title->setText(TitleText);
  if (descripition) descripition->setText(DescripitionText);
  if (logo && LogoImg) logo->setSprite(LogoImg);
}

REFLECT(ContentController) {
  REFLECT_FIELD(audioLink);
  REFLECT_FIELD(linkNext);
  REFLECT_FIELD(buttonNext);
  REFLECT_FIELD(buttonAudio);
  REFLECT_FIELD(audioPlayer);
  REFLECT_FIELD(text);
}

Routine ContentController::Link() {
  Log::Message("ENTREI");
  co_await WaitUntil([this] {
    return (!linkNext || linkNext->isReady()) && (!audioLink || audioLink->isReady());
  });
  if (linkNext) Log::Message("{} ({})link", linkNext->name(), linkNext->typeInfo().name());

  if (text) text->setText(TavioTemplatePrefs::GetString("Title", {}));
  // Nothing here switches the button off: without a link it stays as the scene has it.
  if (buttonNext && linkNext && !PlainText::IsNullOrEmpty(linkNext->link())) {
    buttonNext->SetActive(true);
  }
  if (audioPlayer && audioPlayer->autoPlay) {
    if (buttonAudio) buttonAudio->setIsOn(true);
    audioPlayer->Play();
  }
}

}  // namespace VostDigital::TavioStudio
