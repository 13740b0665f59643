/*
 * Set arithmetic on sorted pixel runs. `append` and `settle` build a list, and the other methods
 * rely on the order that `settle` leaves. `add` and `takeAway` build their result in `scratch` and
 * swap it in, so `scratch` must be neither operand and holds the old runs afterwards.
 */
#include "platform/render/runs.h"

#include <algorithm>

namespace platform {

void Runs::append(Run run) {
    if (!_runs.empty() && _runs.back().right == run.left) {
        _runs.back().right = run.right;
    } else {
        _runs.push_back(run);
    }
}

void Runs::settle(bool reversed) {
    if (reversed) std::ranges::reverse(_runs);
    joinWithin(0);
}

void Runs::joinWithin(int gap) {
    size_t kept = 0;
    for (const Run& run : _runs) {
        // With a gap of 2, {0, 4}, {6, 9} and {12, 15} become {0, 9} and {12, 15}, as 12 - 9 is 3.
        if (kept > 0 && run.left - _runs[kept - 1].right <= gap) {
            _runs[kept - 1].right = std::max(_runs[kept - 1].right, run.right);
        } else {
            _runs[kept++] = run;
        }
    }
    _runs.resize(kept);
}

bool Runs::hold(int left, int right) const {
    // Only the last run that starts at or before `left` can hold it; as runs never touch, a span
    // across two would include a gap.
    const auto around = std::ranges::upper_bound(_runs, left, {}, &Run::left);
    return around != _runs.begin() && (around - 1)->right >= right;
}

void Runs::add(const Runs& added, Runs& scratch) {
    std::vector<Run>& joined = scratch._runs;
    joined.clear();
    auto one = _runs.begin();
    auto other = added._runs.begin();
    while (one != _runs.end() || other != added._runs.end()) {
        const bool fromOne = other == added._runs.end() || (one != _runs.end() && one->left <= other->left);
        const Run next = fromOne ? *one++ : *other++;
        if (!joined.empty() && next.left <= joined.back().right) {
            joined.back().right = std::max(joined.back().right, next.right);
        } else {
            joined.push_back(next);
        }
    }
    _runs.swap(joined);
}

void Runs::takeAway(const Runs& taken, Runs& scratch) {
    if (taken.empty()) return;
    std::vector<Run>& left = scratch._runs;
    left.clear();
    auto cut = taken._runs.begin();
    for (Run run : _runs) {
        while (cut != taken._runs.end() && cut->right <= run.left) ++cut;
        // Starts from `cut` without moving it, as one cut may reach into several runs. {0, 10}
        // without {2, 4} and {8, 12} leaves {0, 2} and {4, 8}.
        for (auto each = cut; each != taken._runs.end() && each->left < run.right; ++each) {
            if (each->left > run.left) left.push_back({run.left, each->left});
            run.left = std::max(run.left, each->right);
            if (run.left >= run.right) break;
        }
        if (run.left < run.right) left.push_back(run);
    }
    _runs.swap(left);
}

}  // namespace platform
