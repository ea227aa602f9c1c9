#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// Says in the log, as an error so that it is seen, whether start-up had finished when the campaign screen was made and
// when it first showed: a campaign screen reached before the end of loading is a fault of the screens' order.
class HomeSceneGraphics : public View {
    Q_OBJECT

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    bool wasEnabled_ = false;
};

}  // namespace vellmoor
