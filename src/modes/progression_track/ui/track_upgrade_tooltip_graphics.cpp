#include "modes/progression_track/ui/track_upgrade_tooltip_graphics.h"

#include <QPointer>
#include <cmath>

#include "content/localization/i_localization.h"
#include "core/async/coroutine_tools.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "modes/i_progression_track_service.h"
#include "run/i_progression_manager.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

// The price and the rune are saved in one transaction. When the rune was not stored (a write that failed, a rune
// the hero owns already) the price goes back, so no coin is lost. It runs on after the tooltip has gone.
Task<bool> PayAndGive(Character hero, Ref<const TrackUpgradeConfig> config, int upgradeIndex) {
    const int price = config->Price();
    const StatUpgradeReward* reward = config->StatReward();
    const QString appendInfo = QString("%1_%2_%3")
                                   .arg(EnumName(hero), reward ? EnumName(reward->Attribute()) : QString("None"))
                                   .arg(upgradeIndex);
    Task<bool> stored;
    {
        const WritesTogether together;
        Get<ICurrencyTracker>()->SubtractSoftCurrency(price, {AnalyticsCurrencySink::ProgressionTrack, appendInfo});
        stored = Get<IProgressionTrackService>()->GiveUpgrade(hero, config->UpgradeId());
    }
    bool given = false;
    try {
        given = co_await stored;
    } catch (...) {
        LogException(LoggerTags::ProgressionTrack);
    }
    if (!given) {
        LogError(LoggerTags::ProgressionTrack,
                 QString("The rune %1 was not stored; its price goes back").arg(config->UpgradeId()));
        Get<ICredits>()->AddCredits(Credits::SoftCurrency, price, "ProgressionTrackRefund");
    }
    co_return given;
}

}  // namespace

void TrackUpgradeTooltipGraphics::OnCreate() {
    setVisible(false);
    buyButton->OnClick.Subscribe(this, &TrackUpgradeTooltipGraphics::PurchaseUpgrade);
}

void TrackUpgradeTooltipGraphics::Setup(Ref<const TrackUpgradeConfig> config, TrackUpgradeState initialState,
                                        int index) {
    upgradeConfig_ = std::move(config);
    state_ = initialState;
    upgradeIndex_ = index;
    SetupInfo();
}

void TrackUpgradeTooltipGraphics::SetState(TrackUpgradeState newState) {
    state_ = newState;
    SetupButton();
}

// The pictures and texts may be another rune's; the increment is always this rune's own.
void TrackUpgradeTooltipGraphics::SetupInfo() {
    descriptionLabel->SetKey(upgradeConfig_->DescriptionLocale(), upgradeConfig_->UpgradeIncreasedAmount());
    nameLabel->SetKey(upgradeConfig_->NameLocale());
    flavorLabel->SetKey(upgradeConfig_->FlavorTextLocale());
}

// Shown whenever the rune is the next to buy; only the colour of the price tells whether the coins cover it.
void TrackUpgradeTooltipGraphics::SetupButton() {
    if (state_ != TrackUpgradeState::Available) {
        buyButton->setVisible(false);
        return;
    }
    buyButton->setVisible(true);
    const int price = upgradeConfig_->Price();
    QString priceText = QString::number(price);
    if (Coins() < price)
        priceText = QString("<color=%1>%2</color>").arg(notEnoughCurrencyLabelColor.name(QColor::HexRgb), priceText);
    const QString key = upgradeConfig_->HasCustomBuyButtonCta() ? upgradeConfig_->BuyButtonCtaLocale()
                                                                : QString(buttonDefaultLocalizationKey);
    buttonLabel->SetKey(key, priceText);
    buyButton->SetInteractable(!isProcessingPurchaseUpgradeCall_);
}

void TrackUpgradeTooltipGraphics::Open() {
    setVisible(true);
    closing_.Stop();
    closing_ = Start(TurnOffAfterTouch());
}

void TrackUpgradeTooltipGraphics::Close() {
    isProcessingPurchaseUpgradeCall_ = false;
    closing_.Stop();
    setVisible(false);
    if (state_ == TrackUpgradeState::Available) buyButton->SetInteractable(true);
}

void TrackUpgradeTooltipGraphics::PurchaseUpgrade() {
    // A second press while the first is handled does nothing.
    if (isProcessingPurchaseUpgradeCall_) return;
    isProcessingPurchaseUpgradeCall_ = true;
    buyButton->SetInteractable(false);
    Start(Purchase());
}

Routine TrackUpgradeTooltipGraphics::Purchase() {
    const int price = upgradeConfig_->Price();
    const double coins = Coins();
    if (coins < price) {
        {
            const TouchBlockedScope blocked("opening the coin shortage");
            co_await OpenNotEnoughSc(static_cast<int>(std::ceil(price - coins)));
        }
        isProcessingPurchaseUpgradeCall_ = false;
        buyButton->SetInteractable(true);
        co_return;
    }
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    // A rune that was not given leaves the press handled until the tooltip closes.
    if (!co_await PayAndGive(hero, upgradeConfig_, upgradeIndex_)) co_return;
    OnClaimed();
    Close();
}

// The popup may outlast the tooltip: its callbacks look first.
Task<> TrackUpgradeTooltipGraphics::OpenNotEnoughSc(int remaining) {
    const QPointer<TrackUpgradeTooltipGraphics> self(this);
    const auto alive = [self] { return self && !self->IsDestroyed(); };
    co_await StoreScreens::OpenSoftCurrency(
        remaining,
        [self, alive](ProductTransactionResult) {
            if (!alive()) return;
            self->SetupButton();
            self->OnUpdated();
        },
        [self, alive] {
            if (alive()) self->Close();
        },
        false, PurchaseOfferLocation::ProgressionTrack);
}

// From the next frame, so that the touch which opened it is not the one that closes it.
Routine TrackUpgradeTooltipGraphics::TurnOffAfterTouch() {
    co_await NextFrame();
    co_await CoroutineTools::WaitForAnyTouchOutsideRectOrBackKey(buyButton->isVisible() ? buyButton : nullptr);
    Close();
}

REGISTER_QML_TYPES(TrackUpgradeTooltipGraphics);

}  // namespace vellmoor
