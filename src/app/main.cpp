#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/system/error.h"

using namespace vellmoor;

namespace {

// Read before the window system is opened, so that --help and --version work without a display.
EngineOptions ParseOptions(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Vellmoor, a roguelike deck-builder.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"data-dir", "Keep saves, settings and downloads in <DIR>.", "DIR"});
    parser.process(application);
    return {.dataFolder = parser.value("data-dir")};
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Prepare();
    const EngineOptions options = ParseOptions(argc, argv);
    const QGuiApplication application(argc, argv);
    try {
        Engine engine(options);
        StartGame();
        return engine.Run();
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
