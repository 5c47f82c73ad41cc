// Rebuilding drifted NURBS nets from their forms: the rebuilt net is the
// exact conversion in the old orientation, a rebuild whose corners moved
// away is refused, a plane is always taken, and undecided poles of the old
// surface are decided on it before the new apex points are merged.
#include "gr_geometry/routines/evaluation/gr_RecalcNurbsSurfFromAnalytic.h"

#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "gr_geometry/routines/evaluation/gr_CnvHelixToNURB.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace {

// The first two values and the third keep the same order when a test builds a ZB_TOL from them.
// kDist is both the open/closed tolerance of the conversions and the corner distance of the
// acceptance, so the refusal test scales its shifts by it.
const double kTol[3] = {1e-6, 1e-12, 1e-4};
const double kDist = 1e-3;

// Any form record with these four frame members fits. The frame is right-handed (x cross y gives
// n) but has its origin off zero and its axes permuted: the form's x is the world's y. A
// conversion that ignored the frame or mixed its axes would miss the expected coordinates.
template <class F>
void SetFrame(F* p)
{
    const double o[3] = {0.5, -1.0, 2.0}, x[3] = {0, 1, 0}, y[3] = {0, 0, 1}, n[3] = {1, 0, 0};
    for (int k = 0; k < 3; ++k)
        p->origin[k] = o[k], p->u_vec[k] = x[k], p->v_vec[k] = y[k], p->n_vec[k] = n[k];
}

// Half a turn of radius 1 and height 2, so the net stays open in the rotation direction. The check
// is an EXPECT because the ASSERT macros of gtest need a void function. The caller frees the
// result with nfFreNbf.
NF_SURFACE* CylinderSurface(int iRot, int iNrm)
{
    NF_CYLINDER z{};
    z.type = NF_TYPE_CYLINDER;
    SetFrame(&z);
    z.rad = 1.0, z.bgnang = 0.0, z.endang = M_PI, z.botheight = 0.0, z.topheight = 2.0;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gr_CnvCylinderToNURB(kTol, kDist, iRot, iNrm, &z, &pz));
    return pz;
}

// The u index runs fastest and a point takes four doubles, the coordinates already multiplied by
// the weight in the fourth. With ucpnt = 5, point (1, 2) starts at double (1 + 2 * 5) * 4 = 44.
double* Cpnt(NF_SURFACE* pz, int i, int j)
{
    return pz->cpnt + (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * pz->ucpnt) * 4;
}

TEST(GrRecalcNurbsSurfFromAnalyticTest, ADriftedCylinderGetsItsExactNetBackInItsOrientation)
{
    // Rotation parameter and normal direction get opposite values in both passes, so a rebuild
    // that swapped the two would fail.
    for (int iRot : {0, 1}) {
        NF_SURFACE* pzExact = CylinderSurface(iRot, 1 - iRot);
        NF_SURFACE* pzOld = nullptr;
        // The drift goes into a copy, which leaves pzExact as the net to compare with.
        ASSERT_EQ(0, nfCpyNbf(pzExact, &pzOld));
        // Healing moved an inner control point.
        Cpnt(pzOld, 1, 1)[0] += 0.25 * Cpnt(pzOld, 1, 1)[3];
        NF_SURFACE* pzNew = nullptr;
        // The moved point is none of the four corners that the acceptance compares; at 0.25, or
        // 250 times kDist, a shifted corner would have led to 255.
        ASSERT_EQ(0, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, &pzNew));
        ASSERT_NE(pzNew, nullptr);
        EXPECT_EQ(pzNew->rotprm, iRot);
        EXPECT_EQ(pzNew->nrmdir, 1 - iRot);
        EXPECT_EQ(pzNew->type, NF_TYPE_CYLINDER);
        ASSERT_EQ(pzNew->ucpnt, pzExact->ucpnt);
        ASSERT_EQ(pzNew->vcpnt, pzExact->vcpnt);
        // The loop runs over raw quadruples, so the weights have to match as well as the points.
        for (int k = 0; k < pzExact->ucpnt * pzExact->vcpnt * 4; ++k)
            EXPECT_NEAR(pzNew->cpnt[k], pzExact->cpnt[k], 1e-12);
        nfFreNbf(&pzNew);
        nfFreNbf(&pzOld);
        nfFreNbf(&pzExact);
    }
}

TEST(GrRecalcNurbsSurfFromAnalyticTest, ARebuildWhoseLastCornerMovedAwayIsRefused)
{
    NF_SURFACE* pzOld = CylinderSurface(0, 0);
    double* q = Cpnt(pzOld, pzOld->ucpnt - 1, pzOld->vcpnt - 1);
    // The shift is multiplied by the weight to give a distance in space: 10 * kDist = 0.01 is
    // beyond the tolerance of 0.001. Taking 9.5 of the 10 parts back below leaves 0.0005, which is
    // within it.
    q[2] += 10.0 * kDist * q[3];
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(255, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, &pzNew));
    EXPECT_EQ(pzNew, nullptr);
    // Within the tolerance it is taken.
    q[2] -= 9.5 * kDist * q[3];
    EXPECT_EQ(0, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, &pzNew));
    EXPECT_NE(pzNew, nullptr);
    nfFreNbf(&pzNew);
    nfFreNbf(&pzOld);
}

TEST(GrRecalcNurbsSurfFromAnalyticTest, APlaneIsTakenEvenWithCornersFarFromTheOldOnes)
{
    NF_PLANE z{};
    z.type = NF_TYPE_PLANE;
    SetFrame(&z);
    z.ubgn = 0.0, z.uend = 1.0, z.vbgn = 0.0, z.vend = 1.0;
    NF_SURFACE* pzOld = nullptr;
    // The unit patch has its far u corner at y = -1 + 1 = 0. Widening the form to uend = 5 puts
    // the rebuilt corner at y = -1 + 5 = 4, far beyond kDist, so only the exception for planes
    // lets the call succeed.
    ASSERT_EQ(0, gr_CnvPlaneToNURB(kTol, &z, &pzOld));
    // The form was widened; the old net still covers the unit patch.
    static_cast<NF_PLANE*>(pzOld->sfgeom)->uend = 5.0;
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, &pzNew));
    double p[3];
    const ZB_TOL zb{kTol[0], kTol[1], kTol[2]};
    // Parameter (1, 0) is the end of u and the start of v in the new net, hence the expected point
    // (0.5, -1 + 5, 2).
    ASSERT_EQ(0, nfGtPtVc(&zb, 0, 1.0, 0.0, pzNew, p, nullptr, nullptr));
    EXPECT_NEAR(p[0], 0.5, 1e-12);
    EXPECT_NEAR(p[1], 4.0, 1e-12);
    EXPECT_NEAR(p[2], 2.0, 1e-12);
    nfFreNbf(&pzNew);
    nfFreNbf(&pzOld);
}

TEST(GrRecalcNurbsSurfFromAnalyticTest, UndecidedPolesOfTheOldConeAreDecidedAndTheApexStaysOnePoint)
{
    NF_CONE z{};
    z.type = NF_TYPE_CONE;
    SetFrame(&z);
    // A bottom height of 0 places the lower end at the apex, so a whole row of control points
    // falls on one point there.
    z.apxang = 0.4, z.bgnang = 0.0, z.endang = 2.0 * M_PI, z.botheight = 0.0, z.topheight = 3.0;
    NF_SURFACE* pzOld = nullptr;
    ASSERT_EQ(0, gr_CnvConeToNURB(kTol, kDist, 1, 1, &z, &pzOld));
    // The apex lies at the profile's start, u = start for rotation along v.
    EXPECT_EQ(pzOld->upolflg, 1);
    // The value -1 stands for undecided. Both flags are reset by hand so that the values found
    // after the call must have been worked out by the rebuild.
    pzOld->upolflg = -1;
    pzOld->vpolflg = -1;
    NF_SURFACE* pzNew = nullptr;
    // The inner function is called directly, without the corner comparison. It writes to pzOld
    // although the old surface is an input: its pole flags are checked right after.
    ASSERT_EQ(0, gr_RecalcNurbsSurfFromAnalytic2(0, kTol, kDist, 0.01, pzOld, &pzNew));
    EXPECT_EQ(pzOld->upolflg, 1);
    EXPECT_EQ(pzOld->vpolflg, 0);
    EXPECT_EQ(pzNew->upolflg, 1);
    // The row u = 0 must be one point for all v. Coordinates are divided by their weights first,
    // because the weights around a circle differ and equal points then have unequal quadruples.
    const double* a = Cpnt(pzNew, 0, 0);
    for (int j = 1; j < pzNew->vcpnt; ++j) {
        const double* b = Cpnt(pzNew, 0, j);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(b[k] / b[3], a[k] / a[3], 1e-12);
    }
    nfFreNbf(&pzNew);
    nfFreNbf(&pzOld);
}

TEST(GrRecalcNurbsSurfFromAnalyticTest, TypesWithoutConversionAreRefused)
{
    QrvErrorLogScope zLog;
    NF_SURFACE* pzOld = CylinderSurface(0, 0);
    struct Refusal {
        const char* name;
        int iType;
        int iCode;
    } const aCase[] = {
        {"general surface", NF_TYPE_GENERAL, GR_RECALC_RC_NO_CONVERT},
        {"undecided type", -1, GR_RECALC_RC_NO_CONVERT},
    };
    // Only the type code is overwritten while the cylinder form stays attached, so the refusal
    // follows from the code. The outer function turns the same failure into its own 2.
    for (const Refusal& c : aCase) {
        pzOld->type = c.iType;
        NF_SURFACE* pzNew = nullptr;
        EXPECT_EQ(c.iCode, gr_RecalcNurbsSurfFromAnalytic2(0, kTol, kDist, 0.01, pzOld, &pzNew)) << c.name;
        EXPECT_EQ(pzNew, nullptr) << c.name;
        EXPECT_EQ(2, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, &pzNew)) << c.name;
        EXPECT_EQ(pzNew, nullptr) << c.name;
    }
    // The matching type goes back before the null checks and the release, so that the null result
    // pointer is the only thing wrong in these calls.
    pzOld->type = NF_TYPE_CYLINDER;
    EXPECT_EQ(GR_RECALC_RC_NULL, gr_RecalcNurbsSurfFromAnalytic2(0, kTol, kDist, 0.01, pzOld, nullptr));
    EXPECT_EQ(1, gr_RecalcNurbsSurfFromAnalytic(0, kTol, kDist, 0.01, pzOld, nullptr));
    nfFreNbf(&pzOld);
}

} // namespace

// A helical surface is rebuilt from its form like the other kinds: the same
// points at the net's parameters, type and form kept.
TEST(GrRecalcNurbsSurfFromAnalyticTest, AHelicalSurfaceIsRebuiltFromItsForm)
{
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    // Two points of weight 1, (1, 0, 0) and (2, 0, 0), with knots 0, 0, 1, 1 make a straight
    // profile of order 2.
    const double adP[8] = {1, 0, 0, 1, 2, 0, 0, 1}, adK[4] = {0, 0, 1, 1};
    NW_CURVE* pzProfile = nullptr;
    ASSERT_EQ(0, nwStNURB2(2, 2, adP, adK, 3, 0, &pzProfile));
    NF_HELIX* pzForm = nullptr;
    ASSERT_EQ(0, ac_CreateHelix(o, u, v, n, 0.0, 1.5 * M_PI, 0.0, 1.0, pzProfile, 4.0, &pzForm));
    NF_SURFACE* pzOld = nullptr;
    ASSERT_EQ(0, gr_CnvHelixToNURB(kTol, kDist, 0, pzForm, &pzOld));
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, gr_RecalcNurbsSurfFromAnalytic2(0, kTol, kDist, 0.01, pzOld, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(NF_TYPE_HELIX, pzNew->type);
    const ZB_TOL z{kTol[0], kTol[1], kTol[2]};
    // Old and new net are compared at equal parameters, ends and interior, so a rebuild with the
    // right shape but another parametrisation would fail too.
    for (double a : {0.0, 0.3, 1.0})
        for (double b : {0.0, 0.5, 1.0}) {
            double p[3], q[3];
            ASSERT_EQ(0, nfGtPtVc(&z, 0, a, b, pzOld, p, nullptr, nullptr));
            ASSERT_EQ(0, nfGtPtVc(&z, 0, a, b, pzNew, q, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(p[k], q[k], 1e-9) << a << " " << b;
        }
    nfFreNbf(&pzNew);
    nfFreNbf(&pzOld);
    // nfFreGeo takes the address of a void pointer, so the form pointer is copied into one first;
    // pzForm itself is not reset and must not be used afterwards. Form and profile still belong to
    // the test and are released apart from the surfaces.
    void* pv = pzForm;
    nfFreGeo(&pv);
    nwFreNbs(&pzProfile);
}
