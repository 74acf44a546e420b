#include "device/internal/curl_http.h"

#include <map>
#include <vector>

#include <QSocketNotifier>
#include <QTimer>

#include "device/internal/curl_call.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/runtime.h"

namespace VostDigital {

// Runs the calls. libcurl says which sockets and which moment it waits for, and Qt wakes it then.
class CurlPool {
 public:
  CurlPool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &OnSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &OnTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Act(CURL_SOCKET_TIMEOUT, 0); });
  }
  ~CurlPool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  std::size_t size() const { return calls_.size(); }

  void Add(CurlCall& call) {
    const CURLMcode result = curl_multi_add_handle(multi_, call.handle());
    if (result != CURLM_OK) return call.Fail(curl_multi_strerror(result));
    calls_.emplace(call.handle(), &call);
    Service<FrameLoop>().RequestFrameAt(call.lastHeard() + kLongestSilence);
  }

  void Remove(const CurlCall& call) {
    if (calls_.erase(call.handle())) curl_multi_remove_handle(multi_, call.handle());
  }

  void EndSilentCalls() {
    for (auto next = calls_.begin(); next != calls_.end();) {
      CurlCall& call = *(next++)->second;
      const TimeSpan deadline = call.lastHeard() + kLongestSilence;
      if (Clock::Current().Uptime() < deadline) {
        Service<FrameLoop>().RequestFrameAt(deadline);
      } else {
        Remove(call);
        call.Fail("The connection timed out.");
      }
    }
  }

 private:
  static constexpr TimeSpan kLongestSilence{TimeSpan::kTicksPerMinute};

  void Act(curl_socket_t socket, int events) {
    int count = 0;
    curl_multi_socket_action(multi_, socket, events, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      CurlCall& call = *calls_.at(message->easy_handle);
      const CURLcode result = message->data.result;
      Remove(call);
      call.Finish(result);
    }
  }

  void Watch(curl_socket_t socket, QSocketNotifier::Type type, int event) {
    auto* notifier = new QSocketNotifier(socket, type, &timer_);
    QObject::connect(notifier, &QSocketNotifier::activated,
                     [this, socket, event] { Act(socket, event); });
    notifiers_[socket].push_back(notifier);
  }

  static int OnSocket(CURL*, curl_socket_t socket, int wanted, void* self, void*) {
    auto& pool = *static_cast<CurlPool*>(self);
    // One of them may be the notifier that woke us.
    for (QSocketNotifier* notifier : pool.notifiers_[socket]) {
      notifier->setEnabled(false);
      notifier->deleteLater();
    }
    pool.notifiers_.erase(socket);
    if (wanted & CURL_POLL_IN) pool.Watch(socket, QSocketNotifier::Read, CURL_CSELECT_IN);
    if (wanted & CURL_POLL_OUT) pool.Watch(socket, QSocketNotifier::Write, CURL_CSELECT_OUT);
    return 0;
  }

  static int OnTimer(CURLM*, long milliseconds, void* self) {
    QTimer& timer = static_cast<CurlPool*>(self)->timer_;
    if (milliseconds < 0) {
      timer.stop();
    } else {
      timer.start(std::chrono::milliseconds(milliseconds));
    }
    return 0;
  }

  CURLM* multi_ = nullptr;
  // Also the parent of the notifiers.
  QTimer timer_;
  std::map<curl_socket_t, std::vector<QSocketNotifier*>> notifiers_;
  std::map<CURL*, CurlCall*> calls_;
};

CurlHttp::CurlHttp() : pool_(std::make_shared<CurlPool>()) {
  Service<FrameLoop>().On(FrameLoop::Phase::Begin, [this] { pool_->EndSilentCalls(); });
}

std::shared_ptr<void> CurlHttp::Connect(HttpTransfer& transfer) {
  std::shared_ptr<CurlCall> call(new CurlCall(transfer), [pool = pool_](CurlCall* ended) {
    pool->Remove(*ended);
    delete ended;
  });
  pool_->Add(*call);
  return call;
}

std::size_t CurlHttp::runningCount() const { return pool_->size(); }

}  // namespace VostDigital
