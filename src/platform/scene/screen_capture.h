#pragma once

#include <QByteArray>
#include <QImage>

#include "platform/async/task.h"

// Pictures of the game's own window, for reports.
namespace vellmoor::ScreenCapture {

// Waits for the end of this frame, when everything has moved and laid out, and draws the window as the player sees it.
Task<QImage> CaptureAtEndOfFrame();

// PNG bytes; empty for an empty image.
QByteArray EncodePng(const QImage& image);

}  // namespace vellmoor::ScreenCapture
