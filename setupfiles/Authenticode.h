#pragma once

// Authenticode: whether a Windows program (Setup.exe) carries a signature in
// its certificate table, and whose: the signer's subject, read from the
// PKCS#7 SignedData there (DER), as Windows shows it in the file's
// properties. Only read: nothing here checks the signature or the chain.

#include "setupfiles/ProgramFile.h"

#include <string>
#include <string_view>

namespace setupfiles {

struct Signature {
    enum class State { Unsigned, Signed, Unreadable };
    State state = State::Unsigned;
    // Signed: the subject of the signer's certificate, its most specific part
    // first ("CN=Acme Fleet Setup, O=Acme Fleet GmbH, C=DE"): valid UTF-8,
    // with no control characters.
    std::string signer;
    std::string problem;  // Unreadable: why, in a few words
};

// The signature of the PE file at path, whose headers (ReadPeHeader) are
// header: Unsigned where its certificate table is empty or absent;
// Unreadable where the table or its first certificate does not read.
Signature ReadSignature(const std::string& path, const PeHeader& header);

// The signer of an Authenticode signature: a DER ContentInfo holding a
// PKCS#7 SignedData, as the certificate table's PKCS_SIGNED_DATA entry holds
// it. Signed or Unreadable.
Signature SignerOf(std::string_view pkcs7);

}  // namespace setupfiles
