// The Authenticode reader on arbitrary bytes, taken as the PKCS#7 signature
// a certificate table holds, and as that table of a small 64-bit program: it
// ends, it says why where the bytes do not read, a signer's subject is valid
// UTF-8 without control characters, and the program's signature is the one
// its table's bytes say.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/Authenticode.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace {

bool OneLineUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t count = lead < 0x80  ? 0
            : lead >= 0xc2 && lead < 0xe0 ? 1
            : lead >= 0xe0 && lead < 0xf0 ? 2
            : lead >= 0xf0 && lead < 0xf5 ? 3
                                          : 4;
        if (count == 4 || i + count >= text.size()) return false;
        uint32_t c = count ? lead & (0x3f >> count) : lead;
        for (size_t k = 1; k <= count; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            c = c << 6 | (next & 0x3f);
        }
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0xd800 && c < 0xe000) || c > 0x10ffff) return false;
        i += count + 1;
    }
    return true;
}

void Put(std::string& bytes, size_t at, uint32_t value, size_t count)
{
    for (size_t i = 0; i < count; ++i) bytes[at + i] = char(value >> 8 * i & 0xff);
}

// A 64-bit program's headers (the signature at 0x40, 16 data directories),
// its certificate table after them: one PKCS_SIGNED_DATA entry holding bytes.
std::string ProgramSignedWith(const std::string& bytes)
{
    constexpr size_t kOptional = 0x40 + 24, kTableAt = 0x200;
    std::string program(kTableAt, '\0');
    program[0] = 'M', program[1] = 'Z';
    Put(program, 0x3c, 0x40, 4);
    program.replace(0x40, 4, std::string("PE\0\0", 4));
    Put(program, 0x44, 0x8664, 2);
    Put(program, 0x44 + 16, 240, 2);  // SizeOfOptionalHeader
    Put(program, 0x44 + 18, 0x0022, 2);
    Put(program, kOptional, 0x20b, 2);
    Put(program, kOptional + 68, 2, 2);
    Put(program, kOptional + 108, 16, 4);  // NumberOfRvaAndSizes
    Put(program, kOptional + 112 + 8 * 4, kTableAt, 4);
    Put(program, kOptional + 112 + 8 * 4 + 4, uint32_t(8 + bytes.size()), 4);
    std::string entry(8, '\0');
    Put(entry, 0, uint32_t(8 + bytes.size()), 4);
    Put(entry, 4, 0x0200, 2);
    Put(entry, 6, 2, 2);
    return program + entry + bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    using setupfiles::Signature;
    const Signature signature = setupfiles::SignerOf(bytes);
    fuzz::Require(signature.state != Signature::State::Unsigned, "a signature's bytes are signed or unreadable", bytes);
    if (signature.state == Signature::State::Signed) {
        fuzz::Require(!signature.signer.empty(), "a signer has a subject", bytes);
        fuzz::Require(OneLineUtf8(signature.signer), "the subject is UTF-8 on one line", signature.signer);
    } else {
        fuzz::Require(!signature.problem.empty(), "an unreadable signature says why", bytes);
    }

    static const std::string path = "/dev/shm/fuzz_authenticode." + std::to_string(::getpid()) + ".exe";
    const std::string program = ProgramSignedWith(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(program.data(), std::streamsize(program.size()));
    const std::optional<setupfiles::PeHeader> header = setupfiles::ReadPeHeader(path);
    fuzz::Require(header.has_value(), "the program signed with it is a PE image", bytes);
    const Signature read = setupfiles::ReadSignature(path, *header);
    fuzz::Require(read.state == signature.state && read.signer == signature.signer,
                  "the program's signature is its table's", bytes);
    return 0;
}
