// A plug-in driven as a host drives it, for the fuzz targets over its
// methods: the first input byte picks the method (by its index in the
// registry, modulo the count), the rest is the request, copied into a
// buffer of its own so that the verifier meets it aligned as a host's
// would be and every read past it is caught.
#ifndef FUZZ_PLUGIN_H
#define FUZZ_PLUGIN_H

#include "zyqmod/zyqm_abi.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

struct FuzzPlugin {
    const zyqm1_header* header = nullptr;
    zyqm1_handle__* handle = nullptr;
    size_t methods = 0;
};

// Loaded once for the run; a plug-in that does not load stops it.
inline const FuzzPlugin& FuzzLoadPlugin(const char* acPath)
{
    static const FuzzPlugin zPlugin = [acPath] {
        FuzzPlugin z;
        void* pLib = dlopen(acPath, RTLD_NOW | RTLD_LOCAL);
        auto pfGet = pLib ? reinterpret_cast<zyqm_get_header_fn>(dlsym(pLib, "zyqm_get_header")) : nullptr;
        z.header = pfGet ? pfGet() : nullptr;
        z.handle = z.header ? z.header->create_handle() : nullptr;
        if (z.handle == nullptr) {
            std::fprintf(stderr, "cannot load %s: %s\n", acPath, dlerror());
            std::abort();
        }
        while (z.header->method_name(z.handle, z.methods) != nullptr)
            ++z.methods;
        return z;
    }();
    return zPlugin;
}

inline int FuzzInvokePlugin(const char* acPath, const uint8_t* pData, size_t nSize)
{
    const FuzzPlugin& z = FuzzLoadPlugin(acPath);
    if (nSize == 0 || z.methods == 0)
        return 0;
    const char* acName = z.header->method_name(z.handle, pData[0] % z.methods);
    zyqm1_call__* pCall = z.header->create_call(z.handle, acName);
    if (pCall == nullptr)
        std::abort();
    const size_t nRequest = nSize - 1;
    std::unique_ptr<uint8_t[]> pRequest(new uint8_t[nRequest > 0 ? nRequest : 1]);
    if (nRequest > 0)
        std::memcpy(pRequest.get(), pData + 1, nRequest);
    z.header->invoke(pCall, nRequest > 0 ? pRequest.get() : nullptr, nRequest);
    // A result is read to its end; a failure must leave its text.
    if (const auto* pResult = static_cast<const volatile uint8_t*>(z.header->result_data(pCall))) {
        const size_t nResult = z.header->result_size(pCall);
        uint8_t uSum = 0;
        for (size_t i = 0; i < nResult; ++i)
            uSum = static_cast<uint8_t>(uSum + pResult[i]);
        (void)uSum;
    } else if (z.header->last_error() == nullptr) {
        std::abort();
    }
    z.header->destroy_call(pCall);
    return 0;
}

#endif
