// Stroke canvas, erase stamps, probe and checkpoints.
#include "game/activities/styling/StrokeCanvas.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

using namespace stage;

// Paints a cover into a render texture, rubs holes in it with an erase sprite, and keeps the list
// of points a tool still has to pass. create comes first, since the other canvas methods use the
// texture and stamp it makes. The checkpoints know nothing of the canvas: a caller thins them out
// with a box, such as that of the sprite from createProbe.
void StrokeCanvas::create(Node* layer, const Size& size, const Vec2& centre, int zOrder)
{
    _texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    _texture->setPosition(centre);
    layer->addChild(_texture.get(), zOrder);
    _stamp = Sprite::create(kStampImage);
    // The erase blend makes a drawn stamp take away what the canvas holds instead of painting over
    // it.
    _stamp->setBlendFunc(BlendFunc::erase());
}

void StrokeCanvas::snapshot(Node* layer, const std::vector<Node*>& nodes)
{
    const float scaleX = layer->getScaleX();
    const float scaleY = layer->getScaleY();
    layer->setScale(1, 1);
    _texture->begin();
    for (Node* node : nodes)
        if (node) _texture->draw(node);
    _texture->end();
    layer->setScale(scaleX, scaleY);
}

void StrokeCanvas::beginStamps() { _texture->begin(); }
void StrokeCanvas::endStamps() { _texture->end(); }

void StrokeCanvas::stamp(const Vec2& position, float scale, float rotationDegrees)
{
    _stamp->setScale(scale);
    _stamp->setRotation(rotationDegrees);
    _stamp->setPosition(position);
    _texture->draw(_stamp.get());
    ++_stampCount;
}

// From (0, 0) to (3, 4), d is 5, so five stamps land at t = 0, 0.2, 0.4, 0.6 and 0.8, the last at
// (2.4, 3.2) before the offset. For a zero-length move the loop test fails at once, so the
// division by d is never reached.
int StrokeCanvas::stampAlong(const Vec2& from, const Vec2& to, const Vec2& offset, float scale,
                             const std::function<float()>& rotation, const std::function<void(const Vec2&)>& eachStamp)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    int count = 0;
    beginStamps();
    for (int i = 0; static_cast<float>(i) < d; ++i, ++count) {
        const float t = static_cast<float>(i) / d;
        const Vec2 at{from.x + t * dx + offset.x, from.y + t * dy + offset.y};
        // Runs while the canvas is open for drawing and before this stamp is drawn.
        if (eachStamp) eachStamp(at);
        stamp(at, scale, rotation ? rotation() : 0);
    }
    endStamps();
    return count;
}

// _stampCount is left alone, so the count runs on over a cleared canvas.
void StrokeCanvas::clear() { _texture->clear(0, 0, 0, 0); }

void CoverageCheckpoints::fill(const std::vector<Vec2>& points, const Vec2& shift)
{
    _points.clear();
    for (const Vec2& p : points) _points.push_back({p.x + shift.x, p.y + shift.y});
}

bool CoverageCheckpoints::removeFirstInside(const Rect& box)
{
    const auto it = std::find_if(_points.begin(), _points.end(), [&](const Vec2& p) { return box.containsPoint(p); });
    if (it == _points.end()) return false;
    _points.erase(it);
    return true;
}

int CoverageCheckpoints::removeAllInside(const Rect& box)
{
    // The size is taken before the erase, because the difference afterwards is the return value.
    const size_t before = _points.size();
    _points.erase(std::remove_if(_points.begin(), _points.end(), [&](const Vec2& p) { return box.containsPoint(p); }),
                  _points.end());
    return static_cast<int>(before - _points.size());
}

Sprite* createProbe(Node* layer, float scale)
{
    Sprite* probe = Sprite::create(StrokeCanvas::kStampImage);
    probe->setScale(scale);
    layer->addChild(probe, -100);
    probe->setPosition({999999, 999999});
    return probe;
}
