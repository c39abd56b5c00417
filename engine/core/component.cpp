/*
 * Passes a component's requests on to its object's world: enabling goes to the lifecycle, routines
 * and delayed calls to the scheduler, with the component itself as the owner key. These calls go
 * through gameObject_, which starts null and must be set first.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

World& Component::world() const {
    return gameObject_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the call, so the lifecycle sees the new value.
    enabled_ = enabled;
    world().lifecycle().ComponentEnabledChanged(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->ActiveInHierarchy()) {
        log::Warning("{} on '{}' cannot start a routine: the object is inactive", TypeName(),
                     gameObject_->Name());
        return {};
    }
    return world().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    const auto task = handle.Task().lock();
    // The lock gives null once the task is gone, and the owner test keeps one component from
    // stopping another's routine.
    if (task && task->owner == this) {
        world().scheduler().Stop(handle);
    }
}

void Component::StopAllCoroutines() {
    world().scheduler().StopAll(this);
}

void Component::Invoke(std::function<void()> action, double seconds) {
    world().scheduler().Invoke(this, std::move(action), seconds);
}

void Component::CancelInvoke() {
    world().scheduler().CancelInvokes(this);
}

bool Component::IsInvoking() const {
    return world().scheduler().IsInvoking(this);
}

std::string Component::TypeName() const {
    int status = 0;
    // typeid on a polymorphic object gives the derived class, not Component.
    const char* mangled = typeid(*this).name();
    // The demangled text is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace engine
