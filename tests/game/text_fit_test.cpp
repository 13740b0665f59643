#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/custom_user_data.h"
#include "game/screens/translation/clip_translation_button.h"
#include "game/screens/translation/clip_translation_display.h"
#include "game/screens/translation/translation_display.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "tools/play/tour.h"

namespace tests {
namespace {

using namespace game;

/// The text panels that are shown, on both layers.
void forEachShownPanel(const Node& node, const std::function<void(const TextInPanel&, const Node&)>& look) {
    if (!node.visible() || node.absent() || node.alpha() == 0) return;
    std::optional<TextInPanel> fit;
    if (const auto* panel = dynamic_cast<const TranslationDisplay*>(&node)) fit = panel->textInPanel();
    if (const auto* panel = dynamic_cast<const ClipTranslationDisplay*>(&node)) fit = panel->textInPanel();
    if (const auto* panel = dynamic_cast<const ClipTranslationButton*>(&node)) fit = panel->textInPanel();
    if (fit) look(*fit, node);
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->children()) forEachShownPanel(*child, look);
    }
}

/// Where a node leaves ink on the stage, drawn as the display draws it: its pixels that are at least half covered.
std::optional<Rect> drawnInk(const Node& node) {
    constexpr int MARGIN = 2;
    const double perUnit = Stage::inst().pixelsPerUnit();
    const Matrix toStage = node.matrixTo(nullptr);
    const Rect area = toStage.apply(node.localBounds());
    Bitmap bitmap(static_cast<int>(std::ceil(area.width * perUnit)) + 2 * MARGIN,
                  static_cast<int>(std::ceil(area.height * perUnit)) + 2 * MARGIN);
    bitmap.draw(node, Matrix::translation(MARGIN - area.x * perUnit, MARGIN - area.y * perUnit) *
                          Matrix::scaling(perUnit, perUnit) * toStage);
    const Picture& pixels = bitmap.picture();
    int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y)[3] < 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    const auto toUnits = [&](int pixel, double origin) { return origin + (pixel - MARGIN) / perUnit; };
    return Rect{toUnits(left, area.x), toUnits(top, area.y), (right + 1 - left) / perUnit,
                (bottom + 1 - top) / perUnit};
}

std::string nameOf(const Node& node) {
    std::string name = node.name();
    for (const Node* up = node.parent(); up; up = up->parent())
        if (!up->name().empty()) name = up->name() + "/" + name;
    return name;
}

/// The panels that the tour goes by without stopping: the difficulties, the other results, Play in the practice and
/// the acceptance that a player who has not accepted meets on the title.
void visitTheRest(play::Player& player, const play::TourStop& stop) {
    player.goTo(ApplicationStatics::SCREEN_LEVEL);
    player.press("track1");
    player.untilShown("level_3");
    player.wait(1);
    stop("level-difficulties");

    CustomUserData& saved = CustomUserData::inst();
    for (int wins = saved.racesWon(); wins < 4 * CustomUserData::WINS_PER_BODY + 1; ++wins) {
        saved.wonRace();
        player.goTo(ApplicationStatics::SCREEN_RESULTS);
        player.wait(3.5);
        stop(fmt::format("results-after-{}-wins", wins + 1));
    }

    const auto& cars = saved.carData();
    ApplicationStatics::inst().RACING_CAR_INDEX =
        static_cast<int>(std::ranges::find_if(cars, [](const auto& car) { return car != nullptr; }) - cars.begin());
    player.goTo(ApplicationStatics::SCREEN_BONUS_GAME);
    player.untilShown("help_panel");
    player.down(1, {100, 250});
    player.untilShown("bonus_game_go");
    stop("bonus-practice-play");
    player.up(1);

    saved.appAccepted(false);
    player.goTo(ApplicationStatics::SCREEN_TITLE);
    player.untilShown("acceptButton");
    stop("title-accept");
}

class TextFit : public testing::TestWithParam<std::string> {};

/// The clear room that a panel's picture holds on purpose, at its left, top, right and bottom. The privacy link hangs
/// off the top left corner of the title, and the strip at its foot centres its text on what shows, and takes a finger.
Rect clearOf(const std::string& panel) {
    return panel == Translation::SETTINGS_PRIVACY.id ? Rect{0, 0, 14, 15} : Rect{};
}

// Measured on the panels as they are drawn: a panel whose bounds hold more than its picture, or whose picture does not
// lie where the layout puts it, fails as the text that runs over it does.
TEST_P(TextFit, EveryShownTextKeepsItsPanelsPaddingAtEveryShape) {
    // What a panel's outline, its shadow and a smoothed edge leave between its bounds and its half-covered pixels.
    constexpr double BOUNDS_SLACK = 2;
    const std::string& language = GetParam();
    std::set<std::string> tooNear;
    for (const Size size : {Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}}) {
        play::Player player{{.size = size, .seed = 1}};
        const auto check = [&](const std::string& stop) {
            // The ink is measured in whole pixels, and smoothed edges lose about half a unit each.
            const double tolerance = 1 / Stage::inst().pixelsPerUnit() + 0.5;
            const auto look = [&](const TextInPanel& fit, const Node& node) {
                const auto text = drawnInk(*fit.text);
                if (!text) return;
                const auto panel = drawnInk(*fit.panel);
                const Rect bounds = fit.panel->globalBounds();
                const std::string where = fmt::format("{}x{} {} {}", size.width, size.height, stop, nameOf(node));
                if (!panel) {
                    tooNear.insert(where + ": its panel is not drawn");
                    return;
                }
                const double left = text->x - panel->x, right = panel->right() - text->right();
                const double above = text->y - panel->y, below = panel->bottom() - text->bottom();
                const Rect clear = clearOf(node.name());
                if (left < fit.across - clear.x - tolerance || right < fit.across - clear.width - tolerance ||
                    above < fit.above - clear.y - tolerance || below < fit.below - clear.height - tolerance) {
                    tooNear.insert(
                        fmt::format("{}: {:.1f} {:.1f} {:.1f} {:.1f} from the edges, not {:.1f} {:.1f} {:.1f}", where,
                                    left, right, above, below, fit.across, fit.above, fit.below));
                }
                if (panel->x - bounds.x > clear.x + BOUNDS_SLACK || panel->y - bounds.y > clear.y + BOUNDS_SLACK ||
                    bounds.right() - panel->right() > clear.width + BOUNDS_SLACK ||
                    bounds.bottom() - panel->bottom() > clear.height + BOUNDS_SLACK) {
                    tooNear.insert(
                        fmt::format("{}: its panel is drawn in {:.1f} {:.1f} {:.1f} {:.1f} of {:.1f} {:.1f} "
                                    "{:.1f} {:.1f}",
                                    where, panel->x, panel->y, panel->width, panel->height, bounds.x, bounds.y,
                                    bounds.width, bounds.height));
                }
            };
            forEachShownPanel(Stage::inst(), look);
            forEachShownPanel(clipLayer(), look);
        };
        play::runTour(player, {}, language, check);
        visitTheRest(player, check);
    }
    EXPECT_TRUE(tooNear.empty()) << fmt::format("{}", fmt::join(tooNear, "\n"));
}

std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const auto& language : Translation::LANGUAGES) codes.emplace_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, TextFit, testing::ValuesIn(languages()), [](const auto& param) { return param.param; });

}  // namespace
}  // namespace tests
