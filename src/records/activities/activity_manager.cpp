#include "records/activities/activity_manager.h"

#include "state/gallery_pick.h"

namespace VostDigital::TavioStudio {

void ActivityFacadeBase::AddImageToActivityItemAnswer(ItemAnswer activityItemAnswer,
                                                      std::function<void(bool)> doneCallback) {
  const auto report = [done = std::move(doneCallback)](bool added) {
    if (done) done(added);
  };
  const auto attach = [answer = std::move(activityItemAnswer), report](const std::string& path) {
    const auto jpeg = answer && !path.empty() ? GalleryPick::LoadAsJpeg(path) : std::nullopt;
    if (jpeg) {
      answer->files.push_back(
          {.name = GalleryPick::JpegNameOf(path), .type = GalleryPick::kJpegType});
      answer->files.back().setData(*jpeg);
    }
    report(jpeg.has_value());
  };
  GalleryPick::Open(MediaKind::Image, attach, [&report] { report(false); });
}

bool ActivityManager::MirrorActivityCollection(const std::string& username,
                                               const std::shared_ptr<ActivityCollection>& fetched) {
  return Slot::With(StoreOwner::Member(username), [&](ActivityManagerInternal& member) {
    return member.SetActivityCollection(fetched, true);
  });
}

}  // namespace VostDigital::TavioStudio
