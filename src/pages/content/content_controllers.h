#pragma once

#include <memory>
#include <string>

#include "pages/controls/tavio_controls.h"
#include "pages/links/template_link_behaviour.h"
#include "uiext/media/custom_audio_player.h"

// Scripts that act once, when their page has been filled. A part that the scene lacks is skipped.

namespace VostDigital::TavioStudio {

// Shows the title, description and logo that the bindings of `content` deliver to it.
class InstitutionalTemplateContentController : public Component {
  REFLECTED(InstitutionalTemplateContentController, Component)

 public:
  Ref<TemplateObjectBehaviour> content;
  Ref<TavioText> title, descripition;
  // Keeps its own sprite when the page has none.
  Ref<TavioImage> logo;

  std::string TitleText, DescripitionText;
  std::shared_ptr<Sprite> LogoImg;

 protected:
  void Start() override { StartRoutine(ShowContent()); }

 private:
  Routine ShowContent();
};

// Prepares a page with a sound and a link to the next page.
class ContentController : public Component {
  REFLECTED(ContentController, Component)

 public:
  Ref<TemplateObjectBehaviour> audioLink;
  Ref<TemplateLinkBehaviour> linkNext;
  // Shown when the page has that link.
  Ref<SceneObject> buttonNext;
  // Switched on when the player plays by itself.
  Ref<TavioToggleButton> buttonAudio;
  Ref<UI::CustomAudioPlayer> audioPlayer;
  // Gets the template preference "Title".
  Ref<TavioText> text;

 protected:
  void Start() override { StartRoutine(Link()); }

 private:
  Routine Link();
};

}  // namespace VostDigital::TavioStudio
