// Boundary uv curves of plane faces (the plane 10 x 10 from the origin) and
// the bad-edge test of free edges.
#include "vuq_heal/primitives/surface_fit/ax_GetFaceFullBndUvc.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class FullBoundaryTest : public looptest::LoopFaceFixture {
protected:
    std::array<AX_ELEMENT*, 4> Sides()
    {
        std::array<AX_ELEMENT*, 4> a{nullptr, nullptr, nullptr, nullptr};
        EXPECT_EQ(0, ax_GetFaceFullBndUvc(m_pFace, a.data()));
        return a;
    }
    AX_ELEMENT* EdgeOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &p));
        return p;
    }
};

// The whole square: its sides y = 0, y = 10, x = 0, x = 10 in the order
// v-start, v-end, u-start, u-end; a face reaching one side whole has only
// that one; a face inside has none.
TEST_F(FullBoundaryTest, SidesRunAlongWhole)
{
    NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
    std::array<AX_ELEMENT*, 4> a = Sides();
    const int aiEdge[4] = {0, 2, 3, 1};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(nullptr, a[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(m_vEdge[static_cast<size_t>(aiEdge[k])], EdgeOf(a[static_cast<size_t>(k)])) << k;
    }
    NewPlaneFace({looptest::Rect(0, 0, 6, 10)}, false);
    a = Sides();
    EXPECT_EQ(nullptr, a[0]);
    EXPECT_EQ(nullptr, a[1]);
    ASSERT_NE(nullptr, a[2]);
    EXPECT_EQ(m_vEdge[3], EdgeOf(a[2]));
    EXPECT_EQ(nullptr, a[3]);
    NewPlaneFace({looptest::Rect(2, 2, 8, 8)}, false);
    a = Sides();
    for (AX_ELEMENT* p : a)
        EXPECT_EQ(nullptr, p);
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetFaceFullBndUvc(nullptr, a.data()));
}

// Two uv curves flagged for one side of the open plane: -1 with the
// conflict logged; a degenerate uv curve counts with the second form of a
// flag, a sound one with that form does not.
TEST_F(FullBoundaryTest, TwoClaimsOnOneSideOfAnOpenSurface)
{
    NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
    std::array<AX_ELEMENT*, 4> a = Sides();
    ASSERT_NE(nullptr, a[1]);
    ASSERT_EQ(0, ax_SetUvcBndFlag(a[1], 11));
    a = Sides();
    EXPECT_EQ(nullptr, a[1]);
    ASSERT_NE(nullptr, a[0]);
    EXPECT_EQ(m_vEdge[0], EdgeOf(a[0]));
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeAllUvc(m_vEdge[2], &nUvc, &ppUvc));
    ASSERT_EQ(1, nUvc);
    AX_ELEMENT* pUvc = ppUvc[0];
    void* pv = ppUvc;
    ax_free(&pv);
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 1));
    QrvErrorLogScope log;
    EXPECT_EQ(-1, ax_GetFaceFullBndUvc(m_pFace, a.data()));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetBoundaryEdge", "same full boundary flag is assigned to different edges"));
}

// A free edge is bad when its curve leaves its uv curve's image: lifted 0.5
// off the plane, not when lifted by a tenth of the tolerance.
TEST_F(FullBoundaryTest, FreeEdgeOffItsUvCurveIsBad)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    double dTol0 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &dTol0));
    for (double dz : {0.0, 0.1 * dTol0, 0.5}) {
        SCOPED_TRACE(dz);
        NewPlaneFace({looptest::Rect(0, 0, 10, 10)}, false);
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(m_vEdge[0], &pCurve));
        NW_CURVE* pz = uvtest::Line({0, 0, dz}, {10, 0, dz});
        ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz));
        nwFreNbs(&pz);
        int bBad = -2;
        ASSERT_EQ(0, hl_IsBadFreeEdge(adTol, -1.0, m_vEdge[0], &bBad));
        EXPECT_EQ(dz > 0.1 ? 1 : 0, bBad);
    }
    QrvErrorLogScope log;
    int bBad = -2;
    EXPECT_EQ(1, hl_IsBadFreeEdge(adTol, -1.0, nullptr, &bBad));
}

} // namespace
