#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

// The feature that a hosted routine belongs to, and that stops it along with the rest of its group. Only routines
// that outlive the view which starts them are hosted; the others run on that view. A group that nobody starts is not
// listed, and the others keep their numbers.
NAMED_ENUM(CoroutineFlag, None, Combo, Card, ActionCounter = 9, EnemyDeath, EnemyTelling, PlayCards, Turn, EndCombat,
           StatusService = 16, PlayerAttack, ScreenEffect, Ads, EnemyAnimation, TrainingCardEvent = 23,
           SkeletalAnimation, PreEncounterBehaviours = 26);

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
        RoutineHandle handle;
        Owner owner;
        std::function<void()> interruptAction;

        bool NeedsStop() const;
    };

    std::vector<CoroutineEntry> coroutineLibrary_;
};

// The first step has run when this returns. `interruptAction` runs only when the flag is stopped before the routine
// has completed. The routine is also stopped, without its interrupt action, when its owner ends: the view, the
// battle or the service that it belongs to, so that none runs on after what it was started for.
RoutineHandle StartCoroutine(CoroutineFlag flag, Routine routine, Owner owner,
                             std::function<void()> interruptAction = {});

// Stops the flag's routines in the order they were started, each followed by its interrupt action.
void StopCoroutine(CoroutineFlag flag);
void StopCoroutine(const RoutineHandle& handle);

// Runs the routines one after another, or all at once under `flag` and owned by `owner`, and ends after the last.
Routine RunCoroutines(CoroutineFlag flag, std::vector<Routine> routines, bool parallel, Owner owner);

}  // namespace vellmoor
