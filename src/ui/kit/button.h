#pragma once

#include "platform/scene/pointer_area.h"
#include "platform/text/label.h"

namespace vellmoor {

// Something to tap. By itself it is invisible; TextButton, IconButton and CloseButton give it a look.
// While it is not interactable it still shields what lies behind it.
class Button : public PointerArea {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool down READ IsDown NOTIFY feelChanged)
    Q_PROPERTY(bool lit READ IsLit NOTIFY feelChanged)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY lookChanged)
    Q_PROPERTY(QColor tone MEMBER tone_ NOTIFY lookChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    VIEW_OPTIONAL_REF(Label, captionLabel)
    // Empty for a silent button.
    VIEW_VALUE(QString, sound, "button")

    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);
    bool IsInteractive() override { return isInteractable_ && PointerArea::IsInteractive(); }

    QString Caption() const { return captionLabel ? captionLabel->Text() : QString(); }
    void SetCaption(const QString& text) { CaptionLabel().SetText(text); }
    template <class... Args>
    void SetCaptionKey(const QString& key, const Args&... args) {
        CaptionLabel().SetKey(key, args...);
    }
    void SetIcon(const QString& picture) { setProperty("icon", picture); }
    void SetTone(const QColor& tone) { setProperty("tone", tone); }

Q_SIGNALS:
    void interactableChanged();
    void feelChanged();
    void lookChanged();

protected:
    // Before OnClick is raised.
    virtual void Clicked() {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsDown() const { return isInteractable_ && IsPressed(); }
    bool IsLit() const { return isInteractable_ && IsHovered(); }
    Label& CaptionLabel() const;

    bool isInteractable_ = true;
    QString icon_;
    QColor tone_;
};

// A button that is on or off. ToggleSwitch and CheckBox give it a look.
class Toggle : public Button {
    Q_OBJECT
    Q_PROPERTY(bool on READ IsOn WRITE SetOn NOTIFY onChanged)

public:
    using Button::Button;

    // Raised by a tap, not by SetOn.
    Event<bool> OnToggled;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on);
    bool IsInteractive() override { return IsInteractable(); }

Q_SIGNALS:
    void onChanged();

protected:
    void Clicked() override;

private:
    bool isOn_ = false;
};

}  // namespace vellmoor
