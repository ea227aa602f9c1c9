/*
 * Splits a version text into three numbers and two lists of dot-separated identifiers, then orders
 * versions by the numbers, the prerelease and the build, in that turn.
 */
#include "storage/semantic_version.h"

#include "platform/system/error.h"

namespace vellmoor {
namespace {

// Numbers compare as numbers, and rank below words.
std::strong_ordering CompareIdentifier(const QString& left, const QString& right) {
    bool isLeftNumber = false;
    bool isRightNumber = false;
    const quint64 leftNumber = left.toULongLong(&isLeftNumber);
    const quint64 rightNumber = right.toULongLong(&isRightNumber);
    // A word on the left against a number on the right gives true <=> false, which is greater.
    if (isLeftNumber != isRightNumber) return isRightNumber <=> isLeftNumber;
    return isLeftNumber ? leftNumber <=> rightNumber : left.compare(right) <=> 0;
}

// The first unequal pair decides; if there is none, the shorter list ranks lower, so "beta" comes
// before "beta.2".
std::strong_ordering Compare(const QStringList& left, const QStringList& right) {
    return std::lexicographical_compare_three_way(left.data(), left.data() + left.size(), right.data(),
                                                  right.data() + right.size(), CompareIdentifier);
}

}  // namespace

SemanticVersion::SemanticVersion(const QString& text) {
    static const QRegularExpression form(R"(^(\d+)(?:\.(\d+))?(?:\.(\d+))?(?:-([\w.-]+))?(?:\+([\w.-]+))?$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) throw Error("Not a version: " + text);
    // A place left out captures an empty string, which converts to 0.
    for (int place = 0; qint64 & number : numbers_) number = match.captured(++place).toLongLong();
    // Skipping empty parts leaves the list empty when there is no prerelease, which the comparison
    // relies on to recognise a release.
    prerelease_ = match.captured(4).split('.', Qt::SkipEmptyParts);
    build_ = match.captured(5).split('.', Qt::SkipEmptyParts);
}

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
    if (numbers_ != other.numbers_) return numbers_ <=> other.numbers_;
    // A release outranks its own prereleases: for 1.4.0 against 1.4.0-beta this is true <=> false,
    // so greater.
    if (prerelease_.isEmpty() != other.prerelease_.isEmpty())
        return prerelease_.isEmpty() <=> other.prerelease_.isEmpty();
    const std::strong_ordering order = Compare(prerelease_, other.prerelease_);
    return order != 0 ? order : Compare(build_, other.build_);
}

}  // namespace vellmoor
