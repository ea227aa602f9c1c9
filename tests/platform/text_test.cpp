/*
 * Checks how values are written into patterns, how tagged text splits into runs, and how a label
 * fits and paints its text. The pattern and tag tests call free functions and need no scene. The
 * label tests load a Label from QML, change it, then read back its fitted size, line count and
 * overflow, or count the pixels of one colour in a screenshot.
 */
#include "platform/async/time.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

NAMED_ENUM(Season, Spring, Winter);

TEST(Format, WritesValuesAsTheirSpecifiersSay) {
    const QDateTime time(QDate(2026, 3, 4), QTime(15, 6, 7), Qt::UTC);
    // The literal's type matters: a float is written with at most seven digits, so 0.1F + 0.6F
    // gives 0.7. Halves round away from zero (-2.5 to -3), and a value rounded to zero loses its
    // minus. 90125 seconds are 1 day, 1 hour, 2 minutes and 5 seconds, so h writes 1, not 25.
    const std::vector<std::tuple<QString, FormatArg, QString>> cases = {
        {"{{{0}}} {0}", 3, "{3} 3"},
        {"{0,-3}|{0,3}|{0,3:00}", 7, "7  |  7| 07"},
        {"{0:D2} {0:d1} {0:00}", -5, "-05 -5 -05"},
        {"{0:X2} {0:x4}", 171, "AB 00ab"},
        {"{0:X2}", -1, "FFFFFFFF"},
        {"{0:N0} {0:#,0}", 1234567, "1,234,567 1,234,567"},
        {"{0:n0} {0:F1}", 999.96, "1,000 1000.0"},
        {"{0:0.0} {0:0%} {0:0.###}", 0.15F, "0.2 15% 0.15"},
        {"{0:0} {0:F0}", -2.5, "-3 -3"},
        {"{0:F1} {0:0}", -0.004, "0.0 0"},
        {"{0}", 0.1F + 0.6F, "0.7"},
        {"{0}", 1 / 3.0F, "0.3333333"},
        {"{0}", 100.0F, "100"},
        {"{0}", 0.0F, "0"},
        {"{0}", 0.0001F, "0.0001"},
        {"{0}", 12345678.0F, "1.234568E+07"},
        {"{0}", true, "True"},
        {"{0}", Season::Winter, "Winter"},
        {"{0}", "{1}", "{1}"},
        {"{0:yyyy-MM-ddTHH:mm:ssZ} {0:dd/MM/yy h:mm tt}", time, "2026-03-04T15:06:07Z 04/03/26 3:06 PM"},
        {"{0} {0:h'h 'mm\\:ss} {0:%d}", std::chrono::seconds(90125), "1.01:02:05 1h 02:05 1"},
    };
    for (const auto& [pattern, value, text] : cases) EXPECT_EQ(Format(pattern, value), text) << qPrintable(pattern);
}

TEST(Format, RefusesMalformedPatterns) {
    // "{1}" asks for a second argument where one is given, and "{0:D2}", accepted above for -5, is
    // refused here because 1.5 is no integer.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{x}", "{0:Q}", "{0:D2}", "{0,}", "{99999999999}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
    for (const char* pattern : {"h:mm", "hhh", "m'm", "s\\"}) EXPECT_THROW(FormatDuration(1, pattern), FormatError);
}

TEST(RichText, NestsItsTagsAndLeavesAllElseAsText) {
    const auto runs =
        ParseRichText(R"(<color=#0F0>a<b><color="#11223380">b</color><size=30>c</size></b></color><sprite=7>d)");
    ASSERT_EQ(runs.size(), 5U);
    // Eight digits put alpha last, unlike QColor's own #AARRGGBB strings.
    EXPECT_EQ(runs[1].color, QColor(0x11, 0x22, 0x33, 0x80));
    // Closing the inner colour brings back the outer one, so the parser has to remember what each
    // tag replaced.
    EXPECT_EQ(runs[2].color, QColor(0, 255, 0));
    EXPECT_TRUE(runs[2].bold && runs[2].size == 30);
    EXPECT_EQ(runs[3].sprite, 7);
    EXPECT_FALSE(runs[4].color.isValid() || runs[4].bold || runs[4].size != 0);

    // A share of the label's own size.
    EXPECT_EQ(ParseRichText("<size=40%>€</size>4.99").front().size, -0.4);

    const QString foreign = "1 < 2 <img src=x> &amp; <color=nope><size=-1><size=0%><sprite=a>";
    // The stray closing tag vanishes because its name is known; unknown tags and known ones with
    // unusable values stay as written.
    EXPECT_EQ(PlainText("</b>" + foreign), foreign);
}

class Labels : public EngineTest {
protected:
    int PixelsOf(QRgb color) {
        const QImage screen = Screenshot().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(screen.constBits());
        // Format_RGB32 has four bytes to a pixel and so no padding between rows, which lets the
        // image be walked as one array. Only exact matches count, with alpha as 0xff; blended edge
        // pixels do not.
        return std::count(pixels, pixels + screen.width() * screen.height(), color);
    }
};

TEST_F(Labels, WrapThenShrinkThenReportThatTheyOverflowed) {
    const auto label = LoadQml<Label>(R"(Label { width: 120; text: "Deal eight damage to all enemies" })");
    EXPECT_EQ(label->FittedSize(), 20);
    EXPECT_EQ(label->LineCount(), 3);
    EXPECT_EQ(label->height(), 72);

    // Three lines took 72, or 24 each at size 20, so 38 has no room for even two and the size must
    // drop.
    label->setHeight(38);
    EXPECT_THAT(label->FittedSize(), testing::AllOf(testing::Ge(14), testing::Lt(20)));
    EXPECT_FALSE(label->Overflowed());

    label->SetText("Supercalifragilisticoespialidoso");
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_TRUE(label->Overflowed());

    // A path holds no space; a zero-width one lets it break, and takes no room.
    label->setHeight(200);
    label->SetText(QStringLiteral(u"/home/\u200bwren/\u200bsaves/\u200bvellmoor/\u200bCloudData.db"));
    EXPECT_EQ(label->FittedSize(), 20);
    EXPECT_GE(label->LineCount(), 2);
    EXPECT_FALSE(label->Overflowed());
}

// Closer lines let a text of several keep its size in a room where it would otherwise shrink.
TEST_F(Labels, WithCloserLinesKeepTheirSizeInLessRoom) {
    // Three lines at size 20 need 72, six more than there is. At a line height of 1.1 they need 3
    // * 22 = 66, an exact fit that must count as fitting.
    const auto label = LoadQml<Label>(R"(Label { width: 120; height: 66; text: "Deal eight damage to all enemies" })");
    EXPECT_LT(label->FittedSize(), 20);

    label->setProperty("lineHeight", 1.1);
    EXPECT_EQ(label->FittedSize(), 20);
    EXPECT_EQ(label->LineCount(), 3);
}

TEST_F(Labels, WithAOneLineSizeShrinkOntoOneLineBeforeTheyWrap) {
    const auto label = LoadQml<Label>(R"(Label { width: 140; oneLineSize: 14; text: "Deal eight damage" })");
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_THAT(label->FittedSize(), testing::AllOf(testing::Ge(14), testing::Lt(20)));

    // A text that would need to be smaller than that wraps at its full size, as any label does.
    label->SetText("Deal eight damage to all enemies");
    EXPECT_EQ(label->FittedSize(), 20);
    EXPECT_GE(label->LineCount(), 2);
}

TEST_F(Labels, RevealLetterByLetterInThePauseAndCanSkip) {
    const auto label = LoadQml<Label>(R"(Label { size: 60; color: "red"; text: "HHHH HHHH" })");
    const int whole = PixelsOf(0xffff0000);
    Time::SetScale(0);
    label->Reveal(10);
    EXPECT_EQ(PixelsOf(0xffff0000), 0);
    // At 10 letters a second, 0.45 seconds show four of the eight H's, whether or not the space
    // after them is counted. The tolerance is half a letter.
    Advance(0.45);
    EXPECT_NEAR(PixelsOf(0xffff0000), whole / 2, whole / 16);
    EXPECT_FALSE(label->IsRevealed());
    label->SkipReveal();
    EXPECT_EQ(PixelsOf(0xffff0000), whole);

    label->Reveal(10);
    Advance(1);
    EXPECT_TRUE(label->IsRevealed());
}

TEST_F(Labels, ArePaintedAnewWhenEnlargedOrChangedWhileHidden) {
    const auto label = LoadQml<Label>(R"(Label { x: 200; y: 200; size: 60; color: "red"; text: "H" })");
    const int large = PixelsOf(0xffff0000);
    label->setVisible(false);
    label->setProperty("size", 20);
    Screenshot();
    label->setVisible(true);
    EXPECT_LT(PixelsOf(0xffff0000), large / 6);
    // Size 20 scaled by 3 covers what size 60 did, hence the comparison with the first count.
    label->setScale(3);
    EXPECT_NEAR(PixelsOf(0xffff0000), large, large / 8);
}

}  // namespace
}  // namespace vellmoor
