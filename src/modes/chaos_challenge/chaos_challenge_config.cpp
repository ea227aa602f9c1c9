/*
 * Registers the challenge's two config types as assets and loads the main one.
 */
#include "content/archives/required_asset.h"
#include "modes/chaos_challenge_data.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(ChaosChallengeConfig, ChaosChallengePackConfig);

Task<Ref<ChaosChallengeConfig>> ChaosChallengeConfig::LoadAsset() {
    const QString path = CHAOS_CHALLENGE_CONFIG_PATH;
    // The last slash parts folder from asset name: "a/b/c" gives "a/b" and "c".
    const qsizetype slash = path.lastIndexOf('/');
    return LoadRequiredAsset<ChaosChallengeConfig>(path.left(slash), path.mid(slash + 1));
}

}  // namespace vellmoor
