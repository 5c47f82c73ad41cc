// Analytic face merging on factory-built faces and surfaces about the z
// axis: the joined revolution is checked by sampling it (radius, heights,
// the angle it sweeps, the side its normal points to), and a refused merge
// must leave both faces and their surfaces exactly as they were.
#include "vuq_cleaner/topology_repair/ax_mrgfac.h"

#include "vuq_element/factory/FacePairTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/analytic/ax_gtcscy.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using geotest::SurfacePtr;

const double kR = 2.0;
const double kDeg = 180.0 / M_PI;

// The surface with its analytic type and rotation parameter, its form
// attached.
SurfacePtr Typed(SurfacePtr p, int iType, int iRot)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(0, ac_SetNbfType(p.get(), iType));
    EXPECT_EQ(0, ac_SetNbfRotationParam(p.get(), iRot));
    EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, p.get()));
    return p;
}

// The cylinder patch about the axis x = x0, y = 0 from angle a0 to a1
// (radians) in u, heights 0 to 1 in v (1 to 0 when bInward: the normal
// then points to the axis).
SurfacePtr Cyl(double a0, double a1, double r = kR, double x0 = 0.0, bool bInward = false)
{
    const int nSeg = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (M_PI / 2) - 1e-9)));
    return Typed(geotest::Cylinder({x0, 0, 0}, r, a0, a1, bInward ? 1 : 0, bInward ? 0 : 1, nSeg), 2, 0);
}

// The patch run clockwise (from a1 back to a0) and down the height: its
// normal is still outward, its axis points down.
SurfacePtr CylDown(double a0, double a1)
{
    return Typed(geotest::Cylinder({0, 0, 0}, kR, a1, a0, 1, 0, 2), 2, 0);
}

// The same patch turning in v (u runs down the height), its normal outward.
SurfacePtr CylRotInV(double a0, double a1, double r = kR)
{
    SurfacePtr p = geotest::Cylinder({0, 0, 0}, r, a0, a1, 1, 0, 2);
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfTrpNbf(p.get(), &pz));
    return Typed(SurfacePtr(pz), 2, 1);
}

// A surface of revolution about z: the profile turned from angle a0 to
// a1 (radians), turning in v.
SurfacePtr Revolved(NW_CURVE* pzProfile, double a0, double a1, int iType)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
    const double adO[3] = {0, 0, 0}, adN[3] = {0, 0, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfRvlNbs(&z, adO, adN, a1 - a0, pzProfile, &pz));
    nwFreNbs(&pzProfile);
    // Turned to its start angle about z.
    const double c = std::cos(a0), s = std::sin(a0);
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i) {
        double* q = pz->cpnt + 4 * i;
        const double x = q[0], y = q[1];
        q[0] = c * x - s * y;
        q[1] = s * x + c * y;
    }
    return Typed(SurfacePtr(pz), iType, 1);
}

// The sphere of radius kR about the origin between the polar angles p0 and
// p1 (radians from +z), turning from a0 to a1.
SurfacePtr SphereZone(double p0, double p1, double a0, double a1)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
    const double adC[3] = {0, 0, 0}, adU[3] = {0, 0, kR}, adV[3] = {kR, 0, 0};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&z, adC, adU, adV, p0, p1, &pzArc));
    return Revolved(pzArc, a0, a1, 4);
}

// The torus of major radius 3 and minor radius 1 about z, its tube from
// t0 to t1 (radians from the outer equator towards +z), turning from a0 to
// a1.
SurfacePtr TorusPatch(double a0, double a1, double t0 = 0, double t1 = 2 * M_PI)
{
    double adTol[3];
    EXPECT_EQ(0, ax_GetTol(adTol));
    const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
    const double adC[3] = {3, 0, 0}, adU[3] = {1, 0, 0}, adV[3] = {0, 0, 1};
    NW_CURVE* pzArc = nullptr;
    EXPECT_EQ(0, nwCvCrNb(&z, adC, adU, adV, t0, t1, &pzArc));
    return Revolved(pzArc, a0, a1, 5);
}

// What sampling a revolution about z shows: the angle swept along its
// rotation direction (degrees) from its start angle, the heights it spans,
// the largest distance from the radius (dRadius + dSlope z for a cone),
// and whether du x dv points away
// from the axis (from the centre for a sphere) everywhere sampled.
struct Revolution {
    double dStart = 0, dSweep = 0, dZMin = 1e9, dZMax = -1e9, dRadiusError = 0;
    bool bOutward = true;
};

Revolution Sample(const NF_SURFACE* pz, int iRot, double dRadius, bool bFromCentre, double dSlope = 0.0)
{
    Revolution z;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    const ZB_TOL zTol{1e-4, 1e-12, 1e-3};
    const int n = 64, m = 8;
    double dLast = 0;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= m; ++j) {
            const double t = double(i) / n, w = double(j) / m;
            const double u = iRot == 0 ? u0 + t * (u1 - u0) : u0 + w * (u1 - u0);
            const double v = iRot == 0 ? v0 + w * (v1 - v0) : v0 + t * (v1 - v0);
            double p[3], du[3], dv[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 3, u, v, pz, p, du, dv));
            const double dRho = bFromCentre ? std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2])
                                            : std::hypot(p[0], p[1]);
            z.dRadiusError = std::max(z.dRadiusError, std::fabs(dRho - dRadius - dSlope * p[2]));
            z.dZMin = std::min(z.dZMin, p[2]);
            z.dZMax = std::max(z.dZMax, p[2]);
            const double nx = du[1] * dv[2] - du[2] * dv[1], ny = du[2] * dv[0] - du[0] * dv[2],
                         nz = du[0] * dv[1] - du[1] * dv[0];
            const double dOut = nx * p[0] + ny * p[1] + (bFromCentre ? nz * p[2] : 0.0);
            // At a pole both the normal and the radial part may vanish.
            if (std::hypot(p[0], p[1]) > 1e-6 && dOut <= 0)
                z.bOutward = false;
            if (j == m / 2 && std::hypot(p[0], p[1]) > 1e-6) {
                const double a = std::atan2(p[1], p[0]) * kDeg;
                if (i == 0) {
                    z.dStart = a;
                } else {
                    double d = a - dLast;
                    d -= 360.0 * std::round(d / 360.0);
                    z.dSweep += d;
                }
                dLast = a;
            }
        }
    }
    return z;
}

class MergeFaceTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }

    // A trimmed surface of the body on the geometry; its surface element.
    AX_ELEMENT* Surface(SurfacePtr p)
    {
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        axtest::BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface()->SetSurfaceForVuqInternalUse(p.release());
        AX_ELEMENT* pSurf = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurf));
        return pSurf;
    }

    // The side of the cylinder of radius kR about z, heights 0 to 1, as two
    // faces: A from angle 0 to 180 degrees on surface pA, B from 180 to 360
    // on pB (turning in v when bBInV), sharing the generators at 0 (m_pSeam)
    // and 180 degrees (m_pSmooth); two discs close the shell.
    void BuildHalves(SurfacePtr pA, SurfacePtr pB, bool bBInV = false)
    {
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
            fptest::SetEdgeCurve(pEdge,
                                 geotest::Arc({0, 0, double(iLevel)}, kR, M_PI * iHalf, M_PI * (iHalf + 1), 2));
            e.push_back(pEdge);
        }
        m_pSeam = b.AddLineEdge(b0, t0);
        m_pSmooth = b.AddLineEdge(b1, t1);
        AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
        m_pShell = pShell;
        m_pA = fptest::AddFaceOnSurface(b, pShell, std::move(pA),
                                        {{e[0], 1, {0, 0}, {1, 0}, 1},
                                         {m_pSmooth, 1, {1, 0}, {1, 1}, 4},
                                         {e[2], -1, {0, 1}, {1, 1}, 2},
                                         {m_pSeam, -1, {0, 0}, {0, 1}, 3}});
        // (angle, height) of the patch as B's (u, v).
        auto uv = [bBInV](double a, double h) {
            return bBInV ? std::array<double, 2>{1 - h, a} : std::array<double, 2>{a, h};
        };
        m_pB = fptest::AddFaceOnSurface(b, pShell, std::move(pB),
                                        {{e[1], 1, uv(0, 0), uv(1, 0), bBInV ? 4 : 1},
                                         {m_pSeam, 1, uv(1, 0), uv(1, 1), bBInV ? 2 : 4},
                                         {e[3], -1, uv(0, 1), uv(1, 1), bBInV ? 3 : 2},
                                         {m_pSmooth, -1, uv(0, 0), uv(0, 1), bBInV ? 1 : 3}});
        fptest::AddFaceOnSurface(b, pShell, Typed(geotest::Plane({-kR, kR, 0}, {2 * kR, 0, 0}, {0, -2 * kR, 0}), 1, -1),
                                 {{e[1], -1, {0, 0.5}, {1, 0.5}, 0}, {e[0], -1, {1, 0.5}, {0, 0.5}, 0}});
        fptest::AddFaceOnSurface(b, pShell, Typed(geotest::Plane({-kR, -kR, 1}, {2 * kR, 0, 0}, {0, 2 * kR, 0}), 1, -1),
                                 {{e[2], 1, {1, 0.5}, {0, 0.5}, 0}, {e[3], 1, {0, 0.5}, {1, 0.5}, 0}});
    }

    // Every control point, knot and flag of the face's surface, and the
    // uv-curves of its loops.
    std::vector<double> State(AX_ELEMENT* pFace)
    {
        const NF_SURFACE* pz = fptest::SurfaceOf(pFace);
        std::vector<double> v = {double(pz->rotprm), double(pz->uclsflg), double(pz->vclsflg),
                                 double(pz->ucpnt), double(pz->vcpnt)};
        v.insert(v.end(), pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        v.insert(v.end(), pz->uknot, pz->uknot + pz->uord + pz->ucpnt);
        v.insert(v.end(), pz->vknot, pz->vknot + pz->vord + pz->vcpnt);
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            v.push_back(double(BrepListOf(pLoop, AX_LIST_LOOP_UVC).size()));
        return v;
    }

    int Count(int iList) { return axtest::BrepCount(m_pzBody, iList); }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pA = nullptr;
    AX_ELEMENT* m_pB = nullptr;
    AX_ELEMENT* m_pSeam = nullptr;
    AX_ELEMENT* m_pSmooth = nullptr;
    AX_ELEMENT* m_pShell = nullptr;
};

// Two cylinder patches about z joined: the closed flag in u (the rotation
// direction of surface 1), the angle swept from the start, radius and
// heights, and the normal on the side of surface 1's. The gap case leaves 0.0002 rad
// (0.0004 along the circle, below the fit tolerance 0.001) open.
TEST_F(MergeFaceTest, CylinderPatchesJoinIntoOneSweep)
{
    const double kGap = 0.0002;
    struct Case {
        const char* acName;
        double a0, a1, b0, b1;
        int iClosed;
        double dStart, dSweep;
        bool bInward;
    } const aCase[] = {
        {"halves", 0, M_PI, M_PI, 2 * M_PI, 1, 180, 360, false},
        {"quarters", 0, M_PI / 2, M_PI / 2, M_PI, -1, 0, 180, false},
        {"second before the first", M_PI / 2, M_PI, 0, M_PI / 2, -1, 0, 180, false},
        {"gap below the fit tolerance", 0, M_PI, M_PI, 2 * M_PI - kGap, 1, 180, 360, false},
        // Turned round to keep the normal on the axis side.
        {"quarters facing the axis", 0, M_PI / 2, M_PI / 2, M_PI, -1, 180, -180, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pz = nullptr;
        int iU = -9, iV = -9;
        ASSERT_EQ(0, JoinTwoCylinder(1, 1, Surface(Cyl(c.a0, c.a1, kR, 0, c.bInward)),
                                     Surface(Cyl(c.b0, c.b1, kR, 0, c.bInward)), &pz, &iU, &iV));
        SurfacePtr p(pz);
        EXPECT_EQ(c.iClosed, iU);
        const Revolution z = Sample(p.get(), 0, kR, false);
        EXPECT_LT(z.dRadiusError, 1e-3);
        EXPECT_NEAR(0.0, z.dZMin, 1e-9);
        EXPECT_NEAR(1.0, z.dZMax, 1e-9);
        EXPECT_NEAR(c.dSweep, z.dSweep, 1e-6);
        EXPECT_NEAR(0.0, std::remainder(z.dStart - c.dStart, 360.0), 1e-6);
        EXPECT_EQ(!c.bInward, z.bOutward);
    }
}

// Cylinders that are not one surface are refused with the code of the
// first failed test, as is a pair whose faces' orientation does not match
// their normals.
TEST_F(MergeFaceTest, CylindersOffTheAxisOrOfAnotherRadiusAreRefused)
{
    struct Case {
        const char* acName;
        SurfacePtr (*pf)();
        int iDir2;
        int iRc;
    } const aCase[] = {
        {"another radius", [] { return Cyl(M_PI, 2 * M_PI, 2.5); }, 1, 1},
        {"off the axis", [] { return Cyl(M_PI, 2 * M_PI, kR, 0.5); }, 1, 2},
        {"equal flags, other direction", [] { return Cyl(M_PI, 2 * M_PI); }, -1, 1},
        {"other flags, equal direction", [] { return Cyl(M_PI, 2 * M_PI, kR, 0, true); }, 1, 2},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pz = nullptr;
        int iU = -9, iV = -9;
        EXPECT_EQ(c.iRc, JoinTwoCylinder(1, c.iDir2, Surface(Cyl(0, M_PI)), Surface(c.pf()), &pz, &iU, &iV));
        EXPECT_EQ(nullptr, pz);
    }
}

// A second surface turning in v is aligned on a copy: the join is the same
// as with one turning in u, and the second surface keeps its own
// parameters; the copy is gone again.
TEST_F(MergeFaceTest, SecondSurfaceIsAlignedOnACopy)
{
    AX_ELEMENT* pSurf2 = Surface(CylRotInV(M_PI, 2 * M_PI));
    NF_SURFACE* pzBefore = nullptr;
    NF_SURFACE* pz2 = nullptr;
    ASSERT_EQ(0, ax_GetSurfGeometryPtr(pSurf2, &pz2));
    ASSERT_EQ(0, nfCpyNbf(pz2, &pzBefore));
    SurfacePtr pBefore(pzBefore);
    AX_ELEMENT* pSurf1 = Surface(Cyl(0, M_PI));
    const int nTSur = Count(AX_LIST_BODY_TSUR);

    NF_SURFACE* pz = nullptr;
    int iU = -9, iV = -9;
    ASSERT_EQ(0, JoinTwoCylinder(1, 1, pSurf1, pSurf2, &pz, &iU, &iV));
    SurfacePtr p(pz);
    EXPECT_EQ(1, iU);
    const Revolution z = Sample(p.get(), 0, kR, false);
    EXPECT_NEAR(360.0, z.dSweep, 1e-6);
    EXPECT_TRUE(z.bOutward);

    EXPECT_EQ(nTSur, Count(AX_LIST_BODY_TSUR));
    ASSERT_EQ(0, ax_GetSurfGeometryPtr(pSurf2, &pz2));
    EXPECT_EQ(1, pz2->rotprm);
    ASSERT_EQ(pBefore->ucpnt, pz2->ucpnt);
    ASSERT_EQ(pBefore->vcpnt, pz2->vcpnt);
    for (int i = 0; i < 4 * pz2->ucpnt * pz2->vcpnt; ++i)
        EXPECT_EQ(pBefore->cpnt[i], pz2->cpnt[i]);
}

// A second patch whose axis points the other way is turned round (on the
// copy) before the join: the same half cylinder as from two patches alike.
TEST_F(MergeFaceTest, AntiparallelAxesAreTurnedRound)
{
    AX_ELEMENT* pSurf2 = Surface(CylDown(M_PI / 2, M_PI));
    double o[3], u[3], v[3], n[3], h = 0, r = 0, a = 0;
    int iInOut = 0;
    ASSERT_EQ(0, ax_gtcscy(1, pSurf2, o, u, v, n, &h, &r, &a, &iInOut));
    EXPECT_NEAR(-1.0, n[2], 1e-9);
    NF_SURFACE* pz = nullptr;
    int iU = -9, iV = -9;
    ASSERT_EQ(0, JoinTwoCylinder(1, 1, Surface(Cyl(0, M_PI / 2)), pSurf2, &pz, &iU, &iV));
    SurfacePtr p(pz);
    EXPECT_EQ(-1, iU);
    const Revolution z = Sample(p.get(), 0, kR, false);
    EXPECT_LT(z.dRadiusError, 1e-3);
    EXPECT_NEAR(0.0, z.dStart, 1e-6);
    EXPECT_NEAR(180.0, z.dSweep, 1e-6);
    EXPECT_NEAR(0.0, z.dZMin, 1e-9);
    EXPECT_NEAR(1.0, z.dZMax, 1e-9);
    EXPECT_TRUE(z.bOutward);
}

// Two spheres always join into a full turn; the zone spans from the
// smaller to the larger polar angle of the two.
TEST_F(MergeFaceTest, SpheresJoinIntoAFullTurnOverBothZones)
{
    struct Case {
        const char* acName;
        double p0, p1, q0, q1, b0, b1;
        double dZMin, dZMax;
    } const aCase[] = {
        {"two halves pole to pole", 0, M_PI, 0, M_PI, M_PI, 2 * M_PI, -kR, kR},
        {"an upper zone and a taller one", 0, M_PI / 3, 0, M_PI / 2, M_PI / 2, M_PI, 0, kR},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pz = nullptr;
        int iU = -9, iV = -9;
        ASSERT_EQ(0, JoinTwoSphere(1, 1, Surface(SphereZone(c.p0, c.p1, 0, M_PI / 2)),
                                   Surface(SphereZone(c.q0, c.q1, c.b0, c.b1)), &pz, &iU, &iV));
        SurfacePtr p(pz);
        EXPECT_EQ(1, iV);
        const Revolution z = Sample(p.get(), 1, kR, true);
        EXPECT_LT(z.dRadiusError, 1e-3);
        EXPECT_NEAR(360.0, z.dSweep, 1e-6);
        EXPECT_NEAR(c.dZMin, z.dZMin, 1e-6);
        EXPECT_NEAR(c.dZMax, z.dZMax, 1e-6);
        EXPECT_TRUE(z.bOutward);
    }
}

// Two half tori: closed along the rotation, and across it (the tube)
// when their tube ranges together make a full turn; otherwise the tube
// spans both ranges.
TEST_F(MergeFaceTest, HalfToriJoinOverBothTubeRanges)
{
    struct Case {
        const char* acName;
        double t0, t1, s0, s1;
        int iClosedAcross;
        double dZMin, dZMax;
    } const aCase[] = {
        {"whole tubes", 0, 2 * M_PI, 0, 2 * M_PI, 1, -1, 1},
        {"tubes overlapping to a full turn", 0, 1.2 * M_PI, M_PI, 2 * M_PI, 1, -1, 1},
        {"upper tubes", 0, M_PI / 2, 0, M_PI, -1, 0, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pz = nullptr;
        int iU = -9, iV = -9;
        ASSERT_EQ(0, JoinTwoTorus(1, 1, Surface(TorusPatch(0, M_PI, c.t0, c.t1)),
                                  Surface(TorusPatch(M_PI, 2 * M_PI, c.s0, c.s1)), &pz, &iU, &iV));
        SurfacePtr p(pz);
        EXPECT_EQ(c.iClosedAcross, iU);
        EXPECT_EQ(1, iV);
        const Revolution z = Sample(p.get(), 1, 3.0, false);
        EXPECT_NEAR(360.0, z.dSweep, 1e-6);
        EXPECT_NEAR(c.dZMin, z.dZMin, 1e-3);
        EXPECT_NEAR(c.dZMax, z.dZMax, 1e-3);
    }
}

// Two half cones of half angle 45 degrees about z, apex at the origin,
// heights 1 to 2 (the second from 0.5 to 2): one full cone over both
// height ranges, radius = height.
TEST_F(MergeFaceTest, HalfConesJoinOverBothHeightRanges)
{
    auto cone = [](double z0, double a0, double a1) {
        return Revolved(geotest::Line({z0, 0, z0}, {2, 0, 2}).release(), a0, a1, 3);
    };
    SurfacePtr pFirst = cone(1, 0, M_PI);
    // Its normal faces the axis.
    const bool bOutward = Sample(pFirst.get(), 1, 0.0, false, 1.0).bOutward;
    EXPECT_FALSE(bOutward);
    NF_SURFACE* pz = nullptr;
    int iU = -9, iV = -9;
    ASSERT_EQ(0, JoinTwoCone(1, 1, Surface(std::move(pFirst)), Surface(cone(0.5, M_PI, 2 * M_PI)), &pz, &iU, &iV));
    SurfacePtr p(pz);
    EXPECT_EQ(1, iV);
    const Revolution z = Sample(p.get(), 1, 0.0, false, 1.0);
    EXPECT_LT(z.dRadiusError, 1e-3);
    EXPECT_NEAR(360.0, z.dSweep, 1e-6);
    EXPECT_NEAR(0.5, z.dZMin, 1e-6);
    EXPECT_NEAR(2.0, z.dZMax, 1e-6);
    EXPECT_EQ(bOutward, z.bOutward);
}

// The two half faces become one new face beside them: on a closed
// cylinder of the whole side, in the shell of face A with its direction,
// both outer loops in its one loop; A and B stay as they were.
TEST_F(MergeFaceTest, HalfFacesMergeIntoANewFaceBesideThem)
{
    BuildHalves(Cyl(0, M_PI), Cyl(M_PI, 2 * M_PI));
    const std::vector<double> vA = State(m_pA), vB = State(m_pB);
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_mrgfac(m_pA, m_pB, &pNew));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(5, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(vA, State(m_pA));
    EXPECT_EQ(vB, State(m_pB));

    const NF_SURFACE* pz = fptest::SurfaceOf(pNew);
    int iType = -1, iClosed = -9;
    EXPECT_EQ(0, ac_GetNbfType(pz, &iType));
    EXPECT_EQ(2, iType);
    EXPECT_EQ(0, ac_GetNbfOpnCls(pz, 0, &iClosed));
    EXPECT_EQ(1, iClosed);
    const Revolution z = Sample(pz, 0, kR, false);
    EXPECT_NEAR(360.0, z.dSweep, 1e-6);
    EXPECT_TRUE(z.bOutward);

    const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pNew, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(8u, BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
    const std::vector<AX_ELEMENT*> vTFace = BrepListOf(pNew, AX_LIST_FACE_TFACE);
    ASSERT_EQ(1u, vTFace.size());
    int iDirNew = 0, iDirA = 0;
    EXPECT_EQ(0, ax_GetTFaceDirection(vTFace[0], &iDirNew));
    EXPECT_EQ(0, ax_GetTFaceDirection(BrepListOf(m_pA, AX_LIST_FACE_TFACE).at(0), &iDirA));
    EXPECT_EQ(iDirA, iDirNew);
    int iCreate = -1, iTrim = -1;
    EXPECT_EQ(0, ax_GetFaceCreateStatus(pNew, &iCreate));
    EXPECT_EQ(0, ax_GetFaceTrimStatus(pNew, &iTrim));
    EXPECT_EQ(3, iCreate);
    EXPECT_EQ(1, iTrim);
}

// A refused merge leaves nothing behind: no face, no trimmed surface, and
// faces A and B with their surfaces as they were, also when B's surface
// had to be turned before the radii could be compared.
TEST_F(MergeFaceTest, RefusedMergeLeavesBothFacesAsTheyWere)
{
    struct Case {
        const char* acName;
        SurfacePtr (*pf)();
        bool bInV;
        int iRc;
    } const aCase[] = {
        {"another radius", [] { return Cyl(M_PI, 2 * M_PI, 2.5); }, false, 1},
        {"another radius, turning in v", [] { return CylRotInV(M_PI, 2 * M_PI, 2.5); }, true, 1},
        {"a plane", [] { return Typed(geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 1, -1); }, false, 99},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        BuildHalves(Cyl(0, M_PI), c.pf(), c.bInV);
        const std::vector<double> vA = State(m_pA), vB = State(m_pB);
        const int nFace = Count(AX_LIST_BODY_FACE), nTSur = Count(AX_LIST_BODY_TSUR);
        AX_ELEMENT* pNew = m_pA;
        EXPECT_EQ(c.iRc, ax_mrgfac(m_pA, m_pB, &pNew));
        EXPECT_EQ(nullptr, pNew);
        EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(nTSur, Count(AX_LIST_BODY_TSUR));
        EXPECT_EQ(vA, State(m_pA));
        EXPECT_EQ(vB, State(m_pB));
    }
}

// When the new face's loops cannot be built (here: neither face has a
// loop left), the new face and its trimmed surface go again and the merge
// answers a code of its own instead of success without a face.
TEST_F(MergeFaceTest, FailedLoopBuildTakesTheNewFaceAway)
{
    BuildHalves(Cyl(0, M_PI), Cyl(M_PI, 2 * M_PI));
    for (AX_ELEMENT* pFace : {m_pA, m_pB})
        ASSERT_EQ(0, ax_dellop(1, BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)));
    const int nFace = Count(AX_LIST_BODY_FACE), nTSur = Count(AX_LIST_BODY_TSUR);
    AX_ELEMENT* pNew = m_pA;
    EXPECT_EQ(AX_MRGFAC_RC_LOOPS, ax_mrgfac(m_pA, m_pB, &pNew));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(nTSur, Count(AX_LIST_BODY_TSUR));
}

// The faces' body takes the new face and trimmed surface, whichever body
// is current, and the current body stays the caller's.
TEST_F(MergeFaceTest, NewFaceGoesToTheFacesBodyNotTheCurrentOne)
{
    BuildHalves(Cyl(0, M_PI), Cyl(M_PI, 2 * M_PI));
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    AX_ELEMENT* pNew = nullptr;
    ASSERT_EQ(0, ax_mrgfac(m_pA, m_pB, &pNew));
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(5, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, axtest::BrepCount(pzOther, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, axtest::BrepCount(pzOther, AX_LIST_BODY_TSUR));
    _AX_BODY* pzOf = nullptr;
    EXPECT_EQ(0, ax_GetElementBody(pNew, &pzOf));
    EXPECT_EQ(m_pzBody, pzOf);
    // A fresh id among the body's trimmed surfaces.
    AX_ELEMENT* pNewTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pNew, &pNewTSur));
    EXPECT_EQ(0, ax_GetElementBody(pNewTSur, &pzOf));
    EXPECT_EQ(m_pzBody, pzOf);
    const int32_t iNewId = BrepIdOf(pNewTSur);
    for (AX_ELEMENT* pTSur : BrepListOf(m_pzBody, AX_LIST_BODY_TSUR))
        if (pTSur != pNewTSur) {
            EXPECT_NE(iNewId, BrepIdOf(pTSur));
        }
    _AX_BODY* pzCurrent = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

// From debug level 6 on the join's result is shown, also a refusal.
TEST_F(MergeFaceTest, AttemptIsShownAtDebugLevel6)
{
    BuildHalves(Cyl(0, M_PI), Cyl(M_PI, 2 * M_PI, 2.5));
    AX_ELEMENT* pNew = nullptr;
    {
        msgtest::MessageCapture zShown(5);
        EXPECT_EQ(1, ax_mrgfac(m_pA, m_pB, &pNew));
        EXPECT_EQ(0, msgtest::MessageCapture::Count("tried to merge"));
    }
    msgtest::MessageCapture zShown(6);
    EXPECT_EQ(1, ax_mrgfac(m_pA, m_pB, &pNew));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("   /ax_mrgfac/   tried to merge cylinders.  rc = (1)\n"));
}

TEST_F(MergeFaceTest, NullArgumentsAreRefused)
{
    BuildHalves(Cyl(0, M_PI), Cyl(M_PI, 2 * M_PI));
    AX_ELEMENT* pNew = m_pA;
    EXPECT_EQ(1, ax_mrgfac(nullptr, m_pB, &pNew));
    EXPECT_EQ(nullptr, pNew);
    EXPECT_EQ(1, ax_mrgfac(m_pA, m_pB, nullptr));
    EXPECT_EQ(1, ax_mrgfac(m_pA, m_pA, &pNew));
    EXPECT_EQ(nullptr, pNew);
    int iPos = 0;
    const double n[3] = {0, 0, 1}, u[3] = {1, 0, 0};
    EXPECT_EQ(1, AdjustVecU(n, u, u, 90, kR, nullptr));
    EXPECT_EQ(0, AdjustVecU(n, u, u, 90, kR, &iPos));
}

// On a quarter cone whose apex is the pole of its surface (u = 0), the
// degenerate edge at the apex stays, while a degenerate edge at the rim
// corner (1, 0, 1) goes with its uv-curve.
TEST_F(MergeFaceTest, OnlyDegenerateEdgesAwayFromThePoleAreRemoved)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pApex = b.AddVertex({0, 0, 0});
    AX_ELEMENT* p1 = b.AddVertex({1, 0, 1});
    AX_ELEMENT* p2 = b.AddVertex({0, 1, 1});
    AX_ELEMENT* pAtApex = b.AddLineEdge(pApex, pApex);
    AX_ELEMENT* pFirst = b.AddLineEdge(pApex, p1);
    AX_ELEMENT* pAtRim = b.AddLineEdge(p1, p1);
    AX_ELEMENT* pRim = b.AddLineEdge(p1, p2);
    fptest::SetEdgeCurve(pRim, geotest::Arc({0, 0, 1}, 1, 0, M_PI / 2, 1));
    AX_ELEMENT* pLast = b.AddLineEdge(p2, pApex);
    for (AX_ELEMENT* pEdge : {pAtApex, pAtRim}) {
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    }
    // u along the generator from the apex, v round the axis.
    SurfacePtr pCone = Revolved(geotest::Line({0, 0, 0}, {1, 0, 1}).release(), 0, M_PI / 2, 3);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, pShell, std::move(pCone),
                                                 {{pFirst, 1, {0, 0}, {1, 0}, 1},
                                                  {pAtRim, 1, {1, 0}, {1, 0}, 0},
                                                  {pRim, 1, {1, 0}, {1, 1}, 4},
                                                  {pLast, 1, {1, 1}, {0, 1}, 2},
                                                  {pAtApex, 1, {0, 1}, {0, 0}, 3}});
    const int32_t iAtApex = BrepIdOf(pAtApex), iAtRim = BrepIdOf(pAtRim);
    ASSERT_EQ(0, st_RemoveNonPoleDgnEdge(pFace));
    AX_ELEMENT* pFound = nullptr;
    EXPECT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iAtApex, &pFound));
    EXPECT_NE(nullptr, pFound);
    pFound = nullptr;
    ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iAtRim, &pFound);
    EXPECT_EQ(nullptr, pFound);
    EXPECT_EQ(4u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
}

// Where the second start vector lies against the end of the first sweep:
// after a gap, at its end within model tolerance 0 (0.01 over radius 2),
// or before it.
TEST_F(MergeFaceTest, AdjustVecUPlacesTheSecondStart)
{
    struct Case {
        double dAngle;  // of U2 about z, degrees
        double dSweep1;
        int iPos;
    } const aCase[] = {
        {90, 90, 0}, {90.2, 90, 0}, {91, 90, 1}, {89, 90, -1}, {180, 90, 1}, {-90, 270, 0}, {0, 360, -1},
    };
    const double n[3] = {0, 0, 1}, u1[3] = {1, 0, 0};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.dAngle) + " after " + std::to_string(c.dSweep1));
        const double a = c.dAngle / kDeg;
        const double u2[3] = {std::cos(a), std::sin(a), 0};
        int iPos = -9;
        ASSERT_EQ(0, AdjustVecU(n, u1, u2, c.dSweep1, kR, &iPos));
        EXPECT_EQ(c.iPos, iPos);
    }
}


}  // namespace
