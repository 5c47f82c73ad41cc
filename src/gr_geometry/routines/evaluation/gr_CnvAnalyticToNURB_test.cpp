// The NURBS surfaces of the analytic forms, checked point by point against
// the forms they come from: every sampled point lies on the analytic
// surface inside its ranges, the corners are the hand-worked points, and
// the flags and the attached copy describe the result.
#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"

#include "gr_geometry/routines/evaluation/gr_RotateNbs.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

const double kTol[3] = {1e-6, 1e-12, 1e-4};
const ZB_TOL kZb{1e-6, 1e-12, 1e-4};
const double kEps = 1e-9;

// A frame that is not the world's: x, y = -z, n = x cross y = +y.
const double kO[3] = {1.0, 2.0, 3.0};
const double kX[3] = {1.0, 0.0, 0.0};
const double kY[3] = {0.0, 0.0, -1.0};
const double kN[3] = {0.0, 1.0, 0.0};

template <class F>
void SetFrame(F* p)
{
    for (int k = 0; k < 3; ++k) {
        p->origin[k] = kO[k];
        p->u_vec[k] = kX[k];
        p->v_vec[k] = kY[k];
        p->n_vec[k] = kN[k];
    }
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Local coordinates of a point: height along n, distance from the axis,
// angle about it from x towards y in [0, 2 pi).
struct Local {
    double h, rho, theta;
};
Local LocalOf(const double p[3])
{
    const double d[3] = {p[0] - kO[0], p[1] - kO[1], p[2] - kO[2]};
    const double x = Dot(d, kX), y = Dot(d, kY);
    double a = std::atan2(y, x);
    if (a < 0.0)
        a += 2.0 * M_PI;
    return Local{Dot(d, kN), std::hypot(x, y), a};
}

// The point at angle a, height h and distance rho of the frame.
void FramePoint(double a, double h, double rho, double p[3])
{
    for (int k = 0; k < 3; ++k)
        p[k] = kO[k] + h * kN[k] + rho * (std::cos(a) * kX[k] + std::sin(a) * kY[k]);
}

void Eval(const NF_SURFACE* pz, double u, double v, double p[3])
{
    ASSERT_EQ(0, nfGtPtVc(&kZb, 0, u, v, pz, p, nullptr, nullptr));
}

// The point at fractions (r, s) of the rotation and profile directions.
void EvalRotProfile(const NF_SURFACE* pz, double r, double s, double p[3])
{
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ac_GetNbfStartParam(pz, 0, &u0);
    ac_GetNbfEndParam(pz, 0, &u1);
    ac_GetNbfStartParam(pz, 1, &v0);
    ac_GetNbfEndParam(pz, 1, &v1);
    const double a = pz->rotprm == 0 ? r : s, b = pz->rotprm == 0 ? s : r;
    Eval(pz, u0 + a * (u1 - u0), v0 + b * (v1 - v0), p);
}

void ExpectPoint(const double a[3], const double b[3], const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 1e-9) << what << " coordinate " << k;
}

bool AngleWithin(double a, double b, double e)
{
    // Angles as measured lie in [0, 2 pi); the ranges of the cases do too.
    return a >= b - 1e-9 && a <= e + 1e-9;
}

// One form with what must hold of its surface.
struct Case {
    const char* name;
    int iType;
    std::function<int(int iRot, int iNrm, NF_SURFACE**)> convert;
    // Every point of the surface lies on the form inside its ranges.
    std::function<void(const double p[3], const std::string&)> onForm;
    // The profile's first point at the begin angle, by pair kind.
    std::function<void(bool bMatching, double p[3])> start;
    // The same point at the end angle of the rotation.
    std::function<void(bool bMatching, double p[3])> startAtEnd;
    int iClosedAlongRotation;
    // The pole flag of the profile direction (its ends on the axis), by
    // pair kind; -2 not checked.
    int iPoleMatching, iPoleOther;
};

NF_CYLINDER Cylinder()
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    SetFrame(&z);
    z.rad = 2.0, z.bgnang = 0.5, z.endang = 2.0, z.botheight = -1.0, z.topheight = 3.0;
    return z;
}
NF_CONE Cone(double bot, double top)
{
    NF_CONE z{};
    z.type = NF_TYPE_CONE;
    SetFrame(&z);
    z.apxang = std::atan(0.5), z.bgnang = 0.0, z.endang = 2.0 * M_PI, z.botheight = bot, z.topheight = top;
    return z;
}
NF_SPHERE Sphere(double top, double bot)
{
    NF_SPHERE z{};
    z.type = NF_TYPE_SPHERE;
    SetFrame(&z);
    z.rad = 1.5, z.bgnang = 1.0, z.endang = 4.0, z.topang = top, z.botang = bot;
    return z;
}
NF_TORUS Torus(double maj, double min, double top, double bot)
{
    NF_TORUS z{};
    z.type = NF_TYPE_TORUS;
    SetFrame(&z);
    z.majrad = maj, z.minrad = min, z.bgnang = 0.25, z.endang = 3.0, z.topang = top, z.botang = bot;
    return z;
}

std::vector<Case> Cases()
{
    std::vector<Case> v;
    {
        const NF_CYLINDER z = Cylinder();
        v.push_back({"PartialCylinder", NF_TYPE_CYLINDER,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvCylinderToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [z](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(l.rho, z.rad, kEps) << w;
                         EXPECT_TRUE(l.h >= z.botheight - kEps && l.h <= z.topheight + kEps) << w;
                         EXPECT_TRUE(AngleWithin(l.theta, z.bgnang, z.endang)) << w << " angle " << l.theta;
                     },
                     // Matching pairs run from the top down.
                     [z](bool m, double p[3]) { FramePoint(z.bgnang, m ? z.topheight : z.botheight, z.rad, p); },
                     [z](bool m, double p[3]) { FramePoint(z.endang, m ? z.topheight : z.botheight, z.rad, p); },
                     0, 0, 0});
    }
    {
        const NF_CONE z = Cone(1.0, 4.0);
        v.push_back({"FullCone", NF_TYPE_CONE,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvConeToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(l.rho, 0.5 * l.h, kEps) << w;
                         EXPECT_TRUE(l.h >= 1.0 - kEps && l.h <= 4.0 + kEps) << w;
                     },
                     // Matching pairs run from the bottom up.
                     [](bool m, double p[3]) { FramePoint(0.0, m ? 1.0 : 4.0, m ? 0.5 : 2.0, p); },
                     [](bool m, double p[3]) { FramePoint(0.0, m ? 1.0 : 4.0, m ? 0.5 : 2.0, p); }, 1, 0, 0});
    }
    {
        const NF_CONE z = Cone(0.0, 2.0);
        v.push_back({"ConeFromItsApex", NF_TYPE_CONE,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvConeToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(l.rho, 0.5 * l.h, kEps) << w;
                     },
                     [](bool m, double p[3]) { FramePoint(0.0, m ? 0.0 : 2.0, m ? 0.0 : 1.0, p); },
                     [](bool m, double p[3]) { FramePoint(0.0, m ? 0.0 : 2.0, m ? 0.0 : 1.0, p); }, 1, 1, 2});
    }
    {
        const NF_SPHERE z = Sphere(0.0, M_PI);
        v.push_back({"SphereFromPoleToPole", NF_TYPE_SPHERE,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvSphereToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [z](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(std::hypot(l.rho, l.h), z.rad, kEps) << w;
                         EXPECT_TRUE(l.rho < kEps || AngleWithin(l.theta, z.bgnang, z.endang)) << w;
                     },
                     [z](bool m, double p[3]) { FramePoint(z.bgnang, m ? z.rad : -z.rad, 0.0, p); },
                     [z](bool m, double p[3]) { FramePoint(z.endang, m ? z.rad : -z.rad, 0.0, p); }, 0, 3, 3});
    }
    {
        // Polar angles 0.5 to 2.0 from the axis: a band without poles.
        const NF_SPHERE z = Sphere(0.5, 2.0);
        v.push_back({"SphereBand", NF_TYPE_SPHERE,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvSphereToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [z](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(std::hypot(l.rho, l.h), z.rad, kEps) << w;
                         const double dPolar = std::acos(l.h / z.rad);
                         EXPECT_TRUE(dPolar >= 0.5 - kEps && dPolar <= 2.0 + kEps) << w << " polar " << dPolar;
                         EXPECT_TRUE(AngleWithin(l.theta, z.bgnang, z.endang)) << w;
                     },
                     // Matching pairs start at the top angle, the others at the bottom one.
                     [z](bool m, double p[3]) {
                         const double t = m ? 0.5 : 2.0;
                         FramePoint(z.bgnang, z.rad * std::cos(t), z.rad * std::sin(t), p);
                     },
                     [z](bool m, double p[3]) {
                         const double t = m ? 0.5 : 2.0;
                         FramePoint(z.endang, z.rad * std::cos(t), z.rad * std::sin(t), p);
                     },
                     0, 0, 0});
    }
    {
        // Tube angles from the top angle 1.0 down to the bottom angle -2.0.
        const NF_TORUS z = Torus(3.0, 1.0, 1.0, -2.0);
        v.push_back({"RingTorus", NF_TYPE_TORUS,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvTorusToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [z](const double p[3], const std::string& w) {
                         const Local l = LocalOf(p);
                         EXPECT_NEAR(std::hypot(l.rho - z.majrad, l.h), z.minrad, kEps) << w;
                         EXPECT_TRUE(AngleWithin(l.theta, z.bgnang, z.endang)) << w;
                     },
                     [z](bool m, double p[3]) {
                         const double t = m ? z.topang : z.botang;
                         FramePoint(z.bgnang, z.minrad * std::sin(t), z.majrad + z.minrad * std::cos(t), p);
                     },
                     [z](bool m, double p[3]) {
                         const double t = m ? z.topang : z.botang;
                         FramePoint(z.endang, z.minrad * std::sin(t), z.majrad + z.minrad * std::cos(t), p);
                     },
                     0, 0, 0});
    }
    {
        // A spindle torus (tube radius 2 about a circle of radius 1) cut
        // to the inner part of its tube: tube angles 2.2 to 4.0 lie past
        // the axis (acos(-1/2) = 2.094 to 4.189). Its arc runs backwards,
        // so that every pair starts at the other end.
        const NF_TORUS z = Torus(1.0, 2.0, 4.0, 2.2);
        v.push_back({"InnerPartOfSpindleTorus", NF_TYPE_TORUS,
                     [z](int r, int n, NF_SURFACE** pp) { return gr_CnvTorusToNURB(kTol, 1e-4, r, n, &z, pp); },
                     [z](const double p[3], const std::string& w) {
                         // Past the axis the point's distance counts from the far side.
                         const Local l = LocalOf(p);
                         const double dNear = std::fabs(std::hypot(l.rho - z.majrad, l.h) - z.minrad);
                         const double dFar = std::fabs(std::hypot(l.rho + z.majrad, l.h) - z.minrad);
                         EXPECT_LT(std::min(dNear, dFar), kEps) << w;
                     },
                     [z](bool m, double p[3]) {
                         const double t = m ? z.botang : z.topang;
                         double q[3];
                         for (int k = 0; k < 3; ++k) {
                             const double r = std::cos(z.bgnang) * kX[k] + std::sin(z.bgnang) * kY[k];
                             q[k] = kO[k] + z.majrad * r + z.minrad * (std::cos(t) * r + std::sin(t) * kN[k]);
                         }
                         for (int k = 0; k < 3; ++k)
                             p[k] = q[k];
                     },
                     [z](bool m, double p[3]) {
                         const double t = m ? z.botang : z.topang;
                         for (int k = 0; k < 3; ++k) {
                             const double r = std::cos(z.endang) * kX[k] + std::sin(z.endang) * kY[k];
                             p[k] = kO[k] + z.majrad * r + z.minrad * (std::cos(t) * r + std::sin(t) * kN[k]);
                         }
                     },
                     0, -2, -2});
    }
    return v;
}

struct Pair {
    int iRot, iNrm;
};
const Pair kPairs[] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};

TEST(GrCnvAnalyticToNURBTest, RotationalFormsLieOnTheirFormsWithTheRightStartAndFlags)
{
    for (const Case& c : Cases()) {
        for (const Pair& pr : kPairs) {
            const std::string w = std::string(c.name) + " rot " + std::to_string(pr.iRot) + " nrm " +
                                  std::to_string(pr.iNrm);
            NF_SURFACE* pz = nullptr;
            ASSERT_EQ(0, c.convert(pr.iRot, pr.iNrm, &pz)) << w;
            ASSERT_NE(pz, nullptr) << w;
            EXPECT_EQ(pz->type, c.iType) << w;
            EXPECT_EQ(pz->rotprm, pr.iRot) << w;
            EXPECT_EQ(pz->nrmdir, pr.iNrm) << w;
            ASSERT_NE(pz->sfgeom, nullptr) << w;
            EXPECT_EQ(*static_cast<const int32_t*>(pz->sfgeom), c.iType) << w;
            // The rotation direction is the rational one.
            EXPECT_EQ(pr.iRot == 0 ? pz->uratflg : pz->vratflg, 1) << w;
            EXPECT_EQ(pr.iRot == 0 ? pz->uclsflg : pz->vclsflg, c.iClosedAlongRotation) << w;
            const int iPole = pr.iRot == pr.iNrm ? c.iPoleMatching : c.iPoleOther;
            if (iPole >= 0) {
                EXPECT_EQ(pr.iRot == 0 ? pz->vpolflg : pz->upolflg, iPole) << w;
            }
            for (int i = 0; i <= 8; ++i)
                for (int j = 0; j <= 8; ++j) {
                    double p[3];
                    EvalRotProfile(pz, i / 8.0, j / 8.0, p);
                    c.onForm(p, w + " at " + std::to_string(i) + "," + std::to_string(j));
                }
            const bool bMatching = pr.iRot == pr.iNrm;
            double p[3], q[3];
            EvalRotProfile(pz, 0.0, 0.0, p);
            c.start(bMatching, q);
            ExpectPoint(p, q, w + " start");
            EvalRotProfile(pz, 1.0, 0.0, p);
            c.startAtEnd(bMatching, q);
            ExpectPoint(p, q, w + " start at the end angle");
            nfFreNbf(&pz);
        }
    }
}

// The thread's circle and revolution settings put back when the test ends.
class PolynomialCircles {
public:
    PolynomialCircles()
    {
        nwGetCirCptType(&m_iCircle);
        nfGetRevCptType(&m_iRevolution);
        nwSetCirCptType(5);
        nfSetRevCptType(5);
    }
    ~PolynomialCircles()
    {
        nwSetCirCptType(m_iCircle);
        nfSetRevCptType(m_iRevolution);
    }

private:
    int m_iCircle = 0, m_iRevolution = 0;
};

TEST(GrCnvAnalyticToNURBTest, WithPolynomialCirclesATorusIsPolynomialBothWays)
{
    const PolynomialCircles zSetting;
    const NF_TORUS z = Torus(3.0, 1.0, 1.0, -2.0);
    for (const Pair& pr : kPairs) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gr_CnvTorusToNURB(kTol, 1e-4, pr.iRot, pr.iNrm, &z, &pz));
        EXPECT_EQ(pz->uratflg, 0);
        EXPECT_EQ(pz->vratflg, 0);
        // The polynomial arcs approximate the circles: near the torus.
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j) {
                double p[3];
                EvalRotProfile(pz, i / 6.0, j / 6.0, p);
                const Local l = LocalOf(p);
                EXPECT_NEAR(std::hypot(l.rho - z.majrad, l.h), z.minrad, 1e-3);
            }
        nfFreNbf(&pz);
    }
}

TEST(GrCnvAnalyticToNURBTest, ADoubleConeRunsThroughItsApex)
{
    const NF_CONE z = Cone(-1.0, 2.0);
    for (const Pair& pr : kPairs) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gr_CnvConeToNURB(kTol, 1e-4, pr.iRot, pr.iNrm, &z, &pz));
        // The straight profile from height -1 to 2 meets the apex a third
        // of the way (from the bottom) whatever the angle.
        const double s = pr.iRot == pr.iNrm ? 1.0 / 3.0 : 2.0 / 3.0;
        for (double r : {0.0, 0.3, 0.75}) {
            double p[3];
            EvalRotProfile(pz, r, s, p);
            ExpectPoint(p, kO, "apex");
        }
        for (int j = 0; j <= 6; ++j) {
            double p[3];
            EvalRotProfile(pz, 0.4, j / 6.0, p);
            const Local l = LocalOf(p);
            EXPECT_NEAR(l.rho, 0.5 * std::fabs(l.h), kEps);
        }
        nfFreNbf(&pz);
    }
}

TEST(GrCnvAnalyticToNURBTest, ASweepOfMoreThanOneTurnIsOneFullTurn)
{
    NF_CYLINDER z = Cylinder();
    z.bgnang = 0.0, z.endang = 3.0 * M_PI;
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, gr_CnvCylinderToNURB(kTol, 1e-4, 1, 1, &z, &pz));
    for (double s : {0.0, 0.5, 1.0}) {
        double a[3], b[3], m[3];
        EvalRotProfile(pz, 0.0, s, a);
        EvalRotProfile(pz, 1.0, s, b);
        ExpectPoint(a, b, "seam");
        // Half way round lies opposite the start, not 3 pi / 2 round.
        EvalRotProfile(pz, 0.5, s, m);
        const Local l = LocalOf(m);
        EXPECT_NEAR(l.theta, M_PI, 1e-6);
    }
    EXPECT_EQ(pz->vclsflg, 1);
    EXPECT_EQ(pz->uclsflg, 0);
    nfFreNbf(&pz);
}

TEST(GrCnvAnalyticToNURBTest, APlaneIsParameterisedOnTheUnitSquare)
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    SetFrame(&z);
    z.ubgn = 2.0, z.uend = 5.0, z.vbgn = -1.0, z.vend = 1.0;
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &pz));
    EXPECT_EQ(pz->type, NF_TYPE_PLANE);
    EXPECT_EQ(pz->uord, 2);
    EXPECT_EQ(pz->vord, 2);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pz->uknot[k], k < 2 ? 0.0 : 1.0);
        EXPECT_EQ(pz->vknot[k], k < 2 ? 0.0 : 1.0);
    }
    // Corner (1, 0): origin + uend u_vec + vbgn v_vec = (6, 2, 4).
    double p[3];
    Eval(pz, 1.0, 0.0, p);
    const double adCorner[3] = {6.0, 2.0, 4.0};
    ExpectPoint(p, adCorner, "corner (1, 0)");
    Eval(pz, 0.5, 0.5, p);
    const double adMiddle[3] = {4.5, 2.0, 3.0};
    ExpectPoint(p, adMiddle, "middle");
    // The flags are decided: a flat patch, open, without poles, polynomial.
    EXPECT_EQ(pz->uclsflg, 0);
    EXPECT_EQ(pz->vclsflg, 0);
    EXPECT_EQ(pz->upolflg, 0);
    EXPECT_EQ(pz->vpolflg, 0);
    EXPECT_EQ(pz->uratflg, 0);
    const auto* pzForm = static_cast<const NF_PLANE*>(pz->sfgeom);
    ASSERT_NE(pzForm, nullptr);
    EXPECT_NE(pzForm, &z);
    EXPECT_EQ(pzForm->uend, 5.0);
    nfFreNbf(&pz);
}

TEST(GrCnvAnalyticToNURBTest, AnInfinitePlaneBecomesATenByTenPatch)
{
    NF_INFINITE_PLANE z{};
    z.type = NF_TYPE_INFINITE_PLANE;
    SetFrame(&z);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, gr_CnvInfPlaneToNURB(&z, &pz));
    EXPECT_EQ(pz->type, NF_TYPE_INFINITE_PLANE);
    ASSERT_NE(pz->sfgeom, nullptr);
    double p[3];
    Eval(pz, 0.0, 1.0, p);
    const double adA[3] = {1.0, 2.0, -7.0};
    ExpectPoint(p, adA, "corner (0, 1)");
    Eval(pz, 1.0, 1.0, p);
    const double adB[3] = {11.0, 2.0, -7.0};
    ExpectPoint(p, adB, "corner (1, 1)");
    // Nothing decided.
    EXPECT_EQ(pz->uclsflg, -1);
    EXPECT_EQ(pz->upolflg, -1);
    nfFreNbf(&pz);
}

// A quadratic profile (x, h) = (1 + t, 2 t^2) in the half plane of x.
NW_CURVE* Profile()
{
    const double adCpnt[12] = {kO[0] + 1.0, kO[1], kO[2], 1.0, kO[0] + 1.5, kO[1], kO[2], 1.0,
                               kO[0] + 2.0, kO[1] + 2.0, kO[2], 1.0};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pz));
    return pz;
}

TEST(GrCnvAnalyticToNURBTest, ARevolutionTurnsItsStoredProfileToTheBeginAngle)
{
    NF_REVOLUTION z{};
    z.type = NF_TYPE_REVOLUTION;
    SetFrame(&z);
    z.prfcrv = Profile();
    z.bgnang = 1.0, z.endang = 2.5;
    for (int iRot : {0, 1}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gr_CnvRevolutionToNURB(kTol, 1e-4, iRot, &z, &pz));
        EXPECT_EQ(pz->type, NF_TYPE_REVOLUTION);
        EXPECT_EQ(pz->rotprm, iRot);
        EXPECT_EQ(pz->nrmdir, -1);
        for (double t : {0.0, 0.5, 1.0}) {
            const double x = 1.0 + t, h = 2.0 * t * t;
            double p[3], q[3];
            EvalRotProfile(pz, 0.0, t, p);
            FramePoint(1.0, h, x, q);
            ExpectPoint(p, q, "at the begin angle");
            EvalRotProfile(pz, 1.0, t, p);
            FramePoint(2.5, h, x, q);
            ExpectPoint(p, q, "at the end angle");
        }
        // The caller's profile stays where it was.
        double p0[3];
        ASSERT_EQ(0, nwGtPtVc(&kZb, 0, 0.0, z.prfcrv, p0, nullptr, nullptr));
        const double adStart[3] = {kO[0] + 1.0, kO[1], kO[2]};
        ExpectPoint(p0, adStart, "caller's profile");
        nfFreNbf(&pz);
    }
    nwFreNbs(&z.prfcrv);
}

TEST(GrCnvAnalyticToNURBTest, ATabulatedCylinderSweepsItsProfileBetweenItsHeights)
{
    NF_TABCYL z{};
    z.type = NF_TYPE_TABCYL;
    z.swpvec[0] = 0.0, z.swpvec[1] = 0.0, z.swpvec[2] = 2.0;
    z.prfcrv = Profile();
    z.bgnheight = 0.5, z.endheight = 2.0;
    for (int iRot : {0, 1}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, gr_CnvTabCylToNURB(kTol, 1e-4, iRot, &z, &pz));
        EXPECT_EQ(pz->type, NF_TYPE_TABCYL);
        EXPECT_EQ(pz->rotprm, iRot);
        EXPECT_EQ(iRot == 0 ? pz->uratflg : pz->vratflg, 0);
        for (double t : {0.0, 0.25, 1.0})
            for (double s : {0.0, 0.5, 1.0}) {
                double p[3], q[3];
                EvalRotProfile(pz, s, t, p);
                ASSERT_EQ(0, nwGtPtVc(&kZb, 0, t, z.prfcrv, q, nullptr, nullptr));
                // Heights 0.5 to 2.0 of a sweep vector of length 2.
                q[2] += 2.0 * (0.5 + 1.5 * s);
                ExpectPoint(p, q, "swept point");
            }
        nfFreNbf(&pz);
    }
    nwFreNbs(&z.prfcrv);
}

// A profile that leaves its rational flag undecided (a new arc does) is
// marked by its weights: an arc rational, a parabola with unit weights
// polynomial. Marked polynomial, an arc's weights were dropped by every
// reader that trusts the flags, which saw a surface up to a quarter of the
// radius inside the one evaluated. The nearest point of a point off the
// surface is checked against the distance worked by hand: 0.25 inside the
// unit cylinder swept from the unit circle about the world's z axis, 0.2
// from the tube of the torus (radius 2, tube 0.5) turned from a circle
// about (2, 0, 0).
TEST(GrCnvAnalyticToNURBTest, AProfileOfUndecidedRationalityIsMarkedByItsWeights)
{
    const double adZ[3] = {0, 0, 1}, adO[3] = {0, 0, 0};
    const double adUnitU[3] = {1, 0, 0}, adUnitV[3] = {0, 1, 0};
    const double adTube[3] = {2, 0, 0}, adTubeU[3] = {0.5, 0, 0}, adTubeV[3] = {0, 0, 0.5};
    struct Case {
        const char* acWhat;
        bool bSwept; // tabulated cylinder, else revolution about z
        bool bArc;   // circle profile, else the unit-weight parabola
        double adOff[3], dDist;
    };
    const Case aCase[] = {
        {"swept circle", true, true, {0.75, 0.0, 1.0}, 0.25},
        {"swept circle, off the seam", true, true, {0.0, -0.75, 0.5}, 0.25},
        {"turned circle", false, true, {2.3, 0.0, 0.0}, 0.2},
        {"swept parabola", true, false, {0, 0, 0}, -1.0},
        {"turned parabola", false, false, {0, 0, 0}, -1.0},
    };
    for (const Case& c : aCase)
        for (int iRot : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.acWhat << ", rotation parameter " << iRot);
            NW_CURVE* pzProfile = nullptr;
            if (!c.bArc)
                pzProfile = Profile();
            else if (c.bSwept)
                ASSERT_EQ(0, nwCvCrNb(&kZb, adO, adUnitU, adUnitV, 0.0, 2.0 * M_PI, &pzProfile));
            else
                ASSERT_EQ(0, nwCvCrNb(&kZb, adTube, adTubeU, adTubeV, 0.0, 2.0 * M_PI, &pzProfile));
            ASSERT_NE(nullptr, pzProfile);
            ASSERT_EQ(-1, pzProfile->ratflg);
            NF_SURFACE* pz = nullptr;
            if (c.bSwept) {
                NF_TABCYL z{};
                z.type = NF_TYPE_TABCYL;
                std::copy(adZ, adZ + 3, z.swpvec);
                z.prfcrv = pzProfile;
                z.bgnheight = 0.0, z.endheight = 2.0;
                ASSERT_EQ(0, gr_CnvTabCylToNURB(kTol, 1e-4, iRot, &z, &pz));
            } else {
                NF_REVOLUTION z{};
                z.type = NF_TYPE_REVOLUTION;
                std::copy(adO, adO + 3, z.origin);
                std::copy(adUnitU, adUnitU + 3, z.u_vec);
                std::copy(adUnitV, adUnitV + 3, z.v_vec);
                std::copy(adZ, adZ + 3, z.n_vec);
                z.prfcrv = pzProfile;
                z.bgnang = 0.0, z.endang = 2.0 * M_PI;
                ASSERT_EQ(0, gr_CnvRevolutionToNURB(kTol, 1e-4, iRot, &z, &pz));
            }
            ASSERT_NE(nullptr, pz);
            EXPECT_EQ(c.bArc ? 1 : 0, iRot == 0 ? pz->vratflg : pz->uratflg);
            if (c.dDist > 0.0) {
                double adFoot[3], u = 0, v = 0, d = 0, adAt[3];
                int iStatus = 0;
                EXPECT_LE(nfSfPrp0(pz, c.adOff, adFoot, &u, &v, &d, &iStatus), 0);
                EXPECT_NEAR(c.dDist, d, 1e-6);
                // The foot is the surface's own point at its parameters.
                Eval(pz, u, v, adAt);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(adAt[k], adFoot[k], 1e-6);
            }
            nfFreNbf(&pz);
            nwFreNbs(&pzProfile);
        }
}

TEST(GrCnvAnalyticToNURBTest, MissingArgumentsWriteNoSurface)
{
    QrvErrorLogScope zLog;
    const NF_CYLINDER zCyl = Cylinder();
    NF_REVOLUTION zRev{};
    zRev.type = NF_TYPE_REVOLUTION;
    SetFrame(&zRev);  // no profile
    NF_TABCYL zTab{};
    zTab.type = NF_TYPE_TABCYL;
    struct Refusal {
        const char* name;
        std::function<int(NF_SURFACE**)> call;
        int iCode;
    };
    const Refusal aCase[] = {
        {"cylinder without tolerances", [&](NF_SURFACE** pp) { return gr_CnvCylinderToNURB(nullptr, 1e-4, 0, 0, &zCyl, pp); },
         GR_CNV_RC_FORM},
        {"cone without form", [&](NF_SURFACE** pp) { return gr_CnvConeToNURB(kTol, 1e-4, 0, 0, nullptr, pp); },
         GR_CNV_RC_FORM},
        {"revolution without profile", [&](NF_SURFACE** pp) { return gr_CnvRevolutionToNURB(kTol, 1e-4, 0, &zRev, pp); },
         GR_CNV_RC_FORM},
        {"tabulated cylinder without profile",
         [&](NF_SURFACE** pp) { return gr_CnvTabCylToNURB(kTol, 1e-4, 0, &zTab, pp); }, 10},
        {"plane without form", [&](NF_SURFACE** pp) { return gr_CnvPlaneToNURB(kTol, nullptr, pp); }, 1},
        {"infinite plane without form", [&](NF_SURFACE** pp) { return gr_CnvInfPlaneToNURB(nullptr, pp); }, 1},
    };
    for (const Refusal& c : aCase) {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(c.iCode, c.call(&pz)) << c.name;
        EXPECT_EQ(pz, nullptr) << c.name;
    }
    // A frame without directions has no radial direction.
    NF_CYLINDER zFlat = Cylinder();
    for (int k = 0; k < 3; ++k)
        zFlat.u_vec[k] = zFlat.v_vec[k] = 0.0;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(GR_CNV_RC_AXIS, gr_CnvCylinderToNURB(kTol, 1e-4, 0, 0, &zFlat, &pz));
    EXPECT_EQ(pz, nullptr);
}

TEST(GrRotateNbsTest, TurnsTheControlPointsAndKeepsKnotsWeightsAndFlags)
{
    // A rational quarter circle about the frame's origin in the plane of x and y.
    double adU[3], adV[3];
    for (int k = 0; k < 3; ++k)
        adU[k] = 2.0 * kX[k], adV[k] = 2.0 * kY[k];
    NW_CURVE* pzArc = nullptr;
    ASSERT_EQ(0, nwCvCrNb(&kZb, kO, adU, adV, 0.0, M_PI / 2.0, &pzArc));
    pzArc->type = NW_TYPE_CIRCLE;
    pzArc->clsflg = 0;
    NW_CURVE* pzTurned = nullptr;
    // Turning by a quarter turn about n moves angle a to a + pi / 2.
    ASSERT_EQ(0, gr_RotateNbs(kTol, pzArc, kO, kN, M_PI / 2.0, &pzTurned));
    ASSERT_EQ(pzTurned->ncpnt, pzArc->ncpnt);
    for (int i = 0; i < pzArc->mord + pzArc->ncpnt; ++i)
        EXPECT_EQ(pzTurned->knot[i], pzArc->knot[i]);
    for (int i = 0; i < pzArc->ncpnt; ++i)
        EXPECT_NEAR(pzTurned->cpnt[4 * i + 3], pzArc->cpnt[4 * i + 3], 1e-15);
    EXPECT_EQ(pzTurned->type, NW_TYPE_CIRCLE);
    EXPECT_EQ(pzTurned->ratflg, pzArc->ratflg);
    EXPECT_EQ(pzTurned->clsflg, 0);
    const double t0 = pzArc->knot[pzArc->mord - 1], t1 = pzArc->knot[pzArc->ncpnt];
    for (int i = 0; i <= 4; ++i) {
        const double t = t0 + (t1 - t0) * i / 4.0;
        double p[3], q[3];
        ASSERT_EQ(0, nwGtPtVc(&kZb, 0, t, pzArc, p, nullptr, nullptr));
        ASSERT_EQ(0, nwGtPtVc(&kZb, 0, t, pzTurned, q, nullptr, nullptr));
        const Local a = LocalOf(p), b = LocalOf(q);
        EXPECT_NEAR(b.rho, 2.0, 1e-12);
        EXPECT_NEAR(b.h, 0.0, 1e-12);
        EXPECT_NEAR(b.theta, a.theta + M_PI / 2.0, 1e-12);
    }
    nwFreNbs(&pzTurned);
    nwFreNbs(&pzArc);
}

} // namespace
