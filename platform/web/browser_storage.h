#pragma once

namespace platform {

// The player's folder in a browser page is an IndexedDB database mounted as a folder (emscripten's IDBFS,
// mounted and read back by the page before the program starts; see web/page/storage.js). Files written
// there live in the page's memory until copied back to the database: from this call on, every file the
// game replaces is copied back at once, so a reload or a closed tab loses nothing that was saved.
void KeepWritesInBrowserStorage();

}  // namespace platform
