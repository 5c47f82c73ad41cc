// The vertex and terminal healers on bodies built with the factory: each
// defect (a drifted plane edge, a seamed cylinder, a sphere pole, a
// two-spline edge) is healed, and a clean body writes the same bytes after
// the healer as before.
#include "vuq_heal/primitives/fixtures/HealFixtureTestSupport.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToBndEdge.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using healtest::P3;

const double kSampled = 1e-3;

class HealFixtureTest : public healtest::HealBodyFixture {};

// The fixtures are what they claim: the defect's size is the hand-worked
// one, and the clean bodies have none. On curved surfaces the gap measure
// samples the curve, and reads a few ten-thousandths on exact circles.
TEST_F(HealFixtureTest, DefectsHaveTheirHandWorkedSize)
{
    CleanCube();
    for (AX_ELEMENT* pEdge : m_zCube.vEdge)
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));

    DriftedCube(0, {0, 0, 0.04});
    EXPECT_NEAR(0.04, SurfaceGap(m_zCube.vEdge[0]), 1e-9);
    EXPECT_LT(SurfaceGap(m_zCube.vEdge[1]), 1e-9);

    SCOPED_TRACE("cylinder");
    EXPECT_LT(SurfaceGap(SeamCylinder().pSeam), 1e-9);
    EXPECT_LT(SurfaceGap(m_zCylinder.pBottom), kSampled);
    // The circles go once round: halfway they are opposite their vertex.
    EXPECT_LT(healtest::Dist(CurvePoint(m_zCylinder.pBottom, 0.5).data(), P3{-2, 0, 0}.data()), 1e-9);
    EXPECT_LT(healtest::Dist(CurvePoint(m_zCylinder.pTop, 0.5).data(), P3{-2, 0, 1}.data()), 1e-9);
    EXPECT_NEAR(0.03, SurfaceGap(SeamCylinder({0.03, 0, 0}).pSeam), 1e-6);

    SCOPED_TRACE("sphere");
    for (AX_ELEMENT* pEdge : HalfSphere().vEdge)
        EXPECT_LT(SurfaceGap(pEdge), kSampled);
    EXPECT_LT(healtest::Dist(CurvePoint(m_zSphere.vEdge[0], 0.5).data(), P3{-1, 0, 0}.data()), 1e-9);
    EXPECT_LT(healtest::Dist(CurvePoint(m_zSphere.vEdge[1], 1.0).data(), P3{0, 0, 1}.data()), 1e-9);
    const P3 p = {0.003, 0, 1.002};
    EXPECT_LT(healtest::Dist(At(HalfSphere(p).Pole()).data(), p.data()), 1e-12);

    SCOPED_TRACE("pair");
    for (AX_ELEMENT* pEdge : SplinePair().vEdge)
        EXPECT_LT(SurfaceGap(pEdge), 1e-9);
    EXPECT_NEAR(0.03, SurfaceGap(SplinePair(0.04).Shared()), 1e-6);
}

// Writing a body twice gives the same bytes, so equal bytes after a healer
// mean an untouched body.
TEST_F(HealFixtureTest, ArchiveOfAnUntouchedBodyIsStable)
{
    SplinePair();
    const axtest::BrepArchiveBytes v = Archive();
    EXPECT_FALSE(v.empty());
    EXPECT_EQ(v, Archive());
    Drift(m_zPair.Shared(), {0, 0, 0.001});
    EXPECT_NE(v, Archive());
}

// The bodies of the tables, clean or with their defect.
enum class Body { Cube, DriftedCube, Cylinder, DriftedSeam, Sphere, MovedPole, Pair, OffPair };

class HealPrimitiveTest : public healtest::HealBodyFixture {
protected:
    void Build(Body e)
    {
        switch (e) {
        case Body::Cube: CleanCube(); break;
        case Body::DriftedCube: DriftedCube(0, {0, 0, 0.04}); break;
        case Body::Cylinder: SeamCylinder(); break;
        case Body::DriftedSeam: SeamCylinder({0.03, 0, 0}); break;
        case Body::Sphere: HalfSphere(); break;
        case Body::MovedPole: HalfSphere({0.003, 0, 1.002}); break;
        case Body::Pair: SplinePair(); break;
        case Body::OffPair: SplinePair(0.04); break;
        }
    }
    std::vector<AX_ELEMENT*> All(int iList) const
    {
        return axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzBody), iList);
    }
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* pTSur = nullptr;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        return pz;
    }
    static NW_CURVE* CurveOf(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz;
    }
    double Gap(const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface) const
    {
        double dGap = -1;
        EXPECT_EQ(0, gm_CheckCurveSurfMaxGap(m_adTol, const_cast<NW_CURVE*>(pzCurve),
                                             const_cast<NF_SURFACE*>(pzSurface), nullptr, &dGap, nullptr, nullptr));
        return dGap;
    }
};

// Every primitive, run over every element it takes, leaves a clean body
// writing the bytes it wrote before.
class CleanBodyTest;

struct Primitive {
    const char* acName;
    std::function<void(CleanBodyTest&)> run;
};

class CleanBodyTest : public HealPrimitiveTest, public ::testing::WithParamInterface<Body> {
protected:
    static const std::vector<Primitive>& Primitives();
};

const std::vector<Primitive>& CleanBodyTest::Primitives()
{
    static const std::vector<Primitive> v = {
        {"RefineVertexCod",
         [](CleanBodyTest& t) {
             for (AX_ELEMENT* p : t.All(AX_LIST_BODY_VERTEX)) {
                 int bMoved = -1;
                 EXPECT_EQ(0, hl_RefineVertexCod(t.m_adTol, p, &bMoved));
                 EXPECT_EQ(0, bMoved);
             }
         }},
        {"RefineVertexCodOnDgn",
         [](CleanBodyTest& t) {
             for (AX_ELEMENT* p : t.All(AX_LIST_BODY_VERTEX)) {
                 int bModified = -1;
                 EXPECT_EQ(0, hl_RefineVertexCodOnDgn(t.m_adTol, p, &bModified));
             }
         }},
        {"FitEdgeTermsToVertex",
         [](CleanBodyTest& t) {
             ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 2);
             for (AX_ELEMENT* p : t.All(AX_LIST_BODY_VERTEX))
                 EXPECT_EQ(0, hl_FitEdgeTermsToVertex2(t.m_adTol, p, 1, 0));
         }},
        {"HealEdgeWithGapByFittingToVertex",
         [](CleanBodyTest& t) {
             for (AX_ELEMENT* p : t.All(AX_LIST_BODY_EDGE))
                 for (int bGoodBefore : {0, 1}) {
                     const int iRc = hl_HealEdgeWithGapByFittingToVertex(t.m_adTol, bGoodBefore, p);
                     EXPECT_TRUE(iRc == -1 || iRc == 3) << iRc;
                 }
         }},
        {"FitSurfToBndCrv",
         [](CleanBodyTest& t) {
             for (AX_ELEMENT* pFace : t.All(AX_LIST_BODY_FACE)) {
                 NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
                 NF_SURFACE* pzNew = nullptr;
                 EXPECT_EQ(0, hl_FitSurfToBndCrv(t.m_adTol, SurfaceOf(pFace), apz, &pzNew));
                 nfFreNbf(&pzNew);
             }
         }},
        {"FitFaceSurfToBndEdge",
         [](CleanBodyTest& t) {
             for (AX_ELEMENT* pFace : t.All(AX_LIST_BODY_FACE)) {
                 int iStatus = -1;
                 EXPECT_EQ(0, hl_FitFaceSurfToBndEdge(pFace, 0, 0, 0, 1, &iStatus, nullptr));
                 EXPECT_EQ(HL_BNDFIT_NOT_REPLACED, iStatus);
             }
         }},
    };
    return v;
}

TEST_P(CleanBodyTest, ArchiveStaysUnchanged)
{
    for (const Primitive& z : Primitives()) {
        SCOPED_TRACE(z.acName);
        Build(GetParam());
        MeasureHealMarks();
        const axtest::BrepArchiveBytes v = Archive();
        z.run(*this);
        const axtest::BrepArchiveBytes w = Archive();
        EXPECT_TRUE(v == w) << axtest::BrepArchiveDifference(v, w);
        erClear();
    }
}

std::string NameOf(const ::testing::TestParamInfo<Body>& info)
{
    static const char* const a[] = {"Cube", "DriftedCube", "Cylinder", "DriftedSeam",
                                    "Sphere", "MovedPole", "Pair", "OffPair"};
    return a[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Bodies, CleanBodyTest, ::testing::Values(Body::Cube, Body::Cylinder, Body::Sphere, Body::Pair),
                         NameOf);

// ---- The defects healed ----

// A vertex pushed 0.027 off where its edges and faces meet goes back
// there; with FIT_VTX_ON_DGN the pole vertex goes back onto the pole.
// Three planes, or a pole, fix the point; where fewer surfaces meet the
// position is taken from the vertex's feet on its curves and faces and
// comes back within the gap tolerance (0.01).
struct VertexCase {
    const char* acName;
    Body eBody;
    size_t iVertex;  // in the body's vertex list
    P3 pMoved, pExpected;
    int iOnPole;     // FIT_VTX_ON_DGN
    double dWithin;
};

class VertexRefinementTest : public HealPrimitiveTest, public ::testing::WithParamInterface<VertexCase> {};

TEST_P(VertexRefinementTest, DisplacedVertexReturns)
{
    const VertexCase& c = GetParam();
    Build(c.eBody);
    ax_SetSwitch(AX_SW_FIT_VTX_ON_DGN, c.iOnPole);
    AX_ELEMENT* pVertex = All(AX_LIST_BODY_VERTEX).at(c.iVertex);
    ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, c.pMoved.data()));
    int bMoved = -1;
    ASSERT_EQ(0, hl_RefineVertexCod(m_adTol, pVertex, &bMoved));
    EXPECT_EQ(1, bMoved);
    EXPECT_LT(healtest::Dist(At(pVertex).data(), c.pExpected.data()), c.dWithin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VertexRefinementTest,
    ::testing::Values(VertexCase{"CylinderSeamVertex", Body::Cylinder, 0, {2.02, 0.01, 0.015}, {2, 0, 0}, 0, 0.01},
                      VertexCase{"SpherePole", Body::Sphere, 1, {0.02, 0.01, 1.015}, {0, 0, 1}, 1, 1e-12},
                      VertexCase{"SplineCorner", Body::Pair, 1, {1.02, 0.01, 0.015}, {1, 0, 0}, 0, 0.01},
                      VertexCase{"CubeCorner", Body::Cube, 6, {1.02, 1.01, 1.015}, {1, 1, 1}, 0, 1e-9}),
    [](const ::testing::TestParamInfo<VertexCase>& info) { return std::string(info.param.acName); });

// The pole placement on its own: the vertex goes onto the pole, and on the
// clean sphere it is found there.
TEST_F(HealPrimitiveTest, PoleVertexGoesOntoThePole)
{
    for (const P3& p : {P3{0.003, 0, 1.002}, P3{0, 0, 1}}) {
        HalfSphere(p);
        int bModified = -1;
        ASSERT_EQ(0, hl_RefineVertexCodOnDgn(m_adTol, m_zSphere.Pole(), &bModified));
        EXPECT_EQ(1, bModified);
        EXPECT_LT(healtest::Dist(At(m_zSphere.Pole()).data(), P3{0, 0, 1}.data()), 1e-12);
    }
}

// The terminals of a vertex's edges follow the vertex. Fitted at one end
// only, the drifted cube edge stays off its faces unless gap healing is on
// (HEAL_EDGE_ON_FACE 2), which recomputes it as the planes' intersection.
// The drift moves the 3D curve only, so the bad-edge test measures it
// against the surfaces (USE_UV3D_IN_HEALING 0).
struct TerminalCase {
    const char* acName;
    Body eBody;
    size_t iVertex;
    P3 pMoved;        // where the vertex goes first (unmoved when equal to it)
    int iHealOnFace;  // HEAL_EDGE_ON_FACE
    double dGapAfter; // the largest surface gap of the vertex's edges after
                      // (the spline corner is lifted off both patches)
};

class EdgeTerminalTest : public HealPrimitiveTest, public ::testing::WithParamInterface<TerminalCase> {};

TEST_P(EdgeTerminalTest, TerminalsLandOnTheVertex)
{
    const TerminalCase& c = GetParam();
    Build(c.eBody);
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, c.iHealOnFace);
    ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 0);
    AX_ELEMENT* pVertex = All(AX_LIST_BODY_VERTEX).at(c.iVertex);
    if (healtest::Dist(At(pVertex).data(), c.pMoved.data()) > 0) {
        ASSERT_EQ(0, ax_ReplaceVertexGeometry(pVertex, c.pMoved.data()));
    }
    ASSERT_EQ(0, hl_FitEdgeTermsToVertex2(m_adTol, pVertex, 0, 0));
    int n = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, ax_GetVertexAllEdge(pVertex, &n, &apzEdge));
    std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + n);
    void* pv = apzEdge;
    ax_free(&pv);
    double dGap = 0;
    for (AX_ELEMENT* pEdge : vEdge) {
        SCOPED_TRACE(axtest::BrepIdOf(pEdge));
        AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
        if (pStart == pVertex) {
            EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 0).data(), c.pMoved.data()), 1e-9);
        }
        if (pEnd == pVertex) {
            EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 1).data(), c.pMoved.data()), 1e-9);
        }
        dGap = std::max(dGap, SurfaceGap(pEdge));
    }
    EXPECT_NEAR(c.dGapAfter, dGap, c.dGapAfter > 0 ? 1e-6 : kSampled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeTerminalTest,
    ::testing::Values(TerminalCase{"DriftedPlaneEdgeHealed", Body::DriftedCube, 0, {0, 0, 0}, 2, 0.0},
                      TerminalCase{"DriftedPlaneEdgeKept", Body::DriftedCube, 0, {0, 0, 0}, 0, 0.04},
                      TerminalCase{"CylinderSeamVertex", Body::Cylinder, 0, {2, 0, 0.004}, 2, 0.0},
                      TerminalCase{"SplineCorner", Body::Pair, 1, {1, 0, 0.004}, 2, 0.004}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return std::string(info.param.acName); });

// The edge gap healed by the intersection of its faces, from vertex to
// vertex: the drifted cube edge and the drifted seam come back onto their
// surfaces. On the two-spline edge (0.03 off the first patch) the first
// recomputation finds nothing, so without good-before the heal is refused
// and the body writes what it wrote; with it the tolerance is relaxed in
// quarter steps from the fitting tolerance f = 0.001 towards the gap
// g = 0.03, skipping steps below 0.01: the second, f + (g - f) / 2 =
// 0.0155, gives the curve, within that of both patches.
struct GapCase {
    const char* acName;
    Body eBody;
    int bGoodBefore;
    int iRc;
    double dGapAfter;  // at most, when healed
};

class GapHealingTest : public HealPrimitiveTest, public ::testing::WithParamInterface<GapCase> {
protected:
    AX_ELEMENT* Defective() const
    {
        switch (GetParam().eBody) {
        case Body::DriftedSeam: return m_zCylinder.pSeam;
        case Body::OffPair: return m_zPair.Shared();
        default: return m_zCube.vEdge[0];
        }
    }
};

TEST_P(GapHealingTest, GapIsClosedOrTheBodyKept)
{
    const GapCase& c = GetParam();
    Build(c.eBody);
    MeasureHealMarks();
    const axtest::BrepArchiveBytes v = Archive();
    AX_ELEMENT* pEdge = Defective();
    ASSERT_EQ(c.iRc, hl_HealEdgeWithGapByFittingToVertex(m_adTol, c.bGoodBefore, pEdge));
    if (c.iRc != 0) {
        const axtest::BrepArchiveBytes w = Archive();
        EXPECT_TRUE(v == w) << axtest::BrepArchiveDifference(v, w);
        return;
    }
    EXPECT_LT(SurfaceGap(pEdge), c.dGapAfter);
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
    EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 0).data(), At(pStart).data()), 1e-6);
    EXPECT_LT(healtest::Dist(CurvePoint(pEdge, 1).data(), At(pEnd).data()), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, GapHealingTest,
                         ::testing::Values(GapCase{"DriftedPlaneEdge", Body::DriftedCube, 0, 0, 1e-6},
                                           GapCase{"DriftedPlaneEdgeGoodBefore", Body::DriftedCube, 1, 0, 1e-6},
                                           GapCase{"DriftedSeam", Body::DriftedSeam, 0, 0, 1e-6},
                                           GapCase{"TwoSplineEdge", Body::OffPair, 0, -1, 0},
                                           GapCase{"TwoSplineEdgeGoodBefore", Body::OffPair, 1, 0, 0.0155}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.acName); });

// The surface refit to boundary curves, on the two-spline edge: the first
// patch's side x = 1 follows the shared edge again, its other sides stay,
// and the model is not touched.
TEST_F(HealPrimitiveTest, SplineSideFollowsTheSharedEdge)
{
    SplinePair(0.04);
    const axtest::BrepArchiveBytes v = Archive();
    NF_SURFACE* pzOld = SurfaceOf(m_zPair.pFace);
    EXPECT_NEAR(0.03, Gap(CurveOf(m_zPair.Shared()), pzOld), 1e-6);
    NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, CurveOf(m_zPair.Shared())};
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, hl_FitSurfToBndCrv(m_adTol, pzOld, apz, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_LT(Gap(CurveOf(m_zPair.Shared()), pzNew), m_adTol[2]);
    for (size_t i : {0, 2, 3})
        EXPECT_LT(Gap(CurveOf(m_zPair.vEdge[i]), pzNew), 1e-6) << i;
    nfFreNbf(&pzNew);
    EXPECT_EQ(v, Archive());
}

// The face refit to its boundary edges: the first patch is replaced by one
// that carries all its edges, the shared one included; the other face
// keeps its surface.
TEST_F(HealPrimitiveTest, SplineFaceIsRefittedToItsEdges)
{
    SplinePair(0.04);
    NF_SURFACE* pzOther = SurfaceOf(m_zPair.pOther);
    int iStatus = -1, bLarge = 0;
    ASSERT_EQ(0, hl_FitFaceSurfToBndEdge(m_zPair.pFace, 0, 0, 0, 1, &iStatus, &bLarge));
    EXPECT_EQ(HL_BNDFIT_REPLACED, iStatus);
    for (size_t i : {0, 1, 2, 3})
        EXPECT_LT(Gap(CurveOf(m_zPair.vEdge[i]), SurfaceOf(m_zPair.pFace)), m_adTol[2]) << i;
    EXPECT_EQ(pzOther, SurfaceOf(m_zPair.pOther));
}

// The same on a typed plane of the cube: the side that carries the drifted
// edge (its uv-curve's boundary flag 1 to 4 names it) is lifted 0.04 onto
// the edge; the refit surface is a spline.
TEST_F(HealPrimitiveTest, PlaneSideFollowsTheDriftedEdge)
{
    DriftedCube(0, {0, 0, 0.04});
    const axtest::BrepArchiveBytes v = Archive();
    for (AX_ELEMENT* pUvc : UvcsOf(m_zCube.vEdge[0])) {
        const int iFlag = SideFlag(pUvc);
        ASSERT_GE(iFlag, 1);
        AX_ELEMENT* pFace = nullptr;
        ASSERT_EQ(0, ax_GetUvcFace(pUvc, &pFace));
        SCOPED_TRACE(axtest::BrepIdOf(pFace));
        NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
        apz[iFlag - 1] = CurveOf(m_zCube.vEdge[0]);
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, hl_FitSurfToBndCrv(m_adTol, SurfaceOf(pFace), apz, &pzNew));
        ASSERT_NE(nullptr, pzNew);
        EXPECT_LT(Gap(CurveOf(m_zCube.vEdge[0]), pzNew), m_adTol[2]);
        EXPECT_EQ(0, pzNew->type);
        nfFreNbf(&pzNew);
    }
    EXPECT_EQ(v, Archive());
}

} // namespace
