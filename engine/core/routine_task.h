#pragma once

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

// One started routine: the outermost coroutine frame, the innermost one that is suspended, and what that
// one waits for.
struct RoutineTask {
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside a resume: its frames must not be destroyed now
    const Time* time = nullptr;

    ~RoutineTask() {
        if (root) {
            root.destroy();
        }
    }
    bool Over() const { return finished || stopped; }
};

}  // namespace engine
