/*
 * Decodes sounds from bytes in memory: libsndfile reads them through callbacks on a QBuffer.
 * AudioClip::Of makes one clip per living file asset and opens a decoder on it once, just to
 * measure its length.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_libraries.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

QBuffer& BufferOf(void* user) {
    return *static_cast<QBuffer*>(user);
}

sf_count_t SeekInBuffer(sf_count_t offset, int whence, void* user) {
    QBuffer& buffer = BufferOf(user);
    const qint64 origin = whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0;
    // Kept inside the data: 100 bytes past the end of a 1000-byte buffer lands on 1000.
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
}

SF_VIRTUAL_IO bufferAccess{
    .get_filelen = [](void* user) -> sf_count_t { return BufferOf(user).size(); },
    .seek = SeekInBuffer,
    .read = [](void* to, sf_count_t count, void* user) -> sf_count_t {
        return BufferOf(user).read(static_cast<char*>(to), count);
    },
    .write = nullptr,
    .tell = [](void* user) -> sf_count_t { return BufferOf(user).pos(); },
};

}  // namespace

Ref<const AudioClip> AudioClip::Of(const Ref<FileAsset>& file) {
    // Ordered by ownership, not address, so a key keeps its place after its asset has gone and a
    // new asset at the same address is not taken for it.
    static std::map<std::weak_ptr<FileAsset>, Ref<const AudioClip>, std::owner_less<>> clips;
    if (const auto known = clips.find(file); known != clips.end()) return known->second;
    std::erase_if(clips, [](const auto& entry) { return entry.first.expired(); });

    AudioClip clip{file->FileName, file->Bytes};
    clip.length = AudioDecoder(clip).Length();
    Archives::LetGo(clip.bytes);
    return clips[file] = std::make_shared<AudioClip>(clip);
}

AudioDecoder::AudioDecoder(const AudioClip& clip) {
    source_.setData(clip.bytes);
    source_.open(QIODevice::ReadOnly);
    SF_INFO info{};
    // The library keeps the address of source_ for later reads and seeks, so source_ must stay in
    // place until file_ is closed.
    file_ = Sound().sf_open_virtual(&bufferAccess, SFM_READ, &info, &source_);
    // A cut file has no known length.
    if (!file_ || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        // A constructor that throws gets no destructor call, so the file is closed here.
        if (file_) Sound().sf_close(file_);
        throw Error("The sound " + clip.name + " cannot be read");
    }
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    frames_ = info.frames;
}

AudioDecoder::~AudioDecoder() {
    Sound().sf_close(file_);
}

void AudioDecoder::Seek(double seconds) {
    // Seeks in frames, not samples: 1.5 s at 44100 Hz is frame 66150, whatever the channel count.
    Sound().sf_seek(file_, std::clamp<qint64>(std::llround(seconds * sampleRate_), 0, frames_), SEEK_SET);
}

std::span<float> AudioDecoder::Read(std::span<float> samples) {
    // Counts single floats with the channels interleaved, so 1024 of them hold 512 stereo frames.
    // The span comes back shorter near the end of the sound and empty once nothing is left.
    return samples.first(std::max<sf_count_t>(0, Sound().sf_read_float(file_, samples.data(), std::ssize(samples))));
}

}  // namespace vellmoor
