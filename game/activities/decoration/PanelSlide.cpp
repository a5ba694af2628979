// Busy sequences and the slide of tabs, strip and close button.
#include "game/activities/decoration/PanelSlide.h"

#include "engine/action/Composite.h"
#include "engine/action/Instants.h"
#include "engine/action/Intervals.h"
#include "engine/scene/Node.h"

using namespace stage;

namespace decoration {

// Puts timing on nodes as actions. The call sits inside the panel's own sequence, so the panel
// still counts as busy while it runs; with the trailing delay that lasts 0.8 s.
void runBusySequence(Node* panel, std::function<void()> call, bool trailingDelay)
{
    if (trailingDelay)
        panel->runAction(Sequence::create(
            {DelayTime::create(kBusyDelay), CallFunc::create(std::move(call)), DelayTime::create(kBusyDelay)}));
    else
        panel->runAction(Sequence::create({DelayTime::create(kBusyDelay), CallFunc::create(std::move(call))}));
}

void slidePanel(const std::vector<Node*>& nodes, const Vec2& by)
{
    // Relative moves, one action per node: x 1710 goes to 710 and the opposite slide returns it.
    for (Node* node : nodes) node->runAction(MoveBy::create(kSlideTime, by));
}

}  // namespace decoration
