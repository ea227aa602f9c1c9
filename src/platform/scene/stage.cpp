#include "platform/scene/stage.h"

#include <private/qquickwindow_p.h>

#include "platform/async/frame_loop.h"
#include "platform/scene/placement.h"
#include "platform/scene/qml_types.h"

namespace vellmoor::Stage {
namespace {

std::unique_ptr<QQmlEngine> engine;
std::unique_ptr<QQuickWindow> window;
QQuickItem* root = nullptr;

void FitToWindow() {
    const QSizeF space = window->size();
    const qreal scale = std::min(space.width() / kWidth, space.height() / kHeight);
    const QSizeF margins = space - QSizeF(kWidth, kHeight) * scale;
    root->setScale(scale);
    root->setPosition(QPoint(qRound(margins.width() / 2), qRound(margins.height() / 2)));
}

}  // namespace

QQuickItem* Root() {
    return root;
}

QQuickWindow& Window() {
    return *window;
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

    window = std::make_unique<QQuickWindow>();
    window->setTitle("Vellmoor");
    window->setColor(QColor(0x12, 0x0c, 0x19));
    window->setMinimumSize(QSize(kWidth, kHeight) / 3);
    window->resize(kWidth, kHeight);
    window->contentItem()->setSize(window->size());

    root = new QQuickItem(window->contentItem());
    root->setSize(QSizeF(kWidth, kHeight));
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setClip(true);
    QObject::connect(window.get(), &QWindow::widthChanged, root, FitToWindow);
    QObject::connect(window.get(), &QWindow::heightChanged, root, FitToWindow);
    FrameLoop::EveryFrame(Phase::Destruction, Owner::Forever(), UpdateLayout);
}

void Close() {
    FollowParents();
    window.reset();
    root = nullptr;
    engine.reset();
}

}  // namespace vellmoor::Stage
