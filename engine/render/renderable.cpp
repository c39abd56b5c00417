/*
 * Stamps each new renderable from one counter shared by the whole process, starting at 1, and ties
 * its place in the Renderer's registry to being enabled.
 */
#include "engine/render/renderable.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

std::uint64_t NextCreationIndex() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Renderable::Renderable() : creationIndex_(NextCreationIndex()) {}

void Renderable::OnEnable() {
    world().Module<Renderer>().Register(*this);
}

void Renderable::OnDisable() {
    if (auto* renderer = world().FindModule<Renderer>()) {
        renderer->Unregister(*this);
    }
}

}  // namespace engine
