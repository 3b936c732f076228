#include "cards/Sound.h"

namespace {
Sounds::Factory &currentFactory()
{
    static Sounds::Factory factory;
    return factory;
}
} // namespace

namespace Sounds {

void setFactory(Factory factory) { currentFactory() = std::move(factory); }

Sound *open(const QString &path)
{
    return currentFactory() ? currentFactory()(path) : nullptr;
}

} // namespace Sounds
