#pragma once

#include "ui/Application.h"

#include <QObject>

#include <type_traits>
#include <utility>

namespace ui {

// Every handler runs inside this guard: exceptions must never travel through Qt's event loop, so
// an escaping one goes to the top-level handler and the loop goes on.
template <typename F> void guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        Application::handleException(std::current_exception());
    }
}

// QObject::connect with the handler wrapped in the guard. The handler may take the signal's
// arguments or none.
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection onSignal(Sender* sender, Signal signal, QObject* context, F handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        guard([&] {
            if constexpr (std::is_invocable_v<F, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

} // namespace ui
