/*
 * Turns the art catalogue, the sounds, the fonts and the plain assets into jobs, and runs them
 * into the output folder. A job carries where it comes from, a text of its inputs, and a function
 * that gives the output files by path. The catalogue is read while the jobs are made, but the
 * pictures are rendered only when a job's function runs. Atlases and skeletons are packed into
 * sheets, while a symbol gets separate pictures.
 */
#include "tools/bake/bakery.h"

#include <array>

#include "platform/core/log.h"
#include "platform/rig/rig_file.h"
#include "platform/storage/png.h"
#include "tools/bake/sheet.h"
#include "tools/bake/sound/studio.h"

namespace bake {
namespace {

struct Factor {
    int pixelsPerUnit;
    const char* marker;
};
constexpr std::array<Factor, 3> FACTORS{{{1, ""}, {2, "@2x"}, {4, "@4x"}}};

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// Renders the figures' looks that `rasters` does not hold yet, and gives the rigs with their looks' boxes.
RigFile measured(const std::vector<const Figure*>& figures, std::map<std::string, Raster>& rasters) {
    RigFile file;
    for (const Figure* figure : figures) {
        // A copy, so that the boxes filled in below do not change the catalogue's figure.
        Rig& rig = file.rigs.emplace_back(figure->rig);
        for (size_t part = 0; part < rig.parts.size(); ++part) {
            for (size_t i = 0; i < rig.parts[part].looks.size(); ++i) {
                Look& look = rig.parts[part].looks[i];
                // Looks with the same picture name share one raster, across parts and figures too.
                if (!rasters.contains(look.picture)) rasters[look.picture] = rasterise(figure->drawings[part][i]);
                // Rasters are measured in drawing units and rigs are not: at 0.5 units per drawing
                // unit, a box 20 wide becomes 10 wide.
                look.box = rasters[look.picture].box * figure->unitsPerDrawingUnit();
            }
        }
    }
    return file;
}

/// The looks are named after their drawings' content, so this covers those too.
std::string describe(const std::vector<const Figure*>& figures) {
    // Uses the rigs as they are before measuring, so that describing a job's inputs renders
    // nothing.
    RigFile file;
    for (const Figure* figure : figures) file.rigs.push_back(figure->rig);
    return writeRigFile(file);
}

Outputs bakeAtlas(const Path& name, const std::vector<Region>& regions) {
    AtlasSheet sheet;
    for (const Region& region : regions) sheet.add(region.name, rasterise(region.drawing), region.tile);
    sheet.pack();
    Outputs outputs;
    for (const auto& [factor, marker] : FACTORS) {
        const std::string stem = "gfx/" + name.string() + marker;
        outputs[stem + ".png"] = encodePng(sheet.picture(factor));
        outputs[stem + ".xml"] = bytesOf(sheet.xml(name.filename().string() + marker + ".png", factor).toString());
    }
    return outputs;
}

Outputs bakeSkeletons(const std::string& name, const std::vector<const Figure*>& figures) {
    std::map<std::string, Raster> rasters;
    // Also fills the rasters that the sheet is made of, so it must come before the loop below.
    RigFile file = measured(figures, rasters);
    AtlasSheet sheet;
    for (const auto& [picture, raster] : rasters) sheet.add(picture, raster);
    sheet.pack();
    Outputs outputs;
    for (const auto& [factor, marker] : FACTORS) {
        // The rig file is written anew for each factor, so its scale must be set first.
        file.scale = factor;
        // The rigs and the atlas travel inside the PNG as chunks, so each factor is a single file
        // and the atlas needs no picture name.
        outputs["animation/" + name + marker + ".png"] =
            encodePng(sheet.picture(factor), {{std::string(SKELETON_CHUNK), writeRigFile(file)},
                                              {std::string(ATLAS_CHUNK), sheet.xml("", factor).toString()}});
    }
    return outputs;
}

Outputs bakeSymbol(const Figure& figure) {
    std::map<std::string, Raster> rasters;
    // Measuring fills the rasters while the XML is written, and the loop below then turns them
    // into pictures.
    Outputs outputs{
        {fmt::format("{}{}.xml", SYMBOL_FOLDER, figure.rig.name), bytesOf(writeRigFile(measured({&figure}, rasters)))}};
    for (const auto& [picture, raster] : rasters) {
        // Looks at the raster's pixels, before they are brought to any factor, while the message
        // gives the size in units.
        if (std::max(raster.picture.width, raster.picture.height) > MAX_PICTURE_SIDE)
            throw Error("a drawing is {} by {} units, which is too large", raster.box.width, raster.box.height);
        for (const auto& [factor, marker] : FACTORS)
            outputs[fmt::format("{}{}{}.png", SYMBOL_FOLDER, picture, marker)] =
                encodePng(atFactor(raster.picture, factor));
    }
    return outputs;
}

// The target is part of the inputs, so the same file under another name counts as another job. The
// function holds copies of both paths, as it runs after this call has returned, and reads the file
// again then.
Job copyJob(const Path& file, const std::string& target) {
    return {file.string(), target + readText(file), [=] { return Outputs{{target, readFile(file)}}; }};
}

}  // namespace

// The jobs for skeletons and symbols refer to figures that the catalogue owns, so the catalogue
// must outlive the jobs.
std::vector<Job> pictureJobs(Catalogue& catalogue, const std::string& version) {
    std::vector<Job> jobs;
    for (const auto& [name, statement] : catalogue.entries("atlas")) {
        // Not const, so that the regions can move into the job once the inputs have been written
        // out from them.
        auto regions = catalogue.atlas(name);
        std::string inputs = version + "atlas " + name;
        for (const Region& region : regions)
            inputs += fmt::format("\n{} {} {}", region.name, region.tile, region.drawing.identity());
        jobs.push_back({statement.where, inputs,
                        [name = name, regions = std::move(regions)] { return bakeAtlas(name, regions); }});
    }
    for (const auto& [name, statement] : catalogue.entries("skeletons")) {
        const auto figures = catalogue.skeletons(name);
        jobs.push_back({statement.where, version + "skeletons " + name + describe(figures),
                        [name = name, figures] { return bakeSkeletons(name, figures); }});
    }
    for (const auto& [name, statement] : catalogue.entries("symbol")) {
        const Figure& figure = catalogue.symbol(name);
        jobs.push_back(
            {statement.where, version + "symbol " + describe({&figure}), [&figure] { return bakeSymbol(figure); }});
    }
    return jobs;
}

void bakeAll(const Path& project, const std::vector<Path>& fonts, const Path& soundfont, const Path& output) {
    Catalogue catalogue(project);
    // Digests of the baker's and the rig's sources serve as the version, so a change to either
    // alters the inputs of every picture job.
    std::vector<Job> jobs =
        pictureJobs(catalogue, sourceDigest(project / "tools/bake") + sourceDigest(project / "platform/rig"));
    std::ranges::move(sound::soundJobs(project / "art", soundfont, sourceDigest(project / "tools/bake/sound")),
                      std::inserter(jobs, jobs.begin()));  // first, as the tunes take longest
    for (const Path& font : fonts) jobs.push_back(copyJob(font, "font/" + font.filename().string()));
    // The path below assets/ is kept: assets/data/a.xml ends up as data/a.xml.
    for (const Path& file : filesBelow(project / "assets"))
        jobs.push_back(copyJob(file, file.lexically_relative(project / "assets")));
    if (const int ran = runJobs(jobs, usualCacheFolder(), output); ran > 0)
        log::info("Baked {} of {} things", ran, jobs.size());
}

}  // namespace bake
