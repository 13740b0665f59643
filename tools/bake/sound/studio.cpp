/*
 * Lists a job for each sound or loop in the art folder's .snd scripts. Statements are checked
 * while the jobs are listed, whereas the baking waits inside each job's function. There bakeSound
 * mixes the layers, finishes the mix and encodes it. Beside the function, a job carries a text
 * made from what its result is baked from.
 */
#include "tools/bake/sound/studio.h"

#include <algorithm>

#include "tools/bake/sound/mp3.h"
#include "tools/bake/sound/player.h"
#include "tools/bake/sound/synth.h"

namespace bake::sound {
namespace {

constexpr double EFFECT_LEVEL = -17;
constexpr double CEILING = -4;  // decibels; MP3 overshoots a little

void addLayer(Stereo& mix, Stereo layer, const Statement& line) {
    // Sets the layer's own loudness before mixing, so the same `db` means the same loudness for a
    // part and for a synthesised layer.
    setLevel(layer, line.number("db", 0));
    const size_t start = sampleCount(line.number("at", 0));
    const double pan = line.number("pan", 0);
    // The gain never exceeds 1: a pan of -0.4 leaves the left at 1 and lowers the right to 0.6.
    mixInto(mix.left, layer.left, start, std::min(1 - pan, 1.0));
    mixInto(mix.right, layer.right, start, std::min(1 + pan, 1.0));
}

Bytes bakeSound(const Statement& sound, const Path& soundfont) {
    const Score score(sound);
    // Shared by all layers, which draw from it in the order of the script.
    Dice dice(sound.words[1]);
    Stereo mix;
    for (const Statement& line : sound.children) {
        if (line.keyword() == "part") {
            addLayer(mix, perform(line, score.notesOf(line, dice), soundfont), line);
        } else if (line.keyword() != "chords") {
            const Samples samples = synthesise(line, dice);
            // A synthesised layer has one channel, so both sides get a copy and `pan` places it.
            addLayer(mix, {samples, samples}, line);
        }
    }
    if (mix.left.empty()) sound.fail("it is silent");

    const bool loops = sound.keyword() == "loop";
    if (loops) {
        // An explicit `for` overrides the length of the chords. Zero is refused because closeLoop
        // divides by it.
        const size_t length = sampleCount(sound.number("for", score.seconds()));
        if (length == 0) sound.fail("a loop needs chords or a length");
        closeLoop(mix.left, length);
        closeLoop(mix.right, length);
    }
    setLevel(mix, sound.number("level", EFFECT_LEVEL));
    // Follows the levelling, which may push peaks over the ceiling.
    limit(mix, fromDecibels(CEILING));
    if (!loops) trimEnd(mix);
    // Loops are stored in stereo, other sounds in mono.
    return encodeMp3(mix, loops ? 2 : 1);
}

/// All that the statement says, but not where it stands.
std::string spelt(const Statement& statement) {
    std::string text;
    for (const std::string& word : statement.words) text += word + ' ';
    for (const auto& [name, value] : statement.options) text += fmt::format("{}={} ", name, value);
    // The brackets keep the nesting apart, so a child moved to another parent changes the text.
    for (const Statement& child : statement.children) text += fmt::format("({})", spelt(child));
    return text;
}

}  // namespace

std::vector<Job> soundJobs(const Path& art, const Path& soundfont, const std::string& version) {
    std::vector<Job> jobs;
    for (const Path& file : filesBelow(art, ".snd")) {
        for (const Statement& sound : readScript(art, file.lexically_relative(art))) {
            if (sound.keyword() != "sound" && sound.keyword() != "loop") sound.fail("write: sound NAME, or loop NAME");
            // Covers what both Score and bakeSound read from the sound itself; an option added to
            // either has to be named here.
            sound.allowOnly("level for tempo swing bar");
            const std::string target = fmt::format("audio/{}.mp3", sound.word(1));
            // The function captures copies, since the statement it comes from is gone once the
            // loop moves on. The text beside it changes with the version, the soundfont's path or
            // the statement, but not with the position in the script.
            jobs.push_back({sound.where, version + soundfont.string() + spelt(sound), [=] {
                                return Outputs{{target, bakeSound(sound, soundfont)}};
                            }});
        }
    }
    return jobs;
}

}  // namespace bake::sound
