/*
 * Plays the game in child processes on a scratch storage folder, spoils that folder in between,
 * and checks what later starts find and what they leave on disk. The fixture has a child earn
 * coins and save two cars, then keeps the files' contents as the reference. The tests change
 * modes, files or links from the parent, start the game in a child, and compare the folder with a
 * snapshot. Modes are set back before the parent reads or repairs files, since the rounds of a
 * loop share one folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "framework/spritesheet/atlas_generator.h"
#include "game/data/custom_user_data.h"
#include "platform/core/log.h"
#include "platform/storage/png.h"
#include "platform/storage/scratch_folder.h"
#include "tests/game/saved_car.h"
#include "tests/support/child_process.h"
#include "tools/play/player.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using platform::FolderInUse;
using tests::As, tests::inChild;

// Both what the first child earns and what hasItAll() expects to the coin, so the 5 coins added
// later would show as 4326 if they reached the disk.
constexpr int COINS = 4321;

// The singleton of the calling process. The tests use it only inside a child, once playOn() has
// made a player there.
CustomUserData& saved() { return CustomUserData::inst(); }

/// At 1366 by 768, which shows the cars' pictures at the factor 2.
play::Player playOn(const Path& folder) { return play::Player({.size = {1366, 768}, .storage = folder, .seed = 1}); }

/// A folder that a child has played into: two cars and 4321 coins. Every game is played in a process of its own, some
/// as a user who owns none of it, as when a folder was copied back by another.
class StorageFolder : public Test {
protected:
    // The scratch folder is opened to other users first, because an unprivileged child has to pass
    // through it to reach `folder`.
    StorageFolder() {
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_TRUE(inChild([&] {
            const auto player = playOn(folder);
            saved().addCoins(COINS);
            tests::saveCar(0);
            tests::saveCar(1, "nibbet");
        }));
        // Has to follow the child, which creates the files. Anyone may then add and rename entries
        // in the folders, but only the owner may write into an existing file.
        tests::setModes(folder, 0777, 0644);
        before = contents();
    }

    /// All of the folder but the analytics log, which every start adds to.
    std::map<std::string, std::string> contents() const {
        // The keys are names relative to the folder, so the prefix matches only logs at its top
        // level.
        auto all = tests::contentsOf(folder);
        std::erase_if(all, [](const auto& entry) { return entry.first.starts_with("analytics."); });
        return all;
    }

    /// Whether a game started on the folder has all that was played.
    bool hasItAll() const {
        return inChild([&] {
            const auto player = playOn(folder);
            EXPECT_EQ(saved().coinsCollected(), COINS);
            EXPECT_EQ(saved().numCarsCreated(), 2);
        });
    }
    // An empty name gives the folder of the pictures itself.
    Path carFile(const std::string& name) const { return folder / "assets/gfx/car" / name; }

    // Declared before `folder`, which is built from it: members are initialised in the order of
    // their declaration.
    platform::ScratchFolder dir;
    const Path folder = dir / "storage";
    std::map<std::string, std::string> before;
};

TEST_F(StorageFolder, ASecondCopyTouchesNothingAndOneThatIsKilledLeavesItFree) {
    // `static` keeps the player alive after the lambda returns, so the child still holds the
    // folder while it waits. A local one would be destroyed at once.
    tests::Waiting first([&] { static const auto player = playOn(folder); });
    // Taken anew rather than using `before`, since the first copy's own start may have changed
    // files.
    const auto whileFirstPlays = contents();
    EXPECT_TRUE(
        inChild([&] { EXPECT_THAT([&] { playOn(folder); }, ThrowsMessage<FolderInUse>(HasSubstr("another copy"))); }));
    EXPECT_EQ(contents(), whileFirstPlays);
    first.kill();
    EXPECT_TRUE(hasItAll());
}

/// What can stand between the game and its saves, made so in the folder by `make`.
struct Obstacle {
    const char* what;
    std::function<void(const Path& folder)> make;
};

TEST_F(StorageFolder, SavesThatCannotBeReadAreNeitherSetAsideNorWrittenAndComeBackWithAccess) {
    // The returned function keeps only the pointer, which is enough for string literals.
    const auto unreadable = [](const char* name) {
        return [name](const Path& at) { ::chmod((at / name).c_str(), 0); };
    };
    const Obstacle obstacles[]{
        {"the record", unreadable("tobbler_3.json")},
        {"the spare", unreadable("tobbler_3.json.bak")},
        {"both", [&](const Path& at) { unreadable("tobbler_3.json")(at), unreadable("tobbler_3.json.bak")(at); }},
        {"a damaged record beside the spare",
         [&](const Path& at) { writeFile(at / "tobbler_3.json", "{"), unreadable("tobbler_3.json.bak")(at); }},
    };
    for (const auto& [what, make] : obstacles) {
        SCOPED_TRACE(what);
        make(folder);
        // The label picks the expectations, so rewording it in the table would change what is
        // checked.
        const bool damaged = std::string_view(what).starts_with("a damaged");
        // Needs the unprivileged user, because modes do not hold back root, who could read a file
        // of mode 0.
        EXPECT_TRUE(inChild(
            [&] {
                // Has to exist before the player, since the messages are logged while the game
                // starts.
                const log::Capture logged;
                const auto player = playOn(folder);
                EXPECT_EQ(logged.count("nothing is saved until the next start"), 1);
                EXPECT_TRUE(logged.contains("Permission denied"));
                saved().addCoins(5);
                EXPECT_FALSE(saved().sync());
                // Tries to store a third car in each case: a copy of the first where the saves
                // were read, an empty one where car(0) is null.
                saved().setCarData(2, saved().car(0) ? *saved().car(0) : CarData{});
            },
            As::Unprivileged));
        tests::setModes(folder, 0777, 0644);
        auto after = contents();
        if (damaged) {
            // The damaged record goes aside, beside the spare that it did not touch.
            EXPECT_EQ(after.extract("tobbler_3.json.damaged-1").mapped(), "{");
            // With the damaged copy taken out and the record filled in from `before`, one
            // comparison still catches any other file that was added, lost or changed.
            after["tobbler_3.json"] = before.at("tobbler_3.json");
        }
        EXPECT_EQ(after, before);
        if (damaged) writeFile(folder / "tobbler_3.json", before.at("tobbler_3.json"));
        EXPECT_TRUE(hasItAll());
    }
}

TEST_F(StorageFolder, OneThatCannotBeWrittenPlaysWithWhatReads) {
    const Obstacle obstacles[]{
        {"a car's picture missing", [&](const Path&) { fs::remove(carFile("car2@2x.png")); }},
        {"a damaged record", [](const Path& at) { writeFile(at / "tobbler_3.json", "{"); }},
    };
    for (const auto& [what, make] : obstacles) {
        SCOPED_TRACE(what);
        make(folder);
        // Taken after the obstacle is in place: in a folder that is closed to writing, even the
        // damaged record has to stay where it is.
        const auto made = contents();
        tests::setModes(folder, 0555, 0644);
        EXPECT_TRUE(inChild(
            [&] {
                auto player = playOn(folder);
                EXPECT_EQ(saved().coinsCollected(), COINS);
                EXPECT_EQ(saved().numCarsCreated(), 2);
                for (const char* screen : {"gallery", "title", "gallery"}) player.goTo(screen);
                player.restart();
                EXPECT_EQ(saved().numCarsCreated(), 2);
            },
            As::Unprivileged));
        tests::setModes(folder, 0777, 0644);
        EXPECT_EQ(contents(), made);
        // Only the record is put back. The picture removed in the first round is not, and both
        // cars have to count without it.
        writeFile(folder / "tobbler_3.json", before.at("tobbler_3.json"));
        EXPECT_TRUE(hasItAll());
    }
}

TEST_F(StorageFolder, PicturesThatGoWhileTheGameRunsLeaveTheirCarOutOfSightAndKept) {
    EXPECT_TRUE(inChild([&] {
        auto player = playOn(folder);
        // Pictures are numbered from one and slots from zero, so the files of car2 belong to
        // car(1).
        for (const auto& entry : fs::directory_iterator(carFile(""))) {
            if (entry.path().filename().string().starts_with("car2")) fs::remove(entry);
        }
        player.goTo("gallery");
        EXPECT_TRUE(saved().car(1));
        writeFile(carFile("car1@2x.png"), encodePng(Picture::blank(20, 20)));  // smaller than its region
        player.goTo("title");
        player.goTo("gallery");
        EXPECT_EQ(saved().numCarsCreated(), 2);
    }));
}

TEST_F(StorageFolder, ALinkOrAFileInAFoldersPlaceChangesNothingOutsideAndIsSetAside) {
    const std::pair<const char*, bool> intruders[]{
        {"assets", true}, {"assets/gfx/car", true}, {"assets/gfx/car", false}};
    const Path outside = dir / "outside";
    // The real pictures become the links' target, so anything written or deleted through a link
    // would show in `outsideBefore`.
    fs::rename(folder / "assets", outside);
    const auto outsideBefore = tests::contentsOf(outside);
    for (const auto& [place, link] : intruders) {
        SCOPED_TRACE(place);
        const Path at = folder / place;
        // Removes a link itself and not what it points at. It also clears the earlier
        // `car.damaged-1`, so that the third round can expect the number 1 again.
        fs::remove_all(folder / "assets");
        fs::create_directories(at.parent_path());
        if (link) fs::create_symlink(std::string_view(place) == "assets" ? outside : outside / "gfx/car", at);
        if (!link) writeFile(at, "in the way");
        EXPECT_TRUE(inChild([&] {
            const auto player = playOn(folder);
            tests::saveCar(2);
            EXPECT_EQ(saved().numCarsCreated(), 3);  // those whose pictures lie behind it are kept, out of sight
        }));
        EXPECT_EQ(tests::contentsOf(outside), outsideBefore);
        EXPECT_EQ(kindOf(at), "a folder");
        EXPECT_EQ(kindOf(at.string() + ".damaged-1"), link ? "a link" : "a regular file");
        // A second start shows that the new car was stored in the real folder: slot 2 is in the
        // record and its picture, car3, can be read.
        EXPECT_TRUE(inChild([&] {
            const auto player = playOn(folder);
            EXPECT_TRUE(saved().car(2));
            EXPECT_NO_THROW(AtlasGenerator::readStoredAtlas("car/", "car3", 2));
        }));
    }
}

}  // namespace
}  // namespace game
