"use strict";
// The game window of the browser edition. The rules run in the engine's WebAssembly module
// (src/web), which draws the playfield with the pictures compiled in; this script is its
// page: it hands the module the keys, taps, timer ticks, menu commands and files, and shows
// what the module asks for (the playfield, the status panels, the message boxes, the sounds).
// Nothing runs while nothing moves: the only timer is the fall timer the rules switch on (and
// the repeat of a held pad button), and a frame is drawn only when the rules present one.
// Every number of the rules (key codes, the timer's interval, the largest file) comes from the
// module.
(() => {
  const byId = (id) => document.getElementById(id);

  // The engine and its constants, once the module has started; until then every input is
  // ignored.
  let engine = null;
  let constants = null;
  let ready = false;

  // The names of the desktop's virtual keys (the module's "keys") by the DOM's key codes.
  const KeyNames = {
    Enter: "Return", NumpadEnter: "Return", Escape: "Escape", Space: "Space",
    ArrowLeft: "Left", ArrowUp: "Up", ArrowRight: "Right", ArrowDown: "Down",
    ShiftLeft: "Shift", ShiftRight: "Shift", ControlLeft: "Control", ControlRight: "Control",
    AltLeft: "Alt", AltRight: "Alt",
  };
  // The keys the game acts on; the page never scrolls or clicks with them.
  const GameKeyNames = ["Return", "Escape", "Space", "Left", "Up", "Right", "Down"];
  const ArrowCodes = new Set(["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"]);

  // A letter or a digit has the code of its character, function key Fn that of F1 plus n - 1.
  function KeyCode(event) {
    const keys = constants.keys;
    const code = event.code || "";
    if (code in KeyNames) return keys[KeyNames[code]];
    const match = /^(?:Key([A-Z])|Digit([0-9])|F([0-9]+))$/.exec(code);
    if (!match) return keys.NoKey;
    if (match[3] === undefined) return (match[1] || match[2]).charCodeAt(0);
    const n = Number(match[3]);
    return n >= 1 && n <= 24 ? keys.F1 + n - 1 : keys.NoKey;
  }

  // --- Sound: the six WAV files through Web Audio. Whether a sound plays is told by its
  // length, so the rules' priorities hold even before the browser lets the page make sound.
  // The audio context runs only while a sound plays: a running context keeps the audio
  // output busy with silence.
  const SilenceBeforeSuspend = 1000;  // milliseconds
  const sound = {
    context: null,
    buffers: [],
    source: null,
    endsAt: 0,
    allowed: false,
    async load() {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      this.context = new AudioContextClass();
      this.context.suspend();
      const list = await (await fetch("sounds/sounds.list")).text();
      const files = list.split("\n").map((line) => line.trim())
        .filter((line) => /^[A-Za-z]+ \S+\.wav$/.test(line)).map((line) => line.split(" ")[1]);
      this.buffers = await Promise.all(files.map(async (file) => {
        try {
          const data = await (await fetch("sounds/" + file)).arrayBuffer();
          return await this.context.decodeAudioData(data);
        } catch (error) {
          return null;  // a sound that cannot be read plays nothing, as on the desktop
        }
      }));
    },
    // Browsers start sound only after a gesture of the user: the first key or click allows it.
    allow() {
      this.allowed = true;
    },
    play(id) {
      if (this.source) {
        this.source.stop();
        this.source = null;
      }
      const buffer = this.buffers[id];
      if (!buffer) {
        this.endsAt = 0;
        return;
      }
      this.endsAt = performance.now() + buffer.duration * 1000;
      if (!this.allowed) return;
      if (this.context.state === "suspended") this.context.resume();
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.onended = () => {
        if (this.source !== source) return;
        this.source = null;
        setTimeout(() => {
          if (!this.source) this.context.suspend();
        }, SilenceBeforeSuspend);
      };
      source.start();
      this.source = source;
    },
    playing() {
      return performance.now() < this.endsAt;
    },
  };

  // --- The fall timer. Listeners of the tests run right after a tick.
  let timer = 0;
  const tickListeners = [];
  function SetTimer(enabled) {
    clearInterval(timer);
    timer = 0;
    if (enabled) timer = setInterval(Tick, constants.fallTimerInterval);
  }
  function Tick() {
    engine._quorbel_tick();
    for (const listener of tickListeners.splice(0)) listener();
  }

  // --- Drawing: the canvas shows the module's frame buffer through a view on its memory,
  // and only the rectangle that changed is copied.
  const playfield = byId("playfield");
  const playfieldContext = playfield.getContext("2d");
  let frame = null;
  function Present(pixels, x, y, width, height) {
    if (!frame || frame.data.buffer !== engine.HEAPU8.buffer || frame.pixels !== pixels) {
      const bytes = new Uint8ClampedArray(engine.HEAPU8.buffer, pixels,
        playfield.width * playfield.height * 4);
      frame = new ImageData(bytes, playfield.width, playfield.height);
      frame.pixels = pixels;
    }
    playfieldContext.putImageData(frame, 0, 0, x, y, width, height);
    if (window.quorbel.firstFrame === undefined) window.quorbel.firstFrame = performance.now();
  }

  // --- Passing text and bytes to the module.
  function WithBytes(bytes, use) {
    const memory = engine._malloc(Math.max(bytes.length, 1));
    try {
      engine.HEAPU8.set(bytes, memory);
      use(memory, bytes.length);
    } finally {
      engine._free(memory);
    }
  }
  function WithText(text, use) {
    const size = engine.lengthBytesUTF8(text) + 1;
    const memory = engine._malloc(size);
    try {
      engine.stringToUTF8(text, memory, size);
      use(memory);
    } finally {
      engine._free(memory);
    }
  }

  // --- Dialogs. Every dialog is modal; when the last one closes the playfield has the focus.
  function FocusGame() {
    if (!document.querySelector("dialog[open]")) playfield.focus({ preventScroll: true });
  }

  const messageBox = byId("message");
  function ShowMessageBox(caption, text, error) {
    byId("message-caption").textContent = caption;
    byId("message-text").textContent = text.replace(/\r\n/g, "\n");
    byId("message-icon").className = error ? "box-icon error" : "box-icon";
    messageBox.showModal();
    byId("message-ok").focus();
  }
  function CloseMessageBox() {
    if (!messageBox.open) return;
    messageBox.close();
    engine._quorbel_message_closed();  // may open the next box at once
    Remember();
    FocusGame();
  }
  byId("message-ok").addEventListener("click", CloseMessageBox);
  messageBox.addEventListener("cancel", (event) => {
    event.preventDefault();  // Escape answers the box as its one button does
    CloseMessageBox();
  });

  // "Gehe zu Level": Return presses "Ok"; Escape does not close the dialog; its close box
  // is "Abbrechen". The field keeps its text from one use to the next.
  const passwordBox = byId("password");
  function ClosePassword(confirmed) {
    if (!passwordBox.open) return;
    passwordBox.close();
    if (confirmed) {
      WithText(byId("password-text").value, (text) => engine._quorbel_jump(text));
      Remember();
    }
    FocusGame();
  }
  byId("password-form").addEventListener("submit", (event) => {
    event.preventDefault();
    ClosePassword(true);
  });
  byId("password-cancel").addEventListener("click", () => ClosePassword(false));
  byId("password-close").addEventListener("click", () => ClosePassword(false));
  passwordBox.addEventListener("cancel", (event) => event.preventDefault());
  passwordBox.addEventListener("close", FocusGame);

  const helpBox = byId("help");
  const memo = byId("help-memo");
  function ConnectHelpPictures() {
    for (let i = 0; i < constants.helpPictures; ++i) {
      byId("help-image" + (i + 1)).addEventListener("click", () => {
        memo.value = HelpText(i);
      });
    }
  }
  byId("help-close").addEventListener("click", () => helpBox.close());
  // The overviews of the site's levels (scripts/build-web writes them), in the page's language;
  // their links play in this page.
  for (const collection of ["builtin", "sternenreise"]) {
    byId("help-gallery-" + collection).href = `levels/${QuorbelTexts.language}/${collection}/index.html`;
  }
  helpBox.addEventListener("close", FocusGame);
  function HelpText(index) {
    return engine.UTF8ToString(engine._quorbel_help_text(index)).replace(/\r\n/g, "\n");
  }

  // --- Menus.
  function CloseMenus() {
    for (const menu of document.querySelectorAll(".menu.open")) menu.classList.remove("open");
  }
  for (const menu of document.querySelectorAll(".menu")) {
    menu.querySelector(".menu-title").addEventListener("click", (event) => {
      event.stopPropagation();
      if (!ready) return;
      const open = menu.classList.contains("open");
      CloseMenus();
      if (!open) menu.classList.add("open");
    });
  }
  document.addEventListener("click", CloseMenus);

  function Command(id, run) {
    byId(id).addEventListener("click", (event) => {
      event.stopPropagation();
      CloseMenus();
      if (!ready) return;
      sound.allow();
      run();
      FocusGame();
    });
  }

  const levelFile = byId("level-file");
  Command("menu-level-laden", () => levelFile.click());
  levelFile.addEventListener("change", async () => {
    const file = levelFile.files[0];
    levelFile.value = "";  // the same file may be chosen again
    if (!file || !ready) return;
    let bytes = null;
    const tooLarge = file.size > constants.maxFileSize;
    if (!tooLarge) {
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        bytes = null;
      }
    }
    if (bytes) {
      WithBytes(bytes, (data, size) => engine._quorbel_load_level_file(data, size));
    } else {
      WithText(file.name, (name) => engine._quorbel_level_file_unreadable(name, tooLarge ? 1 : 0));
    }
    Remember();
    FocusGame();
  });

  Command("menu-gehe-zu-level", () => {
    passwordBox.showModal();
    byId("password-text").select();
  });
  Command("menu-hilfe", () => {
    if (!memo.value) memo.value = HelpText(-1);
    helpBox.showModal();
  });
  Command("menu-ueber", () => engine._quorbel_about());
  Command("menu-bildspeichern", () => {
    const data = engine._quorbel_save_picture();
    const bytes = engine.HEAPU8.slice(data, data + engine._quorbel_saved_picture_size());
    const name = engine.UTF8ToString(engine._quorbel_saved_picture_name());
    RememberPictures();
    Download(bytes, "image/bmp", name);
  });
  // Hands `bytes` to the browser's downloads as a file named `name`.
  function Download(bytes, type, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // --- Keys: every key press goes to the rules while no dialog is open. The arrows never
  // scroll the page, also under a box; in a text field they move the caret.
  function PressKey(key) {
    CloseMenus();
    engine._quorbel_key(key);
    Remember();
  }
  document.addEventListener("keydown", (event) => {
    sound.allow();
    const inField = event.target instanceof HTMLInputElement ||
      event.target instanceof HTMLTextAreaElement;
    if (ArrowCodes.has(event.code) && !inField) event.preventDefault();
    if (!ready || document.querySelector("dialog[open]")) return;
    if (event.target.closest && event.target.closest("#editor")) return;  // the editor's own
    if (event.ctrlKey || event.metaKey) return;  // the browser's own shortcuts
    const key = KeyCode(event);
    if (GameKeyNames.some((name) => constants.keys[name] === key)) event.preventDefault();
    PressKey(key);
  });
  document.addEventListener("pointerdown", () => sound.allow());

  // --- Touch: the pad's buttons are keys, held ones repeat as a held key does (after the
  // usual delay, about thirty times a second); a swipe on the playfield is an arrow key.
  const RepeatDelay = 500;  // milliseconds
  const RepeatInterval = 33;
  const PadKeys = {
    "pad-left": "Left", "pad-right": "Right", "pad-up": "Up", "pad-down": "Down",
    "pad-charge": "Space", "pad-field": "Return", "pad-restart": "Escape",
  };
  function PadPress() {
    if (!ready || document.querySelector("dialog[open]")) return false;
    sound.allow();
    return true;
  }
  for (const [id, name] of Object.entries(PadKeys)) {
    const button = byId(id);
    let repeat = 0;
    const release = () => {
      clearTimeout(repeat);
      clearInterval(repeat);
      repeat = 0;
      button.classList.remove("held");
    };
    button.addEventListener("pointerdown", (event) => {
      event.preventDefault();  // the playfield keeps the focus
      if (!PadPress()) return;
      release();
      button.setPointerCapture(event.pointerId);
      button.classList.add("held");
      const press = () => {
        if (document.querySelector("dialog[open]")) return release();
        PressKey(constants.keys[name]);
      };
      press();
      repeat = setTimeout(() => { repeat = setInterval(press, RepeatInterval); }, RepeatDelay);
    });
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) {
      button.addEventListener(type, release);
    }
    button.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  const SwipeDistance = 24;  // CSS pixels
  const view = byId("view");
  let swipe = null;
  view.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "mouse") return;
    swipe = { id: event.pointerId, x: event.clientX, y: event.clientY };
  });
  view.addEventListener("pointerup", (event) => {
    if (!swipe || swipe.id !== event.pointerId) return;
    const dx = event.clientX - swipe.x;
    const dy = event.clientY - swipe.y;
    swipe = null;
    if (Math.max(Math.abs(dx), Math.abs(dy)) < SwipeDistance || !PadPress()) return;
    const name = Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? "Right" : "Left") : (dy > 0 ? "Down" : "Up");
    PressKey(constants.keys[name]);
  });
  view.addEventListener("pointercancel", () => { swipe = null; });

  // --- A level as a link: #level= and the collection's plain file, deflated, in base64url.
  // The fragment never leaves the browser.
  // A link is inflated with the limit of a file: a deflate bomb stops at the limit, and what
  // was inflated is let go at once.
  async function Inflate(packed, limit) {
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
    const reader = stream.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) {
        reader.cancel().catch(() => {});
        return null;
      }
      chunks.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }
  async function LinkBytes(fragment) {
    const text = fragment.replace(/-/g, "+").replace(/_/g, "/");
    if (!/^[A-Za-z0-9+/]*$/.test(text) || text.length % 4 === 1) return null;
    try {
      return await Inflate(FromBase64(text), constants.maxFileSize);
    } catch (error) {
      return null;
    }
  }
  function LinkFragment() {
    const match = /^#level=(.*)$/.exec(location.hash);
    return match ? match[1] : null;
  }
  async function OpenLink(fragment) {
    const bytes = await LinkBytes(fragment);
    const before = Progress().collection;
    WithBytes(bytes || new Uint8Array(0), (data, size) => engine._quorbel_open_link(data, size));
    if (bytes && Progress().collection !== before) linkPlayed = { bytes, collection: Progress().collection };
    Remember();
    FocusGame();
  }
  // "Im Editor öffnen" stands under the window while the collection of a link is played.
  let linkPlayed = null;
  const linkBar = byId("link-bar");
  function ShowLinkBar(progress) {
    const shown = linkPlayed !== null && progress.collection === linkPlayed.collection;
    if (linkBar.hidden === !shown) return;
    linkBar.hidden = !shown;
    Layout();
  }
  byId("im-editor-oeffnen").addEventListener("click", () => {
    if (ready && linkPlayed) QuorbelEditor.openCollection(linkPlayed.bytes);
  });
  window.addEventListener("hashchange", () => {
    const fragment = LinkFragment();
    if (ready && fragment !== null) OpenLink(fragment);
  });

  // --- Bytes as text for the browser's storage, and a link's base64.
  function FromBase64(text) {
    return Uint8Array.from(atob(text + "=".repeat((4 - (text.length % 4)) % 4)),
      (c) => c.charCodeAt(0));
  }
  function ToBase64(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  // --- What the page keeps between visits, in the browser's storage: the collection being
  // played (a scrambled level file, nothing for the built-in levels) with the level started
  // last, the numbers of the pictures saved, whether the hint was closed. A storage that is
  // full, refused or unreadable changes nothing else: the page plays as on a first visit.
  const Kept = {
    game: "quorbel.spiel",
    pictures: "quorbel.bilder",
    hint: "quorbel.hinweis",
    read(key) {
      try {
        return localStorage.getItem(key);
      } catch (error) {
        return null;
      }
    },
    write(key, value) {
      try {
        localStorage.setItem(key, value);
      } catch (error) {
        // the page goes on without it
      }
    },
  };
  let kept = { collectionNo: -1, collection: "", level: 0 };
  function Progress() {
    return JSON.parse(engine.UTF8ToString(engine._quorbel_progress()));
  }
  function Remember() {
    const progress = Progress();
    ShowLinkBar(progress);
    if (progress.collection === kept.collectionNo && progress.level === kept.level) return;
    if (progress.collection !== kept.collectionNo) {
      const data = engine._quorbel_collection();
      kept.collection = ToBase64(engine.HEAPU8.subarray(data, data + engine._quorbel_collection_size()));
      kept.collectionNo = progress.collection;
    }
    kept.level = progress.level;
    Kept.write(Kept.game, JSON.stringify({ collection: kept.collection, level: kept.level }));
  }
  function RememberPictures() {
    Kept.write(Kept.pictures, JSON.stringify(Progress().pictures));
  }
  // The level of the last visit, or false when none was kept.
  function Resume() {
    let game = null;
    try {
      game = JSON.parse(Kept.read(Kept.game));
    } catch (error) {
      game = null;
    }
    if (!game || typeof game.collection !== "string" || !Number.isInteger(game.level)) return false;
    let bytes;
    try {
      bytes = FromBase64(game.collection);
    } catch (error) {
      return false;
    }
    WithBytes(bytes, (data, size) => engine._quorbel_resume(data, size, game.level));
    return true;
  }

  // --- The hint for newcomers, until it is closed.
  const hint = byId("hint");
  hint.hidden = Kept.read(Kept.hint) === "geschlossen";
  byId("hint-close").addEventListener("click", () => {
    hint.hidden = true;
    Kept.write(Kept.hint, "geschlossen");
    Layout();
    FocusGame();
  });

  // --- Layout: the largest window that fits the screen. With a mouse, the desktop's window is
  // zoomed as a whole while it fits at its own size at least; on a touch screen or a small
  // window only the playfield is scaled, and the rest is laid out for fingers. A scale of 1
  // or more covers a whole number of screen pixels with each pixel of a picture, so that it
  // stays sharp; below 1 the playfield takes all the room there is, drawn without smoothing.
  const pad = byId("pad");
  const WindowSize = { width: 642, height: 481 };  // the desktop window with its frame
  const ViewSize = { width: 640, height: 416 };  // the wall strip and the playfield
  function Step(scale) {
    const ratio = window.devicePixelRatio || 1;
    return scale >= 1 ? Math.floor(scale * ratio) / ratio : scale;
  }
  function Touch() {
    return window.matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  }
  function Layout() {
    const body = document.body;
    const touch = Touch();
    body.classList.toggle("touch", touch);
    pad.hidden = !touch;
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;

    body.classList.remove("compact", "landscape");
    body.classList.add("wide");
    // The hint is zoomed with the window, the pad is not.
    document.documentElement.style.setProperty("--zoom", "1");
    const margin = 48;  // the body's padding
    const hintHeight = (hint.hidden ? 0 : hint.offsetHeight + 8) +
      (linkBar.hidden ? 0 : linkBar.offsetHeight + 8);
    const fit = (size) => Math.min((width - margin) / size.width,
      (height - margin) / (size.height + hintHeight));
    // An open editor stands beside the game window where both fit at their size or larger;
    // otherwise it stands below, as on a screen too narrow for the two.
    const editor = byId("editor");
    const gap = 16;  // between the two windows
    const both = editor.hidden ? 0 : fit({ width: WindowSize.width + gap + editor.offsetWidth,
      height: Math.max(WindowSize.height, editor.offsetHeight) });
    const wide = both >= 1 ? both : fit(WindowSize);
    if (wide >= 1 && !touch) {
      document.documentElement.style.setProperty("--zoom", String(Step(wide)));
      view.style.setProperty("--scale", "1");
      return;
    }
    body.classList.remove("wide");
    body.classList.add("compact");
    const landscape = touch && width > height;
    body.classList.toggle("landscape", landscape);
    const statusbar = byId("statusbar");
    const menubar = byId("menubar");
    const directions = pad.querySelector(".pad-directions");
    const actions = pad.querySelector(".pad-actions");
    let roomWidth = width;
    const gaps = 12;  // the margins of the hint and the pad
    let roomHeight = height - menubar.offsetHeight - statusbar.offsetHeight - hint.offsetHeight -
      linkBar.offsetHeight - byId("language").offsetHeight - gaps;
    if (landscape) {
      roomWidth -= directions.offsetWidth + actions.offsetWidth + 2 * gaps;
    } else if (touch) {
      roomHeight -= pad.offsetHeight;
    }
    const scale = Step(Math.min(roomWidth / ViewSize.width, roomHeight / ViewSize.height));
    view.style.setProperty("--scale", String(Math.max(scale, 0.1)));
    // The margins around the rest are measured in place: what still reaches below the screen
    // comes off the playfield.
    const overflow = document.documentElement.scrollHeight - height;
    if (overflow > 0) {
      const fitted = Step(Math.min(scale, (roomHeight - overflow) / ViewSize.height));
      view.style.setProperty("--scale", String(Math.max(fitted, 0.1)));
    }
  }
  window.addEventListener("resize", Layout);
  Layout();
  // Measured again once the fonts are there, whose lines may be taller than the fallback's.
  document.fonts.ready.then(Layout);

  // --- The hooks of the tests and benchmarks (and anyone else's): the state as
  // `quorbel-levels play` prints it, the steps of a tape as the rules read it, whether the
  // fall timer runs, a promise for the end of the next tick, and the time of the first frame
  // after the page began to load (firstFrame, in milliseconds).
  let resolveReady;
  window.quorbel = {
    ready: new Promise((resolve) => { resolveReady = resolve; }),
    isReady: () => ready,
    state: () => engine.UTF8ToString(engine._quorbel_state()),
    tape: (text) => {
      let steps = "";
      WithText(text, (memory) => { steps = engine.UTF8ToString(engine._quorbel_tape(memory)); });
      const parsed = JSON.parse(steps);
      if (parsed.error) throw new Error(parsed.error);
      return parsed.steps;
    },
    timerRunning: () => timer !== 0,
    nextTick: () => new Promise((resolve) => tickListeners.push(resolve)),
  };

  // --- The page's own pictures (the status bar's icons, the pad's, the help window's, the wall
  // strip) are the engine's, made into images once the first frame is drawn: the page fetches
  // none of them, and none of them delays the first frame.
  async function ShowPictures() {
    const size = constants.pictureSize;
    const canvas = document.createElement("canvas");
    canvas.width = size;
    canvas.height = size;
    const context = canvas.getContext("2d");
    const urls = new Map();
    async function PictureUrl(picture) {
      if (!urls.has(picture)) {
        const bytes = new Uint8ClampedArray(engine.HEAPU8.buffer, engine._quorbel_picture(picture),
          size * size * 4);
        context.putImageData(new ImageData(bytes, size, size), 0, 0);
        const blob = await new Promise((resolve) => canvas.toBlob(resolve));
        urls.set(picture, URL.createObjectURL(blob));
      }
      return urls.get(picture);
    }
    for (const element of document.querySelectorAll("[data-picture]")) {
      const url = await PictureUrl(Number(element.dataset.picture));
      if (element instanceof HTMLImageElement) {
        element.src = url;
      } else {
        element.style.backgroundImage = `url("${url}")`;
      }
    }
  }

  // The engine's module, compiled while it downloaded (engine-code.js).
  async function CreateEngine(page) {
    const code = await QuorbelEngineCode;
    return createQuorbelEngine({
      page,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code), NoStart);
        return {};
      },
    });
  }

  // A link wins over the level kept from the last visit. The pictures and the sounds come
  // only after the first frame.
  async function Start() {
    engine = await CreateEngine({
      present: Present,
      setPanel: (panel, text) => { byId("panel" + panel).textContent = text; },
      showMessageBox: ShowMessageBox,
      setTimer: SetTimer,
      playSound: (id) => sound.play(id),
      soundPlaying: () => sound.playing(),
    });
    WithText(QuorbelTexts.language, (code) => engine._quorbel_choose_language(code));
    constants = JSON.parse(engine.UTF8ToString(engine._quorbel_page_constants()));
    ConnectHelpPictures();
    WithText(Kept.read(Kept.pictures) || "[]", (text) => engine._quorbel_set_saved_pictures(text));
    const fragment = LinkFragment();
    if (fragment !== null) {
      await OpenLink(fragment);
    } else {
      if (!Resume()) engine._quorbel_start();
      Remember();
    }
    QuorbelEditor.attach(engine, { withText: WithText, withBytes: WithBytes, download: Download,
      toBase64: ToBase64, fromBase64: FromBase64, keep: Kept, maxFileSize: constants.maxFileSize });
    byId("loading").hidden = true;
    ready = true;
    FocusGame();
    resolveReady();
    ShowPictures().catch(() => {});  // a picture that cannot be made is left out
    sound.load().catch(() => {});  // a sound that cannot be had plays nothing
    KeepForOffline();
  }

  // The web app manifest and the service worker, which keeps the site for a visit without a
  // network (service-worker.js). Both come after the first frame: the browser fetches the
  // manifest's icons at once, which would slow the engine's download on a slow network.
  function KeepForOffline() {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = `quorbel.${QuorbelTexts.language}.webmanifest`;
    document.head.appendChild(manifest);
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }

  // Browsers refuse a page opened from disk the engine's file; it says how to start it.
  function NoStart() {
    byId("loading").hidden = true;
    const box = byId("no-start");
    box.textContent = QuorbelTexts.text(location.protocol === "file:" ? "PageNoStartFromFile"
      : "PageNoStart");
    box.hidden = false;
  }
  if (typeof createQuorbelEngine === "function" && window.QuorbelEngineCode) {
    Start().catch(NoStart);
  } else {
    NoStart();
  }
})();
