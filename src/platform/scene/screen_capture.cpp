#include "platform/scene/screen_capture.h"

#include <QBuffer>

#include "platform/scene/stage.h"

namespace vellmoor {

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
    const QImage pixels = window.grabWindow();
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
