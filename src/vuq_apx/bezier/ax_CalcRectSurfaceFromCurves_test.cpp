// Rectangular surfaces fitted to curves: the kind of initial surface chosen
// for curves on a plane, a cylinder and a sphere, the circle fit of a
// cylinder candidate against hand-worked values, and final surfaces that
// lie on the curves' shape at a 32 x 32 grid and reach the curves.
#include "vuq_apx/bezier/ax_CalcRectSurfaceFromCurves.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
const double PI = 3.14159265358979323846;

class RectSurfaceTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }
    void TearDown() override
    {
        for (NW_CURVE*& p : m_vpzCurve)
            nwFreNbs(&p);
        axtest::KernelModelFixture::TearDown();
    }
    NW_CURVE* Line(const P3& a, const P3& b)
    {
        const double ad[8] = {a[0], a[1], a[2], 1, b[0], b[1], b[2], 1}, adK[4] = {0, 0, 1, 1};
        NW_CURVE* p = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, 2, ad, adK, 3, 0, &p));
        m_vpzCurve.push_back(p);
        return p;
    }
    // The arc about c in the plane of the unit axes u, v.
    NW_CURVE* Arc(const P3& c, const P3& u, const P3& v, double r, double a0, double a1)
    {
        NW_CIRCLE* pzForm = nullptr;
        EXPECT_EQ(0, ac_CreateCircle(c.data(), u.data(), v.data(), r, std::fmin(a0, a1), std::fmax(a0, a1), &pzForm));
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        NW_CURVE* p = nullptr;
        EXPECT_EQ(0, nwCircleToNURB(&zTol, m_adTol[0], pzForm, &p));
        void* pv = pzForm;
        nwFreGeo(&pv);
        if (a1 < a0) {
            NW_CURVE* q = nullptr;
            EXPECT_EQ(0, nwRevNbs(p, &q));
            nwFreNbs(&p);
            p = q;
        }
        m_vpzCurve.push_back(p);
        return p;
    }
    // Largest value of the shape's distance function over a 32 x 32 grid.
    double Off(const NF_SURFACE* p, const std::function<double(const P3&)>& f) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
        const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
        double d = 0.0;
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 32; ++j) {
                P3 a{};
                EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 31.0, v0 + (v1 - v0) * j / 31.0, p, a.data(),
                                      nullptr, nullptr));
                d = std::fmax(d, f(a));
            }
        return d;
    }
    // Largest distance of 200 points of each curve from the surface, the
    // surface taken as a 200 x 200 grid refined by Newton steps.
    double Reach(const NF_SURFACE* p, const std::vector<NW_CURVE*>& vCurve) const
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        const double u0 = p->uknot[0], u1 = p->uknot[p->ucpnt + p->uord - 1];
        const double v0 = p->vknot[0], v1 = p->vknot[p->vcpnt + p->vord - 1];
        const int n = 200;
        std::vector<P3> vGrid;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                P3 a{};
                nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / n, v0 + (v1 - v0) * j / n, p, a.data(), nullptr, nullptr);
                vGrid.push_back(a);
            }
        double dMax = 0.0;
        for (const NW_CURVE* c : vCurve) {
            const double t0 = c->knot[0], t1 = c->knot[c->ncpnt + c->mord - 1];
            for (int m = 0; m <= 200; ++m) {
                P3 q{};
                nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * m / 200.0, c, q.data(), nullptr, nullptr);
                size_t iBest = 0;
                double dBest = 1e300;
                for (size_t k = 0; k < vGrid.size(); ++k) {
                    const double d = std::hypot(vGrid[k][0] - q[0], vGrid[k][1] - q[1], vGrid[k][2] - q[2]);
                    if (d < dBest) {
                        dBest = d;
                        iBest = k;
                    }
                }
                double u = u0 + (u1 - u0) * static_cast<double>(iBest / (n + 1)) / n;
                double v = v0 + (v1 - v0) * static_cast<double>(iBest % (n + 1)) / n;
                for (int it = 0; it < 20; ++it) {
                    P3 a{}, du{}, dv{};
                    nfGtPtVc(&zTol, 3, u, v, p, a.data(), du.data(), dv.data());
                    P3 r{a[0] - q[0], a[1] - q[1], a[2] - q[2]};
                    const double guu = du[0] * du[0] + du[1] * du[1] + du[2] * du[2];
                    const double gvv = dv[0] * dv[0] + dv[1] * dv[1] + dv[2] * dv[2];
                    const double guv = du[0] * dv[0] + du[1] * dv[1] + du[2] * dv[2];
                    const double ru = r[0] * du[0] + r[1] * du[1] + r[2] * du[2];
                    const double rv = r[0] * dv[0] + r[1] * dv[1] + r[2] * dv[2];
                    const double det = guu * gvv - guv * guv;
                    if (!(std::fabs(det) > 0.0))
                        break;
                    u = std::fmin(u1, std::fmax(u0, u - (gvv * ru - guv * rv) / det));
                    v = std::fmin(v1, std::fmax(v0, v - (guu * rv - guv * ru) / det));
                    dBest = std::fmin(dBest, std::hypot(r[0], r[1], r[2]));
                }
                P3 a{};
                nfGtPtVc(&zTol, 0, u, v, p, a.data(), nullptr, nullptr);
                dBest = std::fmin(dBest, std::hypot(a[0] - q[0], a[1] - q[1], a[2] - q[2]));
                dMax = std::fmax(dMax, dBest);
            }
        }
        return dMax;
    }
    double m_adTol[3] = {};
    std::vector<NW_CURVE*> m_vpzCurve;
};

const P3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

TEST_F(RectSurfaceTest, TheInitialKindFollowsTheCurvesShape)
{
    // A tilted square, half a cylinder of radius 2 and height 3, and the
    // same with full circles (a closed cylinder, refused under the closure
    // flag).
    const double s = 1.0 / std::sqrt(1.0 + 0.25);
    const P3 A{0, 0, 0}, B{4, 0, 2}, C{4, 3, 2}, D{0, 3, 0};
    const std::vector<NW_CURVE*> vSquare = {Line(A, B), Line(B, C), Line(C, D), Line(D, A)};
    const std::vector<NW_CURVE*> vHalf = {Arc({0, 0, 0}, X, Y, 2, 0, PI), Line({-2, 0, 0}, {-2, 0, 3}),
                                          Arc({0, 0, 3}, X, Y, 2, PI, 0), Line({2, 0, 3}, {2, 0, 0})};
    const std::vector<NW_CURVE*> vFull = {Arc({0, 0, 0}, X, Y, 2, 0, 2 * PI), Arc({0, 0, 3}, X, Y, 2, 0, 2 * PI)};
    const auto fPlane = [s](const P3& a) { return std::fabs((a[2] - 0.5 * a[0]) * s); };
    const auto fCylinder = [](const P3& a) { return std::fabs(std::hypot(a[0], a[1]) - 2.0); };
    const struct {
        const char* acName;
        const std::vector<NW_CURVE*>* pv;
        int bClosure, iKind;
        std::function<double(const P3&)> fShape;
    } azCase[] = {
        {"tilted square", &vSquare, 0, AX_INITIAL_PLANE, fPlane},
        {"half cylinder", &vHalf, 0, AX_INITIAL_CYLINDER, fCylinder},
        {"full circles", &vFull, 0, AX_INITIAL_CYLINDER, fCylinder},
    };
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        NF_SURFACE* pz = nullptr;
        double dDev = -1.0;
        int iKind = 0;
        const int iRc = ax_CalcRectSurfaceFromCurves2(m_adTol, -1.0, 0, 0, nullptr, static_cast<int>(z.pv->size()),
                                                      z.pv->data(), 0, 0, z.bClosure, 0, &pz, &dDev, &iKind);
        EXPECT_EQ(z.iKind, iKind);
        if (z.fShape) {
            ASSERT_EQ(0, iRc);
            ASSERT_NE(nullptr, pz);
            EXPECT_LE(Off(pz, z.fShape), m_adTol[2]);
            EXPECT_LE(Reach(pz, *z.pv), m_adTol[2]) << "achieved " << dDev;
        }
        nfFreNbf(&pz);
    }
    // Under the closure flag the full circles give no cylinder about their
    // axis: whatever is chosen does not lie on it.
    NF_SURFACE* pz = nullptr;
    int iKind = 0;
    double dDev = 0.0;
    ASSERT_EQ(0, ax_CalcRectSurfaceFromCurves2(m_adTol, -1.0, 0, 0, nullptr, 2, vFull.data(), 0, 0, 1, 0, &pz, &dDev,
                                               &iKind));
    EXPECT_GT(Off(pz, fCylinder), 100.0 * m_adTol[2]) << "kind " << iKind;
    nfFreNbf(&pz);
}

TEST_F(RectSurfaceTest, CircleFitOfACylinderCandidate)
{
    // Points on the arc of radius 2 about (1, -1) from 0 to pi at heights 0
    // and 3 above the plane z = 0.5; one more point 0.1 outside the circle
    // is fitted but does not widen the ranges.
    NF_PLANE* pzPlane = nullptr;
    const double adO[3] = {0, 0, 0.5};
    ASSERT_EQ(0, ac_CreatePlane(adO, X.data(), Y.data(), Z.data(), 0, 1, 0, 1, &pzPlane));
    std::vector<double> v;
    for (int k = 0; k <= 12; ++k) {
        const double a = PI * k / 12.0;
        v.insert(v.end(), {1 + 2 * std::cos(a), -1 + 2 * std::sin(a), k % 2 == 0 ? 0.5 : 3.5});
    }
    double adC[3], r = 0, dOut = 0, dIn = 0, a0 = 0, a1 = 0, h0 = 0, h1 = 0;
    ASSERT_EQ(0, ax_CalcCenterAndRadiusOfCyl(m_adTol, 13, 13, v.data(), pzPlane, adC, &r, &dOut, &dIn, &a0, &a1, &h0,
                                             &h1));
    EXPECT_NEAR(1.0, adC[0], 1e-9);
    EXPECT_NEAR(-1.0, adC[1], 1e-9);
    EXPECT_NEAR(0.5, adC[2], 1e-9) << "the centre lies in the plane";
    EXPECT_NEAR(2.0, r, 1e-9);
    EXPECT_NEAR(0.0, a0, 1e-9);
    EXPECT_NEAR(PI, a1, 1e-9);
    EXPECT_NEAR(0.0, h0, 1e-12);
    EXPECT_NEAR(3.0, h1, 1e-12);
    EXPECT_LE(dOut, 1e-9);
    EXPECT_LE(dIn, 1e-9);
    // A quarter turn that crosses the angle -pi / pi is followed through it.
    std::vector<double> w;
    for (int k = 0; k <= 6; ++k) {
        const double a = 0.75 * PI + 0.5 * PI * k / 6.0;
        w.insert(w.end(), {1 + 2 * std::cos(a), -1 + 2 * std::sin(a), 0.5});
    }
    ASSERT_EQ(0, ax_CalcCenterAndRadiusOfCyl(m_adTol, 7, 7, w.data(), pzPlane, adC, &r, nullptr, nullptr, &a0, &a1,
                                             nullptr, nullptr));
    EXPECT_NEAR(0.75 * PI, a0, 1e-9);
    EXPECT_NEAR(1.25 * PI, a1, 1e-9);
    void* pv = pzPlane;
    nfFreGeo(&pv);
}

TEST_F(RectSurfaceTest, CurvesOnASphereGiveASpherePatchWhenAsked)
{
    // A patch of the sphere of radius 5 about the origin between latitudes
    // 30 and 60 degrees from z and longitudes 0 to 60 degrees.
    auto at = [](double dLat, double dLon) {
        return P3{5 * std::sin(dLat) * std::cos(dLon), 5 * std::sin(dLat) * std::sin(dLon), 5 * std::cos(dLat)};
    };
    const double la0 = PI / 6, la1 = PI / 3, lo0 = 0, lo1 = PI / 3;
    auto meridian = [&](double dLon, bool bDown) {
        const P3 d{std::cos(dLon), std::sin(dLon), 0};
        return bDown ? Arc({0, 0, 0}, Z, d, 5, la1, la0) : Arc({0, 0, 0}, Z, d, 5, la0, la1);
    };
    auto parallel = [&](double dLat, bool bBack) {
        const P3 c{0, 0, 5 * std::cos(dLat)};
        return bBack ? Arc(c, X, Y, 5 * std::sin(dLat), lo1, lo0) : Arc(c, X, Y, 5 * std::sin(dLat), lo0, lo1);
    };
    (void)at;
    const std::vector<NW_CURVE*> v = {parallel(la0, false), meridian(lo1, false), parallel(la1, true),
                                      meridian(lo0, true)};
    NF_SURFACE* pz = nullptr;
    int iKind = 0;
    double dDev = -1.0;
    ASSERT_EQ(0, ax_CalcRectSurfaceFromCurves2(m_adTol, -1.0, 0, 0, nullptr, 4, v.data(), 0, 1, 0, 0, &pz, &dDev,
                                               &iKind));
    EXPECT_EQ(AX_INITIAL_SPHERE, iKind);
    EXPECT_LE(Off(pz, [](const P3& a) { return std::fabs(std::hypot(a[0], a[1], a[2]) - 5.0); }), m_adTol[2]);
    EXPECT_LE(Reach(pz, v), m_adTol[2]);
    nfFreNbf(&pz);
}

TEST_F(RectSurfaceTest, ASpherePatchOverThePoleOfTheCurvesHasNoPole)
{
    // A great-circle arc of radius 5 from latitude 40 degrees over the
    // pole of z to the other side, closed by half the parallel at 40
    // degrees: the sphere patch is taken about another axis, without a
    // collapsed side, and reaches the curves.
    const double la = 40.0 * PI / 180.0;
    const std::vector<NW_CURVE*> v = {Arc({0, 0, 0}, X, Z, 5, la - 0.5 * PI, 1.5 * PI - la),
                                      Arc({0, 0, 5 * std::cos(la)}, X, Y, 5 * std::sin(la), PI, 2 * PI)};
    NF_SURFACE* pz = nullptr;
    int iKind = 0;
    double dDev = -1.0;
    ASSERT_EQ(0, ax_CalcRectSurfaceFromCurves2(m_adTol, -1.0, 0, 0, nullptr, 2, v.data(), 0, 1, 0, 0, &pz, &dDev,
                                               &iKind));
    EXPECT_EQ(AX_INITIAL_SPHERE, iKind);
    int iUPole = -1, iVPole = -1;
    ASSERT_EQ(0, gm_CheckNbfPole2(m_adTol, pz, 1, &iUPole, &iVPole));
    EXPECT_EQ(0, iUPole);
    EXPECT_EQ(0, iVPole);
    EXPECT_LE(Off(pz, [](const P3& a) { return std::fabs(std::hypot(a[0], a[1], a[2]) - 5.0); }), m_adTol[2]);
    EXPECT_LE(Reach(pz, v), m_adTol[2]);
    nfFreNbf(&pz);
}

TEST_F(RectSurfaceTest, ANullOutputIsRefused)
{
    const std::vector<NW_CURVE*> v = {Line({0, 0, 0}, {1, 0, 0})};
    EXPECT_EQ(1, ax_CalcRectSurfaceFromCurves(m_adTol, 0, 0, nullptr, 1, v.data(), nullptr));
}

} // namespace
