#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// When generated clips make their samples. A run that is heard (a window with a sound card) asks for
// InBackground before it builds its scenes, so the music is made on a worker thread while the first
// frames run instead of in the frame that first plays it; headless runs keep OnFirstUse, and a clip that
// nobody plays is never made.
enum class ClipRendering { OnFirstUse, InBackground };

void SetClipRendering(ClipRendering rendering);
ClipRendering CurrentClipRendering();

// Queues the clip's samples for the worker thread, which makes them in the order asked. A clip dropped
// before its turn is skipped; one read before its turn is made by its reader (the worker then skips it).
void RenderInBackground(const AudioClipPtr& clip);
// Blocks until every clip queued so far is made or skipped.
void WaitForBackgroundRendering();

}  // namespace engine
