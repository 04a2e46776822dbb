"use strict";
// "Lösbar?" off the page's thread: the solver's own module (quorbel-solver.js) searches the level
// it is sent and answers as the desktop's editor does. Its progress lines come as
// { progress: text } while it searches, the answer once as { answer: {...} }. The page makes a
// new worker for each search and ends it when the answer came or the search is cancelled, so
// that the search's memory goes back with it. For the benchmarks (bench/web/editor_bench.py) a
// message's `states` replaces the page's budget of states, and `searchOnly` runs the solver's
// first search alone.
importScripts("quorbel-solver.js");

self.onmessage = async (event) => {
  const { file, level, language, states = 0, searchOnly = false } = event.data;
  const solver = await createQuorbelSolver();
  const withText = (text, use) => {
    const size = solver.lengthBytesUTF8(text) + 1;
    const memory = solver._malloc(size);
    solver.stringToUTF8(text, memory, size);
    use(memory);
    solver._free(memory);
  };
  withText(language, (code) => solver._quorbel_solver_choose_language(code));
  const memory = solver._malloc(Math.max(file.length, 1));
  solver.HEAPU8.set(file, memory);
  const answer = solver.UTF8ToString(solver._quorbel_solver_run(memory, file.length, level, states,
    searchOnly ? 1 : 0));
  solver._free(memory);
  postMessage({ answer: JSON.parse(answer) });
};
