#include "game/data/custom_user_data.h"

#include <algorithm>
#include <limits>

#include "framework/app/app_data.h"
#include "game/data/patch.h"
#include "game/screens/translation/translation.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace game {

struct CustomUserData::Layout {
    template <class T>
    struct Key {
        const char* id;
        T Values::*member;
    };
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

bool hasIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

int cappedSum(int count, int more) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + more, 0, std::numeric_limits<int>::max()));
}

bool truthOf(const Value& value) {
    if (const auto* flag = value.as<bool>()) return *flag;
    if (const auto* text = value.as<std::string>()) return !text->empty();
    if (const auto number = value.number()) return *number != 0;
    return !value.isNull();
}

std::string analyticsLanguage(const std::string& code) {
    constexpr std::pair<const char*, const char*> RENAMED[]{{"dk", "da"}, {"no", "nb"},    {"se", "sv"},
                                                            {"cz", "cs"}, {"es", "es-MX"}, {"pt", "pt-BR"}};
    for (const auto& [ours, standard] : RENAMED) {
        if (code == ours) return standard;
    }
    return code;
}

}  // namespace

CustomUserData& CustomUserData::inst() {
    auto* data = dynamic_cast<CustomUserData*>(AppData::inst().userData.get());
    if (!data) throw Error("The save data have not been registered yet");
    return *data;
}

CustomUserData::CustomUserData() {
    _mendUnlocks();
    Translation::inst();  // the default texts are in place before a stored language is applied over them
}

void CustomUserData::restore() {
    const bool versioned = !_record.get(ID_PATCH_VERSION).isNull();
    _read();
    _patch();
    // Only now: the migrations go by the old lists' lengths and the old wheel numbers.
    _mendUnlocks();
    _mendCars();
    sync();
    if (!versioned && !SharedData::read(VERSION_4_FILE_NAME, ID_CREATED_DATA).isNull()) clearSharedObject();
}

void CustomUserData::_read() {
    const Value created = _record.get(ID_CREATED_DATA);
    createdData = created.isNull() || truthOf(created);
    _patchVersion = storedInteger(_record.get(ID_PATCH_VERSION));
    for (const auto& [id, member] : Layout::FLAGS) _values.*member = truthOf(_record.get(id));
    for (const auto& [id, member] : Layout::COUNTS) _values.*member = std::max(storedInteger(_record.get(id)), 0);
    for (const auto& [id, member, kind] : Layout::UNLOCKS) {
        const Value stored = _record.get(id);
        if (const auto* flags = stored.as<Value::List>()) {
            (_values.*member).clear();
            std::ranges::transform(*flags, std::back_inserter(_values.*member), truthOf);
        }
    }
    const Value language = _record.get(ID_CHOSEN_LANG);
    if (const auto* code = language.as<std::string>()) _values.chosenLang = *code;
    const Value cars = _record.get(ID_CAR_DATA);
    if (const auto* slots = cars.as<Value::List>()) _values.carData = CarDataConvertor::basicToClass(*slots);
}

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

void CustomUserData::_patch() {
    for (int reached = std::max(_patchVersion, 0); reached < ApplicationStatics::PATCH_VERSION; ++reached)
        Patch::applyPatch(*this, reached + 1);
}

/// Leaves one flag for each row of a catalogue, and every free part unlocked.
void CustomUserData::_mendUnlocks() {
    for (const auto& [id, member, kind] : Layout::UNLOCKS) {
        const Catalogue rows = ApplicationStatics::catalogue(kind);
        std::vector<bool>& flags = _values.*member;
        flags.resize(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) flags[i] = flags[i] || rows[i].coinsUnlocked == 0;
    }
}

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
    createdData = createdData && keepCreated;
    _values = {};
    _mendUnlocks();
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

int CustomUserData::racesWon() const { return cappedSum(_values.racesWon, WINS_PER_BODY); }

void CustomUserData::setCoinsCollected(int coins) { _set(_values.coinsCollected, std::max(coins, 0)); }

void CustomUserData::addCoins(int coins) {
    _values.coinsCollected = cappedSum(_values.coinsCollected, coins);
    _values.archiveCoinsCollected = cappedSum(_values.archiveCoinsCollected, coins);
    _values.lastCoinsCollected = std::max(coins, 0);
    sync();
}

void CustomUserData::unlockPart(std::string_view kind, int index) {
    for (const auto& list : Layout::UNLOCKS) {
        if (list.kind == kind && hasIndex(_values.*list.member, index)) (_values.*list.member)[index] = true;
    }
    sync();
}

bool CustomUserData::buyPart(std::string_view kind, int index) {
    if (isPartUnlocked(kind, index) || !isPartAffordable(kind, index)) return false;
    _values.coinsCollected -= ApplicationStatics::catalogue(kind)[index].coinsUnlocked;
    unlockPart(kind, index);
    return true;
}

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
    std::ranges::stable_sort(parts, {}, &PartToUnlock::coins);
    return parts;
}

std::shared_ptr<const CarData> CustomUserData::car(int slot) const {
    return hasIndex(carData(), slot) ? carData()[slot] : nullptr;
}

void CustomUserData::_setSlot(int slot, std::shared_ptr<CarData> record) {
    if (hasIndex(carData(), slot)) _set(_values.carData[slot], std::move(record));
}

int CustomUserData::numCarsCreated() const {
    return static_cast<int>(std::ssize(carData()) - std::count(carData().begin(), carData().end(), nullptr));
}

int CustomUserData::nextNewCar() const {
    const auto empty = std::find(carData().begin(), carData().end(), nullptr);
    return empty == carData().end() ? -1 : static_cast<int>(empty - carData().begin());
}

}  // namespace game
