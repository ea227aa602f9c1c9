/*
 * Opens OpenAL and libsndfile at run time and fills one table of function pointers. Get builds the
 * table through Load on its first call; Load opens both libraries before it looks up a function,
 * and Find throws at the first one missing. A caller therefore gets either a full table or an
 * Error.
 */
#include "platform/audio/sound_libraries.h"

#include <dlfcn.h>

#include "platform/system/error.h"

namespace vellmoor {
namespace {

struct Library {
    const char* file;
    void* handle;
};

template <class Function>
void Find(const Library& library, const char* name, Function& function) {
    // dlsym gives an untyped address; the cast takes its type from the field, which is declared
    // from the library's own header.
    function = reinterpret_cast<Function>(dlsym(library.handle, name));
    if (!function) throw Error(QString("Vellmoor cannot play sound: %1 has no function %2").arg(library.file, name));
}

SoundLibraries Load() {
    // A new function needs both a field in the struct and a line below: with the field alone, its
    // pointer stays null and Find never checks it.
    SoundLibraries sound{};
    const Library openAl{"libopenal.so.1", SoundLibraries::Open("libopenal.so.1", "libopenal1")};
    const Library sndfile{"libsndfile.so.1", SoundLibraries::Open("libsndfile.so.1", "libsndfile1")};
    // Each function under its own name, in the library that has it.
#define VELLMOOR_FIND(library, function) Find(library, #function, sound.function)
    VELLMOOR_FIND(openAl, alcOpenDevice);
    VELLMOOR_FIND(openAl, alcCloseDevice);
    VELLMOOR_FIND(openAl, alcCreateContext);
    VELLMOOR_FIND(openAl, alcDestroyContext);
    VELLMOOR_FIND(openAl, alcMakeContextCurrent);
    VELLMOOR_FIND(openAl, alcGetCurrentContext);
    VELLMOOR_FIND(openAl, alcLoopbackOpenDeviceSOFT);
    VELLMOOR_FIND(openAl, alcRenderSamplesSOFT);
    VELLMOOR_FIND(openAl, alListenerf);
    VELLMOOR_FIND(openAl, alGenSources);
    VELLMOOR_FIND(openAl, alDeleteSources);
    VELLMOOR_FIND(openAl, alSourcef);
    VELLMOOR_FIND(openAl, alSourcei);
    VELLMOOR_FIND(openAl, alGetSourcei);
    VELLMOOR_FIND(openAl, alSourcePlay);
    VELLMOOR_FIND(openAl, alSourcePause);
    VELLMOOR_FIND(openAl, alSourceQueueBuffers);
    VELLMOOR_FIND(openAl, alSourceUnqueueBuffers);
    VELLMOOR_FIND(openAl, alGenBuffers);
    VELLMOOR_FIND(openAl, alDeleteBuffers);
    VELLMOOR_FIND(openAl, alBufferData);
    VELLMOOR_FIND(sndfile, sf_open_virtual);
    VELLMOOR_FIND(sndfile, sf_close);
    VELLMOOR_FIND(sndfile, sf_seek);
    VELLMOOR_FIND(sndfile, sf_read_float);
#undef VELLMOOR_FIND
    return sound;
}

}  // namespace

void* SoundLibraries::Open(const char* file, const char* package) {
    // Kept open for the rest of the run.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw Error(QString("Vellmoor cannot play sound: %1 cannot be opened (%2); on Debian 12: apt install %3")
                        .arg(file, dlerror(), package));
    }
    return library;
}

const SoundLibraries& SoundLibraries::Get() {
    // The first thread to arrive builds the table while others wait. If Load throws, the table
    // counts as unbuilt and the next call tries again.
    static const SoundLibraries sound = Load();
    return sound;
}

}  // namespace vellmoor
