#pragma once

#include <vector>

#include "tools/bake/script.h"
#include "tools/bake/sound/dice.h"

namespace bake::sound {

/// Times are in seconds; `key` and `velocity` are MIDI's.
struct Note {
    double start;
    double end;
    int key;
    int velocity;
};

/// What all the parts of a sound share: the beat and the chords.
class Score {
public:
    explicit Score(const Statement& sound);

    /// How long the chords last.
    double seconds() const;
    std::vector<Note> notesOf(const Statement& part, Dice& dice) const;

private:
    struct Chord {
        int root;  ///< semitones above C
        int third = 4;
        int fifth = 7;
        int seventh = 0;  ///< none when 0
    };

    static Chord _chordNamed(const std::string& name, const Statement& line);
    std::vector<std::string> _stepsOf(const Statement& part) const;
    std::vector<int> _keysOf(const std::string& name, size_t step, const Statement& part) const;
    double _timeOf(size_t step) const;

    double _stepSeconds;
    double _swing;
    size_t _stepsPerBar;
    std::vector<std::vector<Chord>> _bars;
};

}  // namespace bake::sound
