#pragma once

#include <functional>
#include <string>

#include "store/internal_base.h"

namespace VostDigital::TavioStudio {

// When a store posts: at most one wait and one post at a time, and no request for a post is lost.
// It is a member of its internal, whose StopRoutines ends both. When the server answers again after
// a request that found no connection, what is dirty is posted at once, in place of the wait: a
// post that failed offline is not retried by itself, and the next change may be far off.
class DelayedPost {
 public:
  // Starts a post of what is dirty, or gives none. It is not called unless the owner is signed in.
  using Post = std::function<RoutineHandle()>;

  // `subject` is for the log: "Will not post dirty SUBJECT because AppController is null."
  DelayedPost(StoreInternal& internal, std::string subject, double delaySeconds, Post post);
  DelayedPost(const DelayedPost&) = delete;
  DelayedPost& operator=(const DelayedPost&) = delete;

  bool isWaitingForPost() const { return wait_.isRunning(); }
  bool isPosting() const { return inFlight_.isRunning(); }
  // Ends when no post is under way, which may be at once.
  Routine WaitUntilIdle() const;

  // Posts after the delay, unless a wait is running already. The routine ends with that post.
  RoutineHandle Delayed();
  // Posts in place of the wait. During another post it gives none and does as Delayed.
  RoutineHandle Now();
  // Posts and leaves the wait alone. None during another post.
  RoutineHandle Start();

 private:
  bool HasController() const;
  Routine Wait();
  void OnServerReachedAgain();

  StoreInternal& internal_;
  std::string subject_;
  double delaySeconds_;
  Post post_;
  RoutineHandle wait_, inFlight_;
};

}  // namespace VostDigital::TavioStudio
