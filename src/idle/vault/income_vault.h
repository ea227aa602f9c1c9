#pragma once

#include <map>

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "storage/i_database.h"

// Turns time into units: gatherers that produce them while the game is away and while it runs, a monitor that
// remembers when the game last ran, and a capped vault that keeps them. The clock is the vault's own (PackageEpoch),
// and every timer here runs on real time, whatever the game speed.
namespace vellmoor {

struct IncomeVaultDao {
    QString VaultId;
    int StoredAmount = 0;
    RECORD(IncomeVaultDao, VaultId, StoredAmount)
    PRIMARY_KEY(VaultId)
    STORED_VALUES(VALUES_OF(StoredAmount, 0, std::numeric_limits<int>::max()))
};

struct OnlineMonitorDao {
    int Id = 0;
    // When the game was last known to run; 0 is never.
    qint64 LastOnlineTime = 0;
    RECORD(OnlineMonitorDao, Id, LastOnlineTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(LastOnlineTime))
};

// Calls `tick` every `periodSeconds` of real time, the first time one period after the start. After a long frame the
// missed calls come one after another.
Routine EveryRealPeriod(double periodSeconds, std::function<void()> tick);

// Tells when the game is back after being away: restored from the background, or woken after the machine slept, which
// shows as the clock leaping ahead of the time that the game has run.
class AppResumeNotifier : public Shared {
public:
    static constexpr qint64 kLeapSeconds = 10;

    void Start();
    // Raises the callback when the clock has leapt since the last look. Those who are about to note the time look
    // first.
    void CheckForLeap();

    Event<> UnpausedCallback;

private:
    static Routine WatchForLeaps(std::weak_ptr<AppResumeNotifier> notifier);
    double ClockLead() const;

    double lastClockLead_ = 0;
    bool isStarted_ = false;
    RoutineGroup routines_;
};

class OnlineMonitor : public Shared {
public:
    static constexpr double kSaveIntervalSeconds = 5;

    // Begins saving the time at once, every five seconds. A save without a row notes now as the last time.
    static Task<Ref<OnlineMonitor>> Create(Ref<IDatabase> database, Ref<AppResumeNotifier> notifier);

    qint64 GetLastOnlineTime() const { return row_.LastOnlineTime; }
    void UpdateLastOnlineTimeToNow();

private:
    Ref<IDatabase> database_;
    Ref<AppResumeNotifier> notifier_;
    OnlineMonitorDao row_;
    RoutineGroup routines_;
};

class IncomeVaultSave {
public:
    static Task<IncomeVaultSave> Create(Ref<IDatabase> database);

    // Makes and writes an empty row when there is none.
    int GetAmountInVault(const QString& vaultId);
    void StoreInVault(const QString& vaultId, int amount);
    bool TryClearAmountInVault(const QString& vaultId);

private:
    Ref<IDatabase> database_;
    std::map<QString, IncomeVaultDao> rows_;
};

class IncomeGatherer : public Shared {
public:
    virtual void Start() = 0;

    Event<int> OnGather;
};

// Gathers for the time since the game last ran, at start and at each return.
class OfflineIncomeGatherer : public IncomeGatherer {
public:
    static constexpr qint64 kMinimumAbsenceSeconds = 30;

    OfflineIncomeGatherer(int amountPerMinute, Ref<AppResumeNotifier> notifier, Ref<OnlineMonitor> monitor);
    void Start() override;
    void TryGather();

private:
    int amountPerMinute_;
    Ref<AppResumeNotifier> notifier_;
    Ref<OnlineMonitor> monitor_;
};

// Gathers while the game runs. Fractions of a unit are carried from one tick to the next.
class OnlineIncomeGatherer : public IncomeGatherer {
public:
    OnlineIncomeGatherer(int gatherIntervalSeconds, int amountPerMinute);
    void Start() override;
    void UpdateAmountPerMinute(int amountPerMinute) { amountPerMinute_ = amountPerMinute; }
    void GatherTimerTick();

private:
    int gatherIntervalSeconds_;
    int amountPerMinute_;
    float decimalRemainder_ = 0;
    RoutineGroup routines_;
};

// What a vault holds at most, which an upgrade may raise by levels.
class IVaultUpgrade : public Shared {
public:
    virtual int GetValueAtCurrentLevel() const = 0;
};

class IIncomeVault : public Shared {
public:
    virtual QString VaultId() const = 0;
    virtual int Amount() const = 0;
    virtual void WithdrawAll(int multiplier) = 0;

    Event<> OnStoredAmountUpdate;
};

class IncomeService {
public:
    explicit IncomeService(const std::vector<Ref<IIncomeVault>>& vaults);
    Ref<IIncomeVault> TryGetVault(const QString& vaultId) const;

private:
    std::map<QString, Ref<IIncomeVault>> vaults_;
};

}  // namespace vellmoor
