#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "run/encounter_types.h"
#include "ui/kit/button.h"

namespace vellmoor {

struct EncounterConfig;
struct EventConfig;

// A sign that tells what lies down one path. In QML: PathSign.
class AdventurePathGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, combatIcon)
    VIEW_REF(QQuickItem, pathSelectorRibbon)
    VIEW_REF(Label, header)
    // Names an elite or a boss under the icon; hidden for other paths.
    VIEW_REF(Label, kindText)
    // An event's name goes into the first.
    VIEW_LIST(Label, enemyNameTexts)
    VIEW_REF(Label, eventDescriptionText)
    VIEW_REF(Button, selectPathButton)
    VIEW_REF(Animator, pathAnimator)
    VIEW_VALUE(QColor, combatIdentityColor, QColor::fromRgbF(1, 0.29F, 0.29F))

    // Shows the sign. `onSelected` replaces that of the path it showed before.
    void Setup(const EncounterOption& adventureNode, std::function<void()> onSelected);

private:
    void SetupFight(const EncounterConfig& fight);
    void SetupEvent(const EventConfig& event);
    void SetupKind(EncounterType type);
    void SetupSign(const QString& headerKey, const QColor& ribbonColor, const QString& icon, const QStringList& lines);
};

}  // namespace vellmoor
