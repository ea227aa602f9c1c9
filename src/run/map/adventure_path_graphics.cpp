/*
 * Fills one sign with what lies down its path. Setup chooses SetupFight or SetupEvent by the
 * option's type; both use SetupSign for header, colour, icon and lines, and SetupKind for the
 * elite or boss label. A sign is used again for later stages, so each of them must overwrite or
 * hide whatever the other may have left.
 */
#include "run/map/adventure_path_graphics.h"

#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "run/encounter_config.h"

namespace vellmoor {
namespace {

QString ColoredHitPoints(int current, int total) {
    // Compares percentages in whole numbers, without a division. Of 80 points, 20 gives 2000 <
    // 2400 and is red, 24 is exactly 30% and already yellow, and 56 is exactly 70% and already
    // green.
    const int hundredfold = std::abs(current) * 100;
    const char* color = hundredfold < 30 * total ? "#A91639" : hundredfold < 70 * total ? "#BAA10C" : "#228C18";
    return QString("<color=%1>%2</color>").arg(color).arg(current);
}

// A line for each kind of enemy, in the order of their first appearance.
QStringList EnemyLines(const EncounterConfig& fight) {
    QStringList names;
    for (const Ref<EnemyConfig>& enemy : fight.Enemies) names << enemy->Name;

    QStringList lines;
    while (!names.empty()) {
        const QString key = names.front();
        const QString name = Localize(key);
        // removeAll returns how many it took out, which is the count of this kind, and shortens
        // the list so that the loop ends. Rat, Bat, Rat becomes "2x Rat" and "Bat". The key is a
        // copy because its entry is removed here.
        const int count = static_cast<int>(names.removeAll(key));
        lines << (count > 1 ? Format("{0}x {1}", count, name) : name);
    }
    return lines;
}

}  // namespace

void AdventurePathGraphics::Setup(const EncounterOption& adventureNode, std::function<void()> onSelected) {
    if (adventureNode.type == AdventureNodeType::Event) {
        SetupEvent(dynamic_cast<const EventConfig&>(*adventureNode.config));
    } else {
        SetupFight(dynamic_cast<const EncounterConfig&>(*adventureNode.config));
    }
    // Without this, a click would also run the callbacks of the paths shown earlier.
    selectPathButton->OnClick.Unsubscribe(this);
    selectPathButton->OnClick.Subscribe(this, [this, onSelected] {
        onSelected();
        pathAnimator->Play("Selected");
    });
    setVisible(true);
    pathAnimator->Play("In");
}

void AdventurePathGraphics::SetupFight(const EncounterConfig& fight) {
    SetupSign("screen_navigation_sign_title", combatIdentityColor, EnumName(fight.type), EnemyLines(fight));
    SetupKind(fight.type);
    // Removes the description of an event that the sign may have shown before.
    eventDescriptionText->SetText({});
}

void AdventurePathGraphics::SetupEvent(const EventConfig& event) {
    SetupSign("event_sign_header", event.IdentityColor, EnumName(event.Type), {Localize(event.Name)});
    // An event has no rank, and a normal fight is a type that hides the label.
    SetupKind(EncounterType::NormalFight);
    // Only the camp's text takes the hero's hit points as arguments.
    if (event.Type != EventType::Camp) return eventDescriptionText->SetKey(event.Description);

    const auto hero = Get<CombatPlayerCharacter>();
    eventDescriptionText->SetKey(event.Description, ColoredHitPoints(hero->CurrentHP, hero->TotalHP), hero->TotalHP);
}

// Every sign of a fight says "Battle"; the icon alone would not tell a newcomer which one is an elite or the boss.
void AdventurePathGraphics::SetupKind(EncounterType type) {
    const char* key = type == EncounterType::MiniBossFight ? "screen_navigation_sign_elite"
                      : type == EncounterType::BossFight   ? "screen_navigation_sign_boss"
                                                           : nullptr;
    if (key) kindText->SetKey(key);
    kindText->setVisible(key != nullptr);
}

void AdventurePathGraphics::SetupSign(const QString& headerKey, const QColor& ribbonColor, const QString& icon,
                                      const QStringList& lines) {
    header->SetKey(headerKey);
    pathSelectorRibbon->setProperty("tone", ribbonColor);
    combatIcon->setProperty("source", "run/map/" + icon);
    // Runs over the labels, not the lines, so surplus labels are emptied and hidden. Lines beyond
    // the last label are not shown; value() gives an empty string past the end.
    for (int index = 0; index < std::ssize(enemyNameTexts); ++index) {
        enemyNameTexts[index]->SetText(lines.value(index));
        enemyNameTexts[index]->setVisible(index < lines.size());
    }
}

REGISTER_QML_TYPES(AdventurePathGraphics);

}  // namespace vellmoor
