/*
 * Builds the row of hero cells and keeps one of them in focus. A tap goes from a cell's button
 * through SelectPressed and OnHeroClicked to TrySelectHero, which moves the focus and raises
 * OnHeroSelected for the screen. Locked heroes take the same path, so the listener has to decide
 * whether the hero can be used.
 */
#include "heroes/selection/hero_selector.h"

#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Routine HeroSelectionCell::SetupHero(Ref<const HeroContent> content) {
    // Set before anything else, because GetCellByCharacter finds the cell by it.
    hero_ = content->Character;
    setObjectName("cell" + EnumName(hero_));
    portrait->SetSource(content->Portrait);
    portrait->setVisible(!content->ComingSoon);
    comingSoonOverlay->setVisible(content->ComingSoon);
    // The lock is not looked up for such a hero, and isCharacterVisualUnlocked_ stays false.
    if (content->ComingSoon) co_return;
    isCharacterVisualUnlocked_ = co_await Get<IProgressionManager>()->IsCharacterVisualUnlocked(hero_);
    lockedOverlay->setVisible(!isCharacterVisualUnlocked_);
}

Routine HeroSelectionCell::UpdateStateToUnlocked() {
    isCharacterVisualUnlocked_ = true;
    PlaySfx(SoundNames::CONGRATSII);
    // The overlay is hidden only after the clip, which plays on it.
    co_await lockedAnimator->PlayAndWait("Unlock");
    lockedOverlay->setVisible(false);
}

void HeroSelectionCell::SetSelected(bool isSelected) {
    selectedOverlay->setVisible(isSelected);
    animator->Play(isSelected ? "FocusIn" : "FocusOut");
}

void HeroSelectionCell::SelectPressed() {
    if (lockedOverlay->isVisible()) lockedAnimator->Play("LockedFeedback");
    if (isCharacterVisualUnlocked_) lockedAnimator->Play("UnlockedIdle");
    OnHeroClicked(hero_);
}

Routine HeroSelector::SetupHeroes(Character focused) {
    for (const Ref<HeroContent>& content : co_await Get<IHeroContentService>()->GetAllHeroContents()) {
        if (content->Character == Character::None) continue;
        const auto cell = Instantiate<HeroSelectionCell>(heroSelectionCellTemplate, cellsHolder);
        createdSelectionCells_.push_back(cell);
        // One cell is finished before the next is made, which keeps the roster in the order of the
        // contents.
        co_await cell->SetupHero(content);
        cell->OnHeroClicked.Subscribe(this, &HeroSelector::TrySelectHero);
        // Focus alone raises no OnHeroSelected, so the opening focus does not count as a choice.
        if (content->Character == focused) Focus(*cell);
    }
}

void HeroSelector::TrySelectHero(Character hero) {
    Focus(GetCellByCharacter(hero));
    OnHeroSelected(hero);
}

void HeroSelector::Focus(HeroSelectionCell& cell) {
    // Choosing the focused cell again plays FocusOut and then FocusIn on that same cell.
    if (selectedCell_) selectedCell_->SetSelected(false);
    selectedCell_ = &cell;
    cell.SetSelected(true);
}

HeroSelectionCell& HeroSelector::GetCellByCharacter(Character hero) const {
    const auto cell = std::ranges::find(createdSelectionCells_, hero, &HeroSelectionCell::Hero);
    if (cell == createdSelectionCells_.end()) throw Error("The hero screen has no cell for " + EnumName(hero));
    return **cell;
}

REGISTER_QML_TYPES(HeroSelectionCell, HeroSelector);

}  // namespace vellmoor
