/*
 * Pins down the archive's byte format, its block framing and its failure behaviour. The usual path
 * runs a lambda through Store, compares the bytes with a vector worked out by hand, and passes
 * bytes to Load, where a second lambda reads and checks them. Comparing with fixed bytes matters:
 * a change made alike to writing and reading would survive a mere round trip. Tests that need
 * another buffer size, or the file or archive itself afterwards, build the archive on their own.
 * Where a test inspects the error stack, it makes a LogOn first, and CauseOf turns an expected
 * exception into a number.
 */
#include "mox_model/archive/KxmArchive.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/KxmGlobalFuncs.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/misc/KxuMatrix44.h"
#include "nurbs/zb/er_stack.h"
#include "hdr/testing/SessionArchive.h"
#include "hdr/testing/FuzzSeed.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace mox;

namespace {

typedef std::vector<uint8_t> Bytes;

using LogOn = QrvErrorLogScope;

// Looks for an entry on this thread's error stack whose comment begins with the text; a match
// further inside a comment does not count.
bool StackHas(const std::string& strText)
{
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    for (int32_t i = 0; i < z.nEntry; ++i)
        if (std::string(z.aEntry[i].acComment).find(strText) == 0)
            return true;
    return false;
}

// Runs fn on a fresh storing archive and returns the bytes that reached the file. Compact mode is
// set before fn, but fn may still change it.
Bytes Store(bool bCompact, const std::function<void(KxmArchive&)>& fn, uint32_t nMode = KxmArchive::MODE_STORE)
{
    KxuMemFile f(1024, nullptr);
    {
        KxmArchive ar(&f, nMode, 4096);
        ar.SetCompactMode(bCompact);
        fn(ar);
        // The bytes must be out of the 4096-byte buffer before the file is looked at below.
        ar.Close();
    }
    return QrvFileBytes(f);
}

// Runs fn on a loading archive over the given bytes. Nothing here checks that fn reads them all; a
// test that cares asks for GetRemainingBytes itself.
void Load(const Bytes& v, bool bCompact, const std::function<void(KxmArchive&)>& fn, bool bLittle = true,
          uint32_t nMode = KxmArchive::MODE_LOAD)
{
    KxuMemFile f(1024, nullptr);
    // An empty vector may have a null data pointer, so it is not passed on.
    if (!v.empty())
        f.OnWrite(v.data(), v.size());
    // Writing left the position at the end; without the rewind the archive would find nothing to
    // read.
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&f, nMode, 4096);
    ar.SetCompactMode(bCompact);
    ar.SetReadLittleEndian(bLittle);
    fn(ar);
}

// Gives the cause of an archive exception, -2 for an exception of another type and -1 when nothing
// was thrown, so a failed comparison also tells which of these happened.
int32_t CauseOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const KxmArchiveException& e) {
        return e.GetCause();
    } catch (...) {
        return -2;
    }
    return -1;
}

} // namespace

// In compact mode a count up to 254 takes one byte. From 255 on, the byte 255 comes first as an
// escape and the value follows in its full width, low byte first. Without compact mode the full
// width is written with no escape.
TEST(KxmArchive, CompactCountsAreByteExact)
{
    enum Width { W16, W32, W64 };
    struct Case {
        Width eWidth;
        bool bCompact;
        uint64_t nValue;
        Bytes vBytes;
    };
    // 255 itself needs the escape, since a lone 255 would be taken for one: as 32 bits it becomes
    // 255, 255, 0, 0, 0. For 2^40 the 1 stands in the sixth of the eight value bytes, and the case
    // 0xFFFFFFFF00000001 has both halves filled, so losing either one shows.
    const Case aCase[] = {
        {W32, true, 0, {0}},
        {W32, true, 254, {254}},
        {W32, true, 255, {255, 255, 0, 0, 0}},
        {W32, true, 0x12345678, {255, 0x78, 0x56, 0x34, 0x12}},
        {W32, false, 1, {1, 0, 0, 0}},
        {W32, false, 254, {254, 0, 0, 0}},
        {W16, true, 254, {254}},
        {W16, true, 255, {255, 255, 0}},
        {W16, true, 0xFFFF, {255, 255, 255}},
        {W16, false, 0x0102, {2, 1}},
        {W64, true, 254, {254}},
        {W64, true, 255, {255, 255, 0, 0, 0, 0, 0, 0, 0}},
        {W64, true, uint64_t(1) << 40, {255, 0, 0, 0, 0, 0, 1, 0, 0}},
        {W64, true, 0xFFFFFFFF00000001ull, {255, 1, 0, 0, 0, 255, 255, 255, 255}},
        {W64, false, 3, {3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "width " << c.eWidth << " compact " << c.bCompact << " value " << c.nValue);
        Bytes v = Store(c.bCompact, [&](KxmArchive& ar) {
            if (c.eWidth == W16)
                ar.WriteCompactUInt16(static_cast<uint16_t>(c.nValue));
            else if (c.eWidth == W32)
                ar.WriteCompactUInt32(static_cast<uint32_t>(c.nValue));
            else
                ar.WriteCompactSize(c.nValue);
        });
        EXPECT_EQ(c.vBytes, v);
        Load(v, c.bCompact, [&](KxmArchive& ar) {
            uint64_t n = c.eWidth == W16 ? ar.ReadCompactUInt16()
                       : c.eWidth == W32 ? ar.ReadCompactUInt32()
                                         : ar.ReadCompactSize();
            EXPECT_EQ(c.nValue, n);
            // The reader must take exactly as many bytes as the writer made, or whatever follows
            // in an archive would be read out of step.
            EXPECT_EQ(0u, ar.GetRemainingBytes());
        });
    }
}

TEST(KxmArchive, ClearReadingFlagTakesMostSignificantByteFirst)
{
    // In the order of the reads: four plain bytes for 0x0102, the escape 255 and four bytes for
    // 256, the eight bytes of 1.5 (0x3FF8000000000000), and two plain bytes for 0x0102. Each has
    // its high byte first.
    Bytes v = {0, 0, 1, 2, 255, 0, 0, 1, 0, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0, 0x01, 0x02};
    Load(v, false, [&](KxmArchive& ar) {
        EXPECT_EQ(0x0102u, ar.ReadCompactUInt32());
        // The mode can change in mid-stream; it applies from the next read on, so the reader must
        // switch at the same places as the data.
        ar.SetCompactMode(true);
        EXPECT_EQ(256u, ar.ReadCompactUInt32());
        EXPECT_EQ(1.5, ar.ReadDouble());
        ar.SetCompactMode(false);
        EXPECT_EQ(0x0102u, ar.ReadCompactUInt16());
    }, false);
    // Writing stays little-endian whatever the reading flag says.
    Bytes w = Store(false, [&](KxmArchive& ar) {
        ar.SetReadLittleEndian(false);
        ar << 1.5;
    });
    EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}), w);
}

// Seeds of the archive-stream fuzzer: its first byte is the compact flag,
// then op bytes and values as the fuzzer reads them.
TEST(KxmArchive, FuzzSeeds)
{
    // Written in compact mode to match the flag byte 1 that is put in front further down. The
    // block in the middle gives the seed a nested size as well.
    Bytes v = Store(true, [](KxmArchive& ar) {
        ar.WriteByte(0);
        ar.WriteCompactUInt32(70000);
        ar.WriteByte(3);
        ar << std::string("$ColorRed");
        ar.WriteByte(5);
        {
            KxmArchiveSizedBlock b(ar);
            ar.WriteByte(4);
            ar << 2.5;
        }
        ar.WriteByte(7);
        ar.WriteCompactSize(3);
        ar.Write("abc", 3);
    });
    // Put in after storing, because the flag is read by the fuzzer and is not part of the archive
    // stream.
    v.insert(v.begin(), 1);
    QrvWriteFuzzSeed("archive_stream", "compact.bin", v.data(), v.size());
    EXPECT_EQ(1, v[0]);
}

// In compact mode a string starts with a byte that stands for a known beginning, then the length
// of the rest, then the rest. 255 means that no known beginning was found and the whole string
// follows. Without compact mode there is just a four-byte length and the text.
TEST(KxmArchive, StringsAreByteExact)
{
    struct Case {
        bool bCompact;
        std::string str;
        Bytes vBytes;
    };
    // "$ColorX" becomes 1 for "$Color", length 1 and X. "$Colo" is one letter short of a known
    // beginning, so it goes out whole behind 255, and "$QOX2Data" is a known beginning with
    // nothing left over.
    const Case aCase[] = {
        {true, "$Color", {1, 0}},
        {true, "$ColorX", {1, 1, 'X'}},
        {true, "Color", {255, 5, 'C', 'o', 'l', 'o', 'r'}},
        {true, "$LineTypeA", {3, 1, 'A'}},
        {true, "$QOX2Data", {0, 0}},
        {true, "$LineWidth2", {9, 1, '2'}},
        {true, "", {255, 0}},
        {true, "$Colo", {255, 5, '$', 'C', 'o', 'l', 'o'}},
        {false, "$Color", {6, 0, 0, 0, '$', 'C', 'o', 'l', 'o', 'r'}},
        {false, "", {0, 0, 0, 0}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.str);
        Bytes v = Store(c.bCompact, [&](KxmArchive& ar) { ar << c.str; });
        EXPECT_EQ(c.vBytes, v);
        Load(v, c.bCompact, [&](KxmArchive& ar) {
            // Reading must replace the old contents, which the empty strings would not show if the
            // target started empty.
            std::string str = "junk";
            ar >> str;
            EXPECT_EQ(c.str, str);
        });
    }
    // Prefix bytes above 9 take nothing off.
    Load({12, 2, 'a', 'b'}, true, [&](KxmArchive& ar) {
        std::string str;
        ar >> str;
        EXPECT_EQ("ab", str);
    });
}

TEST(KxmArchive, KxuStringTravelsAsUtf8)
{
    // The last two bytes are one character in UTF-8. The length counts bytes, not characters: five
    // for "$Name" and two more give the 7 expected below.
    const std::string strUtf8 = "$Name\xC3\xA4";
    Bytes v = Store(true, [&](KxmArchive& ar) { ar << KxuString(strUtf8, KXU_CHARSET_UTF8); });
    // "$Name" is no known beginning, so the string goes out whole behind 255.
    Bytes vExpected = {255, 7};
    vExpected.insert(vExpected.end(), strUtf8.begin(), strUtf8.end());
    EXPECT_EQ(vExpected, v);
    Load(v, true, [&](KxmArchive& ar) {
        KxuString str;
        ar >> str;
        EXPECT_EQ(KXU_CHARSET_UTF8, str.GetCharSetMode());
        EXPECT_EQ(strUtf8, str.GetUTF8String());
    });
}

TEST(KxmArchive, DoublesBytesAndMatricesRoundTrip)
{
    // The matrix has different values in nearly all places, so that swapped rows and columns show,
    // along with a very large number and a negative zero.
    const double adM[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, -1.25, 1e300, -0.0, 1};
    const double adValue[] = {0.0, -2.5, 1e-300, std::numeric_limits<double>::infinity()};
    Bytes v = Store(true, [&](KxmArchive& ar) {
        for (double d : adValue)
            ar << d;
        ar << uint8_t(200) << true << false;
        ar << KxuMatrix44(adM);
    });
    // Four doubles make 32 bytes, the uint8_t and the two bools one byte each, and the matrix 128:
    // 163 in all, with no length or type in front of anything.
    ASSERT_EQ(4 * 8 + 3 + 16 * 8u, v.size());
    Load(v, true, [&](KxmArchive& ar) {
        for (double d : adValue) {
            double dRead = 0;
            ar >> dRead;
            EXPECT_EQ(d, dRead);
        }
        uint8_t by = 0;
        // Each flag starts as the opposite of what is stored, so a read that leaves its target
        // alone fails the checks.
        bool b1 = false, b2 = true;
        ar >> by >> b1 >> b2;
        EXPECT_EQ(200, by);
        EXPECT_TRUE(b1);
        EXPECT_FALSE(b2);
        KxuMatrix44 m;
        ar >> m;
        double adRead[16];
        m.CopyTo(adRead);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(adM[i], adRead[i]);
        // -0.0 compares equal to 0.0, so the loop above cannot tell whether the sign survived.
        EXPECT_TRUE(std::signbit(adRead[14]));
    });
}

// The eight little-endian bytes of a double, worked by hand.
Bytes DoubleBytes(uint64_t nBits)
{
    Bytes v;
    // Byte i holds bits 8 * i to 8 * i + 7, so 1.0 (0x3FF0000000000000) gives six zeros, then 0xF0
    // and 0x3F.
    for (int i = 0; i < 8; ++i)
        v.push_back(static_cast<uint8_t>(nBits >> (8 * i)));
    return v;
}

Bytes Concat(std::initializer_list<Bytes> l)
{
    Bytes v;
    for (const Bytes& b : l)
        v.insert(v.end(), b.begin(), b.end());
    return v;
}

TEST(KxmArchive, PointsAndBoxesAreByteExact)
{
    // 1.0, -2.0, 0.5, 3.0, +infinity and -infinity as IEEE 754 bits.
    const Bytes v1 = DoubleBytes(0x3FF0000000000000u), vM2 = DoubleBytes(0xC000000000000000u),
                vHalf = DoubleBytes(0x3FE0000000000000u), v3 = DoubleBytes(0x4008000000000000u),
                vInf = DoubleBytes(0x7FF0000000000000u), vNegInf = DoubleBytes(0xFFF0000000000000u);
    // The two points differ in which one has the smaller x and y only by sign of the gap, so the
    // box runs from (1, -2, 0.5) to (3, 1, 0.5); it is stored as its minimum followed by its
    // maximum.
    KxmBox3D zBox3;
    zBox3.AddPoint(KxmPoint3D{1, -2, 0.5});
    zBox3.AddPoint(KxmPoint3D{3, 1, 0.5});
    KxmBox2D zBox2;
    zBox2.AddPoint(KxmPoint2D{0.5, 3});
    // An empty box is stored as a minimum of +infinity and a maximum of -infinity, and a box of
    // one point as that point twice. The lambdas that use zBox3 and zBox2 hold references, which
    // is fine as they run inside this test.
    const struct {
        const char* acName;
        std::function<void(KxmArchive&)> fnWrite;
        Bytes vExpected;
    } aCase[] = {
        {"2D point", [](KxmArchive& ar) { ar << KxmPoint2D{1, -2}; }, Concat({v1, vM2})},
        {"3D point", [](KxmArchive& ar) { ar << KxmPoint3D{1, -2, 0.5}; }, Concat({v1, vM2, vHalf})},
        {"3D box", [&](KxmArchive& ar) { ar << zBox3; }, Concat({v1, vM2, vHalf, v3, v1, vHalf})},
        {"2D box of one point", [&](KxmArchive& ar) { ar << zBox2; }, Concat({vHalf, v3, vHalf, v3})},
        {"empty 3D box", [](KxmArchive& ar) { ar << KxmBox3D(); },
         Concat({vInf, vInf, vInf, vNegInf, vNegInf, vNegInf})},
        {"empty 2D box", [](KxmArchive& ar) { ar << KxmBox2D(); }, Concat({vInf, vInf, vNegInf, vNegInf})},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.vExpected, Store(true, c.fnWrite));
    }

    // Read back: the same values, empty boxes empty.
    Load(Concat({v1, vM2, vHalf, v3, v1, vHalf, vInf, vInf, vInf, vNegInf, vNegInf, vNegInf, vHalf, v3}), true,
         [](KxmArchive& ar) {
             KxmBox3D zRead, zEmpty;
             // Filled beforehand, so that IsEmpty below proves the read emptied the box and did
             // not just leave a new one untouched.
             zEmpty.AddPoint(KxmPoint3D{7, 7, 7});
             KxmPoint2D p;
             ar >> zRead >> zEmpty >> p;
             EXPECT_FALSE(zRead.IsEmpty());
             EXPECT_EQ(1.0, zRead.GetMin().x);
             EXPECT_EQ(-2.0, zRead.GetMin().y);
             EXPECT_EQ(0.5, zRead.GetMin().z);
             EXPECT_EQ(3.0, zRead.GetMax().x);
             EXPECT_EQ(1.0, zRead.GetMax().y);
             EXPECT_EQ(0.5, zRead.GetMax().z);
             EXPECT_TRUE(zEmpty.IsEmpty());
             EXPECT_EQ(0.5, p.x);
             EXPECT_EQ(3.0, p.y);
         });
    // A stored box whose minimum exceeds its maximum reads as the box of its
    // two corners; one whose first value is +infinity reads as empty.
    Load(Concat({v3, vM2, v1, vHalf, vInf, vInf, vNegInf, vHalf}), true, [](KxmArchive& ar) {
        KxmBox2D zSwapped, zFirstInfinite;
        ar >> zSwapped >> zFirstInfinite;
        EXPECT_EQ(1.0, zSwapped.GetMin().x);
        EXPECT_EQ(-2.0, zSwapped.GetMin().y);
        EXPECT_EQ(3.0, zSwapped.GetMax().x);
        EXPECT_EQ(0.5, zSwapped.GetMax().y);
        EXPECT_TRUE(zFirstInfinite.IsEmpty());
    });
    // A short read fails with the end-of-file cause and leaves a point alone.
    KxmPoint3D zKept{4, 5, 6};
    // Two of the three coordinates are there. That x keeps its 4 below shows that the point is not
    // filled in while the read can still fail.
    EXPECT_EQ(KxmArchiveException::endOfFile,
              CauseOf([&] { Load(Concat({v1, vM2}), true, [&](KxmArchive& ar) { ar >> zKept; }); }));
    EXPECT_EQ(4.0, zKept.x);
}

TEST(KxmArchive, ReadsBeyondTheDataThrowEndOfFile)
{
    // Made before the first failure, since the error stack is inspected afterwards.
    LogOn on;
    // A 4-byte value with 2 bytes left.
    EXPECT_EQ(KxmArchiveException::endOfFile, CauseOf([] { Load({1, 2}, false, [](KxmArchive& ar) { ar.ReadCompactUInt32(); }); }));
    EXPECT_TRUE(StackHas("endOfFile"));
    // Lengths and sizes read from the archive are checked against what is
    // left before anything is allocated or skipped.
    const std::function<void(KxmArchive&)> aRead[] = {
        [](KxmArchive& ar) { std::string s; ar >> s; },
        [](KxmArchive& ar) { ar.SetCompactMode(true); std::string s; ar >> s; },
        [](KxmArchive& ar) { KxmArchiveSizedBlock b(ar); },
        [](KxmArchive& ar) { KxmArchiveSizedBlock64 b(ar, 0x7FFFFFFFFFFFFFFFull); },
        [](KxmArchive& ar) { KxuMemFile f(1024, nullptr); ar.LoadBytesToFile(&f, 100); },
    };
    for (const auto& fn : aRead)
        EXPECT_EQ(KxmArchiveException::endOfFile, CauseOf([&] { Load({255, 255, 255, 127, 'a'}, false, fn); }));
    // A 64-bit block size stays 64 bits: 2^33 + 1 is not taken for 1.
    EXPECT_EQ(KxmArchiveException::endOfFile, CauseOf([] {
                  // After the escape the eight bytes are 1 + 2 * 2^32. Cut to 32 bits the size
                  // would be 1, which the single byte 'a' would satisfy.
                  Load({255, 1, 0, 0, 0, 2, 0, 0, 0, 'a'}, true, [](KxmArchive& ar) { KxmArchiveSizedBlock64 b(ar); });
              }));
    // Read itself reports a short count instead.
    Load({1, 2, 3}, false, [](KxmArchive& ar) {
        uint8_t ab[10];
        EXPECT_EQ(3u, ar.Read(ab, sizeof(ab)));
        EXPECT_EQ(0u, ar.Read(ab, sizeof(ab)));
    });
}

// Counts against what is left of 100 bytes after some are read, through a
// 16-byte buffer: answered from the buffer where the count fits in it, from
// the file where it does not, and the same at every edge.
TEST(KxmArchive, RemainingChecksAgreeInsideAndBeyondTheBuffer)
{
    LogOn on;
    const Bytes v(100, 7);
    // 2^62 items of 4 bytes make 2^64, which wraps to 0 in 64 bits, so a check that simply
    // multiplies would let it through.
    const uint64_t nHuge = uint64_t(1) << 62;
    const struct {
        uint64_t nRead, nCount, nItemSize;
        bool bFits;
    } aCases[] = {
        {0, 100, 1, true},   {0, 101, 1, false},  {0, 12, 8, true},    {0, 13, 8, false},
        {1, 15, 1, true},    {1, 16, 1, true},    {1, 99, 1, true},    {1, 100, 1, false},
        {10, 6, 1, true},    {10, 90, 1, true},   {10, 91, 1, false},  {10, 45, 2, true},
        {10, 46, 2, false},  {99, 1, 1, true},    {99, 2, 1, false},   {100, 1, 1, false},
        {100, 0, 1, true},   {50, 0, 0, true},    {50, nHuge, 4, false}, {0, 1, nHuge, false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << "read " << c.nRead << ", " << c.nCount << " of " << c.nItemSize);
        KxuMemFile f(1024, nullptr);
        f.OnWrite(v.data(), v.size());
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmArchive ar(&f, KxmArchive::MODE_LOAD, 16);
        // One byte larger than needed, so the vector is not empty when nothing is read first.
        Bytes vRead(static_cast<size_t>(c.nRead) + 1);
        ASSERT_EQ(ar.Read(vRead.data(), c.nRead), c.nRead);
        if (c.bFits)
            EXPECT_NO_THROW(ar.CheckRemaining(c.nCount, c.nItemSize));
        else
            EXPECT_EQ(KxmArchiveException::endOfFile, CauseOf([&] { ar.CheckRemaining(c.nCount, c.nItemSize); }));
        // The check must not move the position, whether it passes or throws.
        EXPECT_EQ(ar.GetRemainingBytes(), 100 - c.nRead);
    }
}

TEST(KxmArchive, RawTransfersCrossTheBufferInBothDirections)
{
    Bytes vData(10000);
    // 7 is odd, so any 256 neighbouring bytes are all different, and a piece that is lost or
    // shifted by less than that shows up in the comparison.
    for (size_t i = 0; i < vData.size(); ++i)
        vData[i] = static_cast<uint8_t>(i * 7 + 3);
    Bytes v = Store(true, [&](KxmArchive& ar) {
        ar.WriteCompactUInt32(300);
        // Five bytes for the escaped 300 and these 4095 make 4100, so this transfer passes the
        // edge of the 4096-byte buffer. The 10000 bytes further down are larger than the whole
        // buffer.
        ar.Write(vData.data(), 4095);
        ar.WriteCompactUInt32(1);
        ar.Write(vData.data(), vData.size());
        ar << std::string("end");
    });
    // The last 5 are the string "end": 255 for no known beginning, the length 3 and three letters.
    ASSERT_EQ(5 + 4095 + 1 + vData.size() + 5, v.size());
    Load(v, true, [&](KxmArchive& ar) {
        EXPECT_EQ(300u, ar.ReadCompactUInt32());
        Bytes vIn(vData.size());
        EXPECT_EQ(4095u, ar.Read(vIn.data(), 4095));
        EXPECT_TRUE(std::equal(vIn.begin(), vIn.begin() + 4095, vData.begin()));
        EXPECT_EQ(1u, ar.ReadCompactUInt32());
        EXPECT_EQ(vData.size(), ar.Read(vIn.data(), vIn.size()));
        EXPECT_EQ(vData, vIn);
        EXPECT_EQ(5u, ar.GetRemainingBytes());
        std::string s;
        ar >> s;
        EXPECT_EQ("end", s);
    });
}

TEST(KxmArchive, SizedBlocksFrameAndSkipSections)
{
    Bytes v = Store(true, [](KxmArchive& ar) {
        {
            KxmArchiveSizedBlock b(ar);
            ar.WriteByte(7);
            ar.WriteCompactUInt32(300);
            {
                KxmArchiveSizedBlock64 inner(ar);
                ar.WriteByte(9);
            }
        }
        ar.WriteByte(42);
    });
    // The outer size 8 covers the byte 7, five bytes for 300 (255, 44, 1, 0, 0), the inner size 1
    // and the inner byte 9. An inner block's size is thus part of what the outer one counts, and
    // 42 stands outside both.
    EXPECT_EQ((Bytes{8, 7, 255, 44, 1, 0, 0, 1, 9, 42}), v);
    // A reader that takes the first byte only still finds the next section.
    Load(v, true, [](KxmArchive& ar) {
        {
            KxmArchiveSizedBlock b(ar);
            EXPECT_EQ(8u, b.GetSerialSize());
            EXPECT_EQ(7, ar.ReadByte());
        }
        EXPECT_EQ(42, ar.ReadByte());
    });
    // A size already read by the caller is not read again.
    Load(v, true, [](KxmArchive& ar) {
        // The size was written by a 32-bit block, but below 255 both compact widths are the same
        // single byte, so reading it as a 64-bit size works here.
        uint64_t n = ar.ReadCompactSize();
        {
            KxmArchiveSizedBlock64 b(ar, n);
            EXPECT_EQ(7, ar.ReadByte());
            // Six of the eight bytes are consumed now; the end of the block skips the inner
            // block's two.
            EXPECT_EQ(300u, ar.ReadCompactUInt32());
        }
        EXPECT_EQ(42, ar.ReadByte());
    });
    // Without compact mode the 64-bit size takes 8 bytes.
    Bytes w = Store(false, [](KxmArchive& ar) {
        KxmArchiveSizedBlock64 b(ar);
        ar.WriteByte(5);
    });
    EXPECT_EQ((Bytes{1, 0, 0, 0, 0, 0, 0, 0, 5}), w);
}

// A block is framed alike whether its bytes stayed in the 4096-byte buffer
// or had to leave it: sizes on both sides of the compact escape and of the
// point where size and bytes no longer fit the buffer together, alone and
// nested, against the framing worked out by hand.
TEST(KxmArchive, BlockSizesAroundTheBufferEdgeFrameAlike)
{
    // Works out the expected size bytes without the archive, so that the test does not compare the
    // archive with itself.
    auto fnPrefix = [](bool bCompact, bool b64, uint64_t n) {
        Bytes v;
        if (bCompact && n < 255)
            return Bytes{static_cast<uint8_t>(n)};
        if (bCompact)
            v.push_back(255);
        for (size_t i = 0; i < (b64 ? 8u : 4u); ++i)
            v.push_back(static_cast<uint8_t>(n >> (8 * i)));
        return v;
    };
    // 254 and 255 lie on both sides of the escape. 4087 plus an escaped 64-bit size of 9 bytes,
    // 4091 plus an escaped 32-bit size of 5 and 4092 plus a plain one of 4 each make exactly 4096,
    // the buffer size. 4095 to 4097 surround the buffer edge for the data alone, and 9000 lies
    // well beyond it.
    const uint64_t anSizes[] = {0, 1, 254, 255, 4086, 4087, 4091, 4092, 4095, 4096, 4097, 9000};
    for (bool bCompact : {true, false}) {
        for (bool b64 : {true, false}) {
            for (uint64_t n : anSizes) {
                SCOPED_TRACE(testing::Message() << "compact " << bCompact << " b64 " << b64 << " size " << n);
                Bytes vData(n);
                for (uint64_t i = 0; i < n; ++i)
                    vData[i] = static_cast<uint8_t>(i * 7 + 1);
                // Each branch has its own scope, so the block has ended and its size is written
                // before the caller's next byte.
                auto fnBlock = [&](KxmArchive& ar) {
                    if (b64) {
                        KxmArchiveSizedBlock64 b(ar);
                        ar.Write(vData.data(), vData.size());
                    } else {
                        KxmArchiveSizedBlock b(ar);
                        ar.Write(vData.data(), vData.size());
                    }
                };
                Bytes vBlock = fnPrefix(bCompact, b64, n);
                vBlock.insert(vBlock.end(), vData.begin(), vData.end());

                // The byte in front is already buffered when the block starts, and the one behind
                // shows that the archive goes on at the right place in the right file.
                Bytes vExpected{0x11};
                vExpected.insert(vExpected.end(), vBlock.begin(), vBlock.end());
                vExpected.push_back(0x22);
                EXPECT_EQ(vExpected, Store(bCompact, [&](KxmArchive& ar) {
                              ar.WriteByte(0x11);
                              fnBlock(ar);
                              ar.WriteByte(0x22);
                          }));

                // Inside an outer block, after a byte of its own.
                Bytes vOuter{0x33};
                vOuter.insert(vOuter.end(), vBlock.begin(), vBlock.end());
                // The outer block is 64 bits wide whatever the inner one is. At n = 254 in compact
                // mode the inner size is one byte, while the outer block holds 1 + 1 + 254 = 256
                // bytes and needs the escape.
                Bytes vNested = fnPrefix(bCompact, true, vOuter.size());
                vNested.insert(vNested.end(), vOuter.begin(), vOuter.end());
                vNested.push_back(0x44);
                EXPECT_EQ(vNested, Store(bCompact, [&](KxmArchive& ar) {
                              {
                                  KxmArchiveSizedBlock64 outer(ar);
                                  ar.WriteByte(0x33);
                                  fnBlock(ar);
                              }
                              ar.WriteByte(0x44);
                          }));
            }
        }
    }
}

TEST(KxmArchive, BlockThatConsumedTooMuchFails)
{
    LogOn on;
    bool bThrown = false;
    // The block declares one byte, 7, and the reader takes the 8 behind it as well: 2 consumed
    // against a size of 1.
    Load({1, 7, 8}, true, [&](KxmArchive& ar) {
        KxmArchiveSizedBlock b(ar);
        ar.ReadByte();
        ar.ReadByte();
        // End is called by hand so that the exception can be caught here rather than come out of
        // the destructor.
        try {
            b.End();
        } catch (const KxuRuntimeError&) {
            bThrown = true;
        }
        // The failed call has already made the block inactive, so this one and the destructor do
        // nothing.
        b.End();
    });
    EXPECT_TRUE(bThrown);
    EXPECT_TRUE(StackHas("nCurrentPos - m_nHeadPos <= m_nSerialSize"));
}

TEST(KxmArchive, LargeBlocksAndMementoBlocks)
{
    Bytes vData(9000, 0xAB);
    Bytes v = Store(true, [&](KxmArchive& ar) {
        KxmArchiveSizedBlock64 b(ar);
        ar.Write(vData.data(), vData.size());
    });
    ASSERT_EQ(9 + vData.size(), v.size());
    // 9000 is 0x2328, so behind the escape come 0x28, 0x23 and six zeros.
    EXPECT_EQ((Bytes{255, 0x28, 0x23, 0, 0, 0, 0, 0, 0}), Bytes(v.begin(), v.begin() + 9));
    Load(v, true, [&](KxmArchive& ar) {
        { KxmArchiveSizedBlock64 b(ar); }
        EXPECT_EQ(0u, ar.GetRemainingBytes());
    });
    // Memento archives carry no sizes.
    Bytes m = Store(false, [](KxmArchive& ar) {
        KxmArchiveSizedBlock b(ar);
        ar.WriteByte(3);
    }, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO);
    EXPECT_EQ((Bytes{3}), m);
    Load(m, false, [](KxmArchive& ar) {
        // The block must be made alike on both sides: had it been framed when storing, this reader
        // would take the size for data.
        KxmArchiveSizedBlock b(ar);
        EXPECT_EQ(3, ar.ReadByte());
    }, true, KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO);
    // A block made to frame mementos too carries its size there, and a
    // reader that reads nothing of it skips it.
    Bytes f = Store(false, [](KxmArchive& ar) {
        {
            KxmArchiveSizedBlock b(ar, true);
            ar.WriteByte(3);
            ar.WriteByte(4);
        }
        ar.WriteByte(5);
    }, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO);
    // Without compact mode the size 2 takes four bytes; the 5 stands outside the block.
    EXPECT_EQ((Bytes{2, 0, 0, 0, 3, 4, 5}), f);
    Load(f, false, [](KxmArchive& ar) {
        { KxmArchiveSizedBlock b(ar, true); }
        EXPECT_EQ(5, ar.ReadByte());
    }, true, KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO);
}

TEST(KxmArchive, BlockLeftByAnExceptionGivesTheFileBack)
{
    KxuMemFile f(1024, nullptr);
    // Built outside the try block, as the archive has to outlive the exception and be used again.
    KxmArchive ar(&f, KxmArchive::MODE_STORE, 4096);
    KxuFile* pFile = ar.GetCurrentFile();
    try {
        KxmArchiveSizedBlock b(ar);
        KxmArchiveSizedBlock64 inner(ar);
        ar.WriteByte(1);
        // The inner block is destroyed first and gives back the outer block's memory file; then
        // the outer one gives back the real file. In any other order the archive would be left on
        // a memory file.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(pFile, ar.GetCurrentFile());
    ar.WriteByte(2);
    ar.Close();
    // Neither the byte 1 nor any size has reached the file.
    EXPECT_EQ((Bytes{2}), QrvFileBytes(f));
}

TEST(KxmArchive, MemoryRedirectPutsTheCountFirst)
{
    Bytes v = Store(true, [](KxmArchive& ar) {
        ar.WriteByte(1);
        // Made after the first byte, so that one stays in front of the count.
        KxmArchiveMemoryRedirect r(ar);
        uint32_t n = 0;
        for (; n < 3; ++n)
            ar << std::string("$Color");
        // The order of these three calls matters. A count written before EndRedirect would land in
        // the memory file behind the strings, and CopyRedirectedBytes asserts that the redirection
        // has ended.
        r.EndRedirect();
        ar.WriteCompactUInt32(n);
        r.CopyRedirectedBytes();
    });
    // The byte 1, the count 3, and three times "$Color" as prefix byte 1 with an empty rest.
    EXPECT_EQ((Bytes{1, 3, 1, 0, 1, 0, 1, 0}), v);
}

TEST(KxmArchive, EmbeddedFilesCopyBothWays)
{
    Bytes vData(3000);
    // The pattern repeats every 251 bytes, out of step with the powers of two used as buffer
    // sizes, so misplaced pieces show.
    for (size_t i = 0; i < vData.size(); ++i)
        vData[i] = static_cast<uint8_t>(i % 251);
    KxuMemFile src(1024, nullptr);
    src.OnWrite(vData.data(), vData.size());
    Bytes v = Store(true, [&](KxmArchive& ar) {
        ar.WriteCompactSize(vData.size());
        // CopyFileBytes copies from the source's current position, which is at the end after the
        // write above.
        src.OnSeek(0, KxuFile::FROM_BEGIN);
        ar.CopyFileBytes(&src, vData.size());
        ar.WriteByte(77);
    });
    // 3000 is above 254, so its size takes nine bytes; the last 1 is the byte 77.
    ASSERT_EQ(9 + vData.size() + 1, v.size());
    Load(v, true, [&](KxmArchive& ar) {
        uint64_t n = ar.ReadCompactSize();
        KxuMemFile dst(1024, nullptr);
        ar.LoadBytesToFile(&dst, n);
        EXPECT_EQ(vData, QrvFileBytes(dst));
        // Finding 77 here shows that LoadBytesToFile took exactly n bytes from the archive.
        EXPECT_EQ(77, ar.ReadByte());
    });
    // A source shorter than announced fails instead of passing for complete.
    LogOn on;
    bool bThrown = false;
    Store(true, [&](KxmArchive& ar) {
        // Only 10 of the 3000 bytes lie behind this position, and 20 are asked for.
        src.OnSeek(2990, KxuFile::FROM_BEGIN);
        // Caught inside the lambda, so that Store goes on to close its archive in the ordinary
        // way.
        try {
            ar.CopyFileBytes(&src, 20);
        } catch (const KxuFileException& e) {
            bThrown = e.GetCause() == KXU_FILE_END_OF_FILE;
        }
    });
    EXPECT_TRUE(bThrown);
}

TEST(KxmArchive, DestructionClosesUnlessTheOwnerCloses)
{
    struct Case {
        uint32_t nMode;
        Bytes vBytes;
    };
    // The four bytes do not fill the buffer, so they get to the file only when the archive is
    // closed. With MODE_NO_CLOSE_ON_DESTROY and no call to Close they are dropped and the file
    // stays empty.
    const Case aCase[] = {{KxmArchive::MODE_STORE, {7, 0, 0, 0}},
                          {KxmArchive::MODE_STORE | KxmArchive::MODE_NO_CLOSE_ON_DESTROY, {}}};
    for (const Case& c : aCase) {
        KxuMemFile f(1024, nullptr);
        {
            KxmArchive ar(&f, c.nMode, 4096);
            ar.WriteCompactUInt32(7);
        }
        EXPECT_EQ(c.vBytes, QrvFileBytes(f));
    }
}

TEST(KxmArchive, ModesSchemasAndDelayQueue)
{
    KxuMemFile f(1024, nullptr);
    KxmArchive ar(&f, KxmArchive::MODE_STORE | KxmArchive::MODE_NO_CLOSE_ON_DESTROY, 4096);
    EXPECT_TRUE(ar.IsStoring());
    EXPECT_FALSE(ar.IsLoading());
    EXPECT_FALSE(ar.IsSchemaLess());
    EXPECT_FALSE(ar.IsCollectMode());
    EXPECT_TRUE(ar.IsWriteLittleEndian());
    EXPECT_TRUE(ar.IsReadLittleEndian());
    EXPECT_FALSE(ar.IsCompactMode());

    // Only the addresses matter: they serve as distinct keys for the schema map, and there is no
    // class object behind them to look into.
    int aiTag[3] = {};
    const KxmRuntimeClass* pA = reinterpret_cast<const KxmRuntimeClass*>(&aiTag[0]);
    const KxmRuntimeClass* pB = reinterpret_cast<const KxmRuntimeClass*>(&aiTag[1]);
    // A class without an entry has schema 0, and so does a null pointer further down.
    EXPECT_EQ(0, ar.GetObjectSchema(pA));
    ar.GetClassSchemaMap()[pA] = static_cast<int32_t>(0x80000032u);
    // 0x32 is 50; the mask takes off the top bit that was stored with it.
    EXPECT_EQ(50, ar.GetObjectSchema(pA) & 0x7FFFFFFF);
    EXPECT_EQ(0, ar.GetObjectSchema(pB));
    EXPECT_EQ(0, ar.GetObjectSchema(nullptr));

    // Entries queued while the queue runs wait for the next run.
    struct Ctx {
        std::vector<int> vOrder;
        int nRuns = 0;
    } ctx;
    // Only a lambda without captures converts to a plain function pointer, so the context and the
    // second function are reached through statics, which need no capture.
    static Ctx* s_pCtx = nullptr;
    // Set in a statement of its own, since the initializer of a static runs only once and would
    // leave a stale pointer if the test ran again.
    s_pCtx = &ctx;
    KxmArchive::DelayFunc pfSecond = [](void* p, KxmArchive&) { s_pCtx->vOrder.push_back(*static_cast<int*>(p)); };
    static KxmArchive::DelayFunc s_pfSecond = pfSecond;
    KxmArchive::DelayFunc pfFirst = [](void* p, KxmArchive& a) {
        s_pCtx->vOrder.push_back(*static_cast<int*>(p));
        a.AddDelaySerialize(s_pfSecond, p);
    };
    int i1 = 1, i2 = 2;
    ar.AddDelaySerialize(pfFirst, &i1);
    ar.AddDelaySerialize(pfSecond, &i2);
    ar.ExecDelaySerialize();
    // The first function ran and queued another call, yet there is no second 1 in the order: the
    // new entry was left for later.
    EXPECT_EQ((std::vector<int>{1, 2}), ctx.vOrder);
    // The two entries that ran are still counted, along with the one added during the run;
    // ClearDelayQueue is what removes them.
    EXPECT_EQ(3u, ar.GetDelayQueueSize());
    ar.ClearDelayQueue();
    EXPECT_EQ(0u, ar.GetDelayQueueSize());
    ar.Abort();
}

TEST(KxmArchiveException, CausesAndRecords)
{
    struct Case {
        int32_t iCause;
        const char* acName;
        const char* acText;
        int32_t nRecords;
    };
    // A cause without a text of its own gives "unknown". An archive name adds a second record to
    // the error stack, so only the case with "a.bin" expects 2.
    const Case aCase[] = {{9, "", "unknown", 1}, {3, "a.bin", "endOfFile", 2}, {6, "", "badClass", 1}};
    for (const Case& c : aCase) {
        // Made anew for each case, because the number of records is compared as a total and not as
        // a difference from the case before.
        LogOn on;
        try {
            MogThrowArchiveException(c.iCause, c.acName);
            FAIL();
        } catch (const KxmArchiveException& e) {
            EXPECT_EQ(c.iCause, e.GetCause());
            EXPECT_EQ(c.acName, e.GetArchiveName());
            EXPECT_STREQ(c.acText, e.GetMessage());
        }
        int32_t n = 0;
        erGetNum(&n);
        EXPECT_EQ(c.nRecords, n);
        EXPECT_TRUE(StackHas(c.acText));
    }
}
