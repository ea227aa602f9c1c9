#pragma once

#include "content/localization/i_localization.h"
#include "platform/async/task.h"

namespace vellmoor {

struct LanguagesMap;

// The shipped texts and the languages that they come in.
struct TextAssetProvider {
    // Fails when one of the assets is missing.
    static Task<TextAssetProvider> Instantiate();

    // In the order in which they are merged.
    std::vector<TextTable> localizationStrings;
    Ref<LanguagesMap> languagesMap;
};

}  // namespace vellmoor
