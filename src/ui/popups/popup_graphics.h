#pragma once

#include "ui/kit/button.h"
#include "ui/screen_flow/screens.h"

Q_MOC_INCLUDE("platform/animation/animator.h")

namespace vellmoor {

class Animator;

// Whether opening a popup takes the default touch key and releases it after the push, whoever held it before.
// The screen below cannot be touched during the push either way.
enum class PopupTouch { ReleaseDefaultKey, LeaveDefaultKey };

// The root view of a popup: its opening, its one close, and the hooks in between. See docs/screens.md.
class PopupGraphics : public View {
    Q_OBJECT

public:
    // A PopupFrame. It supplies the animations and close buttons that are not set one by one.
    VIEW_OPTIONAL_REF(QQuickItem, frame)
    // Without an animator, or with its flag cleared, there is no such animation.
    VIEW_VALUE(bool, useDefaultInAnimation, true)
    VIEW_OPTIONAL_REF(Animator, inAnimator)
    VIEW_VALUE(QString, inAnimationSetupStateName, "in-setup")
    VIEW_VALUE(QString, inAnimationStateName, "in")
    VIEW_VALUE(bool, useDefaultOutAnimation, true)
    VIEW_OPTIONAL_REF(Animator, outAnimator)
    VIEW_VALUE(QString, outAnimationStateName, "out")

    // Starts the closing sequence, once.
    void Close();
    bool IsClosing() const { return isClosing_; }

protected:
    // Hands the arguments of `Open` to the new view, before any of its hooks runs.
    template <class T>
    using Arguments = std::function<void(T&)>;

    // Completes when the popup has been pushed.
    template <class T>
    static Task<> Push(QString name, Arguments<T> arguments = {}, PopupTouch touch = PopupTouch::ReleaseDefaultKey) {
        co_await PushView(name, Untyped(arguments), touch);
    }

    // Completes when the popup is gone, whichever way it went, and no change of screen is under way.
    template <class T>
    static Task<> PushAndWait(QString name, Arguments<T> arguments = {},
                              PopupTouch touch = PopupTouch::ReleaseDefaultKey) {
        co_await PushViewAndWait(name, Untyped(arguments), touch);
    }

    // Gives the popup's field `answer` once it has closed itself, and `fallback` if it was removed from outside or
    // was already open for someone else.
    template <class T, class Answer>
    static Task<Answer> Ask(QString name, Answer T::* answer, std::type_identity_t<Answer> fallback,
                            std::type_identity_t<Arguments<T>> arguments = {},
                            PopupTouch touch = PopupTouch::ReleaseDefaultKey) {
        const Ref<PopupGraphics> closed = co_await PushViewAndWait(name, Untyped(arguments), touch);
        co_return closed ? dynamic_cast<T&>(*closed).*answer : fallback;
    }

    // The hooks, in the order in which they run. A popup that is removed from outside gets only OnDestroy.
    virtual void AwakeFirstSetup() {}
    virtual Routine BeforeOpeningAnimation() { return {}; }
    virtual void PostOpenAnimationSetup() = 0;
    // Runs the closing sequence: on the popup itself, unless the popup files it under its group of the routine host.
    virtual void StartClosing(Routine closing) { Start(std::move(closing)); }
    // Plays the closing animation.
    virtual Routine BeforeCloseRoutine();
    virtual void Cleanup() {}
    virtual Routine PopThisPopupRoutine();
    // The view is destroyed by now, but its fields can still be read.
    virtual void AfterClosure() {}

    void OnCreate() final;

private:
    template <class T>
    static Arguments<PopupGraphics> Untyped(Arguments<T> arguments) {
        return [arguments](PopupGraphics& popup) {
            if (arguments) arguments(dynamic_cast<T&>(popup));
        };
    }
    static Task<Ref<PopupGraphics>> PushView(QString name, Arguments<PopupGraphics> arguments, PopupTouch touch);
    // Gives the view only if it closed itself.
    static Task<Ref<PopupGraphics>> PushViewAndWait(QString name, Arguments<PopupGraphics> arguments, PopupTouch touch);

    void KeepWalletsBeneath();
    void Begin();
    Routine OpeningRoutine();
    Routine CloseRoutine();
    Routine Animate(Animator* animator, QString state);
    Task<> PopAndFinish();

    RoutineHandle opening_;
    bool hasBegun_ = false;
    bool isClosing_ = false;
    bool isPopping_ = false;
    TaskSource<bool> hasClosedItself_;
};

// A popup that its close button, a tap outside it and the back key close.
class CloseablePopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    VIEW_OPTIONAL_REF(Button, closeButton)
    VIEW_OPTIONAL_REF(Button, outsideCloseButton)
    VIEW_LIST(Button, extraCloseButtons)

protected:
    // Where a popup wires its own buttons. Texts are better set in AwakeFirstSetup, before it can be seen.
    virtual void CloseablePopupAfterOpeningSetup() {}
    void PostOpenAnimationSetup() final;
    void Cleanup() override;

    // Around work during which the player must not close the popup.
    void DisableCloseButtons();
    void EnableCloseButtons();

private:
    std::vector<Button*> AllCloseButtons() const;

    Lifetime backKey_;
};

// A popup that needs nothing but its close buttons.
class GenericPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT
};

}  // namespace vellmoor
