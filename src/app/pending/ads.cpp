/*
 * Supplies an ads service that loads and shows nothing. Requests have no effect, and the one duty
 * kept is to run the callback of an interstitial, so that a caller who continues from there still
 * moves on.
 */
#include "app/pending/stand_ins.h"
#include "offers/ads/i_ads_service.h"

namespace vellmoor {

template <>
Ref<IAdsService> StandInFor() {
    struct Idle : IAdsService {
        void InitializeAdsConfig() override {}
        void Reset() override {}
        void LoadRewardedVideo() override {}
        Task<bool> HasRewardedVideo() override { return {}; }
        Task<bool> ShowRewardedVideo(QString) override { return {}; }
        Task<bool> ShouldShowInterstitial() override { return {}; }
        // The callback runs before the task is returned. The check matters because calling an
        // empty std::function throws.
        Task<> ShowInterstitialVideo(QString, std::function<void()> callbackAction) override {
            if (callbackAction) callbackAction();
            return {};
        }
        void AddInterstitialBlock(const QString&) override {}
        void RemoveInterstitialBlock(const QString&) override {}
        const QStringList& InterstitialBlocks() const override { return blocks; }
        void SetAdsPermanentlyBlocked() override {}

        // A member because InterstitialBlocks returns a reference; adding a block leaves it empty.
        QStringList blocks;
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
