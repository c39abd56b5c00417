#pragma once

#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class IDragHandler;
class Image;
class ILayoutController;
class ILayoutInput;
class RectTransform;
class ScrollRect;
class Selectable;

// The interface components of one object, in the object's component order, as GetComponent would find
// them (components waiting to be destroyed left out). Layout, drawing and fingers look at these for every
// element every frame; finding them with dynamic_cast each time cost more than the rest of a frame.
struct UiParts {
    template <class Interface>
    struct Implementer {
        Component* component;
        Interface* as;
    };

    RectTransform* rectTransform = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    ScrollRect* scrollRect = nullptr;
    Image* image = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Selectable*> selectables;
    std::vector<Implementer<ILayoutInput>> layoutInputs;
    std::vector<Implementer<ILayoutController>> layoutControllers;
    std::vector<Implementer<IDragHandler>> dragHandlers;

    // The parts of `object`, found once and kept while its list of components stays the same (checked
    // on every call, which costs a look at each component's address and type, not a cast).
    static const UiParts& Of(const GameObject& object);
};

}  // namespace engine
