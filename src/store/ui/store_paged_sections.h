#pragma once

#include <QColor>

#include "platform/assets/picture.h"
#include "ui/kit/paged_scroll_view.h"

namespace vellmoor {

// Names the page that a paged section opens on.
class ScrollSnapStartingPageProvider : public View {
    Q_OBJECT

public:
    virtual Task<int> GetStartingPage() = 0;
};

// The page of the furthest world that any hero has reached, counted from 0.
class ScrollSnapHighestWorldStartingPageProvider : public ScrollSnapStartingPageProvider {
    Q_OBJECT

public:
    Task<int> GetStartingPage() override;
};

// Turns a paged section to its starting page once its pages have been laid out.
class ScrollSnapStartingPageSetter : public View {
    Q_OBJECT

public:
    VIEW_VALUE(double, setupDelay, 1)
    VIEW_REF(PagedScrollView, scrollSnap)
    // Without one the section opens on its first page.
    VIEW_OPTIONAL_REF(ScrollSnapStartingPageProvider, startingPageProvider)

    bool IsSetup() const { return isSetup_; }

private:
    void OnStart() override { Start(SetStartingPage()); }
    Routine SetStartingPage();

    bool isSetup_ = false;
};

// One of the dots under a paged section.
class ScrollSnapPositionToggle : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, toggleImage)
    VIEW_VALUE(QColor, onColor, QColor("#f2c14e"))
    VIEW_VALUE(QColor, offColor, QColor("#30234a"))

    void TurnOn() { toggleImage->setProperty("color", onColor); }
    void TurnOff() { toggleImage->setProperty("color", offColor); }
    bool IsOn() const { return toggleImage->property("color").value<QColor>() == onColor; }
};

// A dot for each page of a paged section, the shown page's lit. A section of one page has none.
class ScrollSnapPositionDisplayerGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(double, setupDelay, 1)
    VIEW_REF(PagedScrollView, scrollSnap)
    VIEW_REF(QQuickItem, togglesParent)
    VIEW_REF(ScrollSnapPositionToggle, originalToggle)
    VIEW_REF(QQmlComponent, toggleTemplate)

    const std::vector<ScrollSnapPositionToggle*>& Toggles() const { return toggles_; }
    void OnPageChange(int page);

private:
    void OnStart() override { Start(Setup()); }
    Routine Setup();

    std::vector<ScrollSnapPositionToggle*> toggles_;
    std::vector<Ref<ScrollSnapPositionToggle>> copies_;
};

}  // namespace vellmoor
