#include "platform/services/Adverts.h"

#include "platform/core/EngineLocal.h"
#include "platform/services/DesktopAdverts.h"

namespace {
// The service the program installed at start, in the engine's context.
const EngineLocal<std::shared_ptr<IAdverts>> installed;
}  // namespace

namespace Adverts {
IAdverts& Instance() {
    std::shared_ptr<IAdverts>& current = *installed;
    if (!current) current = std::make_shared<DesktopAdverts>();
    return *current;
}

void SetInstance(std::unique_ptr<IAdverts> adverts) {
    std::shared_ptr<IAdverts>& current = *installed;
    if (adverts) current = std::shared_ptr<IAdverts>(std::move(adverts));
    else current = std::make_shared<DesktopAdverts>();
}

void Pump() {
    std::shared_ptr<IAdverts> keep = *installed;  // a callback may replace the service mid-pump
    if (keep) keep->Pump();
}
}  // namespace Adverts
