"use strict";
// The page's language, chosen before anything is shown: the player's own choice of the
// "language" list, kept in localStorage, else the browser's languages (QuorbelTexts.choose).
// The page's static texts name their ids (data-text for an element's text, data-text-NAME for
// its attribute NAME); the build filled them in German, and another language replaces them
// here, before the engine starts. Another choice is kept and the page loaded anew in that
// language; the level played stays, as on any new visit.
(() => {
  const StoredChoice = "quorbel.sprache";
  const AttributePrefix = "data-text-";

  // The text as an element's content: the key that "&" marks underlined, as in the desktop's
  // menus; "&&" is the sign itself.
  function MenuNodes(text) {
    return text.split(/(&[^])/).filter((token) => token !== "").map((token) => {
      if (token.length !== 2 || token[0] !== "&" || token === "&&") {
        return document.createTextNode(token === "&&" ? "&" : token);
      }
      const key = document.createElement("u");
      key.textContent = token[1];
      return key;
    });
  }
  function ApplyTexts() {
    for (const element of document.querySelectorAll("[data-text]")) {
      element.replaceChildren(...MenuNodes(QuorbelTexts.text(element.dataset.text)));
    }
    for (const element of document.querySelectorAll("*")) {
      for (const attribute of Array.from(element.attributes)) {
        if (!attribute.name.startsWith(AttributePrefix)) continue;
        element.setAttribute(attribute.name.slice(AttributePrefix.length),
          QuorbelTexts.text(attribute.value));
      }
    }
  }

  let stored = null;
  try {
    stored = localStorage.getItem(StoredChoice);
  } catch (error) {
    stored = null;  // no storage (a private window, a file): the browser's languages decide
  }
  QuorbelTexts.language = QuorbelTexts.choose(stored, navigator.languages);
  document.documentElement.lang = QuorbelTexts.language;
  if (QuorbelTexts.language !== "de") ApplyTexts();

  const choice = document.getElementById("language");
  choice.value = QuorbelTexts.language;
  choice.addEventListener("change", () => {
    try {
      localStorage.setItem(StoredChoice, choice.value);
    } catch (error) {
      choice.value = QuorbelTexts.language;  // a choice that cannot be kept is not taken
      return;
    }
    location.reload();
  });
})();
