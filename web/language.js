"use strict";
// The page's language, chosen before anything is shown: the player's own choice of the
// "language" list, kept in localStorage, else the browser's languages (QuorbelTexts.choose).
// The page's static texts name their ids (data-text for an element's text, data-text-NAME for
// its attribute NAME) and the build filled them in German. For another language this script,
// which runs in the head before the body is read, hides those texts (the class "translating")
// until the body is read and they are replaced, so that no German text shows first. Another
// choice is kept and the page loaded anew in that language; the level played stays, as on any
// new visit.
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
  const root = document.documentElement;
  root.lang = QuorbelTexts.language;
  const translating = QuorbelTexts.language !== "de";
  root.classList.toggle("translating", translating);

  // The body is read ("interactive") before the other scripts run and before DOMContentLoaded.
  function BodyRead() {
    if (document.readyState === "loading") return;
    document.removeEventListener("readystatechange", BodyRead);
    if (translating) ApplyTexts();
    root.classList.remove("translating");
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
  }
  document.addEventListener("readystatechange", BodyRead);
  BodyRead();
})();
