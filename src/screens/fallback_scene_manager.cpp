/*
 * Shows the one FallbackMessage of the process and runs its action when the button is pressed.
 * SetMessage fills that message before the scene loads, Awake copies it to the screen, and Act
 * reads the action and the fade setting again at the press. OnDestroy then clears what was shown,
 * unless something newer has taken its place.
 */
#include "screens/fallback_scene_manager.h"

#include "app/fallback_message.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

void RunFallbackAction() {
  // A copy, since the action may set the next message.
  if (const auto action = Service<FallbackMessage>().actionCallback) action();
}

}  // namespace

REFLECT(FallbackSceneManager) {
  REFLECT_FIELD(messageText);
  REFLECT_FIELD(retryButton);
}

void FallbackSceneManager::SetMessage(std::string message) {
  // Passing no action hides the button on the next load, and replaces any action left from before.
  SetMessage(std::move(message), "", false, nullptr);
}

void FallbackSceneManager::SetMessage(std::string message, std::string actionName,
                                      bool actionRequiresFadeOut,
                                      std::function<void()> actionCallback) {
  Service<FallbackMessage>() = {std::move(message), std::move(actionName), actionRequiresFadeOut,
                                std::move(actionCallback)};
}

void FallbackSceneManager::SetMessage(std::string message, bool actionRequiresFadeOut) {
  auto& fallback = Service<FallbackMessage>();
  fallback.message = std::move(message);
  fallback.actionRequiresFadeOut = actionRequiresFadeOut;
}

void FallbackSceneManager::Awake() {
  FadingScreen::Awake();
  const auto& fallback = Service<FallbackMessage>();
  // Kept so that OnDestroy can tell this screen's message from one set since.
  shownMessage_ = fallback.message;
  messageText->setText(shownMessage_);

  SceneObject& button = retryButton->sceneObject();
  button.SetActive(fallback.actionCallback != nullptr);
  // Without a name, the button keeps the caption it has in the scene.
  if (!fallback.actionName.empty()) {
    button.GetComponentInChildren<Text>()->setText(fallback.actionName);
  }
  retryButton->onClick.AddListener(this, [this] { Act(); });
}

void FallbackSceneManager::Act() {
  if (Service<FallbackMessage>().actionRequiresFadeOut) {
    // The action runs only once the fade has ended and the faded object is off.
    FadeOut(RunFallbackAction);
  } else {
    RunFallbackAction();
  }
}

void FallbackSceneManager::ShowFade(float value) {
  FadingScreen::ShowFade(value);
  // The button takes presses only at full opacity, so a fade-out that has begun cannot be started
  // again by a second press.
  canvasGroup->setInteractable(Approximately(value, 1));
}

void FallbackSceneManager::OnDestroy() {
  const AppState* app = AppState::instance();
  auto& fallback = Service<FallbackMessage>();
  // A retry can lead straight to another fallback, whose message is set by now.
  if (!app || !app->appData || fallback.message != shownMessage_) return;
  // Everything but the fade setting goes back to its default, which also lets go of whatever the
  // action's closure holds.
  fallback = {.actionRequiresFadeOut = fallback.actionRequiresFadeOut};
}

}  // namespace VostDigital::TavioStudio
