/*
 * Shows the one button that suits a situation. The swappers match an enumerator's name against the
 * "type" property of each authored button and remember the match, which later label and icon
 * changes go to. ButtonAdOrTrinket instead keeps a single button and swaps its icon and action,
 * depending on whether the player owns the trinket.
 */
#include "ui/hud/button_swappers.h"

#include <QScopedValueRollback>

#include "core/logging/i_logger.h"
#include "idle/timed_reward_generic_component.h"
#include "store/products/product_config.h"

namespace vellmoor {
namespace {

QString AdOrTrinketIcon() {
    return CreditAuthentication::HasTrinketOfOpening() ? "ui/rewards/trinket_of_opening" : "ui/icons/ad";
}

}  // namespace

void ButtonSwapperBase::SetupEntry(std::function<void()> action, const QString& type, const QString& label,
                                   const QString& icon) {
    DisableAllButtons();
    for (Button* entry : buttonEntries) {
        if (entry->property("type").toString() != type) continue;
        activeButton_ = entry;
        activeButton_->setVisible(true);
        // Dropping the earlier subscription keeps repeated setups from stacking actions on one
        // button. With an empty action the button is shown but this swapper does nothing on a
        // click.
        activeButton_->OnClick.Unsubscribe(this);
        if (action) activeButton_->OnClick.Subscribe(this, action);
        SetLabel(label);
        if (!icon.isEmpty()) SetIcon(icon);
    }
    if (!activeButton_) LogError(LoggerTags::UI, "No Button Entry setup for " + type);
}

// Does nothing until a setup has found its button.
void ButtonSwapperBase::SetLabel(const QString& text) {
    if (activeButton_) activeButton_->SetCaption(text);
}

void ButtonSwapperBase::SetIcon(const QString& picture) {
    if (activeButton_) activeButton_->SetIcon(picture);
}

// Hides the buttons but does not forget the active one, so its label and icon can still be changed
// while hidden.
void ButtonSwapperBase::DisableAllButtons() {
    for (Button* button : buttonEntries) button->setVisible(false);
}

// Changes the active button, so it must follow SetupButton. Types other than timed rewards and
// chest keys keep their icon, as does a chest key product without a price, which is logged.
void ButtonSwapperByTransactionType::TrySetButtonIcon(ProductTransactionType type, const ProductConfig& product) {
    if (type == ProductTransactionType::TimedReward) return SetIcon(AdOrTrinketIcon());
    if (type != ProductTransactionType::ChestKey) return;
    const auto price = product.TryGetPrice<ProductChestKeyPrice>(type);
    if (!price) return product.LogMissingPriceError(type);
    switch (price->ChestKeyType()) {
        case ChestKeyType::Common:
            return SetIcon("ui/art/key_common");
        case ChestKeyType::Rare:
            return SetIcon("ui/art/key_rare");
    }
    throw std::out_of_range("A chest key cannot be of the type " +
                            std::to_string(static_cast<int>(price->ChestKeyType())));
}

void ButtonAdOrTrinket::Setup(const QString& label, std::function<void()> adAction,
                              std::function<void()> trinketAction) {
    timedRewardGenericComponent->Setup(label, "", [this] { HideButton(); });
    button->SetIcon(AdOrTrinketIcon());
    // Ownership is read here, not at the click: a trinket gained later changes the icon and action
    // only at the next Setup.
    SetCallBack(CreditAuthentication::HasTrinketOfOpening() ? trinketAction : adAction);
}

void ButtonAdOrTrinket::SetCallBack(std::function<void()> action) {
    callbackAction_ = std::move(action);
    // Claim reads the stored action when clicked, so one subscription is enough; without this line
    // each call would add another.
    button->OnClick.Unsubscribe(this);
    button->OnClick.Subscribe(this, &ButtonAdOrTrinket::Claim);
}

// The action counts the claim once it has been earned, so that an ad that is not watched uses up nothing.
Task<> ButtonAdOrTrinket::Claim() {
    // A double tap must not claim twice before the first claim has hidden the button.
    if (isClaiming_) co_return;
    const QScopedValueRollback claiming(isClaiming_, true);
    if (callbackAction_) callbackAction_();
    co_return;
}

REGISTER_QML_TYPES(ButtonSwapperByType, ButtonSwapperByTransactionType, ButtonAdOrTrinket);

}  // namespace vellmoor
