#include "setupcheck/Preview.h"

#include "setupfiles/ProgramFile.h"
#include "toolkit/Application.h"
#include "toolkit/MessageBoxes.h"
#include "wizard/BackGround.h"
#include "wizard/FileCopy.h"
#include "wizard/InfoForm.h"
#include "wizard/SetupState.h"
#include "wizard/StationAdminSelection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>
#include <string>
#include <vector>

namespace setupcheck {
namespace {

// The caption bar's font: the window's, bold.
QFont CaptionFont(const QWidget* window)
{
    QFont font = window->font();
    font.setBold(true);
    return font;
}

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
    painter.setFont(CaptionFont(window));
    painter.setPen(window->palette().color(QPalette::HighlightedText));
    painter.drawText(QRect(6, 0, client.width() - 12, kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window->windowTitle());
    painter.drawPixmap(0, kCaptionHeight, client);
    painter.end();
    image.setText(QStringLiteral("Title"), window->windowTitle());
    window->hide();
    return image;
}

// How many of a text's glyphs are the font's missing glyph (glyph 0, drawn as
// an empty box), laid out as Qt lays it out in that font, fallbacks and all.
int EmptyBoxes(const QString& text, const QFont& font)
{
    int boxes = 0;
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) boxes += glyph == 0;
    return boxes;
}

// The window's texts that draw empty boxes: "the log draws 3 empty boxes".
QStringList EmptyBoxesIn(QWidget* window)
{
    QStringList found;
    const auto count = [&](const QString& what, const QString& text, const QFont& font) {
        if (const int boxes = EmptyBoxes(text, font))
            found << QStringLiteral("%1 draws %2 empty box%3").arg(what).arg(boxes).arg(boxes == 1 ? "" : "es");
    };
    count(QStringLiteral("the caption"), window->windowTitle(), CaptionFont(window));
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        count(QStringLiteral("\"%1\"").arg(button->text()), QString(button->text()).remove(QLatin1Char('&')),
              button->font());
    for (const QLabel* label : window->findChildren<QLabel*>())
        count(QStringLiteral("its text"), label->text(), label->font());
    for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        int boxes = 0;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
            boxes += EmptyBoxes(block.text(), edit->font());
        if (boxes) found << QStringLiteral("the text box draws %1 empty box%2").arg(boxes).arg(boxes == 1 ? "" : "es");
    }
    return found;
}

// The program the preview runs as: the folder's own, found as autorun.sh
// finds it, so that the completion message has the wizard's caption; where
// none can be told, the name it ships under, and notice says so.
std::string ProgramOf(const std::string& folder, std::string& notice)
{
    const std::vector<std::string> programs = setupfiles::ProgramsIn(folder);
    if (programs.size() == 1) return programs.front();
    const std::string shown = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;  // without its "/"
    if (programs.empty()) {
        notice = "no program in " + shown;
    } else {
        std::string names;
        for (const std::string& name : programs) names += (names.empty() ? "" : ", ") + name;
        notice = (programs.size() == 2 ? std::string("two") : std::to_string(programs.size())) + " programs in " + shown
            + " (" + names + ")";
    }
    notice += ": the completion message is captioned \"" + std::string(setupfiles::kShippedProgramName) + "\"";
    // One line, whatever the names hold.
    for (size_t at = notice.find('\n'); at != std::string::npos; at = notice.find('\n', at + 2))
        notice.replace(at, 1, "\\n");
    return std::string(setupfiles::kShippedProgramName);
}

}  // namespace

QStringList WritePreview(const std::string& folder, const QString& outputPath, QString& error, std::string& notice,
                         QStringList* emptyBoxes)
{
    // A relative path is the current directory's, which the drawing changes.
    const QString outputDir = QDir(outputPath).absolutePath();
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
        toolkit::TApplication application(folder + ProgramOf(folder, notice));
        application.CreateForm<TBackgroundForm>();
        auto* info = application.CreateForm<TInstallationInformationForm>();
        auto* type = application.CreateForm<TInstallationTypeSelectionForm>();
        auto* progress = application.CreateForm<TFileCopyForm>();
        InstallType = kStationSoftware;
        progress->RunInstallSequence();

        const std::unique_ptr<QMessageBox> completed(toolkit::CreateMessageBox({toolkit::MessageBoxKind::Plain,
                                                                                application.Title(),
                                                                                TFileCopyForm::CompletionMessage(),
                                                                                {toolkit::Answer::Ok}}));
        completed->setWindowTitle(application.Title());
        const std::pair<QWidget*, const char*> pictures[] = {{info, "1-information.png"},
                                                             {type, "2-installation-type.png"},
                                                             {progress, "3-progress.png"},
                                                             {completed.get(), "4-completed.png"}};
        for (const auto& [window, name] : pictures) {
            const QString path = QDir(outputDir).absoluteFilePath(QLatin1String(name));
            if (emptyBoxes)
                for (const QString& where : EmptyBoxesIn(window))
                    *emptyBoxes << QLatin1String(name) + QLatin1String(": ") + where;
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
