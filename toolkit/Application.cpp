#include "toolkit/Application.h"

#include "toolkit/AccessKeysByPlace.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/LayoutUnits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

namespace toolkit {

TApplication* Application = nullptr;

TApplication::TApplication(std::string exeName)
    : exeName_(std::move(exeName)), windows_(TitleFromFileName(QString::fromStdString(exeName_)))
{
    Q_ASSERT(!Application);
    Application = this;
    QCoreApplication::setApplicationName(Title());
    // Wayland's name for the program (its app_id), which Qt otherwise takes
    // from the running executable: the dynamic loader, where the launcher or
    // a medium without execute bits started us through one.
    QGuiApplication::setDesktopFileName(QFileInfo(QString::fromStdString(exeName_)).baseName());
    InstallFontSubstitutions(QLocale(QLocale::English));
    FindAccessKeysByPlace();
}

TApplication::~TApplication()
{
    // One at a time: a window may take others with it. Each is hidden
    // first, as a window on screen goes only once its last frame is done.
    for (QList<QDialog*> left = windows_.Windows(); !left.isEmpty(); left = windows_.Windows()) {
        left.first()->hide();
        delete left.first();
    }
    Application = nullptr;
}

void TApplication::DestroyForm(TForm* form)
{
    form->hide();  // see ~TApplication
    delete form;
}

std::string TApplication::ExecutableDirectory() const { return DirectoryOf(exeName_); }

}  // namespace toolkit
