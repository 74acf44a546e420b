/*
 * Turns a canned response into the calls a live connection would make on a transfer, either inside
 * Connect or later, when the test picks a waiting one.
 */
#include "support/device/fake_http.h"

namespace VostDigital {

std::vector<HttpTransfer*> FakeHttp::pending() const {
  std::vector<HttpTransfer*> transfers(pending_.begin(), pending_.end());
  std::erase(transfers, nullptr);
  return transfers;
}

void FakeHttp::Answer(HttpTransfer& transfer, const HttpResponse& response) {
  // Drops dead entries too. The transfer leaves the list before its callbacks run, so pending() no
  // longer gives it to them.
  std::erase_if(pending_, [&](const auto& entry) { return !entry || entry.get() == &transfer; });
  if (response.status == 0) {
    return transfer.Finish(response.ok() ? "Could not connect to the server." : response.error);
  }
  transfer.BeginAnswer(response.status, response.body.size());
  transfer.Receive(response.body);
  transfer.Finish();
}

std::shared_ptr<void> FakeHttp::Connect(HttpTransfer& transfer) {
  requests.push_back(transfer.request());
  if (const auto response = handler ? handler(transfer.request()) : std::nullopt) {
    Answer(transfer, *response);
  } else if (real) {
    return real->Connect(transfer);
  } else {
    pending_.emplace_back(&transfer);
  }
  return nullptr;
}

}  // namespace VostDigital
