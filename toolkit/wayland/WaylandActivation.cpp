/*
 * Speaks two small pieces of Wayland protocol over Qt's own connection: asking the compositor to
 * bring a window in front, and hearing which window has the keyboard. An activation takes two
 * steps: a token is requested in the name of the active window, and the compositor's later answer
 * carries the string with which the target is activated. The keyboard part listens on a keyboard
 * of its own and passes each entered window to a callback through Qt's event queue. Both live in
 * function-local statics, made at the first call on Wayland, because libwayland keeps pointers to
 * them.
 */
#include "toolkit/wayland/WaylandActivation.h"

#include "toolkit/wayland/WaylandProbe.h"
#include "toolkit/wayland/WaylandQtConnection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <unistd.h>

namespace toolkit {
namespace {

using wayland::Interface;
using wayland::Message;
using wayland::wl_proxy;

// xdg_activation_v1 and its token as the protocol file defines them, every
// request and event in order (libwayland marshals by position).
const Interface* gNoTypes[2] = {};
// One slot for each argument of the request's signature. The tables are not const because the
// slots for objects are filled at run time, once the core interfaces have been looked up; slots
// for strings and numbers stay null. For "so", slot 0 is the string and slot 1 the surface.
const Interface* gTokenTypes[1] = {};
const Interface* gActivateTypes[2] = {};
const Interface* gSerialTypes[2] = {};
const Interface* gSurfaceTypes[1] = {};
extern const Interface kToken;
const Message kActivationRequests[]
    = {{"destroy", "", gNoTypes}, {"get_activation_token", "n", gTokenTypes}, {"activate", "so", gActivateTypes}};
// The counts must match the arrays: three requests here, no events.
const Interface kActivation = {"xdg_activation_v1", 1, 3, kActivationRequests, 0, nullptr};
const Message kTokenRequests[] = {{"set_serial", "uo", gSerialTypes},
                                  {"set_app_id", "s", gNoTypes},
                                  {"set_surface", "o", gSurfaceTypes},
                                  {"commit", "", gNoTypes},
                                  {"destroy", "", gNoTypes}};
const Message kTokenEvents[] = {{"done", "s", gNoTypes}};
const Interface kToken = {"xdg_activation_token_v1", 1, 5, kTokenRequests, 1, kTokenEvents};
// Each number is the request's index in its array above: "activate" is third in
// kActivationRequests, hence 2, and "commit" fourth in kTokenRequests, hence 3. Reordering an
// array would send a different request.
constexpr uint32_t kGetActivationToken = 1;
constexpr uint32_t kActivate = 2;
constexpr uint32_t kSetSurface = 2;
constexpr uint32_t kCommit = 3;
constexpr uint32_t kDestroyToken = 4;

// Null for a null window too, which callers rely on when a QPointer has been cleared.
wl_proxy* SurfaceOf(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return window && native ? static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", window)) : nullptr;
}

class Activation {
public:
    static Activation& Get()
    {
        static Activation activation;
        return activation;
    }

    bool Activate(QWindow* target, QWindow* active)
    {
        wl_proxy* owner = SurfaceOf(active);
        // Both windows need a surface already; otherwise nothing is sent and false leaves the
        // request to the caller.
        if (!activation_ || !owner || !SurfaceOf(target)) return false;
        wl_proxy* token = connection_.marshalConstructor(activation_, kGetActivationToken, &kToken, nullptr);
        if (!token) return false;
        // The target is looked up again when the token comes: it may be gone.
        auto* pending = new Pending{this, target};
        // Static because libwayland keeps the pointer to the listener instead of copying it. The
        // handler owns pending and deletes it after the one answer.
        static const TokenListener listener = {[](void* data, wl_proxy* token, const char* granted) {
            auto* pending = static_cast<Pending*>(data);
            Activation& activation = *pending->activation;
            // A target destroyed meanwhile reads as null, so no activation is sent, yet the token
            // is still released below.
            if (wl_proxy* surface = SurfaceOf(pending->target))
                activation.connection_.marshal(activation.activation_, kActivate, granted, surface);
            // The destroy request goes first, as it is sent through the proxy that the next call
            // frees.
            activation.connection_.marshal(token, kDestroyToken);
            activation.connection_.destroy(token);
            delete pending;
        }};
        connection_.addListener(token, reinterpret_cast<void (**)(void)>(const_cast<TokenListener*>(&listener)),
                                pending);
        // The surface must be named before the commit, which ends the token's setup and asks for
        // the answer.
        connection_.marshal(token, kSetSurface, owner);
        connection_.marshal(token, kCommit);
        // True means that the token was asked for, not that the target came in front: the answer
        // arrives later, through the listener.
        return true;
    }

private:
    struct TokenListener {
        void (*done)(void* data, wl_proxy* token, const char* granted);
    };
    struct Pending {
        Activation* activation;
        QPointer<QWindow> target;
    };

    Activation()
    {
        // On each early return activation_ stays null, and every later Activate answers false.
        if (!WaylandCompositor::Get().offersActivation) return;
        const Interface* surfaceInterface = connection_.CoreInterface("wl_surface_interface");
        const Interface* seatInterface = connection_.CoreInterface("wl_seat_interface");
        if (!surfaceInterface || !seatInterface) return;
        // Filled before the bind, so that the tables are complete before any request is marshalled
        // with them.
        gTokenTypes[0] = &kToken;
        gActivateTypes[1] = surfaceInterface;
        gSerialTypes[1] = seatInterface;
        gSurfaceTypes[0] = surfaceInterface;
        activation_ = connection_.Bind(kActivation, 1);
    }

    wayland::QtConnection& connection_ = wayland::QtConnection::Get();
    wl_proxy* activation_ = nullptr;
};

// A keyboard of our own on Qt's seat: the compositor tells each of a
// seat's keyboards where the keys go, each enter as it happens.
class KeyboardFollower {
public:
    explicit KeyboardFollower(std::function<void(QWindow*)> entered) : entered_(std::move(entered))
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        // Qt asks its seat for a keyboard only where the seat has one; a
        // keyboard asked of a seat without is a protocol error.
        if (!native || !WaylandCompositor::Get().hasSeat || !native->nativeResourceForIntegration("wl_keyboard"))
            return;
        auto* seat = static_cast<wl_proxy*>(native->nativeResourceForIntegration("wl_seat"));
        const Interface* keyboardInterface = connection_.CoreInterface("wl_keyboard_interface");
        if (!seat || !keyboardInterface) return;
        // Made from Qt's seat, it is dispatched where Qt dispatches the seat's.
        wl_proxy* keyboard = connection_.marshalConstructor(seat, kGetKeyboard, keyboardInterface, nullptr);
        if (!keyboard) return;
        // The entries answer the keyboard's events by position, so even those of no interest need
        // an empty function. The keymap's descriptor belongs to the receiver: left open, one would
        // leak with each keymap sent.
        static const KeyboardListener listener
            = {[](void*, wl_proxy*, uint32_t, int32_t fd, uint32_t) { close(fd); },
               [](void* data, wl_proxy*, uint32_t, wl_proxy* surface, void*) {
                   static_cast<KeyboardFollower*>(data)->Entered(surface);
               },
               [](void*, wl_proxy*, uint32_t, wl_proxy*) {},
               [](void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t) {},
               [](void*, wl_proxy*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
               [](void*, wl_proxy*, int32_t, int32_t) {}};
        connection_.addListener(keyboard, reinterpret_cast<void (**)(void)>(const_cast<KeyboardListener*>(&listener)),
                                this);
    }

private:
    struct KeyboardListener {
        void (*keymap)(void* data, wl_proxy* keyboard, uint32_t format, int32_t fd, uint32_t size);
        void (*enter)(void* data, wl_proxy* keyboard, uint32_t serial, wl_proxy* surface, void* keys);
        void (*leave)(void* data, wl_proxy* keyboard, uint32_t serial, wl_proxy* surface);
        void (*key)(void* data, wl_proxy* keyboard, uint32_t serial, uint32_t time, uint32_t key, uint32_t state);
        void (*modifiers)(void* data, wl_proxy* keyboard, uint32_t serial, uint32_t depressed, uint32_t latched,
                          uint32_t locked, uint32_t group);
        void (*repeatInfo)(void* data, wl_proxy* keyboard, int32_t rate, int32_t delay);
    };
    static constexpr uint32_t kGetKeyboard = 1;  // wl_seat.get_keyboard

    // The surface is only compared, not used, as its window may be gone by the time the queued
    // call runs. The null check matters: windows without a surface also give null and would
    // otherwise match.
    void Entered(wl_proxy* surface)
    {
        // Told after what Qt dispatches with it, Qt's own keyboard among it.
        QMetaObject::invokeMethod(
            qApp,
            [this, surface] {
                const QWindowList windows = QGuiApplication::topLevelWindows();
                for (QWindow* window : windows)
                    if (surface && SurfaceOf(window) == surface) entered_(window);
            },
            Qt::QueuedConnection);
    }

    std::function<void(QWindow*)> entered_;
    wayland::QtConnection& connection_ = wayland::QtConnection::Get();
};

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool ActivateOnWayland(QWindow* target, QWindow* active)
{
    if (!OnWayland()) return false;
    return Activation::Get().Activate(target, active);
}

void FollowKeyboardOnWayland(std::function<void(QWindow* entered)> entered)
{
    if (!OnWayland()) return;
    // Reached only on Wayland, so a call made elsewhere does not use up the one follower.
    static KeyboardFollower follower(std::move(entered));
}

}  // namespace toolkit
