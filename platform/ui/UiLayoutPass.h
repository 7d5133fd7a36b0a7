// Lays out every active canvas and lists its elements in drawing order. A canvas is pinned to the world
// origin with unit scale and sized to the screen; under it, objects with a layout rectangle are laid out
// parents first (anchors, moves by code, world targets; a layout group arranges its children before they
// are laid out), and each becomes one element with its screen
// corners and the combined settings of the canvas groups above it. The renderer draws the list in order;
// the UI event system hit-tests it back to front.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/ui/LayoutRect.h"

namespace Platform {

class Camera;
class Canvas;
class SceneManager;
class SceneObject;

struct UiElement {
    SceneObject* object = nullptr;
    LayoutRect* rect = nullptr;
    // Screen corners: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners{};
    // The screen-aligned bounds of the corners.
    Rect bounds;
    // Products and conjunctions over the canvas groups on the object and its ancestors.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Position of the canvas in drawing order.
    int canvasIndex = 0;
};

class UiLayoutPass {
public:
    // Lays out and lists; camera (the main camera, may be null) places world-targeted rectangles.
    static std::vector<UiElement> Run(const SceneManager& scenes, Vec2 screenSize, const Camera* camera);

private:
    struct Inherited {
        float alpha;
        bool interactable;
        bool blocksRaycasts;
    };

    static void Visit(SceneObject& object, Inherited inherited, const Camera* camera, int canvasIndex,
                      std::vector<UiElement>& out);
};

} // namespace Platform
