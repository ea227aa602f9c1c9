/*
 * Hosts routines filed under a flag and bound to an owner, so that a whole group can be stopped at
 * once. Each routine is wrapped by Run, which marks the shared state Completed at its end; the
 * wrapper is listed, then tied to its owner, then started. Entries leave the list when their flag
 * is stopped or, once nothing is owed to them, at the next start. The free functions go through
 * the one registered host.
 */
#include "core/async/coroutine_manager.h"

#include "core/game_services.h"
#include "platform/system/diagnostics.h"

namespace vellmoor {

CoroutineWithData::CoroutineWithData(Routine target) {
    std::optional<Routine> wrapper;
    *this = CoroutineWithData(std::move(target), wrapper);
    std::move(*wrapper).Start();
    Started();
}

CoroutineWithData::CoroutineWithData(Routine target, std::optional<Routine>& wrapper)
    : state_(std::make_shared<State>()) {
    // The handle is taken before the move below, so that Result can still reach the routine's
    // yields once Run owns it.
    state_->target = target.Handle();
    wrapper.emplace(Run(state_, std::move(target)));
    state_->coroutine = wrapper->Handle();
}

Routine CoroutineWithData::Run(std::shared_ptr<State> state, Routine target) {
    co_await std::move(target);
    state->status = CoroutineStatus::Completed;
}

void CoroutineWithData::Started() const {
    // The first step may already have completed the routine, or stopped its flag and left it
    // Cancelled; Running must not overwrite either.
    if (state_->status == CoroutineStatus::None && state_->coroutine.IsRunning()) {
        state_->status = CoroutineStatus::Running;
    }
}

// A routine stopped by its handle, failed, or ended along with something that it awaited, is still owed its
// interrupt action, unless its owner went with it.
bool CoroutineManager::CoroutineEntry::NeedsStop() const {
    const CoroutineStatus status = record.Status();
    if (status == CoroutineStatus::Completed || status == CoroutineStatus::Cancelled) return false;
    return record.Coroutine().IsRunning() || (interruptAction && owner.IsAlive());
}

CoroutineManager::CoroutineManager() {
    Diagnostics::Provide("routines", this, [this] {
        QJsonArray flags;
        for (const CoroutineEntry& entry : coroutineLibrary_) {
            if (entry.record.Coroutine().IsRunning()) flags.append(EnumName(entry.flag));
        }
        return QJsonValue(flags);
    });
}

Ref<CoroutineManager> CoroutineManager::Instance() {
    if (!GameServices::GetService<CoroutineManager>()) {
        GameServices::RegisterService<CoroutineManager>(std::make_shared<CoroutineManager>());
    }
    return Get<CoroutineManager>();
}

RoutineHandle CoroutineManager::StartCoroutine(CoroutineFlag flag, Routine routine, Owner owner,
                                               std::function<void()> interruptAction) {
    std::erase_if(coroutineLibrary_, [](const CoroutineEntry& entry) { return !entry.NeedsStop(); });
    std::optional<Routine> wrapper;
    const CoroutineWithData record(std::move(routine), wrapper);
    // Listed before its first step, which may already stop the flag.
    coroutineLibrary_.push_back({flag, record, owner, std::move(interruptAction)});
    if (owner != Owner::Forever()) {
        // Set before the first step, which may already end the owner. The weak pointer keeps the
        // owner's callback from holding a finished job in memory.
        owner.OnEnd([job = std::weak_ptr(record.Coroutine().GetJob())] { RoutineHandle(job.lock()).Stop(); });
    }
    std::move(*wrapper).Start();
    record.Started();
    return record.Coroutine();
}

void CoroutineManager::StopCoroutine(CoroutineFlag flag) {
    // Taken out first, since an interrupt action may start or stop routines.
    const auto hasFlag = [flag](const CoroutineEntry& entry) { return entry.flag == flag; };
    std::vector<CoroutineEntry> stopping;
    std::ranges::copy_if(coroutineLibrary_, std::back_inserter(stopping), hasFlag);
    std::erase_if(coroutineLibrary_, hasFlag);

    for (const CoroutineEntry& entry : stopping) {
        // Asked at each turn, not while copying: the interrupt action of an earlier entry may have
        // completed this one or ended its owner.
        if (!entry.NeedsStop()) continue;
        entry.record.Coroutine().Stop();
        entry.record.CancelCoroutine();
        if (entry.interruptAction) Guarded(entry.interruptAction);
    }
}

void CoroutineManager::StopCoroutine(const RoutineHandle& handle) {
    handle.Stop();
}

RoutineHandle StartCoroutine(CoroutineFlag flag, Routine routine, Owner owner, std::function<void()> interruptAction) {
    return CoroutineManager::Instance()->StartCoroutine(flag, std::move(routine), std::move(owner),
                                                        std::move(interruptAction));
}

void StopCoroutine(CoroutineFlag flag) {
    CoroutineManager::Instance()->StopCoroutine(flag);
}

void StopCoroutine(const RoutineHandle& handle) {
    CoroutineManager::Instance()->StopCoroutine(handle);
}

// In sequence, the routines are awaited right here and not filed with the host, so `flag` and
// `owner` have no effect on them. In parallel, each is filed and owned on its own. Routines of 1,
// 3 and 2 seconds take about 6 seconds in sequence, about 3 in parallel.
Routine RunCoroutines(CoroutineFlag flag, std::vector<Routine> routines, bool parallel, Owner owner) {
    std::vector<RoutineHandle> started;
    for (Routine& routine : routines) {
        if (parallel) {
            started.push_back(StartCoroutine(flag, std::move(routine), owner));
        } else {
            co_await std::move(routine);
        }
    }
    for (const RoutineHandle& handle : started) co_await handle;
}

}  // namespace vellmoor
