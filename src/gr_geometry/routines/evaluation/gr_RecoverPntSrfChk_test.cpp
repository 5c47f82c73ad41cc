/*
 * Checks four geometry helpers: the plausibility bounds for analytic forms, form recognition, the
 * seam test and the recovery of foot points. Recognition is tested with a plain cylinder and with
 * one so short that the plausibility bounds turn it down. Recovery is measured against a reference
 * distance found independently of the code under test. Forms returned by recognition belong to the
 * test and are released with nfFreGeo.
 */
#include "gr_geometry/routines/evaluation/GrGapTestSupport.h"
#include "gr_geometry/routines/evaluation/gr_ApNfAn.h"
#include "gr_geometry/routines/evaluation/gr_EvaluateAnalyticSurf.h"
#include "gr_geometry/routines/evaluation/gr_IsPointOnSeam.h"
#include "gr_geometry/routines/evaluation/gr_RecoverPntSrfChk.h"

#include "nurbs/analysis/SurfaceProjectionTestSupport.h"
#include "nurbs/analysis/nfApNfAn3.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace gaptest;

namespace {

// Frame and angles stay zero, so the expected results rest on radius and heights alone.
NF_CYLINDER Cylinder(double r, double h0, double h1)
{
    NF_CYLINDER z{};
    z.type = 2;
    z.rad = r;
    z.botheight = h0;
    z.topheight = h1;
    return z;
}

// The apex angle is fixed; the cone cases differ only in their heights.
NF_CONE Cone(double h0, double h1)
{
    NF_CONE z{};
    z.type = 3;
    z.apxang = 0.3;
    z.botheight = h0;
    z.topheight = h1;
    return z;
}

} // namespace

TEST(GrEvaluateAnalyticSurf, PlausibilityTable)
{
    // Lower and upper bound for sizes. The failing cases lie clearly outside: a radius or height
    // range of 1e-6 is a tenth of a, and 2e5 is twice b. The bottom at -2e5 shows that the
    // magnitude counts, not the sign.
    const double a = 1e-5, b = 1e5;
    struct Case {
        const char* what;
        int iType;
        NF_CYLINDER zCyl;
        NF_CONE zCone;
        int bExpect;
    } aCase[] = {
        {"ordinary cylinder", 2, Cylinder(1.0, 0.0, 2.0), {}, 0},
        {"radius below lower bound", 2, Cylinder(1e-6, 0.0, 2.0), {}, 1},
        {"radius beyond upper bound", 2, Cylinder(2e5, 0.0, 2.0), {}, 1},
        {"bottom beyond upper bound", 2, Cylinder(1.0, -2e5, 2.0), {}, 1},
        {"cylinder height range too short", 2, Cylinder(1.0, 1.0, 1.0 + 1e-6), {}, 1},
        {"ordinary cone", 3, {}, Cone(1.0, 3.0), 0},
        {"cone height range too short", 3, {}, Cone(1.0, 1.0), 1},
        {"cone top beyond upper bound", 3, {}, Cone(0.0, 2e5), 1},
    };
    for (const Case& c : aCase) {
        // Neither 0 nor 1, so a call that left the flag unwritten would be noticed.
        int bImpl = -7;
        // A case fills only the record its type needs; the type code selects which one is passed
        // on.
        const void* p = c.iType == 2 ? static_cast<const void*>(&c.zCyl) : static_cast<const void*>(&c.zCone);
        EXPECT_EQ(0, gr_EvaluateAnalyticSurf(a, b, c.iType, p, &bImpl)) << c.what;
        EXPECT_EQ(c.bExpect, bImpl) << c.what;
    }
    // Other forms are plausible whatever they hold.
    int bImpl = -7;
    // For type 4 even a null form succeeds, whereas types 2 and 3 answer a null form with 11 and
    // 12.
    EXPECT_EQ(0, gr_EvaluateAnalyticSurf(a, b, 4, nullptr, &bImpl));
    EXPECT_EQ(0, bImpl);
}

TEST(GrEvaluateAnalyticSurf, FailureIsNotImplausible)
{
    // A failed read must not read as "does not fit": the flag stays clear.
    int bImpl = -7;
    EXPECT_EQ(11, gr_EvaluateAnalyticSurf(1e-5, 1e5, 2, nullptr, &bImpl));
    EXPECT_EQ(0, bImpl);
    bImpl = -7;
    EXPECT_EQ(12, gr_EvaluateAnalyticSurf(1e-5, 1e5, 3, nullptr, &bImpl));
    EXPECT_EQ(0, bImpl);
    EXPECT_EQ(1, gr_EvaluateAnalyticSurf(1e-5, 1e5, 2, nullptr, nullptr));
    EXPECT_EQ(1, gr_EvaluateAnalyticSurf2(1e-5, 1e5, nullptr, &bImpl));
}

TEST(GrApNfAn3, RecognisesCylinderAndFreesNothingOnNullOut)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    int iType = -9, iDir = -9, iNrm = -9;
    void* pForm = nullptr;
    ASSERT_EQ(0, gr_ApNfAn(kTol3, kTol3[0], 1e-4, s.get(), &iType, &pForm, &iDir, &iNrm));
    EXPECT_EQ(2, iType);
    ASSERT_NE(nullptr, pForm);
    EXPECT_NEAR(2.0, static_cast<NF_CYLINDER*>(pForm)->rad, 1e-6);
    EXPECT_EQ(0, nfFreGeo(&pForm));
    // Rotational forms not asked for: no cylinder.
    ASSERT_EQ(0, gr_ApNfAn3(kTol3, kTol3[0], 1e-4, 1, 1, 0, 0, s.get(), &iType, &pForm, &iDir, &iNrm));
    // Another form, or none, may have been found; the test only rules out the cylinder.
    EXPECT_NE(2, iType);
    nfFreGeo(&pForm);
    EXPECT_EQ(1, gr_ApNfAn(kTol3, kTol3[0], 1e-4, s.get(), &iType, nullptr, &iDir, &iNrm));
}

TEST(GrIsPointOnSeam, SideAndDistance)
{
    ThreadTol zTol;
    SurfacePtr s = FullCylinder(2.0);
    double S[3];
    // S lies at v = 0, the start of the closed direction and therefore on the seam.
    ASSERT_EQ(0, nfSfVect(s.get(), 0.3, 0.0, 0, S, nullptr, nullptr));
    int iSide = -1;
    // Exactly at the middle the end boundary is tested; on a closed
    // direction it is the same seam line.
    const double uvMid[2] = {0.3, 0.5};
    // Without a point only the parameters decide: v = 0.5 goes to the end side, 2.
    ASSERT_EQ(0, gr_IsPointOnSeam(kTol3, s.get(), 1, uvMid, nullptr, &iSide));
    EXPECT_EQ(2, iSide);
    // v = 0.01 is in the lower half, so the start side, 1, is expected, and S does lie on it.
    const double uvLow[2] = {0.3, 0.01};
    ASSERT_EQ(0, gr_IsPointOnSeam(kTol3, s.get(), 1, uvLow, S, &iSide));
    EXPECT_EQ(1, iSide);
    // P has the height of S and the same radius but sits elsewhere on the circle. The parameters
    // are unchanged, so the 0 must come from the distance of the point to the seam.
    const double P[3] = {0.0, 2.0, S[2]};
    ASSERT_EQ(0, gr_IsPointOnSeam(kTol3, s.get(), 1, uvLow, P, &iSide));
    EXPECT_EQ(0, iSide);
}

TEST(GrRecoverPntSrfChk, FindsGlobalFootAgainstBruteForce)
{
    ThreadTol zTol;
    // Fixed seeds keep the surfaces the same from run to run.
    for (unsigned uSeed : {3u, 11u, 29u}) {
        SurfacePtr s = sptest::RandomRational(uSeed);
        double P[3];
        sptest::OffNormal(s.get(), 0.8, 0.7, 0.05, P);
        const double dRef = GridDistance(s.get(), P);
        int bRec = -1;
        double F[3], u = -1, v = -1, d = -1;
        int iStatus = 0;
        // Reference far from the true foot, a distance to beat that a wrong
        // local answer would give.
        ASSERT_EQ(0, gr_RecoverPntSrfChk(kTol3, 1e-3, s.get(), P, 0.05, 0.05, 10.0, &bRec, F, &u, &v, &d, &iStatus));
        ASSERT_EQ(1, bRec) << uSeed;
        // The bound is one-sided, as a foot nearer than the reference distance is welcome.
        EXPECT_LE(d, dRef + 1e-4) << uSeed;
        // Ties the reported distance to the reported foot, so the two cannot come from different
        // candidates.
        EXPECT_NEAR(d, Dist(F, P), 1e-9);
        // Nothing beats a distance below the true one.
        ASSERT_EQ(0, gr_RecoverPntSrfChk(kTol3, 1e-3, s.get(), P, 0.05, 0.05, 0.5 * dRef, &bRec, F, &u, &v, &d,
                                         &iStatus));
        // The flag was 1 after the first call, so this also shows that it is cleared at the start
        // of each call.
        EXPECT_EQ(0, bRec);
    }
    int bRec = 0;
    SurfacePtr s = FullCylinder(1.0);
    EXPECT_EQ(1, gr_RecoverPntSrfChk(kTol3, 1e-3, s.get(), nullptr, 0, 0, 1, &bRec, nullptr, nullptr, nullptr,
                                     nullptr, nullptr));
    // The tolerance array serves as the point here, since any three doubles will do: the missing
    // flag ends the call before they are read.
    EXPECT_EQ(1, gr_RecoverPntSrfChk(kTol3, 1e-3, s.get(), kTol3, 0, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr));
}

TEST(GrApNfAn3, ImplausibleCylinderBecomesRevolution)
{
    ThreadTol zTol;
    // Radius 2 but a height range of 2e-6, below the fitting tolerance.
    const double p0[3] = {2, 0, 0}, p1[3] = {2, 0, 2e-6}, o[3] = {0, 0, 0}, z[3] = {0, 0, 1};
    NW_CURVE* pzLine = nullptr;
    ASSERT_EQ(0, nwCvLnNb(&kTol, 0, p0, p1, &pzLine));
    CurvePtr line(pzLine);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfRvlNbs(&kTol, o, z, M_PI, line.get(), &pz));
    natest::NormaliseSurface(pz);
    SurfacePtr s(pz);
    // The fitting tolerance of 1e-5 exceeds the height range of 2e-6, which makes the cylinder
    // implausible. The point tolerance of 1e-8 is well below it, so the two ends of the profile
    // remain distinct.
    const double adTol[3] = {1e-8, 1e-16, 1e-5};
    // The library itself sees a cylinder.
    const ZB_TOL zLib{adTol[0], adTol[1], adTol[2]};
    int iType = -9, iDir = -9, iNrm = -9;
    void* pForm = nullptr;
    // The direct call has to give type 2 first; only then does the 6 further down show that
    // gr_ApNfAn replaced the cylinder by a revolution.
    ASSERT_EQ(0, nfApNfAn3(&zLib, 1e-7, s.get(), 1, 1, 1, 1, &iType, &pForm, &iDir, &iNrm));
    nfFreGeo(&pForm);
    ASSERT_EQ(2, iType);
    ASSERT_EQ(0, gr_ApNfAn(adTol, adTol[0], 1e-7, s.get(), &iType, &pForm, &iDir, &iNrm));
    EXPECT_EQ(6, iType);
    EXPECT_NE(nullptr, pForm);
    nfFreGeo(&pForm);
}
