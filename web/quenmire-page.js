// The page around the game: checks what the browser offers, loads the game's files with a
// bar that counts the bytes to come, keeps the player's folder in the browser's storage
// (IndexedDB), starts the sound on the first click or key, and offers the replays as files.
'use strict';

(function () {
  const SAVE_FOLDER = '/home/web_user/.local/share/quenmire';  // $HOME/.local/share/quenmire
  const STORAGE_WAIT_MS = 4000;  // a storage that never answers counts as refused
  const canvas = document.getElementById('canvas');
  const fill = document.getElementById('fill');
  const bytesLine = document.getElementById('bytes');
  const loading = document.getElementById('loading');

  function notice(text) {
    const line = document.createElement('p');
    line.textContent = text;
    document.getElementById('notice').appendChild(line);
  }

  // What a test or a curious player can read: the moments of the start and the game's own probe.
  const page = window.quenmirePage = {
    loadStart: performance.now(), firstFrame: null, soundIn: null, storage: 'pending', notices: [],
    probe: () => (page.Module && page.Module.calledRun ? JSON.parse(page.Module.UTF8ToString(page.Module._quenmire_probe())) : null),
  };
  const say = (text) => { page.notices.push(text); notice(text); };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('Quenmire needs WebAssembly, which this browser does not offer (or has turned off).');
    loading.hidden = true;
    return;
  }
  const gl = document.createElement('canvas');
  if (!gl.getContext('webgl2') && !gl.getContext('webgl')) {
    say('This browser offers no WebGL: the game draws without it, more slowly.');
  }

  const mb = (n) => (n / 1048576).toFixed(1);
  let total = 0, received = 0;
  function progress(n) {
    received += n;
    fill.style.width = Math.min(100, (100 * received) / Math.max(total, 1)) + '%';
    bytesLine.textContent = 'Loading: ' + mb(received) + ' of ' + mb(total) + ' MB';
  }

  // A file's bytes, counted into the bar as they come; .gz files are unpacked here, so any
  // plain web server will do.
  async function fetchBytes(entry, counted) {
    const response = await fetch(entry.name);
    if (!response.ok) throw new Error(entry.name + ': ' + response.status + ' ' + response.statusText);
    let stream = response.body;
    if (counted) {
      stream = stream.pipeThrough(new TransformStream({
        transform(chunk, control) { progress(chunk.byteLength); control.enqueue(chunk); },
      }));
    }
    if (entry.name.endsWith('.gz')) stream = stream.pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // A pack: a 4-byte length, that much JSON of [path, size] pairs, then the files.
  function unpack(Module, bytes) {
    const length = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
    let at = 4 + length;
    for (const [path, size] of index) {
      const slash = path.lastIndexOf('/');
      if (slash > 0) Module.FS.mkdirTree('/game/' + path.slice(0, slash));
      Module.FS.writeFile('/game/' + path, bytes.subarray(at, at + size));
      at += size;
    }
  }

  // The player's folder in IndexedDB: read back before the game starts, written after
  // every change the game makes. One copy runs at a time; a change meanwhile copies again.
  let storageUp = false, copying = false, again = false;
  function keep(Module) {
    if (!storageUp) return;
    if (copying) { again = true; return; }
    copying = true;
    Module.FS.syncfs(false, (error) => {
      copying = false;
      if (error) {
        storageUp = false;
        page.storage = 'failed';
        say('The browser stopped keeping your progress (' + error + '): the game plays on, but this visit is not kept.');
      } else {
        page.kept = (page.kept || 0) + 1;
      }
      if (again) { again = false; keep(Module); }
    });
  }

  function mountStorage(Module) {
    Module.FS.mkdirTree(SAVE_FOLDER);
    const refused = (why) => {
      page.storage = 'refused';
      say('This browser does not let the game keep your progress (' + why + '): you can play, but nothing is kept after this visit.');
    };
    if (typeof indexedDB === 'undefined' || !indexedDB) { refused('no IndexedDB'); return; }
    try {
      Module.FS.mount(Module.IDBFS, {}, SAVE_FOLDER);
    } catch (e) { refused(String(e)); return; }
    Module.addRunDependency('storage');
    let answered = false;
    const done = (error) => {
      if (answered) return;
      answered = true;
      if (error) refused(String(error)); else { storageUp = true; page.storage = 'kept'; }
      Module.removeRunDependency('storage');
    };
    setTimeout(() => done('no answer from IndexedDB'), STORAGE_WAIT_MS);
    Module.FS.syncfs(true, done);
  }

  // Browsers start sound only after a click or a key; SDL opened it before either.
  function wakeSound(Module) {
    const wake = () => {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state === 'suspended') context.resume();
    };
    for (const kind of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(kind, wake, true);
  }

  // The bytes as a file the browser downloads under that name.
  function download(bytes, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function offerReplays(Module) {
    const bar = document.getElementById('replays');
    bar.hidden = false;
    document.getElementById('replays-save').addEventListener('click', () => {
      const folder = page.probe().replays;
      let names = [];
      try { names = Module.FS.readdir(folder).filter((n) => n.endsWith('.qmrp')); } catch (e) { /* none yet */ }
      if (names.length === 0) { say('No replays yet: every battle you play is kept as one.'); return; }
      for (const name of names) download(Module.FS.readFile(folder + '/' + name), name);
    });
    document.getElementById('replays-open').addEventListener('change', async (event) => {
      const file = event.target.files[0];
      if (!file) return;
      Module.FS.mkdirTree('/tmp/opened');
      const path = '/tmp/opened/' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
      Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      Module.ccall('quenmire_watch_replay', null, ['string'], [path]);
      event.target.value = '';
      canvas.focus();
    });
  }

  async function start() {
    const site = await (await fetch('site.json')).json();
    const now = site.files.filter((f) => f.when === 'start');
    total = now.reduce((sum, f) => sum + f.bytes, 0);
    progress(0);
    const byName = (name) => site.files.find((f) => f.name === name);
    const [wasm, pack, code] = await Promise.all([fetchBytes(byName('quenmire.wasm.gz'), true),
                                                  fetchBytes(byName('game.pack.gz'), true),
                                                  fetchBytes(byName('quenmire.js.gz'), true)]);
    const Module = page.Module = {
      canvas,
      arguments: ['--data-dir', '/game'],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      instantiateWasm(imports, ready) {
        WebAssembly.instantiate(wasm, imports).then((made) => ready(made.instance));
        return {};
      },
      preRun: [() => {
        unpack(Module, pack);
        mountStorage(Module);
      }],
      postMainLoop() {
        if (page.firstFrame !== null) return;
        page.firstFrame = performance.now();
        loading.hidden = true;
        offerReplays(Module);
        loadSound(Module, byName('sound.pack.gz'));
      },
      quenmireKeep: () => keep(Module),
      quenmireNotice: (text) => say(text),
      // A file the game hands the player (the daily battle's replay), as a download.
      quenmireOffer: (path, name) => download(Module.FS.readFile(path), name),
      onAbort: (what) => say('The game stopped: ' + what + '. Reloading the page starts it again; your progress is kept.'),
    };
    wakeSound(Module);
    window.Module = Module;
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
    script.onerror = () => say('The game\'s script could not be started.');
    document.body.appendChild(script);
    canvas.focus();
  }

  async function loadSound(Module, entry) {
    try {
      unpack(Module, await fetchBytes(entry, false));
      Module._quenmire_sound_arrived();
      page.soundIn = performance.now();
    } catch (e) {
      say('The game\'s sounds could not be loaded (' + e.message + '): it plays on silently.');
    }
  }

  canvas.addEventListener('pointerdown', () => canvas.focus());
  start().catch((e) => {
    loading.hidden = true;
    say('The game could not be loaded: ' + e.message);
  });
})();
