/*
 * Checks that records, structs whose fields are listed by macros, pass unharmed through JSON and
 * an SQL table, and that seeded random numbers repeat. One field list serves both ways of storing,
 * so the same note is compared after each. JSON is read in three manners chosen by its source:
 * leniently by default, strictly for authored assets, and with conversions for a service's reply.
 * Assets are made by the class name in their type field, which also marks that class as used.
 */
#include "platform/assets/asset_types.h"
#include "platform/records/sql_connection.h"
#include "platform/system/random.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Calm takes the value after Hidden, -1, so the names cover negative values and a gap before 5.
NAMED_ENUM(Mood, Hidden = -2, Calm, Angry = 5);

struct Step : Asset {
    float Weight = 1;
    RECORD(Step, Weight)
};

struct Rest : Step {};

// The derived form names the base, so that Weight is read along with the fields added here.
struct Sequence : Step {
    std::vector<Ref<Step>> Steps;
    std::map<Mood, int> Counts;
    DERIVED_RECORD(Sequence, Step, Steps, Counts)
};

// Neither name says what it is.
struct Halt : Step {};
// Registered like the others but not a Step, so it must be missing from the lists asked for by
// that base.
struct Landmark : Asset {};

REGISTER_ASSETS(Rest, Sequence, Halt, Landmark);

struct NoteDao {
    int Id = 0;
    QString Text;
    Mood Feeling = Mood::Calm;
    float Share = 0;
    QDateTime Written;
    std::optional<qint64> Parent;
    RECORD(NoteDao, Id, Text, Feeling, Share, Written, Parent)
    AUTO_INCREMENT_KEY(Id)
    bool operator==(const NoteDao&) const = default;
};

// Values that are easily harmed on the way: quotes, a semicolon, a letter outside ASCII, a
// fraction that binary cannot hold exactly, the zero of Unix time, and a number far beyond 32
// bits.
const NoteDao kNote{7, "it's \"quoted\"; é", Mood::Angry, 0.1f, QDateTime::fromSecsSinceEpoch(0, Qt::UTC), 1LL << 60};

TEST(Records, EnumNamesWorkBothWays) {
    EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::Hidden, Mood::Calm, Mood::Angry));
    EXPECT_EQ(EnumName(Mood::Calm), "Calm");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(Mood{9}), "9");
    EXPECT_EQ(ParseEnum<Mood>("Angry"), Mood::Angry);
    EXPECT_EQ(ParseEnum<Mood>("angry"), std::nullopt);
}

TEST(Records, JsonRoundTripsAndIsLenientUnlessAuthored) {
    const QString text = JsonText(ToJson(kNote));
    // The comma shows that the digits end there: widened to a double, 0.1f would read
    // 0.10000000149011612.
    EXPECT_TRUE(text.contains("\"Share\":0.1,"));
    EXPECT_EQ(FromJsonText<NoteDao>(text, {"note"}), kNote);
    // By default a key matches whatever its case, an enum may be given as a number, and an unknown
    // key is passed over.
    EXPECT_EQ(FromJsonText<NoteDao>(R"({"feeling": 5, "Extra": 1})", {"note"}).Feeling, Mood::Angry);
}

// A web service's reply: keys by their case, null for empty, and numbers and texts where the other is wanted.
TEST(Records, AReplyIsReadAsTheServiceWritesIt) {
    const JsonSource reply{.name = "reply", .reply = true};
    const auto note = FromJsonText<NoteDao>(R"({"Id": "12", "Text": 34, "text": "not read", "Written": null,
                                                "Parent": null, "Feeling": null, "Share": null, "Extra": [1]})",
                                            reply);
    EXPECT_EQ(note, (NoteDao{.Id = 12, .Text = "34"}));
    for (const char* wrong : {R"({"Id": "1.5"})", R"({"Id": "twelve"})", R"({"Text": true})", R"({"Id": 1.5})"}) {
        EXPECT_THROW(FromJsonText<NoteDao>(wrong, reply), JsonError) << wrong;
    }
    EXPECT_THROW(FromJsonText<NoteDao>(R"({"Id": "12"})", {"note"}), JsonError)
        << "Only a reply reads text as a number";
}

TEST(Records, AssetsArePolymorphicAndReferToEachOther) {
    const auto shared = std::make_shared<Rest>();
    // The lookup receives the name after the @ sign and must give back the very object, not a
    // copy.
    const auto step = FromJsonText<Ref<const Step>>(
        R"({"type": "Sequence", "Weight": 2, "Counts": {"Angry": 3}, "Steps": [{"type": "Rest", "Weight": 4}, "@nap"]})",
        {"walk.json", true, [&](const QString& name) { return name == "nap" ? shared : nullptr; }});
    const auto& sequence = dynamic_cast<const Sequence&>(*step);
    EXPECT_EQ(sequence.Weight, 2);
    EXPECT_EQ(sequence.Counts.at(Mood::Angry), 3);
    EXPECT_EQ(sequence.Steps.at(0)->Weight, 4);
    EXPECT_EQ(sequence.Steps.at(1), shared);
}

TEST(Records, UnusedClassesAreFoundByTheirBaseAndLeaveTheListOnceMade) {
    EXPECT_THAT(AssetTypes::UnusedNamesOf<Step>(), ElementsAre("Halt", "Rest", "Sequence"));
    // Making the object is enough to count its class as used, though the result is dropped at
    // once.
    FromJsonText<Ref<Step>>(R"({"type": "Halt"})", {"walk.json", true});
    EXPECT_THAT(AssetTypes::UnusedNamesOf<Step>(), ElementsAre("Rest", "Sequence"));
    EXPECT_TRUE(AssetTypes::UnusedNames().contains("Landmark"));
}

TEST(Records, AuthoringMistakesNameTheFileAndTheField) {
    // A message gives the path to the field, down to the index in a list or the key in a map. The
    // large count, 3000000000, is whole but above the 2147483647 that an int holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Sequence", "Steps": [{"type": "Rest", "weight": 1}]})",
         "walk.json, Steps[0].weight: unknown field"},
        {R"({"type": "Sequence", "Steps": [{"type": "Jog"}]})", "Steps[0].type: unknown type \"Jog\""},
        {R"({"type": "Sequence", "Steps": ["@nap"]})", "Steps[0]: there is no asset \"nap\""},
        {R"({"type": "Sequence", "Counts": {"Sad": 1}})", "Counts.Sad: \"Sad\" is not a Mood"},
        {R"({"type": "Sequence", "Counts": {"Calm": 1.5}})", "Counts.Calm: expected a whole number"},
        {R"({"type": "Sequence", "Counts": {"Calm": 3000000000}})", "out of range"},
        {R"({"type": "Rest"})", "a Rest does not fit here"},
        {"{\n\"type\": ", "walk.json, line 2"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { FromJsonText<Ref<Sequence>>(json, {"walk.json", true}); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Records, ATableGainsMissingColumnsAndKeepsEveryValue) {
    const QTemporaryDir folder;
    SqlConnection database(folder.filePath("notes.db"));
    // An older table that lacks most columns and spells one in lower case; its row must outlive
    // the change.
    database.Execute("CREATE TABLE NoteDao (Id integer PRIMARY KEY AUTOINCREMENT, text text)");
    database.Execute("INSERT INTO NoteDao VALUES (1, '')");
    database.CreateTable(SchemaOf<NoteDao>());
    database.InsertOrReplace(NoteDao{.Id = 7, .Text = "replaced"});
    database.InsertOrReplace(kNote);
    database.InsertOrReplace(NoteDao{});

    const auto notes = RecordsOf<NoteDao>(database.SelectAll(SchemaOf<NoteDao>()));
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FALSE(notes[0].Text.isNull());
    EXPECT_EQ(notes[1], kNote);
    // An Id of 0 asks the database for the next key, which is 8 after the 7 of kNote.
    EXPECT_EQ(notes[2].Id, 8);
    EXPECT_TRUE(notes[2].Text.isNull());
    // A date is stored as a whole number, so a raw query must compare with that form.
    EXPECT_THAT(database.Query<NoteDao>("SELECT * FROM NoteDao WHERE Written = ?", {621355968000000000}),
                ElementsAre(kNote));

    const auto deleteThenFail = [&] {
        database.Delete(SchemaOf<NoteDao>(), RowOf(kNote));
        database.Execute("SELECT * FROM Missing");
    };
    // The delete succeeds before the missing table throws, so finding the note again shows that
    // the transaction was rolled back.
    EXPECT_THROW(database.InTransaction(deleteThenFail), SqlError);
    EXPECT_THAT(database.Query<NoteDao>("SELECT * FROM NoteDao WHERE Text = ?", {kNote.Text}), ElementsAre(kNote));
}

TEST(RandomNumbers, ASeedFixesTheSequenceAndRangesKeepTheirEnds) {
    // Pins the algorithm itself: another generator would change what every stored seed leads to.
    EXPECT_EQ(RandomGenerator(0).Next(), 0xe220a8397b1dcdafu);
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    std::set<int> seen;
    // The upper end of a whole-number range is left out, so 2 never comes. With 200 draws the
    // chance to miss one of the three values is negligible.
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace vellmoor
