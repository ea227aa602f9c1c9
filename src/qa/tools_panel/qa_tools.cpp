#include "qa/tools_panel/qa_tools.h"

namespace vellmoor::QaTools {
namespace {

std::vector<TaggedCommand>& Commands() {
    static std::vector<TaggedCommand> commands;
    return commands;
}

std::vector<Tool>& ToolList() {
    static std::vector<Tool> tools;
    return tools;
}

}  // namespace

QString CategoryOf(const Tag& tag) {
    return std::visit(
        [](const auto& value) -> QString {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, KeyboardShortcutTag>)
                return "Keyboard Shortcuts";
            else
                return value.category;
        },
        tag);
}

const std::vector<TaggedCommand>& Registry() {
    return Commands();
}

bool Declare(Command command, std::vector<Tag> tags) {
    Commands().push_back({std::move(command), std::move(tags)});
    return true;
}

const std::vector<Tool>& Tools() {
    return ToolList();
}

bool DeclareTool(Tool tool) {
    ToolList().push_back(std::move(tool));
    return true;
}

}  // namespace vellmoor::QaTools
