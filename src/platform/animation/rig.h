#pragma once

#include <QTransform>
#include <map>
#include <vector>

#include "platform/animation/drawing.h"
#include "platform/assets/asset.h"

namespace vellmoor {

class JsonReader;

// The values of one channel: keys over a clip, or a wave with a period of its own.
struct RigCurve {
    struct Wave {
        double Middle = 0;
        double Swing = 0;
        double Period = 1;
        double Phase = 0;
        RECORD(Wave, Middle, Swing, Period, Phase)
    };

    void FromJson(const JsonReader& json);
    double At(double share, double seconds) const;

    std::vector<QPointF> keys;
    Wave wave;
};

struct RigClip {
    double Length = 0;
    // By "bone.channel", or "bone,bone.channel".
    std::map<QString, RigCurve> Tracks;
    RECORD(RigClip, Length, Tracks)
};

// The clips of one body plan. They add to those of `Base`, track by track.
struct RigConfig : Asset {
    Ref<RigConfig> Base;
    std::map<QString, RigClip> Clips;
    RECORD(RigConfig, Base, Clips)
};

// How far a bone is from its rest. Shifts are in hundredths of the figure's height.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotate = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
    double flash = 0;
};

// A figure's drawing joined with the clips of its plan. All figures of one source share it.
class Rig {
public:
    // An entry for each group of the drawing, then "figure" (all but the shadow) and "root".
    using Pose = std::vector<BonePose>;

    struct Clip {
        struct Track {
            int bone;
            double BonePose::* channel;
            RigCurve curve;
        };

        // Adds this clip's moment to the pose, at that strength.
        void AddTo(Pose& pose, double seconds, bool loops, double weight = 1) const;

        double length = 0;
        std::vector<Track> tracks;
    };

    struct Placement {
        QTransform transform;
        double opacity = 1;
    };

    static Ref<const Rig> Load(const QString& address);
    Rig(Ref<const Drawing> drawing, const RigConfig& plan);

    const Drawing& Art() const { return *drawing_; }
    const Clip* Find(const QString& clip) const;
    Pose RestPose() const { return Pose(drawing_->groups.size() + 2); }
    // Where a group ends up in the figure's coordinates, with all the bones above it.
    Placement Place(const Pose& pose, int group) const;

private:
    int BoneIndex(const QString& id) const;

    Ref<const Drawing> drawing_;
    std::map<QString, Clip> clips_;
};

}  // namespace vellmoor
