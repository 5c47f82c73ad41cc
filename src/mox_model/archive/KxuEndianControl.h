// Byte-order helpers of the archive: a value is stored least significant
// byte first when the flag says little-endian, most significant first else.
#ifndef KXU_ENDIAN_CONTROL_H
#define KXU_ENDIAN_CONTROL_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace mox {

class KxuEndianControl {
public:
    template <class T>
    static void Encode(T value, bool bLittleEndian, uint8_t* pOut)
    {
        static_assert(std::is_unsigned<T>::value, "unsigned bit patterns only");
        // In the machine's own order the bytes are the value's as they are.
        if (bLittleEndian == IsHostLittleEndian()) {
            std::memcpy(pOut, &value, sizeof(T));
            return;
        }
        for (size_t i = 0; i < sizeof(T); ++i) {
            uint8_t by = static_cast<uint8_t>(value >> (8 * i));
            pOut[bLittleEndian ? i : sizeof(T) - 1 - i] = by;
        }
    }

    template <class T>
    static T Decode(const uint8_t* pIn, bool bLittleEndian)
    {
        static_assert(std::is_unsigned<T>::value, "unsigned bit patterns only");
        T value = 0;
        if (bLittleEndian == IsHostLittleEndian()) {
            std::memcpy(&value, pIn, sizeof(T));
            return value;
        }
        for (size_t i = 0; i < sizeof(T); ++i) {
            T by = pIn[bLittleEndian ? i : sizeof(T) - 1 - i];
            value = static_cast<T>(value | static_cast<T>(by << (8 * i)));
        }
        return value;
    }

    static constexpr bool IsHostLittleEndian() { return __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__; }

    static uint64_t DoubleBits(double d)
    {
        uint64_t n;
        std::memcpy(&n, &d, sizeof(n));
        return n;
    }

    static double BitsDouble(uint64_t n)
    {
        double d;
        std::memcpy(&d, &n, sizeof(d));
        return d;
    }
};

} // namespace mox

#endif
