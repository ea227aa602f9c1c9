/*
 * Joins a drawing with the clips of its plan and poses it. Load builds one Rig per address, whose
 * constructor resolves track names to bone indices and BonePose members, so that playing a clip
 * needs no text lookups. A caller starts from RestPose, layers clips on it with AddTo, then asks
 * Place for each group's transform and opacity. The pose's order, groups first and then the two
 * extra bones, is shared by RestPose, BoneIndex and Place and must stay the same in all three.
 */
#include "platform/animation/rig.h"

#include <numbers>

#include "platform/animation/mix.h"
#include "platform/animation/part_node.h"
#include "platform/assets/archive.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

using Channel = double BonePose::*;

std::vector<Channel> ChannelsOf(const QString& track) {
    static const std::map<QString, std::vector<Channel>> kChannels = {
        {"x", {&BonePose::x}},
        {"y", {&BonePose::y}},
        {"rotate", {&BonePose::rotate}},
        {"scale", {&BonePose::scaleX, &BonePose::scaleY}},
        {"scaleX", {&BonePose::scaleX}},
        {"scaleY", {&BonePose::scaleY}},
        {"opacity", {&BonePose::opacity}},
        {"flash", {&BonePose::flash}},
    };
    const auto found = kChannels.find(track.section('.', 1));
    if (found == kChannels.end()) throw Error(QString("The rig's track \"%1\" names no channel").arg(track));
    return found->second;
}

// A plan's own tracks replace those of the same name in its base.
std::map<QString, RigClip> MergedClips(const RigConfig& plan) {
    std::map<QString, RigClip> clips = plan.Clips;
    if (!plan.Base) return clips;
    for (const auto& [name, shared] : plan.Base->Clips) {
        // Creates an empty clip where the plan has none, which then takes the base's length and
        // tracks. The insert below skips names already present, so the plan's own tracks win.
        RigClip& clip = clips[name];
        if (clip.Length == 0) clip.Length = shared.Length;
        clip.Tracks.insert(shared.Tracks.begin(), shared.Tracks.end());
    }
    return clips;
}

}  // namespace

void RigCurve::FromJson(const JsonReader& json) {
    if (json.Value().isObject()) {
        json.Read(wave);
        if (wave.Period <= 0) json.Fail("a wave needs a period");
        // The keys stay empty here, which is how At recognises a wave.
        return;
    }
    const auto numbers = json.As<std::vector<double>>();
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2) {
        keys.emplace_back(numbers[index], numbers[index + 1]);
    }
    if (keys.empty() || numbers.size() % 2 != 0 || !std::ranges::is_sorted(keys, {}, &QPointF::x)) {
        json.Fail("keys are pairs of a time and a value, in the order of their times");
    }
}

// Keys are read by `share`, the position within the clip, but a wave by `seconds`, so it runs on
// smoothly when the clip starts over.
double RigCurve::At(double share, double seconds) const {
    if (keys.empty()) {
        return wave.Middle + wave.Swing * std::sin((seconds / wave.Period + wave.Phase) * 2 * std::numbers::pi);
    }
    // Finds the first key later than `share`. Outside the keys the nearest value holds. Of two
    // keys at one time the later one wins, giving a jump, and the division below never meets a
    // zero span.
    const auto after = std::ranges::upper_bound(keys, share, {}, &QPointF::x);
    if (after == keys.begin()) return after->y();
    const QPointF before = *(after - 1);
    if (after == keys.end()) return before.y();
    const double between = (share - before.x()) / (after->x() - before.x());
    // Eases in and out between keys: a quarter of the way in time is 0.0625 * 2.5, about 0.16 of
    // the way in value.
    return Mix(before.y(), after->y(), between * between * (3 - 2 * between));
}

void Rig::Clip::AddTo(Pose& pose, double seconds, bool loops, double weight) const {
    // With a length of 2, second 5 is share 0.5 when looping and 1 otherwise, which holds the last
    // keys.
    const double share = loops ? std::fmod(seconds / length, 1) : std::min(seconds / length, 1.0);
    for (const Track& track : tracks) {
        const double value = track.curve.At(share, seconds);
        double& channel = pose[track.bone].*track.channel;
        // The rest value tells the kind of channel: those resting at 1 multiply and those resting
        // at 0 add, so clips can be layered in any order.
        const bool isFactor = BonePose().*track.channel == 1;
        channel = isFactor ? channel * Mix(1, value, weight) : channel + value * weight;
    }
}

Ref<const Rig> Rig::Load(const QString& address) {
    static QHash<QString, Ref<const Rig>> loaded;
    if (!loaded.contains(address)) {
        const Ref<const Drawing> drawing = Drawing::Load(address);
        if (!drawing->data.contains("plan")) throw Error(QString("The drawing %1 is no figure").arg(address));
        const auto plan = Archives::Load<RigConfig>("rigs/" + drawing->data["plan"]);
        if (!plan) throw Error(QString("The plan of %1 is no rig").arg(address));
        // Stored only once everything has loaded, so a failed address is tried again on the next
        // call.
        loaded[address] = std::make_shared<Rig>(drawing, *plan);
    }
    return loaded[address];
}

Rig::Rig(Ref<const Drawing> drawing, const RigConfig& plan) : drawing_(std::move(drawing)) {
    for (const auto& [name, authored] : MergedClips(plan)) {
        if (authored.Length <= 0) throw Error(QString("The rig's clip \"%1\" has no length").arg(name));
        Clip& clip = clips_[name] = {authored.Length};
        for (const auto& [track, curve] : authored.Tracks) {
            for (const QString& id : track.section('.', 0, 0).split(',')) {
                const int bone = BoneIndex(id);
                for (const Channel channel : ChannelsOf(track)) {
                    // Bones that this drawing lacks are skipped, so one plan can serve different
                    // drawings. The channel name is checked even for them.
                    if (bone >= 0) clip.tracks.push_back({bone, channel, curve});
                }
            }
        }
    }
}

const Rig::Clip* Rig::Find(const QString& clip) const {
    const auto found = clips_.find(clip);
    return found == clips_.end() ? nullptr : &found->second;
}

Rig::Placement Rig::Place(const Pose& pose, int group) const {
    const double unit = drawing_->viewBox.height() / 100;
    Placement placement;
    const auto apply = [&](const BonePose& bone, QPointF pivot) {
        placement.transform *= AboutPivot(pivot, QPointF(bone.x, bone.y) * unit, bone.rotate, bone.scaleX, bone.scaleY);
        placement.opacity *= bone.opacity;
    };
    // Goes from the group outwards to its topmost parent, since each product applies the new
    // transform after those already gathered. Opacities multiply along the same way.
    for (int bone = group; bone >= 0; bone = drawing_->groups[bone].parent) {
        apply(pose[bone], drawing_->groups[bone].pivot);
    }
    if (drawing_->groups[group].id != u"shadow") apply(pose[pose.size() - 2], {});
    apply(pose.back(), {});
    return placement;
}

int Rig::BoneIndex(const QString& id) const {
    const int groups = static_cast<int>(drawing_->groups.size());
    return id == u"figure" ? groups : id == u"root" ? groups + 1 : drawing_->IndexOf(id);
}

REGISTER_ASSETS(RigConfig);

}  // namespace vellmoor
