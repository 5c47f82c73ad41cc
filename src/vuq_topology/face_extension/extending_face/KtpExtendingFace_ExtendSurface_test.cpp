// Surface extension of extending faces: the edges the surface grows across
// on the unit cube (shared sides) and on a lone square (free sides), the
// extension of a square's plane by twice the distance, and the refusals.
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;

class RefEdgesOnCubeTest : public axtest::RepairStepCubeFixture {};

TEST_F(RefEdgesOnCubeTest, SharedSidesBeforeAndAfterTheRunJoinIt)
{
    AX_ELEMENT* pzFace = m_zCube.vFace.at(0);
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstOuterLoop(pzFace, &pzLoop));
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc));
    ASSERT_EQ(4, nUvc);
    std::vector<AX_ELEMENT*> vpzLoopEdge;
    std::vector<int> viDir;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(apzUvc[i], &pzEdge));
        vpzLoopEdge.push_back(pzEdge);
        int iDir = 0;
        ASSERT_EQ(0, ax_getdir(apzUvc[i], &iDir));
        viDir.push_back(iDir);
    }
    void* pv = apzUvc;
    ax_free(&pv);

    struct Case {
        const char* acName;
        std::vector<int> viRun;      // loop positions of the reference edges
        std::vector<int> viExpected; // loop positions of the result
    };
    const std::vector<Case> vCase = {
        {"one edge", {1}, {1, 0, 2}},
        {"two edges", {1, 2}, {1, 2, 0, 3}},
        {"three edges: the neighbours meet", {0, 1, 2}, {0, 1, 2, 3}},
    };
    for (const Case& c : vCase) {
        KtpExtendingFace z(pzFace);
        for (const int i : c.viRun)
            z.AddEdge(KtpDirectedEdge(vpzLoopEdge[i], viDir[i]));
        std::vector<AX_ELEMENT*> vpzGot{m_zCube.vEdge.at(0)};
        z.GetRefEdgesToExtend(&vpzGot);
        std::vector<AX_ELEMENT*> vpzExpected;
        for (const int i : c.viExpected)
            vpzExpected.push_back(vpzLoopEdge[i]);
        EXPECT_EQ(vpzExpected, vpzGot) << c.acName;
        z.DeleteTrimInfoAttr();
    }
}

class ExtendSurfaceTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        m_zSquare = Square({0, 0, 0}, 1.0, false);
    }
    SquareFace m_zSquare;
};

std::array<std::array<double, 3>, 2> CornersOf(const double adTol[3], const NF_SURFACE* pzSurface);

TEST_F(ExtendSurfaceTest, FreeSidesAreNeverAdded)
{
    KtpExtendingFace z(m_zSquare.pFace);
    z.AddEdge(KtpDirectedEdge(m_zSquare.vEdge.at(1), 1));
    z.AddEdge(KtpDirectedEdge(m_zSquare.vEdge.at(2), 1));
    std::vector<AX_ELEMENT*> vpz;
    z.GetRefEdgesToExtend(&vpz);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zSquare.vEdge.at(1), m_zSquare.vEdge.at(2)}), vpz);

    // A given length extends the surface, re-trimmed to the face first, on
    // all sides by that length, as the all-direction extension does.
    SquareFace zTwin = Square({0, 0, 0}, 1.0, false);
    ASSERT_EQ(0, ax_trmsrf2(zTwin.pFace, 0));
    ASSERT_EQ(0, ax_ExtendUnderlyingSurfaceOfFaceEnough(m_adTol, zTwin.pFace, 1.0, 0, 1, 1, 0));
    AX_ELEMENT* pzTarget = m_zSquare.pFace;
    EXPECT_EQ(0, z.ExtendSurfaceToFaces(1, &pzTarget, 1.0, false, true));
    const auto a = CornersOf(m_adTol, fptest::SurfaceOf(m_zSquare.pFace));
    const auto aWant = CornersOf(m_adTol, fptest::SurfaceOf(zTwin.pFace));
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aWant[i][k], a[i][k], 1e-9) << i << " " << k;
    EXPECT_LT(a[0][0], -0.5);
    EXPECT_GT(a[1][0], 1.5);
    z.DeleteTrimInfoAttr();
}

// The corners of the surface's parameter range in space.
std::array<std::array<double, 3>, 2> CornersOf(const double adTol[3], const NF_SURFACE* pzSurface)
{
    NF_SURFACE* pz = const_cast<NF_SURFACE*>(pzSurface);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    std::array<std::array<double, 3>, 2> a{};
    EXPECT_EQ(0, ax_sfvect(adTol, 0, u0, v0, pz, a[0].data(), nullptr, nullptr));
    EXPECT_EQ(0, ax_sfvect(adTol, 0, u1, v1, pz, a[1].data(), nullptr, nullptr));
    return a;
}

TEST_F(ExtendSurfaceTest, PairExtensionGrowsThePlaneByTwiceTheDistance)
{
    // The square's plane reaches far beyond it; the face's surface is
    // extended by at least 2 d past the face on all sides, which for a
    // plane already trimmed to the face is exactly 2 d beyond each edge.
    SquareFace zBig = Square({20, 0, 0}, 10.0, false);
    KtpExtendingFace z(zBig.pFace);
    z.AddEdge(KtpDirectedEdge(zBig.vEdge.at(1), 1));
    ASSERT_EQ(0, z.ExtendSurfaceToPairEdges({}, 1.0, false));
    const auto aGot = CornersOf(m_adTol, fptest::SurfaceOf(zBig.pFace));
    const double aWant[2][3] = {{18.0, -2.0, 0.0}, {32.0, 12.0, 0.0}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aWant[i][k], aGot[i][k], 1e-9) << i << " " << k;
    // Beyond the face on every side, in its plane.
    EXPECT_LT(aGot[0][0], 20.0 - 1.0);
    EXPECT_LT(aGot[0][1], -1.0);
    EXPECT_GT(aGot[1][0], 30.0 + 1.0);
    EXPECT_GT(aGot[1][1], 11.0);
    EXPECT_NEAR(0.0, aGot[0][2], 1e-9);
    EXPECT_NEAR(0.0, aGot[1][2], 1e-9);
    z.DeleteTrimInfoAttr();
}

TEST_F(ExtendSurfaceTest, PairExtensionRefusals)
{
    SquareFace zOther = Square({3, 0, 0}, 1.0, false);
    KtpExtendingFace z(m_zSquare.pFace);
    z.AddEdge(KtpDirectedEdge(m_zSquare.vEdge.at(1), 1));
    KtpExtendingFace zNoEdges(m_zSquare.pFace);
    // A pair whose reference edge does not lie on the pair's own face.
    KtpExtendingFace zForeign(zOther.pFace);
    zForeign.AddEdge(KtpDirectedEdge(m_zSquare.vEdge.at(3), 1));
    KtpExtendingFace zPair(zOther.pFace);
    zPair.AddEdge(KtpDirectedEdge(zOther.vEdge.at(3), 1));
    struct Case {
        const char* acName;
        const KtpExtendingFace* pzFace;
        std::vector<const KtpExtendingFace*> vpzPair;
        double dDist;
        const char* acText;
    };
    const std::vector<Case> vCase = {
        {"no reference edges", &zNoEdges, {}, 1.0, "nEdge0 > 0"},
        {"no pair UV curves", &z, {&zForeign}, -1.0, "!vpzPairUvcs.empty()"},
    };
    for (const Case& c : vCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, c.pzFace->ExtendSurfaceToPairEdges(c.vpzPair, c.dDist, false)) << c.acName;
        EXPECT_TRUE(zLog.Has("ExtendingFace::ExtendSurfaceToPairEdges", c.acText)) << c.acName;
    }
    // The pair's edge x = 3 lies 2 from the reference edge x = 1 in the
    // plane: the length measured is 2, and the plane grows as by the given
    // distance 2.
    SquareFace zTwin = Square({0, 0, 0}, 1.0, false);
    KtpExtendingFace zGiven(zTwin.pFace);
    zGiven.AddEdge(KtpDirectedEdge(zTwin.vEdge.at(1), 1));
    ASSERT_EQ(0, zGiven.ExtendSurfaceToPairEdges({}, 2.0, false));
    EXPECT_EQ(0, z.ExtendSurfaceToPairEdges({&zPair}, -1.0, false));
    const auto a = CornersOf(m_adTol, fptest::SurfaceOf(m_zSquare.pFace));
    const auto aWant = CornersOf(m_adTol, fptest::SurfaceOf(zTwin.pFace));
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aWant[i][k], a[i][k], 1e-9) << i << " " << k;
    zGiven.DeleteTrimInfoAttr();
    for (KtpExtendingFace* pz : {&z, &zNoEdges, &zForeign, &zPair})
        pz->DeleteTrimInfoAttr();
}

} // namespace
