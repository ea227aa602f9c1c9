/*
 * Lists the downloadable archives of each world and hero. The name patterns are filled in once, on
 * the first call, and callers then share the same constant lists by reference.
 */
#include "core/constants/remote_bundles.h"

namespace vellmoor {
namespace {

BundleInfo WorldBundles(int world) {
    QStringList names;
    // World 1 skips this block and gets just the four bounty archives below. Worlds 2 to 4 get 9 +
    // 4 = 13 names, and world 5 gets 9 + 2 + 4 = 15.
    if (world > 1) {
        names = QStringList{"enemy/animated-body/world-#", "encounter/stage/world-#",  "encounter/config/world-#",
                            "run/backgrounds/world-#",     "enemy/configs/world-#",    "encounter/tier/world-#",
                            "enemy/boss-screen/world-#",   "sounds/clips/enemyworld#", "sounds/clips/bgmworld#"};
    }
    if (world == 5) names += {"run/transitions/world-#", "screen-effects/world-#"};
    names += {"enemy/configs/bounty/world-#", "encounter/config/bounty/world-#", "encounter/stage/bounty/world-#",
              "encounter/tier/bounty/world-#"};
    const QString number = QString::number(world);
    // Each # becomes the world's number, so for world 2 "sounds/clips/bgmworld#" turns into
    // "sounds/clips/bgmworld2".
    return {"World" + number, names.replaceInStrings("#", number)};
}

}  // namespace

const std::vector<BundleInfo>& RemoteWorldBundles() {
    // In order of world, so world n lies at index n - 1.
    static const std::vector groups{WorldBundles(1), WorldBundles(2), WorldBundles(3), WorldBundles(4),
                                    WorldBundles(5)};
    return groups;
}

const std::vector<CharacterBundleInfo>& RemoteCharacters() {
    // The inner braces fill the BundleInfo base, and the hero follows as the derived struct's own
    // field.
    static const std::vector<CharacterBundleInfo> groups{
        {{"Witch",
          {"cards/images/witch", "cards/behaviours/witch", "cards/config/witch", "cards/pool/witch",
           "character/avatar/witch", "character/anim/witch"}},
         Character::Witch}};
    return groups;
}

}  // namespace vellmoor
