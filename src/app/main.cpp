#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/game.h"
#include "core/logging/i_logger.h"
#include "platform/engine.h"
#include "platform/services/desktop_notifications.h"
#include "platform/system/application.h"
#include "platform/system/error.h"

using namespace vellmoor;

namespace {

// Anything the player typed and the game would ignore is more likely a mistake than a wish for the defaults.
void CheckOptions(const QCommandLineParser& parser) {
    if (!parser.positionalArguments().isEmpty()) {
        throw Error("Vellmoor takes no argument \"" + parser.positionalArguments().first() + "\"; see --help");
    }
    if (!parser.isSet("data-dir")) return Application::RequireHomeFolder();
    if (parser.value("data-dir").isEmpty()) {
        throw Error("--data-dir was given no folder; name one, or leave the option out for the usual folder");
    }
}

// Read before the window system is opened, so that --help and --version work without a display.
EngineOptions ParseOptions(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Vellmoor, a roguelike deck-builder.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"data-dir", "Keep saves, settings and downloads in <DIR>.", "DIR"});
    parser.process(application);
    try {
        CheckOptions(parser);
    } catch (const Error& error) {
        // As the parser does for an option that it does not know.
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(1);
    }
    return {.dataFolder = parser.value("data-dir"),
            .showsWindowAtOnce = true,
            .buildsCanvasLater = true,
            .makesWindowWhenAsked = true};
}

}  // namespace

int main(int argc, char** argv) {
    // The session's timer starts the game this way to show a reminder while the game is closed.
    if (const auto shown = DesktopNotifications::ShowReminderIfAsked(argc, argv)) return *shown;
    Application::StartedWith({argv, argv + argc});
    Engine::Prepare();
    const EngineOptions options = ParseOptions(argc, argv);
    int exitCode = 0;
    {
        const QGuiApplication application(argc, argv);
        try {
            Engine engine(options);
            StartGame();
            exitCode = engine.Run();
            // The player has read why the game could not start; a script sees it too.
            if (Engine::StartUpRefusal()) exitCode = 1;
        } catch (const Error& error) {
            // To the terminal, and to the log when the data folder has one.
            LogError(error.what());
            return 1;
        }
    }
    return exitCode;
}
