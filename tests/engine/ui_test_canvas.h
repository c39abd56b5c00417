#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

// Small builders and checks shared by the interface tests.
namespace engine::ui_test {

// A screen-space canvas (1280 × 720 reference, matching height) in the harness's scene.
inline GameObject* MakeCanvas(World& world, int sortOrder = 0) {
    GameObject* object = world.CreateObject("Canvas");
    object->AddComponent<RectTransform>();
    object->AddComponent<Canvas>()->sortOrder = sortOrder;
    return object;
}

inline RectTransform* MakeElement(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                  Vec2 position, Vec2 sizeDelta, std::string name = "Element") {
    GameObject* object = parent->world().CreateObject(std::move(name), parent);
    return object->AddComponent<RectTransform>(anchorMin, anchorMax, pivot, position, sizeDelta);
}

// An element filling its parent.
inline RectTransform* MakeStretched(GameObject* parent, std::string name = "Element") {
    return MakeElement(parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, std::move(name));
}

// An element whose top-left corner is `offset` units right of and below its parent's top-left corner.
inline RectTransform* MakeTopLeft(GameObject* parent, Vec2 offset, Vec2 size, std::string name = "Element") {
    return MakeElement(parent, {0, 1}, {0, 1}, {0, 1}, {offset.x, -offset.y}, size, std::move(name));
}

inline void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

inline void ExpectSize(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// A finger down at the first point, moved to each next one, then up: one frame each.
inline void DragFinger(Harness& harness, const std::vector<Vec2>& points, int finger = 0) {
    harness.FingerDown(finger, points.front());
    harness.Frames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        harness.FingerMove(finger, points[i]);
        harness.Frames(1);
    }
    harness.FingerUp(finger);
    harness.Frames(1);
}

}  // namespace engine::ui_test
