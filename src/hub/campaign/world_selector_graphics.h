#pragma once

#include "hub/campaign/world_preview_graphics.h"
#include "ui/kit/button.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_setup_awaitable.h"

namespace vellmoor {

struct RunHighscore;
struct WorldProgressionConfig;

enum class WorldSelectCase { Selection, Unlock };

// The carousel of the campaign's worlds. A world's index counts from 0, its id from 1.
class WorldSelectorGraphics : public View, public ISetupAwaitable {
    Q_OBJECT

public:
    static constexpr auto LastSelectedWorldKey = "LastSelectedWorld";

    VIEW_REF(Button, prevWorldButton)
    VIEW_REF(Button, nextWorldButton)
    // These three trade places with every flip.
    VIEW_REF(WorldSlotGraphics, prevWorldSlot)
    VIEW_REF(WorldSlotGraphics, currentWorldSlot)
    VIEW_REF(WorldSlotGraphics, nextWorldSlot)

    Event<WorldPreviewGraphics*, WorldSelectCase> OnSelectedWorldChanged;

    Routine FocusOnWorldByCriterion(WorldFocusCriterion criterion);
    // Flips to the next world and unlocks it, if the hero has reached it and not yet seen that.
    Routine AnimateUnlockIfNewWorldUnlocked();

    bool IsSetup() const override { return isSetup_; }
    // Null until the carousel is set up.
    WorldPreviewGraphics* SelectedWorld() const { return currentWorldSlot->World.get(); }
    int SelectedWorldIdentifier() const { return currentWorldIndex_ + 1; }
    Ref<WorldProgressionConfig> SelectedWorldProgression() const;

private:
    int ChooseWorldIndex(WorldFocusCriterion criterion, const RunHighscore& highscore) const;
    bool HasPendingUnlockingAnimation(int worldId, const RunHighscore& highscore) const;
    int GetWorldHighscore(int worldId, const RunHighscore& highscore) const;
    void LoadWorldToSlot(WorldSlotGraphics* slot, int worldIndex, const RunHighscore& highscore);
    void UpdateSelectorComponents();
    // `step` is 1 for the next world and -1 for the one before.
    Routine Flip(int step);
    // Slides the centre to where `opposite` is and `target` to the centre.
    Routine CycleWorldPositions(WorldSlotGraphics* target, WorldSlotGraphics* opposite);
    // Flips right until the world with that id is in the centre, or no further world can be shown.
    Routine FocusOnTargetWorld(int target);

    Ref<ProgressionConfig> progression_;
    int currentWorldIndex_ = 0;
    bool isSetup_ = false;
};

}  // namespace vellmoor
