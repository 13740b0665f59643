// The save record as the game reads it at start: read, brought up to date, checked and written back, with and
// without its spare copy. Whatever the files hold, the game starts, every slot holds a sound car or none, a second
// start finds what the first one left, and a damaged record never costs what a good spare copy holds.
//
// The first byte chooses how the files lie; the rest is split at "\n--spare--\n" where two files are needed:
//   0: the record alone, or no file at all when the rest is empty;  1: the record, then its spare copy;
//   2: only the spare copy, beside a record that an earlier start set aside when the first byte holds the bit worth 4;
//   3: the record, and a good spare copy.

#include "framework/app/app_data.h"
#include "game/custom_game.h"
#include "game/data/custom_user_data.h"
#include "game/screens/translation/translation.h"
#include "platform/storage/value.h"
#include "tests/fuzz/support.h"

using namespace platform;
using game::CustomUserData;

namespace {

constexpr std::string_view SPARE_MARK = "\n--spare--\n";
constexpr const char* RECORD = "tobbler_3.json";
constexpr const char* SPARE = "tobbler_3.json.bak";
constexpr int GOOD_COINS = 120;
constexpr int GOOD_WHEEL = 15;  // bought, since it is not free

/// Starts the game as it starts on a device, up to its first screen.
CustomUserData& start() {
    make<game::CustomGame>();
    return CustomUserData::inst();
}

/// A record that a child has played into: coins, a bought wheel and a car.
const std::string& goodRecord() {
    static const std::string record = [] {
        fuzz::Sandbox sandbox;
        sandbox.ship(game::Translation::FILE_PATH, "<translations/>");
        CustomUserData& data = start();
        data.addCoins(GOOD_COINS);
        data.unlockPart("wheels", GOOD_WHEEL);
        game::CarData car{.character = "nibbet", .offSet = {4, 8.5}};
        car.wheelDatas.push_back({.typeIndex = 2, .radius = 20, .stageOffSet = {40, 60}});
        data.setCarData(0, car);
        return readText(sandbox.storage() / RECORD);
    }();
    return record;
}

bool isRecord(std::string_view json) {
    const auto value = Value::fromJson(json);
    return value && value->as<Value::Map>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& good = goodRecord();  // once, in a sandbox of its own
    return fuzz::readAfterChoices(data, size, 1, [&](auto choice, std::string_view rest, fuzz::Sandbox& sandbox) {
        sandbox.ship(game::Translation::FILE_PATH, "<translations/>");  // the texts play no part here
        const int layout = choice[0] % 4;
        const auto [first, second] = fuzz::splitAt(rest, SPARE_MARK);
        switch (layout) {
            case 0:
                if (!rest.empty()) sandbox.store(RECORD, rest);
                break;
            case 1:
                sandbox.store(RECORD, first);
                sandbox.store(SPARE, second);
                break;
            case 2:
                if ((choice[0] & 4) != 0) sandbox.store(std::string(RECORD) + ".damaged-1", "");
                sandbox.store(SPARE, rest);
                break;
            default: {
                sandbox.store(RECORD, rest);
                sandbox.store(SPARE, good);
            }
        }

        const CustomUserData& restored = start();
        fuzz::check(restored.carData().size() == game::ApplicationStatics::NUM_CARS, "the slots are not ten");
        for (const auto& car : restored.carData()) fuzz::check(!car || car->isSound(), "a damaged car was kept");
        const std::string_view record = layout == 1 ? first : rest;
        const bool damaged = layout != 2 && !(layout == 0 && rest.empty()) && !isRecord(record);
        if (damaged) {
            const Path aside = sandbox.storage() / (std::string(RECORD) + ".damaged-1");
            fuzz::check(isFile(aside) && readText(aside) == record, "a damaged record was not set aside as it was");
        }
        if (layout == 3 && damaged) {
            fuzz::check(restored.coinsCollected() == GOOD_COINS && restored.car(0) &&
                            restored.isPartUnlocked("wheels", GOOD_WHEEL),
                        "a damaged record lost what its good spare copy holds");
        }
        const std::string written = readText(sandbox.storage() / RECORD);
        fuzz::check(isRecord(written), "the record written back cannot be read");
        sandbox.restart();
        start();
        fuzz::check(readText(sandbox.storage() / RECORD) == written, "a second start changed what the first one left");
        const std::string_view spare = layout == 1 ? second : rest;
        if (((layout == 1 && damaged) || layout == 2) && isRecord(spare)) {
            sandbox.end();
            fuzz::Sandbox alone;
            alone.ship(game::Translation::FILE_PATH, "<translations/>");
            alone.store(RECORD, spare);
            start();
            fuzz::check(readText(alone.storage() / RECORD) == written,
                        "a damaged or missing record did not give way to its spare copy whole");
        }
    });
}
