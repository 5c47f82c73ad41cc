/*
 * Checks the property value against three demands: that it guards and copies its payload
 * correctly, that it survives the archive byte for byte, and that geometry changes follow its
 * type. The archive tests pass a lambda to Store, which yields bytes, and to Load, which feeds
 * bytes back; RoundTrip chains the two, while other tests compare or supply raw bytes by hand.
 * Expected failures go through ThrowsWith, which is given the text the exception should carry. The
 * tests share only the constant identity matrix, so they can run in any order.
 */
#include "mox_model/scope/KxmPropertyValue.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_utility/base/KxuString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace mox;
using namespace mox::test;

namespace {

const double g_adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Translation by (tx, ty, tz) for column vectors: the offsets in the last column.
std::vector<double> Translation(double tx, double ty, double tz)
{
    // Row by row, the offsets land at indices 3, 7 and 11. Translation(10, 20, 30) thus holds 10
    // at index 3 and 20 at index 7, the slots the transform tests read back.
    return {1, 0, 0, tx, 0, 1, 0, ty, 0, 0, 1, tz, 0, 0, 0, 1};
}

// Copies each double's eight bytes in the machine's own order, so the result is 8 bytes per value
// with no count or type in front. Callers add those bytes themselves.
Bytes Doubles(const std::vector<double>& vd)
{
    Bytes v;
    for (double d : vd) {
        uint8_t ab[8];
        std::memcpy(ab, &d, 8);
        v.insert(v.end(), ab, ab + 8);
    }
    return v;
}

// Writes the value and reads it into a fresh empty one, using the same compact flag both ways. The
// two modes must also agree on MODE_MEMENTO, because that flag changes the layout: a 64-bit
// integer, for example, loses its sized block.
KxmPropertyValue RoundTrip(const KxmPropertyValue& value, bool bCompact = true,
                           uint32_t nStore = KxmArchive::MODE_STORE, uint32_t nLoad = KxmArchive::MODE_LOAD)
{
    const Bytes v = Store(bCompact, [&](KxmArchive& ar) { ar << value; }, nStore);
    KxmPropertyValue read;
    Load(v, bCompact, [&](KxmArchive& ar) { ar >> read; }, nLoad);
    return read;
}

} // namespace

TEST(KxmPropertyValue, DefaultIsEmptyAndAssigningItEmptiesButKeepsTheCode)
{
    KxmPropertyValue empty;
    EXPECT_EQ(-1, empty.GetMeaningCode());
    EXPECT_EQ(0u, empty.GetEnumPropertyType().GetValue());

    KxmPropertyValue value(int32_t(7));
    value.SetMeaningCode(42);
    // Assignment replaces type and payload but leaves the target's meaning code alone: 42 stays
    // although the source carries -1.
    value = empty;
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(42, value.GetMeaningCode());

    // Copies never take the code over.
    KxmPropertyValue copy(value);
    EXPECT_EQ(-1, copy.GetMeaningCode());

    KxmPropertyValue cancelled = KxmPropertyValue::MakeCancelled();
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_CANCELLED), cancelled.GetEnumPropertyType().GetValue());
}

// Each copy is overwritten and then the source is read again; a payload shared between the two
// would show the new contents in the source.
TEST(KxmPropertyValue, OwnedPayloadsAreCopiedIndependently)
{
    const double ad2[2] = {1, 2};
    const double ad3[3] = {1, 2, 3};
    KxmPropertyValue text(KxuString("abc", KXU_CHARSET_UTF8));
    KxmPropertyValue p2(ad2, KxmEnumPropertyType(KXM_PROPTYPE_2D_COORD));
    KxmPropertyValue p3(ad3, KxmEnumPropertyType(KXM_PROPTYPE_3D_VECTOR));
    KxmPropertyValue xf(g_adIdentity, KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION));

    KxmPropertyValue textCopy(text), p2Copy(p2), p3Copy(p3), xfCopy(xf);
    textCopy.SetText(KxuString("xyz", KXU_CHARSET_UTF8));
    // One array of 16 serves all three setters, since the 2D one needs two doubles, the 3D one
    // three and the matrix all sixteen.
    const double adOther[16] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    p2Copy.SetFloatingPoint2(adOther);
    p3Copy.SetFloatingPoint3(adOther);
    xfCopy.SetTransformation(adOther);

    EXPECT_EQ("abc", text.GetText().GetUTF8String());
    EXPECT_EQ(KXU_CHARSET_UTF8, text.GetText().GetCharSetMode());
    EXPECT_EQ(2.0, p2.GetFloatingPoint2()[1]);
    EXPECT_EQ(3.0, p3.GetFloatingPoint3()[2]);
    EXPECT_EQ(1.0, xf.GetTransformation()[15]);
    EXPECT_EQ(9.0, xfCopy.GetTransformation()[15]);
    // Sub-kinds travel with the copy.
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_3D_VECTOR), p3Copy.GetEnumPropertyType().GetValue());
}

TEST(KxmPropertyValue, FloatingArraysAreSharedUntilOneIsReplaced)
{
    const double ad[4] = {1, 2, 3, 4};
    // Lives on the heap so that the test can destroy it while the copy still exists.
    KxmPropertyValue* pFirst = new KxmPropertyValue(ad, 4, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_ARRAY));
    KxmPropertyValue copy(*pFirst);
    // Equal addresses, not just equal contents, show that copying did not duplicate the doubles.
    EXPECT_EQ(pFirst->GetFloatingPointArray(), copy.GetFloatingPointArray());

    KxmPropertyValue other(*pFirst);
    const double adNew[1] = {8};
    // Setting a new array detaches only this value: its count becomes 1 while the copy still sees
    // the four original doubles.
    other.SetFloatingPointArray(adNew, 1);
    EXPECT_EQ(1u, other.GetFloatingPointArrayCount());
    EXPECT_EQ(4u, copy.GetFloatingPointArrayCount());

    // The copy keeps the doubles after the first value goes (ASan checks the reads).
    delete pFirst;
    EXPECT_EQ(4.0, copy.GetFloatingPointArray()[3]);
}

// Calls each getter on a value of another major type and expects an exception quoting the failed
// condition. An integer serves for every getter except GetInteger, which needs the bool to fail.
TEST(KxmPropertyValue, TypedAccessChecksTheMajorType)
{
    const KxmPropertyValue integer(int32_t(1));
    const KxmPropertyValue boolean(true);
    struct Case {
        const char* acText;
        // The lambdas hold references to the two constants above, so the table must not outlive
        // this test body.
        std::function<void()> fn;
    };
    const Case aCase[] = {
        {"GetPropertyMajorType() == KXM_PROPTYPE_TEXT", [&] { integer.GetText(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_INTEGER", [&] { boolean.GetInteger(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_INTEGER_64", [&] { integer.GetInteger64(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT", [&] { integer.GetFloatingPoint(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2", [&] { integer.GetFloatingPoint2(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_3", [&] { integer.GetFloatingPoint3(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_ARRAY", [&] { integer.GetFloatingPointArray(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION", [&] { integer.GetTransformation(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_BOOL", [&] { integer.GetBool(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_COLOR", [&] { integer.GetMaterialColor(); }},
        {"GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN", [&] { integer.GetHatchingPatternId(); }},
        {"pColor != NULL", [&] { KxmPropertyValue v(static_cast<KxmMaterialColor*>(nullptr)); }},
    };
    for (const Case& c : aCase) {
        // The text doubles as the failure message, which tells the rows of the table apart.
        EXPECT_TRUE(ThrowsWith(c.fn, c.acText)) << c.acText;
    }
    // The positive counterpart: after all the refused calls the integer still reads 1 through its
    // own getter.
    EXPECT_EQ(1, integer.GetInteger());
}

TEST(KxmPropertyValue, ArchiveRoundTripOfEveryStorableType)
{
    const double ad3[3] = {1.5, -2.5, 3.25};
    const double ad2[2] = {0.5, 7};
    const double adArr[5] = {1, 2, 3, 4, 5};
    std::vector<KxmPropertyValue> vzValues;
    // The two escaped bytes are one accented letter in UTF-8, so a conversion to another character
    // set on the way would alter the text. The second escape ends by itself because v is not a hex
    // digit.
    vzValues.emplace_back(KxuString("na\xC3\xAFve", KXU_CHARSET_UTF8));
    vzValues.emplace_back(int32_t(-5));
    // Two to the power of 40 does not fit in 32 bits, so a read or write that cut the value to 32
    // bits would give 0.
    vzValues.emplace_back(int64_t(1) << 40);
    vzValues.emplace_back(true);
    vzValues.emplace_back(12.5, KxmEnumPropertyType(KXM_PROPTYPE_LENGTH));
    vzValues.emplace_back(ad3, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    vzValues.emplace_back(ad2, KxmEnumPropertyType(KXM_PROPTYPE_2D_VECTOR));
    vzValues.emplace_back(g_adIdentity, KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION));
    vzValues.emplace_back(adArr, 5, KxmEnumPropertyType(KXM_PROPTYPE_INERTIA_ARRAY));
    // A count of 0 gives an array that has a type but no elements. It must come back as such an
    // array and not as an empty value.
    vzValues.emplace_back(adArr, 0, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_ARRAY));
    vzValues.push_back(KxmPropertyValue::MakeCancelled());

    // Eleven values, two compactness settings and two store modes make 44 round trips.
    for (bool bCompact : {true, false}) {
        for (uint32_t nStore : {uint32_t(KxmArchive::MODE_STORE), uint32_t(KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO)}) {
            const uint32_t nLoad = (nStore & KxmArchive::MODE_MEMENTO) ? KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO
                                                                     : KxmArchive::MODE_LOAD;
            for (const KxmPropertyValue& value : vzValues) {
                const KxmPropertyValue read = RoundTrip(value, bCompact, nStore, nLoad);
                const KxmEnumPropertyType eType = value.GetEnumPropertyType();
                // Compares the full type, sub-kind included. It has to be an ASSERT: the getters
                // below throw when the major type differs, so going on after a mismatch would hide
                // the real cause.
                ASSERT_EQ(eType.GetValue(), read.GetEnumPropertyType().GetValue());
                // Switching on the major type lets sub-kinds share a case: a length is checked as
                // a floating point, and an inertia array as a floating array.
                switch (eType.GetMajorType()) {
                case KXM_PROPTYPE_TEXT:
                    EXPECT_EQ(value.GetText().GetUTF8String(), read.GetText().GetUTF8String());
                    EXPECT_EQ(KXU_CHARSET_UTF8, read.GetText().GetCharSetMode());
                    break;
                case KXM_PROPTYPE_INTEGER:
                    EXPECT_EQ(value.GetInteger(), read.GetInteger());
                    break;
                case KXM_PROPTYPE_INTEGER_64:
                    EXPECT_EQ(value.GetInteger64(), read.GetInteger64());
                    break;
                case KXM_PROPTYPE_BOOL:
                    EXPECT_EQ(value.GetBool(), read.GetBool());
                    break;
                case KXM_PROPTYPE_FLOATING_POINT:
                    EXPECT_EQ(value.GetFloatingPoint(), read.GetFloatingPoint());
                    break;
                case KXM_PROPTYPE_FLOATING_POINT_3:
                    // 24 bytes are three doubles; the 2D and matrix cases below use 16 and 128
                    // bytes for two and sixteen. Comparing bytes demands identical bits, not
                    // merely nearly equal numbers.
                    EXPECT_EQ(0, std::memcmp(value.GetFloatingPoint3(), read.GetFloatingPoint3(), 24));
                    break;
                case KXM_PROPTYPE_FLOATING_POINT_2:
                    EXPECT_EQ(0, std::memcmp(value.GetFloatingPoint2(), read.GetFloatingPoint2(), 16));
                    break;
                case KXM_PROPTYPE_TRANSFORMATION:
                    EXPECT_EQ(0, std::memcmp(value.GetTransformation(), read.GetTransformation(), 128));
                    break;
                case KXM_PROPTYPE_FLOATING_ARRAY:
                    // Stops on a count mismatch, since the loop below indexes both arrays by the
                    // written value's count.
                    ASSERT_EQ(value.GetFloatingPointArrayCount(), read.GetFloatingPointArrayCount());
                    for (uint32_t i = 0; i < value.GetFloatingPointArrayCount(); ++i) {
                        EXPECT_EQ(value.GetFloatingPointArray()[i], read.GetFloatingPointArray()[i]);
                    }
                    break;
                // The cancelled value ends up here: it has no payload to compare, so the type
                // check above is its whole test.
                default:
                    break;
                }
            }
        }
    }
}

// Pins the layout itself, which a round trip cannot do: a change made alike to writing and reading
// would still pass there, yet make existing data unreadable.
TEST(KxmPropertyValue, ArchiveBytesAreExact)
{
    const double ad3[3] = {1, 2, 3};
    // A 3D coordinate: the type as 255 and four bytes, then three doubles.
    Bytes vExpected = {255, 0x04, 0x00, 0x01, 0x00};
    const Bytes vDoubles = Doubles({1, 2, 3});
    vExpected.insert(vExpected.end(), vDoubles.begin(), vDoubles.end());
    EXPECT_EQ(vExpected, Store(true, [&](KxmArchive& ar) {
                  ar << KxmPropertyValue(ad3, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
              }));

    // A 64-bit integer sits in a sized block, except in memento mode.
    EXPECT_EQ((Bytes{16, 1, 7}), Store(true, [&](KxmArchive& ar) { ar << KxmPropertyValue(int64_t(7)); }));
    // Without compact coding the type 16 takes four bytes and the value eight, 12 in all. The
    // compact form above needs three: type, block length 1, and the value 7.
    EXPECT_EQ((Bytes{16, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}),
              Store(false, [&](KxmArchive& ar) { ar << KxmPropertyValue(int64_t(7)); },
                    KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO));

    // Text, integer and bool.
    EXPECT_EQ((Bytes{1, 255, 2, 'h', 'i'}),
              Store(true, [&](KxmArchive& ar) { ar << KxmPropertyValue(KxuString("hi", KXU_CHARSET_UTF8)); }));
    // Minus five is 0xFFFFFFFB in two's complement, written low byte first after the marker 255. A
    // small positive integer needs no marker: the next test reads 4 from a single byte.
    EXPECT_EQ((Bytes{2, 255, 0xFB, 0xFF, 0xFF, 0xFF}),
              Store(true, [&](KxmArchive& ar) { ar << KxmPropertyValue(int32_t(-5)); }));
    // A cancelled value is its type 10 followed by a block of length 0.
    EXPECT_EQ((Bytes{10, 0}), Store(true, [&](KxmArchive& ar) { ar << KxmPropertyValue::MakeCancelled(); }));
}

TEST(KxmPropertyValue, ReadingOddTypesStaysInStep)
{
    // A bool stored as 7 reads as true.
    KxmPropertyValue value;
    Load(Bytes{7, 7}, true, [&](KxmArchive& ar) { ar >> value; });
    EXPECT_TRUE(value.GetBool());

    // Type 10 with its empty block, then type 25 whose block of 3 bytes is
    // skipped, then an integer: every value ends where the next begins.
    KxmPropertyValue cancelled, unknown, after;
    // The bytes split as 10 0, then 25 3 9 9 9, then 2 4. All three reads share one archive, so an
    // error in one shifts the next: if the block of type 25 were not skipped, a 9 would be taken
    // as the following type.
    Load(Bytes{10, 0, 25, 3, 9, 9, 9, 2, 4}, true, [&](KxmArchive& ar) {
        ar >> cancelled;
        ar >> unknown;
        ar >> after;
    });
    EXPECT_EQ(uint32_t(KXM_PROPTYPE_CANCELLED), cancelled.GetEnumPropertyType().GetValue());
    // An unknown type is not an error on reading; the value simply ends up empty.
    EXPECT_TRUE(unknown.IsEmpty());
    EXPECT_EQ(4, after.GetInteger());
}

TEST(KxmPropertyValue, WritingEmptyOrElementTypes)
{
    EXPECT_TRUE(ThrowsWith(
        [] {
            KxmPropertyValue element(int32_t(0));
            element = KxmPropertyValue::MakeCancelled();
            // There is no constructor of element references: read one.
            Load(Bytes{5, 0}, true, [&](KxmArchive& ar) { ar >> element; });
            Store(true, [&](KxmArchive& ar) { ar << element; });
        },
        "Invalid property type"));

    // An empty value fails the write rather than leaving an empty block that
    // reports a value as written; nothing of it reaches the archive.
    Bytes v = {0xAA};
    EXPECT_TRUE(ThrowsWith(
        [&] {
            // The assignment to v happens only if Store returns. When the write throws, v keeps
            // its marker byte 0xAA, which the check after this one looks for.
            v = Store(true, [&](KxmArchive& ar) {
                ar.WriteByte(7);
                ar << KxmPropertyValue();
            });
        },
        "Invalid property value"));
    EXPECT_EQ(Bytes{0xAA}, v);
}

TEST(KxmPropertyValue, TruncatedArrayCountIsRefusedBeforeAllocating)
{
    // A count of 0x10000000 doubles with only two doubles behind it.
    Bytes v = {8, 255, 0x00, 0x00, 0x00, 0x10};
    const Bytes vDoubles = Doubles({1, 2});
    v.insert(v.end(), vDoubles.begin(), vDoubles.end());
    // Starts out holding 3, so that finding it empty afterwards shows that a failed read clears
    // the old content too.
    KxmPropertyValue value(int32_t(3));
    ErrorLogOn zLog;
    bool bArchiveError = false;
    try {
        Load(v, true, [&](KxmArchive& ar) { ar >> value; });
    } catch (const KxmArchiveException& e) {
        // Only an end-of-file cause sets the flag, so an archive exception raised for another
        // reason still fails the test.
        bArchiveError = e.GetCause() == KxmArchiveException::endOfFile;
    }
    EXPECT_TRUE(bArchiveError);
    EXPECT_TRUE(value.IsEmpty());

    // A text cut short fails the same way and leaves no half value.
    KxmPropertyValue text;
    // The text announces nine bytes but only one follows.
    EXPECT_THROW(Load(Bytes{1, 255, 9, 'a'}, true, [&](KxmArchive& ar) { ar >> text; }), KxuException);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(KxmPropertyValue, TransformFollowsTheSubKind)
{
    const std::vector<double> vMove = Translation(10, 20, 30);
    const double adPoint[3] = {1, 2, 3};

    KxmPropertyValue coord(adPoint, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    KxmPropertyValue vector(adPoint, KxmEnumPropertyType(KXM_PROPTYPE_3D_VECTOR));
    KxmPropertyValue plain(adPoint, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT_3));
    // Takes just the first two of the three doubles.
    KxmPropertyValue coord2(adPoint, KxmEnumPropertyType(KXM_PROPTYPE_2D_COORD));
    coord.TransformProperties(1e-9, vMove.data());
    vector.TransformProperties(1e-9, vMove.data());
    plain.TransformProperties(1e-9, vMove.data());
    coord2.TransformProperties(1e-9, vMove.data());
    // The coordinate moves, 3 + 30 = 33, while the vector keeps its 3 because a direction has no
    // position. The plain triple has no geometric meaning and is left alone as well.
    EXPECT_EQ(33.0, coord.GetFloatingPoint3()[2]);
    EXPECT_EQ(3.0, vector.GetFloatingPoint3()[2]);
    EXPECT_EQ(1.0, plain.GetFloatingPoint3()[0]);
    EXPECT_EQ(11.0, coord2.GetFloatingPoint2()[0]);
    EXPECT_EQ(22.0, coord2.GetFloatingPoint2()[1]);

    // The stored matrix M becomes matrix x M.
    const std::vector<double> vFirst = Translation(1, 0, 0);
    KxmPropertyValue xf(vFirst.data(), KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION));
    xf.TransformProperties(1e-9, vMove.data());
    // Index 3 is the x offset, 10 + 1 = 11, and index 7 the y offset, 20 + 0 = 20.
    EXPECT_EQ(11.0, xf.GetTransformation()[3]);
    EXPECT_EQ(20.0, xf.GetTransformation()[7]);

    // A last row that sends w' to 0: the scalar point stays, the array point fails.
    const std::vector<double> vFlat = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    KxmPropertyValue farPoint(adPoint, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    farPoint.TransformProperties(1e-9, vFlat.data());
    EXPECT_EQ(1.0, farPoint.GetFloatingPoint3()[0]);
    KxmPropertyValue farArray(adPoint, 3, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD_ARRAY));
    // The last row is all zeros, so w' is 0 and falls below the tolerance 1e-9. The exception
    // leaves the array as it was, which the next check confirms.
    EXPECT_TRUE(ThrowsWith([&] { farArray.TransformProperties(1e-9, vFlat.data()); }, "adNewPoint[3] >= dZeroTol"));
    EXPECT_EQ(1.0, farArray.GetFloatingPointArray()[0]);

    // Empty arrays: 2D vectors fail, 3D coordinates stay empty.
    KxmPropertyValue emptyVectors(adPoint, 0, KxmEnumPropertyType(KXM_PROPTYPE_2D_VECTOR_ARRAY));
    EXPECT_TRUE(ThrowsWith([&] { emptyVectors.TransformProperties(1e-9, vMove.data()); }, "!zNewArray.empty()"));
    KxmPropertyValue emptyCoords(adPoint, 0, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD_ARRAY));
    emptyCoords.TransformProperties(1e-9, vMove.data());
    EXPECT_EQ(0u, emptyCoords.GetFloatingPointArrayCount());

    // An array shared with another value is replaced, not changed in place.
    KxmPropertyValue coords(adPoint, 3, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD_ARRAY));
    // Copying shares the doubles, so a transform writing into them directly would move this value
    // too. Afterwards coords starts with 1 + 10 = 11 and this one still with 1.
    KxmPropertyValue shared(coords);
    coords.TransformProperties(1e-9, vMove.data());
    EXPECT_EQ(11.0, coords.GetFloatingPointArray()[0]);
    EXPECT_EQ(1.0, shared.GetFloatingPointArray()[0]);
}

TEST(KxmPropertyValue, ScalingMultipliesLengthsOnly)
{
    const double ad[3] = {1, 2, 3};
    KxmPropertyValue length(1.5, KxmEnumPropertyType(KXM_PROPTYPE_LENGTH));
    KxmPropertyValue plain(1.5, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT));
    KxmPropertyValue inertia(ad, 3, KxmEnumPropertyType(KXM_PROPTYPE_INERTIA_ARRAY));
    KxmPropertyValue vector(ad, KxmEnumPropertyType(KXM_PROPTYPE_3D_VECTOR));
    KxmPropertyValue coord(ad, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    KxmPropertyValue xf(g_adIdentity, KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION));
    // Goes through pointers so that the scaling reaches the named values; a list of the values
    // themselves would hold copies.
    for (KxmPropertyValue* p : {&length, &plain, &inertia, &vector, &coord, &xf}) {
        p->ScaleToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    }
    EXPECT_EQ(3.0, length.GetFloatingPoint());
    EXPECT_EQ(1.5, plain.GetFloatingPoint());
    // Element 1 goes from 2 to 64, a factor of 32, which is the length factor 2 to the fifth
    // power.
    EXPECT_EQ(64.0, inertia.GetFloatingPointArray()[1]);
    // The vector keeps its 2 while the coordinate below goes from 2 to 4: positions change with
    // the length unit, directions do not.
    EXPECT_EQ(2.0, vector.GetFloatingPoint3()[1]);
    EXPECT_EQ(4.0, coord.GetFloatingPoint3()[1]);
    EXPECT_EQ(1.0, xf.GetTransformation()[0]);
}

// A quarter turn about z and a move by (1, 2, 3), taken from millimetres to
// half-millimetres (factor 2): the rotation stays, the move doubles, so that
// the scaled matrix sends the scaled point (2, 0, 0) to 2 x (1, 3, 3).
TEST(KxmPropertyValue, ScalingMovesTheTranslationOfAMatrixToTheNewUnit)
{
    const double adTurnAndMove[16] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
    KxmPropertyValue xf(adTurnAndMove, KxmEnumPropertyType(KXM_PROPTYPE_TRANSFORMATION));
    xf.ScaleToConvertLengthUnitForWqtInternalUse(1e-9, 2.0);
    // Only the last column differs from the input: 1, 2, 3 become 2, 4, 6. Exact comparison works
    // because doubling small whole numbers involves no rounding.
    const std::vector<double> vExpected = {0, -1, 0, 2, 1, 0, 0, 4, 0, 0, 1, 6, 0, 0, 0, 1};
    EXPECT_EQ(vExpected, std::vector<double>(xf.GetTransformation(), xf.GetTransformation() + 16));

    // The temporary vector is gone at the end of this statement, so the test relies on the value
    // having copied the three doubles.
    KxmPropertyValue point(std::vector<double>{2, 0, 0}.data(), KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD));
    // By rows, x' = 0 x 2 + 2 = 2, y' = 1 x 2 + 4 = 6 and z' = 0 + 6 = 6.
    point.TransformProperties(1e-9, xf.GetTransformation());
    EXPECT_EQ((std::vector<double>{2, 6, 6}),
              std::vector<double>(point.GetFloatingPoint3(), point.GetFloatingPoint3() + 3));
}
