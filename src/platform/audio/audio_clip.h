#pragma once

#include <QBuffer>
#include <span>

#include "platform/assets/archive.h"

struct sf_private_tag;

namespace vellmoor {

// An encoded sound. It is decoded only while a voice plays it on a device.
struct AudioClip {
    // Reads only the header, once for each file. A file that is no mono or stereo sound is an Error.
    static Ref<const AudioClip> Of(const Ref<FileAsset>& file);

    QString name;
    QByteArray bytes;
    // Seconds.
    double length = 0;
};

// Reads a clip's samples from start to end.
class AudioDecoder {
public:
    explicit AudioDecoder(const AudioClip& clip);
    ~AudioDecoder();

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    double Length() const { return static_cast<double>(frames_) / sampleRate_; }

    void Seek(double seconds);
    // Gives the part of `samples` that it has filled, with the channels interleaved; it is empty at the end.
    std::span<float> Read(std::span<float> samples);

private:
    QBuffer source_;
    sf_private_tag* file_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    qint64 frames_ = 0;
};

}  // namespace vellmoor
