/*
 * Keeps the player's progress in `_values` and carries it to and from the saved record. The
 * `Layout` tables tie storage keys to members, and reading, storing and the unlock functions all
 * loop over them. At the start `restore` reads the record, turns to the spare copy if something
 * was lost, runs the outstanding patches, mends lists and cars, and writes the result back. After
 * that, changes are saved by storing the whole set of values again.
 */
#include "game/data/custom_user_data.h"

#include <algorithm>
#include <limits>

#include "framework/app/app_data.h"
#include "game/data/patch.h"
#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace game {

// A new flag, count or unlock list needs a row here to be both read and stored; without one it is
// lost when the game closes. The patch version, the language and the cars are handled by hand in
// `_read` and `_stored`.
struct CustomUserData::Layout {
    template <class T>
    struct Key {
        const char* id;
        T Values::*member;
    };
    // `kind` ties the list to its catalogue: flag number i belongs to row i.
    struct Unlocks {
        const char* id;
        std::vector<bool> Values::*member;
        std::string_view kind;
    };

    static constexpr Key<bool> FLAGS[]{
        {ID_VIEWED_HELP, &Values::viewedHelp},
        {ID_VIEWED_PURCHASE_HELP, &Values::viewedPurchaseHelp},
        {ID_VIEWED_RACE_HELP, &Values::viewedRaceHelp},
        {ID_STARTED_APP, &Values::startedApp},
        {ID_ACCEPTED, &Values::accepted},
        {ID_RACED, &Values::hasRaced},
        {ID_VIEWED_CHARACTERS, &Values::viewedCharacters},
        {ID_MOVED_FROM_RESULTS, &Values::hasMovedFromResults},
        {ID_MADE_FROM_GALLERY, &Values::hasMadeFromGallery},
        {ID_SHOP_UNLOCKED, &Values::hasShopUnlocked},
    };
    // Counts are read with negative numbers refused, so a value that may fall below 0 does not
    // belong in this table.
    static constexpr Key<int> COUNTS[]{
        {ID_VIEWED_BONUS_HELP, &Values::viewedBonusHelp},
        {ID_RACES_WON, &Values::racesWon},
        {ID_COINS_COLLECTED, &Values::coinsCollected},
        {ID_ARCHIVE_COINS_COLLECTED, &Values::archiveCoinsCollected},
        {ID_LAST_COINS_COLLECTED, &Values::lastCoinsCollected},
    };
    static constexpr Unlocks UNLOCKS[]{
        {ID_UNLOCKED_WHEELS, &Values::unlockedWheels, ApplicationStatics::CAR_PART_WHEELS},
        {ID_UNLOCKED_STICKERS, &Values::unlockedStickers, ApplicationStatics::CAR_PART_STICKERS},
        {ID_UNLOCKED_ACCESSORIES, &Values::unlockedAccessories, ApplicationStatics::CAR_PART_ACCESSORIES},
    };
};

namespace {

/// The record of a later release of the game.
constexpr const char* VERSION_4_FILE_NAME = "tobbler_4";

// `std::ssize` is signed, so a negative index is compared as it is and not turned into a huge
// unsigned number.
bool hasIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 2147483647 and 1 stay at
// 2147483647, and 5 and -8 give 0.
int cappedSum(int count, int more) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + more, 0, std::numeric_limits<int>::max()));
}

/// Whether `stored`, read and stored again as `again`, keeps all that it says: numbers are compared by their worth, not
/// their kind, and a key that this game does not know (as from a later one) is no loss.
bool keepsAll(const Value& again, const Value& stored) {
    // An integer 3 and a real 3.0 match here. If `stored` holds no number, the empty optional
    // differs and the value counts as lost.
    if (const auto number = again.number()) return number == stored.number();
    if (const auto* list = again.as<Value::List>()) {
        const auto* others = stored.as<Value::List>();
        return others && std::ranges::equal(*list, *others, keepsAll);
    }
    if (const auto* map = again.as<Value::Map>()) {
        const auto* others = stored.as<Value::Map>();
        // Goes through the keys of `again`, so extra keys in `stored` are passed over but a
        // missing one fails. A car stored without `typeIndex` is read as body 0 and may look
        // sound; it is caught here, because its stored form lacks the key.
        return others && std::ranges::all_of(*map, [&](const auto& entry) {
                   const auto found = others->find(entry.first);
                   return found != others->end() && keepsAll(entry.second, found->second);
               });
    }
    return again == stored;
}

/// A value as a log line can show it.
std::string shown(const Value& value) {
    constexpr size_t MOST = 60;
    std::string json = value.toJson();
    if (json.size() > MOST) json = json.substr(0, MOST) + "...";
    return json;
}

bool isContainer(const Value& value) { return value.as<Value::List>() || value.as<Value::Map>(); }

// Any text that is not empty is true, even "0", and so is any number but 0. Null is false, which
// makes an absent flag false.
bool truthOf(const Value& value) {
    if (const auto* flag = value.as<bool>()) return *flag;
    if (const auto* text = value.as<std::string>()) return !text->empty();
    if (const auto number = value.number()) return *number != 0;
    return !value.isNull();
}

// Codes that are not in the table are passed on unchanged.
std::string analyticsLanguage(const std::string& code) {
    constexpr std::pair<const char*, const char*> RENAMED[]{{"dk", "da"}, {"no", "nb"},    {"se", "sv"},
                                                            {"cz", "cs"}, {"es", "es-MX"}, {"pt", "pt-BR"}};
    for (const auto& [ours, standard] : RENAMED) {
        if (code == ours) return standard;
    }
    return code;
}

}  // namespace

// The cast also gives null when user data of another type are registered, so both cases end in the
// error.
CustomUserData& CustomUserData::inst() {
    auto* data = dynamic_cast<CustomUserData*>(AppData::inst().userData.get());
    if (!data) throw Error("The save data have not been registered yet");
    return *data;
}

CustomUserData::CustomUserData() {
    // Gives the unlock lists their full length and the free parts at once, so questions about
    // parts can be answered before `restore` has run.
    _mendUnlocks();
    Translation::inst();  // the default texts are in place before a stored language is applied over them
}

// The order matters: patches need the values as they were stored, mending needs the patched ones,
// and `sync` must come after both so that the saved record is the mended one.
void CustomUserData::restore() {
    const auto report = [](const std::vector<std::string>& lost, std::string_view where) {
        for (const std::string& line : lost) log::error("ERROR : CustomUserData : restore > {}{}", where, line);
    };
    if (const auto lost = _read(); !lost.empty()) {
        report(lost, "");
        // Whatever was lost is kept in the file set aside; the last good copy serves, when it reads whole.
        if (_record.setAside(fmt::format("{} of its values could not be read", lost.size()))) {
            // `_read` leaves the unlock lists, language and cars alone when their keys are absent,
            // so without this reset those from the damaged record would mix with the spare copy's.
            _values = {};
            _mendUnlocks();
            const auto lostAgain = _read();
            report(lostAgain, "in the spare copy, ");
            if (!lostAgain.empty()) _record.keepSpare();
        }
    }
    // Asked before `sync`, which stores a version in any case.
    const bool versioned = !_record.get(ID_PATCH_VERSION).isNull();
    _patch();
    // Only now: the migrations go by the old lists' lengths and the old wheel numbers.
    _mendUnlocks();
    _mendCars();
    sync();
    // A record that had no version, beside a later release's file that holds created data, is not
    // carried on: the progress just restored is cleared.
    if (!versioned && !SharedData::read(VERSION_4_FILE_NAME, ID_CREATED_DATA).isNull()) clearSharedObject();
}

// Does not stop at the first bad value: each one falls back on its own and adds a line to the
// result, so an empty result means that the record read whole.
std::vector<std::string> CustomUserData::_read() {
    std::vector<std::string> lost;
    const auto losing = [&](std::string_view key, const Value& value, std::string_view as) {
        lost.push_back(fmt::format("{}: {} cannot be read, and was {}", key, shown(value), as));
    };
    const auto integer = [&](const char* id, bool count) {
        const Value stored = _record.get(id);
        // Reading with two different fallbacks tells a real number from a failed read: 7 gives 7
        // both times, while 2.5 gives -1 and then 0 and is reported. A stored -1 agrees with
        // itself, so it passes unless a count is wanted. An absent value is 0 and no loss.
        const int read = storedInteger(stored, -1);
        const bool whole = stored.isNull() || (read == storedInteger(stored, 0) && (!count || read >= 0));
        if (!whole) losing(id, stored, "read as 0");
        return whole ? storedInteger(stored) : 0;
    };
    const auto flag = [&](const Value& stored, std::string_view key) {
        if (isContainer(stored)) losing(key, stored, "read as false");
        return !isContainer(stored) && truthOf(stored);
    };

    const Value created = _record.get(ID_CREATED_DATA);
    // Unlike the other flags, this one is true when it is absent.
    createdData = created.isNull() || flag(created, ID_CREATED_DATA);
    _patchVersion = integer(ID_PATCH_VERSION, false);
    for (const auto& [id, member] : Layout::FLAGS) _values.*member = flag(_record.get(id), id);
    for (const auto& [id, member] : Layout::COUNTS) _values.*member = integer(id, true);
    for (const auto& [id, member, kind] : Layout::UNLOCKS) {
        const Value stored = _record.get(id);
        const auto* flags = stored.as<Value::List>();
        if (!flags && !stored.isNull()) losing(id, stored, "passed over");
        // An absent or unreadable list leaves the flags that are there already, with the free
        // parts unlocked.
        if (!flags) continue;
        (_values.*member).clear();
        // Takes the list at its stored length, even if the catalogue has grown or shrunk since,
        // because the patches go by the old length.
        for (size_t i = 0; i < flags->size(); ++i)
            (_values.*member).push_back(flag((*flags)[i], fmt::format("{}[{}]", id, i)));
    }
    const Value language = _record.get(ID_CHOSEN_LANG);
    if (const auto* code = language.as<std::string>()) _values.chosenLang = *code;
    if (!language.isNull() && !language.as<std::string>()) losing(ID_CHOSEN_LANG, language, "read as null");

    const Value cars = _record.get(ID_CAR_DATA);
    const auto* slots = cars.as<Value::List>();
    if (!slots && !cars.isNull()) losing(ID_CAR_DATA, cars, "passed over");
    if (slots) {
        _values.carData = CarDataConvertor::basicToClass(*slots);
        for (size_t slot = 0; slot < slots->size(); ++slot) {
            auto& car = _values.carData[slot];
            if (!car) continue;
            // Both tests are needed: `isSound` judges the car as it was read, and `keepsAll` finds
            // stored values that were replaced by a fallback on the way.
            const bool whole = car->isSound() && keepsAll(CarDataConvertor::classToBasic({car})[0], (*slots)[slot]);
            // A car beyond the last slot is reported here; otherwise the resize in `_mendCars`
            // would drop it without a word.
            const bool kept = whole && slot < size_t{ApplicationStatics::NUM_CARS};
            if (!kept) losing(fmt::format("{}[{}]", ID_CAR_DATA, slot), (*slots)[slot], "left out");
            if (!kept) car = nullptr;
        }
    }
    return lost;
}

// The counterpart of `_read`: a key written here and not read there would be overwritten with its
// default at the next start.
Value::Map CustomUserData::_stored() const {
    Value::Map stored{{ID_CREATED_DATA, createdData},
                      {ID_PATCH_VERSION, _patchVersion},
                      {ID_CHOSEN_LANG, _values.chosenLang ? Value(*_values.chosenLang) : Value()},
                      {ID_CAR_DATA, CarDataConvertor::classToBasic(_values.carData)}};
    for (const auto& [id, member] : Layout::FLAGS) stored[id] = _values.*member;
    for (const auto& [id, member] : Layout::COUNTS) stored[id] = _values.*member;
    for (const auto& [id, member, kind] : Layout::UNLOCKS)
        stored[id] = Value::List((_values.*member).begin(), (_values.*member).end());
    return stored;
}

bool CustomUserData::sync() { return _record.saveAll(_stored()); }

// Runs each missing step once, in rising order: a record at version 2 in a game at version 4 gets
// steps 3 and 4. An absent or negative version starts from step 1, and a record from a later
// version gets none.
void CustomUserData::_patch() {
    for (int reached = std::max(_patchVersion, 0); reached < ApplicationStatics::PATCH_VERSION; ++reached)
        Patch::applyPatch(*this, reached + 1);
}

/// Leaves one flag for each row of a catalogue, and every free part unlocked.
void CustomUserData::_mendUnlocks() {
    for (const auto& [id, member, kind] : Layout::UNLOCKS) {
        const Catalogue rows = ApplicationStatics::catalogue(kind);
        std::vector<bool>& flags = _values.*member;
        // New rows start locked and flags past the end of the catalogue are dropped. The next line
        // adds to the flags and takes none away, so bought parts stay, and a part whose price has
        // become 0 opens for everyone.
        flags.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) flags[i] = flags[i] || rows[i].coinsUnlocked == 0;
    }
}

// Short lists are filled up with empty slots. `_read` has already left out unsound cars, so one
// that is caught here became unsound in a patch.
void CustomUserData::_mendCars() {
    _values.carData.resize(ApplicationStatics::NUM_CARS);
    for (int slot = 0; slot < ApplicationStatics::NUM_CARS; ++slot) {
        auto& record = _values.carData[slot];
        if (!record || record->isSound()) continue;
        log::error("ERROR : CustomUserData : restore > the car in slot {} is damaged and was left out", slot);
        record = nullptr;
    }
}

void CustomUserData::clearSharedObject(bool keepCreated) {
    // Can turn the mark off but not on: it stays true if it was true and the caller wants it kept.
    createdData = createdData && keepCreated;
    _values = {};
    _mendUnlocks();
    // The running language and the stored one are set together, so they agree after the reset.
    _values.chosenLang = Translation::inst().LANGUAGE = Translation::LANGUAGE_DEFAULT;
    _record.replaceAll(_stored());
}

void CustomUserData::bonusHelpViewed() { _set(_values.viewedBonusHelp, cappedSum(_values.viewedBonusHelp, 1)); }

void CustomUserData::langChosen(const std::string& code) {
    _values.chosenLang = code;
    sync();
    ApplicationStatics::stats_event("ChangeLanguage", accepted() ? "ingame_language" : "initial_language",
                                    analyticsLanguage(code));
}

void CustomUserData::wonRace() { _set(_values.racesWon, cappedSum(_values.racesWon, 1)); }

// Includes a head start of `WINS_PER_BODY`, so it is above the stored count, and writing it back
// would add that head start again.
int CustomUserData::racesWon() const { return cappedSum(_values.racesWon, WINS_PER_BODY); }

void CustomUserData::setCoinsCollected(int coins) { _set(_values.coinsCollected, std::max(coins, 0)); }

// The archive is not reduced by `buyPart`, so it can exceed the purse. A negative amount lowers
// both, to 0 at the least, and records 0 as the last gain. One `sync` at the end saves all three
// together.
void CustomUserData::addCoins(int coins) {
    _values.coinsCollected = cappedSum(_values.coinsCollected, coins);
    _values.archiveCoinsCollected = cappedSum(_values.archiveCoinsCollected, coins);
    _values.lastCoinsCollected = std::max(coins, 0);
    sync();
}

// An unknown kind or index changes nothing, but the record is still saved.
void CustomUserData::unlockPart(std::string_view kind, int index) {
    for (const auto& list : Layout::UNLOCKS) {
        if (list.kind == kind && hasIndex(_values.*list.member, index)) (_values.*list.member)[index] = true;
    }
    sync();
}

bool CustomUserData::buyPart(std::string_view kind, int index) {
    // `isPartAffordable` also refuses an unknown kind or index, so the row looked up below exists.
    if (isPartUnlocked(kind, index) || !isPartAffordable(kind, index)) return false;
    // Taken off before `unlockPart`, whose `sync` then saves the payment and the part in one go.
    // With 100 coins, wheel 12 at 30 leaves 70.
    _values.coinsCollected -= ApplicationStatics::catalogue(kind)[index].coinsUnlocked;
    unlockPart(kind, index);
    return true;
}

// An unknown kind or index counts as locked.
bool CustomUserData::isPartUnlocked(std::string_view kind, int index) const {
    return std::ranges::any_of(Layout::UNLOCKS, [&](const auto& list) {
        return list.kind == kind && hasIndex(_values.*list.member, index) && (_values.*list.member)[index];
    });
}

bool CustomUserData::isPartAffordable(std::string_view kind, int index) const {
    const Catalogue rows = ApplicationStatics::catalogue(kind);
    return hasIndex(rows, index) && rows[index].coinsUnlocked <= coinsCollected();
}

std::vector<PartToUnlock> CustomUserData::getPartsToUnlock(std::optional<std::string_view> kind) const {
    std::vector<PartToUnlock> parts;
    for (const auto& list : Layout::UNLOCKS) {
        if (kind && list.kind != *kind) continue;
        const Catalogue rows = ApplicationStatics::catalogue(list.kind);
        for (int index = 0; index < std::ssize(rows); ++index) {
            if (!isPartUnlocked(list.kind, index))
                parts.push_back({std::string(list.kind), index, rows[index].coinsUnlocked});
        }
    }
    // The sort is stable, so parts of equal price stay in table order: wheels, then stickers, then
    // accessories, each by row number.
    std::ranges::stable_sort(parts, {}, &PartToUnlock::coins);
    return parts;
}

// Null stands both for an empty slot and for a slot number out of range.
std::shared_ptr<const CarData> CustomUserData::car(int slot) const {
    return hasIndex(carData(), slot) ? carData()[slot] : nullptr;
}

void CustomUserData::_setSlot(int slot, std::shared_ptr<CarData> record) {
    if (hasIndex(carData(), slot)) _set(_values.carData[slot], std::move(record));
}

int CustomUserData::numCarsCreated() const {
    return static_cast<int>(std::ssize(carData()) - std::count(carData().begin(), carData().end(), nullptr));
}

// Gives the lowest empty slot, or -1 when all are taken, which callers must check before using it
// as an index.
int CustomUserData::nextNewCar() const {
    const auto empty = std::find(carData().begin(), carData().end(), nullptr);
    return empty == carData().end() ? -1 : static_cast<int>(empty - carData().begin());
}

}  // namespace game
