#pragma once

#include <QColor>

#include "platform/async/task.h"

// The entries that testers' tools offer to a testers' panel: buttons that act, and labels that say how things stand.
// A tool lists its entries once, when the program starts; the panel reads them by section.
namespace vellmoor::QaToolsPanel {

struct Button {
    QString section;
    QString label;
    QColor tint;
    std::function<void()> action;
};

struct Label {
    QString section;
    // Asked again this long after each answer.
    double refreshSeconds;
    QColor colour;
    // Rich text.
    std::function<Task<QString>()> text;
};

// Buttons that open a whole tool, beside the sections.
struct CategoryButton {
    QString label;
    std::function<void()> action;
};

std::vector<Button>& Buttons();
std::vector<Label>& Labels();
std::vector<CategoryButton>& CategoryButtons();

// For a tool's static list: `static const bool listed = QaToolsPanel::List([] { ... });`
inline bool List(const std::function<void()>& addEntries) {
    addEntries();
    return true;
}

}  // namespace vellmoor::QaToolsPanel
