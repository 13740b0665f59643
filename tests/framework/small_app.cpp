/*
 * Builds a small but complete application out of files that a test writes. Descriptors and atlases
 * go to the storage folder and their names gather in a manifest, which launch writes out before it
 * creates the startup. From then on the helpers work through the screen manager and step the
 * runtime until a change is over.
 */
#include "tests/framework/small_app.h"

#include "framework/utils/gfx_path.h"
#include "platform/core/error.h"
#include "platform/storage/png.h"

namespace tests {
namespace {

class PlainLoadingClip : public LoadingClip {
public:
    PlainLoadingClip() {
        setName("loading");
        const auto bg = add<Quad>(100, 100, WHITE);
        bg->setName("bg");
        bg->setPivot({50, 50});
    }
    void prepareFor(const ScreenData&) override {}
};

// The startup makes this game, which in turn supplies the plain loading clip.
class SmallGame : public Game {
    std::shared_ptr<LoadingClip> createLoadingClip() override { return make<PlainLoadingClip>(); }
};

class SmallStartup : public Startup {
    std::shared_ptr<Game> gameClass() override { return make<SmallGame>(); }
};

}  // namespace

ProbeScreen::ProbeScreen(Container& holder, std::shared_ptr<ScreenData> data) : ScreenBase(holder, std::move(data)) {
    // Descriptors name this handler as "note". It records the event's name, so a tapped button on
    // the screen it gives "it triggered".
    _publish("note", [this](Event& event) { _note(std::string(event.name)); });
}

void ProbeScreen::runScreen() {
    ScreenBase::runScreen();
    _note("runs");
}

SmallApp::SmallApp(Size size) : Headless(size) { ScreenFactory::registerScreen<ProbeScreen>("small.Probe"); }

Picture SmallApp::filled(int width, int height, uint32_t argb) {
    Picture picture = Picture::blank(width, height);
    // Turns ARGB into bytes in the order red, green, blue, alpha: 0xFF0000FF becomes 0, 0, 255,
    // 255.
    constexpr std::array SHIFTS{16, 8, 0, 24};
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = argb >> SHIFTS[i % Picture::CHANNELS] & 0xFF;
    return picture;
}

void SmallApp::write(const std::string& path, std::string_view content) {
    writeFile(storage.path() / "assets" / path, content);
}

void SmallApp::writeAtlas(const std::string& name, Size size, uint32_t argb) {
    for (const int factor : {1, 2, 4}) {
        const std::string stem = name + GfxPath::marker(factor);
        const int width = size.width * factor;
        const int height = size.height * factor;
        std::string regions;
        // All four regions cover the whole picture, so frames differ by number and not by look.
        for (const char* region : {"whole", "frame1", "frame2", "frame3"})
            regions +=
                fmt::format(R"(<SubTexture name="{}" x="0" y="0" width="{}" height="{}"/>)", region, width, height);
        write("gfx/" + stem + ".xml",
              fmt::format(R"(<TextureAtlas imagePath="{}.png">{}</TextureAtlas>)", stem, regions));
        write("gfx/" + stem + ".png", asText(encodePng(filled(width, height, argb))));
    }
}

void SmallApp::addScreen(const std::string& id, std::string_view content, std::string_view attributes) {
    write("screen_xml/" + id + ".xml",
          fmt::format(R"(<screen id="{}" {}><type>Probe</type>{}</screen>)", id, attributes, content));
    // The order of calls is the order in the manifest. A call after launch only rewrites the
    // descriptor.
    _manifest += "<screen>" + id + ".xml</screen>";
}

void SmallApp::launch() {
    write("screen_xml/_screen_manifest.xml", R"(<manifest screens="small.">)" + _manifest + "</manifest>");
    _startup = stage.pixelLayer().add<SmallStartup>();
    runtime.step();
    settle();
}

double SmallApp::settle() {
    constexpr int PATIENCE = 10 * FRAME_RATE;
    int steps = 0;
    for (; screens().changing(); runtime.step()) {
        // Turns a change that hangs into a failed test. With no change under way the loop is
        // skipped and the answer is 0.
        if (++steps > PATIENCE) throw std::logic_error("the change never ends");
    }
    return steps * STEP_SECONDS;
}

void SmallApp::goTo(const std::string& id) {
    current().navigateWithoutTransition(id);
    settle();
}

}  // namespace tests
