#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Hides itself and its children in one kind of build or on one platform. Testers' controls go inside
// `HideByCondition { byBuild: true }`.
class HideByCondition : public View {
    Q_OBJECT

public:
    enum class BuildTypes { Production, Debug };
    Q_ENUM(BuildTypes)

    VIEW_VALUE(bool, byBuild, false)
    VIEW_VALUE(BuildTypes, buildToHide, BuildTypes::Production)
    VIEW_VALUE(bool, byPlatform, false)
    // "linux", "android", "ios", "macos" or "windows".
    VIEW_VALUE(QString, platformToHide, {})

private:
    void OnStart() override;
};

}  // namespace vellmoor
