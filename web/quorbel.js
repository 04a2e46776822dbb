"use strict";
// The game window of the browser edition. The rules run in the engine's WebAssembly module
// (src/web), which draws the playfield with the pictures compiled in; this script is its
// page: it hands the module the keys, timer ticks, menu commands and files, and shows what the module asks for (the playfield, the status
// panels, the message boxes, the sounds). Nothing runs while nothing moves: the only timer is
// the 20 ms fall timer the rules switch on, and a frame is drawn only when the rules present
// one.
(() => {
  const byId = (id) => document.getElementById(id);
  const FallInterval = 20;  // milliseconds, as the desktop's Timer1
  const MaxFileSize = 64 * 1024 * 1024;  // as the desktop's file reader

  // The virtual key codes of the desktop's key handler (src/engine/KeyCodes.h).
  const NamedKeys = {
    Enter: 13, NumpadEnter: 13, Escape: 27, Space: 32, ArrowLeft: 37, ArrowUp: 38,
    ArrowRight: 39, ArrowDown: 40, ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17,
    ControlRight: 17, AltLeft: 18, AltRight: 18,
  };
  // The keys the game acts on; the page never scrolls or clicks with them.
  const GameKeys = new Set([13, 27, 32, 37, 38, 39, 40]);

  function KeyCode(event) {
    const code = event.code || "";
    if (code in NamedKeys) return NamedKeys[code];
    let match = /^Key([A-Z])$/.exec(code);
    if (match) return match[1].charCodeAt(0);
    match = /^Digit([0-9])$/.exec(code);
    if (match) return match[1].charCodeAt(0);
    match = /^F([0-9]+)$/.exec(code);
    if (match && Number(match[1]) <= 24) return 111 + Number(match[1]);
    return 0;
  }

  let engine = null;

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
    if (enabled) timer = setInterval(Tick, FallInterval);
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
    if (confirmed) WithText(byId("password-text").value, (text) => engine._quorbel_jump(text));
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
  for (let i = 0; i < 8; ++i) {
    byId("help-image" + (i + 1)).addEventListener("click", () => {
      memo.value = HelpText(i);
    });
  }
  byId("help-close").addEventListener("click", () => helpBox.close());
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
    if (!file) return;
    let bytes = null;
    if (file.size <= MaxFileSize) {
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        bytes = null;
      }
    }
    if (bytes) {
      WithBytes(bytes, (data, size) => engine._quorbel_load_level_file(data, size));
    } else {
      WithText(file.name, (name) => engine._quorbel_level_file_unreadable(name, file.size > MaxFileSize ? 1 : 0));
    }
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
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "image/bmp" }));
    link.download = engine.UTF8ToString(engine._quorbel_saved_picture_name());
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  // --- Keys: every key press goes to the rules while no dialog is open.
  document.addEventListener("keydown", (event) => {
    sound.allow();
    if (document.querySelector("dialog[open]")) return;
    if (event.ctrlKey || event.metaKey) return;  // the browser's own shortcuts
    const key = KeyCode(event);
    if (GameKeys.has(key)) event.preventDefault();
    CloseMenus();
    engine._quorbel_key(key);
  });
  document.addEventListener("pointerdown", () => sound.allow());

  // --- A level as a link: #level= and the collection's plain file, deflated, in base64url.
  // The fragment never leaves the browser.
  async function LinkBytes(fragment) {
    const text = fragment.replace(/-/g, "+").replace(/_/g, "/");
    if (!/^[A-Za-z0-9+/]*$/.test(text) || text.length % 4 === 1) return null;
    try {
      const packed = Uint8Array.from(atob(text + "=".repeat((4 - (text.length % 4)) % 4)),
        (c) => c.charCodeAt(0));
      const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
      return new Uint8Array(await new Response(stream).arrayBuffer());
    } catch (error) {
      return null;
    }
  }
  async function OpenLink() {
    const match = /^#level=(.*)$/.exec(location.hash);
    if (!match) return;
    const bytes = await LinkBytes(match[1]);
    WithBytes(bytes || new Uint8Array(0), (data, size) => engine._quorbel_open_link(data, size));
    FocusGame();
  }
  window.addEventListener("hashchange", OpenLink);

  // --- The hooks of the tests and benchmarks (and anyone else's): the state as
  // `quorbel-levels play` prints it, the steps of a tape as the rules read it, whether the
  // fall timer runs, a promise for the end of the next tick, and the time of the first frame
  // after the page began to load (firstFrame, in milliseconds).
  let resolveReady;
  window.quorbel = {
    ready: new Promise((resolve) => { resolveReady = resolve; }),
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

  // The sounds load only after the first frame.
  async function Start() {
    engine = await createQuorbelEngine({
      page: {
        present: Present,
        setPanel: (panel, text) => { byId("panel" + panel).textContent = text; },
        showMessageBox: ShowMessageBox,
        setTimer: SetTimer,
        playSound: (id) => sound.play(id),
        soundPlaying: () => sound.playing(),
      },
    });
    engine._quorbel_start();
    await OpenLink();
    FocusGame();
    resolveReady();
    sound.load().catch(() => {});  // a sound that cannot be had plays nothing
  }
  Start();
})();
