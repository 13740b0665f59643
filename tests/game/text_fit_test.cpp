#include <gmock/gmock.h>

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
