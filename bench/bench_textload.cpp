// How long a text.dat at the text box's capacity takes to show on the
// information page: the load and the first paint.

#include "setupfiles/InformationText.h"
#include "toolkit/Application.h"
#include "toolkit/TextFile.h"
#include "wizard/InfoForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        // Lines of prose, as a licence or a manual would have.
        std::ofstream out(std::string(setupfiles::kInformationTextFileName), std::ios::binary);
        const std::string line = "The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.\r\n";
        for (size_t written = 0; written + line.size() <= toolkit::kTextBoxCapacity; written += line.size())
            out << line;
    }
    toolkit::TApplication app(dir.filePath(QStringLiteral("Setup")).toStdString());

    QElapsedTimer clock;
    clock.start();
    auto* page = app.CreateForm<TInstallationInformationForm>();
    const qint64 loaded = clock.elapsed();
    page->show();
    page->grab();  // the first paint
    const qint64 shown = clock.elapsed();
    std::printf("text.dat of %zu bytes (the capacity): loaded in %lld ms, on screen in %lld ms\n",
                toolkit::kTextBoxCapacity, static_cast<long long>(loaded), static_cast<long long>(shown));
    return 0;
}
