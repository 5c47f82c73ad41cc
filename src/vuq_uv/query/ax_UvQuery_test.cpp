// UV queries on faces whose UV curves are computed from their edges: the
// exact point-in-face test and the rough polyline test against a dense
// winding-number reference on the same UV curves, crossing counts, loop
// inclusion, loop polylines and the UV tolerances of surfaces.
#include "vuq_uv/UvFaceTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/query/ax_CalculateUVIntersectionInLoop.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"

#include "testing/ErrorLogScope.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_tolerance.h"
#include "nurbs/nw/nw_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using uvtest::P3;
using uvtest::PI;
using UV = std::array<double, 2>;

// The circle of radius r about (cx, cy) in the plane z = 0, counter-clockwise
// from its point on +x, over [0, 1].
NW_CURVE* CircleAt(double cx, double cy, double r)
{
    std::vector<double> vd;
    for (const auto& c : uvtest::UnitCircle())
        for (double d : {(cx + r * c[0]) * c[2], (cy + r * c[1]) * c[2], 0.0, c[2]})
            vd.push_back(d);
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 9, vd.data(), uvtest::CircleKnots(1.0).data(), 3, 1, &pz));
    return pz;
}

// The plane z = 0 over x, y in [0, 10], u = x / 10, v = y / 10.
NF_SURFACE* Plane10()
{
    std::vector<rectest::PatchPoint> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({10.0 * i, 10.0 * j, 0, 1});
    return rectest::MakePatchSurface(2, 2, 2, 2, v, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0, 0, 0, -1);
}

// A twisted patch, quadratic in u and linear in v: S(u, v) = (1 - v) C0(u)
// + v C1(u), so its v-isolines are quadratic curves with interpolated rows
// and its u-isolines straight lines.
const double PATCH[2][3][3] = {{{0, 0, 0}, {1, 0, 1}, {2, 0, 0}}, {{0, 2, 0.5}, {1, 2, -1}, {2, 2, 0.5}}};

NF_SURFACE* TwistedPatch()
{
    std::vector<rectest::PatchPoint> v;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({PATCH[j][i][0], PATCH[j][i][1], PATCH[j][i][2], 1});
    return rectest::MakePatchSurface(3, 2, 3, 2, v, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1}, NF_TYPE_GENERAL, 0, 0, 0, 0,
                                     -1);
}

P3 PatchPoint(double u, double v)
{
    P3 p{};
    const double b[3] = {(1 - u) * (1 - u), 2 * u * (1 - u), u * u};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i)
            p[static_cast<size_t>(k)] += b[i] * ((1 - v) * PATCH[0][i][k] + v * PATCH[1][i][k]);
    return p;
}

// The v-isoline of the patch from u = 0 to u = 1.
NW_CURVE* PatchIsoV(double v)
{
    std::vector<double> vd;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k)
            vd.push_back((1 - v) * PATCH[0][i][k] + v * PATCH[1][i][k]);
        vd.push_back(1.0);
    }
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, vd.data(), adKnot, 3, 0, &pz));
    return pz;
}

class UvQueryTest : public uvtest::UvFaceFixture {
protected:
    // The kernel's default UV tolerances.
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-5));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-12));
    }
    void Compute()
    {
        char cDone = 9;
        AX_ELEMENT* pFace = m_pFace;
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(m_adTol, 1, 0, 1, &pFace, &m_dFitTol, &cDone));
        ASSERT_EQ(1, cDone);
        ASSERT_EQ(0, ax_cluvfc2(m_pFace, 0));
    }

    // The plane face between the square (1, 1)-(9, 9), a square hole
    // (2, 2)-(4, 4) and a circular hole of radius 1.5 about (6.5, 6.5).
    void NewPlaneWithHoles()
    {
        NewFace(Plane10(),
                {{1, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0}, {2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}, {8, 6.5, 0}},
                {{0, 1, uvtest::Line({1, 1, 0}, {9, 1, 0})},
                 {1, 2, uvtest::Line({9, 1, 0}, {9, 9, 0})},
                 {2, 3, uvtest::Line({9, 9, 0}, {1, 9, 0})},
                 {3, 0, uvtest::Line({1, 9, 0}, {1, 1, 0})},
                 {4, 5, uvtest::Line({2, 2, 0}, {4, 2, 0})},
                 {5, 6, uvtest::Line({4, 2, 0}, {4, 4, 0})},
                 {6, 7, uvtest::Line({4, 4, 0}, {2, 4, 0})},
                 {7, 4, uvtest::Line({2, 4, 0}, {2, 2, 0})},
                 {8, 8, CircleAt(6.5, 6.5, 1.5)}},
                {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{7, -1}, {6, -1}, {5, -1}, {4, -1}}, {{8, -1}}});
        Compute();
    }

    // The twisted patch bounded by its four sides, with the hole between
    // the isolines u, v = 0.3 and 0.6.
    void NewPatchWithHole()
    {
        const double a = 0.3, b = 0.6;
        auto IsoU = [](double u, double v0, double v1) { return uvtest::Line(PatchPoint(u, v0), PatchPoint(u, v1)); };
        NewFace(TwistedPatch(),
                {PatchPoint(0, 0), PatchPoint(1, 0), PatchPoint(1, 1), PatchPoint(0, 1), PatchPoint(a, a),
                 PatchPoint(b, a), PatchPoint(b, b), PatchPoint(a, b)},
                {{0, 1, PatchIsoV(0)},
                 {1, 2, IsoU(1, 0, 1)},
                 {3, 2, PatchIsoV(1)},
                 {0, 3, IsoU(0, 0, 1)},
                 {4, 5, Segment(PatchIsoV(a), a, b)},
                 {5, 6, IsoU(b, a, b)},
                 {7, 6, Segment(PatchIsoV(b), a, b)},
                 {4, 7, IsoU(a, a, b)}},
                {{{0, 1}, {1, 1}, {2, -1}, {3, -1}}, {{7, 1}, {6, 1}, {5, -1}, {4, -1}}});
        Compute();
    }

    // The part of the curve over [t0, t1], reparametrised to [0, 1].
    static NW_CURVE* Segment(NW_CURVE* pz, double t0, double t1)
    {
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        NW_CURVE* pzPart = nullptr;
        EXPECT_EQ(0, nwTrmNbs(&zTol, t0, t1, pz, &pzPart));
        nwFreNbs(&pz);
        return pzPart;
    }

    // The loops as dense UV polygons in loop order.
    std::vector<std::vector<UV>> Polygons() const
    {
        std::vector<std::vector<UV>> vv;
        for (AX_ELEMENT* pLoop : m_vLoop) {
            std::vector<UV> v;
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const NW_CURVE* pz = Curve2DOf(pUvc);
                EXPECT_NE(nullptr, pz);
                if (pz == nullptr)
                    continue;
                const bool bBack = axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetDirectionForVuqInternalUse() < 0;
                const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
                const int n = 400;
                for (int k = 0; k < n; ++k) {
                    const double s = static_cast<double>(k) / n;
                    v.push_back(PointOf(pz, bBack ? b - (b - a) * s : a + (b - a) * s));
                }
            }
            vv.push_back(v);
        }
        return vv;
    }

    static double Winding(const std::vector<UV>& v, const UV& p)
    {
        double d = 0.0;
        for (size_t i = 0; i < v.size(); ++i) {
            const UV& a = v[i];
            const UV& b = v[(i + 1) % v.size()];
            d += std::atan2((a[0] - p[0]) * (b[1] - p[1]) - (a[1] - p[1]) * (b[0] - p[0]),
                            (a[0] - p[0]) * (b[0] - p[0]) + (a[1] - p[1]) * (b[1] - p[1]));
        }
        return d / (2 * PI);
    }

    static double DistToPolygon(const std::vector<UV>& v, const UV& p)
    {
        double d = HUGE_VAL;
        for (size_t i = 0; i < v.size(); ++i) {
            const UV& a = v[i];
            const UV& b = v[(i + 1) % v.size()];
            const double ex = b[0] - a[0], ey = b[1] - a[1];
            const double l2 = ex * ex + ey * ey;
            const double t = l2 > 0 ? std::min(1.0, std::max(0.0, ((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / l2)) : 0;
            d = std::min(d, std::hypot(p[0] - a[0] - t * ex, p[1] - a[1] - t * ey));
        }
        return d;
    }

    // -1 inside (the outer loop winds around the point, no hole does), 1
    // outside, 0 within dNear of a loop.
    static int Reference(const std::vector<std::vector<UV>>& vv, const UV& p, double dNear)
    {
        for (const auto& v : vv)
            if (DistToPolygon(v, p) < dNear)
                return 0;
        if (std::lround(std::fabs(Winding(vv[0], p))) == 0)
            return 1;
        for (size_t i = 1; i < vv.size(); ++i)
            if (std::lround(std::fabs(Winding(vv[i], p))) != 0)
                return 1;
        return -1;
    }

    // Every grid point of the box classified by the exact and the rough
    // test as by the reference; points near the boundary are left to the
    // boundary checks; most points are compared.
    void ExpectGridLikeReference(double u0, double u1, double v0, double v1, int n)
    {
        const auto vv = Polygons();
        int nCompared = 0, nInside = 0, nOutside = 0;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                const UV p = {u0 + (u1 - u0) * (i + 0.37) / (n + 0.74), v0 + (v1 - v0) * (j + 0.37) / (n + 0.74)};
                const int iRef = Reference(vv, p, 0.02 * std::min(u1 - u0, v1 - v0));
                if (iRef == 0)
                    continue;
                ++nCompared;
                (iRef < 0 ? nInside : nOutside)++;
                int iExact = 9, iConflict = 9;
                ASSERT_EQ(0, ax_CheckUvPntIsInFace2(m_adTol, m_dT3, p[0], p[1], m_pFace, &iExact, &iConflict))
                    << p[0] << " " << p[1];
                EXPECT_EQ(iRef, iExact) << p[0] << " " << p[1];
                EXPECT_EQ(0, iConflict) << p[0] << " " << p[1];
                int iRough = 9;
                ASSERT_EQ(0, ax_CheckUvPntIsInFaceRoughly(m_adTol, p.data(), m_pFace, &iRough));
                EXPECT_EQ(iRef < 0 ? 1 : 0, iRough) << p[0] << " " << p[1];
            }
        EXPECT_GT(nInside, 0);
        EXPECT_GT(nOutside, 0);
        EXPECT_GT(nCompared, (n + 1) * (n + 1) / 2);
    }

    // Points on the UV curves (ends and inner parameters) are on the
    // boundary for the exact test and inside for the rough one.
    void ExpectBoundaryPointsOn()
    {
        for (AX_ELEMENT* pLoop : m_vLoop)
            for (AX_ELEMENT* pUvc : UvcsOf(pLoop)) {
                const NW_CURVE* pz = Curve2DOf(pUvc);
                ASSERT_NE(nullptr, pz);
                const double a = pz->knot[pz->mord - 1], b = pz->knot[pz->ncpnt];
                for (double s : {0.0, 0.31, 0.5, 0.77}) {
                    const UV p = PointOf(pz, a + (b - a) * s);
                    int iExact = 9;
                    ASSERT_EQ(0, ax_CheckUvPntIsInFace(m_adTol, m_dT3, p[0], p[1], m_pFace, &iExact));
                    EXPECT_EQ(0, iExact) << p[0] << " " << p[1];
                    int iRough = 9;
                    ASSERT_EQ(0, ax_CheckUvPntIsInFaceRoughly(m_adTol, p.data(), m_pFace, &iRough));
                    EXPECT_EQ(1, iRough) << p[0] << " " << p[1];
                }
            }
    }

    const double m_adTol[3] = {1e-4, 1e-12, 1e-3};
    double m_dFitTol = 1e-3;
    double m_dT3 = 1e-3;
};

TEST_F(UvQueryTest, PlaneFaceWithHolesMatchesWindingReference)
{
    NewPlaneWithHoles();
    ExpectGridLikeReference(-0.05, 1.05, -0.05, 1.05, 17);
    ExpectBoundaryPointsOn();
}

TEST_F(UvQueryTest, NurbsPatchWithHoleMatchesWindingReference)
{
    NewPatchWithHole();
    ExpectGridLikeReference(0.0, 1.0, 0.0, 1.0, 15);
    ExpectBoundaryPointsOn();
}

TEST_F(UvQueryTest, CylinderFaceAcrossItsSeam)
{
    NewCylinderFace(1.0, 2.0);
    Compute();
    ExpectBoundaryPointsOn();
    // Beside the seam on either side, on it, and beyond the heights.
    struct Case {
        double u, v;
        int iExpected;
    };
    const Case az[] = {{0.01, 1.0, -1}, {2 * PI - 0.01, 1.0, -1}, {0.0, 1.0, 0}, {2 * PI, 0.7, 0},
                       {PI, 1.0, -1},   {PI, 0.0, 0},             {PI, -0.5, 1}, {0.01, 2.5, 1}};
    for (const Case& c : az) {
        int i = 9;
        ASSERT_EQ(0, ax_CheckUvPntIsInFace(m_adTol, m_dT3, c.u, c.v, m_pFace, &i));
        EXPECT_EQ(c.iExpected, i) << c.u << " " << c.v;
    }
}

TEST_F(UvQueryTest, CurvedFacesMatchWindingReference)
{
    // Across the cylinder's seam, and on the half sphere up to its pole,
    // where the rays run along u.
    NewCylinderFace(1.0, 2.0);
    Compute();
    ExpectGridLikeReference(-0.3, 2 * PI + 0.3, -0.3, 2.3, 11);
    NewHalfSphereFace(1.0);
    Compute();
    ExpectGridLikeReference(-0.3, 2 * PI + 0.3, -0.2, 0.5 * PI, 11);
    ExpectBoundaryPointsOn();
    int i = 9;
    ASSERT_EQ(0, ax_CheckUvPntIsInFace(m_adTol, m_dT3, 2.0, 0.5 * PI - 0.01, m_pFace, &i));
    EXPECT_EQ(-1, i);
}

TEST_F(UvQueryTest, RaysAlongEdgesAndThroughVerticesAreTurned)
{
    NewPlaneWithHoles();
    // The nearer parameter side sets the rays: along u from (0.15, 0.2)
    // and (0.15, 0.4) the ray to u = 1 runs along a side of the square
    // hole; along v from (0.2, 0.15) it runs up its left side; from
    // (0.25, 0.3), in the square hole, along u through its sides; from
    // (0.5, 0.5) (a tie: along v) the ray touches the round hole at its
    // left; (0.65, 0.5) is on that hole, (0.65, 0.65) its centre.
    struct Case {
        double u, v;
        int iExpected;
    };
    const Case az[] = {{0.15, 0.2, -1}, {0.15, 0.4, -1}, {0.2, 0.15, -1}, {0.4, 0.95, 1},
                       {0.25, 0.3, 1},  {0.5, 0.5, -1},  {0.65, 0.5, 0},  {0.65, 0.65, 1}};
    for (const Case& c : az) {
        int i = 9, iConflict = 9;
        ASSERT_EQ(0, ax_CheckUvPntIsInFace2(m_adTol, m_dT3, c.u, c.v, m_pFace, &i, &iConflict));
        EXPECT_EQ(c.iExpected, i) << c.u << " " << c.v;
        EXPECT_EQ(0, iConflict);
    }
}

TEST_F(UvQueryTest, FaceWithoutLoopsIsNotClassified)
{
    NewFace(Plane10(), {}, {}, {});
    int i = 9;
    EXPECT_EQ(0, ax_CheckUvPntIsInFace(m_adTol, m_dT3, 0.5, 0.5, m_pFace, &i));
    EXPECT_EQ(1, i);
    double adUvTol[2];
    ASSERT_EQ(0, ax_GetUvTolForFace(m_pFace, adUvTol));
    const double adS[3] = {0.5, 0.5, 0}, adE[3] = {1, 0.5, 0};
    char cOn = 9;
    int n = -1;
    EXPECT_EQ(0, ax_CalcNumIntUvLineAndLoopWithRetry(m_adTol, m_dT3, adUvTol, m_pFace, adS, adE, &cOn, &n));
    EXPECT_EQ(0, cOn);
    EXPECT_EQ(0, n);
}

struct Hit {
    double s;
    AX_ELEMENT* pzUvc;
    double w;
};

int RecordHit(NW_CURVE*, double s, AX_ELEMENT* pzUvc, double w, void* p)
{
    static_cast<std::vector<Hit>*>(p)->push_back({s, pzUvc, w});
    return 0;
}

TEST_F(UvQueryTest, CrossingsOfACurveWithALoopAndItsGaps)
{
    NewPlaneWithHoles();
    double adUvTol[2];
    ASSERT_EQ(0, ax_GetUvTolForFace(m_pFace, adUvTol));
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);  // bottom, right, top, left
    // The loop box: the square (0.1, 0.1)-(0.9, 0.9) widened by the
    // coincidence pair (a tenth of the fine tolerance on this plane).
    int bSet = 0;
    double adBox[4] = {0, 0, 0, 0};
    const double adCoinc[2] = {1e-5, 1e-5};
    ASSERT_EQ(0, ax_CalcLoopMMBox2D(m_adTol, adCoinc, m_vLoop[0], &bSet, adBox, nullptr, nullptr, nullptr));
    ASSERT_EQ(1, bSet);
    const double adExpected[4] = {0.1 - 1e-5, 0.1 - 1e-5, 0.9 + 1e-5, 0.9 + 1e-5};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(adExpected[k], adBox[k], 1e-9);

    struct Case {
        P3 a, b;
        std::vector<std::array<double, 3>> vHit;  // check parameter, u, v on the UV curve
    };
    const Case az[] = {{{0.05, 0.3, 0}, {0.95, 0.3, 0}, {{0.05 / 0.9, 0.1, 0.3}, {0.85 / 0.9, 0.9, 0.3}}},
                       {{0.3, 0.95, 0}, {0.3, 0.5, 0}, {{0.05 / 0.45, 0.3, 0.9}}},
                       {{0.92, 0.05, 0}, {0.99, 0.5, 0}, {}}};
    for (const Case& c : az) {
        NW_CURVE* pzCheck = uvtest::Line(c.a, c.b);
        std::vector<Hit> v;
        ASSERT_EQ(0, ax_CalculateUVIntersectionInLoop(m_adTol, adUvTol, pzCheck, m_vLoop[0], RecordHit, &v));
        ASSERT_EQ(c.vHit.size(), v.size());
        std::sort(v.begin(), v.end(), [](const Hit& x, const Hit& y) { return x.s < y.s; });
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_NEAR(c.vHit[k][0], v[k].s, 1e-7);
            const UV p = PointOf(Curve2DOf(v[k].pzUvc), v[k].w);
            EXPECT_NEAR(c.vHit[k][1], p[0], 1e-7);
            EXPECT_NEAR(c.vHit[k][2], p[1], 1e-7);
        }
        nwFreNbs(&pzCheck);
    }

    // Skipping the left edge leaves the right crossing only.
    NW_CURVE* pzCheck = uvtest::Line({0.05, 0.3, 0}, {0.95, 0.3, 0});
    double adCheckBox[4] = {0.05, 0.3, 0.95, 0.3};
    std::vector<Hit> v;
    AX_ELEMENT* pzLeft = m_vEdge[3];
    ASSERT_EQ(0, ax_CalculateUVIntersectionInLoopWithSkipEdge(m_adTol, adUvTol, adCoinc, 1e-4, pzCheck, adCheckBox,
                                                              nullptr, m_vLoop[0], nullptr, nullptr, 1, &pzLeft, 0,
                                                              RecordHit, &v));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(vUvc[1], v[0].pzUvc);
    nwFreNbs(&pzCheck);

    // The bottom curve cut short at u = 0.8 leaves a gap to the right
    // edge: a crossing of its first half is reported at the bottom curve's
    // end, of its second half at the right curve's start.
    AX_ELEMENT* pzGeom = nullptr;
    ASSERT_EQ(0, ax_GetUvcGeom(vUvc[0], &pzGeom));
    NW_CURVE* pzShort = uvtest::Line({0.1, 0.1, 0}, {0.8, 0.1, 0});
    ASSERT_EQ(0, ax_UpdateUvgGeometry(pzGeom, pzShort));
    nwFreNbs(&pzShort);
    struct GapCase {
        double u;
        size_t iUvc;
        UV at;
    };
    const GapCase azGap[] = {{0.82, 0, {0.8, 0.1}}, {0.88, 1, {0.9, 0.1}}};
    for (const GapCase& c : azGap) {
        NW_CURVE* pz = uvtest::Line({c.u, 0.05, 0}, {c.u, 0.2, 0});
        std::vector<Hit> vGap;
        ASSERT_EQ(0, ax_CalculateUVIntersectionInLoop(m_adTol, adUvTol, pz, m_vLoop[0], RecordHit, &vGap));
        ASSERT_EQ(1u, vGap.size()) << c.u;
        EXPECT_EQ(vUvc[c.iUvc], vGap[0].pzUvc);
        const UV p = PointOf(Curve2DOf(vGap[0].pzUvc), vGap[0].w);
        EXPECT_NEAR(c.at[0], p[0], 1e-9);
        EXPECT_NEAR(c.at[1], p[1], 1e-9);
        EXPECT_NEAR((0.1 - 0.05) / 0.15, vGap[0].s, 1e-7);
        nwFreNbs(&pz);
    }

    // A gap shorter than the zero length of the normalisation but above the
    // coincidence length has no gap line: a curve passing by it still meets
    // the bottom curve (u = 0.899975) and the right one (v = 0.1167).
    pzShort = uvtest::Line({0.1, 0.1, 0}, {0.9 - 5e-6, 0.1, 0});
    ASSERT_EQ(0, ax_UpdateUvgGeometry(pzGeom, pzShort));
    nwFreNbs(&pzShort);
    const double adUvTolWide[2] = {1e-7, 1e-5};
    NW_CURVE* pzAcross = uvtest::Line({0.8999, 0.05, 0}, {0.90005, 0.15, 0});
    std::vector<Hit> vAcross;
    {
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, ax_CalculateUVIntersectionInLoop(m_adTol, adUvTolWide, pzAcross, m_vLoop[0], RecordHit,
                                                      &vAcross));
        EXPECT_EQ("", zPrinted.All()) << "nothing logged";
    }
    std::sort(vAcross.begin(), vAcross.end(), [](const Hit& x, const Hit& y) { return x.s < y.s; });
    ASSERT_EQ(2u, vAcross.size());
    EXPECT_EQ(vUvc[0], vAcross[0].pzUvc);
    EXPECT_EQ(vUvc[1], vAcross[1].pzUvc);
    EXPECT_NEAR(0.5, vAcross[0].s, 1e-6);
    EXPECT_NEAR(0.1 / 0.15, vAcross[1].s, 1e-6);
    nwFreNbs(&pzAcross);
}

TEST_F(UvQueryTest, CrossingCountsOfSegmentsHaveTheParityOfTheStart)
{
    NewPlaneWithHoles();
    double adUvTol[2];
    ASSERT_EQ(0, ax_GetUvTolForFace(m_pFace, adUvTol));
    struct Case {
        UV s, e;
        int nCount;
        char cOn;
    };
    // From inside to the right side: the outer loop once, or the round hole
    // twice and the outer loop once; from outside across the face and the
    // square hole, or the round hole: 2 + 2; the diagonal through two
    // corners of the square hole is turned by 0.4833 rad (to 72.7 degrees),
    // enters the hole at (0.2, 0.31), leaves it at (0.228, 0.4) and the
    // face at (0.383, 0.9): 3; from a point on an edge: on the boundary.
    const Case az[] = {{{0.5, 0.15}, {1.0, 0.15}, 1, 0},   {{0.5, 0.6}, {1.0, 0.6}, 3, 0},
                       {{0.05, 0.3}, {0.95, 0.3}, 4, 0},   {{0.05, 0.6}, {0.95, 0.6}, 4, 0},
                       {{0.15, 0.15}, {0.95, 0.95}, 3, 0}, {{0.3, 0.1}, {0.3, 0.0}, 0, 1}};
    for (const Case& c : az) {
        const double adS[3] = {c.s[0], c.s[1], 0}, adE[3] = {c.e[0], c.e[1], 0};
        char cOn = 9;
        int n = -1;
        ASSERT_EQ(0, ax_CalcNumIntUvLineAndLoopWithRetry(m_adTol, m_dT3, adUvTol, m_pFace, adS, adE, &cOn, &n));
        EXPECT_EQ(c.cOn, cOn);
        EXPECT_EQ(c.nCount, n) << c.s[0] << " " << c.s[1];
    }
}

TEST_F(UvQueryTest, PointsInLoopsAndTheRoughFaceCache)
{
    NewPlaneWithHoles();
    struct Case {
        UV p;
        int aiLoop[3];  // against the outer loop, the square hole, the round hole
        int iFace;
    };
    const Case az[] = {{{0.5, 0.15}, {-1, 1, 1}, 1},
                       {{0.3, 0.3}, {-1, -1, 1}, 0},
                       {{0.65, 0.65}, {-1, 1, -1}, 0},
                       {{0.05, 0.5}, {1, 1, 1}, 0},
                       {{0.4, 0.3}, {-1, 0, 1}, 1}};
    for (const Case& c : az) {
        for (size_t l = 0; l < 3; ++l) {
            int r = 9;
            ASSERT_EQ(0, ax_CheckLoopIncludeUVPnt(c.p.data(), m_vLoop[l], &r));
            EXPECT_EQ(c.aiLoop[l], r) << c.p[0] << " " << c.p[1] << " loop " << l;
        }
        // Filled by the first call (outside points included), used by the next.
        int nLoop = 0;
        int* pnCount = nullptr;
        QVector* pzVector = nullptr;
        ASSERT_EQ(0, ax_PVectorNew(&pzVector));
        int iFill = 9, iUse = 9;
        ASSERT_EQ(0, ax_CheckUvPntIsInFaceRoughly2(m_adTol, c.p.data(), m_pFace, &iFill, &nLoop, &pnCount, pzVector));
        EXPECT_EQ(c.iFace, iFill);
        ASSERT_EQ(3, nLoop);
        int nVector = 0;
        ASSERT_EQ(0, ax_PVectorSize(pzVector, &nVector));
        EXPECT_EQ(pnCount[0] + pnCount[1] + pnCount[2], nVector);
        EXPECT_EQ(4, pnCount[0]);
        EXPECT_EQ(4, pnCount[1]);
        EXPECT_EQ(1, pnCount[2]);
        ASSERT_EQ(0, ax_CheckUvPntIsInFaceRoughly2(m_adTol, c.p.data(), m_pFace, &iUse, &nLoop, &pnCount, pzVector));
        EXPECT_EQ(c.iFace, iUse);
        {
            --pnCount[1];
            EXPECT_EQ(6, ax_CheckUvPntIsInFaceRoughly2(m_adTol, c.p.data(), m_pFace, &iUse, &nLoop, &pnCount,
                                                       pzVector));
        }
        for (int k = 0; k < nVector; ++k) {
            void* p = nullptr;
            ASSERT_EQ(0, ax_PVectorGet(pzVector, k, &p));
            NW_CURVE* pz = static_cast<NW_CURVE*>(p);
            nwFreNbs(&pz);
        }
        ax_PVectorDelete(&pzVector);
        void* p = pnCount;
        ax_free(&p);
    }
    // Loops of unknown type: the first counts as outer, the others as holes.
    for (AX_ELEMENT* pLoop : m_vLoop)
        axtest::BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(-1);
    for (const Case& c : az) {
        int iRough = 9;
        ASSERT_EQ(0, ax_CheckUvPntIsInFaceRoughly(m_adTol, c.p.data(), m_pFace, &iRough));
        EXPECT_EQ(c.iFace, iRough) << c.p[0] << " " << c.p[1];
    }
}

TEST_F(UvQueryTest, LoopInclusionOfHolesAndDisjointLoops)
{
    NewPlaneWithHoles();
    std::vector<int> vCount(3);
    std::vector<NW_CURVE**> vPoly(3, nullptr);
    for (size_t l = 0; l < 3; ++l)
        ASSERT_EQ(0, ax_CreatePolylineFromLoop(0, m_vLoop[l], &vCount[l], &vPoly[l]));
    struct Case {
        size_t iLoop, iOther;
        int iCode, iResult;
    };
    const Case az[] = {{1, 0, 0, 1},  {2, 0, 0, 1},  {0, 1, 0, 0},   {0, 2, 0, 0},
                       {1, 2, 0, 0},  {2, 1, 0, 0},  {1, 1, -1, -1}, {0, 0, -1, -1}};
    for (const Case& c : az) {
        int r = 9;
        EXPECT_EQ(c.iCode, ax_CheckLoopInclude(m_vLoop[c.iLoop], vCount[c.iOther], vPoly[c.iOther], &r));
        EXPECT_EQ(c.iResult, r) << c.iLoop << " in " << c.iOther;
    }
    // Skipping every UV curve but one that lies on the outer loop.
    const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
    int r = 9;
    EXPECT_EQ(-1, ax_CheckLoopInclude2(m_vLoop[0], 3, vUvc.data() + 1, vCount[0], vPoly[0], &r));
    // The inner square's curves seen against the outer loop, and against
    // itself: all on it.
    std::vector<NW_CURVE*> vInner;
    for (AX_ELEMENT* p : UvcsOf(m_vLoop[1]))
        vInner.push_back(const_cast<NW_CURVE*>(Curve2DOf(p)));
    int aiSeen[3] = {9, 9, 9};
    ASSERT_EQ(0, ax_CheckLoopIncludeForAllPoint(4, vInner.data(), vCount[1], vPoly[1], 3, aiSeen));
    EXPECT_EQ(0, aiSeen[0]);
    EXPECT_EQ(1, aiSeen[1]);
    EXPECT_EQ(0, aiSeen[2]);
    ASSERT_EQ(0, ax_CheckLoopIncludePrecisely(4, vInner.data(), vCount[0], vPoly[0], &r));
    EXPECT_EQ(1, r);
    ASSERT_EQ(0, ax_CheckLoopIncludePrecisely(4, vInner.data(), vCount[2], vPoly[2], &r));
    EXPECT_EQ(0, r);
    // The round hole against its own polylines at the doubled tolerance.
    NW_CURVE* pzRound = const_cast<NW_CURVE*>(Curve2DOf(UvcsOf(m_vLoop[2]).at(0)));
    EXPECT_EQ(-1, ax_CheckLoopIncludePrecisely(1, &pzRound, vCount[2], vPoly[2], &r));
    EXPECT_EQ(-1, r);
    for (size_t l = 0; l < 3; ++l)
        ac_FreeNbcArray2(vCount[l], &vPoly[l]);

    // Every midpoint of the square hole's sides on the other chain: a star
    // reaching beyond the hole's corners holds it (its corners are inside),
    // the diamond through the midpoints does not.
    struct Chain {
        std::vector<UV> v;
        int iResult;
    };
    const Chain azChain[] = {{{{0.3, 0.2}, {0.45, 0.15}, {0.4, 0.3}, {0.45, 0.45}, {0.3, 0.4}, {0.15, 0.45},
                               {0.2, 0.3}, {0.15, 0.15}},
                              1},
                             {{{0.3, 0.2}, {0.4, 0.3}, {0.3, 0.4}, {0.2, 0.3}}, 0}};
    for (const Chain& c : azChain) {
        std::vector<NW_CURVE*> vLine;
        for (size_t k = 0; k < c.v.size(); ++k) {
            const UV& a = c.v[k];
            const UV& b = c.v[(k + 1) % c.v.size()];
            vLine.push_back(uvtest::Line({a[0], a[1], 0}, {b[0], b[1], 0}));
        }
        int n = 0;
        NW_CURVE** ap = nullptr;
        ASSERT_EQ(0, ax_CreatePolylineFromUvNbcs(0, static_cast<int>(vLine.size()), vLine.data(), &n, &ap));
        EXPECT_EQ(0, ax_CheckLoopInclude(m_vLoop[1], n, ap, &r));
        EXPECT_EQ(c.iResult, r);
        ac_FreeNbcArray2(n, &ap);
        for (NW_CURVE*& p : vLine)
            nwFreNbs(&p);
    }
}

TEST_F(UvQueryTest, PolylinesChainAndBridgeGaps)
{
    NewPlaneWithHoles();
    // One polyline per UV curve, each ending where the next starts.
    auto ExpectChained = [](int n, NW_CURVE** ap) {
        for (int k = 0; k < n; ++k) {
            const UV e = EndOf(ap[k]), s = StartOf(ap[(k + 1) % n]);
            EXPECT_EQ(e[0], s[0]);
            EXPECT_EQ(e[1], s[1]);
        }
    };
    int n = 0;
    NW_CURVE** ap = nullptr;
    ASSERT_EQ(0, ax_CreatePolylineFromLoop(1, m_vLoop[1], &n, &ap));
    EXPECT_EQ(4, n);
    ExpectChained(n, ap);
    // The hole runs clockwise: from (0.2, 0.2) up to (0.2, 0.4) first.
    EXPECT_NEAR(0.2, StartOf(ap[0])[0], 1e-9);
    EXPECT_NEAR(0.4, EndOf(ap[0])[1], 1e-9);
    ac_FreeNbcArray2(n, &ap);
    // A count with no UV curves behind it is refused, not read.
    n = -1;
    EXPECT_EQ(1, ax_CreatePolylineFromUVCs2(1, 3, nullptr, &n, &ap));
    EXPECT_EQ(nullptr, ap);

    // Plain curves with a gap inside the chain, and one closing it.
    struct Case {
        std::vector<std::array<P3, 2>> vLine;
        int nConnected;
        int iGap;  // index of the gap segment
    };
    const Case az[] = {{{{P3{0, 0, 0}, P3{1, 0, 0}}, {P3{1, 0.1, 0}, P3{0, 0, 0}}}, 3, 1},
                       {{{P3{0, 0, 0}, P3{1, 0, 0}}, {P3{1, 0, 0}, P3{0, 1, 0}}}, 3, 2},
                       {{{P3{0, 0, 0}, P3{1, 0, 0}}, {P3{1, 0, 0}, P3{0, 1, 0}}, {P3{0, 1, 0}, P3{0, 0, 0}}}, 3, -1}};
    for (const Case& c : az) {
        std::vector<NW_CURVE*> v;
        for (const auto& l : c.vLine)
            v.push_back(uvtest::Line(l[0], l[1]));
        const int nCurve = static_cast<int>(v.size());
        ASSERT_EQ(0, ax_CreatePolylineFromUvNbcs(1, nCurve, v.data(), &n, &ap));
        EXPECT_EQ(c.nConnected, n);
        ExpectChained(n, ap);
        if (c.iGap >= 0) {
            EXPECT_EQ(2, ap[c.iGap]->ncpnt);
        }
        ac_FreeNbcArray2(n, &ap);
        ASSERT_EQ(0, ax_CreatePolylineFromUvNbcs(0, nCurve, v.data(), &n, &ap));
        EXPECT_EQ(nCurve, n);
        ac_FreeNbcArray2(n, &ap);
        for (NW_CURVE*& p : v)
            nwFreNbs(&p);
    }

    // UV curves without direction: refused, or all passed over (each met
    // twice by the walk).
    for (AX_ELEMENT* p : UvcsOf(m_vLoop[1]))
        ASSERT_EQ(0, ax_SetUvcDirectionFlag(p, 0));
    EXPECT_EQ(35, ax_CreatePolylineFromLoop2(1, m_vLoop[1], 1e-5, 1, 0, -1.0, nullptr, 100, &n, &ap));
    int nSkipped = -1;
    double dGapUv = -1, dGap3D = -1;
    ASSERT_EQ(0, ax_CreatePolylineFromLoop2(1, m_vLoop[1], 1e-5, 1, 0, -1.0, nullptr, 100, 1, &n, &ap, &nSkipped,
                                            &dGapUv, &dGap3D));
    EXPECT_EQ(0, n);
    EXPECT_EQ(8, nSkipped);
    EXPECT_EQ(0.0, dGapUv);
    ac_FreeNbcArray2(n, &ap);

    // The round hole at a tolerance that asks for more divisions than
    // allowed: refused without retry, done at a doubled tolerance with it.
    {
        EXPECT_EQ(-1, ax_CreatePolylineFromLoop2(0, m_vLoop[2], 1e-8, 0, 0, -1.0, nullptr, 100, &n, &ap));
    }
    ASSERT_EQ(0, ax_CreatePolylineFromLoop2(0, m_vLoop[2], 1e-8, 1, 0, -1.0, nullptr, 100, &n, &ap));
    EXPECT_EQ(1, n);
    // Its vertices on the circle's image (radius 0.15 in UV, fitted to a
    // tenth of the 3D fit tolerance), closed, and within the divisions.
    EXPECT_LE(ap[0]->ncpnt, 4 * 100 + 1);
    EXPECT_GT(ap[0]->ncpnt, 40);
    for (int k = 0; k < ap[0]->ncpnt; ++k) {
        const UV p = PointOf(ap[0], ap[0]->knot[k + 1]);
        EXPECT_NEAR(0.15, std::hypot(p[0] - 0.65, p[1] - 0.65), 1.1e-4);
    }
    EXPECT_EQ(StartOf(ap[0]), EndOf(ap[0]));
    ac_FreeNbcArray2(n, &ap);
}

TEST_F(UvQueryTest, UvTolerancesOfSurfaces)
{
    NewPlaneWithHoles();
    double t0 = 0, t1 = 0, c = 0, z = 0;
    ASSERT_EQ(0, ax_GetModelUVTolerance(ax_GetModel(), 0, &t0));
    ASSERT_EQ(0, ax_GetModelUVTolerance(ax_GetModel(), 1, &t1));
    ASSERT_EQ(0, ax_GetTolByIndex(0, &c));
    ASSERT_EQ(0, ax_GetTolByIndex(1, &z));
    // On the 10 x 10 plane a 3D length l is worth 0.7 l / 10 in u and in v.
    double adUvTol[2];
    ASSERT_EQ(0, ax_GetUvTolForFace(m_pFace, adUvTol));
    EXPECT_DOUBLE_EQ(std::min(t0, std::max(z, 0.07 * c)), adUvTol[0]);
    EXPECT_DOUBLE_EQ(std::min(t1, adUvTol[0]), adUvTol[1]);
    EXPECT_LE(adUvTol[1], adUvTol[0]);
    NF_SURFACE* pzPlane = Plane10();
    double d = 0;
    ax_CalcUVPrmLenFor3DLength(pzPlane, 1.0, &d);
    EXPECT_NEAR(std::hypot(0.07, 0.07), d, 1e-12);
    {
        ax_CalcUVPrmLenFor3DLength(pzPlane, -1.0, &d);
    }
    EXPECT_EQ(t0, d);
    // The plane moves 10 per unit of u and of v: the point tolerance is
    // worth a tenth of it in parameters, scaled to the fine tolerance.
    double adPair[2];
    ASSERT_EQ(0, nfGetTol(adPair, nullptr));
    double adCoinc[2];
    ax_GetSurfTolCoincUv(m_adTol, pzPlane, adCoinc);
    EXPECT_NEAR(m_adTol[0] / 10, adCoinc[0], 1e-12);
    EXPECT_NEAR(m_adTol[0] / 10, adCoinc[1], 1e-12);
    nfFreNbf(&pzPlane);
    // A surface collapsed in u has no coincidence pair of its own.
    std::vector<rectest::PatchPoint> v;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            v.push_back({0, 10.0 * j, 0, 1});
    NF_SURFACE* pzFlat = rectest::MakePatchSurface(2, 2, 2, 2, v, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_GENERAL, 0, 0,
                                                   0, 0, -1);
    {
        ax_GetSurfTolCoincUv(m_adTol, pzFlat, adCoinc);
    }
    EXPECT_EQ(0.1, adCoinc[0]);
    EXPECT_EQ(0.1, adCoinc[1]);
    nfFreNbf(&pzFlat);
}

} // namespace
