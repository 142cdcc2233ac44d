#include "setupcheck/Preview.h"

#include "toolkit/Application.h"
#include "toolkit/MessageBoxes.h"
#include "wizard/BackGround.h"
#include "wizard/FileCopy.h"
#include "wizard/InfoForm.h"
#include "wizard/SetupState.h"
#include "wizard/StationAdminSelection.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace setupcheck {
namespace {

// The window as the desktop shows it: a caption bar above its client area.
QImage Framed(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    const QPixmap client = window->grab();
    constexpr int kCaptionHeight = 22;
    QImage image(client.width(), client.height() + kCaptionHeight, QImage::Format_RGB32);
    image.fill(window->palette().color(QPalette::Highlight));
    QPainter painter(&image);
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(window->palette().color(QPalette::HighlightedText));
    painter.drawText(QRect(6, 0, client.width() - 12, kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window->windowTitle());
    painter.drawPixmap(0, kCaptionHeight, client);
    painter.end();
    image.setText(QStringLiteral("Title"), window->windowTitle());
    window->hide();
    return image;
}

}  // namespace

QStringList WritePreview(const std::string& folder, const QString& outputDir, QString& error)
{
    if (!QDir().mkpath(outputDir)) {
        error = QStringLiteral("cannot make the folder ") + outputDir;
        return {};
    }
    // text.dat is read by its bare name, as the wizard does: from the folder.
    const QString previousDirectory = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder));
    // A box during the pages' creation (text.dat missing, say) is answered
    // OK; the page is drawn as the user would then see it.
    const toolkit::MessageBoxScript previousScript
        = toolkit::SetMessageBoxScript([](const toolkit::MessageBoxRequest&) { return toolkit::Answer::Ok; });

    QStringList written;
    {
        ResetSetupState();
        toolkit::TApplication application(folder + "Setup");
        application.CreateForm<TBackgroundForm>();
        auto* info = application.CreateForm<TInstallationInformationForm>();
        auto* type = application.CreateForm<TInstallationTypeSelectionForm>();
        auto* progress = application.CreateForm<TFileCopyForm>();
        InstallType = kStationSoftware;
        progress->RunInstallSequence();

        const std::unique_ptr<QMessageBox> completed(
            toolkit::CreateMessageBox({toolkit::MessageBoxKind::Plain,
                                       application.Title(),
                                       QString::fromLatin1(TFileCopyForm::kCompletionMessage),
                                       {toolkit::Answer::Ok}}));
        completed->setWindowTitle(application.Title());
        const std::pair<QWidget*, const char*> pictures[] = {{info, "1-information.png"},
                                                             {type, "2-installation-type.png"},
                                                             {progress, "3-progress.png"},
                                                             {completed.get(), "4-completed.png"}};
        for (const auto& [window, name] : pictures) {
            const QString path = QDir(outputDir).absoluteFilePath(QLatin1String(name));
            if (!Framed(window).save(path)) {
                error = QStringLiteral("cannot write ") + path;
                written.clear();
                break;
            }
            written << path;
        }
    }
    toolkit::SetMessageBoxScript(previousScript);
    QDir::setCurrent(previousDirectory);
    return written;
}

}  // namespace setupcheck
