/*
 * Keeps the one process-wide factory that Sounds::open() calls, swapped by setFactory(), and
 * computes a sound's bounded wait.
 */
#include "cards/Sound.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
Sounds::Factory &currentFactory()
{
    static Sounds::Factory factory;
    return factory;
}
} // namespace

int Sound::waitLimitMs(int lengthMs, int marginMs)
{
    // Summed as qint64, so a length near INT_MAX plus 250 clamps to INT_MAX below rather than
    // overflowing.
    const qint64 waitMs = qint64(std::max(0, lengthMs)) + std::max(0, marginMs);
    return int(std::min<qint64>(waitMs, std::numeric_limits<int>::max()));
}

namespace Sounds {

Factory setFactory(Factory factory)
{
    return std::exchange(currentFactory(), std::move(factory));
}

Sound *open(const QString &path)
{
    // Until setFactory() installs one, the factory is empty and every open answers nullptr.
    return currentFactory() ? currentFactory()(path) : nullptr;
}

} // namespace Sounds
