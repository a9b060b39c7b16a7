// The page around the game: the picture scaled by a whole factor to fit the window, the line of
// controls in the game's language, and the game's one-line notes.
var trompezulaPage = (function () {
  var canvas = document.getElementById('canvas');
  var controls = document.getElementById('controls');
  var note = document.getElementById('note');
  var texts = {
    es: 'F2 un jugador · F3 dos jugadores · F6 demo · P pausa · F5 pantalla completa · F1 ayuda · ' +
        'flechas mueven, Q y W golpean · Esc guarda las opciones',
    en: 'F2 one player · F3 two players · F6 demo · P pause · F5 full screen · F1 help · ' +
        'arrows move, Q and W punch · Esc saves the options'
  };

  // The largest whole factor at which the picture and the two lines below it fit the window.
  function fit() {
    if (document.fullscreenElement) return;
    var below = controls.offsetHeight + note.offsetHeight + 24;
    var scale = Math.max(1, Math.floor(Math.min(window.innerWidth / canvas.width,
                                                (window.innerHeight - below) / canvas.height)));
    canvas.style.width = canvas.width * scale + 'px';
    canvas.style.height = canvas.height * scale + 'px';
  }

  function setLanguage(spanish) {
    document.documentElement.lang = spanish ? 'es' : 'en';
    controls.textContent = spanish ? texts.es : texts.en;
    fit();
  }

  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  window.addEventListener('keydown', function () { note.textContent = ''; }, true);
  setLanguage(true);

  window.Module = {
    canvas: canvas,
    // The game's own messages (a file it could not save) go to the console as warnings.
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { note.textContent = 'Trompezula cannot run in this browser: ' + what; }
  };

  return {
    fit: fit,
    setLanguage: setLanguage,
    showNote: function (text) { note.textContent = text; }
  };
})();
