// Seam and smooth-edge removal on factory bodies: a cylinder side made of
// two half faces on one cylinder becomes one face bounded by its two
// circles; planes are never merged, so a box whose top is split in two
// coplanar faces and a clean box stay as they are.
#include "vuq_cleaner/healing_driver/faces_slivers/ax_rmsmcv.h"

#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_cleaner/topology_repair/ax_mrgfac.h"
#include "vuq_element/factory/FacePairTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_uv/ax_stfcpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

const double kR = 2.0;

double Area(AX_ELEMENT* pzFace)
{
    const double adMeshTol[2] = {0.01, 5.0};
    double d = -1.0;
    EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
    return d;
}

class RemoveSeamTest : public axtest::BrepBodyFixture {
protected:
    // The full cylinder about z, radius 2, heights 0 to 1, as an analytic
    // cylinder (type 2).
    static geotest::SurfacePtr Typed(geotest::SurfacePtr p, int iType)
    {
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, ac_SetNbfType(p.get(), iType));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, p.get()));
        return p;
    }
    // It turns about its axis in u.
    static geotest::SurfacePtr Cylinder()
    {
        geotest::SurfacePtr p = Typed(geotest::FullCylinder({0, 0, 0}, kR, 0, 1), 2);
        p->rotprm = 0;
        return p;
    }

    // The cylinder's side as the half faces of angles 0..180 and 180..360
    // degrees, each on its own copy of the full cylinder, sharing the lines
    // at 0 (m_pSeam) and 180 degrees (m_pSmooth); closed by two discs.
    void BuildHalfCylinders()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* b0 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* b1 = b.AddVertex({-kR, 0, 0});
        AX_ELEMENT* t0 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* t1 = b.AddVertex({-kR, 0, 1});
        std::vector<AX_ELEMENT*> e;
        for (int i = 0; i < 4; ++i) {
            const int iLevel = i / 2, iHalf = i % 2;
            AX_ELEMENT* pFrom = iLevel == 0 ? (iHalf == 0 ? b0 : b1) : (iHalf == 0 ? t0 : t1);
            AX_ELEMENT* pTo = iLevel == 0 ? (iHalf == 0 ? b1 : b0) : (iHalf == 0 ? t1 : t0);
            AX_ELEMENT* pEdge = b.AddLineEdge(pFrom, pTo);
            fptest::SetEdgeCurve(pEdge, geotest::Arc({0, 0, double(iLevel)}, kR, M_PI * iHalf, M_PI * (iHalf + 1), 2));
            e.push_back(pEdge);
        }
        m_vArc = e;
        m_pSeam = b.AddLineEdge(b0, t0);
        m_pSmooth = b.AddLineEdge(b1, t1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pHalfA = fptest::AddFaceOnSurface(b, pShell, Cylinder(),
                                            {{e[0], 1, {0, 0}, {0.5, 0}, 1},
                                             {m_pSmooth, 1, {0.5, 0}, {0.5, 1}, 0},
                                             {e[2], -1, {0, 1}, {0.5, 1}, 2},
                                             {m_pSeam, -1, {0, 0}, {0, 1}, 3}});
        m_pHalfB = fptest::AddFaceOnSurface(b, pShell, Cylinder(),
                                            {{e[1], 1, {0.5, 0}, {1, 0}, 1},
                                             {m_pSeam, 1, {1, 0}, {1, 1}, 4},
                                             {e[3], -1, {0.5, 1}, {1, 1}, 2},
                                             {m_pSmooth, -1, {0.5, 0}, {0.5, 1}, 0}});
        AX_ELEMENT* pBottom = fptest::AddFaceOnSurface(b, pShell, Typed(geotest::Plane({-kR, kR, 0}, {2 * kR, 0, 0}, {0, -2 * kR, 0}), 1),
                                 {{e[1], -1, {0, 0.5}, {1, 0.5}, 0}, {e[0], -1, {1, 0.5}, {0, 0.5}, 0}});
        AX_ELEMENT* pTop = fptest::AddFaceOnSurface(b, pShell, Typed(geotest::Plane({-kR, -kR, 1}, {2 * kR, 0, 0}, {0, 2 * kR, 0}), 1),
                                 {{e[2], 1, {1, 0.5}, {0, 0.5}, 0}, {e[3], 1, {0, 0.5}, {1, 0.5}, 0}});
        // The discs' uv-curves from their arcs (the fixture gives chords).
        EXPECT_EQ(0, ax_stfcpu(pBottom));
        EXPECT_EQ(0, ax_stfcpu(pTop));
        m_iSeam = BrepIdOf(m_pSeam);
        m_iSmooth = BrepIdOf(m_pSmooth);
    }

    AX_ELEMENT* Find(int iType, int32_t iId)
    {
        AX_ELEMENT* p = nullptr;
        return ax_SearchElementByIdInBody(m_pzBody, static_cast<char>(iType), iId, &p) == 0 ? p : nullptr;
    }

    // The faces on a surface of the given analytic type.
    std::vector<AX_ELEMENT*> FacesOfType(int iType)
    {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pFace : BrepListOf(m_pzBody, AX_LIST_BODY_FACE)) {
            NF_SURFACE* pz = nullptr;
            int i = -9;
            EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
            EXPECT_EQ(0, ac_GetNbfType(pz, &i));
            if (i == iType)
                v.push_back(pFace);
        }
        return v;
    }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pSeam = nullptr;
    AX_ELEMENT* m_pSmooth = nullptr;
    AX_ELEMENT* m_pHalfA = nullptr;
    AX_ELEMENT* m_pHalfB = nullptr;
    std::vector<AX_ELEMENT*> m_vArc;  // bottom 0..180, 180..360, top the same
    int32_t m_iSeam = 0, m_iSmooth = 0;
    QrvSwitchScope m_zSwitches;
};

// The fixture itself: a closed shell of four faces, each half side of area
// pi r h.
TEST_F(RemoveSeamTest, HalfCylinderFixtureIsClosed)
{
    BuildHalfCylinders();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_NEAR(M_PI * kR, Area(m_pHalfA), 0.02);
    EXPECT_NEAR(M_PI * kR, Area(m_pHalfB), 0.02);
}

// The two halves become one face on the cylinder bounded by the bottom and
// the top circle, each of its two half arcs: the whole side of area
// 2 pi r h = 4 pi, the sum of the halves' areas; both lines go, the shell
// stays closed, the discs stay.
// With the split-vertex check on, the same merge passes it: no vertex keeps
// three edges on the merged face.
class RemoveSeamMergeTest : public RemoveSeamTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RemoveSeamMergeTest, HalfFacesOfOneCylinderAreMerged)
{
    BuildHalfCylinders();
    const int bChecks = GetParam() ? 1 : 0;
    ASSERT_EQ(0, ax_RemoveSeamInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_RMSEAM_CYLINDER, bChecks, 0,
                                      0, 0, 0, 0));
    EXPECT_EQ(3, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    const std::vector<AX_ELEMENT*> vSide = FacesOfType(2);
    ASSERT_EQ(1u, vSide.size());
    EXPECT_EQ(2u, BrepListOf(vSide[0], AX_LIST_FACE_LOOP).size());
    std::vector<std::set<int32_t>> vLoopEdges;
    for (AX_ELEMENT* pLoop : BrepListOf(vSide[0], AX_LIST_FACE_LOOP)) {
        vLoopEdges.emplace_back();
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
            vLoopEdges.back().insert(BrepIdOf(pEdge));
        }
    }
    std::sort(vLoopEdges.begin(), vLoopEdges.end());
    const std::vector<std::set<int32_t>> vExpected = {{BrepIdOf(m_vArc[0]), BrepIdOf(m_vArc[1])},
                                                      {BrepIdOf(m_vArc[2]), BrepIdOf(m_vArc[3])}};
    EXPECT_EQ(vExpected, vLoopEdges);
    EXPECT_EQ(nullptr, Find(AX_TYPE_EDGE, m_iSeam));
    EXPECT_EQ(nullptr, Find(AX_TYPE_EDGE, m_iSmooth));
    EXPECT_EQ(2u, FacesOfType(1).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

INSTANTIATE_TEST_SUITE_P(Checks, RemoveSeamMergeTest, ::testing::Bool());

// Cylinders are not among the target kinds: nothing changes.
TEST_F(RemoveSeamTest, OtherTargetKindsLeaveTheCylinder)
{
    BuildHalfCylinders();
    ASSERT_EQ(0, ax_RemoveSeamInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody),
                                     AX_RMSEAM_SPHERE | AX_RMSEAM_CONE | AX_RMSEAM_TORUS, 0));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_NE(nullptr, Find(AX_TYPE_EDGE, m_iSmooth));
}

// Faces with a differing display attribute are not merged.
TEST_F(RemoveSeamTest, DifferentDisplayAttributesKeepTheFacesApart)
{
    BuildHalfCylinders();
    int iColour = 0;
    ASSERT_EQ(0, ax_GetFaceDispAttr(m_pHalfA, 1, &iColour));
    ASSERT_EQ(0, ax_SetFaceDispAttr(m_pHalfA, 1, iColour + 1));
    ASSERT_EQ(0, ax_RemoveSeamInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), AX_RMSEAM_CYLINDER, 0));
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_NE(nullptr, Find(AX_TYPE_EDGE, m_iSmooth));
    EXPECT_NE(nullptr, Find(AX_TYPE_EDGE, m_iSeam));
}

// The merge itself refuses what it cannot join: a cylinder with a plane
// (kinds differ), two planes (kind not supported).
TEST_F(RemoveSeamTest, MergeRefusesDifferentOrPlanarKinds)
{
    BuildHalfCylinders();
    const std::vector<AX_ELEMENT*> vDisc = FacesOfType(1);
    ASSERT_EQ(2u, vDisc.size());
    AX_ELEMENT* pNew = nullptr;
    EXPECT_EQ(99, ax_mrgfac(m_pHalfA, vDisc[0], &pNew));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(98, ax_mrgfac(vDisc[0], vDisc[1], &pNew));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

// A clean box and a box whose top is split in two coplanar faces: planes
// are never targets, so every kind leaves the faces and the volume (1).
TEST_F(RemoveSeamTest, BoxesAreLeftAlone)
{
    for (bool bSplitTop : {false, true}) {
        SCOPED_TRACE(bSplitTop ? "split top" : "clean box");
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        if (bSplitTop) {
            degentest::AddSplitTopBox(b, 0.5);
        } else {
            axtest::AddCube(b);
        }
        const int nFace = axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE);
        const double dVolume = degentest::ConvexVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody));
        ASSERT_EQ(0, ax_RemoveSeamInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 31, 1));
        ASSERT_EQ(0, ax_RemoveSeamInBody2(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 31, 1, 1, 1, 0, 0, 0));
        EXPECT_EQ(nFace, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
        EXPECT_NEAR(dVolume, degentest::ConvexVolume(reinterpret_cast<AX_ELEMENT*>(m_pzBody)), 1e-12);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

TEST_F(RemoveSeamTest, NullBodyIsRefused)
{
    EXPECT_EQ(1, ax_RemoveSeamInBody(nullptr, 31, 0));
}

}  // namespace
