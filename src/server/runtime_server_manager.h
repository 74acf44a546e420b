#pragma once

#include "server/account_endpoints.h"
#include "server/content_endpoints.h"
#include "server/file_endpoints.h"
#include "server/learner_endpoints.h"
#include "server/media_endpoints.h"
#include "server/messenger_endpoints.h"

namespace VostDigital::TavioStudio {

// The player's only way to the platform's server. RequestJob says how every operation behaves.
//
//   co_await RuntimeServerManager::GetAppFromServer(*this, appId, LogErrorIfFails);
//   if (const auto app = RuntimeServerManager::appResponse()) ...
class RuntimeServerManager final : public AccountEndpoints,
                                   public ContentEndpoints,
                                   public FileEndpoints,
                                   public LearnerEndpoints,
                                   public MediaEndpoints,
                                   public MessengerEndpoints {
 public:
  RuntimeServerManager() = delete;
};

}  // namespace VostDigital::TavioStudio
