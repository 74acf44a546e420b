/*
 * Shows and hides the busy overlay through a small state machine driven by two routines. Enter
 * waits for the delay and fades in; Exit either cancels that wait or lets the fade-in finish, then
 * fades out and returns to IDLE. Apart from that, progress reports switch between the plain
 * loading panel and the one with the bar.
 */
#include "screens/overlays/loading_overlay_behaviour.h"

#include "app/localized_text.h"
#include "engine/graphics/canvas.h"
#include "engine/reflection/reflect.h"
#include "foundation/scene/tween_utils.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {
namespace {

void RefreshCaption(Text& caption, std::string_view key) {
  std::string text = LocalizedText::Find(key, "");
  // Without a translation, the caption keeps the text it has.
  if (!text.empty()) caption.setText(std::move(text));
}

}  // namespace

REFLECT(LoadingOverlayBehaviour) {
  REFLECT_FIELD(delay);
  REFLECT_FIELD(timeout);
  REFLECT_FIELD(fadeDuration);
  REFLECT_FIELD(fadeCurve);
  REFLECT_FIELD(canvasGroup);
  REFLECT_FIELD(loadingPanel);
  REFLECT_FIELD(downloadingPanel);
  REFLECT_FIELD(loadingText);
  REFLECT_FIELD(downloadingText);
}

void LoadingOverlayBehaviour::Awake() {
  // Taken out of its parent, so that it does not go when the parent is destroyed.
  if (sceneObject().parent()) sceneObject().SetParent(nullptr);
  sceneObject().SurviveSceneLoads();
  sceneObject().GetComponent<Canvas>()->setSortingOrder(kSortingOrder);
  downloadSlider_ = downloadingPanel->GetComponentInChildren<Slider>(Inactive::Include);
  // Starts hidden, with the loading panel selected. The slider has to be found first, since
  // OnUpdateProgress uses it.
  UpdateCallback(0);
  OnUpdateProgress(0);
}

void LoadingOverlayBehaviour::Start() {
  if (AppState* app = AppState::instance()) {
    app->OnDownloadProgressUpdated.AddListener(
        this, [this](double progress) { OnUpdateProgress(progress); });
  }
}

void LoadingOverlayBehaviour::Enter(bool instant) {
  if (!isActiveAndEnabled()) return;
  RefreshCaption(*loadingText, "app.loading");
  RefreshCaption(*downloadingText, "app.downloading");
  // The handle is kept so that ExitCoroutine can stop the routine or wait for it.
  if (state_ == State::IDLE) entering_ = StartRoutine(EnterCoroutine(instant ? 0 : delay));
}

void LoadingOverlayBehaviour::Exit() {
  if (isActiveAndEnabled()) StartRoutine(ExitCoroutine());
}

Routine LoadingOverlayBehaviour::EnterCoroutine(float seconds) {
  OnUpdateProgress(0);
  state_ = State::WAITING;
  co_await WaitForSeconds(seconds);
  state_ = State::ENTER_STARTED;
  co_await Fade(0, 1);
  state_ = State::ENTER_FINISHED;
}

Routine LoadingOverlayBehaviour::ExitCoroutine() {
  // Still within the delay, so nothing has been shown: stopping the routine is enough, and the
  // check below then returns.
  if (state_ == State::WAITING) {
    entering_.Stop();
    state_ = State::IDLE;
  }
  if (state_ == State::ENTER_STARTED) co_await entering_;
  // Also ends a surplus Exit: if two waited for the same fade-in, the first has moved on to
  // EXIT_STARTED and the second stops here.
  if (state_ != State::ENTER_FINISHED) co_return;

  state_ = State::EXIT_STARTED;
  co_await Fade(1, 0);
  state_ = State::EXIT_FINISHED;
  // Until the frame ends the state is not IDLE, so an Enter in that time does not start a new
  // show.
  co_await WaitForEndOfFrame();
  state_ = State::IDLE;
  OnUpdateProgress(0);
}

RoutineHandle LoadingOverlayBehaviour::Fade(float from, float to) {
  return TweenUtils::TweenValues(from, to, fadeDuration, 0, fadeCurve, *this,
                                 [this](float value) { UpdateCallback(value); });
}

void LoadingOverlayBehaviour::UpdateCallback(float value) {
  canvasGroup->setAlpha(value);
  // Any visible alpha, even 0.1, blocks input, so taps are held off during both fades. At 0 the
  // object is switched off altogether.
  canvasGroup->blocksRaycasts = !Approximately(value, 0);
  canvasGroup->sceneObject().SetActive(canvasGroup->blocksRaycasts);
}

void LoadingOverlayBehaviour::OnUpdateProgress(double progress) {
  downloadSlider_->setNormalizedValue(static_cast<float>(progress));
  // A progress of 0 selects the loading panel and 0.3 the bar, so the calls with 0 before and
  // after a show also reset the panels.
  const bool isDownloading = !Approximately(downloadSlider_->value(), 0);
  downloadingPanel->SetActive(isDownloading);
  loadingPanel->SetActive(!isDownloading);
}

}  // namespace VostDigital::TavioStudio
