// The brush-stroke reveal: a render texture laid over the scene, a snapshot of what the player is
// to remove drawn into it, and erase stamps of "BurnSprite.png" that uncover what lies beneath.
// The face spa, the henna and the ceremony's rubbing each use it with their own parameters.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <functional>
#include <vector>

namespace stage {
class Node;
class RenderTexture;
class Sprite;
}  // namespace stage

class StrokeCanvas {
public:
    static constexpr const char* kStampImage = "BurnSprite.png";

    // A transparent canvas of `size` design units (each side truncated to whole units), centred
    // on `centre`, added to `layer` at `zOrder`.
    void create(stage::Node* layer, const stage::Size& size, const stage::Vec2& centre, int zOrder);
    stage::RenderTexture* texture() const { return _texture.get(); }

    // Draws `nodes` in order, each as it is now (visibility, opacity, texture), into the canvas
    // on top of what it holds. `layer` (their parent) is drawn at scale 1 meanwhile, so they land
    // at their design positions; its scale is restored after. Flushed at once.
    void snapshot(stage::Node* layer, const std::vector<stage::Node*>& nodes);

    // Opens the canvas for a pass of stamps; `endStamps` closes it and flushes at once.
    void beginStamps();
    void endStamps();
    // One erase stamp at `position` (between beginStamps and endStamps).
    void stamp(const stage::Vec2& position, float scale, float rotationDegrees = 0);
    // Stamps one design unit apart along the segment from `from` towards `to`: at
    // from + (i / d)(to - from) + offset for i = 0, 1, … while i < d, where d is the segment's
    // length (so `to` itself is never stamped, and a zero-length move stamps nothing).
    // `rotation` gives each stamp's angle in degrees (none: 0); `eachStamp` is told every
    // stamp's position. Opens and closes the canvas itself. Returns the number of stamps.
    int stampAlong(const stage::Vec2& from, const stage::Vec2& to, const stage::Vec2& offset, float scale,
                   const std::function<float()>& rotation = nullptr,
                   const std::function<void(const stage::Vec2&)>& eachStamp = nullptr);

    // Fully transparent again.
    void clear();

    // Stamps drawn since the canvas was created.
    int stampCount() const { return _stampCount; }

private:
    stage::RefPtr<stage::RenderTexture> _texture;
    stage::RefPtr<stage::Sprite> _stamp;  // drawn straight into the canvas, never in the scene
    int _stampCount = 0;
};

// An ordered list of design-space points the tool must pass over.
class CoverageCheckpoints {
public:
    // Replaces the list with `points`, in order, each moved by `shift`.
    void fill(const std::vector<stage::Vec2>& points, const stage::Vec2& shift = {0, 0});
    void clear() { _points.clear(); }
    // Removes the first point, in list order, inside `box` (edges included); the others keep
    // their order. False when none is inside.
    bool removeFirstInside(const stage::Rect& box);
    // Removes every point inside `box`; returns how many went.
    int removeAllInside(const stage::Rect& box);
    size_t remaining() const { return _points.size(); }
    bool empty() const { return _points.empty(); }
    const std::vector<stage::Vec2>& points() const { return _points; }

private:
    std::vector<stage::Vec2> _points;
};

// The invisible probe whose bounding box is where the tool acts: "BurnSprite.png" at `scale`,
// behind everything (z-order -100), parked at (999999, 999999).
stage::Sprite* createProbe(stage::Node* layer, float scale);
