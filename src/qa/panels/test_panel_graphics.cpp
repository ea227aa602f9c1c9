#include "qa/panels/test_panel_graphics.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "core/game_services.h"
#include "platform/animation/animator.h"
#include "platform/async/frame_loop.h"
#include "platform/scene/scenes.h"
#include "platform/scene/stage.h"
#include "platform/system/error.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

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
    const auto flow = Get<IScreenFlowController>();
    closeButton->OnClick.Subscribe(this, &TestPanelGraphics::Close);
    // The back key closes the panel rather than acting on the screen under it. While a popup over the panel has it
    // hidden, the key is that popup's; should the popup take no back key, the key closes nothing unseen.
    flow->PushBackButtonAction(this, [this] {
        if (!isCovered_) Close();
    });
    const Ref<QQuickItem> screen = Scenes::Find(Scenes::Active());
    screen_ = screen;
    hasScreen_ = screen != nullptr;
    for (int index = 0; index < flow->GetPopupCount(); ++index) popupsUnder_ << flow->GetPopupNameAtIndex(index);
    // After the routines, so that a popup pushed in this frame hides the panel before the frame is drawn.
    FrameLoop::EveryFrame(Phase::LateUpdate, this, [this] { FollowTheScreen(); });
    if (frame) {
        if (auto* animator = frame->property("animator").value<Animator*>()) animator->Play("in");
    }
    Setup();
}

void TestPanelGraphics::Close() {
    Destroy(this);
}

void TestPanelGraphics::FollowTheScreen() {
    if (IsDestroyed()) return;
    if (hasScreen_ && !std::ranges::count(Scenes::Roots(), screen_.lock())) {
        Close();
        return;
    }
    // The open popups from the bottom up: those under the panel come first, as they were, and every one pushed since
    // lies above them. One under it that has closed is over it should it open again.
    const auto flow = Get<IScreenFlowController>();
    QStringList under;
    int index = 0;
    for (const QString& name : std::as_const(popupsUnder_)) {
        if (index < flow->GetPopupCount() && flow->GetPopupNameAtIndex(index) == name) {
            under << name;
            ++index;
        }
    }
    popupsUnder_ = under;
    // Only a change is applied, so that whatever else hides the panel keeps it so.
    const bool isCovered = index < flow->GetPopupCount();
    if (isCovered == isCovered_) return;
    isCovered_ = isCovered;
    setVisible(!isCovered);
}

void AddSubtractButtons::OnCreate() {
    add->OnClick.Subscribe(this, &AddSubtractButtons::Add);
    subtract->OnClick.Subscribe(this, &AddSubtractButtons::Subtract);
}

int AddSubtractButtons::Stepped(int quantity, int step) {
    return static_cast<int>(std::clamp<qint64>(static_cast<qint64>(quantity) + step, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

REGISTER_QML_TYPES(AddSubtractButtons);

}  // namespace vellmoor
