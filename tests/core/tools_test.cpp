/*
 * Checks small helpers one by one against fixed values: logging switches, durations and clock
 * times, chance, number texts, posting to the main thread, tags and pooled objects. The tests
 * built on the engine fixture use its game clock, its frames and its record of logged lines, while
 * the plain ones run without it. Where input can be bad, the expectations tell apart a thrown
 * error, a logged one and a quiet refusal.
 */
#include <set>
#include <thread>

#include "core/constants/analytics_names.h"
#include "core/deep_link_service.h"
#include "core/game_services.h"
#include "core/logging/logger.h"
#include "core/time/epoch.h"
#include "core/tools/blackboard.h"
#include "core/tools/finding_tag_service.h"
#include "core/tools/math_tools.h"
#include "core/tools/object_pool.h"
#include "core/tools/rect_tools.h"
#include "core/tools/rng.h"
#include "core/tools/text_tools.h"
#include "core/tools/threading_utility.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using Tools = EngineTest;

TEST_F(Tools, TheLoggerFollowsItsConfiguration) {
    LoggerConfig config;
    config.PackagesActiveTags = {{{.IsLogActive = false}, PackageLogTags::Database}};
    Logger(config).LogWarning("Any", "switched off");
    config.LogOnProductionEnvironment = true;
    Logger logger(config);
    logger.Log(LoggerTags::Database, "switched off");
    // Only IsLogActive is off for this tag; warnings have a switch of their own that stays on.
    logger.LogWarning(PackageLogTags::Database, "switched on");
    logger.Log("Unlisted", "switched on");
    EXPECT_THAT(Logged("switched"), ElementsAre("[Database]switched on", "[Unlisted]switched on"));

    // The configuration still lists this tag among the packages, and a tag in both lists is
    // refused by the constructor.
    config.GameActiveTags = {{{}, "Database"}};
    EXPECT_THROW(Logger{config}, Error);
}

// A line without a tag belongs to no switch: with the logger silenced, it still reads as it was written.
TEST_F(Tools, AnUntaggedLineIgnoresTheLoggerAndKeepsItsText) {
    GameServices::RegisterService<ILogger>(std::make_shared<Logger>(LoggerConfig{}));
    LogWarning(LoggerTags::Database, "tagged line");
    LogWarning("untagged line");
    LogInfo(QString("untagged %1").arg("info"));
    EXPECT_THAT(Logged("line"), ElementsAre("untagged line"));
    EXPECT_THAT(Logged("untagged info"), ElementsAre("untagged info"));
    GameServices::DeregisterService<ILogger>();
}

TEST_F(Tools, DurationsParseOrAreRefused) {
    // 86400 + 7200 + 1800 = 95400 seconds. Spaces, a plus sign, text after the minutes and a
    // missing final m are tolerated.
    for (const char* text : {"1d2h30m", " 1d +2h30mxyz", "1d2h30"})
        EXPECT_EQ(Epoch::ParseDayHourMinute(text), 95400) << text;
    for (const char* text : {"5d3", "2h", "", "1dxh0m", "99999999999d0h0m"})
        EXPECT_FALSE(Epoch::ValidateDayHourMinute(text)) << text;
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
    // A piece that is missing fails unlogged; a number that is none is logged.
    EXPECT_THROW(Epoch::ParseDayHourMinute("5d3"), Error);
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
    ExpectError("Failed to parse given days_hours_minutes");
    EXPECT_THROW(Epoch::ParseDayHourMinute("2h"), Error);
    // Hours run on past a day: 90065 = 25 * 3600 + 65.
    EXPECT_EQ(Epoch::ToFormattedString(90065), "25:01:05");
}

// The income vault's clock is the game clock, testers' offset included.
TEST_F(Tools, TheClockFindsTimesOfDayAndCarriesTheVaultsClock) {
    const qint64 now = Epoch::Now();  // Wednesday, 10:00
    // It is exactly ten, and the present moment counts neither as the next ten o'clock nor as the
    // last, so both are a whole day away.
    EXPECT_EQ(Epoch::GetNextOccurence(HourOfTheDay::_10_00AM), now + Epoch::Day);
    EXPECT_EQ(Epoch::GetLastOccurence(HourOfTheDay::_10_00AM), now - Epoch::Day);
    EXPECT_EQ(Epoch::GetNextOccurence(HourOfTheDay::_01_00PM), now + 3 * Epoch::Hour);
    EXPECT_EQ(DateTimeOffsetUtils::GetPreviousOrCurrentWeekday(Time::UtcNow(), Qt::Thursday).date(),
              QDate(2026, 2, 26));
    EXPECT_EQ(DateTimeOffsetUtils::GetNextWeekday(Time::UtcNow(), Qt::Sunday).date(), QDate(2026, 3, 8));

    Epoch::SetDebugOffset(Epoch::Hour);
    EXPECT_EQ(Epoch::Now(), now);
    Epoch::SetDebug(true);
    // Midnight was ten hours ago; the offset of one hour is added to it, which leaves nine.
    EXPECT_EQ(Epoch::Today(), now - 9 * Epoch::Hour);
    EXPECT_EQ(PackageEpoch::Now(), now + Epoch::Hour);
}

TEST_F(Tools, ChanceRespectsItsEndsAndWeights) {
    std::array<int, 4> chosen{};
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_TRUE(Rng::ChanceIn100(100) && !Rng::ChanceIn100(0));
        // Index 1 has weight 1 of 4, so about 2000 / 4 = 500 draws; a weight of zero is never
        // drawn.
        ++chosen.at(Rng::ChooseIndexInWeightedChances({0, 1, 0, 3}));
    }
    EXPECT_EQ(chosen[0] + chosen[2], 0);
    EXPECT_NEAR(chosen[1], 500, 70);
    EXPECT_THROW(Rng::ChooseOptionWithWeightedChances<int>({1, 2}, {0, 0}), Error);

    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THAT(Shuffle(ordered), testing::AllOf(testing::Ne(ordered), testing::UnorderedElementsAreArray(ordered)));
}

TEST(Numbers, AreWrappedComparedAndWritten) {
    // A negative number wraps round to 4, where % gives -1. A divisor of zero returns the number
    // itself, and INT_MIN with -1 gives 0, where % would overflow.
    EXPECT_THAT((std::array{Mod(-1, 5), Mod(7, 0), Mod(INT_MIN, -1)}), ElementsAre(4, 7, 0));
    EXPECT_TRUE(CompareEquality(0.00005, 0, EqualityComparison::Equals));
    // The two texts are joined, not added: 10000 is still written in full, and 15999 is cut to
    // 15k, not rounded.
    EXPECT_EQ(TruncateForDisplay(10000) + TruncateForDisplay(15999), "1000015k");
    EXPECT_EQ(ToRoman(1994), "MCMXCIV");
    EXPECT_THROW(ToRoman(4000), Error);
    EXPECT_EQ(WrapColor("a", QColor::fromRgbF(1, 0.5, 0)), "<color=#FF7F00>a</color>");
}

TEST(AnalyticsNames, AValueWithoutANameIsAnError) {
    EXPECT_EQ(GetLocationName(PurchaseOfferLocation::CardShopEncounter), "cardshop");
    EXPECT_THROW(GetLocationName(PurchaseOfferLocation::None), Error);
}

// What another thread has finished comes back to the main thread, in order, in a later frame.
TEST_F(Tools, WorkPostedToTheMainThreadRunsThereInOrder) {
    std::vector<int> ran;
    std::set<std::thread::id> threads;
    std::thread other([&] {
        for (int work = 0; work < 3; ++work) {
            // The vector and the set need no lock: the posted work runs on the main thread during
            // Step, after the other thread has been joined.
            ThreadingUtility::MainThreadContext()->Post([&, work] {
                ran.push_back(work);
                threads.insert(std::this_thread::get_id());
            });
        }
    });
    other.join();
    EXPECT_THAT(ran, testing::IsEmpty());
    Step(2);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
}

TEST(DeepLink, OnlyALinkFromTheSystemIsAnnounced) {
    DeepLinkService links("vellmoor://start");
    QStringList announced;
    links.OnDeepLinkUpdated.Subscribe(&links, [&](const QString& link) { announced << link; });
    links.UpdateLink("vellmoor://store");
    links.OnDeepLinkActivated("");
    EXPECT_THAT(announced, ElementsAre(""));
}

TEST_F(Tools, EdgesMoveInwards) {
    const auto frame = LoadQml("Item { width: 100; Item { anchors.fill: parent } }");
    QQuickItem* inner = frame->childItems().first();
    SetLeft(inner, 10);
    // Both values are distances from the frame's edges: 100 - 10 - 30 = 60.
    SetRight(inner, 30);
    EXPECT_EQ(inner->width(), 60);
}

struct Pooled : IPooledObject {
    void OnInstantiatedForPool() override {}
    void OnGetFromPool() override {}
    void OnReleaseFromPool() override {}
};

TEST(Pool, DoublesWhenDryAndNeverHandsOneObjectOutTwice) {
    ObjectPool<Pooled> pool(2, [] { return std::make_shared<Pooled>(); });
    const auto first = pool.Get();
    pool.Release(first);
    // The second release is ignored. Otherwise the object would be queued twice and the third Get
    // would return it again; instead the pool is dry by then and grows from 2 to 4.
    pool.Release(first);
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);
    EXPECT_EQ(pool.Size(), 4);
}

TEST_F(Tools, ABlackboardChecksTypes) {
    Blackboard<> board;
    board.Add("count", 3);
    board.SetShouldLogNotFoundMessages(true);
    EXPECT_EQ(board.TryGet<int>("count"), 3);
    // There is no conversion between types: the wrong one yields nothing and logs one line, as
    // asked for above.
    EXPECT_EQ(board.TryGet<bool>("count"), std::nullopt);
    EXPECT_EQ(Logged("Value added to key count is of another type!").size(), 1);
}

TEST_F(Tools, ATaggedItemIsFoundWhileItExists) {
    GameServices::RegisterService<IFindingTagService>(std::make_shared<FindingTagService>());
    const QString qml = R"(Item { FindingTagsHolder { findingTags: ["Gold"] } })";
    const auto first = LoadQml(qml);
    const auto second = LoadQml(qml);
    Destroy(first);
    Step();
    // The tag sits on a child, but the search returns the item that contains it.
    EXPECT_THAT(Get<IFindingTagService>()->GetObjectsWithTag("Gold"), ElementsAre(second.get()));
}

}  // namespace

}  // namespace vellmoor
