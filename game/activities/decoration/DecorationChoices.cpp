// Chosen items and done categories.
#include "game/activities/decoration/DecorationChoices.h"

#include <algorithm>

namespace decoration {

// Keeps two arrays indexed by category with slot 0 spare, so category numbers need no shifting; a
// category outside 1..count reads as nothing chosen, and writes to it are dropped. A negative
// count is taken as 0.
DecorationChoices::DecorationChoices(int32_t categoryCount)
    : chosen(static_cast<size_t>(std::max(categoryCount, 0)) + 1, 0),
      done(static_cast<size_t>(std::max(categoryCount, 0)) + 1, false)
{
}

int32_t DecorationChoices::chosenItem(int32_t category) const { return inRange(category) ? chosen[category] : 0; }

bool DecorationChoices::isDone(int32_t category) const { return inRange(category) && done[category]; }

bool DecorationChoices::allDone() const
{
    // Starts at 1 because slot 0 never becomes done; with no categories the answer is true.
    for (int32_t c = 1; c <= categoryCount(); ++c)
        if (!done[c]) return false;
    return true;
}

void DecorationChoices::choose(int32_t category, int32_t item)
{
    if (!inRange(category)) return;
    chosen[category] = item;
    done[category] = true;
}

void DecorationChoices::setChosenItem(int32_t category, int32_t item)
{
    if (inRange(category)) chosen[category] = item;
}

}  // namespace decoration
