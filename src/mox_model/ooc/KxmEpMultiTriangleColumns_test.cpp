/*
 * Checks how a triangle set stores data per vertex and triangle, and how the creators build such a
 * set from plain lists. In the column calls the first argument picks the element kind: 0 is used
 * with vertex ids and 2 with triangle ids. Attribute columns carry named values with a flag.
 * Primitive maps and sets hold temporary membership and values, in numbered slots that are
 * released and allocated again. The creators take vertices and triangles, by appending or by
 * index, and Create fills an empty set and returns the id given to each input. Refused calls are
 * observed through a hook counter, which must be in scope before the call it counts.
 */
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator32.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSectionArchive.h"
#include "mox_model/ooc/KxmEpTriangleTestSupport.h"
#include "mox_model/ooc/KxmMultiTrianglePrimitiveMap.h"
#include "mox_model/ooc/KxmMultiTrianglePrimitiveSet.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace mox {

TEST(KxmEpMultiTriangleColumnsTest, AttributeColumnsHoldTypedValuesAndFlags)
{
    QrvGrid z = QrvMakeGrid(3, 3);
    KxmTriangleSet& s = *z.pzSet;
    int32_t iColumn = -1, iOther = -1;
    ASSERT_TRUE(s.AddAttributeColumn(2, "Weight", 2, &iColumn));
    // The name is already taken, so the add is refused even though the type differs, but the index
    // of the existing column is still handed out.
    EXPECT_FALSE(s.AddAttributeColumn(2, "Weight", 1, &iOther));
    EXPECT_EQ(iColumn, iOther);
    int32_t iType = -1;
    ASSERT_TRUE(s.GetAttributeColumnType(2, iColumn, &iType));
    EXPECT_EQ(2, iType);
    const int64_t t = z.Triangle(1, 2, 1);
    const double d = 2.5;
    // 255 is what a flag read gives while the element has no entry in the column. The flag is then
    // set before the value, and storing the value must not reset it, so 9 is still there
    // afterwards.
    EXPECT_EQ(255, s.GetAttributeFlagValue(2, t, iColumn));
    ASSERT_TRUE(s.SetAttributeFlagValue(2, t, iColumn, 9));
    ASSERT_TRUE(s.SetAttributeValue(2, t, iColumn, &d));
    EXPECT_EQ(9, s.GetAttributeFlagValue(2, t, iColumn));
    double dBack = 0.0;
    ASSERT_TRUE(s.GetAttributeValue(2, t, iColumn, &dBack));
    EXPECT_EQ(2.5, dBack);
    EXPECT_FALSE(s.SetAttributeFlagValue(2, t, iColumn, -1));
    // Clearing drops the value of this one element, so its pointer becomes null while the column
    // itself stays and is still found by name.
    ASSERT_TRUE(s.ClearAttributeValue(2, t, iColumn));
    EXPECT_EQ(nullptr, s.GetAttributeValuePointer(2, t, iColumn));
    int32_t iFound = -1;
    EXPECT_TRUE(s.FindAttributeColumn(2, "Weight", &iFound));
    EXPECT_EQ(iColumn, iFound);
    // Column names are compared with case, so "weight" does not find "Weight".
    EXPECT_FALSE(s.FindAttributeColumn(2, "weight", &iFound));
    ASSERT_TRUE(s.RemoveAttributeColumn(2, iColumn));
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(s.RemoveAttributeColumn(2, iColumn));
    EXPECT_FALSE(s.AddAttributeColumn(2, "Bad", 9, &iOther));
    EXPECT_FALSE(s.GetAttributeColumnType(2, iColumn, &iType));
    // A failed type lookup overwrites the output: iType held 2 before the call and holds 9 after
    // it. Callers must go by the return value and not expect the old content to survive.
    EXPECT_EQ(9, iType);
    EXPECT_EQ(24, s.GetAttributeTypeSize(8));
    EXPECT_EQ(0, s.GetAttributeTypeSize(11));
}

// The byte form comes back equal, and every cut of it is refused.
TEST(KxmEpMultiTriangleColumnsTest, ColumnStoreBytesRoundTrip)
{
    KxmEpAdditionalData z;
    // Six rows: reads need a row below the element count.
    ASSERT_TRUE(z.AddColumn(0, 2, 8, 6));
    // An untyped column is described by its size alone, here 3 bytes, so the "xyz" stored below
    // goes in without its terminating zero.
    ASSERT_TRUE(z.AddColumn(1, KXM_EP_UNTYPED, 3, 6));
    const double d = 4.25;
    ASSERT_TRUE(z.SetValue(5, 0, &d));
    ASSERT_TRUE(z.SetValue(2, 1, "xyz"));
    // The code is kept beside the value, and it has to survive the round trip as well for IsEqual
    // to hold.
    ASSERT_TRUE(z.SetCode(2, 1, 7));
    std::vector<uint8_t> v;
    z.Write(v);
    QrvWriteFuzzSeed("triangle_set", "column_store.bin", 0, v.data(), v.size());
    KxmEpAdditionalData zBack;
    ASSERT_TRUE(zBack.Read(v.data(), v.size()));
    EXPECT_TRUE(zBack.IsEqual(z));
    EXPECT_TRUE(zBack.IsValid());
    ASSERT_NE(nullptr, zBack.GetValue(5, 0));
    EXPECT_EQ(0, std::memcmp(&d, zBack.GetValue(5, 0), 8));
    QrvTriangleHookCounter zHook;
    // The lengths run from nothing at all to one byte short of the full form, so even the last
    // byte is required. A refused read must leave no columns behind, not the part it had already
    // decoded, and the four refusals together raise the hook four times.
    for (size_t n : {size_t(0), size_t(8), size_t(17), v.size() - 1}) {
        KxmEpAdditionalData zCut;
        EXPECT_FALSE(zCut.Read(v.data(), n)) << n;
        EXPECT_EQ(0u, zCut.GetColumnCount());
    }
    EXPECT_EQ(4, zHook.Calls());
}

// Position-like values stay equal on every copy of a vertex ring.
TEST(KxmEpMultiTriangleColumnsTest, VertexValuesGoToEveryCopy)
{
    QrvGrid z = QrvMakeGrid(8, 8);
    KxmTriangleSet& s = *z.pzSet;
    int32_t iColumn = -1;
    ASSERT_TRUE(s.AddAttributeColumn(0, "Tag", 1, &iColumn));
    int nWithCopies = 0;
    for (int64_t t = s.FirstTriangle(); t < s.GetEndIndex(); t = s.NextTriangle(t)) {
        int64_t aiRaw[3], aiMaster[3];
        s.GetTriangleVertexIds(t, aiRaw, false);
        s.GetTriangleVertexIds(t, aiMaster, true);
        for (int k = 0; k < 3; ++k) {
            // Equal ids mean this corner already names the master vertex, so there is no separate
            // copy to compare.
            if (aiRaw[k] == aiMaster[k])
                continue;
            ++nWithCopies;
            // The value is derived from the master id, cut to 31 bits so that it fits a
            // non-negative int32. Triangles sharing a master therefore write the same number
            // again, and the order of the walk does not matter.
            const int32_t iValue = static_cast<int32_t>(aiMaster[k] & 0x7FFFFFFF);
            // Written through the master id and read back through the copy's own id, so the check
            // holds only if the write reached the copy.
            ASSERT_TRUE(s.SetAttributeValue(0, aiMaster[k], iColumn, &iValue));
            const void* p = s.GetAttributeValuePointer(0, aiRaw[k], iColumn);
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(0, std::memcmp(p, &iValue, 4));
        }
    }
    // Without this the loop could skip every corner and the test would still pass. The grid has to
    // be large enough to be split so that copies exist.
    EXPECT_GT(nWithCopies, 0);
}

TEST(KxmEpMultiTriangleColumnsTest, ReleasedWorkColumnsAreReusedBySize)
{
    QrvGrid z = QrvMakeGrid(2, 2);
    KxmTriangleSet& s = *z.pzSet;
    // Values take 12 bytes, the size of the three floats stored below.
    const int32_t iMap = s.AllocatePrimitiveMap(2, 12);
    ASSERT_EQ(0, iMap);
    const int64_t t = z.Triangle(1, 1, 0);
    EXPECT_EQ(1, s.PutInPrimitiveMap(2, iMap, t, true));
    const float af[3] = {1, 2, 3};
    ASSERT_TRUE(s.SetPrimitiveMapValue(2, iMap, t, af));
    int32_t iColumn = -1;
    ASSERT_TRUE(s.FindWorkColumn(2, "KxmPrimitiveMapData0", &iColumn));
    ASSERT_TRUE(s.ReleasePrimitiveMap(2, iMap));
    // Releasing a map keeps its data column under a name that carries the value size. The lookup
    // refreshes iColumn, so the comparison further down is against the index of the parked column.
    EXPECT_TRUE(s.FindWorkColumn(2, "KXM_EP_WORK_DATA_CACHE_SIZE_12", &iColumn));
    // The same size takes the parked column back, emptied; another size
    // makes a new one.
    const int32_t iAgain = s.AllocatePrimitiveMap(2, 12);
    int32_t iAgainColumn = -1;
    ASSERT_TRUE(s.FindWorkColumn(2, "KxmPrimitiveMapData0", &iAgainColumn));
    EXPECT_EQ(iColumn, iAgainColumn);
    EXPECT_FALSE(s.IsInPrimitiveMap(2, iAgain, t));
    EXPECT_EQ(nullptr, s.GetPrimitiveMapValuePointer(2, iAgain, t));
    // The 12-byte column is in use again and its size differs anyway, so an 8-byte map gets a
    // column of its own, named after map number 1.
    const int32_t iSecond = s.AllocatePrimitiveMap(2, 8);
    int32_t iSecondColumn = -1;
    ASSERT_TRUE(s.FindWorkColumn(2, "KxmPrimitiveMapData1", &iSecondColumn));
    EXPECT_NE(iColumn, iSecondColumn);
    EXPECT_EQ(1, iSecond);
}

TEST(KxmEpMultiTriangleColumnsTest, MapsAndSetsHaveSevenSlotsAndIterateTheirMembers)
{
    QrvGrid z = QrvMakeGrid(8, 8);
    KxmTriangleSet& s = *z.pzSet;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(i, s.AllocatePrimitiveMap(0, 4));
    // The eighth map finds no free slot and gets -1. Once map 3 is released, its number is the
    // only free one, so the next allocation must return 3.
    EXPECT_EQ(-1, s.AllocatePrimitiveMap(0, 4));
    ASSERT_TRUE(s.ReleasePrimitiveMap(0, 3));
    EXPECT_EQ(3, s.AllocatePrimitiveMap(0, 4));
    EXPECT_EQ(-1, s.GetNextInPrimitiveMap(0, 3, -1));

    // The members include the first and the last corner. A grid of 8 by 8 cells has 9 vertices
    // along each side, so (8, 8) is its far corner.
    const std::set<int64_t> setMembers = {z.Vertex(0, 0), z.Vertex(5, 7), z.Vertex(8, 8), z.Vertex(3, 1)};
    for (int64_t v : setMembers)
        EXPECT_EQ(1, s.PutInPrimitiveMap(0, 3, v, true));
    // Already in: the flag value comes back unchanged; not in: 255.
    EXPECT_EQ(1, s.PutInPrimitiveMap(0, 3, z.Vertex(0, 0), true));
    EXPECT_EQ(255, s.PutInPrimitiveMap(0, 3, z.Vertex(1, 1), false));
    std::set<int64_t> setWalked;
    // A walk starts from -1 and ends at the first negative result. Collecting the ids in a
    // std::set compares which members were visited, not the order of the visit.
    for (int64_t i = s.GetNextInPrimitiveMap(0, 3, -1); i >= 0; i = s.GetNextInPrimitiveMap(0, 3, i))
        setWalked.insert(i);
    EXPECT_EQ(setMembers, setWalked);

    // The seven vertex maps are still held here, yet seven triangle sets can be allocated, so
    // these sets do not use up the vertex map slots.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(i, s.AllocatePrimitiveSet(2));
    EXPECT_EQ(-1, s.AllocatePrimitiveSet(2));
    const int64_t t = z.Triangle(4, 4, 1);
    EXPECT_EQ(1, s.PutInPrimitiveSet(2, 5, t, true));
    // One triangle is put into sets 5 and 2 but not 4. Membership is kept per set, so neither
    // insert may show up in another number.
    EXPECT_EQ(1, s.PutInPrimitiveSet(2, 2, t, true));
    EXPECT_TRUE(s.IsInPrimitiveSet(2, 5, t));
    EXPECT_TRUE(s.IsInPrimitiveSet(2, 2, t));
    EXPECT_FALSE(s.IsInPrimitiveSet(2, 4, t));
    EXPECT_EQ(t, s.GetNextInPrimitiveSet(2, 5, -1));
    EXPECT_EQ(-1, s.GetNextInPrimitiveSet(2, 5, t));
    // A released set reads empty when its number is allocated again; the
    // other set keeps its member.
    ASSERT_TRUE(s.ReleasePrimitiveSet(2, 5));
    EXPECT_EQ(5, s.AllocatePrimitiveSet(2));
    EXPECT_FALSE(s.IsInPrimitiveSet(2, 5, t));
    EXPECT_EQ(-1, s.GetNextInPrimitiveSet(2, 5, -1));
    EXPECT_TRUE(s.IsInPrimitiveSet(2, 2, t));
    // Passing false takes the member out. The call returns 1 just as the insert did, so the result
    // does not tell the two apart.
    EXPECT_EQ(1, s.PutInPrimitiveSet(2, 2, t, false));
    EXPECT_FALSE(s.IsInPrimitiveSet(2, 2, t));

    QrvTriangleHookCounter zHook;
    // Four bad arguments, four hook calls in total: element kind 3, slot 7 just past the last one,
    // a kind on which no map was allocated, and a negative id. The bad kind gives 0, whereas
    // running out of slots gave -1 above.
    EXPECT_EQ(0, s.AllocatePrimitiveMap(3, 4));
    EXPECT_FALSE(s.ReleasePrimitiveSet(2, 7));
    EXPECT_EQ(-1, s.GetNextInPrimitiveMap(1, 0, -1));
    EXPECT_EQ(0, s.PutInPrimitiveSet(2, 2, -5, true));
    EXPECT_EQ(4, zHook.Calls());
}

// ---- the creators ---------------------------------------------------------------------------

TEST(KxmEpMultiTriangleColumnsTest, CreatorPartitionsByMedianSplits)
{
    // 10 vertices and 12 triangles: k = 1, two sections of five vertices,
    // split along the longest axis (x here).
    KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
    for (int i = 0; i < 10; ++i)
        zCreator.AddVertex(static_cast<float>(9 - i), static_cast<float>(i % 2), 0.0f, nullptr);
    // The remainder keeps corners within 0 to 9: the largest start is 7, giving 7, 8, 9. Triangles
    // 8 to 11 repeat triangles 0 to 3, and the result list still has an entry for each of the
    // twelve.
    for (int i = 0; i < 12; ++i)
        zCreator.AddTriangle(i % 8, i % 8 + 1, i % 8 + 2, nullptr);
    KxmTriangleSet zSet(1);
    std::vector<int64_t> vVertex, vTriangle;
    ASSERT_TRUE(zCreator.Create(&zSet, &vVertex, &vTriangle));
    EXPECT_EQ(2, zSet.GetSectionCount());
    EXPECT_EQ(1, zSet.m_nLevel);
    // The mask covers 16 bits per split level: 16 bits for the single level here, and 48 bits for
    // the three levels in the section count test.
    EXPECT_EQ((int64_t(1) << 16) - 1, zSet.m_iSectionMask);
    // Splits are numbered from 1, so entry 1 is the first split. Axis 0 is x, whose extent of 9
    // exceeds the y extent of 1.
    EXPECT_EQ(0, zSet.m_viSplitAxis[1]);
    for (size_t i = 0; i < vVertex.size(); ++i) {
        // Vertex i sits at x = 9 - i: the five smallest x go to section 0.
        EXPECT_EQ(i < 5 ? 1 : 0, zSet.SectionOf(vVertex[i]));
    }
    EXPECT_EQ(12u, vTriangle.size());
    EXPECT_TRUE(zSet.CheckContent());
    // A second Create on the same creator is refused.
    KxmTriangleSet zOther(1);
    QrvTriangleHookCounter zHook;
    EXPECT_FALSE(zCreator.Create(&zOther, nullptr, nullptr));
}

TEST(KxmEpMultiTriangleColumnsTest, CreatorRefusesBadCallsThroughTheHook)
{
    QrvTriangleHookCounter zHook;
    struct Case {
        const char* acName;
        std::function<bool()> fnCall;
    };
    KxmTriangleSet zTarget(1);
    const Case aCase[] = {
        {"no vertex", [&] { return KxmEpMultiTriangleCreator32(true, -1, -1).Create(&zTarget, nullptr, nullptr); }},
        {"add after counts",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             // The first call has to succeed for the second to run at all, since && stops at the
             // first false. The refusal under test is the second call.
             return z.SetCounts(1, 3) && z.AddVertex(0, 0, 0, nullptr);
         }},
        {"counts after add",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             return z.AddVertex(0, 0, 0, nullptr) && z.SetCounts(1, 3);
         }},
        {"zero vertices", [&] { return KxmEpMultiTriangleCreator32(true, -1, -1).SetCounts(1, 0); }},
        {"vertex at the count",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             // With three vertices announced the valid indices are 0 to 2, so 3 is the first one
             // outside. The next case applies the same bound to a triangle corner.
             return z.SetCounts(1, 3) && z.SetVertex(3, 0, 0, 0);
         }},
        {"corner at the count",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             return z.SetCounts(1, 3) && z.SetTriangle(0, 0, 1, 3);
         }},
        {"over the maximum",
         [&] {
             // For this creator the third argument acts as a limit: 101 vertices against 100 make
             // Create fail. The 64-bit creator treats its sizes as estimates instead.
             KxmEpMultiTriangleCreator32 z(true, -1, 100);
             for (int i = 0; i < 101; ++i)
                 z.AddVertex(0, 0, static_cast<float>(i), nullptr);
             KxmTriangleSet zSet(1);
             return z.Create(&zSet, nullptr, nullptr);
         }},
        {"corner outside the vertices",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             z.AddVertex(0, 0, 0, nullptr);
             // The results of both adds are ignored here; the case looks at Create, which must not
             // build a set from a triangle whose corner 5 has no vertex.
             z.AddTriangle(0, 1, 5, nullptr);
             KxmTriangleSet zSet(1);
             return z.Create(&zSet, nullptr, nullptr);
         }},
        {"value of the wrong length",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             z.SetAttributeDefinitions({{"A", 1}}, {}, {}, {});
             // A type 1 value needs five bytes, one flag byte and four value bytes, so two bytes
             // are refused.
             const KxmEpAttributeValueList v = {{"A", {1, 2}}};
             return z.AddVertex(0, 0, 0, nullptr, &v);
         }},
        {"two columns of one name",
         [&] {
             KxmEpMultiTriangleCreator32 z(true, -1, -1);
             z.SetAttributeDefinitions({{"A", 1}, {"A", 1}}, {}, {}, {});
             z.AddVertex(0, 0, 0, nullptr);
             KxmTriangleSet zSet(1);
             return z.Create(&zSet, nullptr, nullptr);
         }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The count is compared before and after each case, not with a fixed number, because a
        // case may raise the hook more than once.
        const int nBefore = zHook.Calls();
        EXPECT_FALSE(c.fnCall());
        EXPECT_GT(zHook.Calls(), nBefore);
    }
}

// An add refused for a value of the wrong length, at the first and last
// entries of a page and of the next, leaves no trace: the grid built around
// those refusals stores what one built without them stores, for both
// counter widths, with adds with and without values mixed on each page.
TEST(KxmEpMultiTriangleColumnsTest, CreatorRefusalsAtPageEdgesLeaveNoTrace)
{
    // 261 * 261 = 68121 vertices reach past the first page of 65536, and 2 * 260 * 260 = 135200
    // triangles reach past the second. Vertices therefore meet the edges 0, 65535 and 65536, while
    // triangles meet all five.
    constexpr int n = 260;
    const std::set<int64_t> vnEdge = {0, 65535, 65536, 131071, 131072};
    auto fnValue = [](int64_t i) {
        // The flag byte comes first and the value follows with its low byte first. Only 16 bits of
        // the number are kept, so 65538 is stored as 2.
        return KxmEpAttributeValueList{{"Colour", {1, static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 0, 0}}};
    };
    const KxmEpAttributeValueList vBad = {{"Colour", {1, 2}}};
    // A generic lambda, so both creator types run through exactly the same sequence of adds.
    auto fnBuild = [&](auto& zCreator, bool bRefusals, std::vector<int64_t>& vVertex, std::vector<int64_t>& vTriangle) {
        std::unique_ptr<KxmTriangleSet> pzSet(new KxmTriangleSet(1));
        EXPECT_TRUE(zCreator.SetAttributeDefinitions({{"Colour", 1}}, {}, {{"Colour", 1}}, {}));
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const int64_t v = zCreator.GetVertexCount();
                if (bRefusals && vnEdge.count(v) != 0) {
                    // Starts at 7 so that the -1 seen afterwards must have been written by the
                    // refused call.
                    int64_t iGot = 7;
                    // The point lies off the grid: its x and y are halves, and its height of 9
                    // exceeds the largest grid height of 4. If any of it were kept, the stored
                    // bytes would differ.
                    EXPECT_FALSE(zCreator.AddVertex(0.5f, 0.5f, 9.0f, &iGot, &vBad));
                    EXPECT_EQ(iGot, -1);
                    EXPECT_EQ(zCreator.GetVertexCount(), v);
                }
                const KxmEpAttributeValueList vValue = fnValue(v);
                int64_t iGot = -1;
                EXPECT_TRUE(zCreator.AddVertex(static_cast<float>(i), static_cast<float>(j), static_cast<float>((i * j) % 5),
                                               &iGot, v % 3 == 0 ? &vValue : nullptr));
                EXPECT_EQ(iGot, v);
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // Each row has n + 1 vertices, so the cell at i = 0, j = 1 has corners a = 261, b
                // = 262, c = 523 and d = 522, and the diagonal a to c cuts it into two triangles.
                const int32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
                for (const auto& ai : {std::array<int32_t, 3>{a, b, c}, std::array<int32_t, 3>{a, c, d}}) {
                    const int64_t t = zCreator.GetTriangleCount();
                    if (bRefusals && vnEdge.count(t) != 0) {
                        // The corners are passed in rotated order, so leftovers from the refused
                        // add would not match the real triangle added next.
                        EXPECT_FALSE(zCreator.AddTriangle(ai[1], ai[2], ai[0], nullptr, &vBad));
                        EXPECT_EQ(zCreator.GetTriangleCount(), t);
                    }
                    const KxmEpAttributeValueList vValue = fnValue(t);
                    EXPECT_TRUE(zCreator.AddTriangle(ai[0], ai[1], ai[2], nullptr, t % 2 == 0 ? &vValue : nullptr));
                }
            }
        EXPECT_TRUE(zCreator.Create(pzSet.get(), &vVertex, &vTriangle));
        return pzSet;
    };
    for (bool bWide : {false, true}) {
        SCOPED_TRACE(bWide ? "64-bit counters" : "32-bit counters");
        std::vector<int64_t> avVertex[2], avTriangle[2];
        QrvBytes avBytes[2];
        // Pass 0 builds without refusals and pass 1 with them; the two results are compared once
        // both exist.
        for (int k = 0; k < 2; ++k) {
            std::unique_ptr<KxmTriangleSet> pzSet;
            if (bWide) {
                KxmEpMultiTriangleCreator zCreator(true, -1, -1);
                pzSet = fnBuild(zCreator, k == 1, avVertex[k], avTriangle[k]);
            } else {
                KxmEpMultiTriangleCreator32 zCreator(true, -1, -1);
                pzSet = fnBuild(zCreator, k == 1, avVertex[k], avTriangle[k]);
            }
            ASSERT_EQ(avVertex[k].size(), size_t(n + 1) * (n + 1));
            ASSERT_EQ(avTriangle[k].size(), 2 * size_t(n) * n);
            // The values at the page edges are those of their own adds.
            int32_t iColour = -1;
            ASSERT_TRUE(pzSet->FindAttributeColumn(0, "Colour", &iColour));
            // 65535 and 65538 are divisible by 3 and were added with values, read back as 65535
            // and 2. 65536 is not, so its read must fail rather than pick up a neighbour's value.
            for (int64_t v : {int64_t(65535), int64_t(65536), int64_t(65538)}) {
                int32_t iValue = -1;
                EXPECT_EQ(pzSet->GetAttributeValue(0, avVertex[k][static_cast<size_t>(v)], iColour, &iValue), v % 3 == 0);
                if (v % 3 == 0) {
                    EXPECT_EQ(iValue, static_cast<int32_t>(v & 0xFFFF));
                }
            }
            float af[3] = {0, 0, 0};
            // Vertex 65536 is the first of the second page and directly follows a refused add.
            // 65536 = 251 * 261 + 25, so it must sit at x = 25, y = 251.
            ASSERT_TRUE(pzSet->GetVertexPosition(avVertex[k][65536], af));
            EXPECT_EQ(af[0], static_cast<float>(65536 % (n + 1)));
            EXPECT_EQ(af[1], static_cast<float>(65536 / (n + 1)));
            avBytes[k] = QrvArchiveStore([&](KxmArchive& ar) { WriteMultiSection(ar, *pzSet, true); });
        }
        // Two empty buffers would also compare equal, so the stored form must first be shown to
        // hold something.
        EXPECT_GT(avBytes[0].size(), 0u);
        EXPECT_TRUE(avBytes[0] == avBytes[1]);
        EXPECT_EQ(avVertex[0], avVertex[1]);
        EXPECT_EQ(avTriangle[0], avTriangle[1]);
    }
}

TEST(KxmEpMultiTriangleColumnsTest, CreatorByIndexTransfersValuesAndSkipsUnsetTriangles)
{
    KxmEpMultiTriangleCreator zCreator(true, 3, 4);
    // The first list defines vertex attributes, the third triangle attributes and the fourth
    // triangle work columns. For the work column the number is a size in bytes: 2 means a two-byte
    // value, while attribute type 2 is a double.
    ASSERT_TRUE(zCreator.SetAttributeDefinitions({{"Colour", 1}}, {}, {{"Id", 3}}, {{"Scratch", 2}}));
    ASSERT_TRUE(zCreator.SetCounts(3, 4));
    const float af[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        // Vertex 2 has no colour: its flag byte is 0.
        const uint8_t n = static_cast<uint8_t>(i);
        // The lowest bit of the leading byte says that a value is present, and the flag sits above
        // it: 2 * 3 + 1 = 7 is read back as flag 3. For vertex 2 the byte is 0, so no value is
        // stored and its flag reads 255.
        const KxmEpAttributeValueList v = {{"Colour", {static_cast<uint8_t>(i == 2 ? 0 : 2 * 3 + 1), n, 0, 0, 0}}};
        ASSERT_TRUE(zCreator.SetVertex(i, af[i][0], af[i][1], 0, &v));
    }
    const KxmEpAttributeValueList vId = {{"Id", {1, 42, 0, 0, 0}}};
    // 5 = 2 * 2 + 1, so the work flag reads 2 below. The leading 1 of the Id entry gives flag 0 in
    // the same way.
    const KxmEpAttributeValueList vScratch = {{"Scratch", {5, 7, 0}}};
    ASSERT_TRUE(zCreator.SetTriangle(0, 0, 1, 2, &vId, &vScratch));
    // Index 1 is never set. The result list keeps three entries, so input numbers still line up,
    // with -1 for the gap, and only two triangles are stored.
    ASSERT_TRUE(zCreator.SetTriangle(2, 0, 2, 3));
    KxmTriangleSet zSet(1);
    std::vector<int64_t> vVertex, vTriangle;
    ASSERT_TRUE(zCreator.Create(&zSet, &vVertex, &vTriangle));
    ASSERT_EQ(3u, vTriangle.size());
    EXPECT_EQ(-1, vTriangle[1]);
    EXPECT_EQ(2, zSet.CountTriangles());
    int32_t iColour = -1, iId = -1, iScratch = -1;
    ASSERT_TRUE(zSet.FindAttributeColumn(0, "Colour", &iColour));
    ASSERT_TRUE(zSet.FindAttributeColumn(2, "Id", &iId));
    ASSERT_TRUE(zSet.FindWorkColumn(2, "Scratch", &iScratch));
    EXPECT_EQ(3, zSet.GetAttributeFlagValue(0, vVertex[3], iColour));
    EXPECT_EQ(255, zSet.GetAttributeFlagValue(0, vVertex[2], iColour));
    int32_t iValue = 0;
    ASSERT_TRUE(zSet.GetAttributeValue(0, vVertex[3], iColour, &iValue));
    EXPECT_EQ(3, iValue);
    ASSERT_TRUE(zSet.GetAttributeValue(2, vTriangle[0], iId, &iValue));
    EXPECT_EQ(42, iValue);
    EXPECT_EQ(0, zSet.GetAttributeFlagValue(2, vTriangle[0], iId));
    EXPECT_EQ(2, zSet.GetWorkFlagValue(2, vTriangle[0], iScratch));
    // Triangle 2 was set without a value list, so it has no Id value although the column exists.
    EXPECT_EQ(nullptr, zSet.GetAttributeValuePointer(2, vTriangle[2], iId));
    EXPECT_TRUE(zSet.CheckContent());
}

TEST(KxmEpMultiTriangleColumnsTest, CreatorSectionCountFollowsTheSizes)
{
    EXPECT_TRUE(KxmEpMultiTriangleCreator::UsesCompactCounters(2000000, 1000000));
    // An unknown vertex count of -1 rules out the compact counters, however small the triangle
    // count is.
    EXPECT_FALSE(KxmEpMultiTriangleCreator::UsesCompactCounters(2000000, -1));
    EXPECT_FALSE(KxmEpMultiTriangleCreator::UsesCompactCounters(int64_t(3200) * 65536, 1));
    // All vertices at one point: every extent is 0, the splits still halve.
    KxmEpMultiTriangleCreator32 zCreator(false, -1, -1);
    for (int i = 0; i < 7000; ++i)
        zCreator.AddVertex(1, 1, 1, nullptr);
    KxmTriangleSet zSet(0);
    std::vector<int64_t> vVertex;
    ASSERT_TRUE(zCreator.Create(&zSet, &vVertex, nullptr));
    // n = 14000 / 3200 = 4, three bits: eight sections.
    EXPECT_EQ(8, zSet.GetSectionCount());
    EXPECT_EQ((int64_t(1) << 48) - 1, zSet.m_iSectionMask);
    std::vector<int> vCount(8, 0);
    for (int64_t v : vVertex)
        ++vCount[static_cast<size_t>(zSet.SectionOf(v))];
    // 7000 halves evenly three times, to 3500, 1750 and 875, so all sections must be exactly
    // equal.
    for (int n : vCount)
        EXPECT_TRUE(n == 875);
    // Eight sections come from seven splits, held in entries 1 to 7. With all extents equal the
    // tie goes to axis 0.
    for (size_t i = 1; i < 8; ++i)
        EXPECT_EQ(0, zSet.m_viSplitAxis[i]);
}

} // namespace mox

namespace mox {

// The sizes given to the 64-bit creator are estimates: a mesh larger than
// announced builds, whichever counters do the work, and both widths build
// the same storage from the same input.
TEST(KxmEpMultiTriangleColumnsTest, CreatorSizesAreEstimatesNotLimits)
{
    // The limits are exclusive: 209715200 triangles or 104857600 vertices are already too many,
    // and one triangle less is accepted.
    EXPECT_TRUE(KxmEpMultiTriangleCreator::UsesCompactCounters(int64_t(3200) * 65536 - 1, 1));
    EXPECT_FALSE(KxmEpMultiTriangleCreator::UsesCompactCounters(1, int64_t(1600) * 65536));
    EXPECT_FALSE(KxmEpMultiTriangleCreator::UsesCompactCounters(1, 0));
    // Doubling this vertex count would overflow int64, and the answer must still be false.
    EXPECT_FALSE(KxmEpMultiTriangleCreator::UsesCompactCounters(1, std::numeric_limits<int64_t>::max()));

    struct Case {
        const char* acName;
        int64_t nTriangle;
        int64_t nVertex;
        bool bDelegating;
    };
    const Case aCase[] = {
        {"estimates below the mesh", 1, 3, true},
        {"no estimates", -1, -1, false},
        {"estimates beyond 31 index bits", int64_t(1) << 40, int64_t(1) << 39, false},
    };
    // A strip of 3 triangles over 5 vertices, with a vertex attribute.
    const float af[5][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}};
    const int64_t aiTriangle[3][3] = {{0, 1, 2}, {1, 3, 2}, {1, 4, 3}};
    std::vector<std::unique_ptr<KxmTriangleSet>> vSet;
    QrvTriangleHookCounter zHook;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmEpMultiTriangleCreator zCreator(true, c.nTriangle, c.nVertex);
        EXPECT_EQ(c.bDelegating, zCreator.IsDelegating());
        ASSERT_TRUE(zCreator.SetAttributeDefinitions({{"Colour", 1}}, {}, {}, {}));
        for (int i = 0; i < 5; ++i) {
            // The leading 3 = 2 * 1 + 1 marks a present value with flag 1. Vertex 4 carries 10 + 4
            // = 14, which is checked after Create.
            const KxmEpAttributeValueList v = {{"Colour", {3, static_cast<uint8_t>(10 + i), 0, 0, 0}}};
            int64_t iVertex = -1;
            ASSERT_TRUE(zCreator.AddVertex(af[i][0], af[i][1], 0, &iVertex, &v));
            EXPECT_EQ(i, iVertex);
        }
        for (const int64_t(&ai)[3] : aiTriangle)
            ASSERT_TRUE(zCreator.AddTriangle(ai[0], ai[1], ai[2], nullptr));
        EXPECT_EQ(5, zCreator.GetVertexCount());
        EXPECT_EQ(3, zCreator.GetTriangleCount());
        vSet.emplace_back(new KxmTriangleSet(1));
        std::vector<int64_t> vVertex, vTriangle;
        ASSERT_TRUE(zCreator.Create(vSet.back().get(), &vVertex, &vTriangle));
        EXPECT_EQ(5, vSet.back()->CountVertices());
        EXPECT_EQ(3, vSet.back()->CountTriangles());
        int32_t iColour = -1, iValue = 0;
        ASSERT_TRUE(vSet.back()->FindAttributeColumn(0, "Colour", &iColour));
        ASSERT_TRUE(vSet.back()->GetAttributeValue(0, vVertex[4], iColour, &iValue));
        EXPECT_EQ(14, iValue);
        EXPECT_TRUE(vSet.back()->CheckContent());
        // The first round compares the set with itself; the later rounds compare the sets built
        // without delegating against that first, delegated one.
        EXPECT_TRUE(vSet.back()->IsEqualTo(*vSet.front()));
    }
    // Exceeding the estimates must not raise the hook. Starting from zero here also ties the
    // single call counted at the end to the one refused triangle.
    EXPECT_EQ(0, zHook.Calls());

    // By index with the 64-bit counters, numbers past 32 bits are checked
    // against the counts rather than cut short.
    KxmEpMultiTriangleCreator zByIndex(false, -1, -1);
    ASSERT_TRUE(zByIndex.SetCounts(1, 3));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zByIndex.SetVertex(i, af[i][0], af[i][1], 0));
    // Cut to 32 bits this corner would become 2, a valid vertex, so the refusal shows that the
    // full number is checked. The same triangle can still be set correctly afterwards.
    EXPECT_FALSE(zByIndex.SetTriangle(0, 0, 1, (int64_t(1) << 32) + 2));
    ASSERT_TRUE(zByIndex.SetTriangle(0, 0, 1, 2));
    KxmTriangleSet zSet(1);
    ASSERT_TRUE(zByIndex.Create(&zSet, nullptr, nullptr));
    EXPECT_EQ(1, zSet.CountTriangles());
    EXPECT_EQ(1, zHook.Calls());
}

TEST(KxmEpMultiTriangleColumnsTest, PrimitiveMapsFallBackToMemoryAndAnswerAlike)
{
    QrvGrid z = QrvMakeGrid(6, 6);
    KxmTriangleSet& s = *z.pzSet;
    std::vector<std::unique_ptr<KxmMultiTrianglePrimitiveMap>> vMap;
    // All eight maps live at once on the same vertices. Seven take the slots of the triangle set
    // and the eighth has to keep its values in memory, yet every check below applies to both kinds
    // alike.
    for (int i = 0; i < 8; ++i)
        vMap.emplace_back(new KxmMultiTrianglePrimitiveMap(&s, 0, 8));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(i < 7, vMap[static_cast<size_t>(i)]->IsStored());
    const int64_t aiKey[3] = {z.Vertex(5, 5), z.Vertex(0, 1), z.Vertex(3, 3)};
    for (auto& pzMap : vMap) {
        SCOPED_TRACE(pzMap->IsStored());
        for (int64_t k : aiKey) {
            const int64_t iValue = k * 3;
            EXPECT_TRUE(pzMap->SetValue(k, &iValue));
        }
        const int64_t iOther = 5;
        // A key that is already present makes SetValue return false, and the count stays at 3.
        EXPECT_FALSE(pzMap->SetValue(aiKey[0], &iOther));
        EXPECT_EQ(3u, pzMap->GetCount());
        int64_t iValue = 0;
        std::memcpy(&iValue, pzMap->GetValue(aiKey[1]), 8);
        EXPECT_EQ(aiKey[1] * 3, iValue);
        std::set<int64_t> setWalked;
        for (int64_t k = pzMap->First(); k >= 0; k = pzMap->Next(k))
            setWalked.insert(k);
        EXPECT_EQ((std::set<int64_t>(aiKey, aiKey + 3)), setWalked);
        // The walk runs in ascending order in both modes.
        EXPECT_EQ(*setWalked.begin(), pzMap->First());
        pzMap->Erase(aiKey[2]);
        // Erasing an absent key does nothing, so the count falls from 3 to 2 and not to 1.
        pzMap->Erase(aiKey[2]);
        EXPECT_EQ(2u, pzMap->GetCount());
        EXPECT_EQ(-1, pzMap->Find(aiKey[2]));
        EXPECT_EQ(nullptr, pzMap->GetValue(aiKey[2]));
    }
    // A released map starts empty when used again.
    vMap[0]->Release();
    EXPECT_TRUE(vMap[0]->IsEmpty());
    EXPECT_EQ(-1, vMap[0]->First());

    KxmMultiTrianglePrimitiveSet zSet(&s, 2);
    EXPECT_TRUE(zSet.IsStored());
    EXPECT_TRUE(zSet.Insert(z.Triangle(1, 1, 0)));
    EXPECT_FALSE(zSet.Insert(z.Triangle(1, 1, 0)));
    // Contains is expected to give back the id itself for a member, not a plain true.
    EXPECT_EQ(z.Triangle(1, 1, 0), zSet.Contains(z.Triangle(1, 1, 0)));
    EXPECT_EQ(1u, zSet.GetCount());
    zSet.Erase(z.Triangle(1, 1, 0));
    EXPECT_TRUE(zSet.IsEmpty());
    // Both wrappers need a triangle set, and a null pointer makes the constructor throw, so no
    // half-built object is left.
    EXPECT_THROW(KxmMultiTrianglePrimitiveSet(nullptr, 0), KxuRuntimeError);
    EXPECT_THROW(KxmMultiTrianglePrimitiveMap(nullptr, 0, 4), KxuRuntimeError);
}

} // namespace mox
