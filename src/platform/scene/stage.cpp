#include "platform/scene/stage.h"

#include <malloc.h>
#include <private/qquickwindow_p.h>

#include <QQmlComponent>
#include <QRegularExpression>

#include "platform/async/frame_loop.h"
#include "platform/scene/placement.h"
#include "platform/scene/qml_types.h"
#include "platform/system/error.h"

namespace vellmoor::Stage {
namespace {

std::unique_ptr<QQmlEngine> engine;
std::unique_ptr<QQuickWindow> window;
QQuickItem* root = nullptr;
std::function<void(QQuickWindow&)> whenWindowIsMade;

// Where the window's shape differs from the canvas's, the sides show the screen itself, enlarged to cover the window,
// blurred and dimmed, in place of flat bars. With a graphics card a shader blurs a finer copy; without one the
// processor blurs a coarse copy, which is then enlarged smoothly.
constexpr auto kSurround = R"(
import QtQuick
import Vellmoor

Item {
    id: surround

    required property Item stage
    required property size canvas
    readonly property bool shaded: GraphicsInfo.api > GraphicsInfo.Software
    readonly property real cover: Math.max(width / canvas.width, height / canvas.height)

    anchors.fill: parent
    z: -1
    visible: stage !== null && (stage.x > 0.5 || stage.y > 0.5)

    ShaderEffectSource {
        id: picture
        anchors.centerIn: parent
        width: surround.canvas.width * surround.cover
        height: surround.canvas.height * surround.cover
        sourceItem: surround.stage
        live: surround.visible
        visible: false
        smooth: true
        mipmap: surround.shaded
        textureSize: surround.shaded ? Qt.size(270, 480) : Qt.size(36, 64)
        // The processor reads the copy as it stands, top row first.
        textureMirroring: surround.shaded ? ShaderEffectSource.MirrorVertically : ShaderEffectSource.NoMirroring
    }
    Loader {
        anchors.fill: picture
        active: surround.shaded
        sourceComponent: ShaderEffect {
            property variant source: picture
            property point spread: Qt.point(0.025, 0.014)
            fragmentShader: "qrc:/effects/surround.frag.qsb"
        }
    }
    Loader {
        anchors.fill: picture
        active: !surround.shaded
        sourceComponent: BlurredCopy { source: picture; radius: 1 }
    }
    Rectangle { anchors.fill: parent; color: "#99120c19" }
}
)";

// The Qt modules that the game's QML imports, with those they import in turn, and the Debian package of each. Qt's
// libraries do not bring them, so a system can lack one while the program still links.
constexpr std::pair<const char*, const char*> kQtModules[] = {{"QtQml", "qml6-module-qtqml"},
                                                              {"QtQml.Models", "qml6-module-qtqml-models"},
                                                              {"QtQml.WorkerScript", "qml6-module-qtqml-workerscript"},
                                                              {"QtQuick", "qml6-module-qtquick"},
                                                              {"QtQuick.Particles", "qml6-module-qtquick-particles"}};

// Without them no scene loads, so the game stops before its first one and says what to install.
void RequireQtModules() {
    QString imports;
    for (const auto& [module, package] : kQtModules) imports += QString("import %1\n").arg(module);
    QQmlComponent component(engine.get());
    component.setData((imports + "QtObject {}\n").toUtf8(), QUrl("qrc:/QtModules.qml"));
    if (!component.isError()) return;

    // Qt names the first module that it could not find, which may be one that another imports.
    const QString problem = component.errorString().trimmed();
    const QString missing = QRegularExpression(R"re(module "([^"]+)" is not installed)re").match(problem).captured(1);
    const auto known = std::ranges::find(kQtModules, missing, [](const auto& row) { return QString(row.first); });
    throw Error(
        known != std::end(kQtModules)
            ? QString("Vellmoor cannot start: Qt's QML module %1 is not installed (on Debian 12: apt install %2)")
                  .arg(missing, known->second)
            : "Vellmoor cannot start: Qt's QML modules do not load: " + problem);
}

void Surround() {
    QQmlComponent component(engine.get());
    component.setData(kSurround, QUrl("qrc:/Surround.qml"));
    if (component.isError()) throw Error("The window's surround does not load: " + component.errorString());
    QObject* surround = component.createWithInitialProperties(
        {{"stage", QVariant::fromValue(root)}, {"canvas", QSizeF(kWidth, kHeight)}});
    if (!surround) throw Error("The window's surround does not load: " + component.errorString());
    surround->setParent(window->contentItem());
    qobject_cast<QQuickItem*>(surround)->setParentItem(window->contentItem());
}

// The least size is only a wish to the desktop, and a program may resize the window as it likes. A window found
// smaller is asked back to the least size. Until it grows, or where the desktop will not let it, the canvas keeps the
// scale at which its text reads, centred, and the window shows what fits.
void HoldLeastSize() {
    const QSize least = window->size().expandedTo(kMinimumWindow);
    if (least != window->size()) window->resize(least);
}

void FitToWindow() {
    const QSizeF space = window->size();
    const qreal least = qreal(kMinimumWindow.width()) / kWidth;
    const qreal scale = std::max(least, std::min(space.width() / kWidth, space.height() / kHeight));
    if (space.width() < kMinimumWindow.width() || space.height() < kMinimumWindow.height()) {
        // Not from within the change of size that is being reported.
        QMetaObject::invokeMethod(window.get(), HoldLeastSize, Qt::QueuedConnection);
    }
    const QSizeF margins = space - QSizeF(kWidth, kHeight) * scale;
    // A hidden window does not resize its content by itself.
    window->contentItem()->setSize(space);
    root->setScale(scale);
    root->setPosition(QPoint(qRound(margins.width() / 2), qRound(margins.height() / 2)));
}

void MakeWindow() {
    window = std::make_unique<QQuickWindow>();
    window->setTitle("Vellmoor");
    window->setColor(QColor(0x12, 0x0c, 0x19));
    window->setMinimumSize(kMinimumWindow);
    window->resize(kWidth, kHeight);
    if (whenWindowIsMade) std::exchange(whenWindowIsMade, nullptr)(*window);
}

}  // namespace

QQuickItem* Root() {
    return root;
}

QQuickWindow& Window() {
    if (!window) MakeWindow();
    return *window;
}

bool HasWindow() {
    return window != nullptr;
}

void AfterNextDrawing(std::function<void()> action) {
    if (!window) return;
    QObject::connect(
        window.get(), &QQuickWindow::frameSwapped, window.get(),
        [action = std::move(action)] { FrameLoop::Post(Phase::EndOfFrame, action); }, Qt::SingleShotConnection);
}

void ReleaseRendererCaches() {
    if (window) {
        window->releaseResources();
        // That leaves the batches themselves: the renderer never lets one go while it lives, and hands it, with its
        // buffers in the graphics driver, on to whatever it draws next, so that over a session nearly every batch grows
        // to the size of the largest particle field. So the renderer goes too, as when the window closes; the items
        // keep their nodes, and the next drawing makes a new renderer for them.
        QMetaObject::invokeMethod(window.get(), "cleanupSceneGraph", Qt::DirectConnection);
    }
    malloc_trim(0);
}

void MakeWindowWhenAsked(std::function<void(QQuickWindow&)> whenMade) {
    whenWindowIsMade = std::move(whenMade);
}

QQmlEngine& Qml() {
    return *engine;
}

qreal PixelScale() {
    return root->scale() * window->effectiveDevicePixelRatio();
}

void UpdateLayout() {
    QQuickWindowPrivate::get(window.get())->polishItems();
    FollowParents();
}

void Create() {
    QmlTypes::RegisterAll();
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath("qrc:/qml");
    RequireQtModules();

    root = new QQuickItem(Window().contentItem());
    root->setSize(QSizeF(kWidth, kHeight));
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setClip(true);
    QObject::connect(window.get(), &QWindow::widthChanged, root, FitToWindow);
    QObject::connect(window.get(), &QWindow::heightChanged, root, FitToWindow);
    // The window may have been shown, and fitted to the screen, before the canvas was there.
    FitToWindow();
    Surround();
    FrameLoop::EveryFrame(Phase::Destruction, Owner::Forever(), UpdateLayout);
}

void Close() {
    FollowParents();
    window.reset();
    whenWindowIsMade = nullptr;
    root = nullptr;
    engine.reset();
}

}  // namespace vellmoor::Stage
