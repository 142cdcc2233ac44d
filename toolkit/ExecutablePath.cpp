#include "toolkit/ExecutablePath.h"

#include <unistd.h>

#include <vector>

namespace toolkit {

std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);  // may have been cut: try again with room to spare
    }
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

QString TitleFromFileName(const QString& fileName)
{
    QString title = fileName.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return title.left(1) + title.mid(1).toLower();
}

}  // namespace toolkit
