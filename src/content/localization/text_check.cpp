/*
 * Compares the translations of each key and describes what is wrong with them. The texts are
 * regrouped from language first to key first, and each is then reduced to the set of placeholders
 * it uses.
 */
#include "content/localization/text_check.h"

namespace vellmoor {
namespace {

constexpr int kMaxArguments = 16;

// Which arguments the text uses, found by filling it with private-use letters. Nothing for a broken pattern.
std::optional<std::set<QChar>> Placeholders(const QString& text) {
    FormatArgs marks;
    // Argument 0 becomes U+E000 and argument 3 U+E003. Both "{0} of {1}" and "{1}: {0}, {0}" give
    // the same set, so order and repetition make no difference.
    for (int index = 0; index < kMaxArguments; ++index) marks.emplace_back(QChar(0xe000 + index));
    try {
        std::set<QChar> used;
        for (const QChar letter : FormatList(text, marks)) {
            if (letter.category() == QChar::Other_PrivateUse) used.insert(letter);
        }
        return used;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

QStringList FindTextProblems(const LocalizationData& data, const QStringList& languages) {
    std::map<QString, QMap<QString, QString>> byKey;
    for (const auto& [language, texts] : data) {
        for (const auto& [key, text] : texts) byKey[key][language] = text;
    }

    QStringList problems;
    for (const auto& [key, texts] : byKey) {
        // Without an English text the first language by name sets the standard. first() is safe to
        // call, as a key is entered only along with a text.
        const auto expected = Placeholders(texts.value(Localization::FallbackLanguage, texts.first()));
        for (const QString& language : languages) {
            const auto used = Placeholders(texts.value(language));
            // Absence is tested first, because a missing text reads as an empty one, with no
            // placeholders. When the standard itself is broken, expected is empty and the others
            // are not compared with it.
            const char* problem = !texts.contains(language)      ? "is missing"
                                  : !used                        ? "has a broken placeholder"
                                  : expected && used != expected ? "has other placeholders than in English"
                                                                 : nullptr;
            if (problem) problems << Format("The text \"{0}\" ({1}) {2}", key, language, problem);
        }
    }
    return problems;
}

}  // namespace vellmoor
