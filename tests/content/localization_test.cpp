/*
 * Checks the game's texts from the stored tables to the screen: lookup and fallback, filling in
 * values, labels and pictures that follow the language, the saved choice, and the tools that read
 * and compare the tables. Most tests share a small store with English and Spanish, registered as
 * the localization service so that Localize and the labels read from it. The tests of the saved
 * language launch several times over the same data folder, since the choice passes from one launch
 * to the next through a database file.
 */
#include "content/localization/corvel_localization_wrapper.h"
#include "content/localization/csv_file_reader.h"
#include "content/localization/image_localize.h"
#include "content/localization/languages_map.h"
#include "content/localization/text_check.h"
#include "core/game_services.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/text/label.h"
#include "storage/database_provider.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Each language lacks something on purpose: "english" has no Spanish text, and "blank" is there
// but empty. The doubled backslash is still a backslash and an n after the JSON is read, and the
// label shows it as a line break.
const TextTable kTexts{"texts", R"({
    "en": {"hit": "{0} hits {1}\\n!", "blank": "x", "english": "Only", "flag": "ui/art/coin"},
    "es": {"hit": "{1} sufre a {0}", "blank": "", "flag": "ui/art/gem"}})"};

Ref<Localization> OpenStore() {
    const auto map = std::make_shared<LanguagesMap>();
    // French is listed but switched off. Spanish comes first and is what a device with no table of
    // its own falls back to.
    map->Languages = {{"es", "es"}, {"fr", "fr", false}, {"en", "en"}};
    const auto database = DatabaseProvider::Create(Localization::DatabaseName, Localization::DatabasePath(),
                                                   DataMigrationOptions::OnlyRegisterVersion);
    return Localization::Init({kTexts}, database, map);
}

class Texts : public EngineTest {
protected:
    Texts() { GameServices::RegisterService<ILocalization>(std::make_shared<CorvelLocalizationWrapper>(store)); }

    // Initialized before the constructor's body runs, which is why that body can already wrap it
    // in the service.
    Ref<Localization> store = OpenStore();
};

TEST_F(Texts, TheFirstTableWinsAndEveryMissedLookupIsReported) {
    store->AddLocalizationStrings({{"late", R"({"en": {"english": "Late", "new": "New", "after": "After"}})"}});
    // A number is not a text, so the table is refused whole; "count" must not appear among the
    // keys below.
    EXPECT_THROW(store->AddLocalizationStrings({{"bad", R"({"en": {"count": 1}})"}}), Error);
    EXPECT_EQ(Localize("english") + Localize("new"), "OnlyNew");
    EXPECT_THAT(store->Keys(), ElementsAre("blank", "english", "flag", "hit", "after", "new")) << "in the order added";
    EXPECT_THAT(store->Languages(), ElementsAre("es", "en"));

    store->SetCurrentLanguage("es");
    // Has no effect, as French is switched off: the errors below still name Spanish.
    store->SetCurrentLanguage("fr");
    // An empty translation counts as found, so it is neither reported nor replaced by the English
    // one.
    EXPECT_EQ(Localize("blank"), "");
    ExpectError("Key (english|nowhere) was not found in language es");
    const bool marksKeys = Application::IsDevelopmentBuild();
    // A development build marks the missing key in red, while other builds show the English text.
    // A key that no language has gives a null string there.
    EXPECT_EQ(Localize("english"), marksKeys ? "<color=#FF0000FF>english</color>" : "Only");
    EXPECT_EQ(Localize("nowhere").isNull(), !marksKeys);
    Localize("english");
    // One report for each of the two lookups of "english": repeats are not merged.
    EXPECT_EQ(Logged("Key english was not found in language es").size(), 2);
}

// Only English is looked at; what it lacks is reported with the language the player reads.
TEST_F(Texts, AFallbackLookupReadsEnglishAlone) {
    store->SetCurrentLanguage("es");
    EXPECT_EQ(store->GetKeyOnFallbackLanguage("english"), "Only");
    ExpectError("Key nowhere was not found in language es");
    if (Application::IsDevelopmentBuild()) {
        EXPECT_EQ(store->GetKeyOnFallbackLanguage("nowhere"), "<color=#FF0000FF>nowhere</color>");
    } else {
        ExpectError("Corvel Localization Could Not Find Your Key");
        EXPECT_EQ(store->GetKeyOnFallbackLanguage("nowhere"), "");
    }
}

TEST_F(Texts, ABrokenPatternIsShownUnfilledAndReported) {
    store->SetCurrentLanguage("es");
    // The Spanish pattern takes the values in reverse: {1} is 3 and {0} is "Rat".
    EXPECT_EQ(Localize("hit", "Rat", 3), "3 sufre a Rat");
    // With no values at all the pattern is given back as it is, without an error. Formatting
    // starts with the first value, and then one value too few throws.
    EXPECT_EQ(store->GetAndFormat("hit", {}), "{1} sufre a {0}");
    EXPECT_THROW(store->GetAndFormat("hit", {"Rat"}), FormatError);
    ExpectError(R"(String is badly formatted: </color>\{1\} sufre a \{0\}\. Arguments: Rat,$)");
    // Localize catches what GetAndFormat throws and shows the unfilled pattern.
    EXPECT_EQ(Localize("hit", "Rat"), "{1} sufre a {0}");
}

TEST_F(Texts, LabelsAndPicturesFollowTheLanguage) {
    // A translation that takes more values than its label has is told, and the labels after it still follow.
    store->AddLocalizationStrings({{"torn", R"({"en": {"greet": "Hi {0}"}, "es": {"greet": "Hola {0} {1}"}})"}});
    const auto torn = LoadQml<Label>("Label { key: 'greet' }");
    torn->InsertValue("Ana");
    ExpectError("Too few arguments for \"Hola");
    const auto keyed = LoadQml<Label>("Label { key: 'hit' }");
    const auto overwritten = LoadQml<Label>("Label { key: 'hit' }");
    const auto flag = LoadQml<ImageLocalize>("ImageLocalize { key: 'flag'; image: flag; Picture { id: flag } }");
    // A label that is already gone when the language changes; the change must not reach for it.
    Destroy(LoadQml("Label { key: 'english' }"));
    Step();
    keyed->InsertValues({"Rat", 3});
    // Text set by hand takes the label out of the translations, so "12" stays through the changes
    // below.
    overwritten->SetText("12");
    EXPECT_EQ(keyed->Text(), "Rat hits 3\n!");

    // Going back to English in between shows that the labels follow more than one change and keep
    // their values meanwhile.
    for (const char* language : {"es", "en", "es"}) store->SetCurrentLanguage(language);
    EXPECT_EQ(keyed->Text(), "3 sufre a Rat");
    EXPECT_EQ(torn->Text(), "Hola {0} {1}");
    EXPECT_EQ(overwritten->Text(), "12");
    EXPECT_EQ(flag->image->Source(), "ui/art/gem");
    keyed->ClearValues();
    EXPECT_EQ(keyed->Text(), "{1} sufre a {0}");
}

using SavedLanguage = RestartTest;

TEST_F(SavedLanguage, OutlastsARestartAndALookupMadeWhileItIsRead) {
    // One launch: a lookup and the choice are made before the saved language has been read, and
    // the reading that ends later must not undo them.
    const auto launch = [&](const QString& device, const QString& expected, const QString& choice = {}) {
        options.language = device;
        Launch([&](GameHarness& game) {
            // A device whose language has no table of its own reads the default one until a choice is read.
            if (!device.startsWith("es")) game.ExpectError("^There are no languages available. Using default.$");
            const auto store = OpenStore();
            store->Get("hit");
            store->SetCurrentLanguage(choice);
            game.Await(store->SavedLanguageRead());
            EXPECT_EQ(store->CurrentLanguage(), expected);
            game.Step(5);
        });
    };
    launch("es_MX", "es");
    // A French device has no table to use and gets Spanish, the first in the map. The second such
    // launch must give the same answer again.
    launch("fr", "es");
    launch("fr", "es");
    launch("es", "en", "en");
    options.language = "es";
    // The whole game now boots on a Spanish device and still speaks English, the choice saved by
    // the launch before.
    Launch([](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(Localize("ui.cancel"), "Cancel");
    });
}

// Found with a damaged file: play went on, with an unhandled failure every minute.
TEST_F(SavedLanguage, InADamagedFileIsForgottenAndTheFileMadeAnew) {
    Launch([](GameHarness& game) {
        game.Boot();
        Get<ILocalization>()->SetCurrentLanguage("es");
        // The game must be down before the file is overwritten, or it could still write its own
        // data there.
        game.Shutdown();
        WriteWholeFile(Localization::DatabasePath(), QByteArray("Dear diary, ").repeated(500));
    });
    Launch([](GameHarness& game) {
        game.Boot();
        EXPECT_EQ(Localize("ui.cancel"), "Cancel");
        // Long enough for two rounds of work that comes back every minute.
        game.Advance(120);
        game.Shutdown();
        // Opened after the shutdown, so it reads what the game itself left on disk: a sound
        // database that holds a language again.
        SqlConnection cache(Localization::DatabasePath());
        EXPECT_EQ(cache.Execute("SELECT CurrentLanguage FROM LocalizationDao").rows.at(0).at(0).As<QString>(), "en");
        EXPECT_THAT(QDir(Application::DataFolder()).entryList({"*damaged*"}), testing::IsEmpty());
    });
}

TEST(TextCheck, FindsMissingKeysAndUnequalPlaceholders) {
    // "fine" passes although order, repetition and number format differ and a doubled brace is
    // present: what counts is which placeholders occur. "other" has {1} for {0}, and "torn" never
    // closes its brace.
    const LocalizationData data = {
        {"en", {{"fine", "{0:N0} {1} {{"}, {"lost", "a"}, {"other", "{0}"}, {"torn", "{0}"}}},
        {"es", {{"fine", "{1} {0} {0}"}, {"other", "{1}"}, {"torn", "{0"}}}};
    EXPECT_THAT(FindTextProblems(data, {"en", "es"}),
                ElementsAre("The text \"lost\" (es) is missing",
                            "The text \"other\" (es) has other placeholders than in English",
                            "The text \"torn\" (es) has a broken placeholder"));
}

TEST(CsvReader, SplitsRecordsIntoFields) {
    // Inside the raw string, \n is a backslash and an n, which the reader turns into a line break.
    // A comma at the end of a record adds no field. Blank lines before a record are skipped, and
    // line breaks within quotes come out as plain \n. A quote that is never closed gives no record
    // at all.
    const std::vector<std::pair<QByteArray, std::optional<QStringList>>> cases = {
        {R"(a,"b,c",d)", {{"a", "b,c", "d"}}},
        {R"("say ""hi""","",,x\ny,)", {{"say \"hi\"", "", "", "x\ny"}}},
        {"\r\n\t\na,\"one\r\n\r\ntwo\"\r\nb", {{"a", "one\n\ntwo"}}},
        {"a,\"never closed\nb", std::nullopt},
    };
    for (const auto& [bytes, fields] : cases) EXPECT_EQ(CSVFileReader(bytes).ReadLineCSV(), fields) << bytes.data();
}

TEST(CsvReader, ReadsATableOrRefusesItWhole) {
    const LocalizationData table = {{"en", {{"a", "1,5"}, {"b", "B"}}}, {"es", {{"a", "ñ"}}}};
    // With a semicolon between fields, "1,5" needs no quotes. The row "note" has a key and no text
    // and leaves nothing behind, and "b" gets English alone.
    EXPECT_EQ(CSVFileReader("key;en;es\na;1,5;ñ\nnote\nb;B\n", ';').ReadAllCSV(), table);
    // In turn: no language in the header, a language named twice, a row longer than the header,
    // and a key given twice.
    for (const char* bytes : {"key", "key,en,en", "key,en\na,1,2", "key,en\na,1\na,2"}) {
        EXPECT_THROW(CSVFileReader(bytes).ReadAllCSV(), Error) << bytes;
    }
}

}  // namespace
}  // namespace vellmoor
