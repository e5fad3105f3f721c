#pragma once

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Files.h"

/// The system's requests to end (SIGTERM, SIGHUP, SIGINT) as a signal set of /proc.
constexpr unsigned long long END_REQUESTS = (1ULL << (SIGTERM - 1)) | (1ULL << (SIGHUP - 1)) | (1ULL << (SIGINT - 1));

/// A status file of /proc, whose size reads 0, or a copy of one that may still be being written.
inline std::string ReadStatus(const Path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The requests to end in one signal set of a status, such as "SigBlk" (held) or "SigIgn" (ignored); all of them when
/// the status lacks the set.
inline unsigned long long EndRequestsIn(const std::string& status, const std::string& set) {
    const std::size_t at = status.find("\n" + set + ":\t");
    const std::size_t digits = at + set.size() + 3;
    return at == std::string::npos || status.size() < digits + 16
               ? END_REQUESTS
               : std::stoull(status.substr(digits, 16), nullptr, 16) & END_REQUESTS;
}
