#include "qa/panels/test_panel_graphics.h"

#include <map>
#include <set>

#include "core/game_services.h"
#include "platform/animation/animator.h"
#include "platform/scene/stage.h"
#include "platform/system/error.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Over the screens and popups, under the testers' menu.
constexpr qreal kPanelZ = 700;

std::map<QString, std::set<QString>>& Archives() {
    static std::map<QString, std::set<QString>> archives;
    return archives;
}

}  // namespace

bool TestPanelGraphics::DeclareArchive(const QString& archive, const QString& templateName) {
    Archives()[archive].insert(templateName);
    return true;
}

Task<> TestPanelGraphics::InstantiatePanel(QString archive, QString templateName) {
    const auto found = Archives().find(archive);
    if (found == Archives().end()) throw Error("No test panel archive named " + archive);
    if (!found->second.contains(templateName)) throw Error("The archive " + archive + " holds no " + templateName);
    // Loaded like any archive's content: the template is there on the next frame.
    ViewTree::PrepareTemplate(templateName);
    co_await NextFrame();
    const Ref<TestPanelGraphics> panel = Instantiate<TestPanelGraphics>(templateName, Stage::Root());
    panel->setZ(kPanelZ);
}

void TestPanelGraphics::OnCreate() {
    closeButton->OnClick.Subscribe(this, &TestPanelGraphics::Close);
    // The back key closes the panel rather than acting on the screen under it.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [this] { Close(); });
    if (frame) {
        if (auto* animator = frame->property("animator").value<Animator*>()) animator->Play("in");
    }
    Setup();
}

void TestPanelGraphics::Close() {
    Destroy(this);
}

void AddSubtractButtons::OnCreate() {
    add->OnClick.Subscribe(this, &AddSubtractButtons::Add);
    subtract->OnClick.Subscribe(this, &AddSubtractButtons::Subtract);
}

REGISTER_QML_TYPES(AddSubtractButtons);

}  // namespace vellmoor
