#pragma once

#include <QColor>

#include "platform/text/label.h"

namespace vellmoor {

// A value between 0 and a maximum. ProgressBar gives it a look.
class Bar : public View {
    Q_OBJECT
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float maximum READ Maximum WRITE SetMaximum NOTIFY changed)
    Q_PROPERTY(float trail READ Trail WRITE SetTrail NOTIFY changed)
    Q_PROPERTY(QColor trailColor MEMBER trailColor_ NOTIFY trailColorChanged)

public:
    using View::View;

    VIEW_OPTIONAL_REF(Label, captionLabel)

    float Value() const { return std::clamp(value_, 0.0F, maximum_); }
    void SetValue(float value) { Set(value_, value); }
    float Maximum() const { return maximum_; }
    void SetMaximum(float maximum) { Set(maximum_, std::max(maximum, 0.0F)); }
    // A second fill behind the first, for what was just lost or is about to be gained.
    float Trail() const { return std::clamp(trail_, 0.0F, maximum_); }
    void SetTrail(float trail) { Set(trail_, trail); }
    void SetTrailColor(const QColor& color) { setProperty("trailColor", color); }

    void SetCaption(const QString& text);
    // Sets the value, the maximum and the caption "3/12".
    void SetProgress(int value, int maximum);

Q_SIGNALS:
    void changed();
    void trailColorChanged();

private:
    void Set(float& field, float value);

    float value_ = 0;
    float maximum_ = 1;
    float trail_ = 0;
    QColor trailColor_{0xfff4dc};
};

}  // namespace vellmoor
