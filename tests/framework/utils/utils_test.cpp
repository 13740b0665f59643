/*
 * Pins down the edge cases of the small helpers for numbers, angles, chance, text and saved
 * records. The first tests call plain functions and compare results, among them NaN, empty and
 * out-of-range input. The last three save records through SharedData and look at the files in
 * storage and at the error log, since a failed save shows itself only by a false result and a
 * logged message.
 */
#include <set>

#include "framework/utils/array_utils.h"
#include "framework/utils/geom_utils.h"
#include "framework/utils/shared_data.h"
#include "framework/utils/string_utils.h"
#include "tests/framework/small_app.h"
#include "tests/support/full_disk.h"

namespace tests {
namespace {

using Utils = Headless;

TEST_F(Utils, NumbersAreReadFromTheFrontOrFromTheWholeText) {
    const double none = std::nan("");
    // An empty text has no leading number but counts as 0 when read whole, while "50%" is a number
    // only from the front. NaN equals nothing, itself included, hence the NaN-sensitive matcher.
    for (const auto& [text, leading, whole] : {std::tuple{"12.5", 12.5, 12.5},
                                               {"50%", 50.0, none},
                                               {" -3 ", -3.0, -3.0},
                                               {"0x6C", 108.0, 108.0},
                                               {"", none, 0.0},
                                               {"wide", none, none}}) {
        EXPECT_THAT(leadingNumber(text), testing::NanSensitiveDoubleEq(leading)) << text;
        EXPECT_THAT(wholeTextNumber(text), testing::NanSensitiveDoubleEq(whole)) << text;
    }
    EXPECT_EQ(wrapTo32Bits(-1), 0xFFFFFFFF);
    EXPECT_EQ(wrapTo32Bits(none), 0U);
    EXPECT_EQ(wrapTo32Bits(INFINITY), 0U);
    // Halves go towards positive infinity; std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST_F(Utils, QuadrantsGoClockwiseInBothDirections) {
    // Angles are first brought into one turn: 405 counts as 45, and -135 as 225. A boundary
    // belongs to the quadrant that it opens, so -90, which is 270, is in 4.
    for (const auto& [degrees, quadrant] : {std::pair{45.0, 1},
                                            {135.0, 2},
                                            {225.0, 3},
                                            {315.0, 4},
                                            {405.0, 1},
                                            {-0.5, 4},
                                            {-90.0, 4},
                                            {-135.0, 3},
                                            {-300.0, 1}})
        EXPECT_EQ(GeomUtils::getQuadrant(toRadians(degrees)), quadrant) << degrees;
    // Quadrant 2 has x negative and y positive, as y grows downwards; the sizes 3 and 4 are kept.
    // A quadrant that does not exist gives an empty result.
    EXPECT_EQ(GeomUtils::mirrorQuadPoint({3, -4}, 2), (Point{-3, 4}));
    EXPECT_FALSE(GeomUtils::mirrorQuadPoint({3, -4}, 5));
}

TEST_F(Utils, ChanceReachesBothEndsOfItsRangeAndNoFurther) {
    std::set<int> numbers;
    std::set<std::vector<int>> orders;
    // With 500 draws, missing one of the four numbers or of the 3! = 6 orders by bad luck is
    // practically impossible.
    for (int i = 0; i < 500; ++i) {
        numbers.insert(MathUtils::randomNum(3));
        orders.insert(ArrayUtils::randomise(std::array{1, 2, 3}));
        ASSERT_FALSE(MathUtils::percChance(0));
        ASSERT_TRUE(MathUtils::percChance(100));
    }
    EXPECT_THAT(numbers, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(Utils, TextsAreEditedByCharacterAndAReplacementAlwaysEnds) {
    // Text just inserted is not searched again, which would never end here; an empty search text
    // changes nothing.
    EXPECT_EQ(StringUtils::replace("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(StringUtils::replace("aa", "", "b"), "aa");
    EXPECT_EQ(StringUtils::capitalise("élan"), "Élan");
    // The position counts characters, not bytes: "é" takes two bytes in UTF-8, and byte 1 would
    // split it.
    EXPECT_EQ(StringUtils::addStringInString("-", "éé", 1), "é-é");
    EXPECT_EQ(StringUtils::stripEndChars("/", '/'), "");
}

TEST_F(Utils, SharedDataIsOnTheDiskAtOnceAndItsFailuresAreOnlyLogged) {
    EXPECT_TRUE(SharedData("scores").save("best", 7));
    EXPECT_THAT(readText(storage.path() / "scores.json"), testing::HasSubstr("best"));
    EXPECT_EQ(SharedData("scores").get("best"), Value(7));
    EXPECT_THAT(logged.errors(), testing::IsEmpty());

    EXPECT_FALSE(SharedData("two words").save("best", 7));
    EXPECT_THAT(logged.errors(), testing::Not(testing::IsEmpty()));
}

TEST_F(Utils, AFailedSaveNamesItsFileAndItsCauseOnce) {
    SharedData scores("scores");
    {
        const FullDisk full;
        EXPECT_FALSE(scores.save("best", 7));
    }
    EXPECT_THAT(logged.errors(), testing::ElementsAre(testing::AllOf(
                                     testing::StartsWith("Error [SharedData : _flushData]: Could not flush the data."),
                                     testing::HasSubstr("scores.json"), testing::HasSubstr("File too large"))));
    // The same object can save again once there is room, so a failure does not leave it unusable.
    EXPECT_TRUE(scores.save("best", 8));
}

TEST_F(Utils, AFolderInTheRecordsPlaceOrItsTemporarysIsSetAsideAndSavingGoesOn) {
    for (const char* place : {"blocked.json", "blocked.json.part"}) {
        SCOPED_TRACE(place);
        const Path folder = storage.path() / place;
        // The inner folder makes the obstacle non-empty, and finding it under the new name shows
        // that the contents were kept.
        std::filesystem::create_directories(folder / "in_the_way");
        EXPECT_TRUE(SharedData("blocked").save("best", 7));
        EXPECT_EQ(kindOf(storage.path() / "blocked.json"), "a regular file");
        EXPECT_TRUE(std::filesystem::is_directory(folder.string() + ".damaged-1/in_the_way"));
    }
    EXPECT_EQ(SharedData("blocked").get("best"), Value(7));
}

}  // namespace
}  // namespace tests
