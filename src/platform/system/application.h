#pragma once

#include <QString>

#include "platform/async/event.h"

// The running program: what it is, where it keeps things, and what the system tells it.
namespace vellmoor::Application {

QString Version();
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
// Quits, and asks for the program to be started again as it was, once the data folder is free.
void Restart();
bool IsRestartRequested();

// Throws an Error for the player to read when the XDG folders have no home to lie in.
void RequireHomeFolder();
// Puts all of the player's files under `folder` in place of the XDG folders.
void OverrideDataFolder(const QString& folder);

}  // namespace vellmoor::Application
