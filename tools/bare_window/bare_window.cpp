// The yardstick that the bench holds the game against: an empty window of the game's size, shown as a plain Qt Quick
// program of a few lines shows it (an application, a QML engine and a window with nothing in it), with Qt's own
// defaults. With --moving it moves one small picture over a full-window background, drawn as the game draws, on the
// thread that steps it, for what the window system and the renderer cost at the display's rate.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

constexpr auto kEmpty = "import QtQuick\nWindow { visible: true; width: 540; height: 960 }";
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
    const bool isMoving = argc > 1 && qstrcmp(argv[1], "--moving") == 0;
    if (isMoving) qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(isMoving ? kMoving : kEmpty);
    if (qml.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
