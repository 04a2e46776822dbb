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
  const PaletteLeft = 16;  // the first picture's left edge; each next one 40 pixels on
  const PaletteStep = 40;
  let engine = null;
  let page = null;  // quorbel.js's withText and download
  let opened = false;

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
    byId("editor-file-status").textContent = state.file;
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
      picture.style.left = (PaletteLeft + PaletteStep * place) + "px";
      picture.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        engine._quorbel_editor_select(kind);
        byId("editor-marker").style.left = picture.style.left;
        grid.focus({ preventScroll: true });
      });
      palette.appendChild(picture);
    });
    // The stardust is chosen at the start, as on the desktop.
    byId("editor-marker").style.left = byId("editor-palette-1").style.left;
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
    engine._quorbel_editor_press(x, y, event.shiftKey ? 1 : 0);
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
    Show();
  }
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

  // --- Commands.
  function Command(id, run) {
    byId(id).addEventListener("click", (event) => {
      event.stopPropagation();
      for (const menu of editor.querySelectorAll(".menu.open")) menu.classList.remove("open");
      run();
      Show();
    });
  }
  Command("editor-neu-level", () => engine._quorbel_editor_new_level());
  // "Speichern": the plain file, byte for byte the desktop's, as a download.
  Command("editor-speichern", () => {
    const data = engine._quorbel_editor_save();
    const bytes = engine.HEAPU8.slice(data, data + engine._quorbel_editor_saved_size());
    page.download(bytes, "text/plain", engine.UTF8ToString(engine._quorbel_editor_file_name()));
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
    Layout();
    Show();
  }
  function Close() {
    editor.hidden = true;
    document.getElementById("page").classList.remove("editing");
    window.dispatchEvent(new Event("resize"));  // the game window takes the room again
  }
  byId("editor-close").addEventListener("click", Close);
  window.addEventListener("resize", () => { if (!editor.hidden) Layout(); });

  return {
    // `helpers.withText(text, use)` hands a string to the module, `helpers.download(bytes,
    // type, name)` a file to the browser.
    attach(module, helpers) {
      engine = module;
      page = helpers;
      engine.editorPage = { present: Present, showFields: ShowFields };
      byId("menu-leveleditor").addEventListener("click", (event) => {
        event.stopPropagation();
        Open();
      });
      // The plain file that "Speichern" writes now.
      window.quorbel.editorFile = () => engine.UTF8ToString(engine._quorbel_editor_file());
    },
  };
})();
