// Continuity on the boundary: a bicubic patch over the unit square meets
// the plane z = 0 beside it along x = 1 with a crease or a small gap; the
// face with the edge on a side of its surface is modified near that side
// until it meets its neighbour there, and the neighbour stays.
#include "vuq_heal/primitives/surface_fit/hl_MaintainFaceContinuityOnBoundary.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

class MaintainContinuityTest : public g1test::PatchPairFixture {
protected:
    // The pair with its boundary flags undecided, as a model read from a
    // file has them.
    void NewPair(double crease, double gap, g1test::Constraints& zC)
    {
        PatchPairFixture::NewPair(crease, gap, zC);
        UndecideFlags();
    }
    static std::vector<double> Net(AX_ELEMENT* pFace)
    {
        na::SurfaceHolder z;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(pFace, z.Out()));
        const NF_SURFACE* pz = z.Get();
        if (pz == nullptr)
            return {};
        return std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
    }
    // Both ways between the sides at x = 1: the patch's on the plane and
    // the plane's on the patch.
    double SideGap()
    {
        na::SurfaceHolder zPatch, zPlane;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        na::CurveHolder zPatchSide, zPlaneSide;
        int bDegenerate = 0;
        EXPECT_EQ(0, nfEdgeCv(zPatch.Get(), 2, zPatchSide.Out(), &bDegenerate));
        EXPECT_EQ(0, nfEdgeCv(zPlane.Get(), 1, zPlaneSide.Out(), &bDegenerate));
        double dA = 1.0, dB = 1.0, adEnd[2];
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap2(m_adTol, 0, zPatchSide.Get(), zPlane.Get(), nullptr, &dA, adEnd));
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap2(m_adTol, 0, zPlaneSide.Get(), zPatch.Get(), nullptr, &dB, adEnd));
        return std::max(dA, dB);
    }
    double Height(AX_ELEMENT* pFace, double u, double v)
    {
        na::SurfaceHolder z;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(pFace, z.Out()));
        double p[3] = {0, 0, 0};
        EXPECT_EQ(0, nfGtPtVc(reinterpret_cast<const ZB_TOL*>(m_adTol), 0, u, v, z.Get(), p, nullptr, nullptr));
        return p[2];
    }
    // The largest angle (degrees) between the patch and the plane along the
    // side.
    double Angle(g1test::Constraints& zC)
    {
        na::SurfaceHolder zPatch, zPlane;
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        EXPECT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        return G1Angle(zPatch.Get(), zPlane.Get(), zC);
    }
    static int32_t StackDepth()
    {
        int32_t n = 0;
        erGetNum(&n);
        return n;
    }
    QrvErrorLogScope m_zLog;
};

// The crease straightens at levels 1 and 2, a gap within the fitting
// tolerance closes at level 0. The face whose surface has the edge on its
// side is modified; its neighbour stays, and the modified surface keeps its
// shape away from the side.
TEST_F(MaintainContinuityTest, FaceIsBroughtOntoItsNeighbourAlongTheSide)
{
    struct Case {
        const char* acName;
        double crease, gap;
        int iLevel;
    };
    const Case azCase[] = {
        {"crease, tangent plane", 0.03, 0.0, HL_CONTINUITY_G1},
        {"crease, curvature", 0.03, 0.0, HL_CONTINUITY_G2},
        {"small gap, position", 0.0, 0.5, HL_CONTINUITY_C0},
    };
    const double kDuplicateTol = 0.05;
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        g1test::Constraints zC;
        NewPair(c.crease, c.gap * m_adTol[2], zC);
        const std::vector<double> vPatch = Net(m_vFace[0]), vPlane = Net(m_vFace[1]);
        const double dGapBefore = SideGap();
        const double adFar[2] = {Height(m_vFace[0], 0.3, 0.5), Height(m_vFace[1], 0.7, 0.5)};
        if (c.crease > 0) {
            ASSERT_GT(Angle(zC), 2.0);
        }
        int bModified = 0;
        AX_ELEMENT *pTSur = nullptr, *pFace = nullptr;
        ASSERT_EQ(0, hl_MaintainFaceContinuityOnBoundary(m_adTol, kDuplicateTol, 1.0, 0.5, m_vEdge[1], c.iLevel,
                                                         &bModified, &pTSur, &pFace));
        EXPECT_EQ(1, bModified);
        ASSERT_TRUE(pFace == m_vFace[0] || pFace == m_vFace[1]);
        AX_ELEMENT* pNow = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pNow));
        EXPECT_EQ(pNow, pTSur);
        const size_t iModified = pFace == m_vFace[0] ? 0 : 1;
        EXPECT_EQ(iModified == 0 ? vPlane : vPatch, Net(m_vFace[1 - iModified]));
        EXPECT_NE(iModified == 0 ? vPatch : vPlane, Net(pFace));
        if (c.iLevel >= HL_CONTINUITY_G1) {
            EXPECT_LT(Angle(zC), 1.0);
        }
        EXPECT_LE(SideGap(), std::max(dGapBefore, m_adTol[2]));
        // Within the duplicate tolerance of the old surface everywhere.
        EXPECT_NEAR(adFar[iModified], Height(pFace, iModified == 0 ? 0.3 : 0.7, 0.5), kDuplicateTol);
    }
}

// Nothing to do, or nothing reached: the surfaces stay and nothing is
// recorded.
TEST_F(MaintainContinuityTest, RefusalsLeaveTheSurfaces)
{
    struct Case {
        const char* acName;
        size_t iEdge;
        double dDuplicateTol;
        int iExpected;
    };
    const Case azCase[] = {
        {"a free edge", 0, 0.1, -1},
        // Every modification leaves the patch by more than allowed: knots
        // go in next to the side until the rounds run out.
        {"a change that always spreads too far", 1, 1e-9, -100},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        g1test::Constraints zC;
        NewPair(0.03, 0.0, zC);
        const std::vector<double> vPatch = Net(m_vFace[0]), vPlane = Net(m_vFace[1]);
        const int32_t nStack = StackDepth();
        int bModified = 7;
        AX_ELEMENT* pTSur = m_vFace[0];
        EXPECT_EQ(c.iExpected, hl_MaintainFaceContinuityOnBoundary(m_adTol, c.dDuplicateTol, 1.0, 0.5,
                                                                   m_vEdge[c.iEdge], 1, &bModified, &pTSur));
        EXPECT_EQ(0, bModified);
        EXPECT_EQ(nullptr, pTSur);
        EXPECT_EQ(vPatch, Net(m_vFace[0]));
        EXPECT_EQ(vPlane, Net(m_vFace[1]));
        EXPECT_EQ(nStack, StackDepth());
    }
    EXPECT_EQ(1, hl_MaintainFaceContinuityOnBoundary(m_adTol, 0.1, 1.0, 0.5, m_vEdge[1], 0, nullptr, nullptr));
}

// Two faces on planes that reach far beyond them: their edge lies on no
// side.
TEST_F(MaintainContinuityTest, EdgeOnNoSideIsNothingToDo)
{
    NewStrip();
    UndecideFlags();
    const std::vector<double> vBefore = Net(m_vFace[0]);
    int bModified = 7;
    EXPECT_EQ(-2, hl_MaintainFaceContinuityOnBoundary(m_adTol, 0.1, 1.0, 0.5, m_vEdge[0], 1, &bModified, nullptr,
                                                      nullptr));
    EXPECT_EQ(0, bModified);
    EXPECT_EQ(vBefore, Net(m_vFace[0]));
}

// Another face on the patch's trimmed surface keeps the old surface; the
// modified face gets a trimmed surface of its own.
TEST_F(MaintainContinuityTest, SharedTrimmedSurfaceIsUnsharedFirst)
{
    g1test::Constraints zC;
    NewPair(0.03, 0.0, zC);
    const std::vector<double> vPatch = Net(m_vFace[0]);
    AX_ELEMENT *pShared = nullptr, *pShell = nullptr, *pOther = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pShared));
    AX_ELEMENT* pTFace = axtest::BrepListOf(m_vFace[0], AX_LIST_FACE_TFACE).at(0);
    ASSERT_EQ(0, ax_GetParentElement(pTFace, AX_LIST_SHELL_TFACE, &pShell));
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    ASSERT_EQ(0, ax_addfac3(pShell, pShared, 99, 1, 0, 1, 1, 0, zColor, &pOther));
    int bModified = 0;
    AX_ELEMENT* pTSur = nullptr;
    ASSERT_EQ(0, hl_MaintainFaceContinuityOnBoundary(m_adTol, 0.1, 1.0, 0.5, m_vEdge[1], 1, &bModified, &pTSur));
    EXPECT_EQ(1, bModified);
    EXPECT_NE(pShared, pTSur);
    AX_ELEMENT* pNow = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(m_vFace[0], &pNow));
    EXPECT_EQ(pTSur, pNow);
    EXPECT_LT(Angle(zC), 1.0);
    EXPECT_EQ(vPatch, Net(pOther));
}

} // namespace
