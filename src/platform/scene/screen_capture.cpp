#include "platform/scene/screen_capture.h"

#include <QBuffer>
#include <QQuickItemGrabResult>

#include "platform/async/time.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

// A window on screen draws its layer within a frame or two; one that has not by then is not drawing at all.
constexpr double kReadBackSeconds = 2;

}  // namespace

Task<QImage> ScreenCapture::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    Stage::UpdateLayout();
    co_return Stage::Window().grabWindow();
}

Task<std::optional<QImage>> ScreenCapture::ReadBackAtEndOfFrame() {
    co_await EndOfFrame();
    Stage::UpdateLayout();
    QQuickWindow& window = Stage::Window();
    const QSize target = window.size() * window.devicePixelRatio();
    QImage pixels;
    if (window.isExposed()) {
        // The renderer draws the whole window into a target of its own with the next frame, and its pixels come back
        // once that frame is drawn.
        const QSharedPointer<QQuickItemGrabResult> grab = window.contentItem()->grabToImage(target);
        if (!grab) co_return std::nullopt;
        const auto isReady = std::make_shared<bool>(false);
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, grab.data(), [isReady] { *isReady = true; });
        const double deadline = Time::RealNow() + kReadBackSeconds;
        co_await Until([isReady, deadline] { return *isReady || Time::RealNow() >= deadline; });
        if (*isReady) pixels = grab->image();
    } else {
        // A hidden window draws only when asked to, and then into a target of its own.
        pixels = window.grabWindow();
    }
    if (pixels.isNull() || pixels.size() != target) co_return std::nullopt;
    co_return pixels.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ScreenCapture::EncodePng(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace vellmoor
