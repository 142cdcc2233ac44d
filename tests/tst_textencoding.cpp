// The one decision of how data-file text reads on screen, the decoding of
// marked text files, and the reading of the information text from disk.

#include "setupfiles/InformationText.h"
#include "setupfiles/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace setupfiles;

// Each _data function supplies the rows for the slot of the same name, which runs once per row.
// Expected texts are QStrings, while the functions under test produce UTF-8 in std::string, so
// results are converted before they are compared.
class TestTextEncoding : public QObject {
    Q_OBJECT
private slots:
    void codePageOfLocale_data();
    void codePageOfLocale();
    void dataText_data();
    void dataText();
    void textFile_data();
    void textFile();
    void informationText_data();
    void informationText();
};

void TestTextEncoding::codePageOfLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("codePage");
    QTest::newRow("C") << QByteArray("C") << QByteArray("CP1252");
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray("CP1252");
    QTest::newRow("empty") << QByteArray("") << QByteArray("CP1252");
    // The encoding suffix does not choose the code page: UTF-8 here still gives CP1252, and
    // cs_CZ.ISO-8859-2 below gives CP1250 just as a bare Czech locale would.
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("CP1252");
    QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("CP1252");
    QTest::newRow("de_DE@euro") << QByteArray("de_DE@euro") << QByteArray("CP1252");
    QTest::newRow("ru_RU.UTF-8") << QByteArray("ru_RU.UTF-8") << QByteArray("CP1251");
    QTest::newRow("uk_UA") << QByteArray("uk_UA") << QByteArray("CP1251");
    QTest::newRow("pl_PL") << QByteArray("pl_PL") << QByteArray("CP1250");
    QTest::newRow("cs_CZ.ISO-8859-2") << QByteArray("cs_CZ.ISO-8859-2") << QByteArray("CP1250");
    QTest::newRow("el_GR") << QByteArray("el_GR.UTF-8") << QByteArray("CP1253");
    QTest::newRow("tr_TR") << QByteArray("tr_TR.UTF-8") << QByteArray("CP1254");
    QTest::newRow("he_IL") << QByteArray("he_IL.UTF-8") << QByteArray("CP1255");
    QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << QByteArray("CP1256");
    QTest::newRow("lt_LT") << QByteArray("lt_LT.UTF-8") << QByteArray("CP1257");
    QTest::newRow("vi_VN") << QByteArray("vi_VN") << QByteArray("CP1258");
    QTest::newRow("th_TH") << QByteArray("th_TH.UTF-8") << QByteArray("CP874");
    QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << QByteArray("CP932");
    QTest::newRow("ko_KR") << QByteArray("ko_KR.EUC-KR") << QByteArray("CP949");
    QTest::newRow("zh_CN") << QByteArray("zh_CN.UTF-8") << QByteArray("CP936");
    // Chinese needs the country as well as the language: CN gives CP936, while TW and HK give
    // CP950.
    QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << QByteArray("CP950");
    QTest::newRow("zh_HK") << QByteArray("zh_HK") << QByteArray("CP950");
    QTest::newRow("sr_RS") << QByteArray("sr_RS") << QByteArray("CP1251");
    // The modifier counts here, moving Serbian from CP1251 to CP1250, whereas @euro above leaves
    // German at CP1252.
    QTest::newRow("sr_RS@latin") << QByteArray("sr_RS@latin") << QByteArray("CP1250");
    QTest::newRow("an unknown language") << QByteArray("xx_YY.UTF-8") << QByteArray("CP1252");
}

void TestTextEncoding::codePageOfLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, codePage);
    QCOMPARE(QByteArray::fromStdString(WindowsCodePageOf(locale.toStdString())), codePage);
}

void TestTextEncoding::dataText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("Fleet Setup 4.2") << QByteArray("CP1251") << u"Fleet Setup 4.2"_qs;
    // Valid UTF-8 wins over the code page: D0 96 must read as Ж, not as two CP1251 characters.
    QTest::newRow("UTF-8 whatever the code page")
        << QByteArray("Caf\xc3\xa9 \xd0\x96") << QByteArray("CP1251") << u"Café Ж"_qs;
    // E9 followed by a space is not valid UTF-8, so the code page decides; 80 and 92 are the euro
    // sign and the curly apostrophe in it.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xe9 Soci\xe9t\xe9 \x80 don\x92t") << QByteArray("CP1252")
                                  << u"Café Société € don’t"_qs;
    QTest::newRow("Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2") << QByteArray("CP1251") << u"Привет"_qs;
    QTest::newRow("Windows-1250") << QByteArray("Za\xbf\xf3\xb3\xe6") << QByteArray("CP1250") << u"Zażółć"_qs;
    // Each character takes two bytes, and the second may lie in the ASCII range: 83 65 is テ,
    // though 65 alone is "e".
    QTest::newRow("Windows-932") << QByteArray("\x83\x65\x83\x58\x83\x67") << QByteArray("CP932") << u"テスト"_qs;
    // 83 opens a two-byte character that never ends; it becomes one replacement character and the
    // "a" before it survives.
    QTest::newRow("a byte 932 leaves unfinished") << QByteArray("a\x83") << QByteArray("CP932") << u"a\uFFFD"_qs;
    QTest::newRow("a code page iconv does not know reads as 1252")
        << QByteArray("Caf\xe9") << QByteArray("NO-SUCH-CODEPAGE") << u"Café"_qs;
    // C0 AF is a two-byte spelling of "/", which strict UTF-8 forbids, so both bytes are read
    // through the code page.
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xc0\xaf") << QByteArray("CP1252") << u"À¯"_qs;
    QTest::newRow("UTF-8 surrogate is not UTF-8")
        << QByteArray("\xed\xa0\x80") << QByteArray("CP1252") << u"í\u00a0\u20ac"_qs;
    // The explicit length is needed because QByteArray would otherwise stop at the NUL. Data text
    // keeps the NUL, whereas a text file ends at it.
    QTest::newRow("NUL bytes pass") << QByteArray("a\0b", 3) << QByteArray("CP1252")
                                    << QStringView(u"a\0b", 3).toString();
}

void TestTextEncoding::dataText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, text);
    // The prefix proves that AppendDataText adds to the string and does not overwrite it.
    std::string out = "kept:";
    AppendDataText(out, std::string_view(bytes.constData(), size_t(bytes.size())), codePage.toStdString());
    QCOMPARE(QString::fromStdString(out), u"kept:"_qs + text);
}

void TestTextEncoding::textFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // CR LF and a lone CR each become one line feed, but LF CR is two breaks, hence the empty line
    // before "e".
    QTest::newRow("ASCII, line breaks") << QByteArray("a\r\nb\rc\nd\n\re") << u"a\nb\nc\nd\n\ne"_qs;
    QTest::newRow("8-bit ends at NUL") << QByteArray("a\xe9\0b", 4) << u"aé"_qs;
    QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBF\xc3\xa9") << u"é"_qs;
    // After the mark there is no fallback to the code page: E9 becomes U+FFFD, not the é that
    // CP1252 would give.
    QTest::newRow("UTF-8 mark, invalid byte") << QByteArray("\xEF\xBB\xBF\xe9!") << u"\uFFFD!"_qs;
    QTest::newRow("UTF-16LE") << QByteArray("\xFF\xFE\x1f\x04\r\0\n\0!\0", 10) << u"П\n!"_qs;
    QTest::newRow("UTF-16BE, pair") << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6) << u"😀"_qs;
    // The literal is split because "a" is a hex digit and would otherwise be taken into the \xFE
    // escape. The text ends at a whole zero unit, so "b" is dropped.
    QTest::newRow("UTF-16LE, NUL character") << QByteArray("\xFF\xFE"
                                                           "a\0\0\0b\0",
                                                           8)
                                             << u"a"_qs;
    // The bytes 00 04 form U+0400; a search for a single zero byte would end the text too early.
    QTest::newRow("UTF-16LE, zero byte inside a character") << QByteArray("\xFF\xFE\0\x04", 4) << u"\u0400"_qs;
    // The last "b" is half a unit and is dropped without a replacement character.
    QTest::newRow("UTF-16LE, odd length") << QByteArray("\xFF\xFE"
                                                        "a\0b",
                                                        5)
                                          << u"a"_qs;
    QTest::newRow("UTF-16LE, lone low surrogate") << QByteArray("\xFF\xFE\x00\xDC"
                                                                "a\0",
                                                                6)
                                                  << u"\uFFFDa"_qs;
}

void TestTextEncoding::textFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::string decoded = DecodeTextFile(std::string_view(bytes.constData(), size_t(bytes.size())), "CP1252");
    QCOMPARE(QString::fromStdString(decoded), text);
    // Both sides count UTF-16 units, so the emoji row must give 2, not its four UTF-8 bytes or its
    // one character.
    QCOMPARE(Utf16Length(decoded), size_t(text.size()));
}

void TestTextEncoding::informationText_data()
{
    QTest::addColumn<QString>("kind");  // "file", "missing", "directory", "refused" (by the step once open)
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");  // the file: head, then unit repeated
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("shown");  // UTF-16 units shown; -1 when none
    QTest::addColumn<qint64>("read");  // bytes kept; -1: all of them

    constexpr qint64 capacity = kTextBoxCapacity;
    const int shown = InformationText::Shown, over = InformationText::OverCapacity,
              cannot = InformationText::CannotOpen;
    // The limit is inclusive and counts UTF-16 units, not bytes: the UTF-16 row below has 2 *
    // capacity + 2 bytes and is still shown.
    QTest::newRow("at the capacity") << "file" << QByteArray() << QByteArray("a") << capacity << shown << capacity
                                     << qint64(-1);
    QTest::newRow("one past the capacity")
        << "file" << QByteArray() << QByteArray("a") << capacity + 1 << over << qint64(-1) << qint64(-1);
    QTest::newRow("UTF-16 at the capacity")
        << "file" << QByteArray("\xFF\xFE") << QByteArray("a\0", 2) << capacity << shown << capacity << qint64(-1);
    // Four bytes and two UTF-16 units each: past the capacity in fewer bytes.
    QTest::newRow("emoji count twice") << "file" << QByteArray() << QByteArray("\xF0\x9F\x98\x80") << capacity / 2 + 1
                                       << over << qint64(-1) << qint64(-1);
    // A UTF-16 unit needs at most three UTF-8 bytes, so reading further could not change the
    // outcome. Of 3 * capacity + 100 bytes, the last 96 stay unread.
    QTest::newRow("read no further than the capacity can take")
        << "file" << QByteArray() << QByteArray("a") << 3 * capacity + 100 << over << qint64(-1) << 3 * capacity + 4;
    // The text is "a\nb", three units, yet 1 MiB of the file is kept: reading stops after the
    // chunk holding the NUL. A different chunk size would change this expected count.
    QTest::newRow("a NUL ends the reading at its chunk") << "file" << QByteArray("a\r\nb\0", 5) << QByteArray("x")
                                                         << qint64(3 << 20) << shown << qint64(3) << qint64(1 << 20);
    QTest::newRow("missing") << "missing" << QByteArray() << QByteArray() << qint64(0) << cannot << qint64(-1)
                             << qint64(0);
    QTest::newRow("a directory") << "directory" << QByteArray() << QByteArray() << qint64(0) << cannot << qint64(-1)
                                 << qint64(0);
    // The file opens and the step sees it, but the step's refusal gives the same outcome as a
    // missing file, with no bytes kept.
    QTest::newRow("refused once open") << "refused" << QByteArray("text") << QByteArray() << qint64(0) << cannot
                                       << qint64(-1) << qint64(0);
}

void TestTextEncoding::informationText()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(qint64, count);
    QFETCH(int, outcome);
    QFETCH(qint64, shown);
    QFETCH(qint64, read);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(kInformationTextFileName));
    // A count of zero leaves only the head, so the refused file holds just "text".
    const QByteArray bytes = head + unit.repeated(count);
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkdir(path));
    const bool file = kind == QLatin1String("file") || kind == QLatin1String("refused");
    if (file) {
        // The block closes the file on leaving, which flushes the buffered bytes to disk before
        // ReadInformationText opens the path.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    std::vector<off_t> opened;  // the size of each file the step saw
    // The step receives the opened file before its contents are read, and its return value decides
    // whether reading goes ahead.
    const InformationText text = ReadInformationText(path.toStdString(), [&](const RegularFile& regular) {
        opened.push_back(regular.Identity().size);
        return kind != QLatin1String("refused");
    });
    QCOMPARE(int(text.outcome), outcome);
    // The step must run exactly once for a regular file, even a refused one, and not at all for a
    // missing path or a directory.
    QCOMPARE(opened, file ? std::vector<off_t>{off_t(bytes.size())} : std::vector<off_t>{});
    QCOMPARE(qint64(text.bytes.size()), read < 0 ? qint64(bytes.size()) : read);
    // Past the capacity the text must be empty even though the bytes read are kept, so there is no
    // partly shown text.
    if (shown < 0)
        QVERIFY(text.text.empty());
    else
        QCOMPARE(qint64(Utf16Length(text.text)), shown);
}

QTEST_MAIN(TestTextEncoding)
#include "tst_textencoding.moc"
