// The requests the plug-in tests send, kept as seeds of the plug-ins' fuzz
// targets: the method's registry index as the first byte, then the request.
#ifndef ZYQMOD_TEST_SEED_H
#define ZYQMOD_TEST_SEED_H

#include "zyqmod/zyqm_abi.h"

#include "hdr/testing/FuzzSeed.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

inline void ZyqmodWriteInvokeSeed(const char* acTarget, const zyqm1_header* h, zyqm1_handle__* handle,
                                  const char* acMethod, const std::vector<uint8_t>& vRequest)
{
    size_t i = 0;
    for (const char* n; (n = h->method_name(handle, i)) != nullptr; ++i)
        if (std::strcmp(n, acMethod) == 0)
            break;
    if (h->method_name(handle, i) == nullptr || i > 255)
        return;
    // Named after the bytes, so that a request sent twice is one seed.
    const size_t uHash = std::hash<std::string>()(std::string(vRequest.begin(), vRequest.end()));
    char acHash[32];
    std::snprintf(acHash, sizeof acHash, "%016zx", uHash);
    QrvWriteFuzzSeed(acTarget, std::string(acMethod) + "_" + acHash, static_cast<uint8_t>(i), vRequest.data(),
                     vRequest.size());
}

#endif
