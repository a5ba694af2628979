// The pieces the decoration scenes share: item picture names and the record of choices.
#include <gtest/gtest.h>

#include "game/activities/decoration/DecorationChoices.h"
#include "game/activities/decoration/PanelButton.h"

using decoration::DecorationChoices;
using decoration::itemImage;

TEST(DecorationItemImage, CategoryAndItemAsPlainDecimals)
{
    // Category and item are joined with no separator or padding, so category 3 with item 10 gives
    // 310.
    struct Case {
        const char* prefix;
        int c, t;
        const char* file;
    };
    const Case cases[] = {
        {"Doli", 1, 0, "Doli10.png"},   {"Doli", 3, 10, "Doli310.png"},       {"DoliThumb", 2, 7, "DoliThumb27.png"},
        {"Ring", 2, 10, "Ring210.png"}, {"CarThumb", 1, 5, "CarThumb15.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(itemImage(c.prefix, c.c, c.t), c.file);
}

// The chosen item and the done mark are kept apart: setChosenItem changes the first alone, choose
// changes both. That is why category 2 stays done after its item goes back to 0.
TEST(DecorationChoices, ChoicesCountRemovalsAndPreselectionsDoNot)
{
    DecorationChoices choices(2);
    EXPECT_EQ(choices.categoryCount(), 2);
    EXPECT_FALSE(choices.allDone());
    choices.setChosenItem(1, 1);  // shown at start, not chosen
    EXPECT_EQ(choices.chosenItem(1), 1);
    EXPECT_FALSE(choices.isDone(1));
    choices.choose(2, 4);
    choices.setChosenItem(2, 0);  // removed again
    EXPECT_EQ(choices.chosenItem(2), 0);
    EXPECT_TRUE(choices.isDone(2));
    EXPECT_FALSE(choices.allDone());
    choices.choose(1, 3);
    EXPECT_TRUE(choices.allDone());
}

TEST(DecorationChoices, CategoriesOutOfRangeAreNeverTouched)
{
    DecorationChoices choices(3);
    // With three categories the valid numbers are 1 to 3, so 0 and 4 are the nearest misses on
    // either side. Reads out of range give 0 and false.
    for (int c : {0, -1, 4, 1000}) {
        choices.choose(c, 5);
        choices.setChosenItem(c, 5);
        EXPECT_EQ(choices.chosenItem(c), 0);
        EXPECT_FALSE(choices.isDone(c));
    }
    EXPECT_FALSE(choices.allDone());
    EXPECT_TRUE(DecorationChoices(0).allDone()) << "nothing to choose";
}
