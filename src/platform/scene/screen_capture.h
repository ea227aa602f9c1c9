#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "platform/async/task.h"

// Pictures of the game's own window, for reports.
namespace vellmoor::ScreenCapture {

// Waits for the end of this frame, when everything has moved and laid out, and draws the window as the player sees it.
Task<QImage> CaptureAtEndOfFrame();

// At the end of this frame, has the renderer draw the window into a target of the screen's size and read its pixels
// back, as 32-bit ARGB. On screen the pixels come with a later frame. None when the renderer gives back no picture, in
// time or at all, or one of another size.
Task<std::optional<QImage>> ReadBackAtEndOfFrame();

// PNG bytes; empty for an empty image.
QByteArray EncodePng(const QImage& image);

}  // namespace vellmoor::ScreenCapture
