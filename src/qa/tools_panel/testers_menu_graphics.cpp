/*
 * Fills the menu's list from the QaTools registry when the view is created, and afterwards only
 * shows, hides and refreshes what was built. Creation appends the category sections, then the
 * tools, then the log switches, which fixes their order in the list. `toolButtons_` joins the two
 * phases: AddTools stores each button with its tool's index, and RefreshTools reads the pairs back
 * whenever the menu is enabled. OnEnable pushes the back button action and OnDisable pops it under
 * the same owner, `this`, so the two must stay paired.
 */
#include "qa/tools_panel/testers_menu_graphics.h"

#include "content/localization/i_localization.h"
#include "core/logging/verbose_log.h"
#include "platform/animation/animator.h"
#include "qa/overlay/small_components.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// A tool's name is shown as it stands, unless it is one of our texts.
QString ToolTitle(const QString& name) {
    // The prefix marks a localization key: "qa.menu.tools" would be looked up, while "Gacha" is
    // shown unchanged.
    return name.startsWith("qa.") ? Localize(name) : name;
}

QColor Opaque(const QColor& color) {
    // The three-argument QColor has alpha 255, so a half-transparent tag colour still gives a
    // solid tone.
    return QColor(color.red(), color.green(), color.blue());
}

}  // namespace

void TestersMenuGraphics::OnCreate() {
    closeButton->OnClick.Subscribe(this, &TestersMenuGraphics::Hide);
    outsideButton->OnClick.Subscribe(this, &TestersMenuGraphics::Hide);
    for (const QaTools::Category& category : QaTools::BuildCategories()) {
        // The prefix keeps this object name apart from that of a category-level button, which is
        // the bare category: "section:Gacha" against "Gacha".
        const Ref<TestersMenuSection> section = AddSection("section:" + category.name, category.name);
        for (const QaTools::Info& info : category.infos) AddWidget(*section, category.name, info);
    }
    AddTools();
    AddVerboseSwitches();
}

void TestersMenuGraphics::OnEnable() {
    // A tool's availability can change while the menu is hidden, so it is asked again on each
    // enable.
    RefreshTools();
    // The back key closes the menu rather than acting on the screen under it.
    if (const auto flow = GameServices::GetService<IScreenFlowController>())
        flow->PushBackButtonAction(this, [this] { Hide(); });
    // A frame without an `animator` property yields null here, and the menu then appears without
    // the animation.
    if (auto* animator = frame->property("animator").value<Animator*>()) animator->Play("in");
}

void TestersMenuGraphics::OnDisable() {
    if (const auto flow = GameServices::GetService<IScreenFlowController>()) flow->PopBackButtonAction(this);
}

void TestersMenuGraphics::Show() {
    setVisible(true);
}

void TestersMenuGraphics::Hide() {
    setVisible(false);
}

void TestersMenuGraphics::Toggle() {
    setVisible(!isVisible());
}

Ref<TestersMenuSection> TestersMenuGraphics::AddSection(const QString& name, const QString& title) {
    const Ref<TestersMenuSection> section = list->Add<TestersMenuSection>(sectionTemplate);
    section->setObjectName(name);
    section->title->SetText(title);
    return section;
}

void TestersMenuGraphics::AddWidget(TestersMenuSection& section, const QString& category, const QaTools::Info& info) {
    // Picks the widget by the entry's type at compile time. The last branch takes whatever the
    // others leave, so a new kind of entry needs its own branch before it.
    std::visit(
        [&](const auto& entry) {
            using T = std::decay_t<decltype(entry)>;
            if constexpr (std::is_same_v<T, QaTools::ButtonInfo>) {
                const Ref<Button> button = Instantiate<Button>(buttonTemplate, section.entries);
                button->setObjectName(entry.buttonName);
                button->SetCaption(entry.buttonName);
                button->SetTone(Opaque(entry.color));
                // The click keeps its own copy of the entry, because `info` is a reference that
                // need not outlive the loop in OnCreate.
                button->OnClick.Subscribe(this, [entry] { entry.Invoke(); });
            } else if constexpr (std::is_same_v<T, QaTools::CategoryLevelButtonInfo>) {
                // A whole tool, named after its category, which opens once the menu has gone.
                const Ref<Button> button = Instantiate<Button>(wideButtonTemplate, section.entries);
                button->setObjectName(category);
                button->SetCaption(category);
                button->OnClick.Subscribe(this, [this, entry] {
                    Hide();
                    entry.Invoke();
                });
            } else if constexpr (std::is_same_v<T, QaTools::LabelInfo>) {
                Instantiate<ToolsPanelLabel>(labelTemplate, section.entries)->Setup(entry);
            } else if constexpr (std::is_same_v<T, QaTools::InputTextInfo>) {
                const Ref<ToolsPanelInput> input = Instantiate<ToolsPanelInput>(inputTemplate, section.entries);
                input->setObjectName(entry.name);
                input->Setup(entry);
            } else if constexpr (std::is_same_v<T, QaTools::KeyboardShortcutInfo>) {
                Instantiate<KeyboardShortcut>(shortcutTemplate, section.entries)
                    ->Setup(QKeySequence(entry.key).toString(), entry.description);
            } else {
                const Ref<CreditsButton> stepper = Instantiate<CreditsButton>(creditsTemplate, section.entries);
                stepper->setObjectName(entry.creditId);
                stepper->Setup(entry);
            }
        },
        info);
}

void TestersMenuGraphics::AddTools() {
    const std::vector<QaTools::Tool>& tools = QaTools::Tools();
    // Leaves out the whole section, title included, when no tool is declared.
    if (tools.empty()) return;
    const Ref<TestersMenuSection> section = AddSection("section:tools", Localize("qa.menu.tools"));
    for (std::size_t index = 0; index < tools.size(); ++index) {
        const Ref<Button> button = Instantiate<Button>(wideButtonTemplate, section->entries);
        button->setObjectName("tool:" + tools[index].name);
        button->SetCaption(ToolTitle(tools[index].name));
        // Holds the index and looks the tool up at the click, so the registry must keep its order
        // once the menu is built: the third button opens whatever stands at index 2.
        button->OnClick.Subscribe(this, [this, index] {
            const QaTools::Tool& tool = QaTools::Tools()[index];
            // The button's state dates from the last enable, so availability is asked once more. A
            // refused click leaves the menu open, since Hide comes after this line.
            if (tool.available && !tool.available()) return;
            Hide();
            tool.open();
        });
        // A plain pointer that RefreshTools uses without a check, so the button must live as long
        // as this entry.
        toolButtons_.push_back({button.get(), index});
    }
}

void TestersMenuGraphics::RefreshTools() {
    for (const ToolButton& entry : toolButtons_) {
        const QaTools::Tool& tool = QaTools::Tools()[entry.tool];
        // A tool without an `available` function counts as available; the test for it comes first
        // because calling an empty function would fail.
        entry.button->SetInteractable(!tool.available || tool.available());
    }
}

void TestersMenuGraphics::AddVerboseSwitches() {
    const Ref<TestersMenuSection> section = AddSection("section:verbose", Localize("qa.menu.verbose"));
    for (const VerboseLoggingGroup group : EnumValues<VerboseLoggingGroup>()) {
        const Ref<VerboseToggleButton> toggle = Instantiate<VerboseToggleButton>(verboseTemplate, section->entries);
        toggle->setObjectName("verbose:" + EnumName(group));
        toggle->SetGroup(group);
    }
}

REGISTER_QML_TYPES(TestersMenuSection, TestersMenuGraphics);

}  // namespace vellmoor
