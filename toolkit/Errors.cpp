/*
 * Builds the messages of two exceptions, translated as each is constructed, so a translator
 * installed later leaves an existing exception's text unchanged.
 */
#include "toolkit/Errors.h"

#include <QCoreApplication>
#include <QString>

namespace toolkit {

FileOpenError::FileOpenError(const std::string& fileName)
    : Error(QCoreApplication::translate("Errors", "Cannot open file %1")
                .arg(QString::fromStdString(fileName))
                .toStdString())
{
}

TextCapacityError::TextCapacityError()
    : Error(QCoreApplication::translate("Errors", "Text exceeds memo capacity").toStdString())
{
}

}  // namespace toolkit
