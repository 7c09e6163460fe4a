// The page's whole screen: the canvas fills the view, into the notch's corners, and the game
// is told the view's size and its safe insets (WebPage reads `dressupScreen.view`) so its
// backdrops reach every edge while its buttons stay clear of the notch. Held sideways, a phone
// shows a card asking to turn it upright, over the paused game.
'use strict';

const dressupScreen = (() => {
  const probe = document.createElement('div');
  probe.id = 'safe-probe';
  document.body.appendChild(probe);
  const card = document.getElementById('turn');
  const touch = () => navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  const state = {view: {width: 0, height: 0, top: 0, right: 0, bottom: 0, left: 0}, sideways: false};

  function Measure() {
    const inset = getComputedStyle(probe);
    const px = (v) => parseFloat(v) || 0;
    state.view = {width: innerWidth, height: innerHeight, top: px(inset.paddingTop), right: px(inset.paddingRight),
                  bottom: px(inset.paddingBottom), left: px(inset.paddingLeft)};
    // A phone held sideways cannot show an upright game of any use: the card, and the game waits.
    const sideways = touch() && innerWidth > innerHeight;
    if (sideways !== state.sideways) {
      state.sideways = sideways;
      if (card) card.hidden = !sideways;
      if (typeof Module !== 'undefined' && Module._dressup_turned) Module._dressup_turned(sideways ? 1 : 0);
    }
  }

  addEventListener('resize', Measure);
  addEventListener('orientationchange', Measure);
  Measure();
  return state;
})();
