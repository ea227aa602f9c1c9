#include "app/parallel_initialization_tracker.h"

#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ThrowsMessage;
using Tracker = ParallelInitializationTracker;

struct IWallet : Service {};
struct Wallet : IWallet {};
struct IQuests : Service {};
struct Quests : IQuests {};

// A creation that the test ends by hand.
template <class T>
struct Creation {
    Task<Ref<T>> Make() const { return made.AsTask(); }
    void Finish() const { made.SetResult(std::make_shared<T>()); }

    TaskSource<Ref<T>> made;
};

// Notes whether the service was registered when the wait for it went on.
Task<Ref<Wallet>> Collect(int key, std::shared_ptr<bool> registered) {
    const Ref<Wallet> collected = co_await Tracker::GetInitialized<Wallet>(key);
    *registered = collected && GameServices::GetService<IWallet>() == collected;
    co_return collected;
}

using StartUpTracker = EngineTest;

TEST_F(StartUpTracker, GivesTheServiceByTheKeyOfItsOwnClassOnceItIsRegisteredUnderItsInterface) {
    Creation<Wallet> wallet;
    const int key = Tracker::Register<IWallet>(wallet.Make());
    EXPECT_EQ(key, Tracker::GetKeyForService<Wallet>());
    EXPECT_NE(key, Tracker::GetKeyForService<IWallet>());

    // Whoever waits for it finds it registered as soon as it goes on.
    const auto registeredOnResuming = std::make_shared<bool>(false);
    const Task<Ref<Wallet>> collected = Collect(key, registeredOnResuming);
    Step(3);
    EXPECT_FALSE(collected.IsCompleted());
    EXPECT_EQ(GameServices::GetService<IWallet>(), nullptr);
    wallet.Finish();
    EXPECT_TRUE(collected.IsCompleted());
    EXPECT_TRUE(*registeredOnResuming);
    EXPECT_EQ(GameServices::GetService<Wallet>(), nullptr) << "Only under its interface";
    EXPECT_EQ(Await(Tracker::GetInitialized<Wallet>(key)), collected.Result()) << "Asked for again";

    // A key of the interface, or of another service, is not the service's own.
    EXPECT_THAT([&] { Tracker::GetInitialized<IWallet>(key); },
                ThrowsMessage<std::invalid_argument>(
                    "Please make sure that the given key was generated through "
                    "ParallelInitializationTracker.GetKeyForService<vellmoor::(anonymous namespace)::IWallet>()"));
    EXPECT_THROW(Tracker::GetInitialized<Quests>(key), std::invalid_argument);
    EXPECT_EQ(Await(Tracker::GetInitialized<Quests>(Tracker::GetKeyForService<Quests>())), nullptr)
        << "Never registered";

    // One that is made already is registered before Register returns.
    Tracker::Register<IQuests>(Task<Ref<Quests>>::Completed(std::make_shared<Quests>()));
    EXPECT_NE(GameServices::GetService<IQuests>(), nullptr);
}

TEST_F(StartUpTracker, AWaitForAllEndsWithTheSlowestAndFailsWithTheFirstFailedCreation) {
    EXPECT_TRUE(Tracker::WaitForPendingInitializations().IsCompleted()) << "Nothing pending";

    Creation<Wallet> wallet;
    Creation<Quests> quests;
    Tracker::Register<IWallet>(wallet.Make());
    Tracker::Register<IQuests>(quests.Make());
    const Task<> all = Tracker::WaitForPendingInitializations();
    quests.Finish();
    Step(3);
    EXPECT_FALSE(all.IsCompleted());
    wallet.Finish();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_TRUE(GameServices::GetService<IWallet>() && GameServices::GetService<IQuests>());

    // A failure ends the wait instead of leaving it waiting, and nothing is registered.
    GameServices::DeregisterService<IWallet>();
    ExpectError("Something went wrong when trying to initialize service 'vellmoor::\\(anonymous namespace\\)::Wallet'");
    TaskSource<Ref<Wallet>> failing;
    Creation<Quests> later;
    Tracker::Register<IQuests>(later.Make());
    Tracker::Register<IWallet>(failing.AsTask());
    const Task<> failed = Tracker::WaitForPendingInitializations();
    failing.SetFailure(std::make_exception_ptr(Error("The wallet cannot be read")));
    later.Finish();
    EXPECT_THAT([&] { Await(failed); }, ThrowsMessage<Error>("The wallet cannot be read"));
    EXPECT_EQ(GameServices::GetService<IWallet>(), nullptr);

    // Whoever waits for it is given the creation's own failure, such as a damaged save that the player is to be
    // told of; the log names the service as well.
    TaskSource<Ref<Wallet>> damaged;
    const int key = Tracker::Register<IWallet>(damaged.AsTask());
    damaged.SetFailure(std::make_exception_ptr(PlayerError("damaged_save", {}, "The save is damaged")));
    EXPECT_THROW(Await(Tracker::GetInitialized<Wallet>(key)), PlayerError);
    EXPECT_EQ(Logged("Something went wrong when trying to initialize service").size(), 2);
}

}  // namespace
}  // namespace vellmoor
