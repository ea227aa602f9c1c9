/*
 * Fills the panels that present a hero. SetupToHero chooses one of three set-ups, for a
 * selectable, locked or unknown hero, and starts it as a routine that may wait for services,
 * tweens or timers. The next set-up stops that routine wherever it waits, so what a panel
 * remembers has to make sense at each co_await. The deck popup runs as a routine of its own, which
 * a new set-up does not stop.
 */
#include "heroes/selection/hero_content_displayers.h"

#include <QScopeGuard>

#include "cards/card.h"
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "content/localization/string_formatter.h"
#include "core/logging/i_logger.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "inventory/i_inventory_service.h"
#include "platform/animation/tween.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

void HeroContentDisplayer::SetupToSelectedHero() {
    // The selected hero is taken to be unlocked, without asking.
    SetupToHero(Get<IProgressionManager>()->GetSelectedCharacter(), true);
}

void HeroContentDisplayer::SetupToHero(Character character, bool isCharacterUnlocked) {
    // Without this, an older set-up that waits longer could overwrite what the newer one has
    // shown.
    setup_.Stop();
    // Tested before the lookup, because the unknown display needs no content and
    // GetCharacterContent throws for a hero outside the roster.
    if (character == Character::ComingSoon) {
        setup_ = Start(SetupDisplayToUnknownHero());
        return;
    }
    const Hero hero = Get<IHeroContentService>()->GetCharacterContent(character);
    if (!isCharacterUnlocked) {
        setup_ = Start(SetupDisplayToLockedHero(hero));
        return;
    }
    setup_ = Start(SetupDisplay(hero));
    // Cleared only after SetupDisplay has been called, as the body panel reads the flag during
    // that call. Locked and unknown heroes return earlier and leave it set.
    isFirstSetup_ = false;
}

Routine HeroContentDisplayer::OutIn(QQuickItem* target, std::function<void()> midpoint) {
    Tween tween = Tweens::Scale(target, 0, 0.1).SetEase(Ease::InQuad);
    // The guard refers to the variable, so it ends whichever of the two tweens is current.
    // Otherwise a stopped swap would go on scaling the item against the next one.
    const auto killWhenStopped = qScopeGuard([&] { tween.Kill(); });
    co_await tween;
    // The item is at scale zero here, so the change itself is not seen.
    midpoint();
    tween = Tweens::Scale(target, 1, 0.25).SetEase(Ease::OutBack);
    co_await tween;
}

Routine HeroContentDisplayer::Hide() {
    co_return setVisible(false);
}

Routine HeroBodyVisualDisplayer::SwapTo(const QString& body, bool isLocked) {
    // Captured by copy, because the swap may run long after the caller's string is gone.
    const auto swap = [=, this] {
        figure->setVisible(!body.isEmpty());
        if (unknownVisual) unknownVisual->setVisible(body.isEmpty());
        if (body.isEmpty()) return;
        figure->SetSource(body);
        figure->SetTint(isLocked ? lockedTint : Qt::transparent);
        figure->Play(isLocked ? "Idle_blocked" : "idle", true);
    };
    // The first hero who can be chosen stands there as the screen opens.
    if (!isLocked && IsFirstSetup()) {
        swap();
        return {};
    }
    return OutIn(visualHolder, swap);
}

Routine HeroNameTitleDisplayer::SwapTo(const QString& name, const QString& title) {
    return OutIn(this, [=, this] {
        heroNameText->SetText(name);
        heroTitleText->SetText(title);
    });
}

void HeroDeckOpenerDisplayer::OnCreate() {
    openDeckButton->OnClick.Subscribe(this, [this] { Start(OpenDeck()); });
}

Routine HeroDeckOpenerDisplayer::SetupDisplay(Hero hero) {
    if (!loadedDecks_.contains(hero->Character)) {
        // Clears the previous hero's cards and turns the button off, so that the old deck can't be
        // opened while the new one loads.
        co_await SetupDisplayToUnknownHero();
        // Until then, another hero's configuration would stand in.
        if (!Get<IDLCService>()->IsBundleDownloaded(hero->Character)) co_return;
        const auto config = co_await Get<IPlayerInfoService>()->DownloadedGetCharacterConfig(hero->Character);
        // The entry is made only after the last wait. If it were made earlier, a set-up stopped
        // while loading would leave an empty deck that passes for a loaded one.
        CardList& deck = loadedDecks_[hero->Character];
        for (const auto& card : config->GetStartingDeck()) deck.push_back(std::make_shared<Card>(card));
    }
    selectedCharacterCards_ = loadedDecks_.at(hero->Character);
    openDeckButton->SetInteractable(true);
}

Routine HeroDeckOpenerDisplayer::SetupDisplayToUnknownHero() {
    selectedCharacterCards_.clear();
    co_return openDeckButton->SetInteractable(false);
}

Routine HeroDeckOpenerDisplayer::OpenDeck() {
    openDeckButton->SetInteractable(false);
    co_await UntilEnded(
        DeckViewerPopupGraphics::Open(selectedCharacterCards_, Localize(popupTitleKey), Localize(popupDescriptionKey)));
    co_await Seconds(enableButtonCooldown);
    // The panel may have moved on to a hero without a deck while the popup was open, so the cards
    // are checked again.
    openDeckButton->SetInteractable(!selectedCharacterCards_.empty());
}

void DifficultyCounterToggle::Toggle(bool on) {
    // The exchange stores the new state and returns the old one, so the animation plays only on a
    // change.
    if (std::exchange(isOn_, on) != on) animator->Play(on ? "PointIn" : "PointOut");
}

Routine HeroDifficultyDisplayer::WalkTo(int difficulty) {
    constexpr int kPips = HeroContent::MaxDifficulty;
    if (std::ssize(toggles) < kPips) co_return LogError(LoggerTags::UI, "Not enough Toggles to display MaxDifficulty");
    for (int step = 0; step < kPips; ++step) {
        // Pips light from the first up and go out from the last down. From 1 to 3 the walk runs 0,
        // 1, 2, 3 and lights 1 and 2; from 3 back to 1 it runs 3, 2, 1, 0 and puts out 2 and 1.
        const int pip = difficulty > previousDifficulty_ ? step : kPips - 1 - step;
        toggles[pip]->Toggle(pip < difficulty);
        co_await Seconds(delayToSetToggle);
    }
    // Not reached when the walk is stopped. The value only sets the direction, and each walk
    // visits all four pips, so the next one still ends correctly.
    previousDifficulty_ = difficulty;
}

Routine HeroEmblemsDisplayer::SetupDisplay(Hero hero) {
    // The emblem graphics may not be ready when the panel is first set up, so the update waits for
    // them.
    co_await Until([this] { return IsSetup(); });
    setVisible(true);
    co_await equipmentEmblemGraphics->UpdateEmblems(hero->Character);
}

Routine HeroSpecialDisplayer::SetupDisplay(Hero hero) {
    Reveal(true);
    specialName->SetKey(hero->SpecialName);
    description->SetKey(hero->SpecialDescription);
    weaponIcon->SetSource(hero->SpecialWeaponIcon);
    co_return badgeAnimator->Play("BadgeSwitch");
}

Routine HeroSpecialDisplayer::SetupDisplayToLockedHero(Hero) {
    Reveal(false);
    co_return badgeAnimator->Play("BadgeSwitch");
}

Routine HeroSpecialDisplayer::SetupDisplayToUnknownHero() {
    co_return Reveal(false);
}

void HeroSpecialDisplayer::Reveal(bool isRevealed) {
    weaponIcon->setVisible(isRevealed);
    textsHolder->setVisible(isRevealed);
    unknownTextHolder->setVisible(!isRevealed);
}

Routine StatDisplayer::Setup(Character character, AttributeType attributeType, Ref<Equipment> equip) {
    // Fetched even when an item is worn, because the modifier text shows it beside the item's
    // power.
    const int base = co_await Get<IPlayerInfoService>()->GetPlayerStat(attributeType, character);
    finalStatText->SetText(QString::number(equip ? co_await equip->GetFinalPower(character) : base));
    if (!statModifierText) co_return;
    // Without an item the text is emptied, or the last hero's modifier would stay.
    statModifierText->SetText(equip ? StringFormatter::TryFormat(modifierFormat, base, equip->GetPower()) : "");
}

Routine HeroStatsDisplayer::SetupDisplay(Hero hero) {
    setVisible(true);
    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments(hero->Character);
    co_await attackDisplayer->Setup(hero->Character, AttributeType::Attack, worn.Attack);
    co_await defenseDisplayer->Setup(hero->Character, AttributeType::Defense, worn.Defense);
    co_await hpDisplayer->Setup(hero->Character, AttributeType::Health, worn.Health);
}

// The key is taken by value, since a coroutine keeps its own copy of such a parameter but not of
// what a reference points to.
Routine HeroUnlockConditionDisplayer::Show(QString key) {
    setVisible(true);
    co_return unlockConditionText->SetKey(key);
}

Routine HeroWorldProgressionDisplayer::SetupDisplay(Hero hero) {
    setVisible(true);
    const RunHighscore best = co_await Get<IProgressionManager>()->GetCharacterRunHighscore(hero->Character);
    label->SetText(QString::number(best.ReachedWorld));
}

REGISTER_QML_TYPES(HeroBodyVisualDisplayer, HeroNameTitleDisplayer, HeroDeckOpenerDisplayer, DifficultyCounterToggle,
                   HeroDifficultyDisplayer, HeroEmblemsDisplayer, HeroSpecialDisplayer, StatDisplayer,
                   HeroStatsDisplayer, HeroUnlockConditionDisplayer, HeroWorldProgressionDisplayer);

}  // namespace vellmoor
