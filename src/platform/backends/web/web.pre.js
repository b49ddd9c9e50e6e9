// The program's loader in the browser, run inside darkflock.js before the game starts.
//  - The page's query is the command line: ?stage=1.1&lang=fr runs `darkflock --stage 1.1
//    --lang fr`; a key with no value is a flag (?autoplay).
//  - The content tables are at /data (packed into darkflock.data).
//  - The saved game lives in the browser's IndexedDB, mounted at /save; the game keeps its
//    preferences in /save/darkflock/prefs.json. The folder is read back before main starts and
//    written out after each change of the file (Module.darkflockPersist, called by the game).

Module['arguments'] = Module['arguments'] || (function () {
  var args = [];
  if (typeof location === 'undefined') return args;
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  ENV['DARKFLOCK_DATA_DIR'] = '/data';
  ENV['XDG_DATA_HOME'] = '/save';
  FS.mkdir('/save');
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (e) {
    console.warn('[warning] The browser keeps no saved game here (' + e + '); progress lasts until the page closes');
    return;
  }
  addRunDependency('darkflock-save');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('[warning] The saved game could not be read from the browser (' + error +
                   '); the game starts with fresh preferences');
    }
    removeRunDependency('darkflock-save');
  });
});

// One copy to IndexedDB at a time; a change made during one is copied by a second one after it.
(function () {
  var running = false;
  var again = false;
  function persist() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('[error] The saved game could not be stored in the browser (' + error + ')');
      if (again) {
        again = false;
        persist();
      } else if (Module['onSaved']) {
        Module['onSaved']();
      }
    });
  }
  Module['darkflockPersist'] = persist;
  // True while a copy is on its way (the browser test waits for it before a reload).
  Module['darkflockSaving'] = function () { return running || again; };
})();

// The scene's probe: where a node shows and what its label says (see backends/web/WebServices.h).
// The point comes back in the page's CSS pixels, ready for a tap.
Module['darkflockProbe'] = function (path) {
  var answer = JSON.parse(UTF8ToString(Module['_darkflock_probe'](allocateUTF8OnStack(path))));
  if (answer && answer.screen && Module['canvas']) {
    var box = Module['canvas'].getBoundingClientRect();
    answer.page = {
      x: box.left + answer.screen.x * box.width / answer.screen.width,
      y: box.top + (answer.screen.height - answer.screen.y) * box.height / answer.screen.height,
    };
  }
  return answer;
};
