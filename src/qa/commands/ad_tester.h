#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

class Ads;

// A button that shows a test ad of one type, where content places it. A test ad grants nothing.
class AdTester : public View {
    Q_OBJECT

public:
    enum class AdType { None = 0, Interstitial = 1, Rewarded = 2 };
    Q_ENUM(AdType)

    VIEW_REF(Button, adButton)
    VIEW_VALUE(AdType, adType, AdType::None)

    void ShowInterstitialAd();
    void ShowRewardedAd();

private:
    void OnCreate() override;

    Ref<Ads> ads_;
};

}  // namespace vellmoor
