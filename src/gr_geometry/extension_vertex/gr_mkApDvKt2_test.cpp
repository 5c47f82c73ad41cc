// Knot division for surface approximation: linear and cubic directions and
// how well the chosen pass parameters carry the iso-curves.
#include "gr_geometry/extension_vertex/gr_mkApDvKt2.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gm_GetNumCptOfBezierSurface.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "nurbs/nf/nf_iso.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using apxt::kTol;
using sapxt::Range2;

// The second range is neither of unit length nor the same in u and v, and its v part starts below
// zero, so a result left on [0, 1] or with the two directions swapped fails the range checks.
const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

// The starting values 99 and -1 are ones the tests never expect as a computed result, so a field
// still holding them shows that the call did not write it. Index 0 is u and index 1 is v
// throughout.
struct Division {
    int iRc = 99, iExceeded = 0;
    int aiOrder[2] = {-1, -1}, anCount[2] = {-1, -1};
    std::vector<double> avParam[2], avKnot[2];
};

// Runs either entry point and moves the results into vectors, so no test has to free the arrays.
// With bShort the older entry is called, iLimit is ignored and iExceeded keeps its 0.
Division st_Divide(NF_SURFACE* pz, int iLimit = 0, bool bShort = false)
{
    Division z;
    double* apdParam[2] = {nullptr, nullptr};
    double* apdKnot[2] = {nullptr, nullptr};
    z.iRc = bShort ? gr_mkApDvKt(kTol, pz, &z.aiOrder[0], &z.aiOrder[1], &z.anCount[0], &z.anCount[1], &apdParam[0],
                                 &apdParam[1], &apdKnot[0], &apdKnot[1])
                   : gr_mkApDvKt2(kTol, 0.0, pz, 0, 0, 1, nullptr, iLimit, 0, &z.aiOrder[0], &z.aiOrder[1],
                                  &z.anCount[0], &z.anCount[1], &apdParam[0], &apdParam[1], &apdKnot[0],
                                  &apdKnot[1], &z.iExceeded);
    for (int d = 0; d < 2; ++d) {
        // After a refusal or an exceeded limit the pointers are still null and the counts still
        // -1, so the null test must come before the count is used as a length.
        if (apdParam[d] != nullptr)
            z.avParam[d].assign(apdParam[d], apdParam[d] + z.anCount[d]);
        if (apdKnot[d] != nullptr)
            z.avKnot[d].assign(apdKnot[d], apdKnot[d] + z.anCount[d]);
        ts_free(reinterpret_cast<void**>(&apdParam[d]));
        ts_free(reinterpret_cast<void**>(&apdKnot[d]));
    }
    return z;
}

// The cubic through an iso-curve at the direction's pass parameters stays
// within the fitting tolerance of it (distance from dense source samples to
// the interpolant).
void st_ExpectCarries(NF_SURFACE* pz, const Division& z, int iDir, double dFixed, double t0, double t1)
{
    const ZB_TOL zTol{kTol[0], kTol[1], kTol[2]};
    grh::CurveHolder zIso, zCubic;
    // Request 2 fixes v and lets u run, request 1 the reverse; the running direction gets t0 as
    // its value.
    ASSERT_EQ(0, nfcNbsUvv(&zTol, iDir == 0 ? 2 : 1, iDir == 0 ? t0 : dFixed, iDir == 0 ? dFixed : t0, pz, &zIso.p));
    const int k = z.anCount[iDir];
    // A cubic with k knots has k - 4 control points, so this needs k > 4 and is called for
    // directions of order 4 alone.
    std::vector<double> vCtl(3 * static_cast<size_t>(k - 4)), vHom;
    ASSERT_EQ(0, gr_mkApIs38(kTol, zIso.p, k, z.avParam[iDir].data(), z.avKnot[iDir].data(), vCtl.data()));
    for (int i = 0; i < k - 4; ++i)
        vHom.insert(vHom.end(), {vCtl[3 * i], vCtl[3 * i + 1], vCtl[3 * i + 2], 1.0});
    ASSERT_EQ(0, nwStNURB(4, k - 4, vHom.data(), z.avKnot[iDir].data(), &zCubic.p));
    double dMax = 0.0;
    // Measures the distance from 61 source points to the whole cubic instead of comparing equal
    // parameters, because the cubic runs on [0, 1] with its own knots while the source runs on
    // [t0, t1].
    for (int i = 0; i <= 60; ++i) {
        double adP[3];
        apxt::Eval(zIso.p, t0 + (t1 - t0) * i / 60.0, adP);
        dMax = std::max(dMax, apxt::DistToCurve(zCubic.p, 0.0, 1.0, adP, 3000));
    }
    EXPECT_LT(dMax, 2.0 * kTol[2]) << "direction " << iDir << " at " << dFixed;
}

void st_ExpectWellFormed(const Division& z, int d, double t0, double t1)
{
    const int k = z.anCount[d];
    ASSERT_EQ(k, static_cast<int>(z.avParam[d].size()));
    if (z.aiOrder[d] == 2) {
        EXPECT_EQ(4, k);
        EXPECT_EQ((std::vector<double>{t0, t0, t1, t1}), z.avParam[d]);
        EXPECT_EQ((std::vector<double>{0, 0, 1, 1}), z.avKnot[d]);
        return;
    }
    ASSERT_EQ(4, z.aiOrder[d]);
    // Stops the test before the loop below can index outside the arrays. With k = 8 the four start
    // and four end values fill the array and there are no interior parameters.
    ASSERT_GE(k, 8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(t0, z.avParam[d][i]);
        EXPECT_DOUBLE_EQ(t1, z.avParam[d][k - 1 - i]);
        EXPECT_DOUBLE_EQ(0.0, z.avKnot[d][i]);
        EXPECT_DOUBLE_EQ(1.0, z.avKnot[d][k - 1 - i]);
    }
    // Equal neighbours are allowed, since the end values are repeated four times.
    for (int i = 1; i < k; ++i) {
        EXPECT_LE(z.avParam[d][i - 1], z.avParam[d][i]);
        EXPECT_LE(z.avKnot[d][i - 1], z.avKnot[d][i]);
    }
}

// Straight in v (a swept wave), straight in u (the wave swept the other
// way), bilinear, doubly curved.
enum Shape { SWEPT_U, SWEPT_V, BILINEAR, DOME };

// The caller owns the returned surface; the tests put it straight into a SurfaceHolder. DOME
// leaves the switch and is built by the last return.
NF_SURFACE* st_Make(Shape e, const Range2& r)
{
    switch (e) {
    // Cubic in u with 6 control points, hence 6 + 4 = 10 knots, and z alternates between 0 and 1.2
    // along i. In v there are two points with equal z, so the iso-curves in that direction are
    // straight lines.
    case SWEPT_U:
        return sapxt::MakeSurface(
            4, 2, 6, 2, [](int i, int j, double* a) { a[0] = i, a[1] = 3.0 * j, a[2] = (i % 2 == 0 ? 0.0 : 1.2); },
            {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, {0, 0, 1, 1}, r);
    case SWEPT_V:
        return sapxt::MakeSurface(
            2, 4, 2, 6, [](int i, int j, double* a) { a[0] = 3.0 * i, a[1] = j, a[2] = (j % 2 == 0 ? 0.0 : 1.2); },
            {0, 0, 1, 1}, {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, r);
    // The height i * j lifts only corner (1, 1), so the surface is twisted and not planar, yet its
    // iso-curves in both directions are straight and both orders must come out as 2.
    case BILINEAR:
        return sapxt::MakeSurface(
            2, 2, 2, 2, [](int i, int j, double* a) { a[0] = 2.0 * i, a[1] = 3.0 * j, a[2] = i * j; },
            {0, 0, 1, 1}, {0, 0, 1, 1}, r);
    case DOME:
        break;
    }
    return sapxt::MakeDome(r);
}

TEST(GrMkApDvKt2, ChoosesLinearOrCubicPerDirectionAndThePassParametersCarryTheIsoCurves)
{
    struct Case {
        Shape e;
        int iUOrder, iVOrder;
    };
    const Case aCase[] = {{SWEPT_U, 4, 2}, {SWEPT_V, 2, 4}, {BILINEAR, 2, 2}, {DOME, 4, 4}};
    for (const Range2& r : c_aRanges)
        for (const Case& c : aCase) {
            SCOPED_TRACE(testing::Message() << "shape " << c.e << " range " << r.u0 << ".." << r.u1);
            grh::SurfaceHolder zS;
            zS.p = st_Make(c.e, r);
            const Division z = st_Divide(zS.p);
            ASSERT_EQ(0, z.iRc);
            EXPECT_EQ(c.iUOrder, z.aiOrder[0]);
            EXPECT_EQ(c.iVOrder, z.aiOrder[1]);
            st_ExpectWellFormed(z, 0, r.u0, r.u1);
            st_ExpectWellFormed(z, 1, r.v0, r.v1);
            // Covers both edges and one inner iso-curve; on the v range -1..3 the fraction 0.37
            // gives -1 + 0.37 * 4 = 0.48.
            for (double a : {0.0, 0.37, 1.0}) {
                if (z.aiOrder[0] == 4)
                    st_ExpectCarries(zS.p, z, 0, r.v0 + a * (r.v1 - r.v0), r.u0, r.u1);
                if (z.aiOrder[1] == 4)
                    st_ExpectCarries(zS.p, z, 1, r.u0 + a * (r.u1 - r.u0), r.v0, r.v1);
            }
            // The older entry runs with the same defaults.
            const Division zOld = st_Divide(zS.p, 0, true);
            EXPECT_EQ(z.iRc, zOld.iRc);
            EXPECT_EQ(z.avParam[0], zOld.avParam[0]);
            EXPECT_EQ(z.avParam[1], zOld.avParam[1]);
        }
}

TEST(GrMkApDvKt2, LimitOfALinearUDirectionIsExceededByACubicV)
{
    grh::SurfaceHolder zS;
    zS.p = st_Make(SWEPT_V, c_aRanges[1]);
    const Division z = st_Divide(zS.p, 1);
    EXPECT_EQ(0, z.iRc);
    EXPECT_EQ(1, z.iExceeded);
    // The untouched -1 values prove that an exceeded limit writes nothing but its flag, although
    // the return code is 0.
    EXPECT_EQ(-1, z.aiOrder[0]);
    EXPECT_EQ(-1, z.anCount[1]);
    EXPECT_TRUE(z.avParam[0].empty() && z.avParam[1].empty());
    // A surface linear both ways never reaches the limit.
    grh::SurfaceHolder zB;
    zB.p = st_Make(BILINEAR, c_aRanges[1]);
    const Division zb = st_Divide(zB.p, 1);
    EXPECT_EQ(0, zb.iRc);
    EXPECT_EQ(0, zb.iExceeded);
    EXPECT_EQ(4, zb.anCount[1]);
}

TEST(GrMkApDvKt2, MissingOutputsAreRefused)
{
    grh::SurfaceHolder zS;
    zS.p = st_Make(DOME, c_aRanges[0]);
    int a = 0, b = 0, c = 0, d = 0;
    double *p1 = nullptr, *p2 = nullptr, *p3 = nullptr, *p4 = nullptr;
    // Here the v knot output is missing. The null piExceeded is not the reason for the refusal, as
    // it is required only with a limit.
    EXPECT_EQ(1, gr_mkApDvKt2(kTol, 0.0, zS.p, 0, 0, 1, nullptr, 0, 0, &a, &b, &c, &d, &p1, &p2, &p3, nullptr,
                              nullptr));
    // The limit needs its output.
    EXPECT_EQ(1, gr_mkApDvKt2(kTol, 0.0, zS.p, 0, 0, 1, nullptr, 1, 0, &a, &b, &c, &d, &p1, &p2, &p3, &p4, nullptr));
    // A refused call leaves the pointers null, so there is nothing to free here.
    EXPECT_EQ(nullptr, p1);
    EXPECT_EQ(1, gr_mkApDvKt(kTol, nullptr, &a, &b, &c, &d, &p1, &p2, &p3, &p4));
}

TEST(GmGetNumCptOfBezierSurface, CountsPerDirectionFromDistinctKnotsAndTheMinimumOrder)
{
    for (const Range2& r : c_aRanges) {
        grh::SurfaceHolder zDome, zFlat;
        zDome.p = sapxt::MakeDome(r); // u knots 0, 0.35, 1; v 0, 1
        zFlat.p = st_Make(BILINEAR, r);
        int32_t nU = -1, nV = -1;
        EXPECT_EQ(0, gm_GetNumCptOfBezierSurface(kTol[1], zDome.p, 4, &nU, &nV));
        // Neighbouring Bezier segments share an end point: two u spans of degree 3 give 2 * 3 + 1
        // = 7 points, and the single v span gives 1 * 3 + 1 = 4.
        EXPECT_EQ(7, nU);
        EXPECT_EQ(4, nV);
        EXPECT_EQ(0, gm_GetNumCptOfBezierSurface(kTol[1], zFlat.p, 4, &nU, nullptr));
        // The bilinear surface has order 2, but the minimum order 4 raises it, so one span counts
        // 3 + 1 = 4. With minimum 0 below its own order holds and the count is 1 + 1 = 2. Either
        // output may be null.
        EXPECT_EQ(4, nU);
        EXPECT_EQ(0, gm_GetNumCptOfBezierSurface(kTol[1], zFlat.p, 0, nullptr, &nV));
        EXPECT_EQ(2, nV);
    }
    EXPECT_EQ(1, gm_GetNumCptOfBezierSurface(kTol[1], nullptr, 4, nullptr, nullptr));
}

} // namespace
