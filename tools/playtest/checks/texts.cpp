/*
 * Checks the texts against the languages on offer, and the sprites shown inside them against the
 * sprite table, each of whose addresses has to be a picture.
 */
#include "content/localization/languages_map.h"
#include "content/localization/text_check.h"
#include "platform/records/json.h"
#include "platform/text/rich_text.h"
#include "playtest/content_check.h"

using namespace vellmoor;

CONTENT_CHECK("texts") {
    const QStringList languages = Archives::Load<LanguagesMap>("localization/LanguagesMap")->Offered();
    content.problems << FindTextProblems(content.texts, languages);
}

CONTENT_CHECK("inline sprites") {
    const QString table = "ui/icons/sprites";
    const auto sprites = FromJsonText<std::vector<QString>>(Archives::Bytes(table), {table});
    for (const QString& address : sprites) content.RequirePicture(address, table);
    for (const auto& [language, texts] : content.texts) {
        for (const auto& [key, text] : texts) {
            for (const TextRun& run : ParseRichText(text)) {
                // Sprites are numbered from 0 in table order: with 12 in the table, 11 passes and
                // 12 fails.
                content.Require(run.sprite < std::ssize(sprites), key, "shows a sprite that does not exist");
            }
        }
    }
}
