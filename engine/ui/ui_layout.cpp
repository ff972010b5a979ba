/*
 * Computes the rectangle and matrix of each interface element and answers which one lies under a
 * screen point. build orders the outermost canvases, layoutCanvas gives each a root rectangle and
 * a matrix to its output space, and layoutChildren recurses, multiplying each child's local matrix
 * onto its parent's. Elements go into one flat list, of which each canvas record holds a slice by
 * first index and count. hit reads canvases and slices backwards, so what is drawn last is found
 * first. The lists hold raw pointers to scene objects and are valid only while those live.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace eng {

namespace {

template <class T>
T* liveComponent(GameObject& object) {
    T* c = object.getComponent<T>();
    return c && c->isLive() ? c : nullptr;
}

// Canvas units (y up, origin bottom left) -> screen pixels (y down, origin top left).
Mat4 canvasToScreen(float scale, float screenHeight) {
    // With scale 2 and a screen 1080 high, canvas point (100, 50) lands on pixel (200, 980): 1080
    // - 2 * 50.
    Mat4 m(1.0f);
    m[0][0] = scale;
    m[1][1] = -scale;
    m[2][2] = scale;
    m[3][1] = screenHeight;
    return m;
}

bool insideLiveCanvas(Transform& transform) {
    // Starts at the parent, so a canvas does not count itself. Outer canvases that are not live
    // are passed over, which leaves the inner one to be laid out by itself.
    for (Transform* t = transform.parent(); t; t = t->parent())
        if (liveComponent<Canvas>(t->gameObject())) return true;
    return false;
}

// Sibling indices from the scene's roots down: sorted, they give hierarchy order.
std::vector<size_t> hierarchyPath(const Scene& scene, const Transform& transform) {
    std::vector<size_t> path;
    const Transform* t = &transform;
    // Collected from the object upwards, then reversed: the third child of the first root gives
    // {0, 2}. A parent's path is a prefix of its child's and so sorts before it.
    for (; t->parent(); t = t->parent()) {
        const auto& siblings = t->parent()->children();
        path.push_back(
            static_cast<size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    const auto& roots = scene.roots();
    path.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), t) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

bool isTouchTarget(const UiElement& e) {
    return (e.image && e.image->raycastTarget) || (e.text && e.text->raycastTarget);
}

}  // namespace

bool containsPoint(const UiElement& e, Vec2 pixel) {
    // The element's x and y axes as seen on the screen; depth is dropped.
    const Vec2 ax(e.toOutput[0][0], e.toOutput[0][1]);
    const Vec2 ay(e.toOutput[1][0], e.toOutput[1][1]);
    const Vec2 d = pixel - Vec2(e.toOutput[3][0], e.toOutput[3][1]);
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (std::abs(det) < 1e-12f) return false;  // scaled to nothing (a popup before it grows)
    // Solves local.x * ax + local.y * ay = d. With axes (2, 0) and (0, -2), origin (0, 100) and
    // pixel (4, 90), d is (4, -10), det is -4 and local is (2, 5).
    const Vec2 local((d.x * ay.y - ay.x * d.y) / det, (ax.x * d.y - d.x * ax.y) / det);
    const Vec2 rel = local - e.rectMin;
    // The lower edges belong to the rectangle and the upper ones do not, so a point on the border
    // of two adjoining elements hits one of them.
    return rel.x >= 0 && rel.y >= 0 && rel.x < e.rectSize.x && rel.y < e.rectSize.y;
}

void UiLayout::build(const Scene& scene, const std::vector<Canvas*>& canvases, Vec2 screenPixels,
                     std::optional<Quat> cameraRotation) {
    // A side of zero pixels counts as one, which keeps the screen rectangle from being empty.
    screen_ = glm::max(screenPixels, Vec2(1, 1));
    cameraRotation_ = cameraRotation;
    clear();
    // Outermost canvases only (an inner one is an element of its outer one), in hierarchy order.
    std::vector<std::pair<std::vector<size_t>, Canvas*>> outermost;
    for (Canvas* canvas : canvases)
        if (canvas->isLive() && !insideLiveCanvas(canvas->transform()))
            outermost.emplace_back(hierarchyPath(scene, canvas->transform()), canvas);
    std::sort(outermost.begin(), outermost.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [path, canvas] : outermost) layoutCanvas(*canvas);
    // Only the canvas records move. elements_ stays as it was filled, and each record still finds
    // its slice through firstElement.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const UiCanvasLayout& a, const UiCanvasLayout& b) {
                         if (a.worldSpace != b.worldSpace) return a.worldSpace;
                         return a.canvas->sortingOrder < b.canvas->sortingOrder;
                     });
}

void UiLayout::clear() {
    canvases_.clear();
    elements_.clear();
}

void UiLayout::layoutCanvas(Canvas& canvas) {
    GameObject& object = canvas.gameObject();
    RectTransform* rect = liveComponent<RectTransform>(object);
    UiCanvasLayout layout;
    layout.canvas = &canvas;
    layout.worldSpace = canvas.mode == Canvas::Mode::WorldSpace;
    layout.firstElement = elements_.size();

    Mat4 toOutput;
    Vec2 rectMin, rectSize;
    if (layout.worldSpace) {
        const Transform& t = object.transform();
        rectSize = rect ? rect->sizeDelta : Vec2(100, 100);
        // Puts the origin at the pivot: a 100 by 100 rectangle with its pivot in the middle starts
        // at (-50, -50).
        rectMin = -(rect ? rect->pivot : Vec2(0.5f, 0.5f)) * rectSize;
        const Quat rotation =
            canvas.faceCamera && cameraRotation_ ? *cameraRotation_ : t.rotation();
        toOutput = composeTrs(t.position(), rotation, t.lossyScale() * canvas.worldUnitsPerUnit);
    } else {
        const auto* scaler = liveComponent<CanvasScaler>(object);
        float scale = scaler ? scaler->scaleFactor(screen_) : 1.0f;
        // The negated comparison also catches NaN. A zero scale would otherwise divide the screen
        // size by zero below.
        if (!(scale > 0) || !std::isfinite(scale)) scale = 1.0f;
        layout.pixelsPerUnit = scale;
        rectMin = Vec2(0, 0);
        // A screen of 1920 by 1080 at scale 2 is 960 by 540 canvas units.
        rectSize = screen_ / scale;
        toOutput = canvasToScreen(scale, screen_.y);
    }
    if (rect) rect->setLaidOutSize(rectSize);
    addElement(object, toOutput, rectMin, rectSize);
    layoutChildren(object.transform(), toOutput, rectMin, rectSize);
    // Taken after the recursion, so it counts the canvas's own element and all its descendants.
    layout.elementCount = elements_.size() - layout.firstElement;
    canvases_.push_back(layout);
}

void UiLayout::layoutChildren(Transform& parent, const Mat4& parentToOutput, Vec2 parentMin,
                              Vec2 parentSize) {
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        // Without a RectTransform an element fills its parent.
        RectTransform* rect = liveComponent<RectTransform>(object);
        const Vec2 anchorMin = rect ? rect->anchorMin : Vec2(0, 0);
        const Vec2 anchorMax = rect ? rect->anchorMax : Vec2(1, 1);
        const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f, 0.5f);
        const Vec2 size = rect ? rect->sizeIn(parentSize) : parentSize;
        if (rect) rect->setLaidOutSize(size);

        // The pivot sits at the local position, measured from the point of the anchors'
        // rectangle that the pivot names.
        const Vec2 anchorPoint =
            parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
        // In an 800 by 600 parent starting at (0, 0), with both anchors at 0.5, the anchor point
        // is (400, 300); a local position of (10, 0) then puts the pivot at (410, 300).
        const Mat4 local = composeTrs(Vec3(anchorPoint, 0) + child->localPosition(),
                                      child->localRotation(), child->localScale());
        const Mat4 toOutput = parentToOutput * local;
        // The rectangle is laid around the pivot, so the child's rotation and scale act about that
        // point.
        const Vec2 rectMin = -pivot * size;
        addElement(object, toOutput, rectMin, size);
        layoutChildren(*child, toOutput, rectMin, size);
    }
}

void UiLayout::addElement(GameObject& object, const Mat4& toOutput, Vec2 rectMin, Vec2 rectSize) {
    // Objects with neither image nor text are recorded too; drawing and hit pass over them.
    UiElement e;
    e.object = &object;
    e.image = liveComponent<Image>(object);
    e.text = liveComponent<Text>(object);
    e.toOutput = toOutput;
    e.rectMin = rectMin;
    e.rectSize = rectSize;
    elements_.push_back(e);
}

GameObject* UiLayout::hit(Vec2 pixel) const {
    for (auto c = canvases_.rbegin(); c != canvases_.rend(); ++c) {
        // World-space elements map to world units, which cannot be compared with a pixel.
        if (c->worldSpace) continue;
        // Counts down without wrapping the unsigned index, and does nothing for a count of zero.
        for (size_t i = c->elementCount; i-- > 0;) {
            const UiElement& e = elements_[c->firstElement + i];
            if (isTouchTarget(e) && containsPoint(e, pixel)) return e.object;
        }
    }
    return nullptr;
}

}  // namespace eng
