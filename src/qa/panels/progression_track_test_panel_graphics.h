#pragma once

#include "inventory/equipment.h"
#include "modes/i_progression_track_service.h"
#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One rune of the track, with a button that gives it to the hero at once, free. The panel shows the new state when it
// is opened again.
class TrackUpgradeTestEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, upgradeIdLabel)
    VIEW_REF(Label, typeLabel)
    VIEW_REF(Label, infoLabel)
    VIEW_REF(Button, getUpgradeButton)

    void Setup(Character character, Ref<const TrackUpgradeConfig> config);
    void GiveUpgrade();

protected:
    void OnCreate() override;

private:
    Ref<const TrackUpgradeConfig> trackUpgradeConfig_;
    Character character_ = Character::None;
};

// The selected hero's runes, section by section.
class TestUpgradesEntriesDisplayer : public View {
    Q_OBJECT

public:
    VIEW_REF(ScrollView, upgradesHolder)
    VIEW_REF(QQmlComponent, upgradeTestEntryGraphicsTemplate)

    void Setup();
    void SetupForCurrentCharacter();
    void DestroyInstantiatedUpgradeEntries();
    const std::vector<Ref<TrackUpgradeTestEntryGraphics>>& Entries() const { return instantiatedUpgradeEntries_; }

private:
    std::vector<Ref<TrackUpgradeTestEntryGraphics>> instantiatedUpgradeEntries_;
};

// How one of the hero's stats is made: a line per contribution, the stat without equipment and with it.
class TestStatBreakdownEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, statName)
    VIEW_REF(Label, finalStatLabel)
    VIEW_REF(Label, noEquipStatLabel)
    VIEW_REF(Label, statBreakdownFullLabel)

    void Setup(AttributeType attribute, int noEquipStat, int finalStat, const std::vector<IntInfoStackEntry>& entries);
};

// The selected hero's three stats, one row each in the order of the attributes, filled one after another as their
// reads come in.
class TestStatUpgradesBreakdownDisplayer : public View {
    Q_OBJECT

public:
    VIEW_LIST(TestStatBreakdownEntryGraphics, statBreakdownEntries)

    void Setup() {}
    void SetupForCurrentCharacter();
    Task<> SetupEntry(Character character, AttributeType attribute, TestStatBreakdownEntryGraphics* entry,
                      EquippedEquipments equipped, StatValuesPerAttribute increments);

private:
    Routine Fill();
};

// The testers' view of the selected hero's progression track.
class ProgressionTrackTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/progression-track";
    static constexpr auto kTemplate = "ProgressionTrackTestCanvas";
    static Task<> Open();

    VIEW_REF(Label, selectedCharacterLabel)
    VIEW_REF(TestUpgradesEntriesDisplayer, upgradesEntriesDisplayer)
    VIEW_REF(TestStatUpgradesBreakdownDisplayer, statUpgradesBreakdownDisplayer)

    void SetupForSelectedCharacter();

protected:
    void Setup() override;
};

// Opens the progression-track panel; content places it on any screen.
class ProgressionTrackTestPanelOpenerButton : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)

    void Open() { ProgressionTrackTestPanelGraphics::Open(); }

protected:
    void OnCreate() override;
};

}  // namespace vellmoor
