#include "platform/services/Adverts.h"

#include "platform/services/DesktopAdverts.h"

namespace {
// The service the program installed at start.
std::shared_ptr<IAdverts> current;
}  // namespace

namespace Adverts {
IAdverts& Instance() {
    if (!current) current = std::make_shared<DesktopAdverts>();
    return *current;
}

void SetInstance(std::unique_ptr<IAdverts> adverts) {
    if (adverts) current = std::shared_ptr<IAdverts>(std::move(adverts));
    else current = std::make_shared<DesktopAdverts>();
}

void Pump() {
    if (!current) return;
    std::shared_ptr<IAdverts> keep = current;  // a callback may replace the service mid-pump
    keep->Pump();
}
}  // namespace Adverts
