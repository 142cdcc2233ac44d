#pragma once

// Qt's own texts that the pages show: the text boxes' menus. Qt's whole
// catalogue of translations would not fit the shipped folder, so the
// program's translations carry these few, under Qt's own context, where Qt
// looks them up.

#include <QtGlobal>

namespace toolkit {

struct QtOwnText {
    const char* context;
    const char* source;
};

inline constexpr QtOwnText kTextBoxMenu[] = {
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
};

}  // namespace toolkit
