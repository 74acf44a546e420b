/*
 * Packs small archives with libzip and unpacks them through ZipUtility into an `out` folder that
 * already holds an older lesson. Unzip turns the three callbacks into a list of words, so a test
 * can check their order as well as what is left on disk. Archive names that would lead out of the
 * folder, damaged bytes and lookups by bare name are covered in turn.
 */
#include "foundation/zip/zip_utility.h"

#include <zip.h>

#include "foundation/io_utils.h"
#include "foundation/scene/scene_utilities.h"
#include "support/device/device_test.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;

class ZipUtilityTest : public DeviceTest {
 protected:
  void Pack(const std::vector<std::pair<std::string, std::string>>& entries) const {
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
      // libzip reads the buffer only in zip_close and, with a last argument of 0, does not free
      // it, so `entries` must outlive that call.
      zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
  }

  // What the callbacks reported, in order.
  std::vector<std::string> Unzip() {
    std::vector<std::string> calls;
    ZipUtility::Unzip(
        SceneObject::Create("Owner").AddComponent<AnimationEventUtil>(), archive, data + "/out",
        true, [&](float progress) { calls.emplace_back(progress < 1 ? "part" : "all"); },
        [&] { calls.emplace_back("done"); }, [&](auto&) { calls.emplace_back("error"); });
    return calls;
  }

  // Declared before `archive`, whose initializer reads it.
  const std::string data = files().folders().data;
  const std::string archive = data + "/lesson.zip";
};

TEST_F(ZipUtilityTest, ReplacesTheFolderWholeAndStaysInsideIt) {
  IOUtils::WriteFile(data + "/out/lesson/old.txt", "old");
  IOUtils::WriteFile(data + "/out/temp_lesson/leftover.txt", "old");
  const std::string large(30 * 4096, 'x');
  Pack({{"a/large.txt", large},
        {"../up.txt", "1"},
        {"a\\..\\..\\back.txt", "2"},
        {data + "/abs", "3"}});

  // Success also removes the archive and the leftover temp folder: the one file left is the entry
  // whose path stays inside.
  EXPECT_THAT(Unzip(), ElementsAre("part", "part", "all", "done"));
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("out/lesson/a/large.txt"));
  EXPECT_EQ(dataFolder().Get("out/lesson/a/large.txt"), large);
}

TEST_F(ZipUtilityTest, AMissingOrDamagedArchiveLeavesTheOldFolder) {
  IOUtils::WriteFile(data + "/out/lesson/old.txt", "old");
  EXPECT_THAT(Unzip(), ElementsAre("error"));

  Pack({{"a.txt", "stored as it is"}});
  std::string bytes = IOUtils::ReadFile(archive);
  // The local header takes 30 bytes and the name a.txt 5, so byte 40 lies in the stored text and
  // its checksum no longer matches.
  bytes[40] ^= 1;
  IOUtils::WriteFile(archive, bytes);
  EXPECT_THAT(Unzip(), ElementsAre("error"));
  EXPECT_EQ(IOUtils::ReadFile(data + "/out/lesson/old.txt"), "old");

  // Whole until the second entry's bytes fail their check.
  Pack({{"a.txt", "whole"}, {"b.txt", "stored as it is"}});
  bytes = IOUtils::ReadFile(archive);
  bytes[bytes.find("stored as it is")] ^= 1;
  IOUtils::WriteFile(archive, bytes);
  EXPECT_THAT(Unzip(), ElementsAre("error"));
  EXPECT_THAT(dataFolder().AllFiles(), ElementsAre("lesson.zip", "out/lesson/old.txt"));
  EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

TEST_F(ZipUtilityTest, FindsAnEntryByItsBareName) {
  Pack({{"images/Photo.PNG", "pixels"}});
  EXPECT_EQ(ZipUtility::UnzipEntry(archive, "phóto"), "pixels");
  // With both flags false the accent is still ignored, but case counts.
  EXPECT_TRUE(ZipUtility::FindEntry(archive, "Phóto.PNG", false, false));
  EXPECT_FALSE(ZipUtility::FindEntry(archive, "photo.PNG", false, false));
  EXPECT_FALSE(ZipUtility::UnzipEntry(archive, "photo.png"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("ZipUtility: Could not find entry with name \"photo.png\"."));
}

}  // namespace
}  // namespace VostDigital::TavioStudio
