#include "store/delayed_post.h"

#include <utility>

#include "engine/core/log.h"
#include "server/request_job.h"
#include "state/app_state.h"

namespace VostDigital::TavioStudio {

DelayedPost::DelayedPost(StoreInternal& internal, std::string subject, double delaySeconds,
                         Post post)
    : internal_(internal),
      subject_(std::move(subject)),
      delaySeconds_(delaySeconds),
      post_(std::move(post)) {
  // The internal owns this, so its end drops the listener.
  RequestJob::onServerReachedAgain().AddListener(&internal_, [this] { OnServerReachedAgain(); });
}

Routine DelayedPost::WaitUntilIdle() const {
  while (isPosting()) co_await RoutineHandle(inFlight_);
}

RoutineHandle DelayedPost::Delayed() {
  if (!HasController()) return {};
  if (!isWaitingForPost()) wait_ = internal_.StartRoutine(Wait());
  return wait_;
}

RoutineHandle DelayedPost::Now() {
  if (isPosting()) {
    Delayed();
    return {};
  }
  wait_.Stop();
  return Start();
}

RoutineHandle DelayedPost::Start() {
  if (!HasController() || isPosting() || !internal_.owner().isSignedIn()) return {};
  const RoutineHandle post = post_();
  if (post) inFlight_ = internal_.Own(post);
  return post;
}

bool DelayedPost::HasController() const {
  if (AppState::instance()) return true;
  Log::Error("Will not post dirty {} because AppController is null.", subject_);
  return false;
}

Routine DelayedPost::Wait() {
  co_await WaitForSeconds(delaySeconds_);
  co_await WaitUntilIdle();
  // This post takes what is dirty now, so a later change needs a wait of its own.
  wait_ = {};
  co_await Start();
}

void DelayedPost::OnServerReachedAgain() {
  // A post under way takes what is dirty, and one that is asked for meanwhile follows it.
  if (isPosting() || !AppState::instance() || !internal_.owner().isSignedIn()) return;
  Now();
}

}  // namespace VostDigital::TavioStudio
