/*
 * Keeps the three lists in function-local statics, built on first use, so entries added during
 * static initialisation find their list ready.
 */
#include "qa/qa_tools_panel.h"

namespace vellmoor::QaToolsPanel {

std::vector<Button>& Buttons() {
    static std::vector<Button> buttons;
    return buttons;
}

std::vector<Label>& Labels() {
    static std::vector<Label> labels;
    return labels;
}

std::vector<CategoryButton>& CategoryButtons() {
    static std::vector<CategoryButton> buttons;
    return buttons;
}

}  // namespace vellmoor::QaToolsPanel
