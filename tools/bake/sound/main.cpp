/*
 * Bakes each outermost line of a source file into an MP3 named after it. The children of such a
 * line are played or synthesised one by one and mixed, and the mix is then levelled, limited and
 * encoded. One Score and one Dice serve all the layers of a sound. Errors travel as exceptions up
 * to main, which prints them and returns a failure.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/error.h"
#include "tools/bake/sound/mp3.h"
#include "tools/bake/sound/player.h"
#include "tools/bake/sound/synth.h"

namespace bake::sound {
namespace {

constexpr double EFFECT_LEVEL = -17;
constexpr double CEILING = -4;  // decibels; MP3 overshoots a little

void addLayer(Stereo& mix, Stereo layer, const Line& line) {
    // Each layer is brought to a known loudness first, so `db` compares layers by how loud they
    // are and not by how they were made.
    setLevel(layer, line.number("db", 0));
    const size_t start = sampleCount(line.number("at", 0));
    const double pan = line.number("pan", 0);
    // Panning only turns the far side down: a pan of 0.5 gives 0.5 on the left and 1 on the right.
    mixInto(mix.left, layer.left, start, std::min(1 - pan, 1.0));
    mixInto(mix.right, layer.right, start, std::min(1 + pan, 1.0));
}

platform::Bytes bakeSound(const Line& sound, const platform::Path& soundfont) {
    const Score score(sound);
    // Seeded by the sound's name and rolled by its layers in turn, so the order of the lines
    // affects what later ones draw.
    Dice dice(sound.words[1]);
    Stereo mix;
    for (const Line& line : sound.children) {
        if (line.words.front() == "part") {
            addLayer(mix, perform(line, score.notesOf(line, dice), soundfont), line);
        } else if (line.words.front() != "chords") {
            const Samples samples = synthesise(line, dice);
            addLayer(mix, {samples, samples}, line);
        }
    }
    if (mix.left.empty()) sound.fail("it is silent");

    const bool loops = sound.words.front() == "loop";
    if (loops) {
        const size_t length = sampleCount(sound.number("for", score.seconds()));
        // Without chords the score lasts 0 seconds, and closeLoop cannot wrap around a length of
        // 0.
        if (length == 0) sound.fail("a loop needs chords or a length");
        // The loop is closed before levelling, so that the tail added to its start counts towards
        // loudness and peaks.
        closeLoop(mix.left, length);
        closeLoop(mix.right, length);
    }
    setLevel(mix, sound.number("level", EFFECT_LEVEL));
    limit(mix, fromDecibels(CEILING));
    // A loop has to keep its exact length, so only other sounds are trimmed.
    if (!loops) trimEnd(mix);
    // Has to follow all the work above, since an option counts as known once it has been read.
    sound.checkAllRead();
    return encodeMp3(mix, loops ? 2 : 1);
}

void bakeFile(const platform::Path& source, const platform::Path& soundfont, const platform::Path& folder) {
    for (const Line& sound : readSource(source)) {
        if (sound.words.size() != 2 || (sound.words.front() != "sound" && sound.words.front() != "loop"))
            sound.fail("expected 'sound NAME' or 'loop NAME'");
        platform::writeFile(folder / (sound.words[1] + ".mp3"), bakeSound(sound, soundfont));
    }
}

}  // namespace
}  // namespace bake::sound

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw platform::Error("Usage: tobbler-bake-sound SOURCE SOUNDFONT FOLDER");
        bake::sound::bakeFile(argv[1], argv[2], argv[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
