/*
 * Turns a paged section to its starting page and keeps a row of dots in step with the page shown.
 * Both routines first wait out their own setup delay, because the pages must exist before they can
 * be counted or turned.
 */
#include "store/ui/store_paged_sections.h"

#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<int> ScrollSnapHighestWorldStartingPageProvider::GetStartingPage() {
    // Worlds count from 1 and pages from 0, so a reached world of 3 gives page 2.
    co_return (co_await Get<IProgressionManager>()->GetGlobalRunHighscore()).ReachedWorld - 1;
}

Routine ScrollSnapStartingPageSetter::SetStartingPage() {
    co_await Seconds(setupDelay);
    const int page = startingPageProvider ? co_await startingPageProvider->GetStartingPage() : 0;
    // The page is clamped to those there are: a player without a run yet sees the first.
    scrollSnap->ChangePage(page, true);
    isSetup_ = true;
}

Routine ScrollSnapPositionDisplayerGraphics::Setup() {
    co_await Seconds(setupDelay);
    const int pages = scrollSnap->PageCount();
    if (pages < 2) {
        originalToggle->setVisible(false);
        co_return;
    }
    // The authored dot stands for page 0 and copies serve the rest: four pages make three copies.
    toggles_ = {originalToggle};
    originalToggle->TurnOff();
    for (int i = 1; i < pages; ++i) {
        auto copy = Instantiate<ScrollSnapPositionToggle>(toggleTemplate, togglesParent);
        copy->TurnOff();
        toggles_.push_back(copy.get());
        // This list keeps the copies alive; toggles_ holds only plain pointers to them.
        copies_.push_back(std::move(copy));
    }
    // The event tells only of later changes, so the current page is lit by hand.
    OnPageChange(scrollSnap->CurrentPage());
    scrollSnap->OnPageChanged.Subscribe(this, &ScrollSnapPositionDisplayerGraphics::OnPageChange);
}

void ScrollSnapPositionDisplayerGraphics::OnPageChange(int page) {
    for (int i = 0; i < std::ssize(toggles_); ++i) i == page ? toggles_[i]->TurnOn() : toggles_[i]->TurnOff();
}

REGISTER_QML_TYPES(ScrollSnapHighestWorldStartingPageProvider, ScrollSnapStartingPageSetter, ScrollSnapPositionToggle,
                   ScrollSnapPositionDisplayerGraphics);

}  // namespace vellmoor
