#pragma once

#include <QPointF>

class QWindow;

// The one pointer (the left mouse button or the first finger) and the back key, as they stand in this frame.
// Presses show here whichever item takes them, also while touch is blocked.
namespace vellmoor::Input {

bool PointerPressed();
bool PointerReleased();
bool IsPointerDown();
// As a world position; see placement.h.
QPointF PointerPosition();

// Escape, the mouse's back button or a phone's back key.
bool BackPressed();

void Install(QWindow& window);

}  // namespace vellmoor::Input
