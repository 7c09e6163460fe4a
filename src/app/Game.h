#pragma once
#include "app/Options.h"

// Sets the process up from the options and runs it, in a window or headless.
// Returns the exit code.
int RunGame(const Options& options);
