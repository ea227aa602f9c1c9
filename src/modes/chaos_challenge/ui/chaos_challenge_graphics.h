#pragma once

#include "modes/chaos_challenge/ui/challenge_pack_graphics.h"
#include "ui/kit/button.h"
#include "ui/kit/scroll_view.h"
#include "ui/screen_flow/i_setup_awaitable.h"

namespace vellmoor {

// The challenge screen, "ChaosChallenge": the selected hero's packs of challenges, one under the other, scrolled to
// the first pack that still has something to play. The back key is held until every pack is built.
class ChaosChallengeGraphics : public View, public ISetupAwaitable {
    Q_OBJECT

public:
    static Task<> Open();

    VIEW_REF(ChallengeCharacterGraphics, characterGraphics)
    VIEW_REF(QQuickItem, packParent)
    VIEW_REF(Button, helpButton)
    VIEW_REF(ScrollView, scroll)

    bool IsSetup() const override { return isBuilt_; }
    // Every pack, in the order shown.
    const std::vector<Ref<PackGraphics>>& Packs() const { return packs_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Build();
    Task<PackGraphics*> InstantiateAllPacks();
    void OnBackButtonAction();

    std::vector<Ref<PackGraphics>> packs_;
    Lifetime backKeyLock_{"ChaosChallengeGraphics building"};
    bool isBuilt_ = false;
};

}  // namespace vellmoor
