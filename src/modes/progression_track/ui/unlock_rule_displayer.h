#pragma once

#include "core/constants/unlock_rule.h"
#include "platform/scene/view.h"
#include "platform/text/label.h"

namespace vellmoor {

// A tag that shows an unlock rule as world and battle, such as "2-5".
class UnlockRuleDisplayer : public View {
    Q_OBJECT
    VIEW_VALUE(QString, formatting, "{0}-{1}")
    VIEW_REF(Label, label)
    // Any item with a colour.
    VIEW_REF(QQuickItem, background)

public:
    void Setup(const UnlockRule& rule);
    void SetRenderersTint(const QColor& tint) { Tint(tint, tint); }
    void SetOriginalRenderersTint() { Tint(originalLabelTint_, originalBackgroundTint_); }

protected:
    void OnCreate() override;

private:
    void Tint(const QColor& labelTint, const QColor& backgroundTint);

    QColor originalLabelTint_;
    QColor originalBackgroundTint_;
};

}  // namespace vellmoor
