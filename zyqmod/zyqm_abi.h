// The binary interface between a host and a plug-in module: one exported
// function hands out a constant header of entry functions.
#ifndef ZYQM_ABI_H
#define ZYQM_ABI_H

#include <cstddef>
#include <cstdint>

extern "C" {

// Opaque to the host: a module instance and a method call.
struct zyqm1_handle__;
struct zyqm1_call__;

struct zyqm1_header {
    uint64_t abi_version;
    const char* module_name;
    const char* module_version;
    const char* (*last_error)();
    zyqm1_handle__* (*create_handle)();
    void (*destroy_handle)(zyqm1_handle__* handle);
    const char* (*method_name)(zyqm1_handle__* handle, size_t index);
    zyqm1_call__* (*create_call)(zyqm1_handle__* handle, const char* name);
    void (*destroy_call)(zyqm1_call__* call);
    void (*invoke)(zyqm1_call__* call, const void* data, size_t size);
    const void* (*result_data)(zyqm1_call__* call);
    size_t (*result_size)(zyqm1_call__* call);
};

const zyqm1_header* zyqm_get_header();

typedef const zyqm1_header* (*zyqm_get_header_fn)();

}  // extern "C"

// Hosts read the header in place, so its layout is fixed.
static_assert(sizeof(void*) == 8, "the module header is laid out for 64-bit pointers");
static_assert(sizeof(zyqm1_header) == 96 && alignof(zyqm1_header) == 8, "module header layout");
static_assert(offsetof(zyqm1_header, module_name) == 8 && offsetof(zyqm1_header, last_error) == 24 &&
                  offsetof(zyqm1_header, create_handle) == 32 && offsetof(zyqm1_header, invoke) == 72 &&
                  offsetof(zyqm1_header, result_size) == 88,
              "module header field offsets");

inline constexpr uint64_t ZYQM_ABI_VERSION = 1;

#endif
