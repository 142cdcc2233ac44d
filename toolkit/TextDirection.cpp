/*
 * Both functions rewrite the document's default text option, which governs the whole text box:
 * each paragraph orders its own letters, while one absolute alignment is computed for all.
 */
#include "toolkit/TextDirection.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QTextOption>

namespace toolkit {

void ShowInItsOwnDirection(QPlainTextEdit* textBox, const QString& text)
{
    // The current option is copied, changed and set back, so its other settings, such as wrapping,
    // survive.
    QTextOption option = textBox->document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    // A text box's lines are aligned as written, not mirrored by the
    // window's direction.
    option.setAlignment((text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    textBox->document()->setDefaultTextOption(option);
}

void AlignLogByWindowDirection(QPlainTextEdit* log)
{
    QTextOption option = log->document()->defaultTextOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setAlignment((log->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    log->document()->setDefaultTextOption(option);
}

}  // namespace toolkit
