// Thumbnail strips: built, filled and turned to a category.
#include "game/activities/decoration/ThumbnailStrip.h"

namespace decoration {

// Builds a horizontal scroll strip, fills it with buttons and later gives those buttons new
// images. Callers need that order, because the switch to another category creates nothing: it
// reuses the buttons returned by the filling step and finds each one's item number in its tag.
stage::ui::ScrollView* createThumbnailStrip(stage::Node* parent, const stage::Size& view, const stage::Vec2& lowerLeft,
                                            const stage::Size& inner)
{
    auto* strip = stage::ui::ScrollView::create();
    parent->addChild(strip);
    strip->setContentSize(view);
    strip->setPosition(lowerLeft);
    strip->setInnerContainerSize(inner);
    strip->setDirection(stage::ui::ScrollView::Direction::HORIZONTAL);
    strip->setScrollBarEnabled(false);
    strip->setBounceEnabled(true);
    strip->setTouchEnabled(true);
    return strip;
}

std::vector<stage::ui::Button*> addThumbnails(stage::ui::ScrollView* strip, const std::string& prefix, int32_t category,
                                              int32_t count, float y, const ButtonHandler& handler)
{
    std::vector<stage::ui::Button*> thumbnails;
    for (int32_t t = 1; t <= count; ++t) {
        stage::ui::Button* thumbnail = createPanelButton(itemImage(prefix, category, t), t, handler);
        // Nothing here widens the inner container, so the caller's inner size must reach the last
        // thumbnail: with count 10 its x is 110 + 200 * 9 = 1910.
        thumbnail->setPosition({110.0f + 200.0f * static_cast<float>(t - 1), y});
        strip->addChild(thumbnail);
        thumbnails.push_back(thumbnail);
    }
    return thumbnails;
}

void showCategory(stage::ui::ScrollView* strip, const std::vector<stage::ui::Button*>& thumbnails,
                  const std::string& prefix, int32_t category)
{
    // Without the jump a strip scrolled far right would open the new category somewhere in its
    // middle.
    strip->scrollToLeft(0.01f, false);
    for (stage::ui::Button* thumbnail : thumbnails)
        thumbnail->loadTextureNormal(itemImage(prefix, category, thumbnail->getTag()));
}

}  // namespace decoration
