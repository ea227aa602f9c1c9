#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/figure.h"

namespace vellmoor {

// An animated body. A one-shot animation that is replaced ends its wait, and its caller goes on.
class BodyGraphics : public View {
    Q_OBJECT

public:
    virtual void PlayLoopingAnimation(const QString& stateName) = 0;
    Routine PlayFiniteAnimation(QString stateName);
    // After a one-shot animation, this tells whether a newer one has taken over, which an idle should not cut short.
    bool IsPlayingFiniteAnimation() const { return !animationAwaiter_.IsCompleted(); }

    Event<> OnDestroyAction;

protected:
    virtual Task<> PlayOnce(QString stateName) = 0;
    void OnDestroy() override { OnDestroyAction(); }

private:
    Task<> animationAwaiter_;
};

// A body that an animator drives: the hero's.
class AnimatedBodyGraphics : public BodyGraphics {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)

    // Whether it loops is the state's own setting.
    void PlayLoopingAnimation(const QString& stateName) override { animator->Play(stateName); }
    void SetAnimatorController(QObject* controller) { animator->SetController(controller); }

protected:
    Task<> PlayOnce(QString stateName) override { return animator->PlayAndWait(stateName); }
};

// A figure on the battlefield.
class SkeletalAnimationBodyGraphics : public BodyGraphics {
    Q_OBJECT

public:
    VIEW_REF(Figure, skeletonAnimation)

    void PlayLoopingAnimation(const QString& stateName) override { skeletonAnimation->Play(stateName, true); }
    void SetAnimationSortingOrder(int order);
    // Its animations go on while it is not drawn.
    void SetRenderersVisible(bool visible) { skeletonAnimation->setOpacity(visible ? 1 : 0); }

protected:
    Task<> PlayOnce(QString stateName) override;
};

// A figure inside the user interface. Its waits are stopped with CoroutineFlag::SkeletalAnimation.
class SkeletalGraphicBodyGraphics : public BodyGraphics {
    Q_OBJECT

public:
    VIEW_REF(Figure, skeletonGraphic)

    void PlayLoopingAnimation(const QString& stateName) override { skeletonGraphic->Play(stateName, true); }

protected:
    Task<> PlayOnce(QString stateName) override;
};

}  // namespace vellmoor
