#pragma once

#include <QStringList>
#include <vector>

#include "core/constants/character.h"

namespace vellmoor {

// A named group of downloadable archives.
struct BundleInfo {
    QString BundleGroupName;
    QStringList BundleNames;
};

struct CharacterBundleInfo : BundleInfo {
    vellmoor::Character Character;
};

// "World1" to "World5". The first world is built in, but for its bounties.
const std::vector<BundleInfo>& RemoteWorldBundles();
const std::vector<CharacterBundleInfo>& RemoteCharacters();

}  // namespace vellmoor
