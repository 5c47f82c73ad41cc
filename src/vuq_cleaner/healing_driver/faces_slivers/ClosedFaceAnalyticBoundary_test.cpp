// The division of a face that runs all the way round its cylinder, the
// rebuilding of circle and line edges from their analytic form, and the
// boundary flags of the UV curves of a planar face, on factory bodies; a
// clean cube is left as it was by all three.
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckAnalyticCurveAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_DivideClosedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

double Dist(const P3& a, const P3& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Kernel bodies under the model's own tolerances (0.01 gap, 0.001 fit).
class ClosedFaceAnalyticBoundaryTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 0);
        erClear();
        KernelBodyFixture::TearDown();
    }
    // One face on the full cylinder of radius 2 about z, heights 0 to 1,
    // its loop using the seam edge at (2, 0, z) on both sides.
    void SeamCylinder()
    {
        m_pzBody = NewKernelBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCylinder = fptest::AddSeamCylinder(b, 2.0);
        // Gives the builder's elements their ids back after the uv-curves
        // joined the loop.
        b.AddVolume();
    }
    void CleanCube() { m_pzBody = NewCubeBody(); }
    // The point of the edge's curve at s in [0, 1] over its range.
    static P3 CurvePoint(AX_ELEMENT* pEdge, double s)
    {
        NW_CURVE* pz = Nurbs(pEdge);
        P3 p = {-9, -9, -9};
        if (pz == nullptr)
            return p;
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const double adTol[2] = {1e-7, 1e-14};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
        return p;
    }
    static P3 At(AX_ELEMENT* pVertex)
    {
        P3 p = {-9, -9, -9};
        EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
        return p;
    }
    static int ModifyNumber(AX_ELEMENT* pEdge)
    {
        AX_ELEMENT* pCurve = nullptr;
        int n = -1;
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &n));
        return n;
    }
    double m_adTol[3] = {0, 0, 0};
    _AX_BODY* m_pzBody = nullptr;
    fptest::SeamCylinder m_zCylinder;
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }

    static double Area(AX_ELEMENT* pFace)
    {
        const double adMesh[2] = {1e-4, 2.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMesh, pFace, &d));
        return d;
    }
    static NW_CURVE* Nurbs(AX_ELEMENT* pEdge)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        return pz;
    }
    // The (u, v) of the UV curve's 2D curve at its two ends.
    static std::array<P3, 2> UvEnds(AX_ELEMENT* pUvc)
    {
        std::array<P3, 2> a = {P3{-9, -9, -9}, P3{-9, -9, -9}};
        NW_CURVE* pz = nullptr;
        int iStatus = 0;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz));
        if (pz == nullptr)
            return a;
        const double adTol[2] = {1e-7, 1e-14};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, pz->knot[pz->mord - 1], pz, a[0].data(), nullptr, nullptr));
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, pz->knot[pz->ncpnt], pz, a[1].data(), nullptr, nullptr));
        return a;
    }
    static int Flag(AX_ELEMENT* pUvc)
    {
        int i = -9;
        EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &i));
        return i;
    }

    // An edge of its own (no face) in the body from a to b carrying the curve.
    AX_ELEMENT* FreeEdge(const P3& a, const P3& b, geotest::CurvePtr pzCurve)
    {
        if (m_pzBody == nullptr)
            m_pzBody = NewKernelBody();
        axtest::BrepBodyBuilder z(m_pzBody);
        AX_ELEMENT* pEdge = z.AddLineEdge(z.AddVertex(a), z.AddVertex(b));
        fptest::SetEdgeCurve(pEdge, std::move(pzCurve));
        return pEdge;
    }
};

// ---- Closed-face division ----

// The face going once round the cylinder of radius 2, height 1 (area
// 2 pi r h = 4 pi) comes out as two faces of half a turn, 2 pi each, neither
// of them closed; with the flag the edges of the divided faces are fitted
// again and still end on their vertices.
TEST_F(ClosedFaceAnalyticBoundaryTest, FullCylinderFaceDividedIntoTwoHalves)
{
    for (int iFlag : {0, 1}) {
        SCOPED_TRACE(iFlag);
        SeamCylinder();
        ASSERT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
        ASSERT_EQ(1u, Faces().size());
        EXPECT_NEAR(4 * M_PI, Area(Faces().front()), 1e-3);
        EXPECT_EQ(0, ax_DivideClosedFaceInBody(Body(), iFlag, 0));
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(2u, vFace.size());
        for (AX_ELEMENT* pFace : vFace) {
            EXPECT_NEAR(2 * M_PI, Area(pFace), 1e-3);
            int iU = -1, iV = -1;
            EXPECT_EQ(0, ax_ckfccl3(pFace, 0, &iU, &iV));
            EXPECT_EQ(0, iU);
            EXPECT_EQ(0, iV);
        }
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
            ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
            const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0), p = At(pStart), q = At(pEnd);
            EXPECT_LT(Dist(a, p), 1e-6);
            EXPECT_LT(Dist(b, q), 1e-6);
        }
        // A second pass finds nothing closed.
        EXPECT_EQ(0, ax_DivideClosedFaceInBody(Body(), iFlag, 0));
        EXPECT_EQ(2u, Faces().size());
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        EXPECT_EQ(0, n);
    }
}

// The model form reaches the body; a face made by the kernel itself
// (create status 3) is left whole.
TEST_F(ClosedFaceAnalyticBoundaryTest, ModelFormDividesAndKernelFacesStay)
{
    SeamCylinder();
    EXPECT_EQ(0, ax_DivideClosedFaceAll(0, 0));
    EXPECT_EQ(2u, Faces().size());

    SeamCylinder();
    axtest::BrepObjectOf<mox::KxmBrepFace>(m_zCylinder.pFace)->SetCreateStatusForVuqInternalUse(3);
    EXPECT_EQ(0, ax_DivideClosedFaceInBody(Body(), 1, 0));
    EXPECT_EQ(1u, Faces().size());
    EXPECT_EQ(1, ax_DivideClosedFaceInBody(nullptr, 0, 0));
    erClear();
}

// The trimmed half of the full cylinder (angles 0 to 180 degrees, u in
// [0, 0.5]) is closed in neither direction: it stays whole unless the
// model is bound for CAD id 106, which divides such a face on its closed
// surface. The two pieces, split at angle phi along the generator, have
// the areas r h phi and r h (pi - phi).
TEST_F(ClosedFaceAnalyticBoundaryTest, OpenTrimmedFaceDividedOnlyForCad106)
{
    int32_t iDst = 0;
    ASSERT_EQ(0, ax_GetModelDstCadId(ax_GetModel(), &iDst));
    for (int32_t iCad : {114, 106}) {
        SCOPED_TRACE(iCad);
        ASSERT_EQ(0, ax_SetModelDstCadId(ax_GetModel(), iCad));
        m_pzBody = NewKernelBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v1 = b.AddVertex({2, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({-2, 0, 0});
        AX_ELEMENT* v3 = b.AddVertex({-2, 0, 1});
        AX_ELEMENT* v4 = b.AddVertex({2, 0, 1});
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pRight = b.AddLineEdge(v2, v3);
        AX_ELEMENT* pTop = b.AddLineEdge(v4, v3);
        AX_ELEMENT* pLeft = b.AddLineEdge(v1, v4);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, 2.0, 0, M_PI, 2));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, 2.0, 0, M_PI, 2));
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()),
                                                     geotest::FullCylinder({0, 0, 0}, 2.0, 0, 1),
                                                     {{pBottom, 1, {0, 0}, {0.5, 0}, 1},
                                                      {pRight, 1, {0.5, 0}, {0.5, 1}, 0},
                                                      {pTop, -1, {0, 1}, {0.5, 1}, 2},
                                                      {pLeft, -1, {0, 0}, {0, 1}, 3}});
        b.AddVolume();
        axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->SetTrimStatusForVuqInternalUse(1);
        int iU = -1, iV = -1;
        ASSERT_EQ(0, ax_ckfccl3(pFace, 0, &iU, &iV));
        ASSERT_EQ(0, iU);
        ASSERT_EQ(0, iV);

        EXPECT_EQ(0, ax_DivideClosedFaceInBody(Body(), 0, 0));
        const std::vector<AX_ELEMENT*> vFace = Faces();
        if (iCad != 106) {
            EXPECT_EQ(1u, vFace.size());
            continue;
        }
        ASSERT_EQ(2u, vFace.size());
        // The new vertices: the two ends of the divider, at one angle.
        std::vector<double> vPhi;
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX)) {
            const P3 p = At(pVertex);
            if (std::fabs(p[1]) > 1e-6)
                vPhi.push_back(std::atan2(p[1], p[0]));
        }
        ASSERT_EQ(2u, vPhi.size());
        EXPECT_NEAR(vPhi[0], vPhi[1], 1e-9);
        std::vector<double> vArea = {Area(vFace[0]), Area(vFace[1])}, vWant = {2 * vPhi[0], 2 * (M_PI - vPhi[0])};
        std::sort(vArea.begin(), vArea.end());
        std::sort(vWant.begin(), vWant.end());
        EXPECT_NEAR(vWant[0], vArea[0], 1e-3);
        EXPECT_NEAR(vWant[1], vArea[1], 1e-3);
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
    ax_SetModelDstCadId(ax_GetModel(), iDst);
    erClear();
}

// ---- Analytic curves ----

// The half circle of radius 3 about the origin as a cubic: its first
// span's inner control point pushed out by 0.3 (the points at the ends and
// in the middle, from which the circle is found, stay on it). Rebuilt, every
// point lies at radius 3 in the plane z = 0 again, the ends on the
// vertices, and the curve carries its circle form: centre 0, radius 3.
TEST_F(ClosedFaceAnalyticBoundaryTest, DriftedCircleRebuiltFromItsForm)
{
    geotest::CurvePtr pz = geotest::Arc({0, 0, 0}, 3.0, 0.0, M_PI, 2);
    const ZB_TOL zTol = {m_adTol[0], m_adTol[1], m_adTol[2]};
    NW_CURVE* pRaw = pz.release();
    ASSERT_EQ(0, nwDupNbs(&zTol, 4, &pRaw));
    pz.reset(pRaw);
    ASSERT_EQ(4, pz->mord);
    double* c = pz->cpnt + 4 * 1;  // homogeneous (w x, w y, w z, w)
    c[0] += 0.3 * c[3];
    c[1] += 0.3 * c[3];
    pz->type = 3;
    AX_ELEMENT* pEdge = FreeEdge({3, 0, 0}, {-3, 0, 0}, std::move(pz));
    auto Radius = [&](double s) {
        const P3 p = CurvePoint(pEdge, s);
        return std::hypot(p[0], p[1]);
    };
    ASSERT_GT(std::fabs(Radius(0.15) - 3.0), 0.05);

    // Lines only: the circle is not touched.
    EXPECT_EQ(0, ax_CheckAnalyticCurveInBody(Body(), AX_ANCV_LINE));
    EXPECT_GT(std::fabs(Radius(0.15) - 3.0), 0.05);

    EXPECT_EQ(0, ax_CheckAnalyticCurveInBody(Body(), AX_ANCV_CIRCLE));
    for (double s : {0.0, 0.1, 0.15, 0.25, 0.4, 0.5, 0.75, 1.0}) {
        const P3 p = CurvePoint(pEdge, s);
        EXPECT_NEAR(3.0, std::hypot(p[0], p[1]), 1e-9) << s;
        EXPECT_NEAR(0.0, p[2], 1e-12) << s;
    }
    const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0), m = CurvePoint(pEdge, 0.5);
    EXPECT_NEAR(3.0, a[0], 1e-9);
    EXPECT_NEAR(-3.0, b[0], 1e-9);
    EXPECT_NEAR(3.0, m[1], 1e-9);  // the same way round: through (0, 3, 0)
    NW_CURVE* pNew = Nurbs(pEdge);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(3, pNew->type);
    void* pForm = nullptr;
    ASSERT_EQ(0, ac_GetNbcAnalytic(pNew, &pForm));
    double o[3], u[3], v[3], r = 0, a0 = 0, a1 = 0;
    ASSERT_EQ(0, nwGetCir(static_cast<NW_CIRCLE*>(pForm), o, u, v, &r, &a0, &a1));
    EXPECT_NEAR(3.0, r, 1e-12);
    for (double d : o)
        EXPECT_NEAR(0.0, d, 1e-12);
    EXPECT_NEAR(0.0, a0, 1e-12);
    EXPECT_NEAR(M_PI, a1, 1e-9);
}

// Left alone: a circle of order 3 (even a drifted one), a line of order 2
// with 2 control points, any curve when no option asks.
TEST_F(ClosedFaceAnalyticBoundaryTest, LowOrderCirclesAndPlainLinesStay)
{
    geotest::CurvePtr pzArc = geotest::Arc({0, 0, 0}, 3.0, 0.0, M_PI, 2);
    pzArc->cpnt[4 * 1 + 0] += 0.3 * pzArc->cpnt[4 * 1 + 3];
    pzArc->type = 3;
    AX_ELEMENT* pArc = FreeEdge({3, 0, 0}, {-3, 0, 0}, std::move(pzArc));
    geotest::CurvePtr pzLine = geotest::Line({0, 0, 0}, {4, 0, 0});
    pzLine->type = 1;
    AX_ELEMENT* pLine = FreeEdge({0, 0, 0}, {4, 0, 0}, std::move(pzLine));
    const int nArc = ModifyNumber(pArc), nLine = ModifyNumber(pLine);
    const P3 p = CurvePoint(pArc, 0.15);
    for (int iOptions : {0, AX_ANCV_CIRCLE | AX_ANCV_LINE}) {
        EXPECT_EQ(0, ax_CheckAnalyticCurveInBody(Body(), iOptions));
        EXPECT_EQ(nArc, ModifyNumber(pArc));
        EXPECT_EQ(nLine, ModifyNumber(pLine));
        const P3 q = CurvePoint(pArc, 0.15);
        EXPECT_EQ(0.0, Dist(p, q));
    }
}

// A line raised to order 3 (4 control points after one more raise) comes
// back as the plain line of order 2 between the same ends.
TEST_F(ClosedFaceAnalyticBoundaryTest, RaisedLineRebuiltAsTwoPointLine)
{
    geotest::CurvePtr pz = geotest::Line({0, 0, 0}, {4, 2, 0});
    const ZB_TOL zTol = {m_adTol[0], m_adTol[1], m_adTol[2]};
    NW_CURVE* pRaw = pz.release();
    ASSERT_EQ(0, nwDupNbs(&zTol, 3, &pRaw));
    pz.reset(pRaw);
    pz->type = 1;
    AX_ELEMENT* pEdge = FreeEdge({0, 0, 0}, {4, 2, 0}, std::move(pz));
    // Circles only: the line keeps its order.
    EXPECT_EQ(0, ax_CheckAnalyticCurveAll(AX_ANCV_CIRCLE));
    EXPECT_EQ(3, Nurbs(pEdge)->mord);
    EXPECT_EQ(0, ax_CheckAnalyticCurveAll(AX_ANCV_LINE));
    NW_CURVE* pNew = Nurbs(pEdge);
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(2, pNew->mord);
    EXPECT_EQ(2, pNew->ncpnt);
    EXPECT_EQ(1, pNew->type);
    const P3 a = CurvePoint(pEdge, 0.0), b = CurvePoint(pEdge, 1.0), m = CurvePoint(pEdge, 0.5);
    const P3 wa = {0, 0, 0}, wb = {4, 2, 0}, wm = {2, 1, 0};
    EXPECT_LT(Dist(a, wa), 1e-12);
    EXPECT_LT(Dist(b, wb), 1e-12);
    EXPECT_LT(Dist(m, wm), 1e-12);
}

// ---- Boundary flags ----

// The pentagon (0, 0) (10, 0) (10, 5) (5, 10) (0, 10) on the plane x = 10 u,
// y = 10 v, its flags unset: the bottom lies wholly on side 3 (flag 1), the
// right edge on part of side 2 (14), the slant inside (0), the top on part
// of side 4 (12), the left wholly on side 1 (3). Its UV curves stay.
TEST_F(ClosedFaceAnalyticBoundaryTest, PlanarFaceFlagsNameItsSurfaceSides)
{
    for (int iUvWrite : {0, 1}) {
        SCOPED_TRACE(iUvWrite);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, iUvWrite);
        m_pzBody = NewKernelBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const std::vector<P3> vP = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 10, 0}, {0, 10, 0}};
        std::vector<AX_ELEMENT*> vV, vE;
        for (const P3& p : vP)
            vV.push_back(b.AddVertex(p));
        std::vector<fptest::UvcUse> vUse;
        for (size_t i = 0; i < vP.size(); ++i) {
            const size_t j = (i + 1) % vP.size();
            vE.push_back(b.AddLineEdge(vV[i], vV[j]));
            vUse.push_back({vE.back(), 1, {vP[i][0] / 10, vP[i][1] / 10}, {vP[j][0] / 10, vP[j][1] / 10}, -1});
        }
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()),
                                                     geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}), vUse);
        std::vector<std::array<P3, 2>> vBefore;
        for (AX_ELEMENT* pEdge : vE)
            vBefore.push_back(UvEnds(fptest::UvcOf(pEdge, pFace)));
        EXPECT_EQ(0, ax_SetBndFlagInBody(Body()));
        const int aiWant[5] = {1, 14, 0, 12, 3};
        for (size_t i = 0; i < vE.size(); ++i) {
            AX_ELEMENT* pUvc = fptest::UvcOf(vE[i], pFace);
            EXPECT_EQ(aiWant[i], Flag(pUvc)) << "edge " << i;
            const std::array<P3, 2> a = UvEnds(pUvc);
            EXPECT_LT(Dist(vBefore[i][0], a[0]), 1e-12) << "edge " << i;
            EXPECT_LT(Dist(vBefore[i][1], a[1]), 1e-12) << "edge " << i;
        }
    }
}

// The cylinder face with its seam edge moved 0.005 off the closing line
// (five times the fit tolerance), the circles' flags unset. With both uses
// of the seam flagged as seams of the closed u (6, as a reader leaves
// them) the outer loop runs along a seam: the seam is cleaned back onto
// the line x = 2, y = 0, and its UV curves made again on the sides u = 0
// and u = 1 (flagged on those sides by the UV-curve maker); the circles
// come out wholly on the v sides (1 below, 2 above). Flagged as plain u sides (3, 4) instead, nothing is cleaned and
// the seam stays where it was.
TEST_F(ClosedFaceAnalyticBoundaryTest, SeamFaceCleanedAndItsUvCurvesMadeAgain)
{
    for (int iSeamFlag : {6, 0}) {
        SCOPED_TRACE(iSeamFlag);
        SeamCylinder();
        AX_ELEMENT* pFace = m_zCylinder.pFace;
        AX_ELEMENT* pSeam = m_zCylinder.pSeam;
        {
            geotest::CurvePtr pz = geotest::Line({2.005, 0, 0}, {2.005, 0, 1});
            AX_ELEMENT* pCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pSeam, &pCurve));
            ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pz.get()));
        }
        for (AX_ELEMENT* pUvc :
             axtest::BrepListOf(axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).front(), AX_LIST_LOOP_UVC))
            ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, -1));
        if (iSeamFlag != 0) {
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pSeam, AX_LIST_EDGE_UVC))
                ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc, iSeamFlag));
        }

        EXPECT_EQ(0, ax_SetBndFlagAll());

        EXPECT_EQ(2, Flag(fptest::UvcOf(m_zCylinder.pTop, pFace)));
        std::vector<int> vFlag;
        std::vector<double> vU;
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pSeam, AX_LIST_EDGE_UVC)) {
            vFlag.push_back(Flag(pUvc));
            const std::array<P3, 2> a = UvEnds(pUvc);
            EXPECT_NEAR(a[0][0], a[1][0], 1e-9);
            vU.push_back(a[0][0]);
        }
        std::sort(vFlag.begin(), vFlag.end());
        std::sort(vU.begin(), vU.end());
        ASSERT_EQ(2u, vU.size());
        EXPECT_NEAR(0.0, vU[0], 1e-6);
        EXPECT_NEAR(1.0, vU[1], 1e-6);
        const P3 m = CurvePoint(pSeam, 0.5);
        if (iSeamFlag != 0) {
            // The UV curves made again are flagged by their maker: on the
            // u sides still (1 and 2, whole or in part).
            ASSERT_EQ(2u, vFlag.size());
            EXPECT_TRUE(vFlag[0] == 3 || vFlag[0] == 13) << vFlag[0];
            EXPECT_TRUE(vFlag[1] == 4 || vFlag[1] == 14) << vFlag[1];
            EXPECT_NEAR(2.0, m[0], 1e-6);
        } else {
            EXPECT_EQ((std::vector<int>{3, 4}), vFlag);
            EXPECT_NEAR(2.005, m[0], 1e-9);
        }
        EXPECT_NEAR(0.0, m[1], 1e-6);
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// ---- The clean cube ----

TEST_F(ClosedFaceAnalyticBoundaryTest, CleanCubeLeftAsItWas)
{
    CleanCube();
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_DivideClosedFaceInBody(Body(), 1, 1));
    EXPECT_EQ(0, ax_CheckAnalyticCurveInBody(Body(), AX_ANCV_CIRCLE | AX_ANCV_LINE));
    EXPECT_EQ(0, ax_SetBndFlagInBody(Body()));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
    EXPECT_EQ(6u, Faces().size());
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
}

}  // namespace
