// The archive's byte orders: a value's bytes in either order, whatever the
// machine's own, and back again.
#include "mox_model/archive/KxuEndianControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace mox {
namespace {

// The buffer is exactly sizeof(T) long, which is what Encode fills.
template <class T>
std::vector<uint8_t> Encoded(T n, bool bLittle)
{
    std::vector<uint8_t> v(sizeof(T));
    KxuEndianControl::Encode<T>(n, bLittle, v.data());
    return v;
}

TEST(KxuEndianControlTest, BothOrdersWriteAndReadTheBytesOfTheValue)
{
    // All eight bytes differ, so a misplaced byte shows up. One order is the host's and takes the
    // memcpy path, the other takes the shifting loop.
    EXPECT_EQ((std::vector<uint8_t>{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}),
              Encoded<uint64_t>(0x0102030405060708ull, true));
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}),
              Encoded<uint64_t>(0x0102030405060708ull, false));
    EXPECT_EQ((std::vector<uint8_t>{0xCD, 0xAB}), Encoded<uint16_t>(0xABCD, true));
    EXPECT_EQ((std::vector<uint8_t>{0xAB, 0xCD}), Encoded<uint16_t>(0xABCD, false));
    EXPECT_EQ((std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}), Encoded<uint32_t>(0x12345678u, true));
    EXPECT_EQ((std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}), Encoded<uint32_t>(0x12345678u, false));
    for (bool bLittle : {true, false}) {
        // The all-ones value and the one with only its top and bottom bits set would expose a
        // shift that loses bits at either end.
        for (uint64_t n : {uint64_t(0), uint64_t(1), uint64_t(0xFFFFFFFFFFFFFFFFull), uint64_t(0x8000000000000001ull)}) {
            EXPECT_EQ(n, KxuEndianControl::Decode<uint64_t>(Encoded<uint64_t>(n, bLittle).data(), bLittle));
        }
        // Exact equality is right here even for a fraction, since the bit pattern is only moved
        // and no arithmetic touches it.
        const double d = -1234.5e-7;
        EXPECT_EQ(d, KxuEndianControl::BitsDouble(KxuEndianControl::Decode<uint64_t>(
                         Encoded<uint64_t>(KxuEndianControl::DoubleBits(d), bLittle).data(), bLittle)));
    }
}

} // namespace
} // namespace mox
