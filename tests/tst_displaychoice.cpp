// Which platform the program asks Qt for, from the environment, the plugins
// at hand and the display servers' answers; and the one line where none
// can work.

#include "toolkit/DisplayChoice.h"

#include <QTest>

using toolkit::ChooseDisplay;
using toolkit::DisplaySurroundings;

namespace {

// "unset", "", or a value.
std::optional<std::string> Variable(const QString& value)
{
    // Only the word unset means no variable; an empty text would be a variable that is set but
    // empty.
    if (value == QLatin1String("unset")) return std::nullopt;
    return value.toStdString();
}

}  // namespace

// Feeds ChooseDisplay made-up surroundings: the variables are plain values, while the plugins, the
// servers and the compositor's offers are lambdas. No real display is needed, and the lambdas can
// count how often they are called. A method ending in _data supplies the rows for the test it is
// named after.
class TestDisplayChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void eachServerIsAskedOnce();
    void titleBarsOfTheCompositor_data();
    void titleBarsOfTheCompositor();
    void inputWithoutAKeyboardAtEachFocus_data();
    void inputWithoutAKeyboardAtEachFocus();
};

// Each row lists its values in the order of the addColumn calls. Rows that expect a platform leave
// failure empty; rows where nothing works leave platforms empty and give a part of the message.
void TestDisplayChoice::choice_data()
{
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("waylandTakes");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("x11Takes");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("failure");  // a part of the line
    QTest::addColumn<bool>("seat");  // the Wayland compositor offers one
    QTest::addColumn<bool>("compose");  // the compose input serves in place of Qt's Wayland text input

    // The plugins of a usual row; rows about other sets bring their own list. It must stay without
    // eglfs, or the row asking for that would no longer test a missing platform.
    const QStringList shipped = {"xcb", "wayland", "offscreen"};
    // Both servers accept, so both are named. Qt tries such a list from left to right, which
    // leaves X11 as the fallback.
    QTest::newRow("a Wayland session: Wayland, then X11")
        << "unset"
        << "wayland-0" << true << ":0" << true << shipped << "wayland;xcb"
        << "" << true << false;
    QTest::newRow("an X11 session") << "unset"
                                    << "unset" << false << ":0" << true << shipped << "xcb"
                                    << "" << true << false;
    QTest::newRow("Wayland without XWayland") << "unset"
                                              << "wayland-0" << true << "unset" << false << shipped << "wayland"
                                              << "" << true << false;
    // A wish that cannot be met is no error: wayland is dropped and xcb, which works, is chosen
    // without a failure message.
    QTest::newRow("QT_QPA_PLATFORM=wayland on an X11 session") << "wayland"
                                                               << "unset" << false << ":0" << true << shipped << "xcb"
                                                               << "" << true << false;
    // A value in WAYLAND_DISPLAY is not enough. The server refuses, so Wayland is left out.
    QTest::newRow("a Wayland socket that is gone, X11 there")
        << "unset"
        << "wayland-9" << false << ":0" << true << shipped << "xcb"
        << "" << true << false;
    // The wish changes the order, not the set: xcb moves to the front and wayland stays behind it
    // as the fallback.
    QTest::newRow("asked for X11 on a Wayland session with XWayland")
        << "xcb"
        << "wayland-0" << true << ":0" << true << shipped << "xcb;wayland"
        << "" << true << false;
    QTest::newRow("a platform the folder lacks") << "eglfs"
                                                 << "unset" << false << ":0" << true << shipped << "xcb"
                                                 << "" << true << false;
    QTest::newRow("nonsense") << "no such thing!"
                              << "wayland-0" << true << "unset" << false << shipped << "wayland"
                              << "" << true << false;
    // The entry matches the plugin xcb despite its capitals and its option, yet comes out exactly
    // as written. It also counts as xcb, so no second one is added behind it.
    QTest::newRow("options kept, names in any case") << "XCB:nomitshm"
                                                     << "unset" << false << ":0" << true << shipped << "XCB:nomitshm"
                                                     << "" << true << false;
    // Splits into three entries, of which two are blank; only the trimmed middle one is left.
    QTest::newRow("a list with blanks and empty entries") << " ; xcb ;"
                                                          << "unset" << false << ":0" << true << shipped << "xcb"
                                                          << "" << true << false;
    // Needs no server: both variables are unset and both servers would refuse, and still the
    // choice succeeds.
    QTest::newRow("offscreen, asked for") << "offscreen"
                                          << "unset" << false << "unset" << false << shipped << "offscreen"
                                          << "" << true << false;
    // The Wayland server would accept, but without the plugin its name must not appear in the
    // list.
    QTest::newRow("Qt without its Wayland plugin, on Wayland with XWayland")
        << "unset"
        << "wayland-0" << true << ":0" << true << QStringList{"xcb"} << "xcb"
        << "" << true << false;

    // Qt reads the names in lower case, and so does the choice.
    QTest::newRow("Wayland, capitalised, on a Wayland session")
        << "Wayland"
        << "wayland-0" << true << ":0" << true << shipped << "Wayland;xcb"
        << "" << true << false;
    QTest::newRow("WAYLAND on a Wayland session") << "WAYLAND"
                                                  << "wayland-0" << true << ":0" << true << shipped << "WAYLAND;xcb"
                                                  << "" << true << false;
    QTest::newRow("XCB on a Wayland session") << "XCB"
                                              << "wayland-0" << true << ":0" << true << shipped << "XCB;wayland"
                                              << "" << true << false;
    // The missing seat leaves the platform list as it was and only turns composeInput on.
    QTest::newRow("a compositor without a seat") << "unset"
                                                 << "wayland-0" << true << ":0" << true << shipped << "wayland;xcb"
                                                 << "" << false << true;
    QTest::newRow("a compositor without a seat, QT_QPA_PLATFORM=Wayland")
        << "Wayland"
        << "wayland-0" << true << ":0" << true << shipped << "Wayland;xcb"
        << "" << false << true;
    // The egl variant counts as Wayland as well: composeInput is on, and plain wayland follows as
    // a fallback.
    QTest::newRow("a compositor without a seat, WAYLAND-EGL")
        << "WAYLAND-EGL"
        << "wayland-0" << true << "unset" << false << QStringList{"wayland", "wayland-egl"} << "WAYLAND-EGL;wayland"
        << "" << false << true;
    // With X11 in front, the compositor's lack of a seat does not matter, so composeInput stays
    // off although wayland is still in the list.
    QTest::newRow("a compositor without a seat, X11 asked for")
        << "XCB"
        << "wayland-0" << true << ":0" << true << shipped << "XCB;wayland"
        << "" << false << false;

    // The offscreen plugin is at hand here too, but it is not chosen unless asked for. The message
    // gives a reason for each display.
    QTest::newRow("no display at all") << "unset"
                                       << "unset" << false << "unset" << false << shipped << ""
                                       << "no display: neither a Wayland nor an X11 display could be opened "
                                          "(WAYLAND_DISPLAY is not set, DISPLAY is not set)"
                                       << true << false;
    // A variable that is set appears with its value in quotes, followed by the server's own
    // answer.
    QTest::newRow("a DISPLAY that names no server")
        << "unset"
        << "unset" << false << ":42" << false << shipped << ""
        << "(WAYLAND_DISPLAY is not set, DISPLAY \":42\": refused)" << true << false;
    QTest::newRow("both gone") << "unset"
                               << "wayland-9" << false << ":42" << false << shipped << ""
                               << "(WAYLAND_DISPLAY \"wayland-9\": refused, DISPLAY \":42\": refused)" << true << false;
    // A wish that matches no plugin is reported after the two displays. The expected text starts
    // inside the bracket, since only a part is compared.
    QTest::newRow("nonsense and nothing else")
        << "nonsense"
        << "unset" << false << "unset" << false << shipped << ""
        << "DISPLAY is not set, QT_QPA_PLATFORM names \"nonsense\", which is not here)" << true << false;
    // The server would accept here, so the message has to blame the missing platform and not the
    // server.
    QTest::newRow("Wayland without its plugin")
        << "unset"
        << "wayland-0" << true << "unset" << false << QStringList{"xcb"} << ""
        << "WAYLAND_DISPLAY \"wayland-0\": the platform to open it with is not here" << true << false;
    // An explicit wish is tried even without WAYLAND_DISPLAY, so the message holds both facts: not
    // set, and refused. DISPLAY, which nobody asked for, is only reported as not set.
    QTest::newRow("QT_QPA_PLATFORM=wayland, nothing there")
        << "wayland"
        << "unset" << false << "unset" << false << shipped << ""
        << "(WAYLAND_DISPLAY is not set: refused, DISPLAY is not set)" << true << false;
}

void TestDisplayChoice::choice()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, waylandTakes);
    QFETCH(QString, display);
    QFETCH(bool, x11Takes);
    QFETCH(QStringList, plugins);
    QFETCH(QString, platforms);
    QFETCH(QString, failure);
    QFETCH(bool, seat);
    QFETCH(bool, compose);
    // Counts the calls to the last lambda below, the one that reports what the compositor offers.
    int seatAsked = 0;
    const DisplaySurroundings surroundings{
        Variable(qpaPlatform),
        Variable(waylandDisplay),
        Variable(display),
        [&](const std::string& name) { return plugins.contains(QString::fromStdString(name)); },
        [&]() -> std::optional<std::string> { return waylandTakes ? std::nullopt : std::optional("refused"); },
        [&]() -> std::optional<std::string> { return x11Takes ? std::nullopt : std::optional("refused"); },
        [&] {
            ++seatAsked;
            // The second value says that no title bars are offered; the text input members are
            // left out, so composeInput depends on the seat alone.
            return DisplaySurroundings::WaylandOffers{seat, false};
        }};
    const toolkit::DisplayChoice choice = ChooseDisplay(surroundings);
    QCOMPARE(QString::fromStdString(choice.platforms), platforms);
    // The first name decides: "WAYLAND;xcb" counts as Wayland, "xcb;wayland" and an empty list do
    // not.
    QCOMPARE(choice.wayland(), platforms.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive));
    QCOMPARE(choice.composeInput, compose);
    // The compositor is asked exactly once where Wayland leads, and not at all where X11 leads or
    // nothing works.
    QCOMPARE(seatAsked, choice.wayland() ? 1 : 0);
    if (failure.isEmpty())
        QVERIFY2(choice.failure.empty(), choice.failure.c_str());
    else
        QVERIFY2(QString::fromStdString(choice.failure).contains(failure), choice.failure.c_str());
}

void TestDisplayChoice::titleBarsOfTheCompositor_data()
{
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<bool>("titleBars");  // the compositor offers to draw them
    QTest::addColumn<bool>("compositorTitleBars");
    // With no wish and both servers accepting, Wayland leads, so the compositor's offer passes
    // straight through to the result.
    QTest::newRow("KWin or sway") << "unset" << true << true;
    QTest::newRow("GNOME or weston: Qt draws them") << "unset" << false << false;
    // The offer is there, but X11 leads the list, so it must not be taken up.
    QTest::newRow("X11 asked for, KWin there") << "xcb" << true << false;
}

void TestDisplayChoice::titleBarsOfTheCompositor()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(bool, titleBars);
    QFETCH(bool, compositorTitleBars);
    // All plugins are present and both servers accept; only the wish and the title bar offer vary
    // between rows.
    const DisplaySurroundings surroundings{Variable(qpaPlatform),
                                           std::string("wayland-0"),
                                           std::string(":0"),
                                           [](const std::string&) { return true; },
                                           [] { return std::optional<std::string>(); },
                                           [] { return std::optional<std::string>(); },
                                           [&] {
                                               return DisplaySurroundings::WaylandOffers{true, titleBars};
                                           }};
    QCOMPARE(ChooseDisplay(surroundings).compositorTitleBars, compositorTitleBars);
}

// The four rows cover every pair of the two offers. Only text input 1 without a later version
// turns composeInput on.
void TestDisplayChoice::inputWithoutAKeyboardAtEachFocus_data()
{
    QTest::addColumn<bool>("textInputV1");
    QTest::addColumn<bool>("laterTextInput");
    QTest::addColumn<bool>("compose");
    // weston's on-screen keyboard would cover the progress page's Exit as
    // the page opens, its log taking the focus.
    QTest::newRow("weston: text input 1 alone") << true << false << true;
    // A later version beside version 1 is enough to keep Qt's own text input.
    QTest::newRow("KWin: 1, 2 and 3, Qt takes 2") << true << true << false;
    QTest::newRow("GNOME, sway: 3") << false << true << false;
    QTest::newRow("cage: none") << false << false << false;
}

void TestDisplayChoice::inputWithoutAKeyboardAtEachFocus()
{
    QFETCH(bool, textInputV1);
    QFETCH(bool, laterTextInput);
    QFETCH(bool, compose);
    // Only Wayland can be opened, so it leads in each row and the compositor's offers count.
    const DisplaySurroundings surroundings{
        std::nullopt,
        std::string("wayland-0"),
        std::nullopt,
        [](const std::string&) { return true; },
        [] { return std::optional<std::string>(); },
        [] { return std::optional<std::string>("refused"); },
        [&] {
            // The seat is present in every row; without one composeInput would be on for that
            // reason and hide what the text input offers do.
            return DisplaySurroundings::WaylandOffers{true, false, textInputV1, laterTextInput};
        }};
    QCOMPARE(ChooseDisplay(surroundings).composeInput, compose);
}

void TestDisplayChoice::eachServerIsAskedOnce()
{
    int waylandAsked = 0, x11Asked = 0;
    // Two of the three entries are Wayland platforms, so a choice that asked the server per entry
    // would count 2 below.
    const DisplaySurroundings surroundings{std::string("wayland;xcb;wayland-egl"),
                                           std::string("wayland-0"),
                                           std::string(":0"),
                                           [](const std::string&) { return true; },
                                           [&]() -> std::optional<std::string> {
                                               ++waylandAsked;
                                               // A refusal is the telling case: the second Wayland
                                               // entry has to reuse it instead of trying again.
                                               return "refused";
                                           },
                                           [&]() -> std::optional<std::string> {
                                               ++x11Asked;
                                               return std::nullopt;
                                           },
                                           [] { return DisplaySurroundings::WaylandOffers{}; }};
    // The one refusal removes both wayland and wayland-egl, and xcb is left alone.
    QCOMPARE(QString::fromStdString(ChooseDisplay(surroundings).platforms), QStringLiteral("xcb"));
    QCOMPARE(waylandAsked, 1);
    // X11 is both wished for and part of the usual choice, and still gets a single question.
    QCOMPARE(x11Asked, 1);
}

// Runs on a QCoreApplication, which loads no platform plugin, so the test itself works without a
// display. The include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
