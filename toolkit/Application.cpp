#include "toolkit/Application.h"

#include "toolkit/ExecutablePath.h"
#include "toolkit/Form.h"
#include "toolkit/LayoutUnits.h"
#include "toolkit/MessageBoxes.h"

#include <QCoreApplication>
#include <QDialog>

namespace toolkit {

TApplication* Application = nullptr;

TApplication::TApplication(std::string exeName)
    : exeName_(std::move(exeName)), title_(TitleFromFileName(QString::fromLocal8Bit(exeName_)))
{
    Q_ASSERT(!Application);
    Application = this;
    QCoreApplication::setApplicationName(title_);
    InstallFontSubstitutions();
}

TApplication::~TApplication()
{
    for (const QPointer<TForm>& form : std::as_const(forms_)) delete form.data();
    Application = nullptr;
}

std::string TApplication::ExecutableDirectory() const { return DirectoryOf(exeName_); }

void TApplication::Adopt(TForm* form)
{
    forms_.append(form);
    form->Create();
}

void TApplication::DestroyForm(TForm* form)
{
    forms_.removeAll(form);
    delete form;
}

void TApplication::Terminate()
{
    terminated_ = true;
    for (const QPointer<TForm>& form : std::as_const(modal_))
        if (form) form->done(QDialog::Rejected);
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void TApplication::ShowException(const std::exception& error) const
{
    ShowMessageBox({MessageBoxKind::Error, title_, ErrorBoxText(QString::fromLocal8Bit(error.what())), {Answer::Ok}});
}

}  // namespace toolkit
