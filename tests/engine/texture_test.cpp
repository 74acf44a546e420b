/*
 * Checks on which thread, and when, the pixels of a texture are freed. Noting() makes a picture
 * whose cleanup function records the freeing thread in a Freed, which the test then compares with
 * its own thread. Large pictures are to go on another thread while a runtime exists, and small
 * ones at once on the thread that drops them. A Freed has to outlive its picture, so each test
 * declares it first.
 */
#include "engine/graphics/texture.h"

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QImage>

#include "engine/core/background_work.h"
#include "support/engine_test.h"

namespace VostDigital {
namespace {

// The thread on which a picture's pixels were freed, written by that thread.
class Freed {
 public:
  // The lock is needed because a worker may write here while the test's thread calls by().
  void Note() {
    const std::lock_guard lock(mutex_);
    by_ = std::this_thread::get_id();
  }
  std::optional<std::thread::id> by() {
    const std::lock_guard lock(mutex_);
    return by_;
  }

 private:
  std::mutex mutex_;
  std::optional<std::thread::id> by_;
};

// Pixels of a picture `side` texels square, which tell `freed` when they go. Any that were never
// freed are a leak that the sanitizer reports.
QImage Noting(int side, Freed& freed) {
  struct Pixels {
    std::vector<uchar> bytes;
    Freed* freed;
  };
  // The cast comes first so that the product is computed as std::size_t; as int it would overflow
  // for large sides. QImage does not own these bytes: it calls the function below once its last
  // copy is gone.
  auto* pixels = new Pixels{std::vector<uchar>(static_cast<std::size_t>(side) * side * 4), &freed};
  return {pixels->bytes.data(),
          side,
          side,
          QImage::Format_RGBA8888,
          [](void* info) {
            auto* pixels = static_cast<Pixels*>(info);
            pixels->freed->Note();
            delete pixels;
          },
          pixels};
}

using TextureTest = EngineTest;

TEST_F(TextureTest, ALargePictureIsFreedBesideTheFrameLoopAndASmallOneAtOnce) {
  enum class Then { Frame, EndOfRuntime };
  enum class By { Dropping, Replacing };
  struct Case {
    const char* what;
    int side;
    By by;
    Then then;
    bool beside;
  };
  // At four bytes a texel, 1024 * 1024 makes 4 MiB and 512 * 512 makes 1 MiB.
  const Case cases[] = {
      {"four megabytes, dropped", 1024, By::Dropping, Then::Frame, true},
      {"four megabytes, replaced", 1024, By::Replacing, Then::Frame, true},
      {"four megabytes, as the runtime ends", 1024, By::Dropping, Then::EndOfRuntime, true},
      {"a quarter of that", 512, By::Dropping, Then::Frame, false},
      {"a quarter of that, replaced", 512, By::Replacing, Then::Frame, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // An earlier case may have ended the runtime, so each case begins with a fresh one.
    RestartRuntime();
    Freed freed;
    auto texture = std::make_shared<Texture>(Noting(test.side, freed));
    if (test.by == By::Dropping) {
      texture.reset();
    } else {
      texture->setImage(QImage(4, 4, QImage::Format_RGBA8888));
    }
    // A small picture has to be gone already, before any step.
    if (!test.beside) EXPECT_EQ(freed.by(), std::this_thread::get_id());

    if (test.then == Then::Frame) {
      Step();
    } else {
      EndRuntime();
    }
    ASSERT_TRUE(freed.by().has_value()) << "The pixels were never freed.";
    EXPECT_EQ(*freed.by() != std::this_thread::get_id(), test.beside);
  }
}

TEST_F(TextureTest, APictureDecodedButNotYetHandedBackIsFreedAsTheRuntimeEnds) {
  Freed freed;
  auto decoded = std::make_shared<std::shared_ptr<Texture>>();
  // The second function holds decoded as well, so after the reset below the queued work alone
  // keeps the picture alive. No step follows, so that function is not called, and the picture goes
  // when the runtime drops it.
  Service<BackgroundWork>().Start(
      [decoded, &freed] { *decoded = std::make_shared<Texture>(Noting(1024, freed)); },
      [decoded] {});
  decoded.reset();
  Service<BackgroundWork>().WaitUntilEnded();
  EndRuntime();
  ASSERT_TRUE(freed.by().has_value()) << "The pixels were never freed.";
  EXPECT_NE(*freed.by(), std::this_thread::get_id());
}

TEST_F(TextureTest, WithNoRuntimeALargePictureIsFreedAtOnce) {
  EndRuntime();
  Freed freed;
  std::make_shared<Texture>(Noting(1024, freed)).reset();
  EXPECT_EQ(freed.by(), std::this_thread::get_id());
}

}  // namespace
}  // namespace VostDigital
