/*
 * Draws a layered picture that covers the item, its layers swinging by named motions. SetSource
 * loads the drawing and checks its motions; Animate advances time_ and asks for a repaint;
 * updatePaintNode turns the layers into child nodes, reuses them from paint to paint and places
 * them by a sine of time_. Rasterising happens when the nodes are built, so an ordinary frame just
 * moves finished pictures. SetStill holds the clock at 0.
 */
#include "platform/animation/backdrop_view.h"

#include <numbers>

#include "platform/animation/part_node.h"
#include "platform/assets/rasters.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

// No motion takes a layer further than this from its place.
constexpr qreal kOverhang = 20;

// The reach of a sine wave with a period in seconds. Shift and degrees swing to both sides of the
// layer's place, while dimming goes one way, down from 1.
struct Motion {
    double period = 1;
    QPointF shift;
    double degrees = 0;
    double dimming = 0;
};

// A new motion must keep its layer within kOverhang, since moving layers are rasterised just that
// far beyond the view box: drift's 17 fits into 20.
const QHash<QString, Motion> kMotions = {
    {"", {}},
    {"drift", {.period = 23, .shift = {17, 0}}},
    {"bob", {.period = 4.3, .shift = {0, 5}}},
    {"sway", {.period = 5.6, .degrees = 0.9}},
    {"pulse", {.period = 3.7, .dimming = 0.4}},
};

bool IsStill(const Drawing::Group& layer) {
    return layer.data.value("motion").isEmpty();
}

// Each moving layer on its own, and each run of still ones flattened into one picture: the first and last layer of
// each.
std::vector<std::pair<int, int>> Pictures(const Drawing& art) {
    std::vector<std::pair<int, int>> pictures;
    for (int layer = 0; layer < std::ssize(art.groups); ++layer) {
        // Joining across a moving layer would change what lies over what. Layers with the motions
        // "", "", "bob", "" give the pairs (0,1), (2,2) and (3,3).
        const bool joinsThePictureBelow =
            !pictures.empty() && IsStill(art.groups[layer]) && IsStill(art.groups[pictures.back().second]);
        if (joinsThePictureBelow) {
            pictures.back().second = layer;
        } else {
            pictures.emplace_back(layer, layer);
        }
    }
    return pictures;
}

Drawing::Piece RasterOf(const Drawing& art, std::pair<int, int> layers) {
    // Testing the first layer is enough, as a picture of several layers holds still ones alone.
    const qreal margin = IsStill(art.groups[layers.first]) ? 0 : kOverhang;
    return art.Rasterise(layers.first, layers.second, std::min(Stage::PixelScale(), 2.0),
                         art.viewBox.adjusted(-margin, -margin, margin, margin));
}

struct BackdropNode : QSGTransformNode {
    Ref<const Drawing> drawing;
    qreal pixelScale = 0;
    // The layer that each child begins with.
    std::vector<int> layers;
};

}  // namespace

BackdropView::BackdropView(QQuickItem* parent) : AnimatedView(parent) {
    setFlag(ItemHasContents);
    setImplicitSize(Stage::kWidth, Stage::kHeight);
}

void BackdropView::Preload(const QString& address) {
    if (!Stage::Window().isVisible()) return;
    const Ref<const Drawing> art = Load(address);
    for (const auto& layers : Pictures(*art)) RasterOf(*art, layers);
}

Ref<const Drawing> BackdropView::Load(const QString& address) {
    const Ref<const Drawing> art = Drawing::Load(address);
    for (const Drawing::Group& layer : art->groups) {
        // Checked at loading because the lookup while painting gives a default Motion for an
        // unknown name, and the layer would stand there without a word.
        if (!kMotions.contains(layer.data.value("motion"))) {
            throw Error(QString("The layer \"%1\" of %2 has an unknown motion").arg(layer.id, address));
        }
    }
    return art;
}

void BackdropView::SetSource(const QString& address) {
    if (std::exchange(source_, address) == address) return;
    // Cleared first, so that a failed load leaves no picture instead of the previous one.
    drawing_ = nullptr;
    if (!address.isEmpty()) Guarded([&] { drawing_ = Load(address); });
    Q_EMIT sourceChanged();
}

void BackdropView::SetStill(bool isStill) {
    if (std::exchange(isStill_, isStill) == isStill) return;
    // Not drawn again each frame, it is drawn again when its size or the pixels' scale changes.
    if (isStill && !isWatchingSize_) {
        // The connections outlast a return to motion, so the flag keeps the next still phase from
        // making them twice.
        isWatchingSize_ = true;
        Rasters::UpdateOnRescale(this);
        connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
        connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    }
    time_ = 0;
    update();
    // Its particles come and go with it.
    Q_EMIT sourceChanged();
}

void BackdropView::Animate(double seconds) {
    if (isStill_) return;
    time_ += seconds;
    update();
}

QSGNode* BackdropView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Owns the old node from here on: it is deleted when there is no drawing or a new node
    // replaces it, and release() gives it back to the scene graph.
    std::unique_ptr<BackdropNode> node(static_cast<BackdropNode*>(old));
    if (!drawing_) return nullptr;
    // While the window is being resized the layers are stretched, and drawn anew only now and then.
    if (!node || node->drawing != drawing_ || std::abs(Stage::PixelScale() / node->pixelScale - 1) > 0.1) {
        // Nodes built at a pixel scale of 2 are kept between about 1.8 and 2.2.
        node = std::make_unique<BackdropNode>();
        node->drawing = drawing_;
        node->pixelScale = Stage::PixelScale();
        for (const auto& layers : Pictures(*drawing_)) {
            node->appendChildNode(new PartNode(RasterOf(*drawing_, layers)));
            node->layers.push_back(layers.first);
        }
    }

    const QRectF box = drawing_->viewBox;
    // The larger ratio leaves no gap, and the other side hangs over. A box of 1000 by 2000 in an
    // item of 1200 by 2000 is scaled by 1.2 and reaches 200 beyond the top and the bottom.
    const qreal scale = std::max(width() / box.width(), height() / box.height());
    const QTransform toItem = AboutPivot(box.center(), boundingRect().center() - box.center(), 0, scale, scale);
    for (int child = 0; child < node->childCount(); ++child) {
        const int index = node->layers[child];
        const Drawing::Group& layer = drawing_->groups[index];
        const Motion motion = kMotions[layer.data.value("motion")];
        // The layer's index shifts the phase, so that layers with the same motion do not swing in
        // step. Hence a still view does not show them all at their own places: at time 0 layer 1
        // stands at sin(1.9), about 0.95 of its reach.
        const double wave = std::sin(time_ / motion.period * 2 * std::numbers::pi + index * 1.9);
        // The motion comes before toItem, so its shift is in the drawing's units and grows with
        // the picture. For pulse the last value runs from 1 at wave -1 through 0.8 at 0 to 0.6 at
        // 1.
        static_cast<PartNode*>(node->childAtIndex(child))
            ->Place(AboutPivot(layer.pivot, motion.shift * wave, motion.degrees * wave) * toItem,
                    1 - motion.dimming * (wave + 1) / 2);
    }
    return node.release();
}

REGISTER_QML_TYPES(BackdropView);

}  // namespace vellmoor
