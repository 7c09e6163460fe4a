/*
 * Keeps the Reduced motion choice in the preferences, hands it to Motion and shows it on the
 * label.
 */
#include "effects/ReducedMotionSwitch.h"

#include "platform/core/Log.h"
#include "platform/core/Motion.h"
#include "platform/io/Prefs.h"
#include "platform/io/Texts.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

ReducedMotionSwitch::ReducedMotionSwitch() { Op("SwitchReducedMotion", &ReducedMotionSwitch::SwitchReducedMotion); }

bool ReducedMotionSwitch::Saved() {
    // The key is tested first because a stored 0 is a choice too, and must win over the system's
    // wish.
    if (!PlayerPrefs::HasKey(PrefKeys::kReducedMotion)) return Motion::SystemPrefersReduced();
    return PlayerPrefs::GetInt(PrefKeys::kReducedMotion) != 0;
}

std::string ReducedMotionSwitch::NameOf(bool reduced) {
    return reduced ? Texts::Get("motion.on") : Texts::Get("motion.off");
}

// Writes no preference, so a player who hasn't chosen keeps following the system.
void ReducedMotionSwitch::ApplySaved() { Motion::SetReduced(Saved()); }

void ReducedMotionSwitch::OnEnable() {
    if (Text* t = label.get()) t->text = NameOf(Saved());
}

void ReducedMotionSwitch::SwitchReducedMotion() {
    // Turns over the state in force: if the system asks for reduced motion, the first press stores
    // 0.
    bool reduced = !Saved();
    PlayerPrefs::SetInt(PrefKeys::kReducedMotion, reduced ? 1 : 0);
    Motion::SetReduced(reduced);
    Log::Info(reduced ? "ReducedMotionOn" : "ReducedMotionOff");
    if (Text* t = label.get()) t->text = NameOf(reduced);
}
