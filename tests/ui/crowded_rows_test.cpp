/*
 * Builds small QML scenes from a table and compares what CrowdedRows reports about them with the
 * exact findings each should give. The cases share one test: it wraps the case's QML in a fixed
 * frame, lets a frame pass, collects the visible items and checks the whole list. A case with no
 * findings therefore guards against false reports just as the others guard against missed ones.
 */
#include "playtest/crowded_rows.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using CrowdedRowsRule = EngineTest;

struct Case {
    const char* what;
    const char* qml;
    // Each text starts with a comma because the test puts the row and its frame before it. In the
    // case with spacing -22 the places start at 0, 22 and 44 and are 44 wide, so 0 and 2 only
    // touch and just two pairs are reported.
    std::vector<const char*> findings;
};

// Each holds one row, named "row", in a frame of 200 x 60, some by way of an item named "wrap".
const Case kCases[] = {
    {"places that touch are apart", "Row { id: row; Place {} Place {} Place {} }", {}},
    {"places drawn over each other", "Row { id: row; spacing: -4; Place {} Place {} }", {", places 0 and 1 overlap"}},
    {"up and down by turns, clear of each other",
     "Row { id: row; Repeater { model: 4; Item { width: 44; height: 60; Place { y: index % 2 * 16 } } } }",
     {}},
    {"up and down by turns, too close",
     "Row { id: row; spacing: -22;"
     "    Repeater { model: 3; Item { width: 44; height: 60; Place { y: index % 2 * 16 } } } }",
     {", places 0 and 1 overlap", ", places 1 and 2 overlap"}},
    {"a place is judged by its box, not by a badge hanging off it",
     "Column { id: row; Repeater { model: 2; Item { width: 44; height: 30; Place { x: 20; y: 20; height: 20 } } } }",
     {}},
    {"a place of no size stands for the places in it",
     "Row { id: row; x: 50; Item { Place {} } Item { Place { x: -30 } } }",
     {", places 0 and 1 overlap"}},
    {"a hidden or faded place does not count",
     "Row { id: row; spacing: -30; Place {} Place { visible: false } Place { opacity: 0 } }",
     {}},
    {"too many places for the frame",
     "Row { id: row; Place {} Place {} Place {} Place {} Place {} }",
     {", place 4 sticks out of frame"}},
    {"scaled down to fit the frame",
     "Row { id: row; scale: 0.5; transformOrigin: Item.TopLeft; Repeater { model: 8; Place {} } }",
     {}},
    {"turned with its frame", "Item { id: wrap; rotation: 12; Row { id: row; Place {} Place {} } }", {}},
    {"a list that scrolls runs past the part that shows",
     "Flickable { id: wrap; width: 100; height: 60; contentWidth: row.width;"
     "    Row { id: row; Repeater { model: 5; Place {} } } }",
     {}},
    {"a column pushed below the frame", "Column { id: row; y: 20; Place {} }", {", place 0 sticks out of frame"}},
    {"wrapped in an item of its own size",
     "Item { id: wrap; width: row.width; height: row.height; Row { id: row; Repeater { model: 5; Place {} } } }",
     {", place 4 sticks out of frame"}},
};

TEST_F(CrowdedRowsRule, FindsPlacesThatOverlapOrStickOutOfTheirFrameAndNothingElse) {
    for (const Case& tried : kCases) {
        SCOPED_TRACE(tried.what);
        const auto frame = LoadQml(QString("Item { id: frame; width: 200; height: 60;"
                                           "    component Place: Rectangle { width: 44; height: 44 }"
                                           "    %1 }")
                                       .arg(tried.qml));
        // Positioners may still move their children in the next frame, so the row is judged after
        // one.
        Step();
        QStringList expected;
        // A row is reported under its nearest named parent, which is the wrap where a case has
        // one.
        const QString under = QString(tried.qml).contains("id: wrap") ? "wrap" : "frame";
        for (const char* finding : tried.findings) expected << "in the row row under " + under + finding;
        EXPECT_EQ(CrowdedRows(VisibleItems()), expected);
        // The finished frame is hidden so that its row is not among the visible items of the next
        // case.
        frame->setVisible(false);
    }
}

}  // namespace
}  // namespace vellmoor
