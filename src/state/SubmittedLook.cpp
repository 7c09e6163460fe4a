#include "state/SubmittedLook.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"

namespace SubmittedLooks {
namespace {
// Installed once by the program, like a service, in the engine's context.
const EngineLocal<Keeper> keeper;
Keeper& Installed() { return *keeper; }
}  // namespace

void SetKeeper(Keeper keeper) { Installed() = std::move(keeper); }

void HandOver(SubmittedLook look) {
    if (Keeper& keep = Installed()) keep(std::move(look));
    else Log::Info("a look of " + look.mode + " was judged, but nothing keeps looks");
}
}  // namespace SubmittedLooks
