/*
 * Compares the build and the running platform with the chosen ones at start; either match alone
 * hides the view.
 */
#include "ui/popups/hide_by_condition.h"

#include <QSysInfo>

#include "platform/system/application.h"

namespace vellmoor {
namespace {

// On Linux the product type is the distribution.
QString RunningPlatform() {
    const QString product = QSysInfo::productType();
    // Android runs on a Linux kernel too and has to keep its own name; "ubuntu" becomes "linux".
    return QSysInfo::kernelType() == "linux" && product != "android" ? "linux" : product;
}

}  // namespace

void HideByCondition::OnStart() {
    const BuildTypes build = Application::IsDevelopmentBuild() ? BuildTypes::Debug : BuildTypes::Production;
    setVisible(!(byBuild && buildToHide == build) && !(byPlatform && platformToHide == RunningPlatform()));
}

REGISTER_QML_TYPES(HideByCondition);

}  // namespace vellmoor
