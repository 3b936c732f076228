#pragma once
// Sets one of the program's process-wide hooks (a message handler, a sound factory, a
// browser stand-in) for as long as the guard lives, and puts back the hook it replaced
// when the guard goes, also when a failed assertion ends the test early. So no hook is
// ever left pointing into a test that has finished.
//
//     ScopedHook notices(&Notifier::setHandler, [&](const QString &text) { seen << text; });
//
// The setter must return the hook it replaces.

#include <utility>

template <class Hook>
class ScopedHook
{
    // Keeps the hook argument out of template deduction: the setter alone names the type.
    template <class T>
    struct Same {
        using type = T;
    };

public:
    using Setter = Hook (*)(Hook);

    ScopedHook(Setter set, typename Same<Hook>::type hook)
        : set_(set)
        , previous_(set(std::move(hook)))
    {
    }
    ~ScopedHook() { set_(std::move(previous_)); }

    ScopedHook(const ScopedHook &) = delete;
    ScopedHook &operator=(const ScopedHook &) = delete;

private:
    Setter set_;
    Hook previous_;
};
