// The records of the fillet-face intersection: destroying frees what a
// record owns and leaves zeros (twice is harmless), and groups keep their
// capacity whatever their count.
#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The check covers every byte, padding included, which holds after a destroy because the record is
// cleared as a whole with memset.
bool IsAllZeroBytes(const void* p, size_t n)
{
    const unsigned char* pc = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (pc[i] != 0)
            return false;
    return true;
}

NW_CURVE* RecordLine()
{
    // Two points of four values each, the last being the weight, with the knots 0 0 1 1 give a
    // straight line from the origin to (1, 0, 0).
    const double ad[8] = {0, 0, 0, 1, 1, 0, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(2, 2, ad, adKnot, &pz));
    return pz;
}

NF_SURFACE* RecordPlane()
{
    // The four corners of the unit square at z = 0, each with weight 1, give a flat patch.
    const double ad[16] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, ad, adKnot, adKnot, &pz));
    return pz;
}

// Whatever a record holds, destroying frees it (checked by the sanitizers)
// and clears the record; a cleared record stays cleared.
TEST(FilletFaceIntersectionRecords, DestroyingFreesWhatIsHeldAndClears)
{
    struct Case {
        const char* acName;
        bool bTrimmed, bTraced, bSide0, bSide1;
    };
    const Case aCase[] = {
        {"nothing held", false, false, false, false},
        {"curves only", true, true, false, false},
        {"one side surface", false, false, false, true},
        {"everything", true, true, true, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        SP_INTERSECTION_GEOMETRY z;
        // Destroying frees each pointer that is not null, so a record must start zeroed before
        // some of its members are filled.
        std::memset(&z, 0, sizeof(z));
        z.pzTrimmedCurve = c.bTrimmed ? RecordLine() : nullptr;
        z.pzTracedCurve = c.bTraced ? RecordLine() : nullptr;
        z.azSide[0].pzSurface = c.bSide0 ? RecordPlane() : nullptr;
        z.azSide[1].pzSurface = c.bSide1 ? RecordPlane() : nullptr;
        // These plain fields are set in each case, so even the row that holds nothing shows that
        // the record is really cleared.
        z.bDegenerateStart = 1;
        z.iIntersectionEdgeId = 7;
        z.azSide[1].iSurfaceKind = SP_SIDE_SURFACE_REFERENCE;
        z.azSide[0].adTraceStartParam[1] = 0.5;
        sp_DestroyIntersectionGeometry(&z);
        EXPECT_TRUE(IsAllZeroBytes(&z, sizeof(z)));
        // The second call would free a curve or surface twice if the first had left its pointer in
        // place.
        sp_DestroyIntersectionGeometry(&z);
        EXPECT_TRUE(IsAllZeroBytes(&z, sizeof(z)));
    }
    sp_DestroyIntersectionGeometry(nullptr);
}

TEST(FilletFaceIntersectionRecords, AnArrayIsDestroyedRecordByRecordThenFreed)
{
    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(3, sizeof(SP_INTERSECTION_GEOMETRY), &pv));
    SP_INTERSECTION_GEOMETRY* az = static_cast<SP_INTERSECTION_GEOMETRY*>(pv);
    // Record 1 stays empty between two that hold different members, so the walk has to pass over
    // it and still reach record 2.
    az[0].pzTrimmedCurve = RecordLine();
    az[2].azSide[0].pzSurface = RecordPlane();
    sp_DestroyIntersectionGeometryArray(3, &az);
    EXPECT_EQ(az, nullptr);
}

TEST(FilletFaceIntersectionRecords, AGroupKeepsItsCapacityWhateverItsCount)
{
    // Capacity 0 is a valid request that succeeds without any array, which is why apzUvc is
    // expected to be null just for n = 0.
    for (int32_t n : {0, 1, 6}) {
        SCOPED_TRACE(n);
        SP_RELATED_FACE_GROUP z;
        ASSERT_EQ(0, sp_AllocRelatedFaceGroup(n, &z));
        EXPECT_EQ(z.nCapacity, n);
        EXPECT_EQ(z.nCount, 0);
        EXPECT_EQ(z.apzUvc == nullptr, n == 0);
        for (int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(z.apzUvc[i], nullptr);
            EXPECT_EQ(z.apzNeighborUvc[i], nullptr);
            EXPECT_EQ(z.apzNeighborFace[i], nullptr);
        }
        // With n = 6 the group now counts one entry in arrays of six, and freeing it must not
        // depend on that count.
        z.nCount = n > 0 ? 1 : 0;
        EXPECT_EQ(z.nCapacity, n);
        sp_FreeRelatedFaceGroup(&z);
        EXPECT_TRUE(IsAllZeroBytes(&z, sizeof(z)));
    }
    SP_RELATED_FACE_GROUP z;
    // Both calls are refused before the group is touched, so z may be uninitialised here.
    EXPECT_EQ(1, sp_AllocRelatedFaceGroup(-1, &z));
    EXPECT_EQ(1, sp_AllocRelatedFaceGroup(2, nullptr));

    void* pv = nullptr;
    ASSERT_EQ(0, ax_calloc(2, sizeof(SP_RELATED_FACE_GROUP), &pv));
    SP_RELATED_FACE_GROUP* az = static_cast<SP_RELATED_FACE_GROUP*>(pv);
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(4, &az[0]));
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(2, &az[1]));
    sp_FreeRelatedFaceGroupArray(2, &az);
    EXPECT_EQ(az, nullptr);
}

} // namespace
