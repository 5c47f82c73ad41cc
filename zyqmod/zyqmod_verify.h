// The argument check every method with arguments runs before reading them.
#ifndef ZYQMOD_VERIFY_H
#define ZYQMOD_VERIFY_H

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <cstring>

namespace zyqmod {

// The checks that hold for every argument buffer: present, within the
// library's size limit, at least 12 bytes, and a root offset that is not 0,
// below 2^31 and inside the buffer.
inline bool CheckArgumentBytes(const uint8_t* data, size_t size)
{
    // The verifier asserts on sizes past the library's limit, so these fail first.
    if (data == nullptr || size < 12 || size >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return false;
    uint32_t root = 0;
    std::memcpy(&root, data, sizeof root);
    root = flatbuffers::EndianScalar(root);
    return root != 0 && root < 0x80000000u && root < size;
}

// The whole check of a buffer whose root table is `Root` (generated code).
template <class Root>
bool VerifyArguments(const uint8_t* data, size_t size)
{
    if (!CheckArgumentBytes(data, size))
        return false;
    flatbuffers::Verifier::Options options;
    options.max_depth = 64;
    options.max_tables = 4294967295u;
    options.check_alignment = true;
    options.check_nested_flatbuffers = true;
    flatbuffers::Verifier verifier(data, size, options);
    return verifier.VerifyBuffer<Root>(nullptr);
}

}  // namespace zyqmod

#endif
