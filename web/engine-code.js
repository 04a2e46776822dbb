"use strict";
// Asks for the engine's WebAssembly module while the page is still being read and compiles it
// as it downloads, so that it is ready by the time the page's scripts start it (quorbel.js
// hands it to the module). Where the server does not send it as application/wasm, it is
// compiled once it has arrived.
window.QuorbelEngineCode = (async () => {
  const response = fetch("quorbel-engine.wasm", { credentials: "same-origin" });
  try {
    return await WebAssembly.compileStreaming(response);
  } catch (error) {
    return WebAssembly.compile(await (await response).arrayBuffer());
  }
})();
// quorbel.js reads the failure (a page opened from disk) when it starts the engine.
window.QuorbelEngineCode.catch(() => {});
