#include "setupfiles/Authenticode.h"

#include "setupfiles/RegularFile.h"
#include "setupfiles/TextEncoding.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace setupfiles {
namespace {

// DER's tags met on the way to the signer's subject.
constexpr unsigned kInteger = 0x02, kOid = 0x06, kSequence = 0x30, kSet = 0x31;
constexpr unsigned kExplicit0 = 0xa0, kImplicit1 = 0xa1, kKeyIdentifier = 0x80;
// 1.2.840.113549.1.7.2, PKCS#7 signedData.
constexpr std::string_view kSignedData = "\x2a\x86\x48\x86\xf7\x0d\x01\x07\x02";

// A signature is a few kilobytes; a table larger than this is not one.
constexpr size_t kLargestTable = 1 << 20;
constexpr int kPkcsSignedData = 2;  // WIN_CERT_TYPE_PKCS_SIGNED_DATA

unsigned Byte(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }
size_t Le(const unsigned char* bytes, size_t count)
{
    size_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// One DER element: its tag, its contents, and the whole of it (issuers are
// compared byte for byte).
struct Element {
    unsigned tag = 0;
    std::string_view contents;
    std::string_view whole;
};

// The elements of a DER text one after the other; nothing where the next
// does not read (a length past the end, an indefinite length, which DER
// forbids, or a tag of several bytes, which these structures never use).
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::optional<Element> Next()
    {
        if (rest_.size() < 2 || (Byte(rest_, 0) & 0x1f) == 0x1f) return std::nullopt;
        size_t at = 2;
        size_t length = Byte(rest_, 1);
        if (length & 0x80) {
            const size_t count = length & 0x7f;
            if (count == 0 || count > 4 || rest_.size() < at + count) return std::nullopt;
            length = 0;
            for (size_t i = 0; i < count; ++i) length = length << 8 | Byte(rest_, at++);
        }
        if (length > rest_.size() - at) return std::nullopt;
        const Element element{Byte(rest_, 0), rest_.substr(at, length), rest_.substr(0, at + length)};
        rest_.remove_prefix(at + length);
        return element;
    }

    std::optional<Element> Next(unsigned tag)
    {
        std::optional<Element> element = Next();
        return element && element->tag == tag ? element : std::nullopt;
    }

    std::optional<unsigned> PeekTag() const
    {
        return rest_.empty() ? std::nullopt : std::optional<unsigned>(Byte(rest_, 0));
    }

private:
    std::string_view rest_;
};

bool Control(uint32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// A code point as UTF-8; control characters (C0, DEL, C1) as \xNN, so that
// the subject stays on one line of setupcheck's report.
void Append(std::string& out, uint32_t c)
{
    if (!Control(c)) return AppendUtf8(out, c);
    static const char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4 & 0xf];
    out += kHex[c & 0xf];
}

bool Scalar(uint32_t c) { return c < 0x110000 && (c < 0xd800 || c > 0xdfff); }

// Strict UTF-8 (no overlong forms, no surrogates) with its control characters
// escaped; nothing where it is not UTF-8. The only controls past ASCII, C1,
// are the two bytes C2 80 to C2 9F.
std::optional<std::string> FromUtf8(std::string_view bytes)
{
    if (!IsValidUtf8(bytes)) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned b = Byte(bytes, i);
        if (b == 0xc2 && Control(Byte(bytes, i + 1)))
            Append(out, Byte(bytes, ++i));
        else if (b < 0x80 && Control(b))  // not a continuation byte of 80 to 9F
            Append(out, b);
        else
            out += char(b);
    }
    return out;
}

// Big-endian code units of `width` bytes (BMPString's UTF-16, with its
// surrogate pairs; UniversalString's UTF-32).
std::optional<std::string> FromBigEndian(std::string_view bytes, size_t width)
{
    if (bytes.size() % width) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += width) {
        uint32_t c = 0;
        for (size_t k = 0; k < width; ++k) c = c << 8 | Byte(bytes, i + k);
        if (width == 2 && c >= 0xd800 && c < 0xdc00 && i + 4 <= bytes.size()) {
            const uint32_t low = Byte(bytes, i + 2) << 8 | Byte(bytes, i + 3);
            if (low >= 0xdc00 && low < 0xe000) {
                c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
                i += 2;
            }
        }
        if (!Scalar(c)) return std::nullopt;
        Append(out, c);
    }
    return out;
}

std::string Hex(std::string_view bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (size_t i = 0; i < bytes.size(); ++i) out += kHex[Byte(bytes, i) >> 4], out += kHex[Byte(bytes, i) & 0xf];
    return out;
}

// An attribute's value as text: the string types certificates use; any
// other, or one that does not decode, as its DER in hex (RFC 4514's "#").
std::string ValueText(const Element& value)
{
    std::optional<std::string> text;
    switch (value.tag) {
    case 0x0c:  // UTF8String
        text = FromUtf8(value.contents);
        break;
    case 0x13:  // PrintableString
    case 0x16:  // IA5String
        text = FromUtf8(value.contents);
        if (text && text->size() != value.contents.size()) text.reset();  // ASCII only
        break;
    case 0x14:  // TeletexString, as Windows reads it: Latin-1
        text.emplace();
        for (size_t i = 0; i < value.contents.size(); ++i) Append(*text, Byte(value.contents, i));
        break;
    case 0x1e:  // BMPString
        text = FromBigEndian(value.contents, 2);
        break;
    case 0x1c:  // UniversalString
        text = FromBigEndian(value.contents, 4);
        break;
    }
    return text ? *text : Hex(value.whole);
}

// An attribute type by the short name Windows gives it, or dotted.
std::string TypeName(std::string_view oid)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 11> kNames{{
        {"\x55\x04\x03", "CN"},
        {"\x55\x04\x06", "C"},
        {"\x55\x04\x07", "L"},
        {"\x55\x04\x08", "S"},
        {"\x55\x04\x09", "STREET"},
        {"\x55\x04\x0a", "O"},
        {"\x55\x04\x0b", "OU"},
        {"\x55\x04\x05", "SERIALNUMBER"},
        {"\x55\x04\x0f", "OID.2.5.4.15"},
        {"\x55\x04\x11", "PostalCode"},
        {"\x2a\x86\x48\x86\xf7\x0d\x01\x09\x01", "E"},
    }};
    for (const auto& [encoded, name] : kNames)
        if (oid == encoded) return std::string(name);
    // Dotted: the first byte holds two arcs, then base-128 groups.
    std::string out = "OID.";
    uint64_t arc = 0;
    bool first = true;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (arc > (UINT64_MAX >> 7)) return "OID.?";
        arc = arc << 7 | (Byte(oid, i) & 0x7f);
        if (Byte(oid, i) & 0x80) continue;
        if (first) {
            const uint64_t top = arc < 80 ? arc / 40 : 2;
            out += std::to_string(top) + "." + std::to_string(arc - 40 * top);
            first = false;
        } else {
            out += "." + std::to_string(arc);
        }
        arc = 0;
    }
    return first || (Byte(oid, oid.size() - 1) & 0x80) ? "OID.?" : out;
}

// A Name (a sequence of relative names, each a set of type and value) with
// its most specific part first, as Windows shows a certificate's subject:
// "CN=..., O=..., C=...".
std::optional<std::string> NameText(std::string_view name)
{
    std::vector<std::string> parts;
    Reader rdns(name);
    while (rdns.PeekTag()) {
        const std::optional<Element> rdn = rdns.Next(kSet);
        if (!rdn) return std::nullopt;
        std::string part;
        Reader attributes(rdn->contents);
        while (attributes.PeekTag()) {
            const std::optional<Element> attribute = attributes.Next(kSequence);
            if (!attribute) return std::nullopt;
            Reader fields(attribute->contents);
            const std::optional<Element> type = fields.Next(kOid);
            const std::optional<Element> value = fields.Next();
            if (!type || type->contents.empty() || !value) return std::nullopt;
            if (!part.empty()) part += " + ";
            part += TypeName(type->contents) + "=" + ValueText(*value);
        }
        parts.push_back(part);
    }
    std::string out;
    for (size_t i = parts.size(); i-- > 0;) {
        if (!out.empty()) out += ", ";
        out += parts[i];
    }
    return out;
}

Signature Unreadable(std::string problem) { return {Signature::State::Unreadable, "", std::move(problem)}; }

}  // namespace

Signature SignerOf(std::string_view pkcs7)
{
    Reader top(pkcs7);
    const std::optional<Element> contentInfo = top.Next(kSequence);
    if (!contentInfo) return Unreadable("its signature is not DER");
    Reader info(contentInfo->contents);
    const std::optional<Element> type = info.Next(kOid);
    if (!type || type->contents != kSignedData) return Unreadable("its signature is not PKCS#7 signed data");
    const std::optional<Element> content = info.Next(kExplicit0);
    std::optional<Element> signedData;
    if (content) signedData = Reader(content->contents).Next(kSequence);
    if (!signedData) return Unreadable("its signature holds no signed data");

    Reader fields(signedData->contents);
    if (!fields.Next(kInteger) || !fields.Next(kSet) || !fields.Next(kSequence))
        return Unreadable("its signed data does not read");
    std::vector<Element> certificates;
    std::optional<Element> next = fields.Next();
    if (next && next->tag == kExplicit0) {
        Reader set(next->contents);
        while (set.PeekTag()) {
            const std::optional<Element> certificate = set.Next();
            if (!certificate) return Unreadable("its certificates do not read");
            if (certificate->tag == kSequence) certificates.push_back(*certificate);
        }
        next = fields.Next();
    }
    if (next && next->tag == kImplicit1) next = fields.Next();  // revocation lists
    if (!next || next->tag != kSet) return Unreadable("its signed data names no signer");

    std::optional<Element> signer = Reader(next->contents).Next(kSequence);
    if (!signer) return Unreadable("its signed data names no signer");
    Reader signerFields(signer->contents);
    const std::optional<Element> version = signerFields.Next(kInteger);
    const std::optional<Element> id = signerFields.Next();
    if (!version || !id) return Unreadable("its signer does not read");
    if (id->tag == kKeyIdentifier)
        return Unreadable("its signer names its certificate by key identifier, which Authenticode does not use");
    Reader issuerAndSerial(id->tag == kSequence ? id->contents : std::string_view());
    const std::optional<Element> issuer = issuerAndSerial.Next(kSequence);
    const std::optional<Element> serial = issuerAndSerial.Next(kInteger);
    if (!issuer || !serial) return Unreadable("its signer does not read");

    for (const Element& certificate : certificates) {
        const std::optional<Element> tbs = Reader(certificate.contents).Next(kSequence);
        if (!tbs) continue;
        Reader tbsFields(tbs->contents);
        if (tbsFields.PeekTag() == kExplicit0) tbsFields.Next();  // the version
        const std::optional<Element> certificateSerial = tbsFields.Next(kInteger);
        const std::optional<Element> algorithm = tbsFields.Next(kSequence);
        const std::optional<Element> certificateIssuer = tbsFields.Next(kSequence);
        const std::optional<Element> validity = tbsFields.Next(kSequence);
        const std::optional<Element> subject = tbsFields.Next(kSequence);
        if (!certificateSerial || !algorithm || !certificateIssuer || !validity || !subject
            || certificateSerial->contents != serial->contents || certificateIssuer->whole != issuer->whole)
            continue;
        const std::optional<std::string> text = NameText(subject->contents);
        if (!text) return Unreadable("its signer's certificate names its subject unreadably");
        if (text->empty()) return Unreadable("its signer's certificate names no subject");
        return {Signature::State::Signed, *text, ""};
    }
    return Unreadable("its signature does not carry the signer's certificate");
}

Signature ReadSignature(const std::string& path, const PeHeader& header)
{
    const size_t tableAt = header.certificatesAt, tableSize = header.certificatesSize;
    if (tableAt == 0 && tableSize == 0) return {};
    if (tableSize < 8) return Unreadable("its certificate table is too short to hold a certificate");
    if (tableSize > kLargestTable) return Unreadable("its certificate table is larger than 1 MiB");
    std::string table(tableSize, '\0');
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file || ::pread(file->Descriptor(), table.data(), table.size(), off_t(tableAt)) != ssize_t(table.size()))
        return Unreadable("its certificate table lies past the file's end");
    // The first WIN_CERTIFICATE: its length (the 8 bytes of its header
    // included), revision and type, then the certificate.
    const auto* entry = reinterpret_cast<const unsigned char*>(table.data());
    const size_t length = Le(entry, 4);
    const int type = int(Le(entry + 6, 2));
    if (length < 8 || length > tableSize) return Unreadable("its certificate table's first entry does not fit in it");
    if (type != kPkcsSignedData)
        return Unreadable("its certificate table holds a certificate of type " + std::to_string(type)
                          + ", not an Authenticode signature");
    return SignerOf(std::string_view(table).substr(8, length - 8));
}

}  // namespace setupfiles
