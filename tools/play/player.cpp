/*
 * Runs the real game in a `Runtime` and turns taps, drags and waits into touches and steps. Nodes
 * are found by name, and the centres of their visible parts serve as places to touch. `restart`
 * creates the runtime and the document that the other methods use, so both constructors end with
 * it. Waiting for a condition goes through `waitFor`, which steps the game and throws when the
 * time is up.
 */
#include "tools/play/player.h"

#include <cmath>
#include <filesystem>

#include "framework/audio/snd_mgr.h"
#include "game/data/custom_user_data.h"
#include "game/screens/common/menu_config.h"
#include "game/screens/translation/translation.h"
#include "platform/core/clock.h"
#include "platform/display/stage.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace play {
namespace {

constexpr int ONE_FINGER = 0;
constexpr double TAP_SECONDS = 0.05;

Node* findBeneath(const Node& node, std::string_view path) {
    const auto* container = dynamic_cast<const Container*>(&node);
    if (!container) return nullptr;
    const size_t slash = path.find('/');
    // From the last child to the first, as the last is drawn on top, so the topmost match wins.
    for (auto each = container->children().rbegin(); each != container->children().rend(); ++each) {
        Node& child = **each;
        if (!child.visible() || child.absent()) continue;
        // With "popup/close", a "popup" hands on only "close", while any other node hands on the
        // whole path, so levels in between need not be named.
        const bool matches = child.name() == path.substr(0, slash);
        if (matches && slash == std::string_view::npos) {
            const Size stage = Stage::inst().size();
            // A match that lies off the stage is passed over, along with everything beneath it.
            if (child.globalBounds().intersects({0, 0, 1.0 * stage.width, 1.0 * stage.height})) return &child;
        } else if (Node* found = findBeneath(child, matches ? path.substr(slash + 1) : path)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Player::Player(RuntimeOptions options) : _options(std::move(options)) {
    // The folder is held by `_scratch`, which is declared before `_runtime` and so outlives it:
    // the game ends before its storage goes.
    if (_options.storage.empty()) _options.storage = _scratch.emplace().path();
    restart();
}

Player::Player(RuntimeOptions options, const Path& startFrom) : _options(std::move(options)) {
    if (!std::filesystem::is_directory(startFrom)) throw Error("{}: no folder to start from", startFrom.string());
    _options.storage = _scratch.emplace().path();
    copyOver(startFrom, _options.storage);
    restart();
}

void Player::restart(std::optional<Size> size) {
    _options.size = size.value_or(_options.size);
    // The old game has to end first: assigning straight away would build the new runtime while the
    // old one still runs on the same storage.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>(_options);
    _doc = Doc::launch();
    waitFor([this] { return !screen().empty(); }, "the first screen");
}

std::string Player::screen() const {
    return !_doc->root() || screens().changing() ? "" : currentScreen().scrData().screenId;
}

Point Player::stageSize() const { return {1.0 * Stage::inst().size().width, 1.0 * Stage::inst().size().height}; }

std::string Player::state() const {
    const CustomUserData& save = CustomUserData::inst();
    Value::List cars;
    for (const auto& car : save.carData()) cars.push_back(car ? Value(car->character) : Value());
    return fmt::format(
        R"({{"screen":{},"stage":[{},{}],"language":{},"accepted":{},"coins":{},"wins":{},"making":{},"cars":{}}})",
        Value(currentScreen().scrData().screenId).toJson(), Stage::inst().size().width, Stage::inst().size().height,
        Value(Translation::inst().LANGUAGE).toJson(), save.accepted(), save.coinsCollected(),
        save.racesWon() - CustomUserData::WINS_PER_BODY, ApplicationStatics::inst().MAKING_CAR_INDEX,
        Value(cars).toJson());
}

Node* Player::find(std::string_view path) const {
    // The clip layer is searched first and in full, so a match there hides one of the same name on
    // the stage.
    Node* clip = findBeneath(clipLayer(), path);
    return clip ? clip : findBeneath(Stage::inst(), path);
}

Point Player::centreOf(std::string_view path) const {
    return get(path).globalBounds().intersection({0, 0, stageSize().x, stageSize().y}).centre();
}

void Player::tap(Point at) {
    down(ONE_FINGER, at);
    wait(TAP_SECONDS);
    up(ONE_FINGER);
}

void Player::drag(Point from, Point to, double seconds) {
    // At least one move, or a very short drag would lift the finger where it came down.
    const int steps = std::max(static_cast<int>(std::lround(seconds * FRAME_RATE)), 1);
    down(ONE_FINGER, from);
    for (int step = 1; step <= steps; ++step) move(ONE_FINGER, from + (to - from) * step / steps);
    up(ONE_FINGER);
}

void Player::waitFor(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // The condition is tested before the first step and after the last, so one that already holds
    // takes no step, and with 0 seconds it is tested once.
    for (auto left = std::lround(seconds * FRAME_RATE); !condition(); _runtime->step()) {
        if (--left < 0) throw Error("waited {} seconds in vain for {}", seconds, what);
    }
}

void Player::until(const std::string& screenId) {
    waitFor([&] { return screen() == screenId; }, "the screen '" + screenId + "'");
}

void Player::untilShown(const std::string& path) {
    constexpr double POP_IN_SECONDS = 0.5;
    waitFor([&] { return !screen().empty() && find(path); }, "'" + path + "' to be shown");
    wait(POP_IN_SECONDS);
}

void Player::goTo(const std::string& screenId) {
    waitFor([this] { return !screen().empty(); }, "the change under way to end");
    if (auto* menu = dynamic_cast<Clip*>(find("MenuPopup"))) {  // as on a first run, which opens at its language page
        menu->gotoAndStop(1);
        screens().getOverlay()->receiveCommand({ApplicationStatics::MENU_CLOSE_POPUP});
    }
    // What a screen does as it leaves.
    currentScreen().enable(false);
    screens().getOverlay()->receiveCommand({ApplicationStatics::CONFIG_MENU, MenuConfig{}});
    Stage::inst().stop();
    SndMgr::inst().fClearSounds();
    screens().onScreenNavigateWithoutTranstion(screenId);

    bool ran = false;  // a screen may lead on the moment it runs
    Object watcher;
    screens().addEventListener(Events::EVT_INITIALIZED, &watcher, [&] { ran = true; });
    // Waits for the event rather than for `screen()`, which might already name another screen or
    // be empty.
    waitFor([&] { return ran; }, "the screen '" + screenId + "'");
}

void Player::shot(const Path& file) { writeFile(file, encodePng(_runtime->screenshot())); }

void Player::_touch(int finger, TouchPhase phase, Point at) {
    _fingers[finger] = at;
    _runtime->touch(finger, phase, at);
    _runtime->step();
}

}  // namespace play
