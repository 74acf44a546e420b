#pragma once

#include <string>
#include <string_view>

#include "state/change_stamps.h"

namespace VostDigital::TavioStudio {

// Whose data a store holds.
struct StoreOwner {
  std::string appId, username;
  // The data is a tutee's, kept for this tutor.
  std::string tutorUsername;
  bool isTutee = false;

  // As the controller has them now. Without one, all names are empty.
  static StoreOwner Player();
  static StoreOwner Tutee();
  // Any player of the current app.
  static StoreOwner Member(std::string username);
  // The current app itself, whoever is signed in.
  static StoreOwner App() { return Member({}); }

  // Requests may be made for it: they would carry its own token, or its tutor's.
  bool isSignedIn() const;

  std::string folder() const;
  std::string PathOf(std::string_view fileName) const;

  // All tutees share one set of stamps. It is the selected one's: the others have none.
  std::string GetStamp(const ChangeStamps::Stamp& stamp) const;
  void SetStamp(const ChangeStamps::Stamp& stamp, std::string value) const;

  bool operator==(const StoreOwner&) const = default;
};

}  // namespace VostDigital::TavioStudio
