/*
 * Declares the panels that together present a hero, each showing one aspect. The base class picks
 * the set-up and owns the running routine, while the panels supply the displays for a selectable
 * and an unknown hero, and one for a locked hero where it differs. Several send their cases
 * through one private helper, such as SwapTo or WalkTo, and others hide themselves when they have
 * nothing to show.
 */
#pragma once

#include "cards/card_list.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/emblems/equipment_emblem_graphics.h"
#include "inventory/equipment.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A panel that shows one aspect of a hero, who is selectable, locked or not yet revealed. A new set-up stops whatever
// the last one is still waiting for.
class HeroContentDisplayer : public View {
    Q_OBJECT

public:
    void SetupToSelectedHero();
    void SetupToHero(Character character, bool isCharacterUnlocked);

protected:
    using Hero = Ref<const HeroContent>;

    virtual Routine SetupDisplay(Hero hero) = 0;
    // Unless overridden, a locked hero looks like a selectable one; the name, difficulty and
    // emblem panels rely on this.
    virtual Routine SetupDisplayToLockedHero(Hero hero) { return SetupDisplay(std::move(hero)); }
    virtual Routine SetupDisplayToUnknownHero() = 0;

    // Shrinks the item away, runs `midpoint`, and lets it spring back.
    static Routine OutIn(QQuickItem* target, std::function<void()> midpoint);
    // Until a hero who can be chosen has been shown.
    bool IsFirstSetup() const { return isFirstSetup_; }
    // Hides the panel.
    Routine Hide();

private:
    // The set-up under way, kept so that the next one can stop it.
    RoutineHandle setup_;
    // Goes false with the first unlocked hero and is not set again.
    bool isFirstSetup_ = true;
};

// Shows the hero's figure, tinted and in a blocked idle pose while locked, or a separate visual
// for an unknown hero.
class HeroBodyVisualDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    // The holder is what shrinks and springs back in a swap. The default tint is transparent, the
    // same as for an unlocked hero.
    VIEW_REF(QQuickItem, visualHolder)
    VIEW_REF(Figure, figure)
    VIEW_OPTIONAL_REF(QQuickItem, unknownVisual)
    VIEW_VALUE(QColor, lockedTint, Qt::transparent)

private:
    Routine SetupDisplay(Hero hero) override { return SwapTo(hero->BodyVisualTemplate, false); }
    Routine SetupDisplayToLockedHero(Hero hero) override { return SwapTo(hero->BodyVisualTemplate, true); }
    // An empty body stands for the unknown hero. Passing true for locked keeps this case out of
    // the immediate first swap.
    Routine SetupDisplayToUnknownHero() override { return SwapTo({}, true); }
    Routine SwapTo(const QString& body, bool isLocked);
};

// Swaps name and title together in one shrink and return, with placeholders for an unknown hero.
class HeroNameTitleDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    VIEW_REF(Label, heroNameText)
    VIEW_REF(Label, heroTitleText)
    VIEW_VALUE(QString, unknownHeroName, "???")
    VIEW_VALUE(QString, unknownHeroTitle, "-")

private:
    Routine SetupDisplay(Hero hero) override { return SwapTo(hero->HeroName, hero->HeroTitleLocalized()); }
    Routine SetupDisplayToUnknownHero() override { return SwapTo(unknownHeroName, unknownHeroTitle); }
    Routine SwapTo(const QString& name, const QString& title);
};

// The button that shows the hero's starting deck.
class HeroDeckOpenerDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    // The cooldown is in seconds and counts from the end of the popup, during which the button is
    // off as well.
    VIEW_REF(Button, openDeckButton)
    VIEW_VALUE(QString, popupTitleKey, {})
    VIEW_VALUE(QString, popupDescriptionKey, {})
    VIEW_VALUE(float, enableButtonCooldown, 0.5F)

private:
    void OnCreate() override;
    Routine SetupDisplay(Hero hero) override;
    // A locked hero's deck can't be opened: the cards are cleared and the button is off.
    Routine SetupDisplayToLockedHero(Hero) override { return SetupDisplayToUnknownHero(); }
    Routine SetupDisplayToUnknownHero() override;
    Routine OpenDeck();

    // Built at a hero's first display after the download and kept as long as the panel; a hero
    // without an entry is tried again at the next display.
    std::map<Character, CardList> loadedDecks_;
    // What the button opens. Empty means there is no deck to show, which also keeps the button off
    // after a popup.
    CardList selectedCharacterCards_;
};

// One pip of the difficulty display, which remembers its state.
class DifficultyCounterToggle : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)

    void Toggle(bool on);
    bool IsOn() const { return isOn_; }

private:
    // Pips start out off, so switching a new one off plays nothing.
    bool isOn_ = false;
};

// Shows the difficulty as a row of pips and needs at least MaxDifficulty of them; with fewer it
// logs an error and changes nothing.
class HeroDifficultyDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    // Difficulty 2 lights the pips at 0 and 1. The delay follows each of the four steps, changed
    // or not, so a walk takes about 0.4 seconds by default.
    VIEW_LIST(DifficultyCounterToggle, toggles)
    VIEW_VALUE(float, delayToSetToggle, 0.1F)

private:
    Routine SetupDisplay(Hero hero) override { return WalkTo(hero->Difficulty); }
    // Zero puts out whatever is lit, starting from the last pip.
    Routine SetupDisplayToUnknownHero() override { return WalkTo(0); }
    Routine WalkTo(int difficulty);

    int previousDifficulty_ = 0;
};

// Shows the emblems for a locked hero too, and hides only for an unknown one.
class HeroEmblemsDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    VIEW_REF(EquipmentEmblemGraphics, equipmentEmblemGraphics)

    bool IsSetup() const { return equipmentEmblemGraphics->IsSetup(); }

private:
    Routine SetupDisplay(Hero hero) override;
    Routine SetupDisplayToUnknownHero() override { return Hide(); }
};

// Shows the special weapon and its texts for a selectable hero only. Locked and unknown heroes get
// the other text, but the badge animation plays for the locked one alone.
class HeroSpecialDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    VIEW_REF(Label, specialName)
    VIEW_REF(Label, description)
    VIEW_REF(Picture, weaponIcon)
    VIEW_REF(QQuickItem, textsHolder)
    VIEW_REF(QQuickItem, unknownTextHolder)
    VIEW_REF(Animator, badgeAnimator)

private:
    Routine SetupDisplay(Hero hero) override;
    Routine SetupDisplayToLockedHero(Hero) override;
    Routine SetupDisplayToUnknownHero() override;
    void Reveal(bool isRevealed);
};

// One stat, and how much of it comes from the worn item.
class StatDisplayer : public View {
    Q_OBJECT

public:
    // In the format, {0} is the stat without equipment and {1} the item's power, so 100 and 20
    // read "(100+20)". A panel without the modifier label shows just the final stat.
    VIEW_REF(Label, finalStatText)
    VIEW_OPTIONAL_REF(Label, statModifierText)
    VIEW_VALUE(QString, modifierFormat, "({0}+{1})")

    Routine Setup(Character character, AttributeType attributeType, Ref<Equipment> equip);
};

// Shows the three stats with the worn items counted in, and hides for a hero who can't be chosen.
class HeroStatsDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    VIEW_REF(StatDisplayer, attackDisplayer)
    VIEW_REF(StatDisplayer, defenseDisplayer)
    VIEW_REF(StatDisplayer, hpDisplayer)

private:
    Routine SetupDisplay(Hero hero) override;
    Routine SetupDisplayToLockedHero(Hero) override { return Hide(); }
    Routine SetupDisplayToUnknownHero() override { return Hide(); }
};

// The reverse of the stats panel: hidden for a selectable hero, shown for a locked or unknown one.
class HeroUnlockConditionDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    // An unknown hero has no content to take a condition from, so the key is set on the panel.
    VIEW_REF(Label, unlockConditionText)
    VIEW_VALUE(QString, unknownHeroKey, {})

private:
    Routine SetupDisplay(Hero) override { return Hide(); }
    Routine SetupDisplayToLockedHero(Hero hero) override { return Show(hero->UnlockCondition); }
    Routine SetupDisplayToUnknownHero() override { return Show(unknownHeroKey); }
    Routine Show(QString key);
};

// Shows the furthest world this hero has reached, not the best of the whole roster.
class HeroWorldProgressionDisplayer : public HeroContentDisplayer {
    Q_OBJECT

public:
    VIEW_REF(Label, label)

private:
    Routine SetupDisplay(Hero hero) override;
    Routine SetupDisplayToLockedHero(Hero) override { return Hide(); }
    Routine SetupDisplayToUnknownHero() override { return Hide(); }
};

}  // namespace vellmoor
