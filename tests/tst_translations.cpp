// The translations, languages against texts: each catalogue complete
// against the texts the code gives to translate, its letters written by the
// fonts the folder carries, its access keys unique where they are shown
// together, each text within its control on the pages as the wizard lays
// them out with those fonts; and the English texts exactly as they are
// where settings.dat chooses no translation.

#include "setupcheck/FontCoverage.h"
#include "tests/support/Pages.h"
#include "tests/support/WizardRun.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/QtOwnTexts.h"
#include "wizard/WizardLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

// A text is known by its context and source together: "E&xit" stands in the contexts of three
// pages, each with a translation of its own.
struct Message {
    QString context;
    QString source;
    QString translation;
    // True where the translation element carries no type attribute, which Qt Linguist sets on
    // unfinished, vanished and obsolete ones.
    bool finished = false;
};

// A Qt Linguist catalogue's messages, in its order.
QList<Message> ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    // One forward pass: the last name read is the context of the messages after it, and source and
    // translation fill the message opened last. atEnd() is also true after a parse error, so
    // hasError() must be asked once the loop ends.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is read first, as readElementText() moves the reader on to the closing
            // tag. That call also raises an error on child elements, so a plural's forms inside a
            // translation would end the run.
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The letter an access key presses, in lower case; empty where there is none.
QString AccessKey(const QString& text)
{
    // Stops one short of the end, so a lone "&" closing the text is no access key. "&&" is a
    // literal ampersand and both are stepped over: "A && &B" gives "b", "E&xit" gives "x".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// A text's placeholders (%1 ...), in order.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    // Sorted so that a translation may change the word order: "%2 of %1" equals "%1 of %2".
    // Repeats are kept, so a placeholder dropped or doubled still shows as a difference.
    found.sort();
    return found;
}

// Says which texts on the page do not fit their controls, and which access
// keys clash, in the page's own words.
QStringList Faults(QWidget* page)
{
    // Measures each button against the room its style leaves for text and returns one line for
    // each fault; an empty list means all fit and no key is shared.
    QStringList faults;
    QMap<QString, QString> keys;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        QStyleOptionButton option;
        // initFrom() takes over what widgets have in common, such as rectangle, state, direction
        // and font metrics; the text is a button's own and is set separately.
        option.initFrom(button);
        option.text = button->text();
        // A choice's label has the room beside its mark; a button's text, the
        // room inside its frame and the margins Qt's own size rule keeps.
        const QStyle* style = button->style();
        // With a margin of 6 and a frame of 2, a push button of 90 x 25 leaves 90 - 6 - 4 = 80 by
        // 25 - 4 = 21 pixels for its text.
        const QRect room = qobject_cast<QRadioButton*>(button)
            ? style->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
            : button->rect().adjusted(0, 0,
                                      -style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                                          - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button),
                                      -2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
        // TextShowMnemonic leaves the "&" of the access key out of the measure, since it is drawn
        // as an underline and takes no width.
        const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QStringLiteral("\"%1\" needs %2 x %3 pixels, %4 has %5 x %6")
                          .arg(button->text())
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(button->objectName())
                          .arg(room.width())
                          .arg(room.height());
        const QString key = AccessKey(button->text());
        if (key.isEmpty()) continue;
        if (keys.contains(key))
            faults << QStringLiteral("\"%1\" and \"%2\" share the access key %3").arg(keys[key], button->text(), key);
        // The latest button takes the key over, so a third one with the same letter is reported
        // against the second.
        keys[key] = button->text();
    }
    return faults;
}

// The text box's menu, as Qt makes it: each item's text without its shortcut.
QStringList MenuOf(QWidget* page)
{
    // createStandardContextMenu() hands the menu to its caller, hence the unique_ptr. The cast is
    // unchecked: the control named kTextBox has to be a QPlainTextEdit.
    const std::unique_ptr<QMenu> menu(
        static_cast<QPlainTextEdit*>(Control(page, kTextBox))->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text().section(QLatin1Char('\t'), 0, 0);
    return items;
}

const QStringList& FolderFonts()
{
    // The build passes the font files as one string with "|" between the paths. It is split at the
    // first call only, and a separator at either end adds no empty path.
    static const QStringList files = QStringLiteral(FOLDER_FONTS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return files;
}

// Where each control the form places stands in its container, by name; a
// scroll area's own parts are its to place.
QMap<QString, QRect> Placements(QWidget* page)
{
    QMap<QString, QRect> placed;
    // A std::function, as the lambda has to call itself for nested containers.
    const std::function<void(QWidget*)> walk = [&](QWidget* container) {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child without a name is passed over together with everything inside it, as walk()
            // goes down only through children it has recorded.
            if (child->isWindow() || child->objectName().isEmpty()) continue;
            placed[child->objectName()] = child->geometry();
            // A second entry under the name plus " in" keeps the container's size, which the
            // mirror test needs to work out where a control lands from the other side.
            placed[child->objectName() + QLatin1String(" in")] = QRect(QPoint(), container->size());
            if (!qobject_cast<QAbstractScrollArea*>(child)) walk(child);
        }
    };
    walk(page);
    return placed;
}

// Each page's placements and the text boxes' scroll bars and alignment, in
// one walk through the wizard in that language.
struct PageLayouts {
    QMap<QString, QMap<QString, QRect>> placements;
    // Holds entries only for pages with a text box, so readers ask contains() first instead of
    // taking a missing page for false.
    QMap<QString, bool> scrollBarOnTheLeft;
    QMap<QString, bool> textAlignedRight;
};

PageLayouts LayoutsOf(const QString& language)
{
    // An empty language writes "Language=" with no value, which leaves the wizard in English; the
    // mirror test takes its reference layout that way.
    PageLayouts layouts;
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("settings.dat"), "[Info]\r\nLanguage=" + language.toUtf8() + "\r\n");
    const auto look = [&](QWidget* page) {
        layouts.placements[page->objectName()] = Placements(page);
        if (auto* text = page->findChild<QPlainTextEdit*>(QLatin1String(kTextBox))) {
            QScrollBar* bar = text->verticalScrollBar();
            // Both centres are compared in the text box's coordinates, hence mapTo(): the bar is
            // on the left when its centre lies left of the viewport's.
            layouts.scrollBarOnTheLeft[page->objectName()]
                = bar->mapTo(text, bar->rect().center()).x() < text->viewport()->geometry().center().x();
            // The alignment stored in the document is logical. visualAlignment() turns it into the
            // side seen on screen, so a plain AlignLeft counts as right in a right-to-left box.
            const Qt::Alignment alignment = text->document()->defaultTextOption().alignment();
            layouts.textAlignedRight[page->objectName()]
                = QStyle::visualAlignment(text->layoutDirection(), alignment) & Qt::AlignRight;
        }
    };
    // The steps are registered before run() and refer to locals of this function, so run() must be
    // called while those still exist.
    User user;
    user.on(kInfo, [&](QWidget* page) {
        look(page);
        Click(page, kContinue);
    });
    user.on(kType, [&](QWidget* page) {
        look(page);
        Click(page, kStation);
        Click(page, kContinue);
    });
    user.on(
        kProgress,
        [&](QWidget* page) {
            look(page);
            page->close();
        },
        ExitEnabled);
    wizard.run();
    return layouts;
}

// The texts come in the order in which the page holds its buttons. The lists the tests expect rely
// on it, so adding or reordering a button changes them.
QStringList ButtonTexts(QWidget* page)
{
    QStringList texts;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) texts << button->text();
    return texts;
}

}  // namespace

// Qt Test runs each private slot as a test; one with a _data partner runs once for each row that
// partner adds. The fonts are loaded once for the process, and cleanup() follows each row, failed
// ones too.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // addApplicationFont() returns -1 for a file it cannot load. The fonts have to be there
        // before any page is laid out, or its texts would be measured in others.
        for (const QString& file : FolderFonts())
            QVERIFY2(QFontDatabase::addApplicationFont(file) >= 0, qPrintable(file));
    }
    void cleanup()
    {
        SpeakTranslation({});
        // QTRY_VERIFY keeps the event loop running while it waits, so windows deleted later or
        // still closing can go before the next row starts its wizard.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }
    void everyLanguageIsBuiltIn();
    void catalogue_data();
    void catalogue();
    void pages_data();
    void pages();
    void boxes_data();
    void boxes();
    void mirroredInRightToLeftLanguages_data();
    void mirroredInRightToLeftLanguages();
    void englishWhereNoTranslationIsChosen_data();
    void englishWhereNoTranslationIsChosen();
};

void TestTranslations::everyLanguageIsBuiltIn()
{
    // The EU's official languages, Norwegian Bokmål, Turkish, Russian and
    // Ukrainian; those of Asia and the Middle East, right to left too; and
    // Europe's others, Serbian in both its alphabets.
    const QStringList required
        = {"bg", "cs", "da", "de", "el",      "es",      "et", "fi", "fr", "ga", "hr", "hu", "it",
           "lt", "lv", "mt", "nl", "pl",      "pt",      "ro", "sk", "sl", "sv", "nb", "tr", "ru",
           "uk", "ar", "he", "fa", "zh_Hans", "zh_Hant", "ja", "ko", "th", "vi", "hi", "id", "ms",
           "ca", "eu", "gl", "is", "sr_Cyrl", "sr_Latn", "mk", "sq", "bs", "be", "kk", "ka", "hy"};
    const QStringList built = TranslatedLanguages();
    // Tells by name which required language is not built in; the comparison at the end covers the
    // catalogues beyond this list.
    for (const QString& language : required) QVERIFY2(built.contains(language), qPrintable(language));
    QStringList inTheTree = QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("setup_*.ts")});
    // "setup_sr_Latn.ts" becomes "sr_Latn", the form in which TranslatedLanguages() names it.
    inTheTree.replaceInStrings(QRegularExpression(QStringLiteral("^setup_(.*)\\.ts$")), QStringLiteral("\\1"));
    // Compares order as well as content, so the built-in list must come sorted by name as QDir
    // lists the files. A catalogue in the tree but not in the build fails here, and so does the
    // reverse.
    QCOMPARE(built, inTheTree);
}

void TestTranslations::catalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

// Takes the texts of SOURCE_TS one by one and holds the language's catalogue, its compiled form
// and the fonts against each. The first text that fails ends the row, with its context and source
// in the message.
void TestTranslations::catalogue()
{
    QFETCH(QString, language);
    const QList<Message> texts = ReadCatalogue(QStringLiteral(SOURCE_TS));
    // Without a lower bound, a source catalogue that came out empty would pass the loop below with
    // nothing checked.
    QVERIFY(texts.size() >= 25);
    const QList<Message> messages = ReadCatalogue(QStringLiteral(TRANSLATIONS_DIR "/setup_%1.ts").arg(language));
    QTranslator built;
    QVERIFY(built.load(QStringLiteral(":/translations/setup_%1.qm").arg(language)));
    std::vector<std::string> files;
    for (const QString& file : FolderFonts()) files.push_back(file.toStdString());
    const setupcheck::FontCoverage fonts(files);
    QMap<QString, QSet<QString>> keysByGroup;
    for (const Message& text : texts) {
        const QString where = text.context + QLatin1String(": \"") + text.source + QLatin1Char('"');
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const Message& m) {
            return m.context == text.context && m.source == text.source;
        });
        // Must stand before found is dereferenced in the next line.
        QVERIFY2(found != messages.end(), qPrintable(where + " is missing"));
        const QString& translation = found->translation;
        QVERIFY2(found->finished && !translation.trimmed().isEmpty(), qPrintable(where + " is not translated"));
        QVERIFY2(Placeholders(translation) == Placeholders(text.source), qPrintable(where + ": " + translation));
        // Only the presence of a key is compared; the letter may differ, as with "&Далее" for
        // "&Continue".
        QVERIFY2(AccessKey(translation).isEmpty() == AccessKey(text.source).isEmpty(),
                 qPrintable(where + ": its access key: " + translation));
        QVERIFY2(translation.endsWith(QLatin1Char(' ')) == text.source.endsWith(QLatin1Char(' ')),
                 qPrintable(where + ": a space at its end: \"" + translation + "\""));
        // Where the source ends in a space, the check above has already required one of the
        // translation, so trimming must not count against it here.
        QVERIFY2(translation == translation.trimmed() || text.source.endsWith(QLatin1Char(' ')),
                 qPrintable(where + ": spaces around it"));
        // Compares the compiled .qm with the .ts in the tree: a build that was not renewed after a
        // change to the catalogue shows here.
        QCOMPARE(built.translate(qPrintable(text.context), qPrintable(text.source)), translation);
        QString unwritten;
        // Goes by code points, not by QChar, so a letter outside the basic plane is looked up
        // whole and not as two surrogates. Spaces need no glyph.
        for (char32_t letter : translation.toUcs4())
            if (!QChar::isSpace(letter) && !fonts.Draws(letter)) unwritten += QString::fromUcs4(&letter, 1);
        QVERIFY2(unwritten.isEmpty(), qPrintable(where + ": no font of the folder writes " + unwritten));
        // Shown together: the buttons of a page or a box, the items of a menu.
        if (const QString key = AccessKey(translation); !key.isEmpty()) {
            // The context stands for the group: two texts of one form may not share a letter,
            // while "E&xit" on different pages may.
            QSet<QString>& keys = keysByGroup[text.context];
            QVERIFY2(!keys.contains(key), qPrintable(where + ": the access key " + key + " again: " + translation));
            keys.insert(key);
        }
    }
    // Every source text has been found by now, so equal counts mean the catalogue holds nothing
    // beyond them, such as a message kept as obsolete.
    QCOMPARE(messages.size(), texts.size());
}

void TestTranslations::pages_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::pages()
{
    QFETCH(QString, language);
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("settings.dat"), "[Info]\r\nLanguage=" + language.toUtf8() + "\r\n");
    // The expected texts come from a translator of the test's own that is never installed, so they
    // do not depend on the one the wizard chose.
    QTranslator expected;
    QVERIFY(expected.load(QStringLiteral(":/translations/setup_%1.qm").arg(language)));
    const auto translated
        = [&](const char* context, const char* source) { return expected.translate(context, source); };

    User user;
    // Gathered during the run and checked after it: a QVERIFY in a handler returns from that
    // handler only, and this way one message lists the faults of all pages.
    QStringList faults;
    QStringList seen;
    const auto look = [&](QWidget* page) {
        seen << ButtonTexts(page);
        for (const QString& fault : Faults(page)) faults << page->objectName() + ": " + fault;
    };
    user.on(kInfo, [&](QWidget* page) {
        look(page);
        QCOMPARE(page->windowTitle(), translated("TBackgroundForm", "Install."));
        QStringList menu, keys;
        // kTextBoxMenu sets both the items and their order, so an item that Qt's menu has and the
        // table lacks makes the lists differ.
        for (const toolkit::QtOwnText& item : toolkit::kTextBoxMenu) menu << translated(item.context, item.source);
        QCOMPARE(MenuOf(page), menu);
        for (const QString& item : menu)
            if (const QString key = AccessKey(item); !key.isEmpty()) {
                QVERIFY2(!keys.contains(key), qPrintable(item));
                keys << key;
            }
        // Continue by its access key, as a keyboard user does (Alt+C for
        // "继续(&C)", Alt+Д for "&Далее").
        const QKeySequence mnemonic
            = QKeySequence::mnemonic(static_cast<QAbstractButton*>(Control(page, kContinue))->text());
        QVERIFY(!mnemonic.isEmpty());
        const Qt::Key key = mnemonic[0].key();
        // For a letter, Qt::Key is the code of its capital: Alt+Д has key 0x0414, which makes
        // QChar "Д" and the typed text "д".
        const QString letter = QString(QChar(key)).toLower();
        // The handler clicks nothing, so the wizard reaches the next page only if this key press
        // works Continue.
        QTest::sendKeyEvent(QTest::Press, page, key, letter, mnemonic[0].keyboardModifiers());
        QTest::sendKeyEvent(QTest::Release, page, key, letter, mnemonic[0].keyboardModifiers());
    });
    user.on(kType, [&](QWidget* page) {
        look(page);
        Click(page, kStation);
        Click(page, kContinue);
    });
    QStringList log;
    user.on(
        kProgress,
        [&](QWidget* page) {
            look(page);
            log = LogOf(page);
            page->close();
        },
        ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    QVERIFY(user.finished());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The texts of the three pages in the order visited; the last page has Exit alone.
    QCOMPARE(seen,
             QStringList({translated("TInstallationInformationForm", "&Continue"),
                          translated("TInstallationInformationForm", "E&xit"),
                          translated("TInstallationTypeSelectionForm", "&Continue"),
                          translated("TInstallationTypeSelectionForm", "E&xit"),
                          translated("TInstallationTypeSelectionForm", "Install the Administration Software"),
                          translated("TInstallationTypeSelectionForm", "Install the Station Software"),
                          translated("TFileCopyForm", "E&xit")}));
    // value() gives an empty string for a line that is not there, so a short log fails the
    // comparison instead of reading past its end.
    QCOMPARE(log.value(1), translated("TFileCopyForm", "Copying files..."));
    QCOMPARE(log.value(log.size() - 1), translated("TFileCopyForm", "Updating Start Menu..."));
}

// The same rows as for pages(): one for each language built in.
void TestTranslations::boxes_data() { pages_data(); }

void TestTranslations::boxes()
{
    // The error box of a missing text.dat, Exit refused, the completion message.
    QFETCH(QString, language);
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("settings.dat"), "[Info]\r\nLanguage=" + language.toUtf8() + "\r\n");
    // With text.dat gone the wizard has to report an error, which is the first box expected below.
    QFile::remove(wizard.folder.filePath(QStringLiteral("text.dat")));
    QTranslator expected;
    QVERIFY(expected.load(QStringLiteral(":/translations/setup_%1.qm").arg(language)));
    const auto translated
        = [&](const char* context, const char* source) { return expected.translate(context, source); };
    ScriptedBoxes boxes;
    boxes.answer(toolkit::Answer::Ok);
    // Answers are taken in the order the boxes come: Ok for the error, No for the confirmation. No
    // keeps the wizard on its first page, hence the second kInfo step, which goes on with
    // Continue.
    boxes.answer(toolkit::Answer::No);
    User user;
    user.on(kInfo, [&](QWidget* page) { Click(page, kExit); });
    user.on(kInfo, [&](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [&](QWidget* page) {
        Click(page, kAdministration);
        Click(page, kContinue);
    });
    user.on(
        kProgress, [&](QWidget* page) { Click(page, kExit); }, ExitEnabled);
    QCOMPARE(wizard.run(), 0);

    const QList<toolkit::MessageBoxRequest>& asked = boxes.asked;
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].text, toolkit::ErrorBoxText(translated("Errors", "Cannot open file %1").arg("text.dat")));
    // A fixed literal and not translated(): this caption is the same in every language.
    QCOMPARE(asked[0].caption, QStringLiteral("Setup"));
    QCOMPARE(asked[1].caption, translated("MessageBoxes", "Confirm"));
    QCOMPARE(asked[1].text, translated("ExitConfirmation", "Are you sure you want to exit?"));
    QCOMPARE(asked[2].text,
             translated("TFileCopyForm",
                        "Setup has successfully completed installation. To use the "
                        "installed software you must re-start your computer."));
    for (const toolkit::MessageBoxRequest& request : {asked[1], asked[2]}) {
        // The run recorded requests only. Building the real box from a request shows the buttons
        // it would carry and their order.
        const std::unique_ptr<QMessageBox> box(toolkit::CreateMessageBox(request));
        const QStringList buttons = ButtonTexts(box.get());
        QCOMPARE(buttons,
                 request.kind == toolkit::MessageBoxKind::Confirmation
                     ? QStringList({translated("MessageBoxes", "&Yes"), translated("MessageBoxes", "&No")})
                     : QStringList{translated("MessageBoxes", "OK")});
    }
}

void TestTranslations::mirroredInRightToLeftLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    // Qt's locale data says which languages read from the right, so a language added later needs
    // no entry here.
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language << (QLocale(language).textDirection() == Qt::RightToLeft);
}

void TestTranslations::mirroredInRightToLeftLanguages()
{
    // Every control of every page where English has it, or in its mirror
    // image; Continue after Exit in reading order either way; the text
    // box's scroll bar and the log's lines on the side reading starts from.
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    // Static, so the English walk is made once, in the first row, and serves as the reference for
    // all the rows after it.
    static const PageLayouts english = LayoutsOf({});
    const PageLayouts translated = LayoutsOf(language);
    QStringList pages = kPages;
    // QMap returns its keys sorted, so the page names are sorted too before the two are compared.
    pages.sort();
    QCOMPARE(translated.placements.keys(), pages);
    for (const QString& page : kPages) {
        const QMap<QString, QRect>& ours = translated.placements[page];
        const QMap<QString, QRect>& theirs = english.placements[page];
        QCOMPARE(ours.keys(), theirs.keys());
        for (auto control = theirs.begin(); control != theirs.end(); ++control) {
            if (control.key().endsWith(QLatin1String(" in"))) continue;
            const QRect& was = control.value();
            const int width = theirs[control.key() + QLatin1String(" in")].width();
            // Only x changes: in a container 400 wide, a control at 10 and 90 wide moves to 400 -
            // 10 - 90 = 300, as far from the right edge as it was from the left.
            const QRect expected
                = rightToLeft ? QRect(width - was.x() - was.width(), was.y(), was.width(), was.height()) : was;
            QVERIFY2(ours[control.key()] == expected,
                     qPrintable(QStringLiteral("%1 %2 at %3,%4, not %5,%6")
                                    .arg(page, control.key())
                                    .arg(ours[control.key()].x())
                                    .arg(ours[control.key()].y())
                                    .arg(expected.x())
                                    .arg(expected.y())));
        }
        // Left to right, Continue must not stand further right than Exit; right to left, it must.
        // Pages that lack either button are passed over.
        if (ours.contains(QLatin1String(kContinue)) && ours.contains(QLatin1String(kExit)))
            QCOMPARE(ours[QLatin1String(kContinue)].x() > ours[QLatin1String(kExit)].x(), rightToLeft);
        if (translated.scrollBarOnTheLeft.contains(page))
            QCOMPARE(translated.scrollBarOnTheLeft.value(page), rightToLeft);
    }
    QCOMPARE(translated.textAlignedRight.value(kProgress), rightToLeft);
}

// The settings that must all leave the wizard in English, from no entry at all to a language
// without a catalogue.
void TestTranslations::englishWhereNoTranslationIsChosen_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("no Language") << QByteArray("[Info]\r\n");
    QTest::newRow("empty") << QByteArray("[Info]\r\nLanguage=\r\n");
    QTest::newRow("English") << QByteArray("[Info]\r\nLanguage=en\r\n");
    // Neither the spaces around the value nor its capitals may matter, and the region falls back
    // to plain English.
    QTest::newRow("English of a region") << QByteArray("[Info]\r\nLanguage= EN-gb \r\n");
    QTest::newRow("a language with no translation") << QByteArray("[Info]\r\nLanguage=xx-YY\r\n");
    // The tests' session is C.UTF-8.
    QTest::newRow("the user's, in a C session") << QByteArray("[Info]\r\nLanguage=auto\r\n");
}

void TestTranslations::englishWhereNoTranslationIsChosen()
{
    QFETCH(QByteArray, settings);
    WizardRun wizard;
    wizard.folder.write(QStringLiteral("settings.dat"), settings);
    // A text.dat of the test's own lets the first page open without an error box, so only two
    // boxes are expected below.
    wizard.folder.write(QStringLiteral("text.dat"), "Welcome.");
    User user;
    QStringList seen;
    user.on(kInfo, [&](QWidget* page) {
        seen << page->windowTitle() << ButtonTexts(page) << MenuOf(page);
        Click(page, kExit);
    });
    ScriptedBoxes boxes;
    boxes.answer(toolkit::Answer::No);
    // The second visit to the first page, after No in the confirmation that Exit brought up.
    user.on(kInfo, [&](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [&](QWidget* page) {
        seen << ButtonTexts(page);
        Click(page, kAdministration);
        Click(page, kContinue);
    });
    user.on(
        kProgress,
        [&](QWidget* page) {
            // The log's first line is left out of the comparison; the lines after it must match
            // the literals below.
            seen << ButtonTexts(page) << LogOf(page).mid(1);
            Click(page, kExit);
        },
        ExitEnabled);
    QCOMPARE(wizard.run(), 0);
    // Literals and not lookups: any change to an English text shows here, even where every
    // catalogue was changed along with it.
    QCOMPARE(seen,
             QStringList({"Install.", "&Continue", "E&xit", "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                          "Select All", "&Continue", "E&xit", "Install the Administration Software",
                          "Install the Station Software", "E&xit", "Copying files...", "Updating Registry...",
                          "Updating Start Menu..."}));
    const QList<toolkit::MessageBoxRequest>& asked = boxes.asked;
    // The confirmation on the first page and the completion message; Exit on the last page asks
    // for no second confirmation.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].caption, QStringLiteral("Confirm"));
    QCOMPARE(asked[0].text, QStringLiteral("Are you sure you want to exit?"));
    QCOMPARE(asked[1].text, kCompletionMessage);
    const std::unique_ptr<QMessageBox> box(toolkit::CreateMessageBox(asked[0]));
    QCOMPARE(ButtonTexts(box.get()), QStringList({"&Yes", "&No"}));
}

// Makes main() with a QApplication, which widgets need. The .moc included after it holds the
// meta-object code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
