#pragma once

#include "content/localization/localization.h"

namespace vellmoor {

// Every key that one of the languages lacks, or whose placeholders are broken or differ from the English ones.
QStringList FindTextProblems(const LocalizationData& data, const QStringList& languages);

}  // namespace vellmoor
