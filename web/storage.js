// The player's folder in the page: an IndexedDB database mounted at /data, read back into the page's
// memory before the program starts, and copied back after every file the game replaces
// (platform/web/browser_storage.cpp calls persist).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('sarvoli-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('sarvoli: the saved game could not be read back: ' + error);
    }
    removeRunDependency('sarvoli-storage');
  });
});

Module.sarvoliStorage = {
  running: false,
  again: false,
  // Copies the folder back; a call while a copy runs makes one more copy after it, so the last write lands.
  persist: function () {
    var storage = Module.sarvoliStorage;
    if (storage.running) {
      storage.again = true;
      return;
    }
    storage.running = true;
    FS.syncfs(false, function (error) {
      storage.running = false;
      if (error) {
        console.error('sarvoli: the game could not be saved in the browser: ' + error);
      }
      if (storage.again) {
        storage.again = false;
        storage.persist();
      }
    });
  },
  // Whether everything written so far has reached the database.
  settled: function () {
    return !Module.sarvoliStorage.running && !Module.sarvoliStorage.again;
  },
};
