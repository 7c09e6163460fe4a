// The page as a phone's app: the browser's back (gesture, button, key) is the game's own back,
// the game is left only when the player says so (a goodbye card), and the contest in progress is
// kept in the page's storage so a reload or a dropped tab comes back to it.
'use strict';

// One history entry of the game's own above the page's: back lands on the page's and is handed
// to the game, which gets its entry again, so back never leaves and forward has nothing to reload.
const dressupPhone = (() => {
  const kGuard = 'dressup-game';
  let leaving = false;
  const onGuard = () => history.state && history.state[kGuard];

  function Arm() {
    if (!onGuard()) history.pushState({[kGuard]: true}, '');
  }

  addEventListener('popstate', () => {
    if (leaving || onGuard()) return;
    if (typeof Module !== 'undefined' && Module._dressup_back) Module._dressup_back();
    Arm();
  });

  // The player chose to leave: the card says the page can be closed, and the next back leaves it.
  function Leave() {
    const card = document.getElementById('goodbye');
    if (!card || !card.hidden) return;
    card.hidden = false;
    leaving = true;
    if (onGuard()) history.back();
    document.getElementById('goodbye-stay').onclick = () => {
      card.hidden = true;
      leaving = false;
      if (Module._dressup_stay) Module._dressup_stay();
      Arm();
    };
  }

  Arm();
  return {Leave};
})();
