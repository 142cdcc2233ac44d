// The profile reader as built for Windows, held to the system's own profile
// service (GetPrivateProfileStringA) on the same files: a table of the cases
// that tell readers apart, then a bounded run of random files and lookups.
// Under Wine here, the service is Wine's.

#include "setupfiles/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <windows.h>

namespace {

// The wizard's lookups take at most this many bytes, as the system's do
// with a buffer of this size (the last is the terminating NUL).
constexpr DWORD kBuffer = 2048;

std::string ServiceAnswer(const QString& path, const std::string& section, const std::string& key)
{
    std::string buffer(kBuffer, '\0');
    const std::string file = QDir::toNativeSeparators(path).toStdString();
    const DWORD n
        = GetPrivateProfileStringA(section.c_str(), key.c_str(), "dflt", buffer.data(), kBuffer, file.c_str());
    buffer.resize(n);
    return buffer;
}

std::string ReaderAnswer(const QString& path, const std::string& section, const std::string& key)
{
    return setupfiles::ProfileFile(QDir::toNativeSeparators(path).toStdString())
        .ReadProfileString(section, key, "dflt");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Where this reader and Wine's knowingly part (docs/windows.md): Wine drops a
// section line without its closing bracket, where the reader takes the
// name up to the line's end; Wine keeps a line without an equals sign as a
// key with no value, whose lookup gives the default, where the reader skips
// the line; and Wine files keys before the first section under the empty
// name, which the reader never answers.
bool WineParts(const QByteArray& contents, const std::string& section)
{
    if (section.empty()) return true;
    QByteArray text = contents;
    text.replace("\r\n", "\n").replace('\r', '\n');
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';')) continue;
        if (trimmed.startsWith('[') ? !trimmed.contains(']') : !trimmed.contains('=')) return true;
    }
    return false;
}

QByteArray Printable(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes).toPercentEncoding(" []=;#\"'");
}

}  // namespace

class TestProfileService : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void table_data();
    void table();
    void randomFiles();

private:
    QTemporaryDir dir_;
};

void TestProfileService::table_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");

    const auto row = [](const char* name, const QByteArray& contents, const char* section, const char* key) {
        QTest::newRow(name) << contents << QByteArray(section) << QByteArray(key);
    };
    row("title", "[Info]\r\nWindowTitle=Acme Station 5\r\n", "Info", "WindowTitle");
    row("section and key in other cases", "[iNFO]\nwINDOWtITLE=x\n", "Info", "WindowTitle");
    row("missing section", "[Info]\nWindowTitle=x\n", "Other", "WindowTitle");
    row("missing key", "[Info]\nWindowTitle=x\n", "Info", "Title");
    row("empty value", "[Info]\nWindowTitle=\n", "Info", "WindowTitle");
    row("spaces around key and value", "[Info]\n  WindowTitle  =  a b  \n", "Info", "WindowTitle");
    row("tabs around key and value", "[Info]\n\tWindowTitle\t=\ta\tb\t\n", "Info", "WindowTitle");
    row("spaces inside the brackets", "[ Info ]\nWindowTitle=x\n", "Info", "WindowTitle");
    row("text after the closing bracket", "[Info] trailing\nWindowTitle=x\n", "Info", "WindowTitle");
    row("first of two equal keys", "[S]\nk=1\nk=2\n", "S", "k");
    row("a section given twice", "[S]\na=1\n[T]\nb=2\n[S]\nc=3\n", "S", "c");
    row("double quotes around a value", "[S]\nk=\"quoted\"\n", "S", "k");
    row("single quotes around a value", "[S]\nk='quoted'\n", "S", "k");
    row("one double quote", "[S]\nk=\"open\n", "S", "k");
    row("a comment line", "[S]\n;k=1\nk=2\n", "S", "k");
    row("a semicolon after a value", "[S]\nk=1 ;note\n", "S", "k");
    row("an equals sign in the value", "[S]\nk=a=b\n", "S", "k");
    row("a line without an equals sign, another key", "[S]\nj\nk=2\n", "S", "k");
    row("key before any section", "k=1\n[S]\nk=2\n", "S", "k");
    row("lone CR line ends", "[S]\rk=1\rj=2\r", "S", "j");
    row("no final line end", "[S]\nk=last", "S", "k");
    row("value of 3000 characters", "[S]\nk=" + QByteArray(3000, 'x') + "\n", "S", "k");
    row("value of 2047 characters", "[S]\nk=" + QByteArray(2047, 'x') + "\n", "S", "k");
    row("install entries", "[POST]\ninstall1=a,b\ninstall2=none\n[COMMON]\na=A\n", "POST", "install1");
    row("Windows-1252 bytes", "[S]\nk=caf\xe9 \x80\n", "S", "k");
    row("empty file", "", "S", "k");
}

void TestProfileService::table()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    const QString path = dir_.filePath(QStringLiteral("table.dat"));
    WriteFile(path, contents);
    QCOMPARE(Printable(ReaderAnswer(path, section.toStdString(), key.toStdString())),
             Printable(ServiceAnswer(path, section.toStdString(), key.toStdString())));
}

void TestProfileService::randomFiles()
{
    // Files made of the bytes the rules turn on, and lookups of the names
    // they are likely to hold; the same files every run.
    static constexpr std::string_view kPieces[]
        = {"[", "]", "=", ";", " ", "\t", "\r\n", "\n", "\r", "a", "A", "b", "ab", "\"", "'", "x", "1", ",", "#"};
    static constexpr const char* kNames[] = {"a", "A", "b", "ab", "", " a", "x", "a b"};
    QRandomGenerator random(20270104);
    const QString path = dir_.filePath(QStringLiteral("random.dat"));
    int compared = 0, parted = 0;
    for (int file = 0; file < 1500; ++file) {
        QByteArray contents;
        const int pieces = random.bounded(1, 60);
        for (int i = 0; i < pieces; ++i) {
            const std::string_view piece = kPieces[random.bounded(int(std::size(kPieces)))];
            contents.append(piece.data(), qsizetype(piece.size()));
        }
        WriteFile(path, contents);
        for (int lookup = 0; lookup < 8; ++lookup) {
            const std::string section = kNames[random.bounded(int(std::size(kNames)))];
            const std::string key = kNames[random.bounded(int(std::size(kNames)))];
            const std::string reader = ReaderAnswer(path, section, key);
            const std::string service = ServiceAnswer(path, section, key);
            if (reader != service && WineParts(contents, section)) {
                ++parted;
            } else if (reader != service) {
                qWarning("file %s, [%s] %s", Printable(contents.toStdString()).constData(), section.c_str(),
                         key.c_str());
                QCOMPARE(Printable(reader), Printable(service));
            }
            ++compared;
        }
    }
    QCOMPARE(compared, 1500 * 8);
    qInfo("%d lookups answered alike, %d where Wine knowingly parts", compared - parted, parted);
}

QTEST_GUILESS_MAIN(TestProfileService)
#include "tst_profileservice.moc"
