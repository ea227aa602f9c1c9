/*
 * Shows what a product holds and, in two of the three popups, lets the player act on it. The
 * contents text is worked out before a popup is pushed, so it opens with its labels ready to fill.
 * For popups with an action, a shared flag carries the answer from the button to the coroutine
 * that waits for the popup to go. That coroutine then runs one of the two callbacks, so neither
 * depends on the view still existing.
 */
#include "store/ui/product_info_popups.h"

#include <cmath>

#include "content/localization/i_localization.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/gacha/gacha_box.h"
#include "store/products/product_config.h"
#include "ui/hud/button_swappers.h"

namespace vellmoor {
namespace {

// Takes a share already scaled to 100 and rounds it to a whole number, except that a small chance
// is not shown as 0. With weights 1 and 299 the shares are 0.33 and 99.67, shown as "<1" and
// "100".
QString Percent(double share) {
    if (share > 0 && share < 1) return "<1";
    return QString::number(static_cast<int>(std::lround(share)));
}

// A box's groups by tier, with the share of draws that each wins. A group drawn from other pools than the first
// group's is a rare set.
QString DescribeBox(const GachaBoxConfig& box) {
    // Negative weights count as zero, so 60, -10 and 40 total 100. A total above zero also proves
    // that the list has a front element to read below.
    double total = 0;
    for (const auto& group : box.ResultGroups) total += std::max(group->Weight, 0);
    if (total <= 0) return {};
    // Null when the first group holds no equipment; then no group is marked as a rare set.
    const auto* first = dynamic_cast<const EquipmentGroup*>(box.ResultGroups.front().get());
    QStringList lines{Localize("store.chest_contents")};
    for (const auto& group : box.ResultGroups) {
        const auto* tiered = dynamic_cast<const TieredGachaResultGroup*>(group.get());
        // A group without a tier gets no line, yet its weight stays in the total. With an untiered
        // 20 beside a tiered 80, the one line reads 80, not 100.
        if (!tiered || group->Weight <= 0) continue;
        const auto tier = static_cast<EquipmentTier>(tiered->ResultsTier);
        const QString name = Localize("equipment_tier_" + EnumName(tier).toLower());
        const auto* equipment = dynamic_cast<const EquipmentGroup*>(tiered);
        const bool isRareSet = first && equipment && equipment->Pools != first->Pools;
        lines << Localize(isRareSet ? "store.chest_contents_rare_set" : "store.chest_contents_tier", name,
                          Percent(100 * group->Weight / total));
    }
    return lines.join('\n');
}

}  // namespace

QString WithLineBreaks(QString text) {
    return text.replace("\\n", "\n");
}

// Chests are described through their box, other rewards through their amount. A null product, a
// chest without reward data or box, and a reward without a pretty amount all give an empty string,
// which ShowContents takes as a reason to hide the label.
Task<QString> DescribeContents(Ref<ProductConfig> product) {
    if (!product) co_return QString();
    if (product->RewardType() == ProductRewardType::Chest) {
        const auto* chest = product->GetRewardData<ProductChestRewardData>();
        if (!chest) co_return QString();
        const ProvidedChest provided = co_await chest->GetChestSetup();
        co_return provided.Box ? DescribeBox(*provided.Box) : QString();
    }
    const PrettyRewardAmountValues pretty = product->GetRewardData().PrettyRewardAmount();
    co_return pretty.HasPretty ? Localize("store.contents_amount", pretty.Amount, pretty.RewardName) : QString();
}

void ShowContents(Label* label, const QString& contents) {
    if (!label) return;
    label->SetText(contents);
    label->setVisible(!contents.isEmpty());
}

// Runs on after OpenWithActions has completed, so it takes its arguments by value. `pushed`
// releases that caller, while this coroutine stays until the popup is gone.
Task<> ProductWithConfirmationPopupGraphics::RunUntilAnswered(QString name, Pusher push, ProductConfirmPopupInfo info,
                                                              std::function<void()> onConfirm,
                                                              std::function<void()> onCloseWithoutConfirmation,
                                                              TaskSource<> pushed) {
    // Contents supplied by the caller are kept; only an empty text is filled in from the product.
    if (info.Contents.isEmpty()) info.Contents = co_await DescribeContents(info.ProductConfig);
    const Answer answer = std::make_shared<bool>(false);
    // The popup and this coroutine share the flag, so the answer can be read below after the view
    // is destroyed.
    const Task<> shown = push(name, [info, answer, pushed](ProductWithConfirmationPopupGraphics& popup) {
        popup.info_ = info;
        popup.answer_ = answer;
        pushed.SetResult();
    });
    co_await UntilEnded(shown);
    // Releases the caller even when the push ended without the setup function having run.
    pushed.SetResult();
    // The action runs once the popup is gone, so that what it opens is not hidden under it.
    if (*answer) {
        if (onConfirm) onConfirm();
    } else if (onCloseWithoutConfirmation) {
        onCloseWithoutConfirmation();
    }
}

void ProductWithConfirmationPopupGraphics::CloseablePopupAfterOpeningSetup() {
    SetupProductAndConfirmation(info_, answer_);
}

// The arguments are copies, so passing the popup's own fields and moving them back is sound. A
// missing answer gets a fresh false flag, because Confirm writes through the pointer unchecked.
void ProductWithConfirmationPopupGraphics::SetupProductAndConfirmation(ProductConfirmPopupInfo info, Answer answer) {
    info_ = std::move(info);
    answer_ = answer ? std::move(answer) : std::make_shared<bool>(false);
    // Empty title, description or icon leaves whatever the view itself shows.
    if (titleLabel && !info_.PopupTitle.isEmpty()) titleLabel->SetText(info_.PopupTitle);
    if (nameLabel && !info_.ProductDescription.isEmpty()) nameLabel->SetText(info_.ProductDescription);
    if (image && !info_.Icon.isEmpty()) image->SetSource(info_.Icon);
    ShowContents(contentsLabel, info_.Contents);
    buttonSwapper->SetupButton([this] { Confirm(); }, info_.TransactionType, info_.Cta);
    if (info_.ProductConfig) buttonSwapper->TrySetButtonIcon(info_.TransactionType, *info_.ProductConfig);
    if (useDetails && detailsLabel) {
        // Details of nothing but spaces count as none and hide the label; other text is shown
        // untrimmed.
        detailsLabel->SetText(info_.Details.trimmed().isEmpty() ? QString() : info_.Details);
        detailsLabel->setVisible(!info_.Details.trimmed().isEmpty());
    }
}

void ProductWithConfirmationPopupGraphics::Confirm() {
    // Once closing has begun the answer is settled: a confirm tap after a close tap leaves it
    // false.
    if (IsClosing()) return;
    *answer_ = true;
    Close();
}

Task<> ProductInfoWithActionPopupGraphics::Open(ProductConfirmPopupInfo info, std::function<void()> onConfirm) {
    return OpenWithActions<ProductInfoWithActionPopupGraphics>(Screens::ProductInfoWithActionPopup, std::move(info),
                                                               std::move(onConfirm), {});
}

void ProductChestInfoWithActionPopupGraphics::Open(QString infoText, ProductTransactionType type,
                                                   Ref<ProductConfig> product, QString cta,
                                                   std::function<void()> onConfirm) {
    // Contents is left empty here, so RunUntilAnswered lists the chest's tiers from the product.
    ProductConfirmPopupInfo info{.ProductDescription = WithLineBreaks(std::move(infoText)),
                                 .Cta = std::move(cta),
                                 .TransactionType = type,
                                 .ProductConfig = std::move(product)};
    OpenWithActions<ProductChestInfoWithActionPopupGraphics>(Screens::PurchaseChestInfoWithActionPopup, std::move(info),
                                                             std::move(onConfirm), {});
}

void ProductInfoPopupGraphics::Open(QString text, Ref<ProductConfig> product) {
    OpenWithContents(std::move(text), std::move(product));
}

Task<> ProductInfoPopupGraphics::OpenWithContents(QString text, Ref<ProductConfig> product) {
    // Awaited before the push, so the list does not appear late under the text.
    const QString contents = co_await DescribeContents(product);
    co_await Push<ProductInfoPopupGraphics>(Screens::PurchaseMoreInfoPopup,
                                            [text = WithLineBreaks(std::move(text)), contents](auto& popup) {
                                                popup.infoText->SetText(text);
                                                ShowContents(popup.contentsLabel, contents);
                                            });
}

REGISTER_QML_TYPES(ProductInfoWithActionPopupGraphics, ProductChestInfoWithActionPopupGraphics,
                   ProductInfoPopupGraphics);

}  // namespace vellmoor
