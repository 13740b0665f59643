#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/core/log.h"
#include "tools/play/script.h"

using namespace play;

int main(int argc, char** argv) {
    try {
        RuntimeOptions options{.seed = 1};
        std::string size = "1366x768";
        std::string argument;
        CLI::App app("Plays Tobbler without a window, on simulated time.", "tobbler-play");
        app.require_subcommand(1);
        app.add_option("--size", size, "The display's size, as WxH")->capture_default_str();
        app.add_option("--storage", options.storage, "The folder for saved games; without it, a first run that leaves nothing behind");
        app.add_option("--seed", *options.seed, "Of the random numbers")->capture_default_str();
        app.add_subcommand("script", "Run the commands of FILE, or of standard input for -")->add_option("FILE", argument)->required();
        CLI11_PARSE(app, argc, argv);

        options.size = parseSize(size);
        Player player(options);
        std::ifstream file(argument);
        if (argument != "-" && !file) throw Error("{}: cannot read it", argument);
        runScript(player, argument == "-" ? std::cin : file, std::cout);
        return 0;
    } catch (const std::exception& error) {
        log::error("tobbler-play: {}", error.what());
        return 1;
    }
}
