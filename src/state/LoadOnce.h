#pragma once

// Every scene controller calls Apply() in its start step: whichever scene opens
// first reads the save file, later ones find the record already loaded. Nothing
// clears the flag, so a file changed from outside is only seen on the next start.
class LoadOnce {
public:
    // True when this call did the load. Either way the save record's sound and
    // music switches are applied to the audio.
    static bool Apply();
};
