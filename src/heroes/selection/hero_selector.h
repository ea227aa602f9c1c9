#pragma once

#include "heroes/i_hero_content_service.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

// One hero's portrait in the roster. In QML it is `HeroCell`.
class HeroSelectionCell : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, selectButton)
    VIEW_REF(Picture, portrait)
    VIEW_REF(Animator, animator)
    VIEW_REF(QQuickItem, selectedOverlay)
    VIEW_REF(QQuickItem, comingSoonOverlay)
    VIEW_REF(QQuickItem, lockedOverlay)
    VIEW_REF(Animator, lockedAnimator)

    Event<Character> OnHeroClicked;

    // A hero looks locked until the player has seen the unlock.
    Routine SetupHero(Ref<const HeroContent> content);
    Routine UpdateStateToUnlocked();
    void SetSelected(bool isSelected);
    Character Hero() const { return hero_; }

private:
    void OnCreate() override { selectButton->OnClick.Subscribe(this, &HeroSelectionCell::SelectPressed); }
    void SelectPressed();

    Character hero_ = Character::None;
    bool isCharacterVisualUnlocked_ = false;
};

// The row of heroes, one of whom has the focus.
class HeroSelector : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, cellsHolder)
    VIEW_REF(QQmlComponent, heroSelectionCellTemplate)

    Event<Character> OnHeroSelected;

    Routine SetupHeroes(Character focused);
    void TrySelectHero(Character hero);
    // An Error for a hero without a cell.
    HeroSelectionCell& GetCellByCharacter(Character hero) const;

private:
    void Focus(HeroSelectionCell& cell);

    std::vector<Ref<HeroSelectionCell>> createdSelectionCells_;
    HeroSelectionCell* selectedCell_ = nullptr;
};

}  // namespace vellmoor
