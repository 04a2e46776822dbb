"use strict";
// The editor's runs in the game view: "Testen" lays the shown level (or all of them) into the
// game as the desktop's test run does; "Lösbar?" searches the shown level in a Web Worker
// (solver-worker.js) while the page goes on, shows its progress and the desktop's answer, and
// "Vorspielen" replays the way found in the game view at the pace of the fall timer. The rules
// of all three are the module's (src/web/EditorBindings.cpp); editor.js attaches this script.
window.QuorbelEditorRuns = (() => {
  const byId = (id) => document.getElementById(id);
  const box = byId("editor-solver");
  const boxText = byId("editor-solver-text");
  const cancelButton = byId("editor-solver-cancel");
  const playButton = byId("editor-solver-play");
  const okButton = byId("editor-solver-ok");
  let engine = null;
  let editor = null;  // editor.js's command(id, run), showMessage() and showNote(text)
  let constants = null;
  let search = null;  // the worker of the search running
  let found = null;  // the last answer with a way: { file, level, tape }
  let replayTimer = 0;
  const ReplayPlaying = 0;  // the answers of quorbel_replay_turn
  const ReplayStoppedByKey = 2;

  // The game view comes forward: beside the editor on a wide screen, in its place on a phone.
  function ShowGame() {
    if (document.body.classList.contains("compact")) byId("editor-close").click();
    byId("playfield").focus({ preventScroll: true });
  }

  function Test(onlyShown) {
    engine._quorbel_editor_test(onlyShown ? 1 : 0);
  }

  // --- "Lösbar?": one worker a search, ended when it answers or is cancelled.
  function ShowAnswer(text, replayable) {
    boxText.textContent = text;
    cancelButton.hidden = true;
    okButton.hidden = false;
    playButton.hidden = !replayable;
    okButton.focus();
  }
  function EndSearch() {
    if (!search) return;
    search.terminate();
    search = null;
  }
  function Solve() {
    if (search || box.open) return;
    const data = engine._quorbel_editor_solve_request();
    if (!data) return editor.showMessage();  // the level cannot be played: the box says why
    const file = engine.HEAPU8.slice(data, data + engine._quorbel_editor_request_size());
    const level = JSON.parse(engine.UTF8ToString(engine._quorbel_editor_state())).current;
    const worker = new Worker("solver-worker.js");
    search = worker;
    found = null;
    worker.onmessage = (event) => {
      if (search !== worker) return;
      if (event.data.progress !== undefined) {
        boxText.textContent = event.data.progress;
        return;
      }
      const answer = event.data.answer;
      EndSearch();
      if (answer.solved) found = { file, level, tape: answer.tape };
      ShowAnswer(answer.text, answer.solved);
    };
    // A worker that cannot start or runs out of memory answers as a search without an answer.
    worker.onerror = (event) => {
      event.preventDefault();
      if (search !== worker) return;
      EndSearch();
      ShowAnswer(QuorbelTexts.text("SolverNoAnswer", { seconds: 0 }), false);
    };
    worker.postMessage({ file, level, language: QuorbelTexts.language });
    boxText.textContent = QuorbelTexts.text("SolverProgressStart", { level: level + 1 });
    cancelButton.hidden = false;
    okButton.hidden = true;
    playButton.hidden = true;
    box.showModal();
    cancelButton.focus();
  }
  // Cancelling ends the worker at once; the answer says so, as on the desktop.
  function Cancel() {
    if (!search) return;
    EndSearch();
    ShowAnswer(QuorbelTexts.text("SolverCancelled"), false);
  }
  function CloseBox() {
    box.close();
    byId("editor-grid").focus({ preventScroll: true });
  }

  // --- "Vorspielen": the game plays the tape one turn each interval of the fall timer.
  function Replay() {
    const { file, level, tape } = found;
    CloseBox();
    const memory = engine._malloc(file.length);
    engine.HEAPU8.set(file, memory);
    const size = engine.lengthBytesUTF8(tape) + 1;
    const text = engine._malloc(size);
    engine.stringToUTF8(tape, text, size);
    engine._quorbel_editor_replay(memory, file.length, level, text);
    engine._free(text);
    engine._free(memory);
    clearInterval(replayTimer);
    replayTimer = setInterval(() => {
      const turn = engine._quorbel_replay_turn();
      if (turn === ReplayPlaying) return;
      clearInterval(replayTimer);
      replayTimer = 0;
      if (turn === ReplayStoppedByKey) editor.showNote(QuorbelTexts.text("ReplayStoppedByKey"));
    }, constants.fallTimerInterval);
  }

  return {
    // `commands.command(id, run)` is the editor's: it closes the menus, runs `run` (and waits
    // for its promise), and shows the model's state; `commands.showMessage()` shows the box the
    // model's last command asked for, `commands.showNote(text)` a note in its status line.
    attach(module, commands) {
      engine = module;
      editor = commands;
      const command = editor.command;
      constants = JSON.parse(engine.UTF8ToString(engine._quorbel_page_constants()));
      engine.editorPage.showGame = ShowGame;
      command("editor-testen", () => Test(true));
      command("editor-testen-alle", () => Test(false));
      command("editor-loesbar", Solve);
      cancelButton.addEventListener("click", Cancel);
      okButton.addEventListener("click", CloseBox);
      playButton.addEventListener("click", Replay);
      // Escape answers as the button shown does: it cancels the search, or closes the answer.
      box.addEventListener("cancel", (event) => {
        event.preventDefault();
        if (search) Cancel(); else CloseBox();
      });
      window.quorbel.solving = () => search !== null;
      window.quorbel.replaying = () => replayTimer !== 0;
    },
  };
})();
