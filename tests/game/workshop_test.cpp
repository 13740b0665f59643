/*
 * Plays the workshop from the choice of a body to the gallery and checks the car, the save, the
 * sounds and the screen. reachStep() opens it and leaves the given number of steps behind, so 1
 * stands at the wheels, 2 at the paint, 3 at the stickers and 4 at the accessories. From there the
 * tests act through Builder or through single fingers and read the result back from the car.
 * onCar() counts the pictures in a part group and listed() the parts that the group records, which
 * can differ while a part is on its way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/app/assets.h"
#include "framework/audio/snd_mgr.h"
#include "framework/spritesheet/atlas_generator.h"
#include "game/screens/make/make.h"
#include "platform/core/log.h"
#include "platform/display/stage.h"
#include "platform/storage/png.h"
#include "tools/play/builder.h"
#include "tools/play/error_watch.h"

namespace {

using namespace play;
using App = ApplicationStatics;

class Workshop : public testing::Test {
protected:
    explicit Workshop(Size size = {1366, 768}) : player({.size = size, .seed = 1}) { save().appAccepted(); }

    static CustomUserData& save() { return CustomUserData::inst(); }
    // Needs a chosen body, since there is no car to find before that.
    workshop::Car& car() const { return dynamic_cast<workshop::Car&>(*player.find("car")); }
    int onCar(const char* kind) const { return car().getPartGroupById(kind)->numChildren(); }
    int listed(const char* kind) const { return static_cast<int>(car().getPartGroupById(kind)->parts().size()); }
    bool shown(const char* name) const { return player.find(name) != nullptr; }

    /// Opens the workshop and leaves that many steps behind, doing the least on each.
    void reachStep(int step) {
        player.goTo("make");
        builder.chooseBody(1);
        const std::array racks{"WheelRack", "PaintCanRack", "StickerRack", "AccessoryRack"};
        for (int i = 0; i < step; ++i) {
            // Wheels are the one thing that has to be fitted before next appears; paint and
            // stickers can be left out. racks holds at i the rack that comes down once step i is
            // left.
            if (i == 1) builder.fitWheels();
            builder.next();
            builder.awaitRack(racks.at(i));
        }
    }

    // Declared before the player, so it is in place while the player starts and until after it is
    // gone.
    log::Capture logged;
    Player player;
    ErrorWatch errors{player};
    Builder builder{player};
};

TEST_F(Workshop, ClearingTheDataWorksAfterACarWasRebuiltSmaller) {
    constexpr int LARGER_THAN_ANY_CAR = 1000;
    // Puts a picture larger than any car in the place of the first car's, so the car built below
    // replaces it with a smaller one.
    AtlasGenerator::generateAtlas(Picture::blank(LARGER_THAN_ANY_CAR, LARGER_THAN_ANY_CAR), "car/", "car1");
    player.restart();  // the first screen reads every car's atlas
    player.goTo("make");
    builder.buildCar();
    player.goTo("title");  // the gallery would hand its own atlases over
    // Sends the menu's command to the screen directly, without opening the menu.
    player.currentScreen().receiveCommand({App::MENU_ACTION, std::string(App::MENU_CLEAR)});
    EXPECT_NO_THROW(player.until("logos"));
}

class EveryCharacter : public Workshop, public testing::WithParamInterface<int> {};

TEST_P(EveryCharacter, BuildsACarThatSurvivesARestartOnAnotherDisplay) {
    const std::string character(App::CHARACTERS.at(GetParam()));
    // Ten characters share five bodies. Character 7 gets body 2, and as buildCar() counts from 1
    // it is given 3.
    const int body = GetParam() % 5;
    // A new player finds later bodies locked; the wins open those up to the fifth.
    for (int win = 0; win < 9; ++win) save().wonRace();
    App::inst().CURRENT_CHARACTER = character;
    App::inst().MAKING_CAR_INDEX = GetParam();
    player.goTo("make");
    builder.buildCar(body + 1);
    EXPECT_NO_THROW(errors.check());
    EXPECT_TRUE(save().viewedHelp());

    // Even parameters go to a smaller display than the car was built on, odd ones to a larger. The
    // radius has to be 33 after both, so it must not depend on the display.
    player.restart(GetParam() % 2 == 0 ? Size{683, 384} : Size{1920, 1080});
    const auto record = save().car(GetParam());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->character, character);
    EXPECT_EQ(record->typeIndex, body);
    // Counts cars and not slots: it is 1 even when the car stands in slot 9.
    EXPECT_EQ(save().numCarsCreated(), 1);
    EXPECT_NEAR(record->wheelDatas.front().radius, 33, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Workshop, EveryCharacter, testing::Range(0, 10));

TEST_F(Workshop, TheSavedPictureIsTheCarThatWasBuilt) {
    reachStep(2);
    builder.paint();
    builder.next();
    builder.stick();
    builder.next();
    builder.decorate(5);
    player.wait(3);
    // Taken before next is pressed, while the finished car still stands in the workshop, and after
    // three seconds for it to come to rest.
    const Picture built = player.runtime().screenshot();
    const Point origin = car().position();
    builder.next();
    player.until("gallery");

    // Where the picture is opaque and no wheel or marker stood before it, it has to match the display.
    const Picture saved = decodePng(Assets::synchronousLoadFile("gfx/car/car1@2x.png"), "car");
    // offSet is where the car's origin lies in the saved picture, in stage units, and both
    // pictures have two pixels to a unit. An origin at x 300 with an offset of 120 puts the left
    // edge of the picture at pixel 360.
    const Point corner = (origin - save().car(0)->offSet) * 2;
    int compared = 0;
    int different = 0;
    for (int y = 0; y < (save().car(0)->offSet.y + 65) * 2; ++y) {
        for (int x = 0; x < (save().car(0)->offSet.x + 230) * 2; ++x) {
            // A pixel that is partly clear is mixed with the scenery on the display, so it could
            // not match.
            if (saved.at(x, y)[3] < 0xFF) continue;
            const uint8_t* seen = built.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
            ++compared;
            // Adds the differences in red and green: 50 and 40 count as different, 40 and 40 do
            // not.
            different += std::abs(seen[0] - saved.at(x, y)[0]) + std::abs(seen[1] - saved.at(x, y)[1]) > 80;
        }
    }
    // The first check keeps a nearly empty picture from passing. The second allows less than one
    // pixel in fifty: of 40100 compared, fewer than 802 may differ.
    EXPECT_GT(compared, 40000);
    EXPECT_LT(different, compared / 50);
}

TEST_F(Workshop, NextWaitsForEveryWheelToLand) {
    reachStep(1);
    EXPECT_FALSE(shown("next") || shown("back"));
    player.drag(builder.reveal(0), *builder.placeOnCar("wheels1"));
    player.drag(builder.reveal(1), *builder.placeOnCar("wheels1"));
    player.drag(builder.reveal(1), {20, 200});
    player.wait(0.5);
    EXPECT_EQ(listed("wheels"), 1) << "one was replaced, and one dropped far away";
    EXPECT_FALSE(shown("next"));

    // Held over its place the second wheel does not count yet. Next appears only after it has been
    // let go and has landed.
    player.down(0, builder.reveal(0));
    player.move(0, *builder.placeOnCar("wheels2"));
    EXPECT_FALSE(shown("next"));
    player.up(0);
    player.wait(0.5);
    EXPECT_TRUE(shown("next"));

    // Taking hold of a fitted wheel hides next at once, before the finger has moved.
    player.down(0, *builder.placeOnCar("wheels2") - Point{0, 20});
    EXPECT_FALSE(shown("next"));
}

TEST_F(Workshop, ADragThatIsCutOffSendsItsPartBack) {
    reachStep(1);
    const std::map<std::string, std::function<void()>> interruptions{
        {"deactivation", [&] { player.runtime().setActive(false), player.runtime().setActive(true); }},
        {"a popup", [&] { player.down(1, player.centreOf("settings")), player.up(1), player.tap("closeButton"); }}};
    for (const auto& [name, interrupt] : interruptions) {
        // Finger 2 is still down when the interruption comes. Lifting it over the car afterwards
        // must find no drag left to finish, or the wheel would be fitted. Since none is, the
        // second round starts from the same state.
        player.down(2, builder.reveal(0));
        player.move(2, *builder.placeOnCar("wheels1"));
        interrupt();
        player.up(2);
        player.wait(0.5);
        EXPECT_EQ(listed("wheels"), 0) << name;
    }
}

TEST_F(Workshop, ASecondFingerChangesNothing) {
    reachStep(1);
    player.down(0, builder.reveal(0));
    // Finger 0 is already carrying a wheel. What finger 1 does from touch to lift must neither
    // pick up a second wheel nor end the first drag.
    player.down(1, builder.reveal(1));
    player.move(1, {20, 200});
    player.up(1);
    player.move(0, *builder.placeOnCar("wheels1"));
    player.up(0);
    player.wait(0.5);
    EXPECT_EQ(onCar("wheels"), 1);
    EXPECT_EQ(listed("wheels"), 1);
}

TEST_F(Workshop, AStepIsNotLeftWhileAnotherFingerCarriesAPart) {
    reachStep(3);
    player.untilShown("next");
    const Point from = builder.reveal(0);
    const Point to = builder.bodyBounds().centre();
    player.down(1, from);
    // Carried in ten small moves, as a finger would do it; after step 5 it is halfway between the
    // rack and the body.
    for (int step = 1; step <= 10; ++step) player.move(1, from + (to - from) * step / 10);
    // Finger 1 still holds the sticker, so this tap must change nothing. Once the sticker has
    // landed, the step can be left and the sticker goes along on the car.
    player.tap("next");
    player.wait(0.5);
    EXPECT_TRUE(shown("StickerRack"));
    player.up(1);
    player.wait(0.5);
    EXPECT_EQ(onCar("stickers"), 1);
    builder.next();
    builder.awaitRack("AccessoryRack");
    EXPECT_EQ(onCar("stickers"), 1);
}

/// The sounds that the workshop asks for, each with the frame on which it was asked for.
class Ears : public Object {
public:
    struct Heard {
        std::string id;
        int frame;
        double seconds;  ///< how long it lasts
    };

    // Listens to the workshop on the current screen, so that has to be open already; otherwise
    // nothing is heard and when() gives -1 for each sound. The listeners keep a pointer to this
    // object, so it has to stay where it was built.
    explicit Ears(Player& player) {
        for (const auto& child : player.currentScreen().children()) {
            if (auto* make = dynamic_cast<workshop::Make*>(child.get())) {
                make->addEventListener(App::PLAY_SOUND, this, [this](const std::string& id) {
                    const auto sound = SndMgr::inst().getSound(id);
                    // A sound that cannot be found is noted with a length of 0, so its request is
                    // still seen.
                    heard.push_back({id, frame, sound ? sound->seconds() : 0});
                });
            }
        }
    }
    /// The first frame on which that sound was asked for, or -1.
    int when(std::string_view id) const {
        const auto found = std::ranges::find(heard, id, &Heard::id);
        return found == heard.end() ? -1 : found->frame;
    }

    std::vector<Heard> heard;
    // Counted up by the test's own loop, not by the player.
    int frame = 0;
};

// The builder stands on the clip layer and not among the screen's children, where Make is found.
workshop::MakeNative& builderLayer() {
    for (const auto& layer : clipLayer().children())
        if (auto* builder = dynamic_cast<workshop::MakeNative*>(layer.get())) return *builder;
    throw Error("the workshop has no builder");
}

const workshop::Help& helpClip() {
    for (const auto& child : builderLayer().children())
        if (const auto* help = dynamic_cast<const workshop::Help*>(child.get())) return *help;
    throw Error("the workshop has no help");
}

TEST_F(Workshop, AStepChangeGoesThroughItsPhasesOneAfterAnother) {
    reachStep(1);
    builder.fitWheels();
    player.untilShown("next");
    const Node& leaving = *builderLayer().racks().wheels();
    const Node& coming = *builderLayer().racks().getRackById(App::CAR_PART_PAINT_CANS);
    Ears ears(player);
    player.tap("next");
    int rackUp = -1;
    int rackDown = -1;
    int helpFrom = -1;
    // The frame is counted up before the wait, so a sound asked for during a wait bears the number
    // of the state that is looked at next. Frame 0 is the state right after the tap. The loop ends
    // when the help starts, or after twelve seconds if it never does.
    for (; ears.frame < 12 * FRAME_RATE && helpFrom < 0; ++ears.frame, player.wait(STEP_SECONDS)) {
        // The rack is gone when it stands its own height above the top: one that is 120 high at y
        // -120.
        if (rackUp < 0 && leaving.y() == -leaving.height()) rackUp = ears.frame;
        // A y of 0 counts as landed only after panelDown was heard, so an earlier stay at 0 is not
        // mistaken for it.
        if (rackDown < 0 && ears.when("panelDown") >= 0 && coming.y() == 0) rackDown = ears.frame;
        if (!helpClip().state().empty()) helpFrom = ears.frame;
    }
    EXPECT_EQ(ears.when("panelUp"), 0);
    EXPECT_EQ(ears.when("sting_paint_cans"), 0);
    const int arms = ears.when("arms_wheels_1");
    const int roll = ears.when("roll");
    const int panelDown = ears.when("panelDown");
    ASSERT_GE(rackUp, 0);
    EXPECT_GE(arms, rackUp) << "the arms wait for the rack to go";
    EXPECT_GT(roll, arms) << "the ground waits for the arms";
    EXPECT_NEAR(panelDown - roll, 2 * FRAME_RATE, 1) << "the next rack waits for the ground";
    EXPECT_GT(rackDown, panelDown);
    EXPECT_GE(helpFrom, rackDown) << "the help waits for the rack to land";

    // Each sound but the step's tune is over before the next phase begins.
    const std::array phases{0, rackUp, roll, panelDown, rackDown};
    for (const Ears::Heard& sound : ears.heard) {
        if (sound.id.starts_with("sting_")) continue;
        const int ends = sound.frame + static_cast<int>(std::ceil(sound.seconds * FRAME_RATE));
        // Finds the first phase that begins later than the sound. With phases at 0, 40 and 90, a
        // sound from frame 40 has to end by 90; one in the last phase has no limit. The search
        // needs rising numbers, which the checks above establish.
        const auto next = std::ranges::upper_bound(phases, sound.frame);
        if (next != phases.end()) {
            EXPECT_LE(ends, *next) << sound.id << " from frame " << sound.frame;
        }
    }
}

TEST_F(Workshop, TheWholeScreenGoesBlackBeforeTheGallery) {
    reachStep(4);
    builder.decorate(1);  // so that the arms work on the last step too
    builder.next();
    const auto black = [](const Picture& shot) {
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x)
                if (shot.at(x, y)[0] > 8 || shot.at(x, y)[1] > 8 || shot.at(x, y)[2] > 8) return false;
        }
        return true;
    };
    bool wentBlack = false;
    // Looks ten times a second, and gives up once the screen has changed without having been
    // black.
    while (player.screen() == "make" && !wentBlack) {
        player.wait(0.1);
        wentBlack = black(player.runtime().screenshot());
    }
    EXPECT_TRUE(wentBlack);
}

TEST_F(Workshop, NoButtonShowsWhileTheSceneryMoves) {
    reachStep(0);
    builder.next();
    for (int second = 0; second < 4; ++second) {
        // A popup opens and closes in the middle of the step change, and its closing must not
        // bring next back.
        player.tap("settings");
        player.tap("closeButton");
        player.wait(1);
        EXPECT_FALSE(shown("next")) << second;
    }
}

TEST_F(Workshop, OnlyTheBodyThatIsChosenHoldsABitmapForItsPaint) {
    player.goTo("make");
    builder.awaitRack("BodyRack");
    // Counted with the rack already down, so the difference below comes from the choice of a body
    // alone.
    const int sheets = Sheet::liveCount();
    builder.chooseBody(2);
    EXPECT_EQ(Sheet::liveCount(), sheets + 2) << "its paint, and the picture of its shape that the paint starts from";
    const Picture& coat = car().drawing().picture();
    EXPECT_NE(coat, Picture::blank(coat.width, coat.height)) << "it has its first coat";
}

TEST_F(Workshop, PaintNeedsACanAndStopsWithTheFinger) {
    reachStep(2);
    // A copy, because the car's own picture is painted on later, and this one has to keep the
    // state before that.
    const Picture bare = car().drawing().picture();
    const Rect body = builder.bodyBounds();
    // No can has been chosen yet, so this stroke must leave the paint as it was.
    player.drag(body.topLeft(), body.centre());
    EXPECT_EQ(car().drawing().picture(), bare);

    player.tap(builder.reveal(1));
    player.down(0, {body.left(), body.centre().y});
    player.move(0, {body.right(), body.centre().y});
    EXPECT_TRUE(SndMgr::inst().isPlaying("spray"));
    player.up(0);
    EXPECT_FALSE(SndMgr::inst().isPlaying("spray"));
    const Picture& painted = car().drawing().picture();
    const int middle = painted.height / 2;
    // The stroke was a single move from edge to edge, so the paint has to be filled in between its
    // ends. Every seventh pixel of the middle row is looked at, without the outer 100 on each
    // side, and its green has to lie between 19 and 35.
    for (int x = 100; x < painted.width - 100; x += 7)
        EXPECT_NEAR(painted.at(x, middle)[1], 0x1B, 8) << "a gap at " << x;
}

TEST_F(Workshop, TheSixthStickerSendsTheFirstBack) {
    reachStep(3);
    builder.stick(6);
    // Five stay of the six, and the one now in front has index 1, so it is index 0, the first that
    // was fitted, that has gone.
    EXPECT_EQ(onCar("stickers"), 5);
    EXPECT_EQ(car().getPartGroupById("stickers")->parts().front()->index(), 1);

    player.tap("back");
    builder.awaitRack("PaintCanRack");
    EXPECT_EQ(onCar("stickers"), 5);
}

TEST_F(Workshop, LockedBodiesRefuseAndHomeAsksFirst) {
    player.goTo("make");
    // Nothing has been won yet, so the third body is still locked: a sound answers the touch and
    // no car appears.
    builder.chooseBody(3);
    EXPECT_TRUE(SndMgr::inst().isPlaying("cantBuy"));
    EXPECT_FALSE(shown("car"));

    player.tap("home");
    // Saying no has to leave the workshop as it was, or there would be no rack to choose the
    // second body from.
    player.tap("no_mc");
    builder.chooseBody(2);
    player.untilShown("next");
    player.tap("home");
    player.tap("yes_mc");
    player.until("title");
    EXPECT_FALSE(shown("car") || shown("BodyRack"));
}

TEST_F(Workshop, AFileInThePlaceOfThePicturesFolderIsSetAsideAndTheCarKept) {
    reachStep(4);
    const Path cars = player.storage() / "assets/gfx/car";
    // Puts a plain file where the folder of car pictures belongs, so the picture cannot be written
    // until the file is out of the way.
    std::filesystem::remove_all(cars);
    writeFile(cars, "in the way");
    builder.next();
    player.until("gallery");
    EXPECT_TRUE(save().isCarData());
    // The file is renamed and keeps its content. That the atlas can be read afterwards shows that
    // the folder was made anew in its place.
    EXPECT_EQ(readText(cars.string() + ".damaged-1"), "in the way");
    EXPECT_NO_THROW(AtlasGenerator::readStoredAtlas("car/", "car1", 2));
}

TEST_F(Workshop, TheUnlockPanelWorksThroughItsQueue) {
    reachStep(1);
    // Goes over a copy of the list, so the loop stays valid even if showing the panel changes the
    // screen's children.
    for (const auto& child : std::vector(player.currentScreen().children())) {
        if (auto* make = dynamic_cast<workshop::Make*>(child.get()))
            make->showUnlockPanel({{"wheels", 12}, {"stickers", 29}});
    }
    player.wait(0.5);
    // A part is unlocked when its own turn in the queue comes, so the sticker has to wait until
    // the wheel's panel is closed.
    EXPECT_TRUE(save().isPartUnlocked("wheels", 12) && !save().isPartUnlocked("stickers", 29));
    for (int part = 0; part < 2; ++part) {
        player.tap("close_btn");
        player.wait(1);
    }
    EXPECT_TRUE(save().isPartUnlocked("stickers", 29));
    EXPECT_FALSE(shown("close_btn"));
}

class PriceTag : public Workshop, public testing::WithParamInterface<Size> {
protected:
    // The Workshop base is built before the parameter interface, which is no trouble because
    // GetParam() is static.
    PriceTag() : Workshop(GetParam()) {}
};

TEST_P(PriceTag, BuysThePartThatWasTapped) {
    // Enough for one wheel at 60. The 10 that remain buy no other, which is why the price tags
    // disappear.
    save().addCoins(70);
    reachStep(1);
    player.tap(builder.reveal(5));  // the third priced wheel, at 60
    player.untilShown("get_button");
    player.tap("get_button");
    player.wait(2.5);
    EXPECT_EQ(save().coinsCollected(), 10);
    // The priced wheels begin at row 12 of the catalogue, so the third is row 14, although it
    // hangs at place 5 in the rack.
    EXPECT_TRUE(save().isPartUnlocked("wheels", 14));
    EXPECT_TRUE(shown("icon5/indicator"));
    EXPECT_FALSE(shown("priceTag")) << "the others are out of reach now";

    // The part that was bought can be taken from the same place at once, without leaving the step.
    builder.fitWheels(5);
    EXPECT_EQ(car().wheels().front()->index(), 14);
}

INSTANTIATE_TEST_SUITE_P(Workshop, PriceTag, testing::Values(Size{1366, 768}, Size{1600, 900}, Size{1920, 1080}));

}  // namespace
