// libicui18n in the shipped folder: the 18 functions Qt's core library takes
// from ICU's i18n library, each failing as the real one fails there. The
// shipped ICU data holds no collation and no time-zone item
// (packaging/icudata-keep.txt), so ICU's own i18n code can open neither a
// collator nor a calendar: QCollator then compares code points and QTimeZone
// names zones by their abbreviations. This library does the same without
// 3.9 MB of code that could do nothing more. It needs no C library.

#include <cstdint>

#ifndef ICU_VERSION
#error "ICU_VERSION names the ICU release whose symbols Qt's core asks for (72 for libicui18n.so.72)"
#endif

// ICU's C names carry its release: ucol_open_72.
#define ICU_NAME_(name, version) name##_##version
#define ICU_NAME(name, version) ICU_NAME_(name, version)
#define ICU(name) ICU_NAME(name, ICU_VERSION)
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using UChar = char16_t;
using UErrorCode = int;
using UBool = std::int8_t;
using UDate = double;
// What ICU reports where its data has no such item.
constexpr UErrorCode kFileAccessError = 4;  // U_FILE_ACCESS_ERROR

// ICU's functions do nothing once an error is set, and set one otherwise.
bool Fail(UErrorCode* status)
{
    if (!status || *status > 0) return false;
    *status = kFileAccessError;
    return false;
}

}  // namespace

// Collation: no collator opens.
EXPORT void* ICU(ucol_open)(const char*, UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
EXPORT void ICU(ucol_close)(void*) {}
EXPORT void ICU(ucol_setAttribute)(void*, int, int, UErrorCode* status) { Fail(status); }
EXPORT int ICU(ucol_strcoll)(const void*, const UChar*, std::int32_t, const UChar*, std::int32_t) { return 0; }
EXPORT std::int32_t ICU(ucol_getSortKey)(const void*, const UChar*, std::int32_t, std::uint8_t*, std::int32_t)
{
    return 0;
}

// Calendars and time zones: no calendar opens, no zone is listed.
EXPORT void* ICU(ucal_open)(const UChar*, std::int32_t, const char*, int, UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
EXPORT void* ICU(ucal_clone)(const void*, UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
EXPORT void ICU(ucal_close)(void*) {}
EXPORT std::int32_t ICU(ucal_getDSTSavings)(const UChar*, UErrorCode* status) { return Fail(status), 0; }
EXPORT std::int32_t ICU(ucal_getDefaultTimeZone)(UChar*, std::int32_t, UErrorCode* status) { return Fail(status), 0; }
EXPORT std::int32_t ICU(ucal_getTimeZoneDisplayName)(const void*, int, const char*, UChar*, std::int32_t,
                                                     UErrorCode* status)
{
    return Fail(status), 0;
}
EXPORT UBool ICU(ucal_getTimeZoneTransitionDate)(const void*, int, UDate*, UErrorCode* status) { return Fail(status); }
EXPORT std::int32_t ICU(ucal_get)(const void*, int, UErrorCode* status) { return Fail(status), 0; }
EXPORT UBool ICU(ucal_inDaylightTime)(const void*, UErrorCode* status) { return Fail(status); }
EXPORT void ICU(ucal_setMillis)(void*, UDate, UErrorCode* status) { Fail(status); }
EXPORT void* ICU(ucal_openCountryTimeZones)(const char*, UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
EXPORT void* ICU(ucal_openTimeZoneIDEnumeration)(int, const char*, const std::int32_t*, UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
EXPORT void* ICU(ucal_openTimeZones)(UErrorCode* status)
{
    Fail(status);
    return nullptr;
}
