#include "platform/services/device.h"

#include <malloc.h>
#include <unistd.h>

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QGuiApplication>

#include "platform/async/frame_loop.h"
#include "platform/scene/stage.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace vellmoor {
namespace {

constexpr auto kIdentifierKey = "device-id";

bool isIsolated = false;
bool keepsSound = false;
bool isScreenKeptAwake = false;
QList<QUrl> openedUrls;
QStringList noProgramFor;

}  // namespace

QString Device::Model() {
    return "PC (" + QSysInfo::currentCpuArchitecture() + ")";
}

QString Device::OperatingSystem() {
    return QSysInfo::prettyProductName();
}

QString Device::Language() {
    const QLocale locale;
    return locale.language() == QLocale::C ? "en" : QLocale::languageToCode(locale.language());
}

QString Device::UniqueIdentifier() {
    if (Preferences::GetString(kIdentifierKey).isEmpty()) {
        const qulonglong high = Random::Independent().Next();
        const qulonglong low = Random::Independent().Next();
        Preferences::SetString(kIdentifierKey, QString::asprintf("%016llx%016llx", high, low));
    }
    return Preferences::GetString(kIdentifierKey);
}

int Device::MemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / (1024 * 1024));
}

// The local services need no cable, so only the switch can take the network away.
bool Device::HasNetwork() {
    return OutsideServices::Mode(OutsideService::Network) != ServiceMode::Offline;
}

void Device::ReleaseUnusedMemory() {
    // Callers are closing views, whose memory goes at the end of the frame.
    FrameLoop::Post(Phase::Input, [] {
        Stage::Qml().collectGarbage();
        malloc_trim(0);
    });
}

QString Device::ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

void Device::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool Device::OpenUrl(const QUrl& url) {
    if (!url.isValid() || !QStringList{"https", "http", "mailto"}.contains(url.scheme())) {
        Log::Warning("Refused to open " + url.toDisplayString());
        return false;
    }
    if (isIsolated ? noProgramFor.contains(url.scheme()) : !QDesktopServices::openUrl(url)) {
        Log::Warning("No program here opens " + url.scheme() + ": links");
        return false;
    }
    openedUrls << url;
    return true;
}

void Device::SetNoProgramFor(QStringList schemes) {
    noProgramFor = std::move(schemes);
}

const QList<QUrl>& Device::OpenedUrls() {
    return openedUrls;
}

// The screen saver lets go of the request when the game's connection to the session closes, at its quit.
void Device::KeepScreenAwake() {
    if (std::exchange(isScreenKeptAwake, true) || isIsolated) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QGuiApplication::applicationDisplayName() << QString("Playing");
    // Nothing waits for the answer: a desktop without a screen saver, or one that refuses, changes nothing in play.
    bus.asyncCall(inhibit, 2000);
}

bool Device::IsScreenKeptAwake() {
    return isScreenKeptAwake;
}

void Device::Isolate(Isolation isolation) {
    isIsolated = true;
    keepsSound = isolation.keepsSound;
}

bool Device::IsIsolated() {
    return isIsolated;
}

bool Device::IsSoundIsolated() {
    return isIsolated && !keepsSound;
}

}  // namespace vellmoor
