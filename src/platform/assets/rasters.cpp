#include "platform/assets/rasters.h"

#include <QPainter>
#include <QPointer>
#include <QSGImageNode>
#include <chrono>
#include <deque>

#include "platform/async/frame_loop.h"
#include "platform/scene/stage.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

// Every graphics driver takes textures of this size.
constexpr int kLongestSide = 4096;

struct Cached {
    Ref<Raster> raster;
    quint64 lastUse = 0;
};

QHash<QString, Cached> cache;
quint64 uses = 0;
qsizetype cachedBytes = 0;
// What the screens on hand hold: a battle holds up to 18 MB of rasters, and in a change of screen the screen that goes
// and the one that comes are held at once. What else fits is kept for the popups over the screen and the battles after
// it; what the screens gone by drew goes once the next has been drawn. Every raster here is a texture in the driver
// (beside the painted views', which are not counted) or an image not shown yet. Below this, the run's battles draw
// their cards, enemies and icons again and again.
qsizetype budget = 28 << 20;

// Frees a quarter of the budget at a time, so that a full cache is not sorted for every new raster.
void Trim() {
    if (cachedBytes <= budget) return;
    std::map<quint64, QString> idle;
    for (const auto& [key, cached] : cache.asKeyValueRange()) {
        if (cached.raster.use_count() == 1) idle[cached.lastUse] = key;
    }
    for (const auto& [lastUse, key] : idle) {
        if (cachedBytes <= budget / 4 * 3) return;
        cachedBytes -= cache.take(key).raster->Bytes();
    }
}

Ref<Raster> Remember(const QString& key, const std::function<QImage()>& make, bool keepsPixels) {
    Ref<Raster> raster = cache.value(key).raster;
    const bool isNew = !raster;
    if (isNew) {
        raster = std::make_shared<Raster>(make(), keepsPixels);
        Rasters::OnMade(key);
        cachedBytes += raster->Bytes();
    }
    cache[key] = {raster, ++uses};
    if (isNew) Trim();
    return raster;
}

struct Ahead {
    QString key;
    QSize pixels;
    std::function<void(QPainter&)> draw;
};

// On the real clock, rasters are drawn ahead only in the first milliseconds of a frame that its own work has left,
// so that a frame that has much to do (the first of a screen) draws none, and the others still have the time to draw.
constexpr std::chrono::microseconds kAheadWithin(5'000);
std::deque<Ahead> ahead;
bool isAheadPosted = false;

// At the end of a frame, after its own work.
void PostDrawingAhead();

void DrawWaiting() {
    const auto began = FrameLoop::RealFrameBegan();
    while (!ahead.empty() && (!began || std::chrono::steady_clock::now() < *began + kAheadWithin)) {
        const Ahead next = std::move(ahead.front());
        ahead.pop_front();
        Guarded([&] { Rasters::Get(next.key, next.pixels, next.draw); });
    }
    if (!ahead.empty()) PostDrawingAhead();
}

void PostDrawingAhead() {
    if (std::exchange(isAheadPosted, true)) return;
    FrameLoop::Post(Phase::EndOfFrame, [] {
        isAheadPosted = false;
        DrawWaiting();
    });
}

// In place, when nothing else shares the plain pixels.
QImage Restyle(QImage plain, const RasterLook& look) {
    QImage image = std::move(plain).convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored(look.mirror, false);
    if (!look.greyed && look.tint == Qt::white) return image;

    const QRgb tint = qPremultiply(look.tint.rgba());
    const int red = qRed(tint), green = qGreen(tint), blue = qBlue(tint), alpha = qAlpha(tint);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        if (pixel == 0) continue;
        const int grey = qGray(pixel);
        const QRgb base = look.greyed ? qRgb(grey, grey, grey) : pixel;
        pixel = qRgba(qRed(base) * red / 255, qGreen(base) * green / 255, qBlue(base) * blue / 255,
                      qAlpha(pixel) * alpha / 255);
    }
    return image;
}

// Not a plain QSGNode: when something below one changes, the software renderer forgets the item's transform.
struct RasterNode : QSGTransformNode {
    RasterNode() : image(Stage::Window().createImageNode()) { image->setFiltering(QSGTexture::Linear); }

    QSGImageNode* image;
    Ref<Raster> raster;
};

// A raster that covers the whole of its rectangle keeps no alpha channel: the renderer then draws it without blending,
// in its opaque pass, and leaves out what lies wholly under it.
QImage WithoutAlphaIfOpaque(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255) return image;
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Draw(QSize pixels, const std::function<void(QPainter&)>& draw) {
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    painter.end();
    return image;
}

QString SizedKey(const QString& key, QSize pixels) {
    return key + QString::asprintf("|%dx%d", pixels.width(), pixels.height());
}

QString StyledKey(const QString& sizedKey, const RasterLook& look) {
    if (look == RasterLook()) return sizedKey;
    return sizedKey + QString::asprintf("|%x %d%d", look.tint.rgba(), look.greyed, look.mirror);
}

// The plain pixels that a look is made from: those of the plain raster while it keeps them, or else drawn for the look
// alone. They are not cached for it, since a tinted or greyed picture is mostly shown only so: its plain pixels would
// sit in the cache as an image that nothing shows.
QImage PlainForALook(const QString& sizedKey, QSize pixels, const std::function<void(QPainter&)>& draw) {
    if (const auto cached = cache.constFind(sizedKey); cached != cache.cend() && !cached->raster->Image().isNull())
        return cached->raster->Image();
    Rasters::OnMade(sizedKey);
    return Draw(pixels, draw);
}

// A raster whose image was let go cannot be shown again once the window's graphics are lost: it is drawn anew.
void ForgetTheUnshowable() {
    for (auto cached = cache.begin(); cached != cache.end();) {
        if (!cached->raster->Image().isNull()) {
            ++cached;
            continue;
        }
        cachedBytes -= cached->raster->Bytes();
        cached = cache.erase(cached);
    }
}

}  // namespace

Raster::Raster(QImage image, bool keepsPixels)
    : image_(WithoutAlphaIfOpaque(std::move(image))),
      size_(image_.size()),
      bytes_(image_.sizeInBytes()),
      keepsPixels_(keepsPixels) {}

Raster::~Raster() = default;

QSGTexture* Raster::Texture() {
    if (texture_ || image_.isNull()) return texture_.get();
    QQuickWindow& window = Stage::Window();
    static QPointer<QQuickWindow> watched;
    if (watched != &window) {
        watched = &window;
        QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, &window, ForgetTheUnshowable);
    }
    texture_.reset(window.createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
    QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, texture_.get(), [this] { texture_.reset(); });
    // The texture has its own copy of the pixels once it is uploaded. A hidden window is drawn only to be grabbed, and
    // loses its graphics after each grab, so there the image stays to make the texture again.
    if (!keepsPixels_ && window.isVisible()) image_ = QImage();
    return texture_.get();
}

Ref<Raster> Rasters::Get(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw,
                         const RasterLook& look, bool keepsPixels) {
    if (look != RasterLook()) {
        const QString plainKey = SizedKey(key, pixels);
        return Remember(
            StyledKey(plainKey, look), [&] { return Restyle(PlainForALook(plainKey, pixels, draw), look); },
            keepsPixels);
    }
    return Remember(SizedKey(key, pixels), [&] { return Draw(pixels, draw); }, keepsPixels);
}

void Rasters::DrawAhead(const QString& key, QSize pixels, std::function<void(QPainter&)> draw) {
    if (cache.contains(SizedKey(key, pixels))) return;
    ahead.push_back({key, pixels, std::move(draw)});
    PostDrawingAhead();
}

int Rasters::WaitingToBeDrawn() {
    return static_cast<int>(ahead.size());
}

QImage Rasters::Pixels(const QString& key, QSize pixels, const std::function<void(QPainter&)>& draw,
                       const RasterLook& look) {
    if (const auto cached = cache.constFind(StyledKey(SizedKey(key, pixels), look)); cached != cache.cend()) {
        if (!cached->raster->Image().isNull()) return cached->raster->Image();
        return look == RasterLook() ? Draw(pixels, draw) : Restyle(Draw(pixels, draw), look);
    }
    return Get(key, pixels, draw, look)->Image();
}

QSize Rasters::PixelsFor(QSizeF designSize, qreal oversampling) {
    const QSize limit(kLongestSide, kLongestSide);
    const QSize pixels = (designSize * Stage::PixelScale() * oversampling).toSize().expandedTo({1, 1});
    return pixels.boundedTo(limit) == pixels ? pixels : pixels.scaled(limit, Qt::KeepAspectRatio);
}

QSGNode* Rasters::Show(QSGNode* oldNode, Ref<Raster> raster, const QRectF& target) {
    auto* node = oldNode ? static_cast<RasterNode*>(oldNode) : new RasterNode;
    if (node->raster != raster) {
        node->image->setTexture(raster->Texture());
        node->image->setSourceRect(QRect({}, raster->Size()));
        node->raster = std::move(raster);
    }
    node->image->setRect(target);
    if (!oldNode) node->appendChildNode(node->image);
    return node;
}

void Rasters::UpdateOnRescale(QQuickItem* item) {
    QObject::connect(Stage::Root(), &QQuickItem::scaleChanged, item, &QQuickItem::update);
    QObject::connect(&Stage::Window(), &QWindow::screenChanged, item, &QQuickItem::update);
}

qsizetype Rasters::CachedBytes() {
    return cachedBytes;
}

qsizetype Rasters::HeldBytes() {
    qsizetype held = 0;
    for (const Cached& cached : std::as_const(cache)) {
        if (cached.raster.use_count() > 1) held += cached.raster->Bytes();
    }
    return held;
}

quint64 Rasters::UsesSoFar() {
    return uses;
}

void Rasters::LetGoUnusedSince(quint64 mark) {
    for (auto cached = cache.begin(); cached != cache.end();) {
        if (cached->raster.use_count() == 1 && cached->lastUse <= mark) {
            cachedBytes -= cached->raster->Bytes();
            cached = cache.erase(cached);
        } else {
            ++cached;
        }
    }
}

void Rasters::SetBudget(qsizetype bytes) {
    budget = bytes;
    Trim();
}

void Rasters::Clear() {
    ahead.clear();
    isAheadPosted = false;
    cache.clear();
    cachedBytes = 0;
}

}  // namespace vellmoor
