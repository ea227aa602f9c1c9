#pragma once

#include "core/constants/product_transactions.h"
#include "ui/kit/button.h"

namespace vellmoor {

class TimedRewardGenericComponent;
struct ProductConfig;

NAMED_ENUM(ButtonType, None, Main, Secondary, Ad, Money, Chaos, Ghost, Disabled);

// Holds a button for each member of an enumeration, and shows one of them:
//     ButtonSwapperByType { buttonEntries: [main, ad]; TextButton { id: ad; property string type: "Ad" } ... }
class ButtonSwapperBase : public View {
    Q_OBJECT

public:
    VIEW_LIST(Button, buttonEntries)

    // These two change the button that was set up last.
    void SetLabel(const QString& text);
    void SetIcon(const QString& picture);
    void DisableAllButtons();

protected:
    // An empty icon keeps the authored one. The action replaces an earlier one.
    void SetupEntry(std::function<void()> action, const QString& type, const QString& label, const QString& icon);

private:
    Button* activeButton_ = nullptr;
};

class ButtonSwapperByType : public ButtonSwapperBase {
    Q_OBJECT

public:
    void SetupButton(std::function<void()> action, ButtonType type, const QString& label, const QString& icon = {}) {
        SetupEntry(std::move(action), EnumName(type), label, icon);
    }
};

class ButtonSwapperByTransactionType : public ButtonSwapperBase {
    Q_OBJECT

public:
    void SetupButton(std::function<void()> action, ProductTransactionType type, const QString& label,
                     const QString& icon = {}) {
        SetupEntry(std::move(action), EnumName(type), label, icon);
    }
    // Chest keys and timed rewards have icons that depend on the product or the player.
    void TrySetButtonIcon(ProductTransactionType type, const ProductConfig& product);
};

// Claims a timed reward for an ad, or for nothing if the player owns the trinket of opening. The actions count the
// claim on the timed reward once it has been earned.
class ButtonAdOrTrinket : public View {
    Q_OBJECT
    Q_MOC_INCLUDE("idle/timed_reward_generic_component.h")

public:
    VIEW_REF(TimedRewardGenericComponent, timedRewardGenericComponent)
    VIEW_REF(Button, button)

    void Setup(const QString& label, std::function<void()> adAction, std::function<void()> trinketAction);
    void SetCallBack(std::function<void()> action);
    Task<> Claim();
    void HideButton() { button->setVisible(false); }

private:
    std::function<void()> callbackAction_;
    bool isClaiming_ = false;
};

}  // namespace vellmoor
