/*
 * Turns the written steps of a part into timed notes. The constructor reads the tempo, the swing
 * and the chords of each bar. notesOf then has _stepsOf unroll the lines of a part, _keysOf find
 * the keys of each step and _timeOf place it in time. A step's index leads to both its time and
 * its chord, so phrases have to fill whole bars wherever there are chords.
 */
#include "tools/bake/sound/score.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace bake::sound {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string, int> DRUMS{
    {"kick", 36},     {"rim", 37},   {"snare", 38}, {"clap", 39},     {"hat", 42},     {"lowtom", 45},
    {"open", 46},     {"tom", 48},   {"crash", 49}, {"ride", 51},     {"tambo", 54},   {"bongo", 60},
    {"lowbongo", 61}, {"shake", 70}, {"block", 76}, {"lowblock", 77}, {"triangle", 81}};

/// Takes a letter and its sharp or flat off the front of `name`, and answers its semitones above C.
std::optional<int> takePitch(std::string_view& name) {
    // A letter's position is its distance from C in semitones: D is at 2, E at 4, F at 5 and B at
    // 11.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = name.empty() ? std::string_view::npos : SCALE.find(name.front());
    if (letter == std::string_view::npos) return std::nullopt;
    name.remove_prefix(1);
    // The difference of two truth values: 1 for a sharp, -1 for a flat, 0 for neither.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

/// Takes the mark for loud or soft off the end of a step.
int takeVelocity(std::string& step) {
    // The step must not be empty.
    const char mark = step.back();
    if (mark != '!' && mark != '?') return 84;
    step.pop_back();
    return mark == '!' ? 102 : 62;
}

/// The lowest key from `floor` up that sounds this many semitones above a C.
int keyFrom(int floor, int semitones) { return floor + ((semitones - floor) % OCTAVE + OCTAVE) % OCTAVE; }

// The octave is a single digit, and nothing may follow it. C4 is 0 + 5 * 12 = 60, and an empty
// name has no key.
std::optional<int> keyNamed(std::string_view name) {
    const std::optional<int> pitch = takePitch(name);
    if (!pitch || name.size() != 1 || !std::isdigit(name.front())) return std::nullopt;
    return *pitch + (name.front() - '0' + 1) * OCTAVE;
}

}  // namespace

// A step is half a beat: 30 / 120 makes 0.25 seconds. The lower bounds of 1 prevent a division by
// zero here and in the bar arithmetic.
Score::Score(const Statement& sound)
    : _stepSeconds(30 / std::max(sound.number("tempo", 120), 1.0)),
      _swing(sound.number("swing", 0)),
      _stepsPerBar(static_cast<size_t>(std::max(sound.number("bar", 8), 1.0))) {
    for (const Statement& line : sound.children) {
        if (line.keyword() != "chords") continue;
        for (size_t i = 1; i < line.words.size(); ++i) {
            // Each word after the keyword is one bar, and commas divide a bar between chords.
            // Further chords lines carry on where the last one ended.
            std::vector<Chord>& bar = _bars.emplace_back();
            for (const std::string& name : split(line.words[i], ",")) bar.push_back(_chordNamed(name, line));
        }
    }
}

// It is 0 without chords. Two bars of 8 steps at tempo 120 last 16 * 0.25 = 4 seconds.
double Score::seconds() const { return _timeOf(_bars.size() * _stepsPerBar); }

std::vector<Note> Score::notesOf(const Statement& part, Dice& dice) const {
    constexpr int UNEVENNESS = 5;  // of velocity: no player strikes twice alike
    // Also names options that are read elsewhere, such as `room` by perform, so a new option of a
    // part has to be added here too.
    part.allowOnly("at db pan from held strum shift room");
    const std::vector<std::string> steps = _stepsOf(part);
    const double held = part.number("held", 0.9);
    const double strum = part.number("strum", 0);
    const auto shift = static_cast<int>(part.number("shift", 0));

    std::vector<Note> notes;
    for (size_t at = 0; at < steps.size(); ++at) {
        std::string step = steps[at];
        // A hyphen is consumed by the note before it; one that is reached here after a rest stays
        // silent.
        if (step == "." || step == "-") continue;
        size_t next = at + 1;
        while (next < steps.size() && steps[next] == "-") ++next;
        // One roll serves all the keys of a step, so a chord is struck evenly.
        const int velocity = takeVelocity(step) + static_cast<int>(UNEVENNESS * dice.roll());
        // Measured between swung times. A step with one hyphen after it, at 0.25 seconds a step
        // without swing, lasts 0.5 * 0.9 = 0.45 seconds.
        const double length = (_timeOf(next) - _timeOf(at)) * held;
        double start = _timeOf(at);
        for (const std::string& name : split(step, "+")) {
            for (const int key : _keysOf(name, at, part)) {
                notes.push_back({start, start + length, key + shift, velocity});
                // Each further key starts later but keeps its length, so the ends are staggered as
                // well.
                start += strum;
            }
        }
    }
    return notes;
}

Score::Chord Score::_chordNamed(const std::string& name, const Statement& line) {
    std::string_view kind = name;
    if (const std::optional<int> root = takePitch(kind)) {
        // The defaults of Chord make a plain letter a major chord.
        if (kind.empty()) return {*root};
        if (kind == "7") return {.root = *root, .seventh = 10};
        if (kind == "m") return {.root = *root, .third = 3};
        if (kind == "m7") return {.root = *root, .third = 3, .seventh = 10};
    }
    line.fail("there is no chord '{}'", name);
}

std::vector<std::string> Score::_stepsOf(const Statement& part) const {
    std::vector<std::string> steps;
    for (const Statement& line : part.children) {
        line.allowOnly("times");
        std::vector<std::string> phrase;
        for (const std::string& word : line.words) {
            if (word != "|") {
                // Bar lines are only checked and dropped, and so take no time.
                phrase.push_back(word);
            } else if (phrase.size() % _stepsPerBar != 0) {
                line.fail("a bar has {} steps", _stepsPerBar);
            }
        }
        if (!_bars.empty() && phrase.size() % _stepsPerBar != 0) line.fail("the last bar is not whole");
        const double times = line.number("times", 1);
        // A fraction rounds up: 1.5 plays the phrase twice, and 0 leaves it out.
        for (int n = 0; n < times; ++n) steps.insert(steps.end(), phrase.begin(), phrase.end());
    }
    // _keysOf looks up the bar by step, and relies on this to stay within the chords.
    if (!_bars.empty() && steps.size() > _bars.size() * _stepsPerBar) part.fail("it outlasts the chords");
    return steps;
}

std::vector<int> Score::_keysOf(const std::string& name, size_t step, const Statement& part) const {
    // Drums come first, then absolute keys. What is left is read as a degree of the current chord,
    // which needs both `from` and chords.
    if (DRUMS.contains(name)) return {DRUMS.at(name)};
    if (const std::optional<int> key = keyNamed(name)) return {*key};

    const std::optional<int> floor = keyNamed(part.option("from"));
    if (floor && !_bars.empty()) {
        const std::vector<Chord>& bar = _bars[step / _stepsPerBar];
        // Chords share a bar evenly: with two chords in 8 steps, step 3 gives 3 * 2 / 8 = 0 and
        // step 5 gives 1.
        const Chord& chord = bar[step % _stepsPerBar * bar.size() / _stepsPerBar];
        const int root = keyFrom(*floor, chord.root);
        if (name == "1") return {root};
        if (name == "3") return {root + chord.third};
        if (name == "5") return {root + chord.fifth};
        if (name == "8") return {root + OCTAVE};
        if (name == "x") {
            // Folds the chord into the octave that starts at `from`. With G from C4 that is 67, 71
            // and 74, which folds to 62. Without a seventh the first key is the root; with one,
            // the root is left out.
            std::vector keys{keyFrom(*floor, root + chord.seventh), keyFrom(*floor, root + chord.third),
                             keyFrom(*floor, root + chord.fifth)};
            // Strumming follows this order, from the lowest key up.
            std::ranges::sort(keys);
            return keys;
        }
    }
    part.fail("'{}' in bar {} is not a note", name, step / _stepsPerBar + 1);
}

double Score::_timeOf(size_t step) const {
    // Swing delays each odd step by a share of a step: at 0.25 seconds a step, a swing of 0.3
    // moves step 1 from 0.25 to 0.325.
    return (static_cast<double>(step) + (step % 2 == 1 ? _swing : 0)) * _stepSeconds;
}

}  // namespace bake::sound
