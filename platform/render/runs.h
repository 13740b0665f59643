#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace platform {

/// Whole pixels across, the right one not included.
struct Run {
    int left, right;
    bool operator==(const Run&) const = default;
};

/// Runs across the rows of a band, kept from left to right, none touching another: what is covered, or drawn.
class Runs {
public:
    Runs() = default;
    Runs(std::initializer_list<Run> runs) : _runs(runs) {}

    bool empty() const { return _runs.empty(); }
    size_t size() const { return _runs.size(); }
    auto begin() const { return _runs.begin(); }
    auto end() const { return _runs.end(); }
    const Run& back() const { return _runs.back(); }
    void clear() { _runs.clear(); }
    bool operator==(const Runs&) const = default;

    /// Puts a run after the others, joining it to the last where they overlap or touch. Until `settle`, a run may also
    /// come before the last, or overlap it.
    void append(Run run);
    /// Puts the runs appended in order, from left to right, joining those that overlap or touch. They were appended
    /// from right to left when `reversed`.
    void settle(bool reversed);
    /// Joins runs no more than `gap` pixels apart.
    void joinWithin(int gap);

    /// Whether one run holds every pixel from `left` to `right`.
    bool hold(int left, int right) const;
    /// Takes in `added`, joining what overlaps or touches. `scratch` is for the work.
    void add(const Runs& added, Runs& scratch);
    /// Takes out every pixel of `taken`.
    void takeAway(const Runs& taken, Runs& scratch);

private:
    std::vector<Run> _runs;
};

}  // namespace platform
