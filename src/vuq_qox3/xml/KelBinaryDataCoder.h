// Arbitrary bytes as XML attribute text, for values marked encode="true".
// The alphabet and the "=" padding are those of base64, but each group of
// three bytes b0 b1 b2 is read as the little-endian number
// b0 + 256 b1 + 65536 b2 and written six bits at a time from the least
// significant end, so the text is not RFC 4648 base64 of the bytes.
#ifndef KEL_BINARY_DATA_CODER_H
#define KEL_BINARY_DATA_CODER_H

#include <cstddef>
#include <string>

namespace vuq {

class KelBinaryDataCoder {
public:
    // 4 * ceil(n / 3) characters for n bytes; empty for no bytes.
    static std::string Encode(const void* pData, size_t nBytes);
    static std::string Encode(const std::string& strBytes) { return Encode(strBytes.data(), strBytes.size()); }
    // The bytes, zero bytes included. The length must be a multiple of 4
    // ("(nTotalEnd % STEP) == 0"); each group is read up to its first "=",
    // and a character outside the alphabet counts as 0.
    static std::string Decode(const std::string& strText);
};

} // namespace vuq

#endif
