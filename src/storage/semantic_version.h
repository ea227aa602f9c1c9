#pragma once

#include <QStringList>
#include <array>
#include <compare>

namespace vellmoor {

// Ordered by Semantic Versioning, with the build metadata as the last resort. "1.4" is "1.4.0".
class SemanticVersion {
public:
    // Throws when the text is no version.
    explicit SemanticVersion(const QString& text);

    std::strong_ordering operator<=>(const SemanticVersion& other) const;

private:
    std::array<qint64, 3> numbers_{};
    QStringList prerelease_;
    QStringList build_;
};

}  // namespace vellmoor
