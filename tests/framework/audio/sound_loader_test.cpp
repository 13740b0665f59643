/*
 * The loader's requests are followed from start to report, with scratch folders standing for the
 * shipped and the stored files. Results arrive when background work is delivered, so a test makes
 * a request, calls finish and then looks at the sound.
 */
#include <gmock/gmock.h>

#include "framework/audio/sound_loader.h"
#include "platform/core/background.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/scratch_folder.h"

namespace tests {
namespace {

using namespace framework;

class SoundLoading : public testing::Test {
protected:
    SoundLoading() {
        Singletons::create<Directories>(dir / "shipped", dir / "storage");
        // Adds 1 only if loaded() is already true when the event comes, so a report sent too early
        // would not count.
        loader->addEventListener(SoundLoader::COMPLETE, loader.get(), [this] { completions += loader->loaded(); });
    }

    /// How often the loader has reported by the next step.
    int finish() {
        Background::inst().deliver(true);
        // Starts the count afresh, so each call answers for the requests since the last.
        return std::exchange(completions, 0);
    }

    platform::ScratchFolder dir;
    Singletons app;
    std::shared_ptr<SoundLoader> loader = make<SoundLoader>(SoundLoader::MONO, SoundLoader::RATE22050);
    int completions = 0;
};

TEST_F(SoundLoading, ARawFileIsTakenWholeAndAStoredCopyComesFirst) {
    // Eight bytes would make four samples, so the two found below can only come from the stored
    // copy. Its bytes 1, 0, 2, 0 are read low byte first as 1 and 2.
    writeFile(dir / "shipped/assets/a.wav", "shipped!");
    writeFile(dir / "storage/assets/a.wav", Bytes{1, 0, 2, 0});
    loader->fLoadUncompressed("assets/a.wav");
    EXPECT_FALSE(loader->loaded());
    ASSERT_EQ(finish(), 1);
    EXPECT_THAT(loader->sound()->samples, testing::ElementsAre(1, 2));
    EXPECT_EQ(loader->sound()->rate, 22050);
}

TEST_F(SoundLoading, AFailureIsLoggedAndStillCompletes) {
    const log::Capture log;
    loader->fLoadCompressed("gone.mp3");
    ASSERT_EQ(finish(), 1);
    EXPECT_EQ(loader->sound()->frames(), 0U);
    loader->fLoadLibrary("gone.pak", "horn");
    ASSERT_EQ(finish(), 1);
    EXPECT_EQ(loader->sound()->frames(), 0U);
    loader->fLoadUncompressed("gone.wav");
    ASSERT_EQ(finish(), 1);
    // A raw file that fails leaves no sound at all, where the two kinds above leave an empty one.
    // Callers must be ready for both.
    EXPECT_EQ(loader->sound(), nullptr);
    EXPECT_EQ(log.count("SoundLoader - error loading file: gone."), 3);
}

TEST_F(SoundLoading, ABadRequestThrowsAndADisposedLoaderStaysSilent) {
    EXPECT_THROW(loader->fLoadLibrary("a.pak", ""), Error);
    EXPECT_THROW(loader->fromByteArray({}, 0), Error);
    EXPECT_THROW(loader->fromByteArray({}, 1, 48000), Error);
    EXPECT_THROW(loader->fromByteArray({}, 1, 44100, 24), Error);
    // A good request this time, disposed of before its result is delivered.
    loader->fromByteArray({1, 2, 3, 4});
    loader->fDispose();
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(loader->sound(), nullptr);
}

}  // namespace

}  // namespace tests
