"use strict";
// The page's language, chosen before anything is shown: the player's own choice of the
// "language" list, kept in localStorage, else the browser's languages (QuorbelTexts.choose).
// Another choice is kept and the page loaded anew in that language; the level played stays,
// as on any new visit.
(() => {
  const StoredChoice = "quorbel.sprache";
  let stored = null;
  try {
    stored = localStorage.getItem(StoredChoice);
  } catch (error) {
    stored = null;  // no storage (a private window, a file): the browser's languages decide
  }
  QuorbelTexts.language = QuorbelTexts.choose(stored, navigator.languages);
  document.documentElement.lang = QuorbelTexts.language;

  const choice = document.getElementById("language");
  choice.value = QuorbelTexts.language;
  choice.title = QuorbelTexts.text("LanguageChoice");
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
