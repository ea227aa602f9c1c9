/*
 * Turns a reward into flying icons that start at the spawner's centre, and waits for their flights
 * to end. The currency spawner cuts the amount into shares, launches a token for each at short
 * intervals and hands over the share when its token arrives. The feature spawner flies one icon,
 * gives the target its scale back and then calls back once. Its base class flies nothing and never
 * calls back.
 */
#include "ui/hud/fly_in_spawners.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "platform/animation/distortion.h"

namespace vellmoor {
namespace {

constexpr int kMaxCoinsToSpawn = 10;

}  // namespace

Task<> CurrencyToHolderSpawnerGraphics::AnimateTokensToHolder(FlyingIconGraphics::Target target, int currencyAmount,
                                                              std::function<void(int)> onArrive, QString sprite) {
    // At least 1, as it is a divisor below and the step of the loop.
    const int perCoin = std::max(currencyPerCoin, 1);
    // With 3 per coin, an amount of 7 flies as 3, 3 and 1. With 1 per coin, an amount of 200 is
    // over the limit and flies in shares of 20.
    const int value = currencyAmount / perCoin > kMaxCoinsToSpawn ? currencyAmount / kMaxCoinsToSpawn : perCoin;
    PlaySfx(sound);

    std::vector<RoutineHandle> flights;
    for (int left = currencyAmount; left > 0 && !IsDestroyed(); left -= value) {
        // Captured by copy, as `left` changes before the token lands. isFirst is read before this
        // flight is added to the list.
        const auto arrive = [=, this, isFirst = flights.empty()] {
            if (onArrive) onArrive(std::min(value, left));
            if (isFirst) {
                OnFirstParticleArrive();
            } else if (left <= value) {
                OnLastParticleArrive();
            }
        };
        const auto token = SpawnFlyingIcon<CurrencyTokenGraphics>(coinTemplate, this, sprite);
        flights.push_back(Start(token->AnimateToHolder(target, arrive)));
        co_await Seconds(delayBetween);
    }
    for (const RoutineHandle& flight : flights) co_await UntilEnded(flight);
}

Task<> FeatureIconToHolderSpawnerProvider::AnimateTokensToHolder(FlyingIconGraphics::Target, std::function<void()>,
                                                                 QString) {
    return {};
}

Task<> FeatureIconToHolderSpawner::AnimateTokensToHolder(FlyingIconGraphics::Target target,
                                                         std::function<void()> onArrive, QString sprite) {
    PlaySfx(sound);
    const auto icon = SpawnFlyingIcon<MovableFeatureIconGraphics>(featureIconTemplate, this, sprite);
    co_await UntilEnded(Start(icon->AnimateToHolder(target)));
    // Also when the flight was cut short: the feature's own icon was hidden for it to land on.
    if (!vellmoor::IsDestroyed(target)) {
        target->setScale(1);
        Distortion::Of(target).SetScaleX(1);
    }
    // A destroyed spawner still restores the target above, but does not call onArrive.
    if (IsDestroyed()) co_return;
    // The divisor is a double: in whole numbers 500 / 1000 would be 0.
    co_await Seconds(delayAfterAnimationMilliseconds / 1000.0);
    if (onArrive) onArrive();
}

REGISTER_QML_TYPES(CurrencyToHolderSpawnerGraphics, FeatureIconToHolderSpawnerProvider, FeatureIconToHolderSpawner);

}  // namespace vellmoor
