/*
 * Renders the notes of one part to stereo samples with FluidSynth. Each call makes its own synth,
 * loads the soundfont and selects the preset whose name matches the part. Notes become key events
 * in order of time, and the sound is rendered piece by piece between them. The result grows in a
 * single Stereo, whose length also tells how far the rendering has come.
 */
#include "tools/bake/sound/player.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "platform/core/error.h"

namespace bake::sound {
namespace {

constexpr double RING_SECONDS = 3;
constexpr int REVERB_CONTROL = 91;

// The order of the fields is the order of sorting. At the same sample velocity 0 comes first, so a
// key that is struck again just as its last note ends is released before the new stroke and not
// after it.
struct KeyEvent {
    size_t sample;
    int velocity;  ///< 0 lets the key go
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

/// "Tenor Sax" is written tenor-sax.
std::string asWord(std::string name) {
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

auto newSynth(fluid_settings_t* settings) {
    static std::mutex mutex;  // the first to be made fills tables that all of them share
    const std::scoped_lock lock(mutex);
    return std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>(new_fluid_synth(settings), delete_fluid_synth);
}

void chooseInstrument(fluid_synth_t* synth, int font, const Statement& part) {
    if (part.words.size() != 2) part.fail("a part names one instrument");
    fluid_sfont_t* presets = fluid_synth_get_sfont_by_id(synth, font);
    fluid_sfont_iteration_start(presets);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(presets)) {
        // Only the preset's name is converted, so the script has to spell it in lower case with
        // hyphens. The first match wins.
        if (asWord(fluid_preset_get_name(preset)) != part.words[1]) continue;
        fluid_synth_program_select(synth, 0, font, fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
        return;
    }
    part.fail("the soundfont has no instrument '{}'", part.words[1]);
}

// `end` counts from the start of the sound and must not lie before what is already rendered, or
// the subtraction wraps around. Sorted events ensure this.
void playUntil(fluid_synth_t* synth, Stereo& sound, size_t end) {
    std::vector<float> left(end - sound.left.size());
    std::vector<float> right(left.size());
    // Each channel has its own buffer, so both start at offset 0 and advance by 1.
    fluid_synth_write_float(synth, static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    sound.left.insert(sound.left.end(), left.begin(), left.end());
    sound.right.insert(sound.right.end(), right.begin(), right.end());
}

}  // namespace

Stereo perform(const Statement& part, std::span<const Note> notes, const Path& soundfont) {
    if (notes.empty()) part.fail("it has no notes");
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", RATE);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);  // unpacking all of them takes seconds
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.5);
    // Declared after the settings, and so destroyed before them: the synth uses them as long as it
    // lives.
    const auto synth = newSynth(settings.get());
    const int font = fluid_synth_sfload(synth.get(), soundfont.c_str(), 0);
    if (font == FLUID_FAILED) throw Error("{}: not a soundfont", soundfont.string());
    chooseInstrument(synth.get(), font, part);
    // Scales a share to the controller's range of 0 to 127: the usual 0.3 becomes 38.
    fluid_synth_cc(synth.get(), 0, REVERB_CONTROL, static_cast<int>(part.number("room", 0.3) * 127));

    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({sampleCount(note.start), note.velocity, note.key});
        events.push_back({sampleCount(note.end), 0, note.key});
    }
    std::ranges::sort(events);

    Stereo sound;
    for (const KeyEvent& event : events) {
        // Rendering first lets the event affect only what comes after it.
        playUntil(synth.get(), sound, event.sample);
        // Serves for releases too, as a note-on with velocity 0 is a note-off.
        fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
    }
    // The last event leaves the release and the reverb still sounding; 3 seconds add 132300
    // samples for them.
    playUntil(synth.get(), sound, sound.left.size() + sampleCount(RING_SECONDS));
    return sound;
}

}  // namespace bake::sound
