// Surface fitting to curves and its deformation step, against surfaces
// sampled from known NURBS on [0, 1] and on ranges that do not start at 0;
// the thin-plate functional against hand-worked energies; the thinning of
// a gap table into targets.
#include "vuq_geometry/interface/fitting/gm_EvaluateFittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToCurves4.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfDeformationFunctional.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_PrepareConstraintPntToFit2.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

// One parameter rectangle, with a name for SCOPED_TRACE. Tests build the same control points over
// different rectangles, so a result that changes from one to the other comes from the handling of
// the knots alone.
struct Range {
    const char* name;
    double u0, u1, v0, v1;
};
// The unit square must stay first. FitsAPlaneToTheBoundaryOfAKnownSurface keeps its fit from that
// pass and compares the later one with it, and other tests take kRanges[0] as [0, 1]^2. The second
// range has lengths 3 and 1.5, so mixing up u and v scales shows too.
const Range kRanges[] = {{"[0, 1]^2", 0.0, 1.0, 0.0, 1.0}, {"[2, 5] x [-1, 0.5]", 2.0, 5.0, -1.0, 0.5}};

// Clamped uniform knots of order p with nSpan spans over [a, b].
std::vector<double> Knots(int p, int nSpan, double a, double b)
{
    // Start and end are each repeated p times and nSpan - 1 knots lie between, which makes 2p +
    // nSpan - 1 knots for p + nSpan - 1 control points. With p = 4 and nSpan = 2 that is a, a, a,
    // a, middle, b, b, b, b: nine knots for five points.
    std::vector<double> v(p, a);
    for (int i = 1; i < nSpan; ++i)
        v.push_back(a + (b - a) * i / nSpan);
    v.insert(v.end(), p, b);
    return v;
}

// A bicubic surface over the range with 2 x 2 spans; bFlat puts every
// control point at z = 0 (a plane in the same parameterisation), otherwise
// z bulges by up to dHeight.
SurfacePtr Bicubic(const Range& r, bool bFlat, double dHeight = 0.3)
{
    // Must equal order + spans - 1 = 4 + 2 - 1 to agree with the knot vectors on the next line.
    const int n = 5;
    const std::vector<double> vU = Knots(4, 2, r.u0, r.u1), vV = Knots(4, 2, r.v0, r.v1);
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // x and y are the plain indices and z depends on them alone, so the control points are
            // the same for every range. The flat and the bulging surface differ only in z.
            const double z = bFlat ? 0.0 : dHeight * std::sin(0.7 * i + 0.3) * std::cos(0.5 * j - 0.2);
            v.insert(v.end(), {static_cast<double>(i), static_cast<double>(j), z, 1.0});
        }
    NF_SURFACE* pz = nullptr;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. That is why the pointer is tested before its flags are set.
    EXPECT_EQ(0, nfStNURB(4, 4, n, n, v.data(), vU.data(), vV.data(), &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// The boundary curve of a surface: direction iDir (0: u runs, v fixed at
// its start or end) as a NURBS curve with the surface's knots.
CurvePtr Boundary(const NF_SURFACE* pz, int iDir, bool bEnd)
{
    const int nu = pz->ucpnt, nv = pz->vcpnt;
    std::vector<double> v, vAll(4 * static_cast<size_t>(nu) * nv);
    EXPECT_EQ(0, nfGetDbl(pz, vAll.data(), nullptr, nullptr));  // v fastest
    const int n = iDir == 0 ? nu : nv;
    for (int k = 0; k < n; ++k) {
        // One index runs with k while the other stays on the first or last row. For a 5 x 5
        // surface with iDir 1 and bEnd, i is 4 and j runs, so the points start at offsets 80, 84,
        // 88, 92 and 96. As the knots are clamped, this outer row of control points is exactly the
        // control polygon of the edge curve.
        const int i = iDir == 0 ? k : (bEnd ? nu - 1 : 0), j = iDir == 0 ? (bEnd ? nv - 1 : 0) : k;
        const double* p = &vAll[4 * (static_cast<size_t>(i) * nv + j)];
        v.insert(v.end(), p, p + 4);
    }
    NW_CURVE* pc = nullptr;
    EXPECT_EQ(0, nwStNURB(iDir == 0 ? pz->uord : pz->vord, n, v.data(), iDir == 0 ? pz->uknot : pz->vknot, &pc));
    if (pc != nullptr)
        pc->clsflg = 0;
    return CurvePtr(pc);
}

// Gives each test a model with known tolerances and freshly initialised fitting parameters, plus
// two evaluators. Eval supplies target points, and CurveGap checks a fit without using the gap
// that the fitting itself reports.
class SurfaceFitting : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-9));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-3));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        gm_InitAllParams4FittingSurface();
    }
    void TearDown() override
    {
        // OneTrialHandsOutTheMeasuredCopy lowers the trial limit and does not restore it itself;
        // that is left to this call, so that later tests do not inherit it.
        gm_InitAllParams4FittingSurface();
        axtest::KernelModelFixture::TearDown();
    }
    void Eval(const NF_SURFACE* pz, double u, double v, double ad[3]) const
    {
        const ZB_TOL z{m_adTol[0], m_adTol[1], m_adTol[2]};
        ASSERT_EQ(0, nfGtPtVc(&z, 0, u, v, pz, ad, nullptr, nullptr));
    }
    // Largest distance from dense curve samples to dense surface-boundary
    // samples: an independent measure of how well the surface meets them.
    double CurveGap(const NF_SURFACE* pz, const std::vector<CurvePtr>& vCurve) const
    {
        const ZB_TOL z{m_adTol[0], m_adTol[1], m_adTol[2]};
        // The valid range runs from knot[order - 1] to knot[number of control points]. For order 4
        // with five points these are entries 3 and 5 of nine, on either side of the single inner
        // knot.
        const double u0 = pz->uknot[pz->uord - 1], u1 = pz->uknot[pz->ucpnt];
        const double v0 = pz->vknot[pz->vord - 1], v1 = pz->vknot[pz->vcpnt];
        std::vector<std::array<double, 3>> vS;
        const int nS = 20000;
        // Each step adds one point on each of the four edges, 80004 in all. The nearest sample is
        // never closer than the edge itself, so coarse sampling can only enlarge a distance; the
        // fine step keeps that surplus small against the tolerances used by the callers.
        for (int k = 0; k <= nS; ++k) {
            const double s = static_cast<double>(k) / nS;
            for (const auto& uv : {std::array<double, 2>{u0 + s * (u1 - u0), v0}, {u0 + s * (u1 - u0), v1},
                                   {u0, v0 + s * (v1 - v0)}, {u1, v0 + s * (v1 - v0)}}) {
                std::array<double, 3> p{};
                EXPECT_EQ(0, nfGtPtVc(&z, 0, uv[0], uv[1], pz, p.data(), nullptr, nullptr));
                vS.push_back(p);
            }
        }
        double dMax = 0.0;
        // The measure is one-sided: for each of 101 samples per curve the nearest edge point is
        // found, and the largest of these distances is returned. It does not matter which edge a
        // curve belongs to, or in which direction it runs.
        for (const CurvePtr& c : vCurve) {
            const double t0 = c->knot[c->mord - 1], t1 = c->knot[c->ncpnt];
            for (int k = 0; k <= 100; ++k) {
                double p[3];
                EXPECT_EQ(0, nwGtPtVc(&z, 0, t0 + (t1 - t0) * k / 100.0, c.get(), p, nullptr, nullptr));
                double dMin = 1e300;
                for (const auto& q : vS)
                    dMin = std::min(dMin, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
                dMax = std::max(dMax, dMin);
            }
        }
        return dMax;
    }
    double m_adTol[3] = {};
};

// Start and goal share orders and knots, so the goal can be reached exactly by moving control
// points. A least squares with almost no regularisation must therefore return the goal's control
// points, not merely a nearby shape.
TEST_F(SurfaceFitting, DeformationReproducesASampledSurface)
{
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.name);
        SurfacePtr zGoal = Bicubic(r, false), zStart = Bicubic(r, true);
        std::vector<double> vUv, vPt;
        // 13 x 13 = 169 targets including the edges, against 25 control points, so the samples fix
        // every control point.
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 12; ++j) {
                const double u = r.u0 + (r.u1 - r.u0) * i / 12.0, v = r.v0 + (r.v1 - r.v0) * j / 12.0;
                double p[3];
                Eval(zGoal.get(), u, v, p);
                vUv.insert(vUv.end(), {u, v});
                vPt.insert(vPt.end(), p, p + 3);
            }
        const int n = static_cast<int>(vUv.size() / 2);
        NF_SURFACE* pzOut = nullptr;
        ASSERT_EQ(0, gm_EvaluateFittingSurface(m_adTol, 1e-10, zStart.get(), n, vUv.data(), vPt.data(), &pzOut));
        SurfacePtr zOut(pzOut);
        EXPECT_EQ(0, zOut->uratflg);
        // 100 = 25 control points of 4 numbers each, so the weights are compared as well and must
        // remain 1.
        for (int k = 0; k < 100; ++k)
            EXPECT_NEAR(zGoal->cpnt[k], zOut->cpnt[k], 1e-6) << k;
        // The thin-plate form with a small weight: 3n = 507 and 3N = 75.
        pzOut = nullptr;
        ASSERT_EQ(0, gm_EvaluateFittingSurface2(m_adTol, 0.0, 1e-9, zStart.get(), n, vUv.data(), vPt.data(), &pzOut));
        SurfacePtr zOut2(pzOut);
        for (int k = 0; k < 100; ++k)
            EXPECT_NEAR(zGoal->cpnt[k], zOut2->cpnt[k], 1e-5) << k;
        // No targets: the control points stay.
        pzOut = nullptr;
        // The surface passed here is the curved one and the tension is large. That it still does
        // not move shows that the tension weighs the change of the control points and not the
        // shape itself, which it would otherwise flatten.
        ASSERT_EQ(0, gm_EvaluateFittingSurface(m_adTol, 2.0, zGoal.get(), 0, nullptr, nullptr, &pzOut));
        SurfacePtr zSame(pzOut);
        for (int k = 0; k < 100; ++k)
            EXPECT_NEAR(zGoal->cpnt[k], zSame->cpnt[k], 1e-12) << k;
    }
}

TEST_F(SurfaceFitting, ThinPlateFormRefusesTooManyConstraints)
{
    SurfacePtr z = Bicubic(kRanges[0], true);
    // Only the number of targets matters here, so one parameter point is repeated. Each target
    // counts three constraints: 834 give 2502 and are refused, 833 give 2499 and are accepted.
    std::vector<double> vUv(2 * 834, 0.5), vPt(3 * 834, 0.0);
    NF_SURFACE* pzOut = nullptr;
    EXPECT_EQ(-100, gm_EvaluateFittingSurface2(m_adTol, 0.0, 1.0, z.get(), 834, vUv.data(), vPt.data(), &pzOut));
    // A refusal must leave the pointer null, which also lets the next call use the same variable.
    EXPECT_EQ(nullptr, pzOut);
    EXPECT_EQ(0, gm_EvaluateFittingSurface2(m_adTol, 0.0, 1.0, z.get(), 833, vUv.data(), vPt.data(), &pzOut));
    nfFreNbf(&pzOut);
}

// The change u^2 (control points 0, 0, c in u, linear in v) has the energy
// of S_uu^2 = 4 over the range: 4 on [0, 1]^2, 8 on [0, 2] x [0, 1] and on
// [3, 5] x [1, 2].
TEST_F(SurfaceFitting, ThinPlateFunctionalMatchesHandWorkedEnergy)
{
    struct Case {
        double u0, u1, v0, v1, energy;
    };
    for (const Case& c : {Case{0, 1, 0, 1, 4.0}, Case{0, 2, 0, 1, 8.0}, Case{3, 5, 1, 2, 8.0}}) {
        SCOPED_TRACE(std::to_string(c.u0) + " " + std::to_string(c.u1));
        const double h = c.u1 - c.u0;
        // (u - u0)^2 in Bernstein form over [u0, u1]: 0, 0, h^2.
        const double adZ[3] = {0.0, 0.0, h * h};
        std::vector<double> v;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                v.insert(v.end(), {0.0, 0.0, adZ[i], 1.0});
        const double adU[6] = {c.u0, c.u0, c.u0, c.u1, c.u1, c.u1}, adV[4] = {c.v0, c.v0, c.v1, c.v1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(3, 2, 3, 2, v.data(), adU, adV, &pz));
        SurfacePtr z(pz);
        std::vector<double> vF(36);
        ASSERT_EQ(0, gm_GetNbfDeformationFunctional(m_adTol, z.get(), vF.data()));
        // The energy is the quadratic form of the z values with the 6 x 6 matrix, rows and columns
        // numbered with v fastest. Only points 4 and 5 have z other than 0, so four entries count.
        // For h = 2 each z is 4 and those entries must sum to 0.5, as 16 * 0.5 = 8.
        double dE = 0.0;
        for (int a = 0; a < 6; ++a)
            for (int b = 0; b < 6; ++b)
                dE += v[4 * a + 2] * vF[a * 6 + b] * v[4 * b + 2];
        EXPECT_NEAR(c.energy, dE, 1e-5);
    }
}

TEST_F(SurfaceFitting, ConstraintPointsThinOneGrevilleCell)
{
    SurfacePtr z = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});  // bilinear: M = 4, one cell inside
    struct Case {
        const char* name;
        int n;
        std::vector<int> overGap;
        std::vector<int> chosen;
    };
    // With M = 4, fewer than 8 points are all kept; 12 points are thinned with a step of 12 / 4 =
    // 3. A point with a gap is added together with both neighbours: 4 brings 3 and 5, and 11
    // brings 10 and, round the end, 0. Points picked twice appear once, and the order stays
    // ascending.
    const Case aCase[] = {
        {"fewer than 2M: all", 7, {}, {0, 1, 2, 3, 4, 5, 6}},
        {"3M: every third", 12, {}, {0, 3, 6, 9}},
        {"3M, gap at the last: wraps to the first", 12, {11}, {0, 3, 6, 9, 10, 11}},
        {"3M, gap inside", 12, {4}, {0, 3, 4, 5, 6, 9}},
        {"empty", 0, {}, {}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.name);
        std::vector<double> vCrv, vSrf, vUv, vGap;
        for (int k = 0; k < c.n; ++k) {
            // Each point gets its own u, from 0.1 up to 0.65 for twelve points, so that u alone
            // tells which input point an output row came from.
            const double u = 0.1 + 0.05 * k;
            const bool bOver = std::count(c.overGap.begin(), c.overGap.end(), k) > 0;
            vCrv.insert(vCrv.end(), {u, 0.5, bOver ? 0.1 : 0.0});
            vSrf.insert(vSrf.end(), {u, 0.5, 0.0});
            vUv.insert(vUv.end(), {u, 0.5});
            vGap.push_back(bOver ? 0.1 : 0.0);
        }
        // The input table only borrows the vectors' storage and must not go to gm_FreeGapTable.
        // The output table is filled by the call and is freed on each pass.
        GR_GAP_TABLE zIn;
        gm_InitializeGapTable(&zIn);
        zIn.count = c.n;
        zIn.slot3 = vCrv.data();
        zIn.slot5 = vSrf.data();
        zIn.uvs = vUv.data();
        zIn.slot6 = vGap.data();
        for (int iForm = 0; iForm < 2; ++iForm) {
            GR_GAP_TABLE zOut;
            gm_InitializeGapTable(&zOut);
            // A single curve holding all the points, so thinning curve by curve has to choose the
            // same points as thinning the whole table.
            const int aiPoints[1] = {c.n};
            ASSERT_EQ(0, iForm == 0 ? gm_PrepareConstraintPntToFit2(m_adTol, z.get(), &zIn, &zOut)
                                    : st_PrepareConstraintPntToFit1(m_adTol, z.get(), 1, aiPoints, &zIn, &zOut));
            // Fatal on purpose: the loop below indexes c.chosen by the output count, which must
            // agree first.
            ASSERT_EQ(static_cast<int>(c.chosen.size()), zOut.count);
            for (int k = 0; k < zOut.count; ++k)
                EXPECT_DOUBLE_EQ(vUv[2 * c.chosen[k]], zOut.uvs[2 * k]) << k;
            gm_FreeGapTable(&zOut);
        }
    }
}

// The same fit on [0, 1]^2 and on a range that does not start at 0: the
// gaps are measured on a normalised copy and their (u, v) brought back, so
// the tension form, which does not depend on the range, fits the same
// surface on both.
TEST_F(SurfaceFitting, FitsAPlaneToTheBoundaryOfAKnownSurface)
{
    SurfacePtr zUnitFit;
    for (const Range& r : kRanges) {
        for (const int bRaise : {0, 1}) {
            SCOPED_TRACE(std::string(r.name) + (bRaise ? " thin-plate" : " tension"));
            SurfacePtr zGoal = Bicubic(r, false), zStart = Bicubic(r, true);
            std::vector<CurvePtr> vCurve;
            // The edges follow one another round the rectangle: v start, u end, v end, u start.
            // Each curve still runs with increasing parameter, so the last two point against the
            // sense of the chain.
            vCurve.push_back(Boundary(zGoal.get(), 0, false));
            vCurve.push_back(Boundary(zGoal.get(), 1, true));
            vCurve.push_back(Boundary(zGoal.get(), 0, true));
            vCurve.push_back(Boundary(zGoal.get(), 1, false));
            // Plain pointers for the call; vCurve keeps ownership and has to outlive them.
            std::vector<NW_CURVE*> vp;
            for (auto& c : vCurve)
                vp.push_back(c.get());
            const double a = 0.005;
            NF_SURFACE* pzOut = nullptr;
            double dFirst = -1, dFinal = -1;
            // The looser tolerance of -1 lies below a and no best surface is asked for. Targets
            // are thinned curve by curve, and the bend checks are off.
            const int iRc = gm_FitSurfaceToCurves4(m_adTol, a, -1.0, zStart.get(), 4, vp.data(), 1.0, 0, 0, bRaise, 1,
                                                   1, -1.0, &pzOut, nullptr, &dFirst, &dFinal, nullptr);
            SurfacePtr zOut(pzOut);
            ASSERT_NE(nullptr, pzOut);
            EXPECT_GT(dFirst, 0.1);
            if (bRaise == 0 || iRc == 0) {
                // The surface handed out for a converged fit lies within a.
                EXPECT_EQ(0, iRc);
                EXPECT_LT(dFinal, a);
                EXPECT_LT(CurveGap(zOut.get(), vCurve), a + 1e-4);
            } else {
                // The thin-plate form may stop at its size limit; what it
                // hands out is the last measured surface, closer than the start.
                EXPECT_EQ(-2, iRc);
                EXPECT_LT(dFinal, dFirst);
                EXPECT_NEAR(dFinal, CurveGap(zOut.get(), vCurve), 1e-3);
            }
            // Its range is the input's.
            EXPECT_DOUBLE_EQ(r.u0, zOut->uknot[0]);
            EXPECT_DOUBLE_EQ(r.u1, zOut->uknot[zOut->ucpnt + zOut->uord - 1]);
            EXPECT_DOUBLE_EQ(r.v0, zOut->vknot[0]);
            EXPECT_DOUBLE_EQ(r.v1, zOut->vknot[zOut->vcpnt + zOut->vord - 1]);
            if (bRaise == 0 && r.u0 == 0.0) {
                // The unit fit is kept for the second range. Moving it empties zOut, so nothing
                // after this branch may use zOut.
                zUnitFit = std::move(zOut);
            } else if (bRaise == 0) {
                // The knots map affinely, the control points stay.
                ASSERT_TRUE(zUnitFit);
                ASSERT_EQ(zUnitFit->ucpnt, zOut->ucpnt);
                ASSERT_EQ(zUnitFit->vcpnt, zOut->vcpnt);
                // The unit knot 0.5, for example, has to become 2 + 3 * 0.5 = 3.5 in u and -1 +
                // 1.5 * 0.5 = -0.25 in v.
                for (int k = 0; k < zOut->ucpnt + zOut->uord; ++k)
                    EXPECT_NEAR(r.u0 + (r.u1 - r.u0) * zUnitFit->uknot[k], zOut->uknot[k], 1e-12) << k;
                for (int k = 0; k < zOut->vcpnt + zOut->vord; ++k)
                    EXPECT_NEAR(r.v0 + (r.v1 - r.v0) * zUnitFit->vknot[k], zOut->vknot[k], 1e-12) << k;
                for (int k = 0; k < 4 * zOut->ucpnt * zOut->vcpnt; ++k)
                    EXPECT_NEAR(zUnitFit->cpnt[k], zOut->cpnt[k], 1e-9) << k;
            }
            // A surface already within a: nothing handed out.
            NF_SURFACE* pzAgain = nullptr;
            dFirst = -1;
            EXPECT_EQ(-1, gm_FitSurfaceToCurves4(m_adTol, a, -1.0, zGoal.get(), 4, vp.data(), 1.0, 0, 0, bRaise, 1, 1,
                                                 -1.0, &pzAgain, nullptr, &dFirst, nullptr, nullptr));
            EXPECT_EQ(nullptr, pzAgain);
            EXPECT_LT(dFirst, a);
        }
    }
}

TEST_F(SurfaceFitting, OneTrialHandsOutTheMeasuredCopy)
{
    const Range& r = kRanges[0];
    SurfacePtr zGoal = Bicubic(r, false), zStart = Bicubic(r, true);
    // The only trial measures the gap and the limit then stops the run before any control point
    // moves. Hence the first and final gaps are equal, the result is -100, and the surface handed
    // out has the control points of the start.
    ASSERT_EQ(0, gm_SetMaxIteration4FittingSurface(1));
    std::vector<CurvePtr> vCurve;
    vCurve.push_back(Boundary(zGoal.get(), 0, false));
    vCurve.push_back(Boundary(zGoal.get(), 1, true));
    vCurve.push_back(Boundary(zGoal.get(), 0, true));
    vCurve.push_back(Boundary(zGoal.get(), 1, false));
    std::vector<NW_CURVE*> vp;
    for (auto& c : vCurve)
        vp.push_back(c.get());
    NF_SURFACE* pzOut = nullptr;
    double dFirst = -1, dFinal = -1;
    EXPECT_EQ(-100, gm_FitSurfaceToCurves2(m_adTol, 0.005, zStart.get(), 4, vp.data(), 0, 1.0, &pzOut, &dFirst,
                                           &dFinal));
    SurfacePtr zOut(pzOut);
    ASSERT_NE(nullptr, pzOut);
    EXPECT_DOUBLE_EQ(dFirst, dFinal);
    for (int k = 0; k < 100; ++k)
        EXPECT_DOUBLE_EQ(zStart->cpnt[k], zOut->cpnt[k]);
    // Bad arguments are refused.
    EXPECT_EQ(1, gm_FitSurfaceToCurves(m_adTol, 0.005, zStart.get(), 4, vp.data(), 0, 1.0, nullptr, nullptr));
    EXPECT_EQ(1, gm_FitSurfaceToCurves(m_adTol, 0.005, zStart.get(), 0, vp.data(), 0, 1.0, &pzOut, nullptr));
}

} // namespace
