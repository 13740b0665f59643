// The save record as the game reads it at start: read, brought up to date, checked and written back, with and
// without its spare copy. Whatever the files hold, the game starts, every slot holds a sound car or none, a second
// start finds what the first one left, and a damaged record never costs what a good spare copy holds.
//
// The first byte chooses how the files lie; the rest is split at "\n--spare--\n" where two files are needed. Its
// lowest two bits:
//   0: the record alone, or no file at all when the rest is empty;  1: the record, then its spare copy;
//   2: only the spare copy, beside a record that an earlier start set aside when the first byte holds the bit worth 4;
//   3: the record, and a good spare copy.
// Its next three bits put something other than the record in a file's place, where the record would lie:
//   1: a FIFO in the temporary file's place;  2: a folder there;  3: a link there, to a file outside;
//   4: a folder in the record's place;  5: a link there, to a file outside that holds the record;
//   6: the record made larger than any record can be;  7: a FIFO in the record's place.
// Whatever lies there, nothing outside the folder is written, the game does not wait for it, and a record that loses
// anything in reading is set aside, never taking the place of a good spare copy.

#include <sys/stat.h>

#include <algorithm>

#include "framework/app/app_data.h"
#include "game/custom_game.h"
#include "game/data/custom_user_data.h"
#include "game/screens/translation/translation.h"
#include "platform/storage/record.h"
#include "platform/storage/scratch_folder.h"
#include "platform/storage/value.h"
#include "tests/fuzz/support.h"
#include "tests/game/saved_car.h"

using namespace platform;
using game::CustomUserData;

namespace {

constexpr std::string_view SPARE_MARK = "\n--spare--\n";
constexpr const char* RECORD = "tobbler_3.json";
constexpr const char* SPARE = "tobbler_3.json.bak";
constexpr const char* TEMPORARY = "tobbler_3.json.part";
constexpr const char* OUTSIDE_TEXT = "outside";

enum Intruder { NONE, PART_FIFO, PART_FOLDER, PART_LINK, RECORD_FOLDER, RECORD_LINK, RECORD_LARGE, RECORD_FIFO };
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

/// Puts the intruder in its place; the record, when there is one, is already in storage. A link leads to `outside`.
void intrude(Intruder intruder, const Path& storage, const Path& outside) {
    namespace fs = std::filesystem;
    const Path record = storage / RECORD;
    const Path temporary = storage / TEMPORARY;
    const bool inRecordsPlace = intruder >= RECORD_FOLDER && intruder != RECORD_LARGE;
    if (inRecordsPlace && isPresent(record)) {
        writeFile(outside, readText(record));
        fs::remove(record);
    }
    switch (intruder) {
        case PART_FIFO: ::mkfifo(temporary.c_str(), 0644); break;
        case PART_FOLDER: fs::create_directories(temporary / "in_the_way"); break;
        case PART_LINK: fs::create_symlink(outside, temporary); break;
        case RECORD_FOLDER: fs::create_directories(record / "in_the_way"); break;
        case RECORD_LINK: fs::create_symlink(outside, record); break;
        case RECORD_LARGE:
            if (isPresent(record)) writeFile(record, readText(record) + std::string(Record::MAX_BYTES, ' '));
            break;
        case RECORD_FIFO: ::mkfifo(record.c_str(), 0644); break;
        default: break;
    }
}

/// Whether two stored values are the same, numbers compared by their worth.
bool same(const Value& one, const Value& other) {
    if (one.number() || other.number()) return one.number() == other.number();
    const auto* list = one.as<Value::List>();
    const auto* others = other.as<Value::List>();
    if (list || others) return list && others && std::ranges::equal(*list, *others, same);
    const auto* map = one.as<Value::Map>();
    const auto* otherMap = other.as<Value::Map>();
    if (!map || !otherMap) return one == other;
    return std::ranges::equal(
        *map, *otherMap, [](const auto& a, const auto& b) { return a.first == b.first && same(a.second, b.second); });
}

/// Whether `written`, the record as the game left it, keeps every value of `stored`, a current record that it read.
bool keepsEveryValue(const Value& stored, const Value& written) {
    using Data = CustomUserData;
    if (!stored.as<Value::Map>() || stored[Data::ID_PATCH_VERSION] != Value(3)) return true;  // migrations change it
    const auto isContainer = [](const Value& value) { return value.as<Value::List>() || value.as<Value::Map>(); };
    for (const char* count : {Data::ID_VIEWED_BONUS_HELP, Data::ID_RACES_WON, Data::ID_COINS_COLLECTED,
                              Data::ID_ARCHIVE_COINS_COLLECTED, Data::ID_LAST_COINS_COLLECTED}) {
        if (!stored[count].isNull() && stored[count].number() != written[count].number()) return false;
    }
    for (const char* flag :
         {Data::ID_CREATED_DATA, Data::ID_VIEWED_HELP, Data::ID_VIEWED_PURCHASE_HELP, Data::ID_VIEWED_RACE_HELP,
          Data::ID_STARTED_APP, Data::ID_ACCEPTED, Data::ID_RACED, Data::ID_VIEWED_CHARACTERS,
          Data::ID_MOVED_FROM_RESULTS, Data::ID_MADE_FROM_GALLERY, Data::ID_SHOP_UNLOCKED}) {
        if (isContainer(stored[flag])) return false;
    }
    const Value& language = stored[Data::ID_CHOSEN_LANG];
    if (!language.isNull() && language != written[Data::ID_CHOSEN_LANG]) return false;
    for (const char* key : {Data::ID_UNLOCKED_WHEELS, Data::ID_UNLOCKED_STICKERS, Data::ID_UNLOCKED_ACCESSORIES}) {
        if (stored[key].isNull()) continue;
        const auto* flags = stored[key].as<Value::List>();
        const auto* kept = written[key].as<Value::List>();
        if (!flags || std::ranges::any_of(*flags, isContainer)) return false;
        for (size_t i = 0; i < std::min(flags->size(), kept->size()); ++i) {
            if ((*flags)[i] == Value(true) && (*kept)[i] != Value(true)) return false;
        }
    }
    const Value& cars = stored[Data::ID_CAR_DATA];
    if (cars.isNull()) return true;
    const auto* slots = cars.as<Value::List>();
    const auto* kept = written[Data::ID_CAR_DATA].as<Value::List>();
    if (!slots) return false;
    for (size_t slot = 0; slot < slots->size(); ++slot) {
        if (!(*slots)[slot].isNull() && (slot >= kept->size() || !same((*slots)[slot], (*kept)[slot]))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& good = goodRecord();  // once, in a sandbox of its own
    return fuzz::readAfterChoices(data, size, 1, [&](auto choice, std::string_view rest, fuzz::Sandbox& sandbox) {
        sandbox.ship(game::Translation::FILE_PATH, "<translations/>");  // the texts play no part here
        // The first car's pictures, as the workshop leaves them: without them the start would take the car out.
        tests::storeSmallCarPictures(0);
        const int layout = choice[0] % 4;
        const auto intruder = static_cast<Intruder>((choice[0] >> 3) % 8);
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
        const ScratchFolder elsewhere;
        const Path outside = elsewhere / "outside.json";
        const bool recordThere = isPresent(sandbox.storage() / RECORD);
        intrude(intruder, sandbox.storage(), outside);
        const std::string outsideBefore = isPresent(outside) ? readText(outside) : OUTSIDE_TEXT;
        if (!isPresent(outside)) writeFile(outside, OUTSIDE_TEXT);

        const CustomUserData& restored = start();
        fuzz::check(restored.carData().size() == game::ApplicationStatics::NUM_CARS, "the slots are not ten");
        for (const auto& car : restored.carData()) fuzz::check(!car || car->isSound(), "a damaged car was kept");
        fuzz::check(readText(outside) == outsideBefore, "a file outside the storage folder was written");
        const std::string_view record = layout == 1 ? first : rest;
        const bool intruded = recordThere && intruder >= RECORD_FOLDER;
        const bool damaged = intruded || (recordThere && layout != 2 && !isRecord(record));
        const Path aside = sandbox.storage() / (std::string(RECORD) + ".damaged-1");
        const bool setAside = layout != 2 && isPresent(aside);
        if (damaged) fuzz::check(setAside, "a damaged record, or something in its place, was not set aside");
        if (damaged && !intruded)
            fuzz::check(readText(aside) == record, "a damaged record was not set aside as it was");
        const std::string written = readText(sandbox.storage() / RECORD);
        fuzz::check(isRecord(written), "the record written back cannot be read");
        if (!setAside && recordThere && layout != 2) {
            fuzz::check(keepsEveryValue(*Value::fromJson(record), *Value::fromJson(written)),
                        "a record lost a value in reading, and was not set aside");
        }
        if (layout == 3 && setAside) {
            fuzz::check(restored.coinsCollected() == GOOD_COINS && restored.car(0) &&
                            restored.isPartUnlocked("wheels", GOOD_WHEEL),
                        "a record that lost values in reading lost what its good spare copy holds");
            fuzz::check(readText(sandbox.storage() / SPARE) == good, "a good spare copy was written over");
        }
        sandbox.restart();
        start();
        fuzz::check(readText(sandbox.storage() / RECORD) == written, "a second start changed what the first one left");
        const std::string_view spare = layout == 1 ? second : rest;
        if (((layout == 1 && damaged && !intruded) || layout == 2) && isRecord(spare) && intruder == NONE) {
            sandbox.end();
            fuzz::Sandbox alone;
            alone.ship(game::Translation::FILE_PATH, "<translations/>");
            alone.store(RECORD, spare);
            tests::storeSmallCarPictures(0);
            start();
            fuzz::check(readText(alone.storage() / RECORD) == written,
                        "a damaged or missing record did not give way to its spare copy whole");
        }
    });
}
