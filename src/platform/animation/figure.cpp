/*
 * Plays a rig's clips and draws the resulting pose as a tree of part nodes. Play swaps the current
 * clip and remembers the one before, Animate advances the clocks, and updatePaintNode works out
 * the pose, places the parts and washes them with the flash or the tint. Two clocks run side by
 * side: time_ drives the current clip, while age_ runs on through clip changes for the ambient
 * clip and the flash. Clip pointers come from rig_, so SetSource clears them together with it.
 */
#include "platform/animation/figure.h"

#include "platform/animation/part_node.h"
#include "platform/scene/stage.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

constexpr double kBlendSeconds = 0.12;
constexpr double kFlashSeconds = 0.22;

// Finer than the screen, since parts turn and grow; in steps, so that figures of similar sizes share their rasters.
qreal DensityFor(double scale) {
    // Rounds up to the next half power of two, between 0.25 and 4. With a pixel scale of 1, a
    // scale of 1 gives 1.25 and so a density of about 1.41, which scales from just above 0.8 to
    // about 1.13 share.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(scale * Stage::PixelScale() * 1.25, 0.25, 4.0))) / 2);
}

Drawing::Piece RasterOf(const Drawing& art, int group, qreal density) {
    // Without shaders a part keeps its pixels, since its silhouette (the flash of a hit, a wash of colour) is drawn
    // from them.
    return art.Rasterise(group, density, art.viewBox.adjusted(-60, -60, 60, 60), !PartNode::WashesByShader());
}

// Every part of every skin, and without shaders its silhouettes: white for the flash and each of the other colours.
void PreloadWashes(const Drawing& art, qreal density, const QVariantList& washes = {}) {
    for (int group = 0; group < std::ssize(art.groups); ++group) {
        const Drawing::Piece piece = RasterOf(art, group, density);
        PartNode::PreloadWash(piece, Qt::white);
        for (const QVariant& wash : washes) PartNode::PreloadWash(piece, QColor::fromString(wash.toString()));
    }
}

struct FigureNode : QSGTransformNode {
    Ref<const Rig> rig;
    QString skin;
    qreal density = 0;
    std::vector<std::pair<int, PartNode*>> parts;
};

}  // namespace

Figure::Figure(QQuickItem* parent) : StatePlayer(parent) {
    static int made = 0;
    phase_ = std::fmod(made++ * 1.618, 7);
    setFlag(ItemHasContents);
    setTransformOrigin(Bottom);
}

void Figure::Preload(const QString& address, double zoom) {
    if (!Stage::Window().isVisible()) return;
    PreloadWashes(Rig::Load(address)->Art(), DensityFor(zoom));
}

void Figure::SetSource(const QString& address) {
    if (std::exchange(source_, address) == address) return;
    rig_ = nullptr;
    playing_ = nullptr;
    previous_ = {};
    Enter({}, 0);
    if (!address.isEmpty()) Guarded([&] { rig_ = Rig::Load(address); });
    SetZoom(zoom_);
    if (rig_) Play(restingClip_, true);
}

void Figure::SetRestingClip(const QString& clip) {
    // A clip played once is left to finish, and after Perform the new resting clip follows it. Any
    // looping clip gives way at once.
    if (std::exchange(restingClip_, clip) != clip && rig_ && Loops()) Play(clip, true);
}

void Figure::SetZoom(double zoom) {
    zoom_ = zoom;
    const QRectF box = rig_ ? rig_->Art().viewBox : QRectF();
    // The drawing's y = 0 is the ground, so only what lies above it counts as height: a viewBox
    // from -200 to 20 is 200 high at zoom 1.
    setImplicitSize(box.width() * zoom, -box.top() * zoom);
}

void Figure::Play(const QString& clip, bool loop) {
    if (!HasClip(clip)) return Log::Warning(QString("The figure %1 has no clip \"%2\"").arg(source_, clip));
    // What has not been seen yet is not blended from.
    if (time_ > 0) previous_ = {playing_, ClipTime(), Loops()};
    playing_ = rig_->Find(clip);
    returnsToRest_ = false;
    Enter(clip, playing_->length, loop);
}

bool Figure::IsInMotion() const {
    // Blending into a loop, or flashing from a hit, is not scenery yet.
    return StatePlayer::IsInMotion() || (previous_.clip && time_ < kBlendSeconds) ||
           (flashedAt_ >= 0 && age_ - flashedAt_ < kFlashSeconds);
}

Task<> Figure::PlayAndWait(const QString& clip) {
    Play(clip);
    return WaitForState(clip);
}

void Figure::Perform(const QString& clip) {
    Play(clip);
    // Set after Play, which clears it. The check keeps an unknown clip, which Play refuses, from
    // ending whatever runs now.
    if (CurrentState() == clip) returnsToRest_ = true;
}

QRectF Figure::Bounds() const {
    return rig_ ? ToItem().mapRect(rig_->Art().viewBox) : QRectF();
}

void Figure::Animate(double seconds) {
    time_ += seconds;
    age_ += seconds;
    if (returnsToRest_ && HasFinished()) Play(restingClip_, true);
    update();
}

QTransform Figure::ToItem() const {
    const QRectF box = rig_->Art().viewBox;
    const double scale = fit ? std::min(width() / box.width(), height() / box.height()) : zoom_;
    const QPointF anchor = fit ? box.center() : QPointF();
    const QPointF place(width() / 2, fit ? height() / 2 : height());
    // Unless it fits, the drawing's origin lands on the middle of the bottom edge. In an item of
    // 100 by 200 at zoom 2, the point (10, -50) goes to (70, 100), or mirrored to (30, 100).
    return AboutPivot(anchor, place - anchor, 0, mirrored ? -scale : scale, scale);
}

Rig::Pose Figure::CurrentPose() const {
    Rig::Pose pose = rig_->RestPose();
    const double blend = previous_.clip ? std::min(time_ / kBlendSeconds, 1.0) : 1;
    // The two weights add up to 1: 0.03 seconds into the new clip, the old one still counts for
    // 0.75. The ambient clip comes on top at its full weight.
    if (blend < 1) previous_.clip->AddTo(pose, previous_.time, previous_.loops, 1 - blend);
    if (playing_) playing_->AddTo(pose, ClipTime(), Loops(), blend);
    if (const Rig::Clip* ambient = rig_->Find("ambient")) ambient->AddTo(pose, age_ + phase_, true);
    return pose;
}

// Poses are worked out only here, so a figure that is not drawn costs no more than its clock.
QSGNode* Figure::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owns the old tree from here on, so returning null without a rig also deletes it.
    std::unique_ptr<FigureNode> node(static_cast<FigureNode*>(old));
    if (!rig_) return nullptr;
    const Drawing& art = rig_->Art();
    const QTransform toItem = ToItem();
    // The vertical scale, since mirroring makes the horizontal one negative.
    const qreal density = DensityFor(toItem.m22());
    if (!node || node->rig != rig_ || node->skin != skin_ || node->density != density) {
        auto fresh = std::make_unique<FigureNode>();
        std::tie(fresh->rig, fresh->skin, fresh->density) = std::tie(rig_, skin_, density);
        for (int group = 0; group < std::ssize(art.groups); ++group) {
            // A group without a skin falls back to the current one, and so belongs to all of them.
            if (art.groups[group].data.value("skin", skin_) != skin_) continue;
            fresh->parts.emplace_back(group, new PartNode(RasterOf(art, group, density), true));
            fresh->appendChildNode(fresh->parts.back().second);
        }
        node = std::move(fresh);
        if (!washes_.isEmpty()) PreloadWashes(art, density, washes_);
    }

    const Rig::Pose pose = CurrentPose();
    // The flash fades in a straight line: 0.11 seconds after it began it is at 0.5. Before the
    // first one, flashedAt_ is -1, which already gives less than 0 and is clamped.
    const double flash = std::clamp(std::max(pose.back().flash, 1 - (age_ - flashedAt_) / kFlashSeconds), 0.0, 1.0);
    // A part takes one wash at a time, so the flash replaces the tint while it is stronger than
    // half of it: over a tint of 0.6, down to 0.3.
    const QColor wash = flash > tint_.alphaF() / 2 ? QColor::fromRgbF(1, 1, 1, static_cast<float>(flash)) : tint_;
    for (const auto& [group, part] : node->parts) {
        const Rig::Placement placement = rig_->Place(pose, group);
        part->Place(placement.transform * toItem, placement.opacity);
        if (art.groups[group].id != u"shadow") part->Wash(wash);
    }
    return node.release();
}

REGISTER_QML_TYPES(Figure);

}  // namespace vellmoor
