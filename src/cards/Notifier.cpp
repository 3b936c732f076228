/*
 * Sends messages to one replaceable handler. setHandler returns the handler it replaces, so a
 * caller can put it back afterwards.
 */
#include "cards/Notifier.h"

#include <cstdio>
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
    // An empty handler, the default, means the text goes to stderr in the local encoding.
    if (currentHandler())
        currentHandler()(text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace Notifier
