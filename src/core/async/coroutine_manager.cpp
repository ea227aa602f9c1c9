#include "core/async/coroutine_manager.h"

#include "core/game_services.h"
#include "platform/system/diagnostics.h"

namespace vellmoor {

// A routine that failed, or ended along with something that it awaited, is still owed its interrupt action.
bool CoroutineManager::CoroutineEntry::NeedsStop() const {
    if (handle.IsRunning()) return true;
    const auto job = handle.GetJob();
    return interruptAction && owner.IsAlive() && job && job->GetStatus() != Job::Status::Succeeded;
}

CoroutineManager::CoroutineManager() {
    Diagnostics::Provide("routines", this, [this] {
        QJsonArray flags;
        for (const CoroutineEntry& entry : coroutineLibrary_) {
            if (entry.handle.IsRunning()) flags.append(EnumName(entry.flag));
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
    // Listed before its first step, which may already stop the flag.
    coroutineLibrary_.push_back({flag, routine.Handle(), owner, std::move(interruptAction)});
    if (owner != Owner::Forever()) {
        owner.OnEnd([job = std::weak_ptr(routine.Handle().GetJob())] { RoutineHandle(job.lock()).Stop(); });
    }
    return std::move(routine).Start();
}

void CoroutineManager::StopCoroutine(CoroutineFlag flag) {
    // Taken out first, since an interrupt action may start or stop routines.
    const auto hasFlag = [flag](const CoroutineEntry& entry) { return entry.flag == flag; };
    std::vector<CoroutineEntry> stopping;
    std::ranges::copy_if(coroutineLibrary_, std::back_inserter(stopping), hasFlag);
    std::erase_if(coroutineLibrary_, hasFlag);

    for (const CoroutineEntry& entry : stopping) {
        if (!entry.NeedsStop()) continue;
        entry.handle.Stop();
        if (entry.interruptAction) Guarded(entry.interruptAction);
    }
}

void CoroutineManager::StopCoroutine(const RoutineHandle& handle) {
    std::erase_if(coroutineLibrary_, [&](const CoroutineEntry& entry) { return entry.handle == handle; });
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
