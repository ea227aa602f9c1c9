/*
 * Opens one OpenAL device with one context and keeps it until the application quits. Open and
 * OpenLoopback choose different devices and attributes, then share UseDevice, which makes the
 * context current and records the device in openDevice. IsOpen and RenderLoopback read that
 * pointer, and CloseDevice, run on quit, clears it.
 */
#include "platform/audio/audio_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/sound_libraries.h"
#include "platform/services/device.h"
#include "platform/system/application.h"
#include "platform/system/error.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

constexpr int kLoopbackRate = 44100;

ALCdevice* openDevice = nullptr;

// The system's sound libraries complain on the terminal about every card and server that they do not find.
auto SilenceTerminal() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    // The result must be held in a named variable, since the terminal comes back when this guard
    // is destroyed. The descriptor belongs to the whole process, so what other threads write to it
    // meanwhile is lost too.
    return qScopeGuard([terminal] {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    });
}

void CloseDevice() {
    // Subscribers go first, while the context is still current: a voice deletes its source and
    // buffers here.
    AudioDevice::OnClosing();
    ALCcontext* context = Sound().alcGetCurrentContext();
    // OpenAL refuses to destroy a context that is current, so it is let go first.
    Sound().alcMakeContextCurrent(nullptr);
    Sound().alcDestroyContext(context);
    Sound().alcCloseDevice(std::exchange(openDevice, nullptr));
}

bool UseDevice(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    ALCcontext* context = Sound().alcCreateContext(device, attributes);
    if (!context) {
        Sound().alcCloseDevice(device);
        return false;
    }
    Sound().alcMakeContextCurrent(context);
    openDevice = device;
    Application::OnPause.Subscribe(Owner::Forever(),
                                   [](bool isPaused) { Sound().alListenerf(AL_GAIN, isPaused ? 0 : 1); });
    Application::OnQuit.Subscribe(Owner::Forever(), CloseDevice);
    return true;
}

bool UseDefaultDevice() {
    const auto silence = SilenceTerminal();
    // The sounds have no place in space, so they need no filter for headphones.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return UseDevice(Sound().alcOpenDevice(nullptr), kAttributes);
}

}  // namespace

void AudioDevice::Open() {
    if (IsOpen() || Device::IsSoundIsolated()) return;
    if (!UseDefaultDevice()) Log::Warning("There is no sound device; playing without sound");
}

bool AudioDevice::IsOpen() {
    return openDevice != nullptr;
}

void AudioDevice::OpenLoopback() {
    const auto silence = SilenceTerminal();
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      kLoopbackRate,
                                      0};
    if (IsOpen() || !UseDevice(Sound().alcLoopbackOpenDeviceSOFT(nullptr), kAttributes))
        throw Error("Cannot open the loopback device");
}

std::vector<float> AudioDevice::RenderLoopback(double seconds) {
    // Half a second gives 22050 frames and so 44100 floats, left and right in turn, the format
    // that OpenLoopback asks for.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(2 * frames);
    Sound().alcRenderSamplesSOFT(openDevice, samples.data(), frames);
    return samples;
}

}  // namespace vellmoor
