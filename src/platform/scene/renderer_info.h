#pragma once

#include <QString>
#include <optional>

class QOpenGLContext;
class QQuickWindow;

namespace vellmoor {

// What the renderer of a window tells of itself, for testers' reports. A field it cannot tell is empty, or none.
struct RendererInfo {
    // The graphics device, as its driver names it.
    QString model;
    // The graphics interface with its version, and the driver's.
    QString api;
    // The version of the shading language.
    QString shaderLevel;
    // Only some drivers report it, each through an extension of its own.
    std::optional<int> memoryMegabytes;

    // Asks the window's own renderer, on the thread that draws it.
    static RendererInfo Of(QQuickWindow& window);
    // Asks an OpenGL context that is current on this thread.
    static RendererInfo OfOpenGl(QOpenGLContext& context);
};

}  // namespace vellmoor
