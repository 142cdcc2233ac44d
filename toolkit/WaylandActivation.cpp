/*
 * Asks the compositor to activate one window on behalf of another, over Qt's own connection and in
 * two stages. Activate requests a token tied to the active window's surface and returns at once;
 * the listener on that token later sends the activate request with the granted string. A true
 * result therefore means that the request was started, not that the window came forward. The
 * global is bound once, in the constructor of a shared object, which first fills the type tables
 * libwayland reads.
 */
#include "toolkit/WaylandActivation.h"

#include "toolkit/WaylandProbe.h"
#include "toolkit/WaylandQtConnection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace toolkit {
namespace {

using wayland::Interface;
using wayland::Message;
using wayland::wl_proxy;

// xdg_activation_v1 and its token as the protocol file defines them, every
// request and event in order (libwayland marshals by position).
const Interface* gNoTypes[2] = {};
const Interface* gTokenTypes[1] = {};
// One entry per argument in the signature: for "so" the string in slot 0 keeps a null type, and
// the object in slot 1 gets the surface's interface.
const Interface* gActivateTypes[2] = {};
const Interface* gSerialTypes[2] = {};
const Interface* gSurfaceTypes[1] = {};
extern const Interface kToken;
const Message kActivationRequests[]
    = {{"destroy", "", gNoTypes}, {"get_activation_token", "n", gTokenTypes}, {"activate", "so", gActivateTypes}};
const Interface kActivation = {"xdg_activation_v1", 1, 3, kActivationRequests, 0, nullptr};
const Message kTokenRequests[] = {{"set_serial", "uo", gSerialTypes},
                                  {"set_app_id", "s", gNoTypes},
                                  {"set_surface", "o", gSurfaceTypes},
                                  {"commit", "", gNoTypes},
                                  {"destroy", "", gNoTypes}};
const Message kTokenEvents[] = {{"done", "s", gNoTypes}};
const Interface kToken = {"xdg_activation_token_v1", 1, 5, kTokenRequests, 1, kTokenEvents};
constexpr uint32_t kGetActivationToken = 1;
constexpr uint32_t kActivate = 2;
constexpr uint32_t kSetSurface = 2;
constexpr uint32_t kCommit = 3;
constexpr uint32_t kDestroyToken = 4;

wl_proxy* SurfaceOf(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return window && native ? static_cast<wl_proxy*>(native->nativeResourceForWindow("surface", window)) : nullptr;
}

class Activation {
public:
    static Activation& Get()
    {
        // Built on the first call and kept, so a bind that failed then is not tried again.
        static Activation activation;
        return activation;
    }

    bool Activate(QWindow* target, QWindow* active)
    {
        wl_proxy* owner = SurfaceOf(active);
        if (!activation_ || !owner || !SurfaceOf(target)) return false;
        wl_proxy* token = connection_.marshalConstructor(activation_, kGetActivationToken, &kToken, nullptr);
        if (!token) return false;
        // The target is looked up again when the token comes: it may be gone.
        auto* pending = new Pending{this, target};
        // Static because libwayland keeps the pointer to the listener, not a copy of it.
        static const TokenListener listener = {[](void* data, wl_proxy* token, const char* granted) {
            auto* pending = static_cast<Pending*>(data);
            Activation& activation = *pending->activation;
            // If the window was deleted meanwhile, the QPointer is null and so is the surface:
            // activation is skipped, but the token and the pending record are still released.
            if (wl_proxy* surface = SurfaceOf(pending->target))
                activation.connection_.marshal(activation.activation_, kActivate, granted, surface);
            // The request ends the token at the compositor; the proxy on this side has to be freed
            // separately.
            activation.connection_.marshal(token, kDestroyToken);
            activation.connection_.destroy(token);
            delete pending;
        }};
        // The listener is in place before commit is sent, as that is the request the done event
        // answers.
        connection_.addListener(token, reinterpret_cast<void (**)(void)>(const_cast<TokenListener*>(&listener)),
                                pending);
        connection_.marshal(token, kSetSurface, owner);
        connection_.marshal(token, kCommit);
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
        if (!WaylandCompositor::Get().offersActivation) return;
        const Interface* surfaceInterface = connection_.CoreInterface("wl_surface_interface");
        const Interface* seatInterface = connection_.CoreInterface("wl_seat_interface");
        if (!surfaceInterface || !seatInterface) return;
        gTokenTypes[0] = &kToken;
        gActivateTypes[1] = surfaceInterface;
        gSerialTypes[1] = seatInterface;
        gSurfaceTypes[0] = surfaceInterface;
        activation_ = connection_.Bind(kActivation, 1);
    }

    wayland::QtConnection& connection_ = wayland::QtConnection::Get();
    wl_proxy* activation_ = nullptr;
};

}  // namespace

bool ActivateOnWayland(QWindow* target, QWindow* active)
{
    // Tested first, so that on other platforms neither the shared object nor the compositor probe
    // is started.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    return Activation::Get().Activate(target, active);
}

}  // namespace toolkit
