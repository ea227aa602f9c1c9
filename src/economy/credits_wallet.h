#pragma once

#include <map>

#include "economy/i_credits.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

struct CreditConfigEntry {
    QString Name;
    double Value = 0;
    RECORD(CreditConfigEntry, Name, Value)
};

// What a new player starts with.
struct CreditConfig : Asset {
    std::vector<CreditConfigEntry> Credits;
    RECORD(CreditConfig, Credits)
};

class IRemoteConfig;

// Keeps the balances in memory and writes each change through to the save. A balance that has never changed has no row.
class CreditsWallet : public ICredits {
public:
    // With a remote configuration, the starting balances are left to it and only the saved rows are read.
    static Task<Ref<CreditsWallet>> Create(Ref<IRemoteConfig> remoteConfig = nullptr);

    double GetCreditValue(const QString& creditName) const override;
    void AddCredits(const QString& creditName, double value, const QString& placement) override;
    void SetCredits(const QString& creditName, double value, const QString& placement) override;
    double GetCreditValue(Credits credit) const override { return GetCreditValue(EnumName(credit)); }
    void AddCredits(Credits credit, double value, const QString& placement) override {
        AddCredits(EnumName(credit), value, placement);
    }
    void SetCredits(Credits credit, double value, const QString& placement) override {
        SetCredits(EnumName(credit), value, placement);
    }

private:
    void Exchange(const QString& creditName, double newBalance, double delta, const QString& source);

    std::map<QString, double> balances_;
};

}  // namespace vellmoor
