#pragma once

// The way every front-end screen starts: game time running at normal speed,
// sound un-paused at full volume, the save record loaded once, and the sound
// switches applied.
void StartScreen();
