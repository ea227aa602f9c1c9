/*
 * Fills a RendererInfo from the graphics driver where it can, and otherwise from what Qt knows.
 * Of() picks the path: an OpenGL window whose context is current, or can be made so, goes to
 * OfOpenGl(), which reads the driver's strings and then seeks the video memory in two ways. Any
 * other window gets a model and an interface name, with shaderLevel empty and memoryMegabytes
 * unset.
 */
#include "platform/scene/renderer_info.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qopenglcontext_platform.h>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace vellmoor {
namespace {

// GL_NVX_gpu_memory_info, in kilobytes.
constexpr unsigned kNvidiaTotalMemory = 0x9048;
// GLX_MESA_query_renderer, in megabytes.
constexpr int kMesaVideoMemory = 0x8187;

// glGetString() gives null on an error; that becomes an empty string, which callers test before
// they put a prefix to it.
QString Text(QOpenGLFunctions& gl, unsigned name) {
    const auto* text = reinterpret_cast<const char*>(gl.glGetString(name));
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// The driver of the X server's own GL: it reports its memory through GLX alone.
std::optional<int> MesaMemory(QOpenGLContext& context) {
#if QT_CONFIG(xcb_glx_plugin)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The first test fails off X11, the second for a context made through EGL, where the GLX calls
    // below have nothing to ask.
    if (!x11 || !context.nativeInterface<QNativeInterface::QGLXContext>()) return std::nullopt;
    using Extensions = const char* (*)(Display*, int);
    const auto extensions = reinterpret_cast<Extensions>(context.getProcAddress("glXQueryExtensionsString"));
    const char* names = extensions ? extensions(x11->display(), 0) : nullptr;
    // Splitting at the spaces matches the whole name only, not a longer extension name that
    // contains it.
    if (!names || !QByteArray(names).split(' ').contains("GLX_MESA_query_renderer")) return std::nullopt;
    using Query = int (*)(int, unsigned*);
    const auto query = reinterpret_cast<Query>(context.getProcAddress("glXQueryCurrentRendererIntegerMESA"));
    unsigned megabytes = 0;
    if (query && query(kMesaVideoMemory, &megabytes) && megabytes > 0) return static_cast<int>(megabytes);
#else
    Q_UNUSED(context);
#endif
    return std::nullopt;
}

QString ApiName(QSGRendererInterface::GraphicsApi api) {
    switch (api) {
        case QSGRendererInterface::Software:
            return "Software";
        case QSGRendererInterface::OpenVG:
            return "OpenVG";
        case QSGRendererInterface::OpenGL:
            return "OpenGL";
        case QSGRendererInterface::Vulkan:
            return "Vulkan";
        case QSGRendererInterface::Direct3D11:
            return "Direct3D 11";
        case QSGRendererInterface::Metal:
            return "Metal";
        default:
            // An interface not listed gives an empty name, so Of() can return with both model and
            // api empty.
            return {};
    }
}

}  // namespace

RendererInfo RendererInfo::OfOpenGl(QOpenGLContext& context) {
    QOpenGLFunctions& gl = *context.functions();
    RendererInfo info;
    info.model = Text(gl, GL_RENDERER);
    const QString version = Text(gl, GL_VERSION);
    // An OpenGL ES version says so itself.
    info.api = version.isEmpty() || context.isOpenGLES() ? version : "OpenGL " + version;
    const QString language = Text(gl, GL_SHADING_LANGUAGE_VERSION);
    // On desktop OpenGL "4.60" becomes "GLSL 4.60"; an ES string already names its language.
    info.shaderLevel = language.isEmpty() || context.isOpenGLES() ? language : "GLSL " + language;
    if (context.hasExtension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        gl.glGetIntegerv(kNvidiaTotalMemory, &kilobytes);
        // Whole megabytes: 8388608 kB give 8192. An error or a zero leaves the field unset, so
        // that the GLX query below is tried.
        if (gl.glGetError() == GL_NO_ERROR && kilobytes > 0) info.memoryMegabytes = kilobytes / 1024;
    }
    if (!info.memoryMegabytes) info.memoryMegabytes = MesaMemory(context);
    return info;
}

RendererInfo RendererInfo::Of(QQuickWindow& window) {
    QSGRendererInterface* renderer = window.rendererInterface();
    const QSGRendererInterface::GraphicsApi api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    if (api == QSGRendererInterface::OpenGL) {
        auto* context =
            static_cast<QOpenGLContext*>(renderer->getResource(&window, QSGRendererInterface::OpenGLContextResource));
        // The window draws on this thread, and makes its context current again before each frame.
        if (context && (QOpenGLContext::currentContext() == context || context->makeCurrent(&window))) {
            return OfOpenGl(*context);
        }
    }
    // An OpenGL window without a usable context ends here too, and its api is then plain "OpenGL"
    // with no version.
    RendererInfo info;
    info.model = window.sceneGraphBackend();
    info.api = ApiName(api);
    if (info.model.isEmpty()) info.model = info.api;
    return info;
}

}  // namespace vellmoor
