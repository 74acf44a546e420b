#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/internal/query.h"
#include "foundation/model/app_stats_data.h"
#include "store/store_owner.h"

namespace VostDigital::TavioStudio {

// Something that the server holds and the device keeps a copy of, during one load.
class SyncedCopy {
 public:
  // `load` reads the local copy and tells whether there is a sound one. `install` takes the answers
  // of the queries, puts them in its place, and tells whether they were saved. Either may throw.
  // `subject` is for "Could not deserialize SUBJECT from disk."; without one there is no warning.
  template <class Install, class... Records>
  SyncedCopy(std::string_view subject, std::function<bool()> load, Install install,
             std::shared_ptr<Query<Records>>... queries)
      : queries{queries...},
        subject_(subject),
        load_(std::move(load)),
        install_([=] { return install(queries->answer()...); }) {}

  // Without any it can only be read from the device.
  std::vector<std::shared_ptr<QueryBase>> queries;
  bool isWanted = false;

  // Reads at most once.
  bool Load();
  // It can be fetched, and its file is absent, damaged or unreadable.
  bool IsMissing() { return !queries.empty() && !Load(); }
  // Installs the answer, or else loads. True when the file now holds what the server does.
  bool Apply();

 private:
  std::string_view subject_;
  std::function<bool()> load_, install_;
  std::optional<bool> loaded_;
};

// The copies that one change stamp stands for.
struct StampedCollection {
  ChangeStamps::Stamp stamp;
  std::string AppStatsData::* serverStamp;
  std::vector<SyncedCopy> copies;
  // It is the owner's own, not the app's.
  bool isPersonal = true;

  bool isWanted() const;
};

// Brings one owner's collections up to date: choose what is wanted, Fetch, Apply. Only answers to
// its own requests are applied, and those still under way end with it.
class CollectionSync {
 public:
  CollectionSync(StoreOwner owner, std::vector<StampedCollection> collections);

  std::vector<StampedCollection>& collections() { return collections_; }
  StampedCollection& operator[](const ChangeStamps::Stamp& stamp);

  Routine AskForStamps();
  bool hasStamps() const { return stamps_ != nullptr; }

  // Those that lack a copy, and those whose stamp is known to have changed.
  void WantOutdated();
  // The same, but all of them when the server's stamps are not known.
  void WantUnlessCurrent();
  // Drops the updates. What the device lacks is none: without the learner's own records, blocked
  // nodes would open and a new attempt would take the number of an old one.
  void WantOnlyMissing();

  // Sends all the requests at once.
  Routine Fetch();
  // A stamp is stored once all its copies that can be fetched have been saved.
  void Apply();

 private:
  StoreOwner owner_;
  std::vector<StampedCollection> collections_;
  std::shared_ptr<const AppStatsData> stamps_;
};

}  // namespace VostDigital::TavioStudio
