#include "run/training_card_event_config.h"

#include "content/archives/required_asset.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

namespace {

constexpr auto kBundle = "events/training-card-event";

}  // namespace

REGISTER_ASSETS(TrainingCardEventUnlockConfig, TrainingCardEventCardPoolConfig);

Task<Ref<TrainingCardEventUnlockConfig>> TrainingCardEventUnlockConfig::LoadConfig() {
    return LoadRequiredAsset<TrainingCardEventUnlockConfig>(kBundle, "TrainingCardEventUnlockConfig");
}

Task<Ref<TrainingCardEventCardPoolConfig>> TrainingCardEventCardPoolConfig::LoadConfig(QString name) {
    return LoadRequiredAsset<TrainingCardEventCardPoolConfig>(kBundle, std::move(name));
}

}  // namespace vellmoor
