// Side curves of boundary uv-curves, the partial-boundary move of a shared
// edge and the projection of a free edge, on factory-built boxes.
#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPartialBoundary.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_ProjectCurveOntoSurface.h"

#include "vuq_heal/primitives/fixtures/HealEdgeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_env/environment/ax_SwitchId.h"

#include "nurbs/ac/ac_surface.h"

namespace {

using healtest::HealEdgeFixture;

class BoundaryCurveTest : public HealEdgeFixture {};

// Every uv-curve of a box face lies on one side of its square: exactly one
// of the four flags gives the stretch between its edge's vertices, in the
// edge's direction (half of them run against the side's parameter).
TEST_F(BoundaryCurveTest, OneSideFitsEachUvcOfABoxFace)
{
    Cube();
    int nReversed = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            int nFit = 0, iFit = 0;
            for (int iFlag = 1; iFlag <= 4; ++iFlag) {
                na::CurveHolder z;
                int iUsed = 0;
                // A side the uv-curve does not run along gives none.
                if (hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, iFlag, &iUsed, z.Out()) != 0)
                    continue;
                EXPECT_EQ(iFlag, iUsed);
                if (EndGap(pEdge, z.Get()) < 1e-9)
                    ++nFit, iFit = iFlag;
            }
            EXPECT_EQ(1, nFit);
            // Sides 3 and 4 (flags 1, 2) run in u; the loop walks two of
            // its edges against the side's direction.
            NF_SURFACE* pzSurface = nullptr;
            ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
            NW_CURVE* pzWhole = nullptr;
            ASSERT_EQ(0, ac_GetNbfBndCrv(pzSurface, hl_SideCurveOfBndFlag(iFit), &pzWhole, nullptr));
            double s[3], e[3], a[3], b[3];
            ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pzWhole, 0, s, e, nullptr, nullptr));
            NW_CURVE* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzEdge));
            ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, pzEdge, 0, a, b, nullptr, nullptr));
            nReversed += healtest::Dist(a, e) < 1e-9 ? 1 : 0;
        }
    EXPECT_GT(nReversed, 0);
}

TEST_F(BoundaryCurveTest, FlagsNameTheirSides)
{
    struct Case {
        int iFlag;
        int iSameAs;  // the confirmed flag of the same side, 0 none
    };
    const Case azCase[] = {{5, 1}, {6, 3}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {0, 0}, {7, 0}, {-2, 0}};
    Cube();
    AX_ELEMENT* pUvc = UvcsOf(m_zCube.vEdge[0])[0];
    const int iOwn = SideFlag(pUvc);
    ASSERT_NE(0, iOwn);
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.iFlag);
        erClear();
        na::CurveHolder z, zSame;
        const int iRc = hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, c.iFlag, nullptr, z.Out());
        if (c.iSameAs == 0) {
            EXPECT_EQ(-1, iRc);
            EXPECT_EQ(nullptr, z.Get());
            EXPECT_EQ(0, QrvErrorLogScope::Count());
            continue;
        }
        EXPECT_EQ(hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, c.iSameAs, nullptr, zSame.Out()), iRc);
        if (c.iSameAs == iOwn) {
            EXPECT_EQ(0, iRc);
        }
        if (iRc != 0)
            continue;
        double a[3], b[3], p[3], q[3];
        ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, z.Get(), 0, a, b, nullptr, nullptr));
        ASSERT_EQ(0, gm_GetNbcTerminals(m_adTol, zSame.Get(), 0, p, q, nullptr, nullptr));
        EXPECT_LT(healtest::Dist(a, p) + healtest::Dist(b, q), 1e-12);
    }
    // -1 reads the uv-curve's own flag.
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, 0));
    na::CurveHolder z;
    EXPECT_EQ(-1, hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, -1, nullptr, z.Out()));
    ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, iOwn + 10));
    int iUsed = 0;
    ASSERT_EQ(0, hl_CalcNbcOnBoundary4Uvc(m_adTol, pUvc, -1, &iUsed, z.Out()));
    EXPECT_EQ(iOwn + 10, iUsed);
}

class PartialBoundaryTest : public HealEdgeFixture {
protected:
    // The vertical edge at the origin of the cube, between the planes x = 0
    // and y = 0, moved off both; its first uv-curve flagged with its side.
    AX_ELEMENT* DriftedEdge(unsigned uFaces = axtest::BREP_CUBE_ALL)
    {
        Cube(uFaces);
        AX_ELEMENT* pEdge = m_zCube.vEdge[8];
        for (AX_ELEMENT* pUvc : UvcsOf(pEdge))
            m_viFlag.push_back(SideFlag(pUvc));
        Drift(pEdge, {0.03, 0.04, 0.0});
        return pEdge;
    }
    std::vector<int> m_viFlag;
};

TEST_F(PartialBoundaryTest, SharedEdgeMovesOntoTheSideOfItsFirstFace)
{
    struct Case {
        const char* acName;
        bool bFlags;  // the side flags set; else the side test finds the side
        bool bUv3d;   // switch 196: the target's UV-3D curve confirms
    };
    const Case azCase[] = {{"by flag", true, false}, {"by side test", false, false}, {"by flag, UV-3D", true, true}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_viFlag.clear();
        AX_ELEMENT* pEdge = DriftedEdge();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEdge);
        ASSERT_EQ(2u, vUvc.size());
        for (size_t i = 0; i < 2; ++i)
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], c.bFlags ? m_viFlag[i] : 0));
        ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, c.bUv3d ? 1 : 0);
        int bHealed = -1, bReplaced = -1;
        ASSERT_EQ(0, hl_HealEdgeOnPartialBoundary(m_adTol, vUvc[0], vUvc[1], &bHealed, &bReplaced));
        EXPECT_EQ(1, bHealed);
        EXPECT_EQ(1, bReplaced);
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
        int iFlag = 0;
        ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[0], &iFlag));
        EXPECT_EQ(m_viFlag[0], iFlag);
        ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[1], &iFlag));
        EXPECT_EQ(c.bUv3d ? 0 : -1, iFlag);
        for (AX_ELEMENT* pUvc : vUvc) {
            int bExist = 0, iValue = -1;
            ASSERT_EQ(0, ax_GapIsMarkedToUvc(pUvc, &bExist, &iValue));
            EXPECT_EQ(1, bExist);
            EXPECT_EQ(0, iValue);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// Nothing fits: the outputs stay 0 and the curve stays.
TEST_F(PartialBoundaryTest, NoFittingSideChangesNothing)
{
    struct Case {
        const char* acName;
        bool bOpposite;  // the flags name the opposite sides, off the other face
        bool bUv3d;      // switch 196 with targets without UV geometry
    };
    const Case azCase[] = {{"sides off the other face", true, false}, {"UV-3D check without UV geometry", false, true}};
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_viFlag.clear();
        AX_ELEMENT* pEdge = DriftedEdge();
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEdge);
        for (size_t i = 0; i < 2; ++i) {
            const int f = m_viFlag[i];
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[i], c.bOpposite ? (f % 2 == 1 ? f + 1 : f - 1) : f));
            if (c.bUv3d) {
                ASSERT_EQ(0, ax_SetUvcGeomStatus(vUvc[i], 0));
            }
        }
        ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, c.bUv3d ? 1 : 0);
        const int nBefore = ModifyNumber(pEdge);
        int bHealed = -1, bReplaced = -1;
        ASSERT_EQ(0, hl_HealEdgeOnPartialBoundary(m_adTol, vUvc[0], vUvc[1], &bHealed, &bReplaced));
        EXPECT_EQ(0, bHealed);
        EXPECT_EQ(0, bReplaced);
        EXPECT_EQ(nBefore, ModifyNumber(pEdge));
    }
    int bHealed = 0;
    EXPECT_EQ(1, hl_HealEdgeOnPartialBoundary(m_adTol, nullptr, nullptr, &bHealed, nullptr));
}

class ProjectFreeEdgeTest : public PartialBoundaryTest {};

TEST_F(ProjectFreeEdgeTest, FreeEdgeOffItsFaceComesBackOntoIt)
{
    struct Case {
        const char* acName;
        bool bFlag;  // the side flag set: the side curve; else the projection
    };
    for (const Case& c : {Case{"side curve", true}, Case{"projection", false}}) {
        SCOPED_TRACE(c.acName);
        m_viFlag.clear();
        AX_ELEMENT* pEdge = DriftedEdge(axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT));
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(pEdge);
        ASSERT_EQ(1u, vUvc.size());
        ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[0], c.bFlag ? m_viFlag[0] : 0));
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(vUvc[0], &pFace));
        int bProjected = -1;
        ASSERT_EQ(0, hl_ProjectCurveOntoSurface(m_adTol, pEdge, pFace, &bProjected));
        EXPECT_EQ(1, bProjected);
        EXPECT_LT(SurfaceGap(pEdge), 1e-6);
        if (c.bFlag) {
            int iFlag = 0;
            ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[0], &iFlag));
            EXPECT_EQ(m_viFlag[0], iFlag);
        }
    }
}

TEST_F(ProjectFreeEdgeTest, FreeEdgeOnItsFaceStays)
{
    Cube(axtest::BREP_CUBE_ALL & ~unsigned(axtest::BREP_CUBE_LEFT));
    AX_ELEMENT* pEdge = m_zCube.vEdge[8];
    AX_ELEMENT* pFace = nullptr;
    ASSERT_EQ(0, ax_GetUvcFace(UvcsOf(pEdge)[0], &pFace));
    const int nBefore = ModifyNumber(pEdge);
    int bProjected = -1;
    ASSERT_EQ(0, hl_ProjectCurveOntoSurface(m_adTol, pEdge, pFace, &bProjected));
    EXPECT_EQ(0, bProjected);
    EXPECT_EQ(nBefore, ModifyNumber(pEdge));
}

TEST_F(ProjectFreeEdgeTest, SharedEdgeIsNoFreeEdge)
{
    AX_ELEMENT* pEdge = DriftedEdge();
    int bProjected = -1;
    EXPECT_EQ(4, hl_ProjectCurveOntoSurface(m_adTol, pEdge, m_zCube.vFace[0], &bProjected));
    EXPECT_EQ(0, bProjected);
}

} // namespace
