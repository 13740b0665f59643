/*
 * Reads the command line, makes one Player from it and runs exactly one subcommand on that.
 * Options before the subcommand set up the game, and those after it belong to the task. An
 * exception from the set-up or the task is logged and ends the program with 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "tools/play/bench.h"
#include "tools/play/monkey.h"
#include "tools/play/script.h"
#include "tools/play/tour.h"

using namespace play;

namespace {

void runScriptFile(Player& player, const std::string& name) {
    if (name == "-") return runScript(player, std::cin, std::cout);
    std::ifstream file(name);
    if (!file) throw Error("{}: cannot read it", name);
    runScript(player, file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The seed needs a value from the start, because the option below binds to what the
        // optional holds. A fixed one also makes runs repeatable by default.
        RuntimeOptions options{.seed = 1};
        std::string size = "1366x768";
        CLI::App app("Plays Tobbler without a window, on simulated time.", "tobbler-play");
        app.require_subcommand(1);
        app.add_option("--size", size, "The display's size, as WxH")->capture_default_str();
        app.add_option("--storage", options.storage,
                       "The folder for saved games; without it, a first run that leaves nothing behind");
        app.add_option("--seed", *options.seed, "Of the random numbers")->capture_default_str();
        app.add_flag("--check-frames", options.checkFrames,
                     "Draw after every step, and fail if a frame drawn in part differs from a full redraw");

        // Two flags for three states: with neither, options.drawOnce is left alone and the choice
        // falls to the driver.
        bool plainly = false;
        bool once = false;
        auto* plainFlag =
            app.add_flag("--draw-plainly", plainly,
                         "Draw every pixel of every drawing, as on a GPU, rather than as the driver suits");
        app.add_flag("--draw-once", once,
                     "Draw each pixel about once, as on a software driver, rather than as the driver suits")
            ->excludes(plainFlag);

        // Shared by script and tour, which cannot clash because only one subcommand is accepted.
        std::string path;
        std::string language = "en";
        int gestures = 0;
        CLI::App* script = app.add_subcommand("script", "Run the commands of FILE, or of standard input for -");
        script->add_option("FILE", path)->required();
        CLI::App* tour = app.add_subcommand("tour", "Play the whole game, and save its pictures in DIR");
        tour->add_option("DIR", path)->required();
        tour->add_option("--language", language, "The code of the language to choose")->capture_default_str();
        CLI::App* monkey = app.add_subcommand("monkey", "Make N random gestures");
        monkey->add_option("N", gestures)->required()->check(CLI::NonNegativeNumber);
        std::string startFrom;
        monkey
            ->add_option(
                "--from", startFrom,
                "Play on a copy of the saved games in this folder, which stays as it is, in place of --storage")
            ->check(CLI::ExistingDirectory);
        CLI::App* bench = app.add_subcommand("bench", "Measure speed and memory");
        BenchOptions benchOptions;
        // Only positive numbers are let through, so 0 can go on meaning all cores.
        bench->add_option("--cores", benchOptions.cores, "Run on the first N cores only, the drawing too")
            ->check(CLI::PositiveNumber);
        bench->add_flag("--count-pixels", benchOptions.countPixels,
                        "Also count what each scene draws, pixel by pixel; the times then mean nothing");
        // On a parsing error or --help this returns from main with CLI11's own exit code, before a
        // Player exists.
        CLI11_PARSE(app, argc, argv);
        // Has to come before the Player is made, since threads that are already running would not
        // take on the limit.
        if (benchOptions.cores > 0) useCores(benchOptions.cores);

        options.size = parseSize(size);
        if (plainly || once) options.drawOnce = once;
        // One option belongs to monkey and the other to the whole program, so the clash is checked
        // here, before either folder is used.
        if (!startFrom.empty() && !options.storage.empty()) throw Error("--from and --storage exclude each other");
        Player player = startFrom.empty() ? Player(options) : Player(options, startFrom);
        // A subcommand converts to true when it was given, so one of these four lines runs.
        if (*script) runScriptFile(player, path);
        if (*tour) runTour(player, path, language);
        if (*bench) runBench(player, benchOptions, std::cout);
        if (*monkey) runMonkey(player, gestures, *options.seed, std::cout);
        // Reached only when the task ended without an exception.
        if (options.checkFrames)
            log::info("{} frames drawn in part matched the same frames drawn whole", Renderer::inst().checkedFrames());
        return 0;
    } catch (const std::exception& error) {
        log::error("tobbler-play: {}", error.what());
        return 1;
    }
}
