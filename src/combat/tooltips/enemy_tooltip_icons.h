#pragma once

#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The icon of an enemy that is about to transform; a tap explains it. In QML: EnemyTransformationIcon.
class EnemyTooltipTransformationGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, transformationImage)
    VIEW_REF(Button, tooltipButton)
    // Text keys.
    VIEW_VALUE(QString, title, {})
    VIEW_VALUE(QString, description, {})

private:
    void OnCreate() override;
};

// The icon of one passive; a tap explains it.
class EnemyPassiveGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, myImage)
    VIEW_REF(Button, tooltipButton)

    void Setup(const QString& sprite, const QString& nameText, const QString& tooltipText);

private:
    void OnCreate() override;

    QString passiveName_;
    QString tooltip_;
};

// An enemy's passives. In QML: EnemyPassives, as large as its icons; `columns: 1` stacks them.
class EnemyPassiveHolderGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQmlComponent, passiveTemplate)
    VIEW_REF(QQuickItem, holder)

    // The texts are already localized.
    void InstantiatePassive(const QString& sprite, const QString& name, const QString& tooltipText);
    void ClearPassives() { DestroyChildren(holder); }
};

}  // namespace vellmoor
