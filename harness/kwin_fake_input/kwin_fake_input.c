/* Real keys and clicks on a KWin Wayland desktop, as the end-to-end tests
 * send them: KWin's fake-input protocol is the one way in that a virtual
 * KWin (no input devices) offers.
 *
 *   kwin_fake_input key COMBO...   each COMBO (Return, space, alt+x) in turn:
 *                                  its keys pressed in order, released in reverse
 *   kwin_fake_input click X Y      the pointer to X,Y (logical pixels), left button
 *   kwin_fake_input move X Y       the pointer to X,Y only
 *   kwin_fake_input                those commands, one a line, from standard input:
 *                                  "ready" on standard output once its devices are
 *                                  there, then "ok" (or "error ...") for each command,
 *                                  once KWin has handled it
 *
 * KWin adds a keyboard, pointer and touch device for each client of the
 * protocol, and removes them when it leaves: programs then drop their
 * pointer and make a new one, and a click sent at once may come before it
 * and be lost. The tests therefore keep one client, reading standard input,
 * from before the program starts to the end.
 *
 * KWin offers the interface to any client only when it runs with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *fake;
static uint32_t fake_version;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        fake_version = version < 4 ? version : 4;
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, fake_version);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

/* xdotool's names for the keys the tests press. */
static const struct {
    const char *name;
    int code;
} keys[] = {
    {"Return", KEY_ENTER}, {"space", KEY_SPACE}, {"Tab", KEY_TAB}, {"Escape", KEY_ESC},
    {"BackSpace", KEY_BACKSPACE}, {"Delete", KEY_DELETE}, {"Home", KEY_HOME}, {"End", KEY_END},
    {"Up", KEY_UP}, {"Down", KEY_DOWN}, {"Left", KEY_LEFT}, {"Right", KEY_RIGHT},
    {"Page_Up", KEY_PAGEUP}, {"Page_Down", KEY_PAGEDOWN}, {"F1", KEY_F1}, {"F4", KEY_F4},
    {"alt", KEY_LEFTALT}, {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT}, {"super", KEY_LEFTMETA},
    {"a", KEY_A}, {"b", KEY_B}, {"c", KEY_C}, {"d", KEY_D}, {"e", KEY_E}, {"f", KEY_F}, {"g", KEY_G},
    {"h", KEY_H}, {"i", KEY_I}, {"j", KEY_J}, {"k", KEY_K}, {"l", KEY_L}, {"m", KEY_M}, {"n", KEY_N},
    {"o", KEY_O}, {"p", KEY_P}, {"q", KEY_Q}, {"r", KEY_R}, {"s", KEY_S}, {"t", KEY_T}, {"u", KEY_U},
    {"v", KEY_V}, {"w", KEY_W}, {"x", KEY_X}, {"y", KEY_Y}, {"z", KEY_Z},
    {"0", KEY_0}, {"1", KEY_1}, {"2", KEY_2}, {"3", KEY_3}, {"4", KEY_4},
    {"5", KEY_5}, {"6", KEY_6}, {"7", KEY_7}, {"8", KEY_8}, {"9", KEY_9},
};

static int key_code(const char *name)
{
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        /* Modifiers in any case, as xdotool takes them ("Alt+x"). */
        if (strcmp(keys[i].name, name) == 0 || (strlen(name) > 1 && strcasecmp(keys[i].name, name) == 0))
            return keys[i].code;
    }
    return -1;
}

/* The compositor has handled every request so far once this returns: the
 * program exits only after its keys have reached the focused window. */
static void sync(struct wl_display *display)
{
    wl_display_roundtrip(display);
}

static int press_combo(struct wl_display *display, const char *combo)
{
    int codes[8], count = 0;
    char copy[128];
    snprintf(copy, sizeof copy, "%s", combo);
    for (char *name = strtok(copy, "+"); name; name = strtok(NULL, "+")) {
        int code = key_code(name);
        if (code < 0 || count == 8) {
            fprintf(stderr, "kwin_fake_input: unknown key %s in %s\n", name, combo);
            return 2;
        }
        codes[count++] = code;
    }
    for (int i = 0; i < count; i++) {
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED);
        sync(display);
    }
    for (int i = count - 1; i >= 0; i--) {
        org_kde_kwin_fake_input_keyboard_key(fake, codes[i], WL_KEYBOARD_KEY_STATE_RELEASED);
        sync(display);
    }
    return 0;
}

static void move_to(struct wl_display *display, const char *x, const char *y)
{
    org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(atof(x)),
                                                    wl_fixed_from_double(atof(y)));
    sync(display);
}

/* One command; 0 when done, 2 when it is not one. */
static int run_command(struct wl_display *display, int argc, char **argv)
{
    if (argc >= 2 && strcmp(argv[0], "key") == 0) {
        for (int i = 1; i < argc; i++) {
            if (press_combo(display, argv[i]) != 0)
                return 2;
        }
        return 0;
    }
    if (argc == 3 && (strcmp(argv[0], "click") == 0 || strcmp(argv[0], "move") == 0)) {
        move_to(display, argv[1], argv[2]);
        if (strcmp(argv[0], "click") == 0) {
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            sync(display);
            org_kde_kwin_fake_input_button(fake, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
            sync(display);
        }
        return 0;
    }
    fprintf(stderr, "usage: kwin_fake_input [key COMBO... | click X Y | move X Y]\n");
    return 2;
}

/* Commands from standard input until it ends; fails only when KWin goes. */
static int serve(struct wl_display *display)
{
    char line[512];
    printf("ready\n");
    fflush(stdout);
    while (fgets(line, sizeof line, stdin)) {
        char *words[16];
        int count = 0;
        for (char *word = strtok(line, " \t\r\n"); word && count < 16; word = strtok(NULL, " \t\r\n"))
            words[count++] = word;
        if (count == 0)
            continue;
        int status = run_command(display, count, words);
        if (wl_display_get_error(display)) {
            printf("error the Wayland connection broke\n");
            return 1;
        }
        printf(status == 0 ? "ok\n" : "error bad command\n");
        fflush(stdout);
    }
    return 0;
}

int main(int argc, char **argv)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display (WAYLAND_DISPLAY)\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    sync(display);
    if (!fake || fake_version < 4) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input v4 "
                        "(KWin with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1?)\n");
        wl_display_disconnect(display);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "kwin_fake_input", "end-to-end tests");
    sync(display);

    int status = argc > 1 ? run_command(display, argc - 1, argv + 1) : serve(display);
    org_kde_kwin_fake_input_destroy(fake);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
