#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/event.h"

// The running program: what it is, where it keeps things, and what the system tells it.
namespace vellmoor::Application {

QString Version();
// The game's package id, as the stores and the player's system name it. Its products' ids begin with it.
QString Identifier();
bool IsDevelopmentBuild();

// Saves, preferences, downloads and the log.
QString DataFolder();
// The log, in the data folder.
QString LogPath();
// Files that may be lost at any time.
QString CacheFolder();
// The read-only files that ship with the program.
QString ShippedFolder();

// True when the window is minimised or the app suspended, false when it comes back.
inline Event<bool> OnPause;
inline Event<bool> OnFocus;
// Raised once, while every service is still alive. No frame follows, so handlers finish their work at once.
inline Event<> OnQuit;

// Ends the program after the current frame.
void Quit(int exitCode = 0);
bool IsQuitRequested();
// Quits, and starts the program again as it was started, once the engine has gone: by then the saves' queues have
// drained and the data folder is free for the new copy.
void Restart();
bool IsRestartRequested();

// The command line that a restart starts again. The game's main gives it; a program that gives none (the tests, the
// playtest tool) is not started again.
void StartedWith(std::vector<std::string> arguments);
// How the new copy is started: by default this process becomes it, with the same executable and arguments. A test
// puts its own in place to see what would be started.
using ProgramStart = std::function<void(const std::vector<std::string>& arguments)>;
void SetProgramStart(ProgramStart start);
// The engine's last act: starts the program again when a restart was asked for.
void StartAgainIfRequested();

// Throws an Error for the player to read when the XDG folders have no home to lie in.
void RequireHomeFolder();
// Puts all of the player's files under `folder` in place of the XDG folders.
void OverrideDataFolder(const QString& folder);

}  // namespace vellmoor::Application
