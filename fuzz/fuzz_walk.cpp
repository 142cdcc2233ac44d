// The install script walk on arbitrary install.dat bytes: it ends, each entry
// is what the lookups (the reference's) return, its name the text before its
// value's first comma, and it stops where the script says. And the same bytes
// as a settings.dat: its title and language, read together, are what the
// lookups return, and the language is read as the catalogue a tag chooses.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/InstallScript.h"
#include "setupfiles/LanguageSetting.h"
#include "setupfiles/SettingsFile.h"
#include "tests/reference/ReferenceProfile.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const std::string path = "/dev/shm/fuzz_walk." + std::to_string(::getpid()) + ".dat";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));

    std::vector<setupfiles::ScriptEntry> entries;
    const setupfiles::WalkStop stop = setupfiles::WalkInstallScript(
        setupfiles::ProfileFile(path), [&](const setupfiles::ScriptEntry& entry) { entries.push_back(entry); });

    // The reference rescans the file for each lookup: it checks the first
    // entries and the end; the real lookups check every entry.
    const setupfiles::ProfileFile script(path);
    const auto lookUp = [&](const char* section, const std::string& key, size_t entry) {
        const std::string real = script.ReadProfileString(section, key, "none");
        if (entry < 8) {
            const std::string expected = reference::ReadProfileString(bytes, section, key, "none");
            fuzz::Require(real == expected, "a lookup answers as the reference does", key);
        }
        return real;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const setupfiles::ScriptEntry& entry = entries[i];
        fuzz::Require(entry.number == i + 1, "entries are numbered from 1 without gaps", bytes);
        fuzz::Require(entry.value == lookUp("POST", "install" + std::to_string(i + 1), i), "the entry is its lookup",
                      entry.value);
        fuzz::Require(entry.value != "none", "\"none\" ends the walk", bytes);
        const size_t comma = entry.value.find(',');
        fuzz::Require(entry.name == (comma == std::string::npos ? std::string() : entry.value.substr(0, comma)),
                      "the name is the text before the first comma", entry.value);
        fuzz::Require(entry.common == lookUp("COMMON", entry.name, i), "the second line is the COMMON lookup",
                      entry.name);
    }
    const std::string stopKey = "install" + std::to_string(entries.size() + 1);
    fuzz::Require(stop.number == entries.size() + 1, "the walk stops after its last entry", bytes);
    fuzz::Require(lookUp("POST", stopKey, 0) == "none", "the walk stops only at a missing entry or \"none\"", bytes);
    fuzz::Require((stop.reason == setupfiles::WalkStop::NoneEntry)
                      == (reference::ReadProfileString(bytes, "POST", stopKey, "") == "none"),
                  "the stop says whether the entry was \"none\" or missing", bytes);

    const setupfiles::WizardSettings settings = setupfiles::ReadSettings(script);
    const std::string title = reference::ReadProfileString(bytes, "Info", "WindowTitle", "\n");
    fuzz::Require(settings.title.value_or("\n") == title, "the title read with the language is its lookup", title);
    const std::string language = reference::ReadProfileString(bytes, "Info", "Language", "");
    fuzz::Require(settings.language == language, "the language read with the title is its lookup", language);
    const setupfiles::LanguageSetting setting = setupfiles::ParseLanguageSetting(settings.language);
    const bool plain = setting.language.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-_.@") == std::string::npos;
    const bool byScript = setting.language == "zh_Hans" || setting.language == "zh_Hant"
        || setting.language == "sr_Cyrl" || setting.language == "sr_Latn";
    fuzz::Require(
        (plain ? setting.language != "zh" && setting.language != "sr" : byScript)
            && (setting.kind == setupfiles::LanguageSetting::Tag ? setting.language != "en" : setting.language.empty()),
        "a tag's catalogue is its first subtag in lower case, or Chinese's or Serbian's by script", settings.language);
    return 0;
}
