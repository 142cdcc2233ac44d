#include "toolkit/ExecutablePath.h"

#include <QDir>

namespace toolkit {

QString TitleFromFileName(const QString& fileName)
{
    // Windows' paths part at "\\" too, which QDir::separator() is there.
    QString title
        = fileName.section(QLatin1Char('/'), -1).section(QDir::separator(), -1).section(QLatin1Char('.'), 0, 0);
    return title.left(1) + title.mid(1).toLower();
}

}  // namespace toolkit
