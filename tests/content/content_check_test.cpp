/*
 * Plants faults in the game's content and compares what CheckContent reports with the problems
 * expected. Each test calls InstallDownloads, provides its own archives and only then runs the
 * check, so that the check meets the planted content. Where other content may add problems, the
 * list is first filtered by address. With UnorderedElementsAre an extra problem fails a test as
 * surely as a missing one.
 */
#include <sndfile.h>

#include "playtest/content_check.h"
#include "support/game_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using testing::UnorderedElementsAre;

// A tenth of a second of a square wave at the given peak, where 1 is full scale, as the build encodes sounds.
QByteArray Ogg(double peak) {
    QTemporaryFile file("XXXXXX.ogg");
    if (!file.open()) throw Error("Cannot write a temporary file");
    SF_INFO format{.samplerate = 44100, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // libsndfile opens the same file by name through its own handle, so the position of file stays
    // at 0 and readAll below returns the whole of it.
    SNDFILE* sound = sf_open(qPrintable(file.fileName()), SFM_WRITE, &format);
    std::vector<double> samples(4410);
    // The sign flips after 50 samples, so one wave takes 100 and the tone is 441 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50 % 2 == 0 ? peak : -peak);
    sf_write_double(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Must come before the read: closing writes out what the encoder still holds and completes the
    // file.
    sf_close(sound);
    return file.readAll();
}

using ContentCheck = GameTest;

TEST_F(ContentCheck, NamesEveryMissingPictureClipAndSoundAndEverySilentOrClippingOne) {
    InstallDownloads();
    // A figure whose plan moves it only at rest, an enemy drawn by a figure that is not there, a sound with no clip...
    Archives::Provide(
        "rigs/faults",
        {{"Stiff.json",
          R"({"type": "RigConfig", "Clips": {"idle": {"Length": 2, "Tracks": {"body.rotate": {"Swing": 4, "Period": 2}}}}})"}});
    // Gone and Lost are named but not provided, Hush lists no clip, and Fine shows that a sound in
    // order draws no complaint. The catalogue mentions neither Quiet nor Loud, yet both are
    // expected below, so sound files are checked whether or not the catalogue uses them.
    Archives::Provide(
        "faults",
        {{"Ghost.json",
          R"({"type": "EnemyConfig", "StartingHP": 5, "sizeClass": "Small", "EnemyAnimator": "faults/Gone"})"},
         {"Stiff.figure.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9" data-plan="faults/Stiff"><g id="body"/></svg>)"},
         {"Sounds.json", R"({"type": "SoundLibrary",
                             "SoundCatalog": [{"Name": "Creak", "SoundClipsNames": ["Lost"], "BundleName": "faults"},
                                              {"Name": "Hush", "SoundClipsNames": [], "BundleName": "faults"},
                                              {"Name": "Fine", "SoundClipsNames": ["Fine"], "BundleName": "faults"}]})"},
         {"Fine.ogg", Ogg(0.5)},
         {"Quiet.ogg", Ogg(0.001)},
         {"Loud.ogg", Ogg(1.0)}});

    // The filter matches a substring, so it would keep problems under rigs/faults/ too. Stiff's
    // lacking clips are reported at the figure, not at its plan, and idle is absent from that list
    // as the one clip the plan has.
    const QStringList problems = CheckContent("pictures|figures|sounds").problems.filter("faults/");
    EXPECT_THAT(problems, UnorderedElementsAre(
                              "faults/Ghost, EnemyAnimator: there is no picture \"faults/Gone\"",
                              "faults/Stiff: lacks the clips ambient, idle_2, Idle_blocked, attack, attack_special, "
                              "damage, death, transform, respawn, turn_around, cheer, walk",
                              "faults/Sounds, Creak: lacks its clip Lost", "faults/Sounds, Hush: has no clip",
                              "faults/Quiet: is silent", "faults/Loud: clips"));
}

TEST_F(ContentCheck, HoldsTheRemoteDefaultsToWhatTheGameCanUse) {
    InstallDownloads();
    // The first merge rule passes, while the second fails both on its tier and on taking 2 items.
    // The threshold 25 is below 50, but 20 and 45 are in order and pass. "win" stands in both
    // quest lists, and only the daily one is faulted for its reward, since the weekly one pays
    // WeeklyFame.
    Archives::Provide(
        "remote-config/defaults",
        {{"MergeRule.data.json", R"({"MergeRule": {"Rules": [{"Tier": "Worn", "NumberOfSameEquipment": 3},
                                                            {"Tier": "Good", "NumberOfSameEquipment": 2}]}})"},
         {"EquipTokenDistribution.data.json",
          R"({"EquipTokenDistribution": {"FirstCharacterEquipTokenThreshold": 50, "SecondCharacterEquipTokenThreshold": 25,
                                         "ProbabilityForFirstCharacterThreshold": 120, "FirstEquipTokenThreshold": 20,
                                         "SecondEquipTokenThreshold": 45}})"},
         {"AllAvailableQuests.data.json", R"({"AllAvailableQuests": {
              "DailyAvailableQuests": {"AvailableQuests": [{"QuestId": "win", "Rewards": [{"RewardId": "SC"}]}]},
              "WeeklyAvailableQuests": {"AvailableQuests": [{"QuestId": "win", "Rewards": [{"RewardId": "WeeklyFame"}]}]}}})"},
         {"LastBreath.data.json", R"({"LastBreath": {"TimerCountdown": 0}})"},
         {"PatrolEarnings.data.json", R"({"PatrolEarnings": {"PatrolEarningsRemoteConfigs": [
              {"RewardId": "CommonKey", "EarningRules": [{"RuleId": 1}, {"RuleId": 1}]}]}})"}});

    const QString where = "remote-config/defaults/";
    // The list is taken unfiltered, so these ten are all that this check may report. Rules[1]
    // counts from zero and is the Good rule.
    EXPECT_THAT(
        CheckContent("remote defaults").problems,
        UnorderedElementsAre(where + "MergeRule, Rules: needs one rule for each tier but the last",
                             where + "MergeRule, Rules[1].Tier: is out of order",
                             where + "MergeRule, Rules[1]: must take three items, the one that rises and the "
                                     "two beside it",
                             where + "EquipTokenDistribution, SecondCharacterEquipTokenThreshold: is tried "
                                     "first, so it must be above the first",
                             where + "EquipTokenDistribution, ProbabilityForFirstCharacterThreshold: is no percentage",
                             where + "AllAvailableQuests, win: must pay DailyFame first",
                             where + "AllAvailableQuests, win: is also another quest's id",
                             where + "LastBreath, TimerCountdown: must give the player some time",
                             where + "PatrolEarnings: lists a rule twice",
                             where + "PatrolEarnings: must pay coins, which the patrol shows by the hour"));
}

// The first world with four faults: a second stage of one fight on one path, a stage whose fights disagree on the
// backdrop, and an elite as sturdy as the boss.
TEST_F(ContentCheck, HoldsTheFirstWorldToTwoPathsVariedStagesAndAnEliteBelowTheBoss) {
    InstallDownloads();
    // Makes the inside of a JSON array. With the encounter prefix "conker" becomes
    // "@encounter/config/world-1/conker", while "@giant" is used as it stands, which lets a stage
    // name an asset of its own archive.
    const auto pool = [](const QString& kind, const QStringList& names) {
        QStringList refs;
        for (const QString& name : names) refs << '"' + (name.startsWith('@') ? name : kind + name) + '"';
        return refs.join(", ");
    };
    const auto stage = [&](int slots, const QStringList& fights) {
        return QString(R"({"type": "EncounterStageConfig", "availableEncounterSlots": %1, "encounterPool": [%2]})")
            .arg(slots)
            .arg(pool("@encounter/config/world-1/", fights));
    };
    const QString events = QString(R"({"type": "EncounterStageConfig", "availableEncounterSlots": 2,
                                       "encounterPool": [%1]})")
                               .arg(pool("@encounter/events/", {"camp", "upgrade"}));
    const QStringList plain{"cudgel_nob_and_leafbat", "stumpsnail_and_nettle", "trufflesnout_and_conker"};
    // The numbers follow the order of the arg call below: %3 is the events stage and %5 the plain
    // one, each used several times. The health of giant_boar must not drop below that of the
    // boss's first form, or the last expected problem is no longer found.
    const QString stages =
        QString(R"({
        "fight_1": %1, "fight_2": %2, "event_1": %3, "fight_3": %4, "fight_4": %5, "event_2": %3, "mini_boss": %6,
        "event_3": %3, "fight_6": %5, "fight_7": %5, "event_4": %3, "boss": %7,
        "giant": {"type": "EncounterConfig", "Fight": "MiniBossFight", "Enemies": ["@giant_boar"],
                  "Tier": "@encounter/tier/world-1/toadstool_hollow", "MyBGM": "BGMWorld1Song2"},
        "giant_boar": {"type": "EnemyConfig", "StartingHP": 138, "EnemyAnimator": "enemy/animated-body/world-1/dewlop",
                       "sizeClass": "Big", "AttackSound": "SlimeAttack", "DeathSound": "SlimeDeath",
                       "ActionsQueue": [{"Intention": "@enemy/intentions/wait", "Behaviours": [{"type": "SkipTurnBehaviour"}]}]}})")
            .arg(stage(1, {"dewlop", "conker", "grumpcap"}), stage(1, {"grumpcap_and_filch"}), events,
                 stage(2, {"cudgel_nob_and_leafbat", "stumpsnail_and_nettle", "cairn_and_leafbat"}), stage(2, plain),
                 stage(2, {"@giant", "cairn_and_conker", "trufflesnout_and_leafbat"}),
                 stage(2, {"oakhorn", "oakhorn_and_leafbat", "oakhorn_and_filch"}));
    ProvideAssets("encounter/stage/world-1", stages.toUtf8());

    const QString where = "encounter/stage/world-1/";
    // fight_2 earns two problems, one for its single fight and one for its single slot. fight_1
    // has one slot as well but three fights, and is not reported. In fight_3 the odd fight is
    // compared with the first of its pool.
    EXPECT_THAT(CheckContent("worlds").problems.filter(where),
                UnorderedElementsAre(where + "fight_2: holds fewer than 3 fights",
                                     where + "fight_2: offers a newcomer one path only",
                                     where + "fight_3: cairn_and_leafbat has another backdrop or song than "
                                             "cudgel_nob_and_leafbat",
                                     where + "mini_boss: giant_boar has no less health than the boss's first form"));
}

// A library that gives the hero one status and the enemies none: whatever is applied without an entry, and every
// status that has none at all, is named.
TEST_F(ContentCheck, NamesEveryStatusWithoutAnEntryToShow) {
    InstallDownloads();
    // Weak is given to the hero alone, so it is missing for the enemies but not on both sides.
    Archives::Provide("status/library", {{"StatusLibrary.json", R"({"type": "StatusLibrary", "enemyLibrary": [],
        "playerLibrary": [{"type": "StatusLibraryEntry", "Status": "Weak", "Classification": "Indefinite", "titleKey": "status.weak",
                           "descriptionKey": "status.weak.hero", "defaultIcon": "status/icons/weak",
                           "EffectValue": 0.25}]})"}});
    const QStringList problems = CheckContent("statuses").problems;
    const QString address = "status/library/StatusLibrary";
    EXPECT_THAT(problems, testing::Contains(address + ".playerLibrary: lacks Deflect"));
    EXPECT_THAT(problems, testing::Contains(address + ".enemyLibrary: lacks Weak"));
    EXPECT_THAT(problems, testing::Contains(address + ": has no entry for Taunt on either side"));
    EXPECT_THAT(problems, testing::Not(testing::Contains(address + ": has no entry for Weak on either side")));
    // Counts the statuses with no entry at all, so the number changes when the game gains a status
    // or this library gains an entry for one it lacks on both sides.
    EXPECT_EQ(problems.filter("either side").size(), 27);
}

}  // namespace
}  // namespace vellmoor
