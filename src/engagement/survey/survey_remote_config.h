#pragma once

#include "platform/records/record.h"

namespace vellmoor {

// The remote "Survey": which survey is live and where its page is. Read once a start.
struct SurveyRemoteConfig {
    static constexpr auto kRemoteKey = "Survey";

    // 0: no survey.
    float Version = 0;
    // "{0}" becomes the game's version and "{1}" the player's account.
    QString SurveyURL;
    bool IsSurveyActive = false;
    // Where a reward for answering would be; nothing reads it yet.
    QString RewardURL;
    RECORD(SurveyRemoteConfig, Version, SurveyURL, IsSurveyActive, RewardURL)
};

}  // namespace vellmoor
