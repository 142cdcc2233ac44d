#include "toolkit/AccessKeysByPlace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <string_view>

namespace toolkit {
namespace {

// A US keyboard's letters and digits by the keys' X key codes, row by row:
// the Linux input codes + 8, as xcb and Wayland both give them. A table
// rather than xkbcommon's US keymap: the codes are the keys' places, the
// same under every layout.
struct KeyRow {
    quint32 first;
    std::string_view keys;
};
constexpr KeyRow kUsRows[] = {{10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// The Qt key of the letter or digit a US keyboard has at that place; 0 for
// any other key.
int UsKeyAt(quint32 keyCode)
{
    for (const KeyRow& row : kUsRows)
        if (keyCode >= row.first && keyCode - row.first < row.keys.size()) return row.keys[keyCode - row.first];
    return 0;
}

// What the layout writes for the key: Qt names a character key by the
// character (in upper case); dead and unknown keys by their text, if any.
char32_t Written(const QKeyEvent& event)
{
    const int key = event.key();
    if (key > 0 && key < Qt::Key_Escape) return char32_t(key);
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.toUcs4().value(0);
}

// A Latin letter (an azerty A, a German Z, a Lithuanian Ą) or a digit goes
// as the layout writes it, never by its place.
bool WritesLatin(const QKeyEvent& event)
{
    const char32_t written = Written(event);
    return (written >= U'0' && written <= U'9') || QChar::script(written) == QChar::Script_Latin;
}

class ByPlace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key as the window gets it from the window system: Qt has just
        // looked for a shortcut of the key as the layout gives it, found
        // none, and no widget has seen it yet.
        if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return false;
        if (WritesLatin(*key)) return false;
        const int usKey = UsKeyAt(key->nativeScanCode());
        if (!usKey) return false;
        const QString text = (modifiers & Qt::ShiftModifier) ? QString(QChar(usKey)) : QString(QChar(usKey)).toLower();
        // As Qt asks for a key press: the focus object may claim the key
        // first; no key code, so that the platform's keymap does not name
        // the key again by the layout.
        if (!QWindowSystemInterface::handleShortcutEvent(static_cast<QWindow*>(watched), key->timestamp(), usKey,
                                                         modifiers, 0, 0, 0, text, key->isAutoRepeat(), key->count()))
            return false;
        key->accept();
        return true;
    }
};

}  // namespace

void FindAccessKeysByPlace()
{
    static QPointer<QObject> filter;
    if (filter) return;
    filter = new ByPlace(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace toolkit
