// Runs inside the program, before the game starts. The working folder is the browser's own
// storage (IndexedDB): it is read in before main, so the options file is there when the game
// looks, and written back after every file the game writes or renames. The help document is put
// beside the options, as the desktop's launcher puts it in the player's folder, from the copy
// served with the page; the game opens that copy. The game's keys are its own while the page has
// focus.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/trompezula';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.chdir(folder);

  addRunDependency('saved files');
  var help = fetch('ayuda.htm').then(function (response) {
    return response.ok ? response.arrayBuffer() : null;
  }, function () {
    return null;
  });
  FS.syncfs(true, function (error) {
    if (error) err('Trompezula: the saved options could not be read: ' + error);
    help.then(function (bytes) {
      if (bytes) FS.writeFile(folder + '/ayuda.htm', new Uint8Array(bytes));
      saveWhatTheGameWrites();
      removeRunDependency('saved files');
    });
  });

  // One write-back at a time, once the game is done with its files for now (it writes a new
  // file, then renames it over the old one); changes made meanwhile go in the next one.
  function saveWhatTheGameWrites() {
    var saving = false;
    var again = false;
    var due = false;
    function save() {
      due = false;
      if (saving) {
        again = true;
        return;
      }
      saving = true;
      FS.syncfs(false, function (error) {
        if (error) err('Trompezula: the options could not be saved: ' + error);
        saving = false;
        if (again) {
          again = false;
          save();
        }
      });
    }
    function saveSoon() {
      if (due) return;
      due = true;
      setTimeout(save, 0);
    }
    var rename = FS.rename;
    FS.rename = function () {
      rename.apply(FS, arguments);
      saveSoon();
    };
    var close = FS.close;
    FS.close = function (stream) {
      var written = (stream.flags & 3) !== 0;  // opened for writing, not O_RDONLY
      close.apply(FS, arguments);
      if (written) saveSoon();
    };
  }
});

// The browser's own use of the game's keys: reload (F5), help (F1), find (F3), developer tools
// (F12), full screen (F11), caret browsing (F7), scrolling (the arrows). Other keys keep theirs.
(function () {
  var gameKeys = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F11', 'F12', 'Escape',
                  'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'KeyP'];
  window.addEventListener('keydown', function (event) {
    if (gameKeys.indexOf(event.code) >= 0) event.preventDefault();
  }, true);
  // In full screen Esc belongs to the browser unless the page locks it (where it can: Chromium);
  // a long press of Esc still leaves.
  document.addEventListener('fullscreenchange', function () {
    if (document.fullscreenElement && navigator.keyboard && navigator.keyboard.lock) {
      navigator.keyboard.lock(gameKeys).catch(function () {});
    }
  });
})();
