#pragma once

// FontLicence: whether a font's licence lets a cut-down copy of it go out
// with the wizard, read from the font itself: its licence's name and address
// (the name table's entries 13 and 14) and its embedding rights (OS/2
// fsType). The SIL Open Font License allows it; a font that says nothing, or
// names another licence, is left alone, since its terms are unknown here.

#include <string>

namespace setupcheck {

struct FontLicence {
    bool passesOn = false;  // the SIL Open Font License, embedding not restricted
    std::string family;
    std::string copyright;  // the name table's notice (entry 0)
    std::string description;  // entry 13, as the font states it
    std::string address;  // entry 14
    std::string why;  // where it does not pass on: what the font says instead
};

FontLicence ReadFontLicence(const std::string& file, int face);

}  // namespace setupcheck
