#pragma once

#include <QQmlComponent>

#include "ui/hud/currency_token_graphics.h"

namespace vellmoor {

// Splits an amount into tokens that fly from here to a holder. A fly-in ends early if the spawner is destroyed.
class CurrencyToHolderSpawnerGraphics : public View {
    Q_OBJECT

public:
    // A CurrencyTokenGraphics.
    VIEW_REF(QQmlComponent, coinTemplate)
    // What a token carries as long as the amount is small.
    VIEW_VALUE(int, currencyPerCoin, 1)
    VIEW_VALUE(float, delayBetween, 0.03F)
    VIEW_VALUE(QString, sound, "Coin")

    Event<> OnFirstParticleArrive;
    // Not raised for a lone token.
    Event<> OnLastParticleArrive;

    // `onArrive` is given each token's share. Ends when the last token is gone.
    Task<> AnimateTokensToHolder(FlyingIconGraphics::Target target, int currencyAmount,
                                 std::function<void(int)> onArrive, QString sprite = {});
};

// For a popup that may or may not have an icon to fly: this one has none.
class FeatureIconToHolderSpawnerProvider : public View {
    Q_OBJECT

public:
    virtual Task<> AnimateTokensToHolder(FlyingIconGraphics::Target target, std::function<void()> onArrive,
                                         QString sprite = {});
};

class FeatureIconToHolderSpawner : public FeatureIconToHolderSpawnerProvider {
    Q_OBJECT

public:
    // A MovableFeatureIconGraphics.
    VIEW_REF(QQmlComponent, featureIconTemplate)
    VIEW_VALUE(QString, sound, "Coin")
    VIEW_VALUE(int, delayAfterAnimationMilliseconds, 500)

    Task<> AnimateTokensToHolder(FlyingIconGraphics::Target target, std::function<void()> onArrive,
                                 QString sprite = {}) override;
};

// Makes a flying icon with its centre on that of `parent`.
template <class T>
Ref<T> SpawnFlyingIcon(QQmlComponent* source, QQuickItem* parent, const QString& sprite) {
    const Ref<T> icon = Instantiate<T>(source, parent);
    icon->setPosition(parent->boundingRect().center() - icon->boundingRect().center());
    icon->SetIconSprite(sprite);
    return icon;
}

}  // namespace vellmoor
