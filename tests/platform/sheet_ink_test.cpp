// What the printer knows of a sheet's drawn parts: a box drawn is exact to the pixel row and
// to a strip of 16 pixels across; lines mark the strips they pass; a new sheet starts blank.
#include "platform/sheet_ink.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::Point;
using platform::Rect;
using platform::SheetInk;

// start_sheet fixes the size in pixels, so it comes before the first mark.
SheetInk sheet_of(int width, int height) {
    SheetInk ink;
    ink.start_sheet(width, height);
    return ink;
}

struct BlankCase {
    const char* what;
    Rect asked;
    bool blank;
};

TEST(SheetInk, ABoxIsKeptToThePixelRowAndToItsStripsAcross) {
    SheetInk ink = sheet_of(4958, 7017);
    // Right and bottom lie outside the box. The last column, 139, falls in strip 139 / 16 = 8, so
    // ink is reported up to column 143.
    ink.mark({100, 200, 140, 283});  // strips 6..8 (96..143), rows 200..282
    // Corners may come in either order and parts off the sheet are cut away, but a box of no width
    // is blank even over ink.
    const BlankCase cases[] = {
        {"the box itself", {100, 200, 140, 283}, false},
        {"its last row", {0, 282, 4958, 300}, false},
        {"the row below it", {0, 283, 4958, 300}, true},
        {"the row above it", {0, 100, 4958, 200}, true},
        {"the same strip beside it", {141, 250, 143, 260}, false},
        {"the next strip", {144, 200, 200, 283}, true},
        {"an empty box on it", {120, 250, 120, 260}, true},
        {"a box turned inside out over it", {140, 283, 100, 200}, false},
        {"a box reaching in from off the sheet", {-500, -500, 101, 201}, false},
        {"a box wholly off the sheet", {-500, -500, -1, -1}, true},
    };
    for (const BlankCase& c : cases)
        EXPECT_EQ(ink.blank(c.asked), c.blank) << c.what;
}

TEST(SheetInk, ALineMarksTheStripsItPassesAndNoMore) {
    SheetInk ink = sheet_of(4958, 7017);
    // A bounding box of this line would also cover the two corners asked about below, so the marks
    // have to follow the slope.
    ink.mark_line({0, 0}, {1600, 1600}, 4);
    // The row above a level line may count as marked as well: row 99 does here, row 103 must not.
    ink.mark_line({2000, 100}, {4000, 100}, 1);
    const BlankCase cases[] = {
        {"on the slanting line", {790, 790, 810, 810}, false},
        {"beside the slanting line", {1200, 0, 1600, 300}, true},
        {"below the slanting line", {0, 1300, 300, 1600}, true},
        {"on the level line", {3000, 99, 3001, 100}, false},
        {"a row clear of the level line", {3000, 103, 3001, 110}, true},
    };
    for (const BlankCase& c : cases)
        EXPECT_EQ(ink.blank(c.asked), c.blank) << c.what;
}

TEST(SheetInk, ALineFromFarOffTheSheetMarksWhatItCrosses) {
    SheetInk ink = sheet_of(4958, 7017);
    // The ends lie INT_MAX apart, the widest span an int still holds, so any product with it needs
    // a wider type.
    ink.mark_line({INT_MIN / 2, 500}, {INT_MAX / 2, 500}, 2);
    EXPECT_FALSE(ink.blank({2000, 499, 2001, 501}));
    EXPECT_TRUE(ink.blank({2000, 600, 2001, 700}));
}

TEST(SheetInk, EachSheetStartsBlank) {
    SheetInk ink = sheet_of(4958, 7017);
    ink.mark({0, 0, 4958, 7017});
    ink.start_sheet(4958, 7017);
    EXPECT_TRUE(ink.blank({0, 0, 4958, 7017}));
    // These rows lie below the end of the landscape sheet that follows, and its rows have more
    // strips, so marks left over could turn up elsewhere.
    ink.mark({10, 6000, 20, 7017});
    ink.start_sheet(7017, 4958);  // a landscape sheet after a portrait one
    EXPECT_TRUE(ink.blank({0, 0, 7017, 4958}));
    // 7017 is no multiple of 16: the last strip begins at 7008 and is only 9 pixels wide.
    ink.mark({7000, 4950, 7017, 4958});
    EXPECT_FALSE(ink.blank({7016, 4957, 7017, 4958}));
}

}  // namespace
