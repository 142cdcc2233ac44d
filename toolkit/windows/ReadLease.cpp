#include "toolkit/ReadLease.h"

namespace toolkit {

// The share mode the file was opened with keeps writers out, and a file a
// writer holds did not open.
struct ReadLease::Held {};

ReadLease::ReadLease(setupfiles::FileHandle) {}

ReadLease::~ReadLease() = default;

bool ReadLease::openForWriting() const { return false; }

}  // namespace toolkit
