#pragma once

#include <optional>

#include "framework/utils/shared_data.h"
#include "game/data/car_data.h"

namespace game {

/// A part that has still to be bought.
struct PartToUnlock {
    std::string type;
    int index;
    int coins;
};

/// The save data. Every change is on the disk, whole, by the time the operation returns.
class CustomUserData : public Object {
public:
    static constexpr const char* ID_CREATED_DATA = "createdData";
    static constexpr const char* ID_VIEWED_HELP = "viewedHelp";
    static constexpr const char* ID_VIEWED_BONUS_HELP = "numViewedBonusHelp";
    static constexpr const char* ID_VIEWED_PURCHASE_HELP = "viewedPurchaseHelp";
    static constexpr const char* ID_VIEWED_RACE_HELP = "viewedRaceHelp";
    static constexpr const char* ID_STARTED_APP = "startedApp";
    static constexpr const char* ID_CHOSEN_LANG = "chosenLang";
    static constexpr const char* ID_ACCEPTED = "accepted_2";
    static constexpr const char* ID_RACED = "raced";
    static constexpr const char* ID_VIEWED_CHARACTERS = "viewedCharacters";
    static constexpr const char* ID_MOVED_FROM_RESULTS = "movedFromResults";
    static constexpr const char* ID_MADE_FROM_GALLERY = "madeFromGallery";
    static constexpr const char* ID_SHOP_UNLOCKED = "shopUnlocked";
    static constexpr const char* ID_CAR_DATA = "carData";
    static constexpr const char* ID_UNLOCKED_WHEELS = "unlockedWheels";
    static constexpr const char* ID_UNLOCKED_STICKERS = "unlockedSticker";
    static constexpr const char* ID_UNLOCKED_ACCESSORIES = "unlockedAccessories";
    static constexpr const char* ID_PATCH_VERSION = "patchVersion";
    static constexpr const char* ID_RACES_WON = "racesWon";
    static constexpr const char* ID_COINS_COLLECTED = "coinsCollected";
    static constexpr const char* ID_ARCHIVE_COINS_COLLECTED = "archiveCoinsCollected";
    static constexpr const char* ID_LAST_COINS_COLLECTED = "lastCoinsCollected";

    /// Every so many wins open one more body. A new player is counted as having one such set.
    static constexpr int WINS_PER_BODY = 3;

    /// The one that `AppData` holds. Throws an `Error` before there is one.
    static CustomUserData& inst();

    CustomUserData();

    /// Reads the record, brings it up to date, and keeps all of it that is sound.
    void restore();
    /// Whether it reached the disk. If not, that is logged and the game goes on with what is in memory.
    bool sync();
    /// Back to a first run in the default language, but for `patchVersion`.
    void clearSharedObject(bool keepCreated = false);
    int patchVersion() const { return _patchVersion; }
    void versionPatched(int version) { _set(_patchVersion, version); }

    // What the child has seen or done at least once.
    bool viewedHelp() const { return _values.viewedHelp; }
    void helpViewed() { _set(_values.viewedHelp, true); }
    bool viewedPurchaseHelp() const { return _values.viewedPurchaseHelp; }
    void purchaseHelpViewed() { _set(_values.viewedPurchaseHelp, true); }
    bool viewedRaceHelp() const { return _values.viewedRaceHelp; }
    void raceHelpViewed() { _set(_values.viewedRaceHelp, true); }
    bool startedApp() const { return _values.startedApp; }
    void appStarted() { _set(_values.startedApp, true); }
    bool hasRaced() const { return _values.hasRaced; }
    void raced() { _set(_values.hasRaced, true); }
    bool viewedCharacters() const { return _values.viewedCharacters; }
    void charactersViewed() { _set(_values.viewedCharacters, true); }
    bool hasMovedFromResults() const { return _values.hasMovedFromResults; }
    void movedFromResults() { _set(_values.hasMovedFromResults, true); }
    bool hasMadeFromGallery() const { return _values.hasMadeFromGallery; }
    void madeFromGallery() { _set(_values.hasMadeFromGallery, true); }
    bool hasShopUnlocked() const { return _values.hasShopUnlocked; }
    void shopUnlocked() { _set(_values.hasShopUnlocked, true); }
    int viewedBonusHelp() const { return _values.viewedBonusHelp; }
    void bonusHelpViewed();

    bool accepted() const { return _values.accepted; }
    void appAccepted(bool value = true) { _set(_values.accepted, value); }
    const std::optional<std::string>& chosenLang() const { return _values.chosenLang; }
    /// Also reports the choice to analytics.
    void langChosen(const std::string& code);

    void wonRace();
    /// The races really won, plus `WINS_PER_BODY`.
    int racesWon() const;
    /// The index of the last body that the workshop offers.
    int bodiesWon() const { return racesWon() / WINS_PER_BODY; }

    // Coins neither fall below 0 nor wrap round.
    int coinsCollected() const { return _values.coinsCollected; }
    void setCoinsCollected(int coins);
    /// An award, which also counts towards the coins ever earned.
    void addCoins(int coins);
    int archiveCoinsCollected() const { return _values.archiveCoinsCollected; }
    int lastCoinsCollected() const { return _values.lastCoinsCollected; }

    // A kind without a catalogue, or an index outside it, is never unlocked and never affordable.
    void unlockPart(std::string_view kind, int index);
    /// Pays for the part and unlocks it in one write. False, and no change, when it is owned already or too dear.
    bool buyPart(std::string_view kind, int index);
    bool isPartUnlocked(std::string_view kind, int index) const;
    bool isPartAffordable(std::string_view kind, int index) const;
    /// Of one kind or of all, the cheapest first.
    std::vector<PartToUnlock> getPartsToUnlock(std::optional<std::string_view> kind = {}) const;
    const std::vector<bool>& unlockedWheels() const { return _values.unlockedWheels; }
    const std::vector<bool>& unlockedStickers() const { return _values.unlockedStickers; }
    const std::vector<bool>& unlockedAccessories() const { return _values.unlockedAccessories; }

    const CarSlots& carData() const { return _values.carData; }
    /// Null for a slot that is empty or does not exist.
    std::shared_ptr<const CarData> car(int slot) const;
    void setCarData(int slot, CarData record) { _setSlot(slot, std::make_shared<CarData>(std::move(record))); }
    void deleteCarData(int slot) { _setSlot(slot, nullptr); }
    int numCarsCreated() const;
    bool isCarData() const { return numCarsCreated() > 0; }
    /// The first empty slot, or -1.
    int nextNewCar() const;
    bool isAllCarsCreated() const { return nextNewCar() < 0; }

    bool createdData = false;

protected:
    static constexpr const char* DATA_FILE_NAME = "tobbler_3";

private:
    friend class Patch;

    /// All that a clear puts back.
    struct Values {
        bool viewedHelp = false;
        bool viewedPurchaseHelp = false;
        bool viewedRaceHelp = false;
        bool startedApp = false;
        bool hasRaced = false;
        bool viewedCharacters = false;
        bool hasMovedFromResults = false;
        bool hasMadeFromGallery = false;
        bool hasShopUnlocked = false;
        bool accepted = false;
        int viewedBonusHelp = 0;
        int racesWon = 0;
        int coinsCollected = 0;
        int archiveCoinsCollected = 0;
        int lastCoinsCollected = 0;
        std::optional<std::string> chosenLang;
        CarSlots carData = CarSlots(ApplicationStatics::NUM_CARS);
        std::vector<bool> unlockedWheels, unlockedStickers, unlockedAccessories;
    };
    /// Which key holds which of the values.
    struct Layout;

    template <class T>
    void _set(T& member, T value) {
        member = value;
        sync();
    }
    void _setSlot(int slot, std::shared_ptr<CarData> record);
    /// Takes over what the record holds, and says each value that it could not take whole.
    std::vector<std::string> _read();
    Value::Map _stored() const;
    void _patch();
    void _mendUnlocks();
    void _mendCars();

    SharedData _record{DATA_FILE_NAME};
    Values _values;
    int _patchVersion = 0;
};

}  // namespace game
