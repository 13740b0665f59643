#include "platform/audio/sdl/output.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace platform {
namespace {

constexpr Uint16 BUFFER_FRAMES = 512;

void fill(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

/// The system's sound libraries print a page of complaints when there is no device; one line of ours says it all.
SDL_AudioDeviceID openQuietly(const SDL_AudioSpec& wanted) {
    const int realErrors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const auto device =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    dup2(realErrors, STDERR_FILENO);
    close(nowhere);
    close(realErrors);
    return device;
}

}  // namespace

std::shared_ptr<void> openAudioOutput(Mixer& mixer) {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");  // plays beside other programs, and obeys a mute switch
    const auto device = openQuietly({.freq = Mixer::RATE,
                                     .format = AUDIO_F32SYS,
                                     .channels = 2,
                                     .samples = BUFFER_FRAMES,
                                     .callback = fill,
                                     .userdata = &mixer});
    if (device == 0) {
        log::info("No audio device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return {&mixer, [device](void*) { SDL_CloseAudioDevice(device); }};
}

}  // namespace platform
