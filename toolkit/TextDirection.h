#pragma once

// TextDirection: text.dat's text takes its own direction in its text box,
// whatever the wizard's: a Hebrew text reads from the right edge in an
// English wizard, an English one from the left in a Hebrew wizard. The
// text's first letter that has a direction decides its alignment (a plain
// text box aligns all its paragraphs alike); each paragraph still orders
// its letters by its own first one.

class QPlainTextEdit;
class QString;

namespace toolkit {

// Before the text goes in: the text box then lays it out once.
void ShowInItsOwnDirection(QPlainTextEdit* textBox, const QString& text);

// A log's lines aligned as the window is (a plain text box aligns all its
// paragraphs alike), each ordering its letters by its own first one: the
// wizard's lines and the data files' names, whichever script each is in.
void AlignLogByWindowDirection(QPlainTextEdit* log);

}  // namespace toolkit
