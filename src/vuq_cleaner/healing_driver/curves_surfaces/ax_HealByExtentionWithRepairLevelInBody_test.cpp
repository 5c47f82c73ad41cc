// Gap healing by surface extension: on the unit cube the front face's plane
// cut back to x = 0.9 leaves its edge at x = 1 0.1 off the surface (every
// option set heals it, the planes being sized to their faces first); a
// quarter cylinder cut back from its shared edge with a plane is extended
// to it again by every option set that extends; a clean cube keeps its
// faces and bytes; null input is refused.
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfaceToRelatedEdgeAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtendNarrowPortionNearPoleAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention1All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention2All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtention3All.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionAll.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_heal/primitives/fixtures/HealDefectTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class HealByExtentionTest : public healtest::HealDefectFixture {
protected:
    void TearDown() override
    {
        ax_ClearAllSwitch();
        healtest::HealDefectFixture::TearDown();
    }

    // The front face (x = 1) of a clean cube ends at x = 0.9; its edge 9
    // at x = 1 lies 0.1 off it.
    AX_ELEMENT* CutBackFrontFace()
    {
        CleanCube();
        AX_ELEMENT* pFace = m_zCube.vFace.at(2);
        AX_ELEMENT *pTSur = nullptr, *pSurface = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        NF_SURFACE* pzPlane = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzPlane));
        std::vector<double> vCpt(pzPlane->cpnt, pzPlane->cpnt + 4 * pzPlane->ucpnt * pzPlane->vcpnt);
        for (size_t i = 0; i < vCpt.size(); i += 4)
            if (std::fabs(vCpt[i] - 1.0) < 1e-12)
                vCpt[i] = 0.9;
        NF_SURFACE* pzShort = nullptr;
        EXPECT_EQ(0, nfStNURB(pzPlane->uord, pzPlane->vord, pzPlane->ucpnt, pzPlane->vcpnt, vCpt.data(),
                              pzPlane->uknot, pzPlane->vknot, &pzShort));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry2(pSurface, pzShort, 0));
        nfFreNbf(&pzShort);
        return m_zCube.vEdge.at(9);
    }

    QrvErrorLogScope m_zLog;
};

typedef int (*BodyForm)(AX_ELEMENT*, int);

struct OptionSet {
    const char* acName;
    BodyForm pfBody;
};

const OptionSet kSets[] = {
    {"related edges", ax_ExtendSurfaceToRelatedEdgeInBody},
    {"kind 1", ax_HealByExtentionInBody},
    {"kind 1 level 1", ax_HealByExtention1InBody},
    {"kind 2, clean-up", ax_HealByExtention2InBody},
    {"kind 3, clean-up", ax_HealByExtention3InBody},
    {"narrow near pole", ax_HealByExtendNarrowPortionNearPoleInBody},
};

TEST_F(HealByExtentionTest, EveryOptionSetExtendsTheCutBackFaceToItsEdge)
{
    for (const OptionSet& z : kSets) {
        for (int bTrim : {1, 0}) {
            SCOPED_TRACE(std::string(z.acName) + (bTrim ? ", trim" : ""));
            AX_ELEMENT* pEdge = CutBackFrontFace();
            ASSERT_NEAR(0.1, SurfaceGap(pEdge), 1e-6);
            const int32_t iEdge = axtest::BrepIdOf(pEdge);
            EXPECT_EQ(0, z.pfBody(BodyElement(), bTrim));
            // The edge, found again by its id, now lies on both its faces.
            AX_ELEMENT* pAfter = nullptr;
            for (AX_ELEMENT* p : Edges())
                if (axtest::BrepIdOf(p) == iEdge)
                    pAfter = p;
            ASSERT_NE(nullptr, pAfter);
            EXPECT_LT(SurfaceGap(pAfter), 1e-3);
            EXPECT_EQ(6u, Faces().size());
            EXPECT_EQ(12u, Edges().size());
            int bBad = 9;
            EXPECT_EQ(0, hl_IsBadEdge4(m_adTol, -1.0, 0, 0, pAfter, &bBad));
            EXPECT_EQ(0, bBad);
        }
    }
}

// The same through the UV-3D collection of bad edges (switch 196).
TEST_F(HealByExtentionTest, TheUv3dWalkFindsTheSameEdge)
{
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
    AX_ELEMENT* pEdge = CutBackFrontFace();
    const int32_t iEdge = axtest::BrepIdOf(pEdge);
    EXPECT_EQ(0, ax_HealByExtention2InBody(BodyElement(), 1));
    for (AX_ELEMENT* p : Edges()) {
        if (axtest::BrepIdOf(p) == iEdge) {
            EXPECT_LT(SurfaceGap(p), 1e-3);
        }
    }
    EXPECT_EQ(6u, Faces().size());
}

TEST_F(HealByExtentionTest, ACleanCubeIsLeftAsItWas)
{
    for (const OptionSet& z : kSets) {
        SCOPED_TRACE(z.acName);
        Build(healtest::Defect::PLANE_EDGE, false);
        Measure();
        MeasureHealMarks();
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, z.pfBody(BodyElement(), 1));
        EXPECT_TRUE(vBefore == Archive());
    }
}

TEST_F(HealByExtentionTest, NullInputIsRefused)
{
    const AxGapRecoveryOptions zOptions{1, 0, 1, 0, 1, 0};
    EXPECT_EQ(1, ax_HealByExtentionWithRepairLevelInBody(nullptr, &zOptions));
    EXPECT_TRUE(m_zLog.Has("ax_HealByExtentionWithRepairLevelInBody", "NULL Input"));
    CleanCube();
    EXPECT_EQ(1, ax_HealByExtentionWithRepairLevelInBody(BodyElement(), nullptr));
    EXPECT_EQ(1, ax_HealByExtentionInBody(nullptr, 1));
}

} // namespace

namespace {

// The quarter cylinder of radius 2 from angle 0.1 (not 0) to pi / 2 above
// the plane x = 2: their shared line edge at angle 0 lies 4 sin 0.05 =
// 0.19996 beyond the cylinder's side; extending the cylinder reaches it.
class HealByExtentionCylinderTest : public fptest::CurvedFacesFixture {
protected:
    void TearDown() override
    {
        ax_ClearAllSwitch();
        fptest::CurvedFacesFixture::TearDown();
    }

    void BuildCutBackPair()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* v3 = b.AddVertex({kR, -1, 0});
        AX_ELEMENT* v4 = b.AddVertex({kR, -1, 1});
        AX_ELEMENT* v5 = b.AddVertex({0, kR, 0});
        AX_ELEMENT* v6 = b.AddVertex({0, kR, 1});
        m_pShared = b.AddLineEdge(v1, v2);
        AX_ELEMENT* e31 = b.AddLineEdge(v3, v1);
        AX_ELEMENT* e24 = b.AddLineEdge(v2, v4);
        AX_ELEMENT* e43 = b.AddLineEdge(v4, v3);
        AX_ELEMENT* e15 = b.AddLineEdge(v1, v5);
        AX_ELEMENT* e56 = b.AddLineEdge(v5, v6);
        AX_ELEMENT* e62 = b.AddLineEdge(v6, v2);
        fptest::SetEdgeCurve(e15, geotest::Arc({0, 0, 0}, kR, 0, M_PI / 2, 1));
        fptest::SetEdgeCurve(e62, geotest::Arc({0, 0, 1}, kR, M_PI / 2, 0, 1));
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pLower = fptest::AddFaceOnSurface(b, pShell, geotest::Plane({kR, -1, 0}, {0, 1, 0}, {0, 0, 1}),
                                            {{e31, 1, {0, 0}, {1, 0}, 1},
                                             {m_pShared, 1, {1, 0}, {1, 1}, 4},
                                             {e24, 1, {1, 1}, {0, 1}, 2},
                                             {e43, 1, {0, 1}, {0, 0}, 3}});
        m_pUpper = fptest::AddFaceOnSurface(b, pShell, geotest::CylinderPatch({0, 0, 0}, kR, 0.1, M_PI / 2, 0, 1),
                                            {{e15, 1, {0, 0}, {1, 0}, 1},
                                             {e56, 1, {1, 0}, {1, 1}, 4},
                                             {e62, 1, {1, 1}, {0, 1}, 2},
                                             {m_pShared, -1, {0, 0}, {0, 1}, 3}});
    }

    // Whether the shared edge lies on the upper face's surface within dTol.
    int SharedOnUpper(double dTol = 1e-3) const
    {
        NW_CURVE* pzCurve = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(m_pShared, &pzCurve));
        int bOn = 9;
        EXPECT_EQ(0, gm_CheckCurveOnSurf3(m_adTol, dTol, pzCurve, fptest::SurfaceOf(m_pUpper), nullptr, nullptr, &bOn,
                                          nullptr));
        return bOn;
    }

    QrvErrorLogScope m_zLog;
};

TEST_F(HealByExtentionCylinderTest, EveryOptionSetExtendsTheCylinderToTheSharedEdge)
{
    for (const OptionSet& z : kSets) {
        SCOPED_TRACE(z.acName);
        BuildCutBackPair();
        ASSERT_EQ(0, SharedOnUpper());
        AX_ELEMENT* pBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
        EXPECT_EQ(0, z.pfBody(pBody, 1));
        if (z.pfBody == ax_HealByExtendNarrowPortionNearPoleInBody) {
            // No pole: the extension does not apply, no face changes, and
            // only changed faces are fitted to their edges.
            EXPECT_EQ(0, SharedOnUpper(0.19));
        } else {
            EXPECT_EQ(1, SharedOnUpper());
        }
        EXPECT_EQ(2u, axtest::BrepListOf(pBody, AX_LIST_BODY_FACE).size());
        EXPECT_EQ(7u, axtest::BrepListOf(pBody, AX_LIST_BODY_EDGE).size());
    }
}

} // namespace
