/*
 * Fills a text box from a file: the text is read whole under a lease meant to hold off writers,
 * failures become exceptions, and the box is changed last.
 */
#include "toolkit/TextFile.h"

#include "setupfiles/InformationText.h"
#include "toolkit/Errors.h"
#include "toolkit/FolderFaces.h"
#include "toolkit/ReadLease.h"
#include "toolkit/TextDirection.h"

#include <QPlainTextEdit>

#include <optional>

namespace toolkit {

void LoadTextFile(QPlainTextEdit* textBox, const std::string& fileName)
{
    // Taken once the file is open, before it is read.
    std::optional<ReadLease> lease;
    const setupfiles::InformationText read
        = setupfiles::ReadInformationText(fileName, [&](const setupfiles::RegularFile& file) {
              lease.emplace(file.Descriptor());
              // False, when the lease finds a writer elsewhere, has the reader refuse the file.
              return !lease->openForWriting();
          });
    lease.reset();
    // Both throws come before the box is first touched, so it keeps its old lines.
    if (read.outcome == setupfiles::InformationText::CannotOpen) throw FileOpenError(fileName);
    if (read.outcome == setupfiles::InformationText::OverCapacity) throw TextCapacityError();
    const QString text = QString::fromUtf8(read.text);
    ShowInItsOwnDirection(textBox, text);
    UseFacesFor(text);
    textBox->setPlainText(text);
}

}  // namespace toolkit
