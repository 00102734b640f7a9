// The edit control's text buffer, undo record and line layout, without
// windows or fonts.
#include <gtest/gtest.h>

#include "platform/controls/EditLayout.h"
#include "platform/controls/EditText.h"
#include "platform/controls/EditUndo.h"

namespace win::edit {
namespace {

EditText TextOf(std::u32string s) {
    EditText t;
    t.Assign(std::move(s));
    return t;
}

// Indices run a0 b1, spaces 2–3, c4 d5, \r6 \n7, e8 f9, end 10. The \r\n is a stop of its own, so
// from 4 the next start is 6 and from 8 the previous is 6; at either end a step stays put.
TEST(EditTextTest, WordStepsStopAtWordStartsAndLineBreaks) {
    EditText t = TextOf(U"ab  cd\r\nef");
    struct Case {
        size_t from, next, previous;
    } cases[] = {
        {0, 4, 0}, {1, 4, 0}, {4, 6, 0}, {5, 6, 4}, {6, 8, 4}, {8, 10, 6}, {10, 10, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.NextWordStart(c.from), c.next) << "from " << c.from;
        EXPECT_EQ(t.PreviousWordStart(c.from), c.previous) << "from " << c.from;
    }
}

TEST(EditTextTest, WordAtTakesTrailingSpacesAndTheWordBeforeAnEnd) {
    // "12.5" spans 0–3 and the period does not split it; the space is 4, "kg" 5–6, spaces 7–8, "x"
    // 9, "\r" 10, and 12 is the end, where the range is empty.
    EditText t = TextOf(U"12.5 kg  x\r\n");
    using Range = std::pair<size_t, size_t>;
    EXPECT_EQ(t.WordAt(1), Range(0, 5));   // "12.5 "
    EXPECT_EQ(t.WordAt(5), Range(5, 9));   // "kg  "
    EXPECT_EQ(t.WordAt(7), Range(7, 9));   // the spaces alone
    EXPECT_EQ(t.WordAt(10), Range(9, 10)); // at the line break: "x"
    EXPECT_EQ(t.WordAt(12), Range(12, 12));
    EXPECT_EQ(TextOf(U"").WordAt(0), Range(0, 0));
}

TEST(EditTextTest, FirstLineStopsAtAnyLineBreak) {
    EXPECT_EQ(FirstLine(U"12\r\n34"), U"12");
    EXPECT_EQ(FirstLine(U"12\n34"), U"12");
    EXPECT_EQ(FirstLine(U"1234"), U"1234");
}

// Applies each change to the text and to the undo record, then undoes.
struct UndoFixture {
    EditText text;
    EditUndo undo;
    // Records the text that Replace took out and how many characters went in, which is all that
    // Undo needs to swap them back.
    void Change(size_t start, size_t end, std::u32string insert, bool typing) {
        std::u32string removed = text.Replace(start, end, insert);
        undo.Add(start, removed, insert.size(), typing);
    }
    // Puts the removed text back over the inserted span, then replaces the record with its
    // inverse, so a second Undo redoes the change.
    void Undo() {
        UndoRecord r = undo.Record();
        std::u32string removed = text.Replace(r.position, r.position + r.inserted, r.removed);
        undo.Clear();
        undo.Add(r.position, removed, r.removed.size(), false);
    }
};

TEST(EditUndoTest, TypingRunsUndoAsOneAndUndoRedoes) {
    UndoFixture f;
    f.text.Assign(U"x");
    f.Change(1, 1, U"1", true);
    f.Change(2, 2, U"2", true);
    f.Change(2, 3, U"", true); // Backspace over the "2" just typed
    f.Change(2, 2, U"3", true);
    EXPECT_EQ(f.text.Chars(), U"x13");
    f.Undo();
    EXPECT_EQ(f.text.Chars(), U"x");
    f.Undo();
    EXPECT_EQ(f.text.Chars(), U"x13");
}

TEST(EditUndoTest, BackspaceAndDeleteOverOldTextExtendTheRecord) {
    UndoFixture f;
    f.text.Assign(U"abcdef");
    // The text goes abcdef, abdef, adef, aef; each removal meets the last one's start, so one Undo
    // restores all three.
    f.Change(2, 3, U"", true); // Backspace at 3
    f.Change(1, 2, U"", true); // Backspace at 2
    f.Change(1, 2, U"", true); // Delete at 1
    EXPECT_EQ(f.text.Chars(), U"aef");
    f.Undo();
    EXPECT_EQ(f.text.Chars(), U"abcdef");
}

TEST(EditUndoTest, ChangesThatAreNotTypingStartANewRecord) {
    UndoFixture f;
    f.text.Assign(U"ab");
    f.Change(2, 2, U"c", true);
    f.Change(3, 3, U"XY", false); // a paste
    f.Change(5, 5, U"d", true);   // typing after a paste starts again
    // Only the "d" is taken back, because the paste ended the run that "c" had begun.
    f.Undo();
    EXPECT_EQ(f.text.Chars(), U"abcXY");
    f.Change(0, 2, U"Z", true); // typing over a selection
    f.Change(1, 1, U"W", true);
    f.Undo();
    EXPECT_EQ(f.text.Chars(), U"abcXY");
}

// Every character 10 pixels wide, except "i", 4.
int Width(char32_t c) {
    return c == U'i' ? 4 : 10;
}

struct LineSpec {
    // length leaves out the line break; breakLength is how many characters the break takes, 0 when
    // the line has none.
    size_t start, length, breakLength;
};

void ExpectLines(const EditLayout& layout, std::vector<LineSpec> expected) {
    // The ASSERT returns from the helper on a wrong count, before Line(i) is asked for a line that
    // does not exist.
    ASSERT_EQ(layout.LineCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.Line(i).start, expected[i].start) << "line " << i;
        EXPECT_EQ(layout.Line(i).length, expected[i].length) << "line " << i;
        EXPECT_EQ(layout.Line(i).breakLength, expected[i].breakLength) << "line " << i;
    }
}

TEST(EditLayoutTest, BreaksAtEveryKindOfLineBreak) {
    EditLayout layout;
    // Breaks are \r\n at 2, \n at 6, a lone \r at 8 and \r\n at 9; after the final break an empty
    // line starts at the end, 11.
    layout.Build(U"ab\r\ncd\nx\r\r\n", Width, true, 0);
    ExpectLines(layout, {{0, 2, 2}, {4, 2, 1}, {7, 1, 1}, {9, 0, 2}, {11, 0, 0}});
    // With the third argument false, the same breaks stay in the text as one line of 6.
    layout.Build(U"ab\r\ncd", Width, false, 0);
    ExpectLines(layout, {{0, 6, 0}});
}

TEST(EditLayoutTest, WrapsBeforeTheOverflowingWordAndCutsLongWords) {
    EditLayout layout;
    // 50 pixels: "aa bb " fits with the space hanging, "cc" goes down.
    layout.Build(U"aa bb cc", Width, true, 50);
    ExpectLines(layout, {{0, 6, 0}, {6, 2, 0}});
    // At 30 pixels three 10-pixel letters fit, so a word longer than the line is cut every 3
    // characters.
    layout.Build(U"abcdefgh", Width, true, 30);
    ExpectLines(layout, {{0, 3, 0}, {3, 3, 0}, {6, 2, 0}});
    // The index where a wrapped line ends belongs to the next line.
    EXPECT_EQ(layout.LineFromChar(3), 1u);
    EXPECT_EQ(layout.LineFromChar(8), 2u);
}

TEST(EditLayoutTest, MeasuresAndHitTestsByHalfCharacters) {
    EditLayout layout;
    layout.Build(U"aia", Width, false, 0);
    // The widths are a 10, i 4, a 10, so index 2 starts at 10 + 4 = 14 and the line is 24 wide.
    EXPECT_EQ(layout.XInLine(0, 2), 14);
    EXPECT_EQ(layout.MaxWidth(), 24);
    struct Case {
        int x;
        size_t index;
    } cases[] = {{-5, 0}, {4, 0}, {5, 1}, {11, 1}, {12, 2}, {18, 2}, {19, 3}, {100, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(layout.CharAtX(0, c.x), c.index) << "x " << c.x;
}

} // namespace
} // namespace win::edit
