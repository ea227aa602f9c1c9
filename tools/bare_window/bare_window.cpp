// The yardstick that the bench holds the game against: an empty Qt Quick window of the game's size, as plain as such a
// window can be (no QML, nothing loaded into it), drawn as the game draws, on the thread that steps it. With --moving
// it moves one small picture over a full-window background, for what the window system and the renderer cost at the
// display's rate.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

constexpr auto kMoving = R"(import QtQuick
Window {
    width: 540; height: 960; visible: true
    Rectangle {
        anchors.fill: parent
        gradient: Gradient { GradientStop { position: 0; color: "#203040" } GradientStop { position: 1; color: "#a06040" } }
    }
    Rectangle {
        width: 40; height: 40; radius: 20; y: 460; color: "white"
        NumberAnimation on x { from: 0; to: 500; duration: 2000; loops: Animation.Infinite }
    }
})";

}  // namespace

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    if (QGuiApplication::arguments().contains("--moving")) {
        QQmlApplicationEngine qml;
        qml.loadData(kMoving);
        if (qml.rootObjects().isEmpty()) return 1;
        return QGuiApplication::exec();
    }
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    return QGuiApplication::exec();
}
