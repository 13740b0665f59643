#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "game/data/custom_user_data.h"
#include "platform/storage/scratch_folder.h"
#include "tests/game/saved_car.h"
#include "tools/play/builder.h"

namespace {

/// While it is set, it hears of every `fsync` on its thread, and says whether the disk has room.
thread_local std::function<bool()> onSync;

}  // namespace

/// Takes the place of the system's. Every stored file passes here just before it takes its name, and again just after.
extern "C" int fsync(int fd) {
    if (!onSync || onSync()) return static_cast<int>(syscall(SYS_fsync, fd));
    errno = ENOSPC;
    return -1;
}

namespace {

using namespace play;
using testing::AnyOf;
namespace fs = std::filesystem;

constexpr Size DISPLAY{683, 384};  // whose car pictures are the first to be replaced

CustomUserData& saved() { return CustomUserData::inst(); }

/// What a child finds on starting the game with that storage, having come as far as the gallery.
std::string progressIn(const Path& storage) {
    Player player({.size = DISPLAY, .storage = storage, .seed = 1});
    player.goTo("gallery");
    return Value(Value::List{saved().coinsCollected(), saved().racesWon(),
                             Value::List(saved().unlockedWheels().begin(), saved().unlockedWheels().end()),
                             CarDataConvertor::classToBasic(saved().carData())})
        .toJson();
}

/// Starts from a save with two cars, some coins and a win.
class Interruption : public testing::Test {
protected:
    using Deed = std::function<void(Player&)>;

    Interruption() {
        const Player player({.size = DISPLAY, .storage = _start, .seed = 1});
        saved().appAccepted();
        saved().addCoins(100);
        saved().wonRace();
        tests::saveCar(1, "nibbet", 0, 9);
        tests::saveCar(2, "grumbo");
    }
    ~Interruption() override { onSync = nullptr; }

    /// Wherever the game is killed or the disk fills up, the next start finds all of the deed or none of it.
    void expectAllOrNothing(const Deed& deed) {
        const std::string before = progressIn(_copyOf(_start));
        std::vector<Path> killed;
        const std::string after = progressIn(_play(deed, [&](const Path& storage) {
            killed.push_back(_copyOf(storage));
            return true;
        }));
        ASSERT_FALSE(killed.empty());

        for (size_t write = 0; write < killed.size(); ++write) {
            EXPECT_THAT(progressIn(killed[write]), AnyOf(before, after)) << "killed at " << write;
            if (write % 2 == 1) continue;  // the file has its name by then, and needs no more room
            const Path full = _play(deed, [&, count = size_t{0}](const Path&) mutable { return count++ < write; });
            EXPECT_THAT(progressIn(full), AnyOf(before, after)) << "full at " << write;
        }
        _changed = before != after;
    }

    /// Gives the storage as the deed left it.
    Path _play(const Deed& deed, std::function<bool(const Path&)> hasRoom) {
        Path storage = _copyOf(_start);
        onSync = [&] { return hasRoom(storage); };
        Player player({.size = DISPLAY, .storage = storage, .seed = 1});
        deed(player);
        onSync = nullptr;
        return storage;
    }

    Path _copyOf(const Path& storage) {
        Path copy = _folder / std::to_string(++_copies);
        fs::copy(storage, copy, fs::copy_options::recursive);
        return copy;
    }

    ScratchFolder _folder;
    const Path _start = _folder / "start";
    int _copies = 0;
    bool _changed = false;
};

void buildCar(Player& player) {
    player.goTo("make");
    Builder builder(player);
    builder.chooseBody(1);
    builder.next();
    builder.fitWheels();
    for (const char* rack : {"PaintCanRack", "StickerRack", "AccessoryRack"}) {
        builder.next();
        builder.awaitRack(rack);
    }
    builder.next();
    player.until("gallery");
}

TEST_F(Interruption, OfSavingACar) {
    expectAllOrNothing(buildCar);
    EXPECT_TRUE(_changed);
}

TEST_F(Interruption, OfBuyingAPart) {
    expectAllOrNothing([](Player& player) {
        player.goTo("shop");
        player.press("buy_button");
    });
    EXPECT_TRUE(_changed);
}

TEST_F(Interruption, OfAMigrationShiftsTheWheelsOnce) {
    const Path file = _start / "tobbler_3.json";
    Value::Map record = *Value::fromJson(readText(file))->as<Value::Map>();
    record.erase("patchVersion");
    record["unlockedWheels"] = Value::List(21, true);
    writeFile(file, Value(record).toJson());
    expectAllOrNothing([](Player&) { EXPECT_EQ(saved().car(1)->wheelDatas[0].typeIndex, 11); });
}

TEST_F(Interruption, AFullDiskKeepsThePictureOfACarWhoseDeletionItCouldNotStore) {
    const std::string before = progressIn(_copyOf(_start));
    const auto replaceCar = [](Player& player) {
        saved().deleteCarData(1);
        ApplicationStatics::inst().MAKING_CAR_INDEX = 1;
        buildCar(player);
    };
    EXPECT_EQ(progressIn(_play(replaceCar, [](const Path&) { return false; })), before);
}

}  // namespace
