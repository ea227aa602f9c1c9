#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <sndfile.h>

namespace vellmoor {

// The system's sound libraries, OpenAL and libsndfile, with the functions that the game calls. They are opened the
// first time the game asks for sound, not linked: the dynamic linker would otherwise load them, with the codecs and the
// sound servers behind them, before the first window. A sound asked for before then waits the few milliseconds that
// opening them takes.
struct SoundLibraries {
    // Opens them once, on whichever thread asks first. A library that cannot be opened, or lacks a function, is an
    // Error that names it and the package that brings it, as the dynamic linker would have said before the game ran.
    static const SoundLibraries& Get();
    // Opens one library, for Get.
    static void* Open(const char* file, const char* package);

    decltype(&::alcOpenDevice) alcOpenDevice;
    decltype(&::alcCloseDevice) alcCloseDevice;
    decltype(&::alcCreateContext) alcCreateContext;
    decltype(&::alcDestroyContext) alcDestroyContext;
    decltype(&::alcMakeContextCurrent) alcMakeContextCurrent;
    decltype(&::alcGetCurrentContext) alcGetCurrentContext;
    decltype(&::alcLoopbackOpenDeviceSOFT) alcLoopbackOpenDeviceSOFT;
    decltype(&::alcRenderSamplesSOFT) alcRenderSamplesSOFT;
    decltype(&::alListenerf) alListenerf;
    decltype(&::alGenSources) alGenSources;
    decltype(&::alDeleteSources) alDeleteSources;
    decltype(&::alSourcef) alSourcef;
    decltype(&::alSourcei) alSourcei;
    decltype(&::alGetSourcei) alGetSourcei;
    decltype(&::alSourcePlay) alSourcePlay;
    decltype(&::alSourcePause) alSourcePause;
    decltype(&::alSourceQueueBuffers) alSourceQueueBuffers;
    decltype(&::alSourceUnqueueBuffers) alSourceUnqueueBuffers;
    decltype(&::alGenBuffers) alGenBuffers;
    decltype(&::alDeleteBuffers) alDeleteBuffers;
    decltype(&::alBufferData) alBufferData;

    decltype(&::sf_open_virtual) sf_open_virtual;
    decltype(&::sf_close) sf_close;
    decltype(&::sf_seek) sf_seek;
    decltype(&::sf_read_float) sf_read_float;
};

// The sound libraries' functions, opening them the first time.
inline const SoundLibraries& Sound() {
    return SoundLibraries::Get();
}

}  // namespace vellmoor
