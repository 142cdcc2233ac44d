/*
 * Joins a message's parts in fixed buffers, cutting off what does not fit, and writes it to
 * standard error before the dialog, which holds up the exit until it is closed.
 */
#include "launcher/Complaint.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace launcher {

namespace {

// Newlines become spaces to keep the message on one line; line must already be terminated, and
// room counts the terminator.
void Append(char* line, size_t room, const char* text)
{
    const size_t used = std::strlen(line);
    for (size_t i = used; *text && i + 1 < room; ++i, ++text) {
        line[i] = *text == '\n' ? ' ' : *text;
        line[i + 1] = '\0';
    }
}

// A dialog tool of the desktop's, if it has one; nothing where it has none.
void ShowBox(const char* line)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    char text[1200] = "--text=";
    Append(text, sizeof text, line);
    const char* const tools[][5]
        = {{"zenity", "--error", "--no-markup", text, nullptr}, {"kdialog", "--error", line, nullptr, nullptr}};
    for (const auto& tool : tools) {
        const pid_t child = ::fork();
        if (child < 0) return;
        if (child == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execvp(tool[0], const_cast<char* const*>(tool));
            ::_exit(127);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0) {}
        // The child exits with 127 when execvp fails, so a missing zenity leads on to kdialog.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 127) return;
    }
}

}  // namespace

void Complain(const char* name, const char* const* parts)
{
    char line[1024] = "";
    for (; *parts; ++parts) Append(line, sizeof line, *parts);
    char out[1100] = "";
    Append(out, sizeof out, name);
    Append(out, sizeof out, ": ");
    Append(out, sizeof out, line);
    size_t length = std::strlen(out);
    // out holds at most 1099 characters, so the newline at worst replaces the terminator, which
    // write does not need.
    out[length++] = '\n';
    if (::write(2, out, length) < 0) {}
    ShowBox(line);
    std::exit(1);
}

}  // namespace launcher
