/*
 * Starts the saved data on a scratch folder, again and again, and compares what it then holds with
 * the files it leaves there. A test changes the running data or writes a record by hand, starts
 * anew, and looks at the record, its spare copy, the numbered files set aside and the log. The
 * files are what passes from one run to the next, since a start drops the old data and singletons.
 * The tests go from the first run and progress through migration, damage and recovery to limits,
 * car measurements and translations.
 */
#include "game/data/custom_user_data.h"

#include <gmock/gmock.h>

#include <climits>

#include "game/screens/translation/translation.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/scratch_folder.h"

namespace game {
namespace {

using testing::ElementsAre;

// The wheels differ in nothing but their index, so a failed comparison of two such cars points at
// the indices or at the car's own fields.
CarData carWithWheels(std::initializer_list<int> wheels) {
    CarData car{.character = "nibbet", .offSet = {4, 8.5}};
    for (const int index : wheels)
        car.wheelDatas.push_back({.typeIndex = index, .radius = 33, .stageOffSet = {70, 99}});
    return car;
}

// The game's own convertor makes the stored form, so a test can spoil one key of an otherwise
// valid car. The map is copied out before the temporary list that holds it is gone.
Value::Map storedCar(std::initializer_list<int> wheels) {
    return *CarDataConvertor::classToBasic({std::make_shared<CarData>(carWithWheels(wheels))})[0].as<Value::Map>();
}

/// As many flags as `size`: the free parts' and the one bought.
Value::List flags(int size, int free, int bought) {
    Value::List list;
    // An index of -1 for the bought part matches no flag: flags(23, 12, -1) sets 0 to 11 alone,
    // while flags(23, 12, 12) sets 0 to 12.
    for (int i = 0; i < size; ++i) list.emplace_back(i < free || i == bought);
    return list;
}

// The constructor has already made a first run when a test body begins, so a record is on disk by
// then. Each test gets a fixture, and with it a folder, of its own.
class SaveData : public testing::Test {
protected:
    SaveData() {
        writeFile(_storage / "assets" / Translation::FILE_PATH, "<translations/>");
        start();
    }

    /// Ends the run and starts another on the same storage.
    void start() {
        // The data goes before the singletons it was made among. The new ones, with the folders
        // pointing at the scratch storage, have to stand before restore() looks for the record.
        data.reset();
        _app.reset();
        _app.emplace();
        Singletons::create<Directories>(Path(), _storage.path());
        data = make<CustomUserData>();
        data->restore();
    }
    // Replaces the record alone. A spare copy and files set aside by earlier runs stay, so a test
    // that wants no copy to fall back on must remove it first.
    void startWith(const Value& record) {
        writeFile(_storage / "tobbler_3.json", record.toJson());
        start();
    }
    // Parses the file afresh at each call and takes for granted that it holds valid JSON.
    Value onDisk() const { return *Value::fromJson(readText(_storage / "tobbler_3.json")); }
    Path spare() const { return _storage / "tobbler_3.json.bak"; }
    Path setAside(int number) const { return _storage / fmt::format("tobbler_3.json.damaged-{}", number); }

    // Members are destroyed in reverse order: the data first, then the singletons, then the
    // folder. This is the order that start() keeps too.
    platform::ScratchFolder _storage;
    std::optional<Singletons> _app;
    std::shared_ptr<CustomUserData> data;
};

TEST_F(SaveData, AFirstRunStoresEveryKeyAndUnlocksTheFreeParts) {
    const Value record = onDisk();
    EXPECT_EQ(record.as<Value::Map>()->size(), 22U);
    EXPECT_EQ(record["createdData"], Value(true));
    EXPECT_EQ(record["patchVersion"], Value(3));
    EXPECT_EQ(record["carData"], Value(Value::List(10)));
    EXPECT_EQ(record["unlockedWheels"], Value(flags(23, 12, -1)));
    EXPECT_EQ(record["unlockedSticker"], Value(flags(39, 29, -1)));
    EXPECT_EQ(record["unlockedAccessories"], Value(flags(44, 34, -1)));

    const auto toBuy = data->getPartsToUnlock();
    // The parts that are not free: 23 - 12 = 11 wheels, 39 - 29 = 10 stickers and 44 - 34 = 10
    // accessories make 31. The list opens with sticker 29, the first one past the free ones.
    ASSERT_EQ(toBuy.size(), 31U);
    EXPECT_EQ(std::tie(toBuy[0].type, toBuy[0].index, toBuy[0].coins), std::tuple(std::string("stickers"), 29, 25));
}

TEST_F(SaveData, ProgressSurvivesARestartButNotAClear) {
    const Value fresh = onDisk();
    data->appAccepted();
    data->addCoins(30);
    for (int i = 0; i < 3; ++i) data->wonRace();
    data->unlockPart("wheels", 12);
    // Slot 1 is filled and slot 0 left empty, so the next new car below has to find the gap at 0
    // instead of following the last car.
    data->setCarData(1, carWithWheels({3, 22}));
    data->langChosen("dk");

    start();
    EXPECT_TRUE(data->accepted());
    EXPECT_EQ(data->bodiesWon(), 2);
    EXPECT_TRUE(data->isPartUnlocked("wheels", 12));
    EXPECT_TRUE(data->isPartAffordable("wheels", 12));
    EXPECT_FALSE(data->isPartAffordable("wheels", 13));
    EXPECT_EQ(*data->car(1), carWithWheels({3, 22}));
    EXPECT_EQ(data->nextNewCar(), 0);
    EXPECT_EQ(data->chosenLang(), "dk");

    data->clearSharedObject(true);
    Value::Map cleared = *fresh.as<Value::Map>();
    // Clearing gives back the first run's record except for the language, which becomes "en" and
    // neither stays "dk" nor returns to its first value.
    cleared["chosenLang"] = "en";
    EXPECT_EQ(onDisk(), Value(cleared));
}

// Without a patch version the lists count as the shorter, older ones. Bought wheel 10 becomes 12,
// sticker 32 becomes 38 and accessory 30 becomes 36, each moving as far as the number of free
// parts grew. On the car, wheel 7 stays while 8 and 20 become 10 and 22.
TEST_F(SaveData, TheOldestSaveKeepsItsPurchasesAndWheelsAndIsShiftedOnce) {
    startWith(Value::Map{{"createdData", true},
                         {"accepted_2", true},
                         {"unlockedWheels", flags(21, 10, 10)},
                         {"unlockedSticker", flags(33, 23, 32)},
                         {"unlockedAccessories", flags(38, 28, 30)},
                         {"carData", Value::List{storedCar({7, 8, 20})}}});
    // A second start reads the record already migrated. Were the shift made again, bought wheel 12
    // would move to 14, and the car's wheel 22 to 24, past the last of the 23.
    start();
    EXPECT_FALSE(data->accepted());
    EXPECT_EQ(onDisk()["unlockedWheels"], Value(flags(23, 12, 12)));
    EXPECT_EQ(onDisk()["unlockedSticker"], Value(flags(39, 29, 38)));
    EXPECT_EQ(onDisk()["unlockedAccessories"], Value(flags(44, 34, 36)));
    EXPECT_EQ(*data->car(0), carWithWheels({7, 10, 22}));
}

TEST_F(SaveData, EveryOlderVersionAsksForConsentAgain) {
    // The versions run from the lowest int to one above the current 3. Consent is stored as given
    // in each record, so a false answer can come only from the migration.
    for (const int version : {INT_MIN, 0, 1, 2, 3, 4}) {
        startWith(Value::Map{{"createdData", true}, {"patchVersion", version}, {"accepted_2", true}});
        EXPECT_EQ(data->accepted(), version >= 3) << version;
    }
}

TEST_F(SaveData, AnUnversionedSaveBesideALaterReleasesIsCleared) {
    writeFile(_storage / "tobbler_4.json", R"({"createdData":true})");
    // The same coins are kept or cleared by the patch version alone: with it the 5 stay, and
    // without it the later release's file makes the start clear them.
    startWith(Value::Map{{"patchVersion", 3}, {"coinsCollected", 5}});
    EXPECT_EQ(data->coinsCollected(), 5);
    startWith(Value::Map{{"coinsCollected", 5}});
    EXPECT_EQ(data->coinsCollected(), 0);
    EXPECT_FALSE(data->createdData);
}

TEST_F(SaveData, TheLaterReleasesRecordIsOnlyRead) {
    const Path file = _storage / "tobbler_4.json";
    // A whole record, one cut short, a list where a map belongs, and an empty file. None may be
    // rewritten, nor gain a sibling such as a spare or set-aside copy, whose name would begin with
    // the file's own and a dot.
    for (const std::string text : {R"({"createdData":true})", R"({"createdData":tr)", "[1]", ""}) {
        writeFile(file, text);
        startWith(Value::Map{{"coinsCollected", 5}});
        EXPECT_EQ(readText(file), text);
        for (const auto& entry : std::filesystem::directory_iterator(_storage.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("tobbler_4.json.")) << entry.path();
    }
}

TEST_F(SaveData, ADamagedCarEmptiesItsOwnSlotOnly) {
    // Wheel indices run from 0 to 22, so 23 and -1 lie just outside at either end. Each of those
    // two lists also holds a valid wheel 0, which does not save the car.
    const std::pair<const char*, Value> damages[]{
        {"character", "nobody"},
        {"character", 7},
        {"offSetX", "left"},
        {"characterStageOffSetY", nullptr},
        {"wheelDatas", Value::List{}},
        {"wheelDatas", Value::List{true}},
        {"wheelDatas", storedCar({0, 23})["wheelDatas"]},
        {"wheelDatas", storedCar({-1, 0})["wheelDatas"]},
    };
    // Files set aside in earlier rounds stay in the folder, so each round's damaged record takes
    // the next number.
    for (int number = 1; const auto& [key, value] : damages) {
        SCOPED_TRACE(key + value.toJson());
        Value::Map damaged = storedCar({1, 2});
        damaged[key] = value;
        std::filesystem::remove(spare());  // so that no good copy can serve
        const log::Capture log;
        startWith(Value::Map{{"patchVersion", 3}, {"carData", Value::List{damaged, storedCar({1, 2})}}});
        EXPECT_EQ(data->carData().size(), 10U);
        EXPECT_FALSE(data->car(0));
        EXPECT_TRUE(data->car(1));
        EXPECT_EQ(log.count("carData[0]"), 1);
        EXPECT_TRUE(isFile(setAside(number++)));
    }
}

// Unknown keys, on the car and on its first wheel, do not count as a loss: the car loads as if
// they were not there, no error is logged and the record is not set aside.
TEST_F(SaveData, ACarWithKeysThatThisGameDoesNotKnowIsKeptWithoutAGoodCopy) {
    Value::Map later = storedCar({1, 2});
    later["paint"] = "red";
    (*later["wheelDatas"].as<Value::List>())[0].as<Value::Map>()->emplace("tread", 3);
    std::filesystem::remove(spare());
    const log::Capture log;
    startWith(Value::Map{{"patchVersion", 3}, {"carData", Value::List{later}}});
    ASSERT_TRUE(data->car(0));
    EXPECT_EQ(*data->car(0), carWithWheels({1, 2}));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_FALSE(isPresent(setAside(1)));
}

TEST_F(SaveData, WithoutAGoodCopyValuesOfTheWrongKindOrLengthAreMended) {
    std::filesystem::remove(spare());
    const log::Capture log;
    startWith(Value::Map{{"patchVersion", 3},
                         {"racesWon", 2.5},
                         {"coinsCollected", -40},
                         {"chosenLang", 12},
                         {"raced", "yes"},
                         {"carData", Value::List(40, storedCar({1}))},
                         {"unlockedWheels", flags(14, 0, 13)},
                         {"unlockedSticker", flags(99, 29, 70)},
                         {"unlockedAccessories", "all"}});
    // Mending keeps what it can: 2.5 races become 3, -40 coins become 0, and the text "yes" counts
    // as true.
    EXPECT_EQ(data->racesWon(), 3);
    EXPECT_EQ(data->coinsCollected(), 0);
    EXPECT_FALSE(data->chosenLang());
    EXPECT_TRUE(data->hasRaced());
    EXPECT_EQ(data->numCarsCreated(), 10);
    // The short list gains the free wheels it lacked and keeps bought wheel 13. The long sticker
    // list is cut to 39, so its flag at 70 is gone.
    EXPECT_EQ(onDisk()["unlockedWheels"], Value(flags(23, 12, 13)));
    EXPECT_EQ(onDisk()["unlockedSticker"], Value(flags(39, 29, -1)));
    EXPECT_EQ(onDisk()["unlockedAccessories"], Value(flags(44, 34, -1)));
    for (const char* key :
         {"racesWon", "coinsCollected", "chosenLang", "carData[10]", "carData[39]", "unlockedAccessories"})
        EXPECT_EQ(log.count(key), 1) << key;
    EXPECT_TRUE(isFile(setAside(1)));
    EXPECT_FALSE(isFile(spare()));  // nor is one written from what lost values in reading
}

TEST_F(SaveData, EveryKeyOutlastsARestart) {
    Value::Map record{{"createdData", false},
                      {"patchVersion", 3},
                      {"chosenLang", "fr"},
                      {"numViewedBonusHelp", 2},
                      {"racesWon", 5},
                      {"coinsCollected", 77},
                      {"archiveCoinsCollected", 99},
                      {"lastCoinsCollected", 11},
                      {"unlockedWheels", flags(23, 12, 20)},
                      {"unlockedSticker", flags(39, 29, 30)},
                      {"unlockedAccessories", flags(44, 34, 40)}};
    Value::List cars(10);
    cars[3] = storedCar({1, 2});
    record["carData"] = cars;
    for (const char* flag : {"viewedHelp", "viewedPurchaseHelp", "viewedRaceHelp", "startedApp", "accepted_2", "raced",
                             "viewedCharacters", "movedFromResults", "madeFromGallery", "shopUnlocked"})
        record[flag] = true;
    // Guards the test itself: 22 is the number of keys that a first run stores, so a key added to
    // the game but not here does not go unnoticed once that count is raised.
    ASSERT_EQ(record.size(), 22U);
    startWith(record);
    start();
    EXPECT_EQ(onDisk(), Value(record));
    EXPECT_FALSE(isFile(setAside(1)));
}

TEST_F(SaveData, ARecordThatLosesAValueInReadingIsSetAsideForItsGoodCopy) {
    data->addCoins(120);
    data->unlockPart("wheels", 15);
    data->setCarData(0, carWithWheels({1, 2}));
    const Value::Map good = *onDisk().as<Value::Map>();
    const std::string goodCopy = readText(spare());
    Value::Map badCar = storedCar({1, 2});
    badCar["offSetX"] = "left";
    Value::Map badBody = storedCar({1, 2});
    badBody["typeIndex"] = "2";  // read as body 0, a car that could be shown

    // Each round spoils one key of the good record. Some damage could be mended, such as 12.5
    // coins, and 1 << 32 does not fit a 32-bit int, yet with a good copy at hand the whole record
    // gives way to it.
    const std::pair<const char*, Value> damages[]{
        {"carData", Value::Map{}}, {"carData", Value::List{badCar}},  {"carData", Value::List{badBody}},
        {"patchVersion", "3"},     {"coinsCollected", 12.5},          {"coinsCollected", int64_t{1} << 32},
        {"racesWon", -2},          {"chosenLang", Value::List{"fr"}}, {"accepted_2", Value::Map{}},
        {"unlockedWheels", "all"},
    };
    for (int number = 1; const auto& [key, value] : damages) {
        SCOPED_TRACE(key + value.toJson());
        Value::Map damaged = good;
        damaged[key] = value;
        const log::Capture log;
        startWith(damaged);
        EXPECT_EQ(data->coinsCollected(), 120);
        EXPECT_TRUE(data->isPartUnlocked("wheels", 15));
        ASSERT_TRUE(data->car(0));
        EXPECT_EQ(*data->car(0), carWithWheels({1, 2}));
        EXPECT_EQ(onDisk(), Value(good));
        EXPECT_EQ(readText(spare()), goodCopy);
        EXPECT_EQ(readText(setAside(number++)), Value(damaged).toJson());
        // A damaged car is logged under its slot, "carData[0]", but a carData that is no list at
        // all under the bare key.
        EXPECT_EQ(
            log.count(std::string(key) + (std::string_view(key) == "carData" && value.as<Value::List>() ? "[0]" : "")),
            1);
    }
}

TEST_F(SaveData, ASpareCopyThatLosesValuesServesAsFarAsItReadsAndIsKept) {
    data->setCarData(2, carWithWheels({1}));
    Value::Map spareValues = *onDisk().as<Value::Map>();
    spareValues["coinsCollected"] = 12.5;
    const std::string spareText = Value(spareValues).toJson();
    writeFile(spare(), spareText);
    // With the record gone, the spare copy is all there is to read. Its car still loads and its
    // coins are logged as lost, but there is no record to set aside.
    std::filesystem::remove(_storage / "tobbler_3.json");
    const log::Capture log;
    start();
    EXPECT_TRUE(data->car(2));
    EXPECT_EQ(log.count("coinsCollected"), 1);
    EXPECT_EQ(readText(spare()), spareText);
    EXPECT_FALSE(isFile(setAside(1)));
}

TEST_F(SaveData, IndicesOutOfRangeChangeNothingAndCountsDoNotWrap) {
    const Value before = onDisk();
    // 44 is one past the last accessory, 43, and well past the ten car slots.
    for (const int index : {-1, 44}) {
        data->setCarData(index, carWithWheels({1}));
        data->deleteCarData(index);
        data->unlockPart("accessories", index);
    }
    data->unlockPart("bodies", 0);
    EXPECT_EQ(onDisk(), before);

    // One coin below the limit, adding 50 has to stop at INT_MAX, and a further win has to leave
    // the count there.
    startWith(Value::Map{{"coinsCollected", INT_MAX - 1}, {"racesWon", INT_MAX}});
    data->addCoins(50);
    data->wonRace();
    EXPECT_EQ(data->coinsCollected(), INT_MAX);
    EXPECT_EQ(data->racesWon(), INT_MAX);
}

// The expected numbers fit a scale of four. The body lies at (400 + 80) / 4 = 120 and (200 - 40) /
// 4 = 40. The lock point becomes (-30, 15), and a wheel 64 across gets a radius of 8. On the stage
// the wheel lies at 100 - 30 = 70 and 50 + 15 - 8 = 57, one radius above its lock point.
TEST_F(SaveData, ACarsRecordIsMeasuredInItsPicture) {
    const Point lockPoints[]{{-120, 60}};
    const PlacedWheel wheels[]{{5, 64}};
    CarData car = CarData::forBody(2, {80, -40}, lockPoints);
    car.applyOffSet({400, 200});
    car.applyWheels(wheels);
    EXPECT_EQ(car.characterStageOffSet, (Point{120, 40}));
    EXPECT_THAT(car.wheelDatas, ElementsAre(WheelData{5, 8, {-30, 15}, {70, 57}}));
}

TEST_F(SaveData, ALanguageKeepsTheFormerTextsThatItLacks) {
    writeFile(_storage / "assets" / Translation::FILE_PATH,
              R"(<translations><language id="en"><trans id="shop_get">GET</trans></language>
                 <language id="fr"><trans id="shop_buy">Un\ndeux\t</trans></language></translations>)");
    start();
    // Choosing the language changes no text until its data is parsed, so "Buy", which the file
    // does not contain, still shows here.
    Translation::inst().LANGUAGE = "fr";
    EXPECT_EQ(Translation::SHOP_BUY.text(), "Buy");
    Translation::inst().parseLanguageData();
    // In the file, the backslash and n are two characters, which parsing turns into a line break.
    // A backslash and t stay as they are.
    EXPECT_EQ(Translation::SHOP_BUY.text(), "Un\ndeux\\t");
    EXPECT_EQ(Translation::SHOP_GET.text(), "GET");
}

}  // namespace
}  // namespace game
