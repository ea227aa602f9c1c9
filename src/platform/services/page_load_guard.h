#pragma once

#include <QString>
#include <QUrl>

class QObject;

namespace vellmoor::PageLoadGuard {

// Whether a page may load what it asks for at this address.
using Allows = bool (*)(const QUrl& url);

// The guard links the web engine, so it is a module of its own, loaded with the first page: a game that opens no page
// never maps the engine. The module's one entry point, found by this name, puts the guard on the profile of the
// engine's view `engineView`; it answers false, with the reason in `why`, when it cannot.
using Install = bool (*)(QObject* engineView, Allows allows, QString* why);
inline constexpr char kModule[] = "vellmoor-page-load-guard";
inline constexpr char kInstall[] = "vellmoor_install_page_load_guard";

}  // namespace vellmoor::PageLoadGuard
