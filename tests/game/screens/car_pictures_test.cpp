/*
 * Spoils the stored pictures of the second car, restarts the game and checks what the start makes
 * of them. One bad size is made again from a good one; with no good size left, that car alone is
 * dropped from the save. Each test takes a copy of the rest of the save before the restart and
 * compares it afterwards.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "framework/spritesheet/atlas_generator.h"
#include "game/data/custom_user_data.h"
#include "platform/core/log.h"
#include "platform/storage/png.h"
#include "tests/game/saved_car.h"
#include "tests/support/full_disk.h"
#include "tools/play/player.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// As the workshop stores a car at each content scale factor.
struct Stored {
    int factor;
    int width;
    int height;
};
// Each size is 300 by 110 times its factor, the same as saveCar writes.
constexpr Stored SIZES[]{{1, 300, 110}, {2, 600, 220}, {4, 1200, 440}};
// Must equal the paint in saveCar, since the middle of each picture is compared with it.
constexpr Color PAINT = 0x55C3E0;

// Looks at the entry itself without following a link, so a link that leads nowhere still counts as
// there. Pipes and directories count too.
bool isThere(const Path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// At 1366 by 768, which shows the cars' pictures at the factor 2.
class CarPictures : public Test {
protected:
    // Gives the save coins, wins, a language and an unlocked part, so that a save reset to its
    // defaults would not compare equal.
    CarPictures() {
        saved().appAccepted();
        saved().langChosen("fr");
        saved().addCoins(40);
        for (int win = 0; win < 3; ++win) saved().wonRace();
        saved().unlockPart("wheels", 5);
        tests::saveCar(0);
        tests::saveCar(1, "nibbet");
    }

    static CustomUserData& saved() { return CustomUserData::inst(); }
    /// Everything that the pictures of the second car must never cost.
    static tests::SaveBesideCar others() { return tests::SaveBesideCar(1); }
    Path carFile(const std::string& name) const { return player.storage() / "assets/gfx/car" / name; }

    play::Player player{{.size = {1366, 768}, .seed = 1}};
};

TEST_F(CarPictures, ASizeThatIsMissingOrDamagedIsMadeAgainFromAGoodOne) {
    const auto bytesOf = [](const Path& file) { return readFile(file); };
    const std::function<void(const Path&)> removed = [](const Path& file) { fs::remove(file); };
    // The cases below pick a damage by its place in this list, so keep the order or change the
    // numbers with it.
    const std::function<void(const Path&)> damages[]{
        removed,
        [](const Path& file) { fs::remove(file), ::mkfifo(file.c_str(), 0644); },
        [&](const Path& file) { fs::remove(file), fs::create_symlink(carFile("car1@2x.png"), file); },
        [](const Path& file) { fs::remove(file), fs::create_directory(file); },
        [&](const Path& file) {
            Bytes bytes = bytesOf(file);
            // One flipped bit leaves the length as it was, so a check of the size alone would miss
            // it.
            bytes[bytes.size() / 2] ^= 0x10;
            writeFile(file, bytes);
        },
        [&](const Path& file) {
            Bytes bytes = bytesOf(file);
            bytes.resize(bytes.size() - 3);
            writeFile(file, bytes);
        },
        [](const Path& file) { writeFile(file, ""); },
        [](const Path& file) {
            constexpr const char* REGION = R"(<SubTexture name="car2" x="0" y="0" width="300" height="110"/>)";
            // Counts on across the cases, so each use of this damage writes the next text. There
            // are seven texts and seven cases with damage 7; a new text needs a new case.
            static int next = 0;
            const std::string xmls[]{
                "<TextureAtlas",
                "<TextureAtlas/>",
                R"(<TextureAtlas imagePath="car2.png"/>)",
                fmt::format(R"(<TextureAtlas imagePath="../../../tobbler_3.json">{}</TextureAtlas>)", REGION),
                fmt::format(R"(<TextureAtlas imagePath="car1.png">{}</TextureAtlas>)", REGION),
                R"(<TextureAtlas imagePath="car2.png"><SubTexture name="car2" x="0" y="0" width="9999" height="110"/>)"
                "</TextureAtlas>",
                R"(<TextureAtlas imagePath="car2.png"><SubTexture name="car2" x="0" y="0" width="299" height="110"/>)"
                "</TextureAtlas>",
            };
            writeFile(file, xmls[next++ % std::size(xmls)]);
        },
        // What the shipped stand-in looks like.
        [](const Path&) { AtlasGenerator::generateAtlas(Picture::blank(72, 10), "car/", "car2", 2); },
    };
    // Damage 8 ignores the file name and always writes factor 2, so its case has to name an @2x
    // file.
    const std::pair<const char*, size_t> cases[]{
        {"car2@2x.xml", 0}, {"car2@2x.png", 0}, {"car2@4x.png", 0}, {"car2@2x.xml", 1}, {"car2@2x.png", 2},
        {"car2@2x.xml", 3}, {"car2@4x.png", 4}, {"car2@4x.xml", 4}, {"car2@4x.png", 5}, {"car2@4x.png", 6},
        {"car2.xml", 6},    {"car2.xml", 7},    {"car2.xml", 7},    {"car2.xml", 7},    {"car2.xml", 7},
        {"car2.xml", 7},    {"car2.xml", 7},    {"car2.xml", 7},    {"car2@2x.png", 8},
    };
    const tests::SaveBesideCar before = others();
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(testing::Message() << name << " " << damage);
        tests::saveCar(1, "nibbet");
        damages[damage](carFile(name));
        // Begins after the damage is done, so only what the restart logs is counted: exactly one
        // error, naming the damaged file.
        const log::Capture logged;
        player.restart();
        EXPECT_EQ(others(), before);
        ASSERT_TRUE(saved().car(1));
        EXPECT_THAT(logged.errors(), ElementsAre(HasSubstr(name)));
        // What was there is kept under a new name. A removed file, damage 0, leaves nothing to
        // keep.
        EXPECT_EQ(isThere(carFile(std::string(name) + ".damaged-1")), damage != 0);
        for (const auto& [factor, width, height] : SIZES) {
            const Picture picture = AtlasGenerator::readStoredAtlas("car/", "car2", factor);
            EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(width, height)) << factor;
            // PAINT holds no alpha, so full opacity is added before comparing. A blank picture of
            // the right size would fail here.
            EXPECT_EQ(picture.argb(width / 2, height / 2), 0xFF000000 | PAINT) << factor;
        }
        // The set-aside files go too, so that the next case's copy is numbered 1 again. This also
        // removes the first car's pictures, which is why that car is saved anew.
        for (const auto& entry : fs::directory_iterator(carFile(""))) fs::remove_all(entry.path());
        tests::saveCar(0);
    }
}

TEST_F(CarPictures, ACarWithNoSizeThatReadsIsTakenOutAloneAndItsFilesSetAside) {
    const tests::SaveBesideCar before = others();
    for (const auto& [factor, width, height] : SIZES)
        writeFile(AtlasGenerator::storedPicture("car/", "car2", factor), "");
    const log::Capture logged;
    player.restart();
    EXPECT_EQ(others(), before);
    EXPECT_FALSE(saved().car(1));
    EXPECT_TRUE(logged.contains("car2 cannot be shown at any size"));
    for (const auto& [factor, width, height] : SIZES) {
        // Only the pictures were emptied, yet their XML files must be set aside with them.
        for (const Path& file : {AtlasGenerator::storedPicture("car/", "car2", factor),
                                 AtlasGenerator::storedXml("car/", "car2", factor)}) {
            EXPECT_FALSE(isThere(file)) << file;
            EXPECT_TRUE(isFile(file.string() + ".damaged-1")) << file;
        }
    }
    // The gallery must also cope with the emptied slot and leave the rest of the save alone.
    player.goTo("gallery");
    EXPECT_EQ(others(), before);
}

TEST_F(CarPictures, TheLogosScreenMendsACarThatItWouldShowByTheStandInAndNothingElse) {
    // Nothing can be written in place of the missing size.
    fs::remove(carFile("car2@2x.xml"));
    fs::remove(carFile("car2@2x.png"));
    const tests::SaveBesideCar before = others();
    {
        const log::Capture logged;
        // Lasts until the end of this block, so the size cannot be made again during the first
        // restart but can be during the second.
        const tests::FullDisk full;
        player.restart();
        EXPECT_EQ(logged.count("the data for the expeceted car image is too small - car2 alone is mended"), 1);
    }
    EXPECT_EQ(others(), before);
    // The other sizes are still good, so the car stays in the save although the missing one could
    // not be written.
    EXPECT_TRUE(saved().car(1));
    EXPECT_FALSE(player.find("MenuPopup"));

    const log::Capture logged;
    player.restart();
    EXPECT_FALSE(logged.contains("too small"));
    // With room on the disk the size is back at its full width, 2 times 300.
    EXPECT_EQ(AtlasGenerator::readStoredAtlas("car/", "car2", 2).width, 600);
}

}  // namespace
}  // namespace game
