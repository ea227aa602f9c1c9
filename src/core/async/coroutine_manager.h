#pragma once

#include <optional>

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

// The feature that a hosted routine belongs to, and that stops it along with the rest of its group. The numbers are
// fixed; 6 is not used, and nothing starts routines under EnemyTurn or EnergyTimer.
NAMED_ENUM(CoroutineFlag, None, Combo, Card, LastBreath, WinReward, Defeat, CardRecycleAnim = 7, MergePopup,
           ActionCounter, EnemyDeath, EnemyTelling, PlayCards, Turn, EndCombat, EnemyTurn, StatusService, PlayerAttack,
           ScreenEffect, Ads, EnemyAnimation, LoadingOverlay, EnergyTimer, TrainingCardEvent, SkeletalAnimation, Quest,
           PreEncounterBehaviours, ChaosChallengeGraphics, WorldSelector, PatrolEarnings);

// How far a hosted routine has got. Only a stop by its flag cancels it; one stopped otherwise, or failed, keeps the
// status it had.
NAMED_ENUM(CoroutineStatus, None, Running, Completed, Cancelled);

// A routine as the host runs it, with how far it has got. Copies share the record.
class CoroutineWithData {
public:
    // Starts the routine: its first step has run when this returns.
    explicit CoroutineWithData(Routine target);

    RoutineHandle Coroutine() const { return state_->coroutine; }
    // What the routine last handed out with `co_yield`, kept after it ends; empty before the first.
    const std::any& Result() const { return state_->target.Yielded(); }
    CoroutineStatus Status() const { return state_->status; }
    // Only marks it; whoever cancels it stops it too.
    void CancelCoroutine() const { state_->status = CoroutineStatus::Cancelled; }

private:
    friend class CoroutineManager;
    struct State {
        RoutineHandle coroutine;
        CoroutineStatus status = CoroutineStatus::None;
        RoutineHandle target;
    };

    // Ready to start, so that the host can list it before its first step.
    CoroutineWithData(Routine target, std::optional<Routine>& wrapper);
    static Routine Run(std::shared_ptr<State> state, Routine target);
    void Started() const;

    std::shared_ptr<State> state_;
};

// The host of routines that outlive the scene or view that started them. Use it through the functions below.
class CoroutineManager : public Service {
public:
    CoroutineManager();

    // The registered host; the first use makes and registers it.
    static Ref<CoroutineManager> Instance();

    RoutineHandle StartCoroutine(CoroutineFlag flag, Routine routine, Owner owner,
                                 std::function<void()> interruptAction);
    void StopCoroutine(CoroutineFlag flag);
    void StopCoroutine(const RoutineHandle& handle);

private:
    struct CoroutineEntry {
        CoroutineFlag flag;
        CoroutineWithData record;
        Owner owner;
        std::function<void()> interruptAction;

        bool NeedsStop() const;
    };

    std::vector<CoroutineEntry> coroutineLibrary_;
};

// The first step has run when this returns. `interruptAction` runs only when the flag is stopped before the routine
// has completed, even if it was stopped by its handle first. The routine is also stopped, without its interrupt
// action, when its owner ends: the view, the battle or the service that it belongs to, so that none runs on after
// what it was started for.
RoutineHandle StartCoroutine(CoroutineFlag flag, Routine routine, Owner owner,
                             std::function<void()> interruptAction = {});

// Stops the flag's routines in the order they were started, each followed by its interrupt action.
void StopCoroutine(CoroutineFlag flag);
// Stops that routine only: it stays filed under its flag, whose stop still owes it its interrupt action.
void StopCoroutine(const RoutineHandle& handle);

// Runs the routines one after another, or all at once under `flag` and owned by `owner`, and ends after the last.
Routine RunCoroutines(CoroutineFlag flag, std::vector<Routine> routines, bool parallel, Owner owner);

}  // namespace vellmoor
