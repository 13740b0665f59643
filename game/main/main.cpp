/*
 * Reads the command line, opens the runtime, launches the game in it and runs it until it ends.
 * Failures are logged and give exit code 1.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "game/doc.h"
#include "platform/core/log.h"
#include "platform/device/sdl/window.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/files.h"

int main(int argc, char** argv) {
    using namespace platform;
    try {
        RuntimeOptions options{.window = true};
        std::string size = "1366x768";
        CLI::App app("Tobbler: build a car, paint it, race it, fly it.", "tobbler");
        app.add_option("--size", size, "The window's size, as WxH")->capture_default_str();
        app.add_flag("--fullscreen", options.fullScreen, "Fill the display");
        app.add_option("--storage", options.storage, "The folder for saved games");
        app.set_version_flag("--version", "Tobbler " TOBBLER_VERSION);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            // CLI11 reports --help and --version by throwing. Real parse errors are not caught
            // here but fall through to the last handler below.
            return app.exit(helpOrVersion);
        }

        options.size = parseSize(size);
        options.drawOnce = parseDrawing(std::getenv(DRAWING_VARIABLE));
        // The runtime has to exist before the launch, which adds the document to its stage.
        Runtime runtime(options);
        game::Doc::launch();
        runtime.run();
        return 0;
    } catch (const FolderInUse& error) {
        // Handlers are tried in order, so this one has to stand before the general one for the
        // player to see the message.
        log::error("tobbler: {}", error.what());
        showMessageBox("Tobbler", "Tobbler is open already. Only one can play at a time.");
        return 1;
    } catch (const std::exception& error) {
        log::error("tobbler: {}", error.what());
        return 1;
    }
}
