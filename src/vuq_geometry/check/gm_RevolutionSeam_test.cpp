// Surfaces of rotation turned about their own axis and completed to the
// full turn: hand-worked seam points, frames and profiles.
#include "vuq_geometry/check/gm_CalcFullRevolution.h"
#include "vuq_geometry/check/gm_RotateNbfAboutAxis.h"
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const ZB_TOL kEval{1e-6, 1e-12, 1e-4};
using geotest::Point3;

Point3 At(const NF_SURFACE* pz, double u, double v)
{
    Point3 p{0, 0, 0};
    EXPECT_EQ(0, nfGtPtVc(&kEval, 0, u, v, pz, p.data(), nullptr, nullptr));
    return p;
}

double Dist(const Point3& a, const Point3& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

template <class F>
F* NewForm(int iType)
{
    F* p = static_cast<F*>(nfNewGeo(iType));
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        p->origin[k] = o[k];
        p->u_vec[k] = x[k];
        p->v_vec[k] = y[k];
        p->n_vec[k] = n[k];
    }
    return p;
}

// The cylinder of radius 2 about the z axis from angle a0 to a1 in u, with
// its form attached.
geotest::SurfacePtr FormedCylinder(double a0, double a1, int nSeg)
{
    geotest::SurfacePtr p = geotest::Cylinder({0, 0, 0}, 2.0, a0, a1, 0.0, 1.5, nSeg);
    p->uclsflg = std::fabs(a1 - a0 - 2 * M_PI) < 1e-12 ? 1 : 0;
    p->rotprm = 0;
    p->nrmdir = 1;
    auto* pz = NewForm<NF_CYLINDER>(NF_TYPE_CYLINDER);
    pz->rad = 2.0;
    pz->bgnang = a0;
    pz->endang = a1;
    pz->botheight = 0.0;
    pz->topheight = 1.5;
    EXPECT_EQ(0, ac_SetNbfType(p.get(), NF_TYPE_CYLINDER));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(p.get(), pz));
    return p;
}

// The sphere of radius r about the origin, u from 0 to a1 about the z axis,
// v from the latitude l0 to l1 (by default from the south pole to the north
// pole).
geotest::SurfacePtr FormedSphere(double r, double a1, int nSeg, double l0 = -M_PI / 2, double l1 = M_PI / 2)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, a1, nSeg, &vU, &vKnotU);
    geotest::ArcNet({0, 0, 0}, r, l0, l1, 2, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pz));
    geotest::SurfacePtr p(pz);
    geotest::SetFlags(pz, 1);
    pz->vratflg = 1;
    pz->vpolflg = (l0 == -M_PI / 2 ? 1 : 0) + (l1 == M_PI / 2 ? 2 : 0);
    pz->uclsflg = std::fabs(a1 - 2 * M_PI) < 1e-12 ? 1 : 0;
    pz->rotprm = 0;
    auto* pzForm = NewForm<NF_SPHERE>(NF_TYPE_SPHERE);
    pzForm->rad = r;
    pzForm->bgnang = 0.0;
    pzForm->endang = a1;
    pzForm->topang = 0.0;
    pzForm->botang = M_PI;
    EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_SPHERE));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    return p;
}

// The torus about the z axis, angle about the axis in u over a full turn,
// round the tube in v from b0 to b1.
geotest::SurfacePtr FormedTorus(double R, double r, double b0, double b1, int nTube)
{
    std::vector<std::array<double, 3>> vU, vV;
    std::vector<double> vKnotU, vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vU, &vKnotU);
    geotest::ArcNet({R, 0, 0}, r, b0, b1, nTube, &vV, &vKnotV);
    std::vector<double> v;
    for (const auto& a : vU)
        for (const auto& c : vV)
            v.insert(v.end(), {a[0] * c[0], a[1] * c[0], a[2] * c[1], a[2] * c[2]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(3, 3, static_cast<int>(vU.size()), static_cast<int>(vV.size()), v.data(), vKnotU.data(),
                          vKnotV.data(), &pz));
    geotest::SurfacePtr p(pz);
    geotest::SetFlags(pz, 1);
    pz->vratflg = 1;
    pz->uclsflg = 1;
    pz->vclsflg = std::fabs(b1 - b0 - 2 * M_PI) < 1e-12 ? 1 : 0;
    pz->rotprm = 0;
    auto* pzForm = NewForm<NF_TORUS>(NF_TYPE_TORUS);
    pzForm->majrad = R;
    pzForm->minrad = r;
    pzForm->bgnang = 0.0;
    pzForm->endang = 2 * M_PI;
    pzForm->topang = b1;
    pzForm->botang = b0;
    EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_TORUS));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    return p;
}

// A surface of revolution of the line from (1, 0, 0) to (2, 0, 1) in the xz
// plane (a cone frustum), the angle in v, carrying the line as its profile.
geotest::SurfacePtr FormedRevolution()
{
    std::vector<std::array<double, 3>> vArc;
    std::vector<double> vKnotV;
    geotest::ArcNet({0, 0, 0}, 1.0, 0.0, 2 * M_PI, 4, &vArc, &vKnotV);
    std::vector<double> v;
    for (const auto& p : {Point3{1, 0, 0}, Point3{2, 0, 1}})
        for (const auto& a : vArc)
            v.insert(v.end(), {a[0] * p[0], a[1] * p[0], a[2] * p[2], a[2]});
    const double adKnotU[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 3, 2, static_cast<int>(vArc.size()), v.data(), adKnotU, vKnotV.data(), &pz));
    geotest::SurfacePtr p(pz);
    geotest::SetFlags(pz, 0);
    pz->vratflg = 1;
    pz->vclsflg = 1;
    pz->rotprm = 1;
    auto* pzForm = NewForm<NF_REVOLUTION>(NF_TYPE_REVOLUTION);
    pzForm->prfcrv = geotest::Line({1, 0, 0}, {2, 0, 1}).release();
    pzForm->botprm = 0.0;
    pzForm->topprm = 1.0;
    pzForm->bgnang = 0.0;
    pzForm->endang = 2 * M_PI;
    EXPECT_EQ(0, ac_SetNbfType(pz, NF_TYPE_REVOLUTION));
    EXPECT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
    return p;
}

class RevolutionSeamTest : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-12));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.001));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 3, 1.0));
    }
};

// Every point of the turned surface lies on the old one: at the same
// height the same distance from the axis.
double WorstOffCylinder(const NF_SURFACE* pz, double r)
{
    double d = 0.0;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 4; ++j) {
            const Point3 p = At(pz, i / 40.0, j / 4.0);
            d = std::max(d, std::fabs(std::hypot(p[0], p[1]) - r));
            d = std::max(d, std::fabs(p[2] - 1.5 * j / 4.0));
        }
    return d;
}

TEST_F(RevolutionSeamTest, TurningAboutTheAxisPutsTheSeamAtTheAngle)
{
    struct Case {
        const char* acName;
        double dDegrees;
        bool bClockwise;  // the parameter runs against the frame's sense
    };
    const Case aCase[] = {
        {"quarter turn", 90.0, false}, {"thirty degrees", 30.0, false},  {"between knots, backwards", 200.0, false},
        {"negative angle", -45.0, false}, {"clockwise parameter", 30.0, true}, {"clockwise, 300 degrees", 300.0, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr p = FormedCylinder(0.0, 2 * M_PI, 4);
        if (c.bClockwise) {
            NF_SURFACE* pzTurned = nullptr;
            ASSERT_EQ(0, gm_TurnNbf(GM_TURN_REVERSE_U, p.get(), &pzTurned));
            void* pForm = nullptr;
            ASSERT_EQ(0, nfCpyNbfGeo(p.get(), &pForm));
            ASSERT_EQ(0, ac_UpdateNbfAnalytic(pzTurned, pForm));
            pzTurned->nrmdir = 1;
            p.reset(pzTurned);
        }
        NF_SURFACE* pzRot = nullptr;
        ASSERT_EQ(0, gm_RotateNbfAboutAxis(p.get(), c.dDegrees * M_PI / 180.0, &pzRot));
        geotest::SurfacePtr pRot(pzRot);
        const double a = c.dDegrees * M_PI / 180.0;
        for (double v : {0.0, 0.5, 1.0})
            for (double u : {0.0, 1.0})
                EXPECT_LT(Dist(At(pzRot, u, v), {2 * std::cos(a), 2 * std::sin(a), 1.5 * v}), 1e-12) << u << " " << v;
        EXPECT_LT(WorstOffCylinder(pzRot, 2.0), 1e-12);
        // It runs the same way round as before.
        const Point3 q0 = At(p.get(), 0.01, 0), q1 = At(pzRot, 0.01, 0);
        const double dOld = std::atan2(q0[1], q0[0]), dNew = std::atan2(q1[1], q1[0]) - a;
        EXPECT_EQ(dOld > 0, std::sin(dNew) > 0);
        const NF_CYLINDER* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfConstCylinder(pzRot, &pzForm));
        EXPECT_NEAR(std::cos(a), pzForm->u_vec[0], 1e-15);
        EXPECT_NEAR(std::sin(a), pzForm->u_vec[1], 1e-15);
        EXPECT_NEAR(-std::sin(a), pzForm->v_vec[0], 1e-15);
        EXPECT_NEAR(std::cos(a), pzForm->v_vec[1], 1e-15);
        EXPECT_EQ(0.0, pzForm->bgnang);
        EXPECT_EQ(1, pzRot->nrmdir);
        EXPECT_EQ(0, pzRot->rotprm);
        EXPECT_EQ(NF_TYPE_CYLINDER, pzRot->type);
    }
}

TEST_F(RevolutionSeamTest, TorusSphereAndRevolutionTurnWithTheirForms)
{
    const double a = 50.0 * M_PI / 180.0;
    {
        geotest::SurfacePtr p = FormedTorus(3.0, 1.0, 0.0, 2 * M_PI, 4);
        NF_SURFACE* pzRot = nullptr;
        ASSERT_EQ(0, gm_RotateNbfAboutAxis(p.get(), a, &pzRot));
        geotest::SurfacePtr pRot(pzRot);
        // The outer equator point of the seam.
        EXPECT_LT(Dist(At(pzRot, 0, 0), {4 * std::cos(a), 4 * std::sin(a), 0}), 1e-12);
        EXPECT_LT(Dist(At(pzRot, 0, 0.25), {3 * std::cos(a), 3 * std::sin(a), 1}), 1e-12);
    }
    {
        geotest::SurfacePtr p = FormedSphere(2.0, 2 * M_PI, 4);
        NF_SURFACE* pzRot = nullptr;
        ASSERT_EQ(0, gm_RotateNbfAboutAxis(p.get(), a, &pzRot));
        geotest::SurfacePtr pRot(pzRot);
        EXPECT_LT(Dist(At(pzRot, 0, 0.5), {2 * std::cos(a), 2 * std::sin(a), 0}), 1e-12);
        // The evaluation at a pole row is good to a few underflows only.
        EXPECT_LT(Dist(At(pzRot, 0.3, 0), {0, 0, -2}), 1e-11);
        EXPECT_EQ(3, pzRot->vpolflg);
    }
    {
        geotest::SurfacePtr p = FormedRevolution();
        NF_SURFACE* pzRot = nullptr;
        ASSERT_EQ(0, gm_RotateNbfAboutAxis(p.get(), a, &pzRot));
        geotest::SurfacePtr pRot(pzRot);
        EXPECT_LT(Dist(At(pzRot, 1, 0), {2 * std::cos(a), 2 * std::sin(a), 1}), 1e-12);
        const NF_REVOLUTION* pzForm = nullptr;
        ASSERT_EQ(0, ac_GetNbfConstRevolution(pzRot, &pzForm));
        ASSERT_NE(nullptr, pzForm->prfcrv);
        Point3 q;
        ASSERT_EQ(0, nwGtPtVc(&kEval, 0, 1.0, pzForm->prfcrv, q.data(), nullptr, nullptr));
        EXPECT_LT(Dist(q, {2 * std::cos(a), 2 * std::sin(a), 1}), 1e-12);
        EXPECT_EQ(1, pzRot->rotprm);
    }
}

TEST_F(RevolutionSeamTest, TurningNeedsAFullTurnAndAForm)
{
    QrvErrorLogScope log;
    NF_SURFACE* pzRot = nullptr;
    geotest::SurfacePtr pHalf = FormedCylinder(0.0, M_PI, 2);
    EXPECT_EQ(3, gm_RotateNbfAboutAxis(pHalf.get(), 0.5, &pzRot));
    EXPECT_TRUE(log.Has("gm_RotateNbfAboutAxis", "not a full turn"));
    geotest::SurfacePtr pBare = geotest::FullCylinder({0, 0, 0}, 2.0, 0, 1);
    EXPECT_EQ(2, gm_RotateNbfAboutAxis(pBare.get(), 0.5, &pzRot));
    EXPECT_EQ(nullptr, pzRot);
    EXPECT_EQ(1, gm_RotateNbfAboutAxis(nullptr, 0.5, &pzRot));
    // Whole turns give the surface as it is.
    geotest::SurfacePtr pFull = FormedCylinder(0.0, 2 * M_PI, 4);
    ASSERT_EQ(0, gm_RotateNbfAboutAxis(pFull.get(), 4 * M_PI, &pzRot));
    geotest::SurfacePtr pSame(pzRot);
    EXPECT_LT(Dist(At(pzRot, 0.3, 0.2), At(pFull.get(), 0.3, 0.2)), 1e-15);
}

TEST_F(RevolutionSeamTest, FullRevolutionOfPartialSurfaces)
{
    struct Case {
        const char* acName;
        geotest::SurfacePtr (*pfMake)();
        double r;      // distance of the v = 1/2 line from the axis
        double z;      // its height
        double dEnd;   // the form's end angle afterwards
    };
    const Case aCase[] = {
        {"half cylinder", [] { return FormedCylinder(0.0, M_PI, 2); }, 2.0, 0.75, 2 * M_PI},
        {"cylinder from 90 degrees", [] { return FormedCylinder(M_PI / 2, 1.5 * M_PI, 2); }, 2.0, 0.75, 2 * M_PI},
        {"half sphere", [] { return FormedSphere(2.0, M_PI, 2); }, 2.0, 0.0, 2 * M_PI},
        {"full torus", [] { return FormedTorus(3.0, 1.0, 0.0, 2 * M_PI, 4); }, 2.0, 0.0, 2 * M_PI},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr p = c.pfMake();
        NF_SURFACE* pzFull = nullptr;
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, gm_CalcFullRevolution(adTol, p.get(), &pzFull));
        geotest::SurfacePtr pFull(pzFull);
        // Starts at the frame's x direction and turns once with the angle.
        for (int i = 0; i <= 8; ++i) {
            const double a = 2 * M_PI * i / 8.0;
            EXPECT_LT(Dist(At(pzFull, i / 8.0, 0.5), {c.r * std::cos(a), c.r * std::sin(a), c.z}), 1e-12) << i;
        }
        EXPECT_EQ(1, pzFull->uclsflg);
        EXPECT_EQ(0, pzFull->rotprm);
        EXPECT_EQ(p->type, pzFull->type);
        double o[3], x[3], y[3], n[3], b = -1, e = -1;
        ASSERT_EQ(0, gm_GetRotationFrame(p.get(), o, x, y, n, &b, &e));
        EXPECT_EQ(0.0, b);
        EXPECT_EQ(c.dEnd, e);
        ASSERT_EQ(0, gm_GetRotationFrame(pzFull, o, x, y, n, &b, &e));
        EXPECT_EQ(c.dEnd, e);
    }
}

TEST_F(RevolutionSeamTest, FullRevolutionRefusals)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    QrvErrorLogScope log;
    NF_SURFACE* pzFull = nullptr;
    geotest::SurfacePtr pPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(-1, gm_CalcFullRevolution(adTol, pPlane.get(), &pzFull));
    EXPECT_EQ(1, gm_CalcFullRevolution(adTol, pPlane.get(), nullptr));
    EXPECT_TRUE(log.Has("gm_CalcFullRevolution", "NULL pointer ( ppzNbfFull )"));
}

// A sphere zone and tori with half a tube get their whole profile from the
// form: the meridian from pole to pole, the circle round the tube from the
// inner equator, turned once about the axis from the frame's x direction.
// The sphere of radius 2 at v = 1/4 is at latitude -45 degrees (distance
// sqrt 2 from the axis, height -sqrt 2); the torus (3, 1) at v = 1/4 a
// quarter of the tube on from the inner equator: below the tube centre
// (distance 3, height -1) when the profile turns up from the outer
// equator, above it when it turns down.
TEST_F(RevolutionSeamTest, FullRevolutionCompletesPartialProfilesFromTheForm)
{
    const double q = std::sqrt(2.0);
    struct Case {
        const char* acName;
        geotest::SurfacePtr (*pfMake)();
        double v, r, z;  // a point of the full surface at v: distance and height
        int iClosed, iPole;  // flags of the profile direction afterwards
    };
    const Case aCase[] = {
        {"sphere zone, south to north", [] { return FormedSphere(2.0, M_PI, 2, -M_PI / 6, M_PI / 3); }, 0.25, q, -q, 0,
         3},
        {"sphere zone, up to the north pole", [] { return FormedSphere(2.0, 2 * M_PI, 4, 0.0, M_PI / 2); }, 0.75, q, q,
         0, 3},
        {"half tube, outside", [] { return FormedTorus(3.0, 1.0, -M_PI / 2, M_PI / 2, 2); }, 0.25, 3.0, -1.0, 1, 0},
        {"half tube, turning down", [] { return FormedTorus(3.0, 1.0, M_PI, 0.0, 2); }, 0.25, 3.0, 1.0, 1, 0},
        {"half tube, inside", [] { return FormedTorus(3.0, 1.0, M_PI / 2, 3 * M_PI / 2, 2); }, 0.5, 4.0, 0.0, 1, 0},
    };
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        geotest::SurfacePtr p = c.pfMake();
        NF_SURFACE* pzFull = nullptr;
        ASSERT_EQ(0, gm_CalcFullRevolution(adTol, p.get(), &pzFull));
        geotest::SurfacePtr pFull(pzFull);
        for (int i = 0; i <= 8; ++i) {
            const double a = 2 * M_PI * i / 8.0;
            EXPECT_LT(Dist(At(pzFull, i / 8.0, c.v), {c.r * std::cos(a), c.r * std::sin(a), c.z}), 1e-12) << i;
        }
        // Both ends of the profile: the poles, or the inner equator twice.
        for (double v : {0.0, 1.0}) {
            const Point3 e = At(pzFull, 0.3, v);
            if (c.iPole == 3)
                EXPECT_LT(std::hypot(e[0], e[1]), 1e-9) << v;
            else
                EXPECT_NEAR(2.0, std::hypot(e[0], e[1]), 1e-12) << v;
        }
        EXPECT_EQ(c.iClosed, pzFull->vclsflg);
        EXPECT_EQ(c.iPole, pzFull->vpolflg);
        EXPECT_EQ(0, pzFull->upolflg);
        EXPECT_EQ(1, pzFull->uclsflg);
        EXPECT_EQ(p->type, pzFull->type);
        double o[3], x[3], y[3], n[3], b = -1, e = -1;
        ASSERT_EQ(0, gm_GetRotationFrame(pzFull, o, x, y, n, &b, &e));
        EXPECT_EQ(0.0, b);
        EXPECT_EQ(2 * M_PI, e);
    }
}

TEST(RotateNbsTest, CurveTurnsAboutAnOffsetAxis)
{
    geotest::CurvePtr p = geotest::Arc({1, 1, 0}, 1.0, 0, M_PI / 2, 1);
    NW_CURVE* pzTurned = nullptr;
    const double o[3] = {1, 1, 0}, n[3] = {0, 0, 2};
    ASSERT_EQ(0, gm_RotateNbs(p.get(), o, n, M_PI / 2, &pzTurned));
    geotest::CurvePtr pTurned(pzTurned);
    Point3 a, b;
    ASSERT_EQ(0, nwGtPtVc(&kEval, 0, 0.0, pzTurned, a.data(), nullptr, nullptr));
    ASSERT_EQ(0, nwGtPtVc(&kEval, 0, 1.0, pzTurned, b.data(), nullptr, nullptr));
    EXPECT_LT(Dist(a, {1, 2, 0}), 1e-15);
    EXPECT_LT(Dist(b, {0, 1, 0}), 1e-15);
    const double z[3] = {0, 0, 0};
    EXPECT_EQ(2, gm_RotateNbs(p.get(), o, z, 1.0, &pzTurned));
    EXPECT_EQ(nullptr, pzTurned);
}

} // namespace

namespace {

// A surface whose net cannot be turned into the full surface keeps its own
// partial form and gets no output.
TEST_F(RevolutionSeamTest, FailedFullRevolutionLeavesTheFormAlone)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    geotest::SurfacePtr p = FormedCylinder(0.0, M_PI, 2);
    p->cpnt[3] = std::nan("");
    NF_SURFACE* pzFull = reinterpret_cast<NF_SURFACE*>(&p);
    EXPECT_GT(gm_CalcFullRevolution(adTol, p.get(), &pzFull), 0);
    EXPECT_EQ(nullptr, pzFull);
    double o[3], x[3], y[3], n[3], b = -1, e = -1;
    ASSERT_EQ(0, gm_GetRotationFrame(p.get(), o, x, y, n, &b, &e));
    EXPECT_EQ(0.0, b);
    EXPECT_EQ(M_PI, e);
}

} // namespace
