#include "cards/Notifier.h"

#include <utility>

namespace {
Notifier::Handler &currentHandler()
{
    static Notifier::Handler handler;
    return handler;
}
} // namespace

namespace Notifier {

Handler setHandler(Handler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void showMessage(const QString &text)
{
    if (currentHandler())
        currentHandler()(text);
}

} // namespace Notifier
