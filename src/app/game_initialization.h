#pragma once

#include "app/parallel_initialization_tracker.h"
#include "core/startup_state.h"
#include "platform/async/event.h"
#include "storage/i_database_provider.h"
#include "storage/i_database_service.h"

namespace vellmoor {

// Builds every service in a fixed order: first the reusable packages, then the game's own.
class GameInitialization {
public:
    // Fails with the first step that fails.
    static Task<> Run();

    // Registers only when nothing is registered under I yet, so that a service some other path made first is kept.
    // The list uses three verbs: this one, GameServices::RegisterService, which replaces an earlier entry, and
    // ParallelInitializationTracker::Register, which registers once the creation has finished and gives the key with
    // which a later step waits for the service (GetInitialized).
    template <class I>
    static void RegisterUnlessPresent(Ref<std::type_identity_t<I>> instance) {
        if (!GameServices::GetService<I>()) GameServices::RegisterService<I>(std::move(instance));
    }

    static inline bool& IsInitialized = StartupState::IsInitialized;
    // Called once, in the step that starts the remote configuration, as soon as it has started.
    static inline std::function<void()> WhenConfigurationStarts;
    static inline Event<float> LoadingProgressAction;
    // Percentages in a release build, the names of the steps in a development build.
    static inline Event<QString> LoadingTextAction;
    // What the two last said, for a loading screen made after start-up has begun.
    static inline float LoadingProgress = 0;
    static inline QString LoadingText;

private:
    using Tracker = ParallelInitializationTracker;

    static Task<> InitializeHVServices();
    static Task<> InitializeGameServices();
    // The sign-in, the sync engine, the cloud-save screens and the cloud save, over the device-only database and the
    // synced one.
    static Task<> InitializeCloudSave(Ref<IDatabaseProvider> localProvider, Ref<IDatabaseService> databases);
    static Task<> ResolvePendingConflicts();

    static void UpdateLoadingProgress(float progress);
    static void UpdateLoadingText(const QString& text);
    static void ShowLoadingText(const QString& text);
    static void BeginStep(float progress, const QString& text);
};

}  // namespace vellmoor
