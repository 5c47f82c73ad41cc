// The side runs of the fillet of the box with one rounded edge: each side
// is one uv curve beside a plane, its group holds that plane, the order of
// the sides follows the request, and reversing keeps every entry.
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"

#include "vuq_simplify/fillet_intersection/FilletSideTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Reads two opposite corners of the fillet surface as points in space, which makes a change of
// direction visible: once both parameter directions are reversed, the start corner lies where the
// end corner was.
class FilletSideRunsTest : public fside::FilletSideFixture {
protected:
    // The fillet surface's point at the start corner of its range.
    std::array<double, 3> StartCorner() const
    {
        NF_SURFACE* pz = nullptr;
        // The geometry is fetched anew on each call, because the order test replaces the surface
        // between two readings.
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzFillet, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        std::array<double, 3> a{};
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pz, a.data(), nullptr, nullptr));
        return a;
    }
    std::array<double, 3> EndCorner() const
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pzFillet, &pz));
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
        std::array<double, 3> a{};
        // Evaluated at the upper limits u1 and v1, diagonally opposite to the point that
        // StartCorner takes.
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u1, v1, pz, a.data(), nullptr, nullptr));
        return a;
    }
};

// The ends found by sp_GetEffectiveUvcOnSide go straight into st_GetRelatedFaces as its range.
// With one uv curve on the side, both ends must be that curve and the group must hold a single
// entry.
TEST_F(FilletSideRunsTest, EachSideIsItsOneUvcBesideAPlane)
{
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        AX_ELEMENT* apzPair[2] = {m_apzSide[s], m_apzSide[s]};
        // Preset to the fillet face, which is not a uv curve, so an output left unwritten fails
        // the comparisons below.
        AX_ELEMENT* apzOut[2] = {m_pzFillet, m_pzFillet};
        ASSERT_EQ(0, sp_GetEffectiveUvcOnSide(m_adTol, 0.2, 20.0, 501, 1, apzPair, 0, apzOut));
        EXPECT_EQ(m_apzSide[s], apzOut[0]);
        EXPECT_EQ(m_apzSide[s], apzOut[1]);
        SP_RELATED_FACE_GROUP zGroup{};
        ASSERT_EQ(0, st_GetRelatedFaces(m_adTol[0], 20.0, apzOut[0], apzOut[1], 0, 1, &zGroup));
        ASSERT_EQ(1, zGroup.nCount);
        EXPECT_EQ(m_apzSide[s], zGroup.apzUvc[0]);
        EXPECT_EQ(Partner(m_apzSide[s]), zGroup.apzNeighborUvc[0]);
        EXPECT_EQ(FaceOf(Partner(m_apzSide[s])), zGroup.apzNeighborFace[0]);
        // Released in every pass, since the next one starts with a fresh, empty group.
        sp_FreeRelatedFaceGroup(&zGroup);
    }
    // A null group is refused with code 1 before the uv curves are used.
    EXPECT_EQ(1, st_GetRelatedFaces(m_adTol[0], 20.0, m_apzSide[0], m_apzSide[0], 0, 1, nullptr));
}

// No end touches another fillet: order 0 keeps the sides. A forced order
// acts only for its own circular direction: then the sides swap and the
// fillet surface runs the other way in both directions.
TEST_F(FilletSideRunsTest, OrderRequestSwapsTheSidesForItsDirectionOnly)
{
    // Starts at -1, so the expected 0 proves that the function wrote the result.
    int bReverse = -1;
    AX_ELEMENT* apz0[2] = {m_apzSide[0], m_apzSide[0]};
    AX_ELEMENT* apz1[2] = {m_apzSide[1], m_apzSide[1]};
    ASSERT_EQ(0, st_IsGood2CalcIntersectionInReverseOrder(501, apz0, apz1, &bReverse));
    EXPECT_EQ(0, bReverse);
    struct Case {
        const char* acName;
        int iOrder, iDir;
        bool bSwap;
    };
    const Case aCase[] = {
        {"decide", 0, 0, false},
        {"forced 1, direction 1", 1, 1, false},
        {"forced -1, direction 0", -1, 0, false},
        {"forced 1, direction 0", 1, 0, true},
    };
    // The cases share one fixture and therefore one surface. Only the last case replaces it, and
    // each reads both corners just before its call.
    for (const Case& c : aCase) {
        const std::array<double, 3> aStart = StartCorner(), aEnd = EndCorner();
        AX_ELEMENT* a0[2] = {m_apzSide[0], m_apzSide[0]};
        AX_ELEMENT* a1[2] = {m_apzSide[1], m_apzSide[1]};
        ASSERT_EQ(0, st_ModifyOrder4CalcIntersection(m_adTol, 501, c.iDir, m_pzFillet, c.iOrder, a0, a1)) << c.acName;
        EXPECT_EQ(c.bSwap ? m_apzSide[1] : m_apzSide[0], a0[0]) << c.acName;
        EXPECT_EQ(c.bSwap ? m_apzSide[0] : m_apzSide[1], a1[1]) << c.acName;
        const std::array<double, 3> aNewStart = StartCorner();
        // After a swap the new start corner must match the old end corner; otherwise it must not
        // have moved.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c.bSwap ? aEnd[k] : aStart[k], aNewStart[k], 1e-9) << c.acName << " " << k;
    }
}

// Reverses one group of two entries followed by an empty one. Afterwards the empty group comes
// first, and the full one comes second with its entries in the order 1, 0.
TEST_F(FilletSideRunsTest, ReversedGroupsKeepEveryEntry)
{
    void* pv = nullptr;
    // The array must come from ax_calloc because st_ReversePartArrayData frees the one it is
    // given.
    ASSERT_EQ(0, ax_calloc(2, sizeof(SP_RELATED_FACE_GROUP), &pv));
    SP_RELATED_FACE_GROUP* azGroup = static_cast<SP_RELATED_FACE_GROUP*>(pv);
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(2, &azGroup[0]));
    // This group has a slot but keeps count 0, which exercises the empty case.
    ASSERT_EQ(0, sp_AllocRelatedFaceGroup(1, &azGroup[1]));
    for (int s = 0; s < 2; ++s) {
        azGroup[0].apzUvc[s] = m_apzSide[s];
        azGroup[0].apzNeighborUvc[s] = Partner(m_apzSide[s]);
        azGroup[0].apzNeighborFace[s] = FaceOf(Partner(m_apzSide[s]));
    }
    azGroup[0].nCount = 2;
    azGroup[1].nCount = 0;
    ASSERT_EQ(0, st_ReversePartArrayData(2, &azGroup));
    EXPECT_EQ(0, azGroup[0].nCount);
    ASSERT_EQ(2, azGroup[1].nCount);
    EXPECT_EQ(2, azGroup[1].nCapacity);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(m_apzSide[1 - s], azGroup[1].apzUvc[s]);
        EXPECT_EQ(Partner(m_apzSide[1 - s]), azGroup[1].apzNeighborUvc[s]);
        EXPECT_EQ(FaceOf(Partner(m_apzSide[1 - s])), azGroup[1].apzNeighborFace[s]);
    }
    // azGroup now points to the new array; the one built above was already released during the
    // reversal.
    sp_FreeRelatedFaceGroupArray(2, &azGroup);
    EXPECT_EQ(1, st_ReversePartArrayData(1, nullptr));
}

} // namespace
