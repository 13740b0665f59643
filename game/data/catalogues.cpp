/*
 * Holds the fixed tables of wheels, stickers, accessories and character colours, and the lookups
 * into them. A part is known elsewhere by its kind and its row number, counted from 0, so the
 * order of the rows is part of the save format. The two lookups differ on an unknown name:
 * `catalogue` answers with an empty list, while the colour functions throw.
 */
#include <algorithm>

#include "game/data/application_statics.h"
#include "platform/core/error.h"

namespace game {
namespace {

constexpr std::string_view ARVELLA = ApplicationStatics::CHARACTER_ARVELLA;
constexpr std::string_view GRUMBO = ApplicationStatics::CHARACTER_GRUMBO;
constexpr std::string_view SLYDON = ApplicationStatics::CHARACTER_SLYDON;
constexpr std::string_view NIBBET = ApplicationStatics::CHARACTER_NIBBET;
constexpr std::string_view WOBRICK = ApplicationStatics::CHARACTER_WOBRICK;
constexpr std::string_view PINDRA = ApplicationStatics::CHARACTER_PINDRA;
constexpr std::string_view FLUFFIN = ApplicationStatics::CHARACTER_FLUFFIN;
constexpr std::string_view HOPWELL = ApplicationStatics::CHARACTER_HOPWELL;
constexpr std::string_view TWIRLMOSS = ApplicationStatics::CHARACTER_TWIRLMOSS;
constexpr std::string_view FLIPMOSS = ApplicationStatics::CHARACTER_FLIPMOSS;

constexpr int FREE = 0;
constexpr bool TURNS = true;
constexpr bool UPRIGHT = false;

// Wheels differ from one another in price and owner alone; the other columns are the same for the
// whole table.
constexpr CatalogueRow wheel(int price, std::string_view owner = {}) { return {price, TURNS, 1, {owner}}; }
// A sticker can belong to two characters. An owner that is not given stays an empty name.
constexpr CatalogueRow sticker(int price, std::string_view owner = {}, std::string_view other = {}) {
    return {price, TURNS, 0, {owner, other}};
}

// Saved cars and unlocks refer to these rows by number: moving one takes a new step in Patch.
// clang-format off
constexpr CatalogueRow WHEEL_ROWS[]{
    // The position is the number that `WheelData::typeIndex` and the unlock flags use: owned
    // wheels are 0 to 9, the free ones without an owner are 10 and 11, and the one for 30 coins is
    // 12. A new row at the end leaves these numbers alone, and `_mendUnlocks` gives it a flag.
    // Taking rows away makes saved cars with a wheel past the new end unsound.
    wheel(FREE, ARVELLA), wheel(FREE, GRUMBO), wheel(FREE, SLYDON), wheel(FREE, NIBBET), wheel(FREE, WOBRICK),
    wheel(FREE, PINDRA), wheel(FREE, FLUFFIN), wheel(FREE, HOPWELL),
    wheel(FREE, TWIRLMOSS), wheel(FREE, FLIPMOSS),
    wheel(FREE), wheel(FREE),
    wheel(30), wheel(45), wheel(60), wheel(80), wheel(80), wheel(110),
    wheel(120), wheel(130), wheel(140), wheel(150), wheel(200),
};

constexpr CatalogueRow STICKER_ROWS[]{
    // Row 2 is shared by two characters, as is row 10. The priced stickers start at row 29, which
    // costs 25.
    sticker(FREE, ARVELLA), sticker(FREE, ARVELLA), sticker(FREE, ARVELLA, SLYDON),
    sticker(FREE, GRUMBO), sticker(FREE, GRUMBO), sticker(FREE, GRUMBO),
    sticker(FREE, SLYDON), sticker(FREE, SLYDON),
    sticker(FREE, NIBBET), sticker(FREE, NIBBET), sticker(FREE, NIBBET, WOBRICK),
    sticker(FREE, WOBRICK), sticker(FREE, WOBRICK),
    sticker(FREE, PINDRA), sticker(FREE, PINDRA), sticker(FREE, PINDRA),
    sticker(FREE, FLUFFIN), sticker(FREE, FLUFFIN), sticker(FREE, FLUFFIN),
    sticker(FREE, HOPWELL), sticker(FREE, HOPWELL), sticker(FREE, HOPWELL),
    sticker(FREE, TWIRLMOSS), sticker(FREE, TWIRLMOSS), sticker(FREE, TWIRLMOSS),
    sticker(FREE, FLIPMOSS), sticker(FREE, FLIPMOSS), sticker(FREE, FLIPMOSS),
    sticker(FREE),
    sticker(25), sticker(40), sticker(55), sticker(55), sticker(70),
    sticker(75), sticker(100), sticker(100), sticker(120), sticker(125),
};

// The columns are those of the helpers above, written out because the second and third vary from
// row to row. Rows 0 to 29 have an owner, 30 to 33 are free without one, and the priced ones start
// at 34, which costs 35.
constexpr CatalogueRow ACCESSORY_ROWS[]{
    {FREE, TURNS, 0.2, {ARVELLA}}, {FREE, TURNS, 0.3, {ARVELLA}}, {FREE, UPRIGHT, 0.3, {ARVELLA}},
    {FREE, UPRIGHT, 0.2, {GRUMBO}}, {FREE, TURNS, 0.3, {GRUMBO}}, {FREE, UPRIGHT, 0.2, {GRUMBO}},
    {FREE, TURNS, 0.4, {SLYDON}}, {FREE, TURNS, 1, {SLYDON}}, {FREE, TURNS, 0.3, {SLYDON}},
    {FREE, TURNS, 0.2, {NIBBET}}, {FREE, UPRIGHT, 0.3, {NIBBET}}, {FREE, UPRIGHT, 0.3, {NIBBET}},
    {FREE, TURNS, 0, {WOBRICK}}, {FREE, UPRIGHT, 0.2, {WOBRICK}}, {FREE, UPRIGHT, 0.3, {WOBRICK}},
    {FREE, UPRIGHT, 0.1, {PINDRA}}, {FREE, TURNS, 0.1, {PINDRA}}, {FREE, TURNS, 0.2, {PINDRA}},
    {FREE, TURNS, 0.2, {FLUFFIN}}, {FREE, TURNS, 0.4, {FLUFFIN}}, {FREE, UPRIGHT, 0.4, {FLUFFIN}},
    {FREE, UPRIGHT, 0.2, {HOPWELL}}, {FREE, TURNS, 0.3, {HOPWELL}}, {FREE, UPRIGHT, 0.3, {HOPWELL}},
    {FREE, TURNS, 0.3, {TWIRLMOSS}}, {FREE, UPRIGHT, 0.3, {TWIRLMOSS}}, {FREE, UPRIGHT, 0.2, {TWIRLMOSS}},
    {FREE, UPRIGHT, 0.5, {FLIPMOSS}}, {FREE, TURNS, 0.2, {FLIPMOSS}}, {FREE, UPRIGHT, 0.8, {FLIPMOSS}},
    {FREE, UPRIGHT, 0.2}, {FREE, TURNS, 0.1}, {FREE, TURNS, 0.1}, {FREE, UPRIGHT, 0.2},
    {35, TURNS, 0.3}, {50, TURNS, 0.1}, {50, TURNS, 0.7}, {65, UPRIGHT, 0.4},
    {90, TURNS, 0.7}, {90, TURNS, 0.7}, {150, TURNS, 0.8}, {175, TURNS, 1},
    {200, TURNS, 1}, {200, TURNS, 1},
};
// clang-format on

struct Palette {
    std::string_view character;
    std::array<Color, 5> paints;
    // Used by a palette that names no platform colour of its own, as is the case for all the rows
    // below.
    Color platform = 0x939ED3;
};

// Found by name, so the order here is free, unlike that of the catalogues. Each character needs a
// row, or asking for its colours throws.
constexpr Palette PALETTES[]{
    {GRUMBO, {0xFFE812, 0x48B494, 0xA85F00, 0xFDD2BE, 0x2F312C}},
    {PINDRA, {0xFFE812, 0x48B494, 0xC60C48, 0xF8981D, 0x2F312C}},
    {WOBRICK, {0x4D616F, 0xE67380, 0xE7DCE0, 0xFEE356, 0x2F312C}},
    {NIBBET, {0xB66611, 0xE27051, 0xEDB06B, 0xF00001, 0x2F312C}},
    {ARVELLA, {0xF9EA27, 0xFF1BA3, 0xD0015C, 0xA8D2E0, 0x2F312C}},
    {SLYDON, {0x46479A, 0xEDC63B, 0x9B80BA, 0xD72C39, 0x2F312C}},
    {FLUFFIN, {0xF2FF2A, 0xFAB92A, 0xEF3FAC, 0xED067E, 0x55B9FC}},
    {HOPWELL, {0xAEB3B5, 0xF29100, 0xFCE9D1, 0x3DA435, 0xAD3A2F}},
    {TWIRLMOSS, {0xFFFFFF, 0x7DC5ED, 0xF9C7DD, 0xF288B7, 0x292929}},
    {FLIPMOSS, {0xFDD900, 0x7DC5ED, 0xEC1E24, 0x1C75BC, 0x2F312C}},
};

// The reference points into the constant table, so callers may keep it for as long as the program
// runs.
const Palette& paletteOf(std::string_view character) {
    const auto found = std::ranges::find(PALETTES, character, &Palette::character);
    if (found == std::end(PALETTES)) throw Error("There is no character called '{}'", character);
    return *found;
}

}  // namespace

// `constinit` makes the compiler refuse a catalogue that needs work at run time, so static
// initialisers in other places can read these whatever order they run in.
constinit const Catalogue ApplicationStatics::WHEELS = WHEEL_ROWS;
constinit const Catalogue ApplicationStatics::STICKERS = STICKER_ROWS;
constinit const Catalogue ApplicationStatics::ACCESSORIES = ACCESSORY_ROWS;

// The empty list for an unknown kind has no valid index, so callers that check their index against
// its size need no separate test of the kind.
Catalogue ApplicationStatics::catalogue(std::string_view kind) {
    if (kind == CAR_PART_WHEELS) return WHEELS;
    if (kind == CAR_PART_STICKERS) return STICKERS;
    if (kind == CAR_PART_ACCESSORIES) return ACCESSORIES;
    return {};
}

const std::array<Color, 5>& ApplicationStatics::characterPaintColours(std::string_view character) {
    return paletteOf(character).paints;
}

Color ApplicationStatics::characterPlatformColour(std::string_view character) { return paletteOf(character).platform; }

}  // namespace game
