/*
 * Sends the held texture to the share sheet or the gallery as a JPEG, or replaces it with a picked
 * one. Sharing writes a file first and passes on its path, while saving hands over the encoded
 * bytes directly.
 */
#include "screens/gallery/share_and_picker_sample.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "device/device_info.h"
#include "device/files.h"
#include "device/system_shell.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflection/reflect.h"
#include "engine/values/date_time.h"
#include "screens/gallery/picker_and_share_manager.h"

namespace VostDigital::TavioStudio {
namespace {

// Used for saving only; Share encodes with the default quality.
constexpr int kGalleryQuality = 85;

// As "20250304050607089.jpg".
std::string NameForNow() {
  const DateTime::Parts now = DateTime::UtcNow().parts();
  // Each part is padded to a fixed width, so names in alphabetical order are also in order of
  // time.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}.jpg", now.year, now.month, now.day,
                     now.hour, now.minute, now.second, now.millisecond);
}

}  // namespace

REFLECT(ShareAndPickerSample) {
  REFLECT_FIELD(rawImage);
  REFLECT_FIELD(texture);
  REFLECT_OPERATION(Share);
  REFLECT_OPERATION(SaveToGallery);
  REFLECT_OPERATION(PickFromGallery);
}

void ShareAndPickerSample::Share() {
  if (!HasPicture()) return;
  Files& files = Service<Files>();
  const std::string path = files.folders().cache() + '/' + NameForNow();
  // The share sheet would be handed a file that is not there.
  if (const Status written = files.Write(path, texture->EncodeToJPG()); !written) {
    return Log::Write(LogLevel::Error, written.error, this);
  }
  Service<SystemShell>().Share({.paths = {path}, .subject = "Subject", .text = "Body"});
}

void ShareAndPickerSample::SaveToGallery() {
  Gallery& gallery = Service<Gallery>();
  // The busy check comes first, so an open picker does not also cause the warning about a missing
  // picture.
  if (gallery.isBusy() || !HasPicture()) return;
  LogIfDenied(gallery.SaveImage(
      texture->EncodeToJPG(kGalleryQuality), Service<DeviceInfo>().facts().productName,
      NameForNow(),
      [](bool saved) { Log::Message("Debug was successful{}", saved ? "True" : "False"); }));
}

void ShareAndPickerSample::PickFromGallery() {
  if (Service<Gallery>().isBusy()) return;
  // The pick ends in a later frame, when this object may be gone, so the callback holds a Ref and
  // tests it. The temporary manager need not last that long.
  PickerAndShareManager().PickFile(false, [self = Ref(this)](std::shared_ptr<Texture> picture) {
    if (!self || !picture) return;
    // Copied here and moved below, so the field and the image share one texture. A null picture
    // has already returned, which keeps the old one.
    self->texture = picture;
    if (self->rawImage) self->rawImage->setTexture(std::move(picture));
  });
}

bool ShareAndPickerSample::HasPicture() const {
  if (!texture) Log::Write(LogLevel::Warning, "There is no picture to share or save.", this);
  return texture != nullptr;
}

}  // namespace VostDigital::TavioStudio
