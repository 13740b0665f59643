#include <gmock/gmock.h>

#include "game/data/custom_user_data.h"
#include "game/screens/translation/clip_translation_button.h"
#include "game/screens/translation/clip_translation_display.h"
#include "game/screens/translation/translation_display.h"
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

TEST_P(TextFit, EveryShownTextKeepsItsPanelsPaddingAtEveryShape) {
    constexpr double TOLERANCE = 0.5;
    const std::string& language = GetParam();
    std::set<std::string> tooNear;
    for (const Size size : {Size{1024, 768}, Size{1366, 768}, Size{2400, 1080}}) {
        play::Player player{{.size = size, .seed = 1}};
        const auto check = [&](const std::string& stop) {
            const auto look = [&](const TextInPanel& fit, const Node& node) {
                const Rect& panel = fit.panel;
                const Rect& text = fit.text;
                const double left = text.x - panel.x, right = panel.right() - text.right();
                const double above = text.y - panel.y, below = panel.bottom() - text.bottom();
                if (std::min(left, right) < fit.across - TOLERANCE || above < fit.above - TOLERANCE ||
                    below < fit.below - TOLERANCE) {
                    tooNear.insert(fmt::format("{}x{} {} {}: {:.1f} {:.1f} {:.1f} {:.1f} from the edges, not {} {} {}",
                                               size.width, size.height, stop, nameOf(node), left, right, above, below,
                                               fit.across, fit.above, fit.below));
                }
            };
            forEachShownPanel(Stage::inst(), look);
            forEachShownPanel(clipLayer(), look);
        };
        play::runTour(player, {}, language, check);
        visitTheRest(player, check);
    }
    EXPECT_THAT(tooNear, testing::IsEmpty());
}

std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const auto& language : Translation::LANGUAGES) codes.emplace_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(, TextFit, testing::ValuesIn(languages()), [](const auto& param) { return param.param; });

}  // namespace
}  // namespace tests
