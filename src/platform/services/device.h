#pragma once

#include <QUrl>

#include "platform/async/event.h"

namespace vellmoor {

// The machine that the game runs on.
namespace Device {

QString Model();
QString OperatingSystem();
// A two-letter code.
QString Language();
// The same on every start with this data folder; it says nothing about the machine.
QString UniqueIdentifier();
int MemoryMegabytes();
// Whether there is a network at all. Nothing is sent to find out.
bool HasNetwork();
void ReleaseUnusedMemory();

QString ClipboardText();
void SetClipboardText(const QString& text);

// Hands a web or mail link to the system, and answers whether a program took it. Any other kind is refused, since
// links may come from remote configuration.
bool OpenUrl(const QUrl& url);
// The links opened so far.
const QList<QUrl>& OpenedUrls();

// Keeps the screen from going dark or locking for as long as the game runs: the desktop's screen saver is asked to
// hold off until the game quits. A desktop without one is left as it is. Under the harness it is only recorded.
void KeepScreenAwake();
bool IsScreenKeptAwake();

struct Isolation {
    // Opens the sound device all the same, for a measurement of what a player's game holds.
    bool keepsSound = false;
};
// Under the harness the game leaves the machine alone: links are only recorded, and no sound device is opened.
void Isolate(Isolation isolation = {});
bool IsIsolated();
// Isolated, and without the sound device.
bool IsSoundIsolated();
// Under the harness, the kinds of link ("mailto") for which the machine has no program.
void SetNoProgramFor(QStringList schemes);

}  // namespace Device

}  // namespace vellmoor
