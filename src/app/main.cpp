#include <unistd.h>
#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/game.h"
#include "platform/engine.h"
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
    return {.dataFolder = parser.value("data-dir")};
}

// Once the engine has let go of the data folder.
[[noreturn]] void StartAgain(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "Vellmoor cannot start itself again: %s\n", std::strerror(errno));
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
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
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    if (Application::IsRestartRequested()) StartAgain(arguments);
    return exitCode;
}
