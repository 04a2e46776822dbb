"use strict";
// The level editor of the browser edition, laid out after the desktop's editor window. Its
// rules are the desktop's: the editor model of the engine's WebAssembly module
// (src/web/EditorBindings.cpp) paints, counts, keeps the undo history and writes the file; this
// script hands it the pointer, the fields and the commands and shows what it draws.
// quorbel.js calls QuorbelEditor.attach once the module has started.
window.QuorbelEditor = (() => {
  const byId = (id) => document.getElementById(id);
  const editor = byId("editor");
  const grid = byId("editor-grid");
  const gridContext = grid.getContext("2d");
  const charges = byId("editor-charges");
  const fields = byId("editor-fields");
  const password = byId("editor-password");
  const level = byId("editor-level");
  let engine = null;
  let page = null;  // quorbel.js's helpers, see attach
  let opened = false;
  let fillNext = false;  // the fill tool: the next drag is a rectangle, as with Shift

  function Present(pixels) {
    const bytes = new Uint8ClampedArray(engine.HEAPU8.buffer, pixels, grid.width * grid.height * 4);
    gridContext.putImageData(new ImageData(bytes, grid.width, grid.height), 0, 0);
  }
  function ShowFields(chargeCount, fieldCount, text) {
    charges.value = String(chargeCount);
    fields.value = String(fieldCount);
    password.value = text;
  }
  function State() {
    return JSON.parse(engine.UTF8ToString(engine._quorbel_editor_state()));
  }
  // The level choice, the undo buttons and the status line follow the model after each step.
  function Show() {
    const state = State();
    if (level.options.length !== state.levels) {
      level.replaceChildren(...Array.from({ length: state.levels },
        (_, k) => new Option("Level" + (k + 1), String(k))));
    }
    level.selectedIndex = state.current;
    byId("editor-undo").disabled = !state.canUndo;
    byId("editor-redo").disabled = !state.canRedo;
    byId("editor-counts").textContent = state.counts;
    if (!note) byId("editor-file-status").textContent = state.file;
    byId("editor-loeschen").disabled = state.levels < 2;
    byId("editor-nach-vorn").disabled = state.current === 0;
    byId("editor-nach-hinten").disabled = state.current + 1 === state.levels;
    Keep(state);
  }
  // A note stands for a while where the file's status is shown, as on the desktop.
  const NoteMilliseconds = 8000;
  let note = 0;
  function ShowNote(text) {
    clearTimeout(note);
    byId("editor-file-status").textContent = text;
    note = setTimeout(() => {
      note = 0;
      Show();
    }, NoteMilliseconds);
  }

  // --- The editor's boxes, modal as the desktop's: Ask shows a message of the model (or the
  // page) with the buttons named in `answers` ("yes", "no", "cancel", "ok") and fulfils with
  // the answer; Escape gives "cancel" where there is one, else "no", else "ok". `link` is shown
  // in a field, selected, for the designer to copy.
  const box = byId("editor-box");
  const BoxButtons = { yes: "editor-box-ja", no: "editor-box-nein", cancel: "editor-box-abbrechen",
    ok: "editor-box-ok" };
  let answerBox = null;
  function Ask(message, answers, link) {
    byId("editor-box-caption").textContent = message.caption;
    byId("editor-box-text").textContent = message.text.replace(/\r\n/g, "\n");
    byId("editor-box-icon").className = message.error ? "box-icon error" : "box-icon";
    const field = byId("editor-box-link");
    field.hidden = link === undefined;
    field.value = link || "";
    for (const [answer, id] of Object.entries(BoxButtons)) byId(id).hidden = !answers.includes(answer);
    box.showModal();
    if (link === undefined) byId(BoxButtons[answers[0]]).focus(); else field.select();
    const escape = ["cancel", "no", "ok"].find((answer) => answers.includes(answer));
    return new Promise((resolve) => {
      answerBox = (answer) => {
        answerBox = null;
        box.close();
        resolve(answer === "escape" ? escape : answer);
      };
    });
  }
  for (const id of Object.values(BoxButtons)) {
    byId(id).addEventListener("click", (event) => { if (answerBox) answerBox(event.currentTarget.value); });
  }
  box.addEventListener("cancel", (event) => {
    event.preventDefault();
    if (answerBox) answerBox("escape");
  });
  // The box the model's last command asked for, if any; a question's answer.
  async function ShowModelMessage(answers = ["ok"]) {
    const message = JSON.parse(engine.UTF8ToString(engine._quorbel_editor_message()));
    return message ? Ask(message, message.question ? answers : ["ok"]) : null;
  }

  // Every command that would drop unsaved changes asks first: Ja downloads them as "Speichern"
  // does (a download cannot be cancelled), Nein lets the command go on, Abbrechen and Escape
  // keep everything. True when the command may go on.
  async function MaybeSave(answers) {
    if (!State().modified) return true;
    const answer = await Ask({ caption: QuorbelTexts.text("QuestionCaption"),
      text: QuorbelTexts.text("SaveChangesQuestion") }, answers);
    if (answer === "yes") await Save("plain");
    return answer === "yes" || answer === "no";
  }

  // --- The palette: one picture per kind, the blue bar under the chosen one.
  function CreatePalette() {
    const kinds = JSON.parse(engine.UTF8ToString(engine._quorbel_editor_palette()));
    const palette = byId("editor-palette");
    kinds.forEach((kind, place) => {
      const picture = document.createElement("img");
      picture.id = "editor-palette-" + kind;
      picture.src = "pictures/cell" + kind + ".png";
      picture.alt = "";
      picture.style.setProperty("--place", String(place));  // the style sets it from the left
      picture.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        engine._quorbel_editor_select(kind);
        byId("editor-marker").style.setProperty("--place", String(place));
        grid.focus({ preventScroll: true });
      });
      palette.appendChild(picture);
    });
    // The stardust is chosen at the start, as on the desktop.
    byId("editor-marker").style.setProperty("--place", String(kinds.indexOf(1)));
  }

  // --- The grid: a press paints (Shift: a rectangle), a held pointer paints every cell it
  // crosses; the module fills in the cells between two reported positions.
  function GridPixel(event) {
    const box = grid.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * grid.width / box.width),
      Math.floor((event.clientY - box.top) * grid.height / box.height)];
  }
  let pressed = null;  // the pointer that paints
  grid.addEventListener("pointerdown", (event) => {
    if (pressed !== null) return;
    event.preventDefault();
    grid.focus({ preventScroll: true });
    grid.setPointerCapture(event.pointerId);
    pressed = event.pointerId;
    const [x, y] = GridPixel(event);
    engine._quorbel_editor_press(x, y, event.shiftKey || fillNext ? 1 : 0);
  });
  grid.addEventListener("pointermove", (event) => {
    if (event.pointerId !== pressed) return;
    const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const move of moves.length ? moves : [event]) {
      const [x, y] = GridPixel(move);
      engine._quorbel_editor_move(x, y, 1);
    }
  });
  function Release(event) {
    if (event.pointerId !== pressed) return;
    pressed = null;
    engine._quorbel_editor_release();
    SetFillTool(false);
    Show();
  }
  const fillTool = byId("editor-rechteck");
  function SetFillTool(on) {
    fillNext = on;
    fillTool.setAttribute("aria-pressed", String(on));
  }
  fillTool.addEventListener("click", () => SetFillTool(!fillNext));
  for (const type of ["pointerup", "pointercancel"]) grid.addEventListener(type, Release);

  // --- The fields: each change reaches the model at once; leaving a field ends the step.
  function FieldsEdited() {
    page.withText(password.value, (text) => engine._quorbel_editor_fields(
      Number.parseInt(charges.value, 10) || 0, Number.parseInt(fields.value, 10) || 0, text));
    Show();
  }
  for (const field of [charges, fields, password]) {
    field.addEventListener("input", FieldsEdited);
    field.addEventListener("change", () => {
      engine._quorbel_editor_record();
      Show();
    });
  }
  level.addEventListener("change", () => {
    engine._quorbel_editor_switch(level.selectedIndex);
    Show();
  });

  // --- Commands. A command waits for its boxes; the controls follow the model after it.
  let running = false;  // one command at a time: a second click during a box does nothing
  function Command(id, run) {
    byId(id).addEventListener("click", async (event) => {
      event.stopPropagation();
      for (const menu of editor.querySelectorAll(".menu.open")) menu.classList.remove("open");
      if (running || box.open) return;
      running = true;
      try {
        await run();
      } finally {
        running = false;
        Show();
      }
    });
  }
  // The bytes the model's last save or link left, as a copy.
  function SavedBytes(data) {
    return engine.HEAPU8.slice(data, data + engine._quorbel_editor_saved_size());
  }
  // "Speichern" (the plain file, byte for byte the desktop's) and "Verschlüsselt Speichern" as
  // downloads, with the desktop's warning about shared passwords after them.
  async function Save(form) {
    const data = form === "plain" ? engine._quorbel_editor_save() : engine._quorbel_editor_save_scrambled();
    page.download(SavedBytes(data), "text/plain", engine.UTF8ToString(engine._quorbel_editor_file_name()));
    Show();
    await ShowModelMessage();
  }
  Command("editor-neu-level", () => engine._quorbel_editor_new_level());
  Command("editor-neu-sammlung", async () => {
    if (await MaybeSave(["yes", "no"])) engine._quorbel_editor_new_collection();
  });
  Command("editor-speichern", () => Save("plain"));
  Command("editor-verschluesselt-speichern", () => Save("scrambled"));
  Command("editor-verschluesselt-laden", () => Ask({ caption: QuorbelTexts.text("ErrorCaption"),
    text: QuorbelTexts.text("FunctionSwitchedOff") }, ["ok"]));

  // "Laden": the file picker for a plain file, after the question about unsaved changes. The
  // file is read by the model as the desktop reads it; one larger than the desktop reads is
  // refused unread.
  const fileInput = byId("editor-file");
  Command("editor-laden", async () => {
    if (await MaybeSave(["yes", "no", "cancel"])) fileInput.click();
  });
  fileInput.addEventListener("change", async () => {
    const file = fileInput.files[0];
    fileInput.value = "";  // the same file may be chosen again
    if (!file) return;
    await LoadBytes(file.name, file.size > page.maxFileSize ? null : file.arrayBuffer());
  });
  // `bytes`: a promise of the file's bytes, or null for a file refused unread.
  async function LoadBytes(name, bytes) {
    let data = null;
    try {
      data = bytes && new Uint8Array(await bytes);
    } catch (error) {
      data = null;
    }
    page.withText(name, (text) => {
      if (data) {
        page.withBytes(data, (memory, size) => engine._quorbel_editor_load(memory, size, text));
      } else {
        engine._quorbel_editor_file_unreadable(text, bytes ? 0 : 1);
      }
    });
    Show();
    await ShowModelMessage();
  }

  // --- The level list's commands, the desktop's context menu of "Levelauswahl" (also opened
  // by a right click on the choice).
  Command("editor-duplizieren", () => engine._quorbel_editor_duplicate());
  Command("editor-loeschen", async () => {
    engine._quorbel_editor_delete(0);
    if (await ShowModelMessage(["yes", "no"]) === "yes") engine._quorbel_editor_delete(1);
  });
  Command("editor-nach-vorn", () => engine._quorbel_editor_move_level(-1));
  Command("editor-nach-hinten", () => engine._quorbel_editor_move_level(1));
  level.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    event.stopPropagation();
    byId("editor-level-menu").classList.add("open");
  });

  // "Link kopieren": the whole address of the page with the shown level as its #level=
  // fragment (the plain file, deflated, in base64url), on the clipboard, or shown in a box
  // where the browser refuses the clipboard.
  Command("editor-link-kopieren", async () => {
    const data = engine._quorbel_editor_link_file();
    if (!data) return ShowModelMessage();
    const packed = await new Response(new Blob([SavedBytes(data)]).stream()
      .pipeThrough(new CompressionStream("deflate-raw"))).arrayBuffer();
    const link = location.href.split("#")[0] + "#level=" +
      page.toBase64(new Uint8Array(packed)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
    try {
      await navigator.clipboard.writeText(link);
    } catch (error) {
      return Ask({ caption: QuorbelTexts.text("EditorCopyLink"),
        text: QuorbelTexts.text("EditorLinkNotCopied") }, ["ok"], link);
    }
    ShowNote(QuorbelTexts.text("LinkCopied", { level: State().current + 1, link }));
    return null;
  });
  Command("editor-undo", () => engine._quorbel_editor_undo());
  Command("editor-redo", () => engine._quorbel_editor_redo());
  // Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) anywhere in the editor, also in its fields, undo the
  // collection's steps, as on the desktop.
  editor.addEventListener("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    const key = event.key.toLowerCase();
    const redo = key === "y" || (key === "z" && event.shiftKey);
    if (key !== "z" && !redo) return;
    event.preventDefault();
    if (redo) engine._quorbel_editor_redo(); else engine._quorbel_editor_undo();
    Show();
  });

  // --- Opening and closing. On a phone the editor is a view of its own, zoomed to the width.
  function Layout() {
    const room = document.documentElement.clientWidth / (editor.offsetWidth || 677);
    document.documentElement.style.setProperty("--editor-zoom", String(Math.min(1, room)));
  }
  function Open() {
    document.getElementById("page").classList.add("editing");
    editor.hidden = false;
    if (!opened) {
      opened = true;
      CreatePalette();  // its pictures load when the editor is first wanted
      engine._quorbel_editor_open();
    }
    window.dispatchEvent(new Event("resize"));  // both windows share the room now
    Show();
  }
  function Close() {
    editor.hidden = true;
    document.getElementById("page").classList.remove("editing");
    Keep(State());
    window.dispatchEvent(new Event("resize"));  // the game window takes the room again
  }

  // --- Nothing lost: the collection being edited is kept in the browser's storage after every
  // step (the plain file as it is painted and typed, the shown level, its file's name, whether
  // it is saved, whether the editor is open), and the next visit takes it up again. A storage
  // that is full or refused changes nothing else. Leaving with changes never downloaded asks.
  const KeptEditor = "quorbel.editor";
  let keptText = null;
  function Keep(state) {
    const text = JSON.stringify({ file: page.toBase64(SavedBytes(engine._quorbel_editor_kept_file())),
      level: state.current, modified: state.modified, name: state.name, open: !editor.hidden });
    if (text === keptText) return;
    keptText = text;
    page.keep.write(KeptEditor, text);
  }
  // True when the last visit left the editor open.
  function Resume() {
    let kept = null;
    try {
      kept = JSON.parse(page.keep.read(KeptEditor));
      const bytes = page.fromBase64(kept.file);
      page.withText(String(kept.name || ""), (name) => page.withBytes(bytes, (data, size) =>
        engine._quorbel_editor_resume(data, size, Number(kept.level) | 0, kept.modified ? 1 : 0, name)));
    } catch (error) {
      return false;  // nothing kept, or nothing the editor can read: a fresh editor
    }
    return kept.open === true;
  }
  window.addEventListener("beforeunload", (event) => {
    if (!engine || !State().modified) return;
    event.preventDefault();
    event.returnValue = "";  // the browser asks in its own words
  });

  // --- A link's collection taken into the editor ("Im Editor öffnen" beside its level).
  async function OpenCollection(bytes) {
    Open();
    if (running || box.open) return;
    running = true;
    try {
      if (await MaybeSave(["yes", "no", "cancel"])) await LoadBytes("", Promise.resolve(bytes));
    } finally {
      running = false;
      Show();
    }
  }
  byId("editor-close").addEventListener("click", Close);
  window.addEventListener("resize", () => { if (!editor.hidden) Layout(); });

  return {
    // `helpers`: withText(text, use) and withBytes(bytes, use) hand a string or bytes to the
    // module, download(bytes, type, name) a file to the browser, toBase64 and fromBase64,
    // keep.read(key) and keep.write(key, text) the browser's storage, maxFileSize the largest
    // file read.
    attach(module, helpers) {
      engine = module;
      page = helpers;
      engine.editorPage = { present: Present, showFields: ShowFields };
      // "Testen", "Lösbar?" and "Vorspielen"
      QuorbelEditorRuns.attach(module,
        { command: Command, showMessage: ShowModelMessage, showNote: ShowNote });
      byId("menu-leveleditor").addEventListener("click", (event) => {
        event.stopPropagation();
        Open();
      });
      // The plain file that "Speichern" writes now.
      window.quorbel.editorFile = () => engine.UTF8ToString(engine._quorbel_editor_file());
      if (Resume()) Open();
    },
    // The collection of a link (its plain file's bytes) into the editor, opened for it.
    openCollection: OpenCollection,
  };
})();
