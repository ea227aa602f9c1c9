#pragma once

#include "inventory/emblem_types.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// One place of an emblem row: an emblem, which explains itself when tapped, or an empty socket.
class EmblemGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, tooltipButton)
    // Sits at the upper or the lower edge, so that a row runs in a zigzag.
    VIEW_REF(QQuickItem, emblemRoot)
    VIEW_REF(Picture, emblemHolder)
    VIEW_REF(Animator, animator)
    VIEW_REF(Label, counterText)

    static QString GetAnimationState(EmblemGraphicsAnimationState state);

    // Without an emblem or an icon it is an empty place, which never moves.
    virtual void Setup(Ref<ActiveEmblem> emblem, const QString& icon, const QString& abilityTier,
                       const QString& tooltip, int index);
    Routine PlayEmblemActivation();
    void StartOfCombatReset();

protected:
    // Null for an empty place.
    Ref<ActiveEmblem> myEmblem_;
    bool hasActivated_ = false;

private:
    void OnCreate() override;
    Routine ActivateEmblem();
    Routine ActivationAnim(EmblemGraphicsAnimationState state);
    void PlayCorrectIdle();
    int UpdateCounterText();
    void OpenTooltipButton();

    QString tier_;
    QString tooltipDescription_;
};

// In battle an emblem starts with the look that its charges call for.
class InCombatEmblemGraphics : public EmblemGraphics {
    Q_OBJECT

public:
    void Setup(Ref<ActiveEmblem> emblem, const QString& icon, const QString& abilityTier, const QString& tooltip,
               int index) override;
};

}  // namespace vellmoor
