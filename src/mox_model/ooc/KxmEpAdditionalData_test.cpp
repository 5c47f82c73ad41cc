/*
 * Runs the column store through its public calls on small tables and checks answers, the table
 * afterwards and, where failures matter, how often the failure hook ran. Hook counts add up within
 * a counter's life, so a new failing call placed before a count changes the number expected there.
 * MakeSample supplies the shared table for the copy, archive, damage and swapping tests. The
 * archive tests compare its stored bytes, load them back and feed damaged forms to both readers.
 * The last test moves the same table through the out-of-core wrapper, with two tables competing
 * for one resident place.
 */
#include "mox_model/ooc/KxmEpAdditionalData.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpOutOfCoreDataTestPayload.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace mox {
namespace {

// Four different bytes, none of them zero, so that a shifted, swapped or merely zero-filled value
// cannot compare equal.
const uint8_t VALUE[4] = {0x11, 0x22, 0x33, 0x44};

// Two rows: a column of type nType with a value and state 5 in row 1, an
// untyped column never written, and a removed column.
KxmEpAdditionalData MakeSample(uint32_t nType = 1)
{
    // nType must be a code with 4-byte values (1 or 3), because column 0 is added with size 4. The
    // columns are added in rising order since a new number must equal the current count, and
    // column 2 is removed last so that the count stays 3 with a free slot at the end.
    KxmEpAdditionalData z;
    EXPECT_TRUE(z.AddColumn(0, nType, 4, 2));
    EXPECT_TRUE(z.AddColumn(1, KXM_EP_UNTYPED, 2, 2));
    EXPECT_TRUE(z.AddColumn(2, 0, 0, 2));
    EXPECT_TRUE(z.SetValue(1, 0, VALUE));
    EXPECT_TRUE(z.SetState(1, 0, 5));
    EXPECT_TRUE(z.RemoveColumn(2));
    return z;
}

test::Bytes StoreTable(const KxmEpAdditionalData& z)
{
    return test::Store(true, [&](KxmArchive& ar) { ar << z; });
}

// One typed column of five rows under the element count 2^32 + 5, whose
// low 32 bits alone would match the rows.
test::Bytes WideElementCount()
{
    // Apart from the count the form is consistent: 5 flags bytes of 1 (present, state 0) and 5 * 4
    // = 20 value bytes. A reader that narrowed the count to 32 bits would see 5 and accept it.
    return test::Store(true, [&](KxmArchive& ar) {
        ar.WriteCompactSize((uint64_t(1) << 32) + 5);
        ar.WriteCompactSize(1);
        ar.WriteCompactUInt32(1);
        ar.WriteCompactUInt32(4);
        const std::vector<uint8_t> vFlags(5, 1), vValues(20, 7);
        ar.WriteCompactSize(vFlags.size());
        ar.Write(vFlags.data(), vFlags.size());
        ar.WriteCompactSize(vValues.size());
        ar.Write(vValues.data(), vValues.size());
    });
}

} // namespace

TEST(KxmEpAdditionalDataTest, ValueSizesOfTheTypeCodes)
{
    QrvTriangleHookCounter zHook;
    const int32_t anSize[] = {0, 4, 8, 4, 8, 12, 24, 12, 24};
    for (uint32_t t = 0; t < 9; ++t)
        EXPECT_EQ(anSize[t], KxmEpAdditionalData::GetValueSizeOfType(t)) << t;
    EXPECT_EQ(0, zHook.Calls());
    // Code 9 is the first past the table, and the untyped marker has no size of its own; each
    // calls the hook once, which gives the 2 below.
    EXPECT_EQ(0, KxmEpAdditionalData::GetValueSizeOfType(9));
    EXPECT_EQ(0, KxmEpAdditionalData::GetValueSizeOfType(KXM_EP_UNTYPED));
    EXPECT_EQ(2, zHook.Calls());
}

TEST(KxmEpAdditionalDataTest, ColumnsAreDefinedAtTheEndOrInFreeSlots)
{
    QrvTriangleHookCounter zHook;
    KxmEpAdditionalData z;
    EXPECT_FALSE(z.AddColumn(0, 1, 8, 3));                // size of another type
    EXPECT_FALSE(z.AddColumn(0, 9, 0, 3));                // no such type
    EXPECT_FALSE(z.AddColumn(1, 1, 4, 3));                // beyond the end
    EXPECT_FALSE(z.AddColumn(0, KXM_EP_UNTYPED, -1, 3));  // would be a free slot
    // A refused definition leaves no slot behind, so number 0 is still the next one to define.
    EXPECT_EQ(0u, z.GetColumnCount());
    EXPECT_TRUE(z.AddColumn(0, 7, 12, 3));
    EXPECT_FALSE(z.AddColumn(0, 7, 12, 3));  // in use
    // The four refusals on the empty table and the one for the column in use, each calling the
    // hook once.
    EXPECT_EQ(5, zHook.Calls());
    EXPECT_EQ(3u, z.GetElementCount());

    uint32_t nType = 0;
    int32_t nSize = -5;
    EXPECT_TRUE(z.GetColumnType(0, &nType));
    EXPECT_TRUE(z.GetColumnValueSize(0, &nSize));
    EXPECT_EQ(7u, nType);
    EXPECT_EQ(12, nSize);
    // A removed column answers 9 and 0 and keeps its number for reuse.
    EXPECT_TRUE(z.RemoveColumn(0));
    EXPECT_FALSE(z.IsColumnUsed(0));
    EXPECT_FALSE(z.GetColumnType(0, &nType));
    EXPECT_FALSE(z.GetColumnValueSize(0, &nSize));
    // The variables held 7 and 12 from the calls before the removal, so 9 and 0 show that a
    // failing getter still writes its output.
    EXPECT_EQ(9u, nType);
    EXPECT_EQ(0, nSize);
    EXPECT_FALSE(z.RemoveColumn(0));
    EXPECT_EQ(1u, z.GetColumnCount());
    // The reused slot takes a different type, size and element count (3 becomes 5) while the
    // column count stays 1.
    EXPECT_TRUE(z.AddColumn(0, KXM_EP_UNTYPED, 3, 5));
    EXPECT_EQ(5u, z.GetElementCount());
    EXPECT_TRUE(z.GetColumnType(0, &nType));
    EXPECT_EQ(KXM_EP_UNTYPED, nType);
}

TEST(KxmEpAdditionalDataTest, CellsGrowOnWritesAndAreReadBelowTheElementCount)
{
    QrvTriangleHookCounter zHook;
    KxmEpAdditionalData z;
    ASSERT_TRUE(z.AddColumn(0, 1, 4, 3));
    ASSERT_TRUE(z.AddColumn(1, 0, 0, 3));
    // A fresh column holds nothing and costs nothing; no failure.
    for (uint32_t r = 0; r < 3; ++r) {
        EXPECT_EQ(255, z.GetState(r, 0));
        EXPECT_EQ(nullptr, z.GetValue(r, 0));
    }
    EXPECT_EQ(0, zHook.Calls());

    // Row 7 materialises eight rows but stays unreadable until the count grows.
    ASSERT_TRUE(z.SetValue(7, 0, VALUE));
    // The value is stored, but row 7 is not below the element count of 3. Unlike the empty cells
    // above, this is a failure, so both reads call the hook.
    EXPECT_EQ(nullptr, z.GetValue(7, 0));
    EXPECT_EQ(255, z.GetState(7, 0));
    EXPECT_EQ(2, zHook.Calls());
    EXPECT_TRUE(z.IsConsistent());
    ASSERT_TRUE(z.Resize(8, 16));
    ASSERT_NE(nullptr, z.GetValue(7, 0));
    EXPECT_EQ(0, std::memcmp(VALUE, z.GetValue(7, 0), 4));
    // A value write alone sets just the presence bit: the flags byte is 1, which reads as state 0
    // and not as 255.
    EXPECT_EQ(0, z.GetState(7, 0));

    // The state sits above the presence bit; a value write keeps it.
    ASSERT_TRUE(z.SetState(2, 0, 5));
    // The flags byte is now (5 << 1) | 1 = 0x0B. Row 2 exists since the write to row 7 but never
    // got a value, so setting the state makes its zero-filled bytes readable.
    EXPECT_EQ(5, z.GetState(2, 0));
    const uint8_t aZero[4] = {0, 0, 0, 0};
    ASSERT_NE(nullptr, z.GetValue(2, 0));
    EXPECT_EQ(0, std::memcmp(aZero, z.GetValue(2, 0), 4));
    ASSERT_TRUE(z.SetValue(2, 0, VALUE));
    EXPECT_EQ(5, z.GetState(2, 0));
    EXPECT_TRUE(z.UnsetElement(2, 0));
    EXPECT_EQ(255, z.GetState(2, 0));
    EXPECT_EQ(nullptr, z.GetValue(2, 0));

    // A column of size 0 takes states only.
    const int nBefore = zHook.Calls();
    EXPECT_TRUE(z.SetState(4, 1, 127));
    EXPECT_EQ(127, z.GetState(4, 1));
    // The five failures counted below start here: a value for a size of 0, reading one although
    // the cell is present, a state above 127, a null value and a column that does not exist. The
    // two state calls before them succeed and add nothing.
    EXPECT_FALSE(z.SetValue(4, 1, VALUE));
    EXPECT_EQ(nullptr, z.GetValue(4, 1));
    EXPECT_FALSE(z.SetState(4, 1, 128));
    EXPECT_FALSE(z.SetValue(4, 0, nullptr));
    EXPECT_FALSE(z.SetValue(4, 2, VALUE));
    EXPECT_EQ(nBefore + 5, zHook.Calls());

    // Clearing state bits keeps presence; clearing flags removes values.
    ASSERT_TRUE(z.SetState(5, 1, 3));
    EXPECT_TRUE(z.ClearStateBits(1, 1));
    // The mask applies to the state, not to the raw flags byte: 127 without bit 0 is 126, and 3
    // becomes 2. Applied to the flags byte, mask 1 would have removed presence instead.
    EXPECT_EQ(126, z.GetState(4, 1));
    EXPECT_EQ(2, z.GetState(5, 1));
    EXPECT_FALSE(z.ClearStateBits(1, 128));
    EXPECT_TRUE(z.UnsetElementAll(5));
    EXPECT_EQ(255, z.GetState(5, 1));
    EXPECT_TRUE(z.ClearColumnFlags(0));
    EXPECT_EQ(nullptr, z.GetValue(7, 0));
    // Clearing the flags of column 0 does not reach column 1.
    EXPECT_EQ(126, z.GetState(4, 1));
}

TEST(KxmEpAdditionalDataTest, GatherReordersAndCompacts)
{
    KxmEpAdditionalData z;
    ASSERT_TRUE(z.AddColumn(0, 3, 4, 4));
    ASSERT_TRUE(z.AddColumn(1, KXM_EP_UNTYPED, 1, 4));  // never written
    // Value 100 + r and state r both name the source row, so a gather that moved one without the
    // other would show.
    for (uint32_t r = 0; r < 4; ++r) {
        const int32_t n = static_cast<int32_t>(100 + r);
        ASSERT_TRUE(z.SetValue(r, 0, &n));
        ASSERT_TRUE(z.SetState(r, 0, r));
    }
    // Row 2 is dropped, 3 comes first, -1 and 9 give empty rows.
    ASSERT_TRUE(z.Gather({3, 0, 1, -1, 9}));
    EXPECT_EQ(5u, z.GetElementCount());
    // Row 0 takes source row 3, hence value 103 and state 3; rows 1 and 2 take source rows 0 and
    // 1.
    const int32_t anWant[] = {103, 100, 101};
    for (uint32_t r = 0; r < 3; ++r) {
        int32_t n = 0;
        ASSERT_NE(nullptr, z.GetValue(r, 0));
        std::memcpy(&n, z.GetValue(r, 0), 4);
        EXPECT_EQ(anWant[r], n);
        EXPECT_EQ(static_cast<uint8_t>(anWant[r] - 100), z.GetState(r, 0));
    }
    EXPECT_EQ(nullptr, z.GetValue(3, 0));
    EXPECT_EQ(nullptr, z.GetValue(4, 0));
    // Column 1 has no row storage, and the gather must leave it valid under the new count of 5 as
    // well.
    EXPECT_TRUE(z.IsConsistent());
}

TEST(KxmEpAdditionalDataTest, CopiesAndComparison)
{
    KxmEpAdditionalData z = MakeSample();
    KxmEpAdditionalData zCopy;
    EXPECT_TRUE(z.CopyTo(zCopy));
    EXPECT_TRUE(zCopy.IsEqual(z));
    EXPECT_TRUE(zCopy.HasSameColumnCount(z));
    // Only sizes, flags and values count, not the type code.
    KxmEpAdditionalData zOtherType = MakeSample(3);
    EXPECT_TRUE(zOtherType.IsEqual(z));
    // Row 0 held no value, so this changes its flags byte from 0 to (1 << 1) | 1 = 3, enough to
    // make the tables differ.
    ASSERT_TRUE(zOtherType.SetState(0, 0, 1));
    EXPECT_FALSE(zOtherType.IsEqual(z));

    // One row's state and value go to another row of the target.
    KxmEpAdditionalData zTarget;
    ASSERT_TRUE(zTarget.AddColumn(0, 1, 4, 4));
    ASSERT_TRUE(zTarget.AddColumn(1, KXM_EP_UNTYPED, 2, 4));
    ASSERT_TRUE(zTarget.AddColumn(2, 0, 0, 4));
    // Column 2 is a free slot in the source but in use in the target, and the copy still succeeds.
    // Column 1 was never written, so its target cell stays empty.
    ASSERT_TRUE(z.CopyElementTo(zTarget, 1, 3));
    EXPECT_EQ(5, zTarget.GetState(3, 0));
    ASSERT_NE(nullptr, zTarget.GetValue(3, 0));
    EXPECT_EQ(0, std::memcmp(VALUE, zTarget.GetValue(3, 0), 4));
    EXPECT_EQ(255, zTarget.GetState(3, 1));
}

TEST(KxmEpAdditionalDataTest, ArchiveFormIsByteExactAndReadsBack)
{
    const KxmEpAdditionalData z = MakeSample();
    const test::Bytes v = StoreTable(z);
    // Writing row 1 gave column 0 two rows, hence 2 flags bytes and 2 * 4 = 8 value bytes, those
    // of the empty row 0 being zero. 0x0B is (5 << 1) | 1. The free slot is stored with size -1,
    // which keeps its number across a load.
    const test::Bytes vWant = {
        0x02, 0x03,                                                  // element count, columns
        0x01, 0x04, 0x02, 0x00, 0x0B, 0x08, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44,  // typed, state 5 in row 1
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00,              // untyped, never written
        0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,              // free slot
    };
    EXPECT_EQ(vWant, v);
    QrvWriteFuzzSeed("triangle_set", "additional_data.bin", 3, v.data(), v.size());

    KxmEpAdditionalData zBack;
    // The target starts with another type, size and element count, so the load has to replace the
    // table rather than add to it.
    ASSERT_TRUE(zBack.AddColumn(0, 2, 8, 9));
    test::Load(v, true, [&](KxmArchive& ar) { ar >> zBack; });
    EXPECT_TRUE(zBack.IsEqual(z));
    EXPECT_EQ(5, zBack.GetState(1, 0));
    EXPECT_FALSE(zBack.IsColumnUsed(2));
    // Storing again also compares the type codes, which IsEqual leaves out.
    EXPECT_EQ(v, StoreTable(zBack));

    // The byte form of the older callers is the same archive form.
    std::vector<uint8_t> vPlain;
    z.Write(vPlain);
    KxmEpAdditionalData zPlain;
    ASSERT_TRUE(zPlain.Read(vPlain.data(), vPlain.size()));
    EXPECT_TRUE(zPlain.IsEqual(z));
}

TEST(KxmEpAdditionalDataTest, DamagedFormsAreRefusedAndLeaveTheTable)
{
    struct Case {
        const char* acWhat;
        test::Bytes v;
    };
    // The length and size rules appear as small sums: 2 flags bytes at size 4 need 8 value bytes
    // but get 4, and an element count of 3 meets a single flags byte.
    const Case aCase[] = {
        {"column count beyond the data", {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"flags length beyond the data", {0x02, 0x01, 0x01, 0x04, 0x50, 0x00}},
        {"values length beyond the data", {0x02, 0x01, 0x01, 0x04, 0x00, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10}},
        {"values not size times flags", {0x02, 0x01, 0x01, 0x04, 0x02, 0x01, 0x01, 0x04, 0, 0, 0, 0}},
        {"size of another type", {0x02, 0x01, 0x01, 0x08, 0x00, 0x00}},
        {"no such type", {0x02, 0x01, 0x0C, 0x04, 0x00, 0x00}},
        {"flags shorter than the element count", {0x03, 0x01, 0x03, 0x04, 0x01, 0x00, 0x04, 0, 0, 0, 0}},
        {"free slot with data", {0x02, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}},
        {"cut short", {0x02, 0x03, 0x01, 0x04}},
        {"element count beyond 32 bits", WideElementCount()},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acWhat);
        // A fresh table for each case, so that damage done by one could not hide in the next.
        KxmEpAdditionalData z = MakeSample();
        EXPECT_THROW(test::Load(c.v, true, [&](KxmArchive& ar) { ar >> z; }), KxmArchiveException);
        EXPECT_TRUE(z.IsEqual(MakeSample()));
        // Created after the throwing load, so it counts the hook calls of Read alone. The same
        // bytes that make the operator throw must make Read answer false with exactly one call.
        QrvTriangleHookCounter zHook;
        EXPECT_FALSE(z.Read(c.v.data(), c.v.size()));
        EXPECT_EQ(1, zHook.Calls());
    }
}

// TEST_F takes the fixture's class name as the suite name, so this empty class gives these tests
// their own suite on the shared fixture.
class KxmEpOutOfCoreAdditionalDataTest : public QrvOutOfCoreTest {};

TEST_F(KxmEpOutOfCoreAdditionalDataTest, TablesSurviveSwappingOut)
{
    std::unique_ptr<KxmEpOutOfCoreManagerKeyOwner> pzOwner = NewOwner(1);
    const int32_t nKey = KeyOf(pzOwner);
    {
        // Declared after the owner, so both tables are destroyed before it.
        KxmEpOutOfCoreAdditionalData zA(nKey), zB(nKey);
        KxmEpAdditionalData* pzA = zA.GetForWrite();
        ASSERT_NE(nullptr, pzA);
        *pzA = MakeSample();
        // Touching the second one pushes the first out through its archive form.
        KxmEpAdditionalData* pzB = zB.GetForWrite();
        ASSERT_NE(nullptr, pzB);
        ASSERT_TRUE(pzB->AddColumn(0, 5, 12, 1));
        // From here on pzA must not be used, since its table has left memory; the test asks zA for
        // a new pointer instead. The same holds for pzB once zA has been read back.
        EXPECT_FALSE(zA.IsResident());
        // The swap form is the plain (not compact) archive form.
        EXPECT_EQ(test::Store(false, [](KxmArchive& ar) { ar << MakeSample(); }).size(), zA.GetStoredSize());
        const KxmEpAdditionalData* pzBack = zA.GetForRead();
        ASSERT_NE(nullptr, pzBack);
        EXPECT_TRUE(pzBack->IsEqual(MakeSample()));
        EXPECT_FALSE(zB.IsResident());
        ASSERT_NE(nullptr, zB.GetForRead());
        EXPECT_TRUE(zB.GetForRead()->IsColumnUsed(0));

        // A copy goes to a target without a stored block only.
        KxmEpOutOfCoreAdditionalData zCopy(0);
        // The source comes first and the target second. The reversed call below is refused with
        // one hook call, because zA has a stored block from being swapped out.
        ASSERT_TRUE(KxmEpOutOfCoreAdditionalData::CopyFrom(zA, zCopy));
        EXPECT_TRUE(zCopy.GetForRead()->IsEqual(MakeSample()));
        const int nBefore = QrvHookCalls();
        EXPECT_FALSE(KxmEpOutOfCoreAdditionalData::CopyFrom(zCopy, zA));
        EXPECT_EQ(nBefore + 1, QrvHookCalls());
    }
    EXPECT_EQ(105u, KxmEpOutOfCoreAdditionalData(0).OnGetReservedSize(100));
}

} // namespace mox
