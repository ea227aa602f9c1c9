#pragma once

#include "packer/support.h"

namespace vellmoor::packer {

// Whether it is a "<feature>.<language>.json" of the localization archive.
bool IsTextSource(const QString& archive, const QString& path);

// Whether it holds the texts of the testers' tools: "qa.<language>.json", "qa-<tool>..." or "qa_<tool>...".
bool IsTestersText(const QString& path);

// Merges them into the tables "General" and "Cards", each of the form language, key, text.
Files MergeTexts(const QStringList& sources);

}  // namespace vellmoor::packer
