/*
 * Puts the registry's descriptions on screen and keeps the live values fresh. Each Setup fills a
 * widget from its info; the label and the stepper then start a routine that reads the value, shows
 * it and waits, for as long as the view exists. The input and the stepper keep a copy of their
 * info, because their clicks come long after Setup has returned.
 */
#include "qa/tools_panel/tools_panel_widgets.h"

#include <QLocale>

namespace vellmoor {
namespace {

// Room around a label's text.
constexpr qreal kLabelPadding = 20;

// QPointer turns null when the object is deleted; the second test also stops at a view that still
// exists but reports itself destroyed.
template <class T>
bool IsThere(const QPointer<T>& view) {
    return view && !view->IsDestroyed();
}

}  // namespace

// Both parameters are taken by value so that they live in the coroutine's frame: a reference to
// Setup's argument could dangle after the first wait.
Routine ToolsPanelLabel::PropertyDrawUpdate(QaTools::LabelInfo info, QPointer<ToolsPanelLabel> label) {
    while (IsThere(label)) {
        if (label->IsActive()) {
            const QString value = co_await info.GetValue();
            // The view may have gone while the command was answering, so it is checked again
            // before use.
            if (!IsThere(label)) co_return;
            label->ShowValue(value);
        }
        // The delay starts after the answer: with a delay of 2 and an answer that takes 1 second,
        // the text is renewed about every 3 seconds.
        co_await Seconds(info.updateDelay);
    }
}

void ToolsPanelLabel::Setup(const QaTools::LabelInfo& info) {
    // The label's colour is its background's, nearly opaque; the text stays light over it.
    background->setProperty("tone", QColor(info.color.red(), info.color.green(), info.color.blue()));
    background->setOpacity(info.color.alphaF());
    Start(PropertyDrawUpdate(info, this));
}

void ToolsPanelLabel::ShowValue(const QString& value) {
    text->SetText(value);
    // Needs the new text in place first, as its height is measured here: a text 30 high makes the
    // background and the label 50.
    background->setHeight(text->height() + kLabelPadding);
    setHeight(background->height());
}

// Call once per widget: a second call would add another set of fields and a second click handler.
void ToolsPanelInput::Setup(const QaTools::InputTextInfo& info) {
    info_ = info;
    nameLabel->SetText(info.name);
    for (std::size_t index = 0; index < info.argTypes.size(); ++index) {
        const Ref<QQuickItem> field = Instantiate(fieldTemplate, fields);
        field->setObjectName(QString("field%1").arg(index));
        fields_.emplace_back(field.get());
    }
    runButton->OnClick.Subscribe(this, [this] { info_->Invoke(Texts()); });
}

QStringList ToolsPanelInput::Texts() const {
    QStringList texts;
    for (const QPointer<QQuickItem>& field : fields_) {
        // A NameField: the text is its input's.
        if (!field) continue;
        const auto* input = field->property("input").value<QObject*>();
        // Without an `input` property the cast gives null and the field's own `text` is read, so a
        // plain text item works as well.
        texts << (input ? input : field.data())->property("text").toString();
    }
    return texts;
}

void KeyboardShortcut::Setup(const QString& key, const QString& function) {
    keyValue->SetText(key);
    functionName->SetText(function);
}

void CreditsButton::Setup(const QaTools::CreditsButtonInfo& info) {
    info_ = info;
    creditNameText->SetText(info.creditId);
    for (std::size_t index = 0; index < std::size(kSteps); ++index) {
        const double step = kSteps[index];
        // Buttons pair with steps by position, so index 2 takes away or adds 100. The size checks
        // allow a layout with fewer buttons than steps.
        if (index < minusButton.size())
            minusButton[index]->OnClick.Subscribe(this, [this, step] { info_->Invoke(info_->creditId, -step); });
        if (index < plusButton.size())
            plusButton[index]->OnClick.Subscribe(this, [this, step] { info_->Invoke(info_->creditId, step); });
    }
    Start(PropertyDrawUpdate(info, this));
}

void CreditsButton::UpdateTextValue(double value) {
    valueText->SetText(QLocale().toString(value));
}

Routine CreditsButton::PropertyDrawUpdate(QaTools::CreditsButtonInfo info, QPointer<CreditsButton> stepper) {
    while (IsThere(stepper)) {
        // Nothing is awaited between the check and this update, so one check per turn is enough.
        if (stepper->IsActive()) stepper->UpdateTextValue(info.GetValue());
        // The value is used as a pause in seconds, not as a rate: 0.5 reads the balance about
        // twice a second.
        co_await Seconds(info.updateFrequency);
    }
}

REGISTER_QML_TYPES(ToolsPanelLabel, ToolsPanelInput, KeyboardShortcut, CreditsButton);

}  // namespace vellmoor
