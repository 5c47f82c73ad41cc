#include "gr_geometry/routines/evaluation/gr_CnvHelixToNURB.h"
#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"

#include "gr_geometry/routines/intersection/GrGeometryTestSupport.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace grtest;

namespace {

class HelixToNurbTest : public EvalTest {};

const double c_adO[3] = {0, 0, 0}, c_adN[3] = {0, 0, 1};

// Point of the exact helix sweep: profile point (x, 0, zz) turned by a, lifted a p / 2 pi.
void HelixPoint(double x, double zz, double a, double p, double q[3])
{
    q[0] = x * std::cos(a);
    q[1] = x * std::sin(a);
    q[2] = zz + a * p / (2 * M_PI);
}

TEST_F(HelixToNurbTest, ThreeQuadraticSegmentsForALargeTolerance)
{
    const double adTol[3] = {1e-6, 1e-14, 1.0};
    CurvePtr prof = Line({1, 0, 0}, {2, 0, 0});
    for (int iRot : {0, 1}) {
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ap_CreateHelix(adTol, iRot, c_adO, c_adN, 2 * M_PI, 1.0, prof.get(), &pz));
        SurfacePtr s(pz);
        int32_t ku, kv, nu, nv;
        ASSERT_EQ(0, nfGetInt(s.get(), &ku, &kv, &nu, &nv, nullptr, nullptr));
        EXPECT_EQ(iRot == 0 ? 3 : 2, ku);
        EXPECT_EQ(iRot == 0 ? 7 : 2, nu);
        EXPECT_EQ(iRot == 0 ? 2 : 7, nv);
        EXPECT_EQ(iRot == 0 ? 1 : 0, s->uratflg);
        // Segment ends lie on the exact sweep.
        for (int k = 0; k <= 3; ++k) {
            const double h = k / 3.0, a = 2 * M_PI * h;
            for (double sp : {0.0, 1.0}) {
                double p[3], q[3];
                ASSERT_EQ(0, nfGtPtVc(&kTol, 0, iRot == 0 ? h : sp, iRot == 0 ? sp : h, s.get(), p, nullptr, nullptr));
                HelixPoint(1.0 + sp, 0.0, a, 1.0, q);
                EXPECT_LT(Dist(p, q), 1e-9) << iRot << " " << k << " " << sp;
            }
        }
    }
}

TEST_F(HelixToNurbTest, ProfileOnTheAxisAndBadInput)
{
    // Profile on the axis: the cubic limit is 2 pi / 3; a tighter tolerance
    // makes the quadratic steps shorter, so three cubic segments win.
    const double adTol[3] = {1e-6, 1e-14, 1e-3};
    CurvePtr axis = Line({0, 0, 0}, {0, 0, 1});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ap_CreateHelix(adTol, 0, c_adO, c_adN, 2 * M_PI, 1.0, axis.get(), &pz));
    SurfacePtr s(pz);
    EXPECT_EQ(4, s->uord);
    EXPECT_EQ(10, s->ucpnt);
    EXPECT_EQ(0, s->uratflg);

    // A sweep of 0 or less, an axis without length and a tolerance asking
    // for endless columns fail with a code instead of dividing by zero.
    CurvePtr prof = Line({1, 0, 0}, {2, 0, 0});
    const double adZero[3] = {0, 0, 0};
    EXPECT_EQ(6, ap_CreateHelix(adTol, 0, c_adO, c_adN, 0.0, 1.0, prof.get(), &pz));
    EXPECT_EQ(6, ap_CreateHelix(adTol, 0, c_adO, c_adN, -1.0, 1.0, prof.get(), &pz));
    EXPECT_EQ(7, ap_CreateHelix(adTol, 0, c_adO, adZero, 1.0, 1.0, prof.get(), &pz));
    const double adTiny[3] = {1e-6, 1e-14, 1e-300};
    EXPECT_EQ(8, ap_CreateHelix(adTiny, 0, c_adO, c_adN, 2 * M_PI, 1.0, prof.get(), &pz));
    EXPECT_EQ(nullptr, pz);
}

TEST_F(HelixToNurbTest, FormStartsAtItsBeginAngle)
{
    CurvePtr prof = Line({1, 0, 0}, {2, 0, 0});
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
    NF_HELIX* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateHelix(c_adO, u, v, c_adN, M_PI / 2, 2 * M_PI, 0.0, 1.0, prof.get(), 4.0, &pzForm));
    NF_SURFACE* pz = nullptr;
    const double adTol[3] = {1e-6, 1e-12, 1e-7};
    ASSERT_EQ(0, gr_CnvHelixToNURB(adTol, 1e-6, 0, pzForm, &pz));
    SurfacePtr s(pz);
    EXPECT_EQ(NF_TYPE_HELIX, s->type);
    int bHas = 0;
    ASSERT_EQ(0, ac_CheckNbfAnalytic(s.get(), &bHas));
    EXPECT_EQ(1, bHas);
    for (double h : {0.0, 1.0}) {
        double p[3], q[3];
        ASSERT_EQ(0, nfGtPtVc(&kTol, 0, h, 0.0, s.get(), p, nullptr, nullptr));
        HelixPoint(1.0, 0.0, M_PI / 2 + h * 1.5 * M_PI, 4.0, q);
        EXPECT_LT(Dist(p, q), 1e-9) << h;
    }
    EXPECT_EQ(31, gr_CnvHelixToNURB(adTol, 1e-6, 0, pzForm, nullptr));
    void* pv = pzForm;
    nfFreGeo(&pv);

    // Its rotation runs along u, the helix direction (the helix recognition
    // needs the net finer than its own tolerance).
    ASSERT_EQ(0, ac_CreateHelix(c_adO, u, v, c_adN, 0.0, 1.5 * M_PI, 0.0, 1.0, prof.get(), 4.0, &pzForm));
    ASSERT_EQ(0, gr_CnvHelixToNURB(adTol, 1e-6, 0, pzForm, &pz));
    SurfacePtr s2(pz);
    pv = pzForm;
    nfFreGeo(&pv);
    int32_t iDir = 7;
    const double adLoose[3] = {1e-6, 1e-12, 1e-3};
    EXPECT_EQ(0, gr_CheckRotDir(adLoose, 1.0, s2.get(), &iDir));
    EXPECT_EQ(0, iDir);
}

} // namespace
