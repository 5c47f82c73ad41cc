// The intersection of two faces traced from a point in one direction:
// planar faces crossing at hand-placed lines, a plane through a cylinder
// (a closed section, of which the half from the start comes out), parallel
// faces and pairs not traced yet; and the cut of a curve back to a
// surface's domain.
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve.h"
#include "vuq_topology/offset_intersection/ax_CalcNbcParamRangeOnNbf.h"

#include "vuq_topology/face_shell_check/MeshTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
using pftest::PlaneRect;

// The fraction s runs over the curve's parameter range, not over its arc length, so 0 and 1 are
// the curve's ends but 0.5 need not be its middle by length.
P3 CurvePoint(const NW_CURVE* pz, double s)
{
    double t0 = 0.0, t1 = 0.0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pz, &t0, &t1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    P3 p{};
    EXPECT_EQ(0, nwGtPtVc(&zTol, 0, t0 + s * (t1 - t0), pz, p.data(), nullptr, nullptr));
    return p;
}
// The length is taken over the whole parameter range, which makes it independent of how the curve
// is parametrised. The cylinder tests use it to tell a half section from a whole one.
double Length(const NW_CURVE* pz)
{
    double t0 = 0.0, t1 = 0.0, d = 0.0;
    EXPECT_EQ(0, gm_GetCurveParamRange(pz, &t0, &t1));
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    EXPECT_EQ(0, nwLenNbs(&zTol, t0, t1, pz, &d));
    return d;
}
// Each coordinate is compared on its own, so a point may be off by up to about 1.7 times dTol in
// distance and still pass.
void ExpectNear(const P3& want, const P3& got, double dTol, const char* acWhat)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(want[i], got[i], dTol) << acWhat << " coordinate " << i;
}
P3 VertexPoint(AX_ELEMENT* pzVertex)
{
    P3 p{};
    EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
    return p;
}
using pftest::EdgeCount;

// What one call hands out, freed afterwards.
struct Result {
    // A value no call should hand out. A test that still finds -7 afterwards knows that the call
    // never touched its outputs.
    int nCurve = -7;
    NW_CURVE** apzCurve = nullptr;
    AX_ELEMENT** apzEdge = nullptr;
    // The count may still be the -7 it started with, so it is clamped to 0 before the curves are
    // freed. For the edges just the array is freed, not the elements it lists.
    ~Result()
    {
        ac_FreeNbcArray2(nCurve > 0 ? nCurve : 0, &apzCurve);
        void* pv = apzEdge;
        ax_free(&pv);
    }
};

// Gives each test the model's tolerances and an error log to search. The planar tests build their
// faces in m_pShell, and the cylinder tests put a plane beside the cylinder instead.
class FaceFaceOneDir : public pftest::PlanarShellFixture {
protected:
    void SetUp() override
    {
        PlanarShellFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    void TearDown() override
    {
        // The meshes are released while the model is still there, so this has to come before the
        // base class takes the model down.
        meshtest::ReleaseMeshes(m_pzModel);
        PlanarShellFixture::TearDown();
    }
    // Hands the first model tolerance on as the second argument and no value for the optional
    // pointer after the direction. A non-zero iDivide asks for the faces to be broken where the
    // new edge ends. The outputs land in pz, whose destructor frees them, so pz must be fresh for
    // each call.
    int Run(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, const P3& start, const P3& dir, int iDivide, Result* pz)
    {
        return ax_FaceFaceIntersectOneDir(m_adTol, m_adTol[0], pzFace0, pzFace1, start.data(), dir.data(), nullptr,
                                          iDivide, &pz->nCurve, &pz->apzCurve, &pz->apzEdge);
    }
    double m_adTol[3] = {0, 0, 0};
    QrvErrorLogScope m_zLog;
};

// z = 0 over [0, 2]^2, and x = 1 over y in [0, 2 u1], z in [-1, 1].
const PlaneRect kFloor{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
// With u1 below 1 the loop shrinks while the surface still reaches y = 2. Wall(0.75) ends at y =
// 1.5, which lets a test see whether a trace stops at the loop or at the surface.
PlaneRect Wall(double u1 = 1.0) { return {{1, 0, -1}, {0, 2, 0}, {0, 0, 2}, 0, u1, 0, 1}; }

struct CrossCase {
    const char* acName;
    double dWallEnd;  // the wall's face ends at y = 2 dWallEnd
    // It need be neither of unit length nor along the line. In the case "Backward" the part of
    // (0.2, -1, 0.5) along the line x = 1, z = 0 is -1 in y, and that alone settles which way the
    // trace runs.
    P3 dir;
    P3 end;
};

class FaceFaceCross : public FaceFaceOneDir, public ::testing::WithParamInterface<CrossCase> {};

// The start (1, 1, 0) lies in the middle of the common line, so each direction has a different end
// to find: y = 2 forwards, y = 0 backwards, and y = 1.5 when the wall's loop is the first boundary
// met.
TEST_P(FaceFaceCross, GivesTheEdgeFromTheStartToTheFirstBoundary)
{
    const CrossCase& c = GetParam();
    AX_ELEMENT* pzFloor = m_zFaces.AddRect(m_pShell, kFloor);
    AX_ELEMENT* pzWall = m_zFaces.AddRect(m_pShell, Wall(c.dWallEnd));
    const P3 start = {1, 1, 0};
    Result r;
    ASSERT_EQ(0, Run(pzFloor, pzWall, start, c.dir, 0, &r));
    ASSERT_EQ(1, r.nCurve);
    ExpectNear(start, CurvePoint(r.apzCurve[0], 0.0), 1e-6, "curve start");
    // The end is allowed more error than the start because it has to be found on a boundary,
    // whereas the start is given.
    ExpectNear(c.end, CurvePoint(r.apzCurve[0], 1.0), 1e-4, "curve end");
    // Right ends do not prove a right curve, so nine samples check that it keeps to x = 1 and z =
    // 0 in between.
    for (int i = 0; i <= 8; ++i) {
        const P3 p = CurvePoint(r.apzCurve[0], i / 8.0);
        EXPECT_NEAR(1.0, p[0], 1e-6);
        EXPECT_NEAR(0.0, p[2], 1e-6);
    }
    ASSERT_NE(nullptr, r.apzEdge);
    AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVertex(r.apzEdge[0], &pzS));
    ASSERT_EQ(0, ax_GetEdgeEndVertex(r.apzEdge[0], &pzE));
    ExpectNear(start, VertexPoint(pzS), 1e-6, "start vertex");
    ExpectNear(c.end, VertexPoint(pzE), 1e-4, "end vertex");
    // Without division the faces keep their edges.
    EXPECT_EQ(4, EdgeCount(pzFloor));
    EXPECT_EQ(4, EdgeCount(pzWall));
}

INSTANTIATE_TEST_SUITE_P(Lines, FaceFaceCross,
                         ::testing::Values(CrossCase{"Forward", 1.0, {0, 1, 0}, {1, 2, 0}},
                                           CrossCase{"Backward", 1.0, {0.2, -1, 0.5}, {1, 0, 0}},
                                           // The wall's loop ends before its surface does.
                                           CrossCase{"CutByTheLoop", 0.75, {0, 1, 0}, {1, 1.5, 0}}),
                         [](const ::testing::TestParamInfo<CrossCase>& i) { return std::string(i.param.acName); });

// The same crossing as in the case "Forward", but with division switched on. Each face starts with
// four sides and has the one at y = 2 cut in two, which makes five.
TEST_F(FaceFaceOneDir, DividingBreaksBothFacesWhereTheEdgeEnds)
{
    AX_ELEMENT* pzFloor = m_zFaces.AddRect(m_pShell, kFloor);
    AX_ELEMENT* pzWall = m_zFaces.AddRect(m_pShell, Wall());
    Result r;
    ASSERT_EQ(0, Run(pzFloor, pzWall, {1, 1, 0}, {0, 1, 0}, 1, &r));
    ASSERT_EQ(1, r.nCurve);
    // The floor's side y = 2 and the wall's side y = 2 now meet the new
    // edge at (1, 2, 0): one vertex shared by the three.
    EXPECT_EQ(5, EdgeCount(pzFloor));
    EXPECT_EQ(5, EdgeCount(pzWall));
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeEndVertex(r.apzEdge[0], &pzEnd));
    ExpectNear({1, 2, 0}, VertexPoint(pzEnd), 1e-4, "end vertex");
    int nAround = 0;
    AX_ELEMENT** apzAround = nullptr;
    // This list holds two halves of the floor's side, two of the wall's side and the new edge. Had
    // the faces been given separate vertices at the same place, the count would be smaller, so it
    // proves the sharing.
    ASSERT_EQ(0, ax_GetVertexAllEdge(pzEnd, &nAround, &apzAround));
    void* pv = apzAround;
    ax_free(&pv);
    EXPECT_EQ(5, nAround) << "two halves of each broken side and the new edge";
    // The start lies inside both faces: its break vertex is gone again.
    AX_ELEMENT* pzStart = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVertex(r.apzEdge[0], &pzStart));
    // Here the number alone is wanted, so no array is asked for and there is none to free. The one
    // edge counted is the new one.
    ASSERT_EQ(0, ax_GetVertexAllEdge(pzStart, &nAround, nullptr));
    EXPECT_EQ(1, nAround);
}

// The two planes are parallel and one unit apart, so there is nothing to trace even though
// division is asked for. The call must answer -1 and leave both its outputs and the floor's four
// edges as they were.
TEST_F(FaceFaceOneDir, NothingTracedAllocatesNothing)
{
    AX_ELEMENT* pzFloor = m_zFaces.AddRect(m_pShell, kFloor);
    AX_ELEMENT* pzAbove = m_zFaces.AddRect(m_pShell, {{0, 0, 1}, {2, 0, 0}, {0, 2, 0}});
    Result r;
    EXPECT_EQ(-1, Run(pzFloor, pzAbove, {1, 1, 0}, {0, 1, 0}, 1, &r));
    EXPECT_EQ(-7, r.nCurve);
    EXPECT_EQ(nullptr, r.apzCurve);
    EXPECT_EQ(nullptr, r.apzEdge);
    EXPECT_EQ(4, EdgeCount(pzFloor));
    const P3 start = {1, 1, 0}, dir = {0, 1, 0};
    Result missing;
    // A null start point or direction ends in 99 through a failed check. The log is searched for
    // the text of the check itself, so renaming either parameter in the tested function also means
    // changing the strings here.
    EXPECT_EQ(99, ax_FaceFaceIntersectOneDir(m_adTol, 0.0, pzFloor, pzAbove, nullptr, dir.data(), nullptr, 0,
                                             &missing.nCurve, &missing.apzCurve, &missing.apzEdge));
    EXPECT_TRUE(m_zLog.Raised("adStartPoint != 0"));
    EXPECT_EQ(99, ax_FaceFaceIntersectOneDir(m_adTol, 0.0, pzFloor, pzAbove, start.data(), nullptr, nullptr, 0,
                                             &missing.nCurve, &missing.apzCurve, &missing.apzEdge));
    EXPECT_TRUE(m_zLog.Raised("adIntersectionDirRef != 0"));
}

// The plane z = 0.5 cuts the cylinder of radius 2 in a closed circle of length 4 pi. A trace from
// (0, 2) must stop at the opposite point (0, -2) after 2 pi, about 6.283, and not run all the way
// round.
TEST_F(FaceFaceOneDir, PlaneThroughCylinderGivesTheHalfFromTheStart)
{
    BuildSeamCylinder();
    pftest::PlanarFaceBuilder zFaces;
    // The plane goes into the cylinder's own shell, not into m_pShell, so both faces belong to one
    // body.
    AX_ELEMENT* pzPlane = zFaces.AddRect(m_zShape.vShell.at(0), {{-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}});
    for (const double dSense : {-1.0, 1.0}) {
        // Leftwards from (0, 2) the half runs through (-2, 0); rightwards
        // it crosses the seam at (2, 0).
        Result r;
        ASSERT_EQ(0, Run(pzPlane, m_pSide, {0, 2, 0.5}, {dSense, 0, 0}, 0, &r)) << dSense;
        ASSERT_EQ(1, r.nCurve);
        const NW_CURVE* pz = r.apzCurve[0];
        ExpectNear({0, 2, 0.5}, CurvePoint(pz, 0.0), 1e-6, "start");
        ExpectNear({0, -2, 0.5}, CurvePoint(pz, 1.0), 1e-4, "end");
        EXPECT_NEAR(2 * M_PI, Length(pz), 1e-4);
        // Both halves share their ends and their length, so just the point they pass half way
        // tells them apart: (-2, 0) or (2, 0). With 401 evenly spread samples the spacing is about
        // 0.016, and the nearest one lies well within the 0.02 allowed below.
        double dNearest = 1e9;
        for (int i = 0; i <= 400; ++i) {
            const P3 p = CurvePoint(pz, i / 400.0);
            EXPECT_NEAR(2.0, std::hypot(p[0], p[1]), 1e-6) << i;
            EXPECT_NEAR(0.5, p[2], 1e-6) << i;
            dNearest = std::min(dNearest, std::hypot(p[0] - 2 * dSense, p[1]));
        }
        EXPECT_LT(dNearest, 0.02) << "the half on the side of the travel";
    }
}

// Works one level below the face call, on the bare surfaces: first the reference point and its
// parameters, then the trace that starts from them.
TEST_F(FaceFaceOneDir, TracesShorterThanTheMinimumGiveNoCurve)
{
    BuildSeamCylinder();
    pftest::PlanarFaceBuilder zFaces;
    AX_ELEMENT* pzPlane = zFaces.AddRect(m_zShape.vShell.at(0), {{-3, -3, 0.5}, {6, 0, 0}, {0, 6, 0}});
    NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzPlane, &apzSurf[0]));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pSide, &apzSurf[1]));
    // A point off both surfaces is moved onto their common circle.
    const P3 near = {1.3, 1.3, 0.6};
    P3 ref{};
    double adUv[4];
    ASSERT_EQ(0, ax_CalculateReferenceParamForSSI(m_adTol, near.data(), apzSurf[0], apzSurf[1], ref.data(), adUv));
    EXPECT_NEAR(2.0, std::hypot(ref[0], ref[1]), 1e-5);
    EXPECT_NEAR(0.5, ref[2], 1e-5);
    EXPECT_NEAR(0.0, ref[0] - ref[1], 0.05);
    // The pair is in each surface's own parameters, whatever its range.
    const ZB_TOL zEval{1e-9, 1e-18, 1e-6};
    // The first two parameters belong to the first surface and the last two to the second.
    // Evaluating each surface at its own pair must give back the common point, and would not if
    // the pairs were swapped.
    for (int i = 0; i < 2; ++i) {
        P3 at{};
        ASSERT_EQ(0, nfGtPtVc(&zEval, 0, adUv[2 * i], adUv[2 * i + 1], apzSurf[i], at.data(), nullptr, nullptr))
            << i;
        ExpectNear(ref, at, 1e-4, i == 0 ? "on the plane" : "on the cylinder");
    }
    // The closed section is 4 pi long, its half 2 pi.
    struct {
        double dMinLength;
        // The middle case carries the weight: 7 is more than the half's 6.28 but less than the
        // circle's 12.57, so it shows that the half is measured against the minimum and not the
        // whole section.
        bool bCurve;
    } const aCase[] = {{1.0, true}, {7.0, false}, {13.0, false}};
    const P3 start = {0, 2, 0.5}, dir = {-1, 0, 0};
    for (const auto& c : aCase) {
        double adStart[4] = {0, 0, 0, 0};
        P3 foot{};
        // The trace wants start parameters on both surfaces, so they are worked out first, from
        // the same point that it is then given.
        ASSERT_EQ(0, ax_CalculateReferenceParamForSSI(m_adTol, start.data(), apzSurf[0], apzSurf[1], foot.data(),
                                                      adStart));
        NW_CURVE* pz = nullptr;
        // A trace that is too short is not an error: the call still returns 0 and says so by
        // leaving the curve null. A curve that does come out belongs to the caller and is freed
        // below.
        ASSERT_EQ(0, ax_CalculateSSICurveFromPointAndVector(m_adTol, c.dMinLength, 0.0174, apzSurf, start.data(),
                                                            dir.data(), adStart, &pz));
        EXPECT_EQ(c.bCurve, pz != nullptr) << c.dMinLength;
        if (pz != nullptr) {
            EXPECT_NEAR(2 * M_PI, Length(pz), 1e-4);
            nwFreNbs(&pz);
        }
    }
}

// Parallel planes have no common point: its own code, and the thread's
// NURBS tolerances, set for the search, are as they were on both ways out.
TEST_F(FaceFaceOneDir, ReferencePointOfParallelSurfacesIsRefused)
{
    AX_ELEMENT* pzFloor = m_zFaces.AddRect(m_pShell, kFloor);
    AX_ELEMENT* pzAbove = m_zFaces.AddRect(m_pShell, {{0, 0, 1}, {2, 0, 0}, {0, 2, 0}});
    AX_ELEMENT* pzWall = m_zFaces.AddRect(m_pShell, Wall());
    NF_SURFACE *pzFloorSurf = nullptr, *pzAboveSurf = nullptr, *pzWallSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFloor, &pzFloorSurf));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzAbove, &pzAboveSurf));
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzWall, &pzWallSurf));
    // Thread tolerances unlike the ones the search sets.
    const na::ThreadTolScope zKeep;
    const double adThread[3] = {3e-5, 3e-15, 3e-4};
    ASSERT_EQ(0, na::SetTolerances(adThread));
    // A copy, taken after the odd tolerances are in force, so that the comparisons below measure
    // against these and not against what the thread had before.
    const ZB_TOL zBefore = zbGetThreadContext()->zTol;
    const P3 near = {0.8, 1, 0.3};
    P3 ref{};
    double adUv[4];
    // The way out that succeeds. The point (0.8, 1, 0.3) lies on neither plane and is drawn onto
    // their line x = 1, z = 0, giving (1, 1, 0).
    ASSERT_EQ(0, ax_CalculateReferenceParamForSSI(m_adTol, near.data(), pzFloorSurf, pzWallSurf, ref.data(), adUv));
    ExpectNear({1, 1, 0}, ref, 1e-6, "common point");
    EXPECT_EQ(0, std::memcmp(&zBefore, &zbGetThreadContext()->zTol, sizeof zBefore));
    // The way out that fails. The bytes are compared again afterwards, because an early return
    // could skip the restoring that the good path does.
    EXPECT_EQ(16, ax_CalculateReferenceParamForSSI(m_adTol, near.data(), pzFloorSurf, pzAboveSurf, ref.data(), adUv));
    EXPECT_TRUE(m_zLog.Has("ax_CalculateReferenceParamForSSI", "int_CalcSufSurfIntPnt"));
    EXPECT_EQ(0, std::memcmp(&zBefore, &zbGetThreadContext()->zTol, sizeof zBefore));
}

// Bilinear planes over ranges other than the unit square, as files bring
// them: the pair is in the surfaces' own parameters.
TEST_F(FaceFaceOneDir, ReferenceParametersAreTheSurfacesOwn)
{
    // Builds a flat patch from its corner o and its two sides. The four control points carry a
    // weight of 1 and run through v fastest. With order 2 and doubled end knots the parameters go
    // evenly from u0 to u1 and from v0 to v1.
    auto plane = [](const P3& o, const P3& du, const P3& dv, double u0, double u1, double v0, double v1) {
        std::vector<double> vCpt;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 4; ++k)
                    vCpt.push_back(k == 3 ? 1.0 : o[k] + i * du[k] + j * dv[k]);
        double adU[4] = {u0, u0, u1, u1}, adV[4] = {v0, v0, v1, v1};
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, vCpt.data(), adU, adV, &pz));
        return pz;
    };
    NF_SURFACE* apzSurf[2] = {plane({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0, 10, 0, 10),
                              plane({1, 0, -1}, {0, 2, 0}, {0, 0, 2}, -5, 5, 2, 4)};
    ASSERT_NE(nullptr, apzSurf[0]);
    ASSERT_NE(nullptr, apzSurf[1]);
    const P3 near = {0.8, 1, 0.3};
    P3 ref{};
    double adUv[4];
    EXPECT_EQ(0, ax_CalculateReferenceParamForSSI(m_adTol, near.data(), apzSurf[0], apzSurf[1], ref.data(), adUv));
    ExpectNear({1, 1, 0}, ref, 1e-6, "common point");
    // The common point (1, 1, 0) lies half way along each side of both patches, so each value is
    // the middle of its range: 5 and 5 in [0, 10], then 0 in [-5, 5] and 3 in [2, 4].
    const double adWant[4] = {5, 5, 0, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(adWant[i], adUv[i], 1e-6) << i;
    // These surfaces were never given to a face, so the test has to free them itself.
    for (NF_SURFACE*& pz : apzSurf)
        nfFreNbf(&pz);
}

TEST_F(FaceFaceOneDir, EveryPairIsTracedWithoutARefusal)
{
    // A face against itself was refused while only plane pairs were
    // traced; the tracer now marches any pair.
    BuildSeamCylinder();
    QrvPrintedErrors zPrinted;
    Result r;
    // The result code is left unchecked on purpose, since a face against itself has no single
    // right answer here. What counts is that the refusal message is not printed.
    Run(m_pSide, m_pSide, {2, 0, 0.5}, {0, 0, 1}, 0, &r);
    EXPECT_FALSE(zPrinted.Has("not available yet")) << zPrinted.All();
}

// The segment from (x0, 0.5, 0) to (x1, 0.5, 0) over the floor's surface.
struct RangeCase {
    const char* acName;
    double x0, x1;
    // What the range search returns: -1 when the whole segment stays over the domain, 0 in the
    // other cases, even when the run is empty.
    int iResult;
    double dStart, dEnd;  // the run, in fractions of the segment
    // What the trimming returns: 0 with a new curve, -1 when there was nothing to cut off, -2 when
    // nothing would be left.
    int iTrim;
};

class CurveOverSurface : public FaceFaceOneDir, public ::testing::WithParamInterface<RangeCase> {};

// Asks for the range first and then for the trimmed curve, and holds both against the same
// expected fractions, so the two functions are kept in agreement.
TEST_P(CurveOverSurface, KeepsTheFirstRunOverTheDomain)
{
    const RangeCase& c = GetParam();
    AX_ELEMENT* pzFloor = m_zFaces.AddRect(m_pShell, kFloor);
    NF_SURFACE* pzSurf = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFloor, &pzSurf));
    NW_CURVE* pzLine = nullptr;
    const double adCpnt[8] = {c.x0, 0.5, 0.3, 1, c.x1, 0.5, 0.3, 1};
    // The knots make the parameter run from 0 to 1, so t0 and t1 can be read directly as fractions
    // of the segment.
    const double adKnot[4] = {0, 0, 1, 1};
    ASSERT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pzLine));
    double t0 = -1, t1 = -1;
    EXPECT_EQ(c.iResult, ax_CalcNbcParamRangeOnNbf(m_adTol, m_adTol[2], pzLine, pzSurf, &t0, &t1));
    // The error allowed is 0.001 in length, turned into a fraction of the segment. For the segment
    // from -1 to 3 that is 0.00025.
    EXPECT_NEAR(c.dStart, t0, 1e-3 / std::fabs(c.x1 - c.x0));
    EXPECT_NEAR(c.dEnd, t1, 1e-3 / std::fabs(c.x1 - c.x0));
    NW_CURVE* pzTrimmed = nullptr;
    const int iTrim = ax_TrimNbcBySurfaceBoundary(m_adTol, m_adTol[2], pzLine, pzSurf, &pzTrimmed);
    EXPECT_EQ(c.iTrim, iTrim);
    // Both negative results come without a curve but mean opposite things, so a caller has to look
    // at the code and not just at the null pointer.
    if (c.iTrim < 0) {
        EXPECT_EQ(nullptr, pzTrimmed);
    } else {
        ASSERT_EQ(0, iTrim);
        ASSERT_NE(nullptr, pzTrimmed);
        // Turns the fractions back into x. For "AcrossBoth" that is -1 + 0.25 * 4 = 0 and -1 +
        // 0.75 * 4 = 2, the floor's two sides.
        EXPECT_NEAR(c.x0 + c.dStart * (c.x1 - c.x0), CurvePoint(pzTrimmed, 0.0)[0], 1e-3);
        EXPECT_NEAR(c.x0 + c.dEnd * (c.x1 - c.x0), CurvePoint(pzTrimmed, 1.0)[0], 1e-3);
        nwFreNbs(&pzTrimmed);
    }
    nwFreNbs(&pzLine);
}

// The line runs 0.3 above the floor: over the domain, not off it.
INSTANTIATE_TEST_SUITE_P(Segments, CurveOverSurface,
                         ::testing::Values(RangeCase{"Inside", 0.5, 1.5, -1, 0.0, 1.0, -1},
                                           RangeCase{"LeavesAtTheEnd", 1.0, 3.0, 0, 0.0, 0.5, 0},
                                           RangeCase{"EntersLate", -2.0, 1.0, 0, 2.0 / 3.0, 1.0, 0},
                                           RangeCase{"AcrossBoth", -1.0, 3.0, 0, 0.25, 0.75, 0},
                                           // Nowhere over the floor: an empty run, nothing kept.
                                           RangeCase{"WhollyOff", 3.0, 5.0, 0, 0.0, 0.0, -2}),
                         [](const ::testing::TestParamInfo<RangeCase>& i) { return std::string(i.param.acName); });

} // namespace
