#pragma once

#include "platform/records/enum_names.h"
#include "platform/scene/view.h"

Q_MOC_INCLUDE("combat/presentation/combatant_widgets.h")
Q_MOC_INCLUDE("qa/saved_state_menu_ui.h")

namespace vellmoor {

class Button;
class Label;
class SavedStateDropDown;
class ScrollView;
class SpeechBubbleGraphics;
struct EnemyConfig;
struct ProgressionConfig;

// One enemy of the testers' speech screen: its name on a button, green when it has lines to say and grey when not.
class EnemyMockupEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, entryButton)
    VIEW_REF(Label, enemyName)
    // The button's face, which takes the tint.
    VIEW_REF(QQuickItem, entryImage)

    void Setup(Ref<EnemyConfig> config, std::function<void(Ref<EnemyConfig>)> actionOnClick);

    const Ref<EnemyConfig>& Config() const { return enemyConfig_; }
    // The colour laid over the button: red, green, blue and alpha.
    QColor Tint() const;

private:
    void OnDestroy() override;

    Ref<EnemyConfig> enemyConfig_;
    Event<Ref<EnemyConfig>> actionOnButtonClicked_;
};

// The world filter's options, in order: every world, or one.
NAMED_ENUM(EnemyMockupWorldTypes, All = 0, World1 = 1, World2 = 2, World3 = 3, World4 = 4, World5 = 5);

struct EnemyMockupListEntry {
    // From 1.
    int WorldID = 0;
    Ref<EnemyMockupEntryGraphics> EnemyMockupEntry;
};

// The testers' screen of the enemies' speech: every enemy of the game in a list that a world filter narrows, the
// chosen one's figure, and its lines stepped through in its speech bubble, in whichever language is chosen. Leaving it
// leads to the main menu.
class EnemySpeechMockupGraphics : public View {
    Q_OBJECT

public:
    using WorldTypes = EnemyMockupWorldTypes;

    // The counter over the bubble: the line's number from 1, and how many lines the enemy has.
    static constexpr auto kSpeechNumber = "Number: {0} | {1}";
    static constexpr auto kNoSpeech = "Does Not Have Speech";
    // Formatted with the world's number from 1.
    static constexpr auto kEnemyConfigBundlePath = "enemy/configs/world-{0}";

    // Not awaited by the testers' control that calls it.
    static Task<> Open();

    VIEW_REF(QQuickItem, animatedBody)
    VIEW_REF(ScrollView, scrollViewContent)
    VIEW_REF(SpeechBubbleGraphics, speechGraphics)
    VIEW_REF(Button, previousButton)
    VIEW_REF(Button, nextButton)
    VIEW_REF(Button, closeButton)
    VIEW_REF(Button, languageButton)
    VIEW_REF(QQmlComponent, enemyMockupEntryTemplate)
    VIEW_REF(QQmlComponent, figureTemplate)
    VIEW_REF(SavedStateDropDown, worldDropdown)
    VIEW_REF(Label, numberOfSpeechText)

    const std::vector<EnemyMockupListEntry>& EnemyButtons() const { return enemyButtons_; }
    // Whether every world's archive has been through, loaded or skipped.
    bool IsListBuilt() const { return isListBuilt_; }
    QQuickItem* CurrentFigure() const { return currentEnemyAnimatedBody_.get(); }
    const Ref<EnemyConfig>& ChosenEnemy() const { return enemyConfig_; }

private:
    void OnCreate() override;
    Routine BuildList();
    Task<> AddWorld(int worldIndex);
    void FilterList(int worldType);
    void ChooseEnemy(Ref<EnemyConfig> config);
    void ShowLine();
    void Step(int by);
    void NextLanguage();
    void SetLanguageIndex(int index);

    std::vector<EnemyMockupListEntry> enemyButtons_;
    Ref<EnemyConfig> enemyConfig_;
    Ref<QQuickItem> currentEnemyAnimatedBody_;
    Ref<ProgressionConfig> gameProgression_;
    int speechIndex_ = 0;
    int currentLanguageIndex_ = 0;
    QStringList languagesList_;
    bool isListBuilt_ = false;
};

}  // namespace vellmoor
