/*
 * Reads the command line and either bakes everything into a folder or draws one contact sheet into
 * a PNG. Failures are printed and give exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/core/error.h"
#include "platform/storage/png.h"
#include "tools/bake/bakery.h"
#include "tools/bake/contact_sheet.h"
#include "tools/bake/raster.h"

using namespace bake;

int main(int argc, char** argv) try {
    CLI::App app("Turns the sources in art/ into the files that the game ships.");
    // Lets the shared options also follow the subcommand. Subcommands inherit this when they are
    // added, so it must be set before them.
    app.require_subcommand(1)->fallthrough();
    std::string project = ".";
    std::string output;
    std::vector<std::string> words;
    SheetOptions options;
    app.add_option("--project", project, "The folder that holds art/ and assets/");
    app.add_option("--zoom", options.zoom, "Pixels to a logical unit");
    app.add_option("--frames", options.frames, "How many poses, or FROM..TO");
    app.add_option("--background", options.background, "As #rrggbb");
    const auto* all = app.add_subcommand("all", "Bake everything into a folder");
    const auto* show = app.add_subcommand("show", "Draw FILE[#ID] into a PNG");
    app.add_subcommand("sheet", "Lay out an atlas, a movement or a symbol in a PNG");
    // The empty filter gives all subcommands, not just the parsed ones. The arguments are
    // required, so taking the last one below is sound.
    for (CLI::App* command : app.get_subcommands({})) command->add_option("arguments", words)->required();
    CLI11_PARSE(app, argc, argv);

    output = words.back();
    words.pop_back();
    const std::vector<Path> fonts{TEXT_FONT_FILE, ARABIC_FONT_FILE};
    // Must precede all drawing, so that text is set in the same fonts whichever command runs.
    useOnlyFonts(fonts);
    if (all->parsed()) {
        bakeAll(project, fonts, SOUNDFONT_FILE, output);
        return 0;
    }
    // Makes show a kind of sheet: "show a.svg out.png" becomes the words "drawing a.svg", with
    // out.png as the output.
    if (show->parsed()) words.insert(words.begin(), "drawing");
    Catalogue catalogue(project);
    writeFile(output, encodePng(contactSheet(catalogue, words, options)));
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
