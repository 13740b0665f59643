/*
 * Offers random picks, shuffles and chances under short names, mostly by forwarding to
 * `ArrayUtils` and `MathUtils`.
 */
#pragma once

#include "framework/utils/array_utils.h"
#include "platform/clips/clip.h"

namespace framework::Randomise {

/// From 0 to `n` inclusive.
inline int fRandomInt(double n) { return MathUtils::randomNum(n); }
// Still a whole number, whatever the return type suggests.
inline double fRandomNum(double n) { return fRandomInt(n); }
/// A real from 0 up to `n`.
inline double fRandomNumber(double n) { return randomReal() * n; }
inline bool fPercChance(double percent) { return MathUtils::percChance(percent); }
auto fRandomise(const auto& list) { return ArrayUtils::randomise(list); }
void fRandomiseContent(auto& list) { list = ArrayUtils::randomise(list); }
auto fPickRandom(const auto& list) { return ArrayUtils::pickRandom(list); }
// Frames count from 1: with 5 frames the draw is 0 to 4, and the clip goes to 1 to 5.
inline void fRandomFrame(Clip& clip) { clip.gotoAndStop(fRandomInt(clip.totalFrames() - 1) + 1); }

}  // namespace framework::Randomise
