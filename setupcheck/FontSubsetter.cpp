/*
 * Cuts a font down to a set of characters with HarfBuzz's subset library, which is opened at run
 * time, so a machine without it gets a message rather than a program that won't start.
 * LoadSubsetter fills a table of function pointers once and keeps it for the life of the process.
 * SubsetterReady asks only whether that worked; SubsetFont makes its calls through the table. A
 * failed load is remembered too and gives the same message again.
 */
#include "setupcheck/FontSubsetter.h"

#include <dlfcn.h>

namespace setupcheck {
namespace {

// HarfBuzz's C interface, as far as it is used here (stable since 2.0).
struct hb_blob_t;
// These types are never defined here: the code only hands their pointers back to the library.
struct hb_face_t;
struct hb_set_t;
struct hb_subset_input_t;

// The signatures must match the library's own, since dlsym gives a bare address and the compiler
// cannot check them.
struct Subsetter {
    hb_blob_t* (*blob_create_from_file)(const char*);
    unsigned (*blob_get_length)(hb_blob_t*);
    const char* (*blob_get_data)(hb_blob_t*, unsigned*);
    void (*blob_destroy)(hb_blob_t*);
    hb_face_t* (*face_create)(hb_blob_t*, unsigned);
    hb_blob_t* (*face_reference_blob)(hb_face_t*);
    unsigned (*face_get_glyph_count)(const hb_face_t*);
    void (*face_destroy)(hb_face_t*);
    hb_subset_input_t* (*input_create_or_fail)();
    hb_set_t* (*input_unicode_set)(hb_subset_input_t*);
    void (*input_destroy)(hb_subset_input_t*);
    void (*set_add)(hb_set_t*, unsigned);
    // hb_subset_or_fail from 2.9, hb_subset before it.
    hb_face_t* (*subset)(hb_face_t*, hb_subset_input_t*);
    // Hinting dropped (from 2.9): FreeType hints the wizard's text itself.
    void (*input_set_flags)(hb_subset_input_t*, unsigned);
};

constexpr unsigned kNoHinting = 0x1;

// The pointer type comes from the table's member, so each name must be paired with the right one.
// A name the library lacks leaves the member null.
template <typename Function> bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const Subsetter* LoadSubsetter(std::string& error)
{
    static Subsetter subsetter{};
    static std::string failed;
    static void* library = nullptr;
    // Set only after the table is filled, so a library here means a table ready for use.
    if (library) return &subsetter;
    if (!failed.empty()) {
        error = failed;
        return nullptr;
    }
    // Beside the HarfBuzz already loaded where its needs are met; where the
    // machine's subsetter is newer than that, in a namespace of its own,
    // with the machine's HarfBuzz (not under the address sanitizer, which
    // cannot follow a second namespace).
    constexpr const char* kName = "libharfbuzz-subset.so.0";
    // RTLD_NOW resolves every symbol at once, so an unmet need fails here with the "undefined
    // symbol" text tested below, not later in the middle of a call.
    void* loaded = ::dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    // Taken at once, as a later dl call replaces the message. If the second try fails too, this
    // first reason is the one told.
    std::string why = loaded ? "" : ::dlerror();
#if !defined(__SANITIZE_ADDRESS__)
    if (!loaded && why.find("undefined symbol") != std::string::npos)
        loaded = ::dlmopen(LM_ID_NEWLM, kName, RTLD_NOW | RTLD_LOCAL);
#endif
    if (!loaded) {
        failed = std::string("HarfBuzz's subsetter is not on this machine (") + (why.empty() ? "not found" : why)
            + "); it comes with HarfBuzz 2.0 or newer: libharfbuzz-subset0 on Debian and Ubuntu, harfbuzz on "
              "Fedora and Arch";
        error = failed;
        return nullptr;
    }
    // Filled aside and copied to the static table only when complete. For the subset call the
    // newer name is tried first, then the older.
    Subsetter s{};
    const bool found = Find(loaded, "hb_blob_create_from_file", s.blob_create_from_file)
        && Find(loaded, "hb_blob_get_length", s.blob_get_length) && Find(loaded, "hb_blob_get_data", s.blob_get_data)
        && Find(loaded, "hb_blob_destroy", s.blob_destroy) && Find(loaded, "hb_face_create", s.face_create)
        && Find(loaded, "hb_face_reference_blob", s.face_reference_blob)
        && Find(loaded, "hb_face_get_glyph_count", s.face_get_glyph_count)
        && Find(loaded, "hb_face_destroy", s.face_destroy)
        && Find(loaded, "hb_subset_input_create_or_fail", s.input_create_or_fail)
        && Find(loaded, "hb_subset_input_unicode_set", s.input_unicode_set)
        && Find(loaded, "hb_subset_input_destroy", s.input_destroy) && Find(loaded, "hb_set_add", s.set_add)
        && (Find(loaded, "hb_subset_or_fail", s.subset) || Find(loaded, "hb_subset", s.subset));
    if (!found) {
        ::dlclose(loaded);
        failed = "this machine's HarfBuzz subsetter is too old (it lacks what HarfBuzz 2.0 has)";
        error = failed;
        return nullptr;
    }
    // Left out of the test above, since the library can do without it: the pointer then stays null
    // and SubsetFont skips the call.
    Find(loaded, "hb_subset_input_set_flags", s.input_set_flags);
    subsetter = s;
    library = loaded;
    return &subsetter;
}

}  // namespace

bool SubsetterReady(std::string& error) { return LoadSubsetter(error) != nullptr; }

// Returns the new font's bytes, or an empty string with the reason in error.
std::string SubsetFont(const std::string& file, int face, const std::set<char32_t>& characters, std::string& error)
{
    const Subsetter* hb = LoadSubsetter(error);
    if (!hb) return {};
    hb_blob_t* blob = hb->blob_create_from_file(file.c_str());
    hb_face_t* source = hb->face_create(blob, static_cast<unsigned>(face));
    // The face holds its own reference to the blob, so this one can be given up at once.
    hb->blob_destroy(blob);
    std::string bytes;
    // HarfBuzz hands back an empty face rather than null for a file it cannot read, so a glyph
    // count of 0 is the sign of failure.
    if (hb->face_get_glyph_count(source) == 0) {
        error = "HarfBuzz cannot read it";
    } else if (hb_subset_input_t* input = hb->input_create_or_fail()) {
        // The set belongs to the input and goes with it, so it is not destroyed here.
        hb_set_t* unicodes = hb->input_unicode_set(input);
        for (char32_t c : characters) hb->set_add(unicodes, c);
        if (hb->input_set_flags) hb->input_set_flags(input, kNoHinting);
        if (hb_face_t* cut = hb->subset(source, input)) {
            hb_blob_t* result = hb->face_reference_blob(cut);
            unsigned length = 0;
            const char* data = hb->blob_get_data(result, &length);
            // Copied while result is still held, because data points into it.
            if (data && length) bytes.assign(data, length);
            hb->blob_destroy(result);
            hb->face_destroy(cut);
        }
        hb->input_destroy(input);
        // Covers both a subset call that gave no face and one whose face held no data.
        if (bytes.empty()) error = "HarfBuzz could not cut it down";
    } else {
        error = "HarfBuzz is out of memory";
    }
    hb->face_destroy(source);
    return bytes;
}

}  // namespace setupcheck
