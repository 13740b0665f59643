#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/utils/math_utils.h"

namespace framework::ArrayUtils {

/// A shuffled copy.
template <class List>
auto randomise(const List& list) {
    std::vector left(std::begin(list), std::end(list));
    decltype(left) shuffled;
    while (!left.empty()) {
        const auto picked = left.begin() + MathUtils::randomNum(std::ssize(left) - 1.0);
        shuffled.push_back(std::move(*picked));
        left.erase(picked);
    }
    return shuffled;
}

/// The empty value for an empty list.
template <class List>
typename List::value_type pickRandom(const List& list) {
    return list.empty() ? typename List::value_type{} : list[MathUtils::randomNum(std::ssize(list) - 1.0)];
}

/// Moves the first element to the end, and gives it.
template <class T>
std::optional<T> step(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    std::ranges::rotate(list, list.begin() + 1);
    return list.back();
}

template <class T>
void swapElements(std::vector<T>& list, size_t i, size_t j) {
    std::swap(list.at(i), list.at(j));
}

/// The first occurrence of each value, in order.
template <class T>
std::vector<T> removeRepeats(const std::vector<T>& list) {
    std::vector<T> unique;
    for (const T& item : list) {
        if (std::ranges::find(unique, item) == unique.end()) unique.push_back(item);
    }
    return unique;
}

}  // namespace framework::ArrayUtils
