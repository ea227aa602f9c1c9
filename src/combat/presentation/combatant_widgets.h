#pragma once

#include <QPointer>

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/async/task.h"
#include "ui/kit/bar.h"
#include "ui/kit/button.h"

// What the hero and every enemy carry. The QML type of each is its name without "Graphics".
namespace vellmoor {

class IStatusHolderGraphics;

// Hit points. A loss drops the bar and a trail follows; a gain shows as a trail that the bar grows into.
class HealthbarGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Bar, bar)
    VIEW_VALUE(QColor, damageColor, {})
    VIEW_VALUE(QColor, healColor, {})

    // A full bar.
    void Setup(int maxHP) { Setup(maxHP, maxHP); }
    void Setup(int maxHP, int currentHP);
    // The last value that was set, even while the bar is still growing towards it.
    int Value() const { return value_; }
    void SetValue(int value);

private:
    int value_ = 0;
    Tween catchUp_;
};

// A shield with the armor on it, hidden while there is none.
class ArmorDisplayGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)
    VIEW_REF(Label, armorValue)

    void Setup(IStatusHolderGraphics* statusHolder) { statusHolder_ = statusHolder; }
    void SetArmor(int armor);

private:
    IStatusHolderGraphics* statusHolder_ = nullptr;
    int previousArmor_ = 0;
};

// The base of effects that appear on the centre of an item, play once and remove themselves.
class PassingEffectGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)

protected:
    void PlayAndVanish(const QString& state);
};

// The floating number of one hit.
class DamageLabelGraphics : public PassingEffectGraphics {
    Q_OBJECT

public:
    static Ref<DamageLabelGraphics> Show(QQuickItem* over, int value);

    VIEW_REF(Label, valueLabel)

    void SetDamage(int value);
};

// The word and sound of an attack that did nothing. The word comes once its sound has started.
class MissLabelGraphics : public PassingEffectGraphics {
    Q_OBJECT

public:
    static Task<> Show(QPointer<QQuickItem> over);
};

// The mark of the hero's blow on an enemy.
class ImpactAnimationGraphics : public PassingEffectGraphics {
    Q_OBJECT

public:
    // `picture` is the hero's SingleTargetImpact or AreaTargetImpact.
    static void Show(QQuickItem* over, const QString& picture, bool isSingleTarget);
};

// What an enemy says. The item has no size: it is the tip of the balloon's tail.
class SpeechBubbleGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, speechContainer)
    VIEW_REF(Label, speechTextField)
    VIEW_REF(Animator, bubbleAnimator)
    VIEW_REF(Button, skipButton)
    VIEW_VALUE(float, timeToEndInSeconds, 3)

    // Takes a localized text, and shows it unless it has been said before.
    void SetupSpeech(const QString& speechText);
    void EndSpeech();

private:
    void OnCreate() override;
    Routine Speak(QString text);
    Routine Close();

    RoutineHandle speechRoutine_;
};

}  // namespace vellmoor
