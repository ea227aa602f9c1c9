#pragma once

#include <QSet>
#include <map>

#include "platform/services/i_ad_sdk.h"
#include "ui/kit/bar.h"
#include "ui/kit/button.h"

namespace vellmoor {

// Stands in for an ad network: its every ad is the same short placeholder. See [ads] in settings.ini for its switches.
class LocalAdSdk : public IAdSdk {
public:
    void Initialize(const QString&) override { AnnounceReady(); }
    void Load(AdKind kind, const QString& unitId) override { Fetch(kind, unitId); }
    bool IsReady(const QString& unitId) const override { return ready_.contains(unitId); }
    void Show(AdKind kind, const QString& unitId) override { Display(kind, unitId); }
    MediationState DebugState() const override;

private:
    Task<> AnnounceReady();
    Task<> Fetch(AdKind kind, QString unitId);
    Task<> Display(AdKind kind, QString unitId);
    // Why the service cannot answer, or else the empty text.
    Task<QString> Ask(QString request, QString refusalSwitch);
    // Remembers the unit's kind and how its last request ended, and tells whoever watches.
    void Note(AdKind kind, const QString& unitId, const QString& failure);

    bool isInitialized_ = false;
    QSet<QString> loading_;
    QSet<QString> ready_;
    // Every unit asked about, by id, with its kind and why its last request failed.
    std::map<QString, std::pair<AdKind, QString>> units_;
};

// The placeholder. It lies over everything, the touch blocker included, and runs on real time.
class PlaceholderAdGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(double, seconds, 1.5)
    VIEW_REF(Label, hint)
    VIEW_REF(Bar, progress)
    VIEW_REF(Button, skipButton)
    VIEW_REF(Button, adButton)

    // Whether it was watched to its end.
    Task<bool> Play(AdKind kind);
};

}  // namespace vellmoor
