// What one visit of a decoration scene has chosen: the item each category shows and which
// categories have had a choice. Nothing of it outlives the scene.
#pragma once

#include <cstdint>
#include <vector>

namespace decoration {

class DecorationChoices {
public:
    // Categories 1..categoryCount, nothing chosen, none done.
    explicit DecorationChoices(int32_t categoryCount);

    int32_t categoryCount() const { return static_cast<int32_t>(chosen.size()) - 1; }
    // The item category `category` shows; 0 for nothing chosen (and for a category out of range).
    int32_t chosenItem(int32_t category) const;
    // Whether the category has had a choice; never cleared.
    bool isDone(int32_t category) const;
    bool allDone() const;

    // A new choice: the category shows `item` and counts as done.
    void choose(int32_t category, int32_t item);
    // The shown item changes without counting as a choice: a preselected item, or 0 when an item is removed.
    void setChosenItem(int32_t category, int32_t item);

private:
    bool inRange(int32_t category) const { return category >= 1 && category <= categoryCount(); }

    std::vector<int32_t> chosen;  // by category, index 0 unused
    std::vector<bool> done;
};

}  // namespace decoration
