#pragma once

namespace game {

class CustomUserData;

/// Brings the saves of earlier releases up to date.
class Patch {
public:
    /// Runs that version's step, whose result reaches the disk in the same write as the version.
    /// A version that has no step does nothing.
    static void applyPatch(CustomUserData& data, int version);

private:
    static void patch1(CustomUserData& data);
};

}  // namespace game
