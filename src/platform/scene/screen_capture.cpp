#include "platform/scene/screen_capture.h"

#include <QBuffer>

#include "platform/scene/stage.h"

namespace vellmoor {

Task<QImage> ScreenCapture::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    Stage::UpdateLayout();
    co_return Stage::Window().grabWindow();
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
