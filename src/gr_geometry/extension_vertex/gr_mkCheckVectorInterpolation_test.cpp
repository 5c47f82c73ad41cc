// Vector-interpolation check along surface boundaries: refined pass
// parameters fit the boundaries, sets that need nothing or cannot be checked
// stay as they were.
#include "gr_geometry/extension_vertex/gr_mkCheckVectorInterpolation.h"

#include "gr_geometry/extension_vertex/SurfApproxTestSupport.h"
#include "gr_geometry/extension_vertex/gr_mkApDvKt2.h"
#include "gr_geometry/extension_vertex/gr_mkCreCtp.h"
#include "gr_geometry/routines/intersection/gr_GetNbfGeometry.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "ts_utility/ts_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using sapxt::Range2;

// The second range is neither unit length nor zero based, so a mix-up between surface parameters
// and the knots, which run from 0 to 1, shows up there.
const Range2 c_aRanges[] = {{0, 1, 0, 1}, {2, 5, -1, 3}};

// The pass-parameter sets in the caller's ts_calloc arrays.
struct Sets {
    // Index 0 is u and 1 is v throughout. iRc starts at 99, so a division that was never run
    // cannot pass for a success.
    int iRc = 99, aiOrder[2] = {0, 0}, anCount[2] = {0, 0};
    double* apdParam[2] = {nullptr, nullptr};
    double* apdKnot[2] = {nullptr, nullptr};
    // Frees whichever arrays the pointers hold at the end, including those a refinement has put in
    // place of the first ones. A copy of the struct would free them twice, so it is handed on by
    // pointer or reference.
    ~Sets()
    {
        for (int d = 0; d < 2; ++d) {
            ts_free(reinterpret_cast<void**>(&apdParam[d]));
            ts_free(reinterpret_cast<void**>(&apdKnot[d]));
        }
    }
    // Returns a copy, which stays valid after the check has freed and replaced the array.
    std::vector<double> Param(int d) const { return {apdParam[d], apdParam[d] + anCount[d]}; }
    std::vector<double> Knot(int d) const { return {apdKnot[d], apdKnot[d] + anCount[d]}; }
};

// Fills orders, counts and arrays from the surface. The result goes into iRc for the test to
// assert, since a fatal assertion here would not stop the caller.
void st_Divide(const double adTol[3], NF_SURFACE* pz, Sets* pzS)
{
    pzS->iRc = gr_mkApDvKt(adTol, pz, &pzS->aiOrder[0], &pzS->aiOrder[1], &pzS->anCount[0], &pzS->anCount[1],
                           &pzS->apdParam[0], &pzS->apdParam[1], &pzS->apdKnot[0], &pzS->apdKnot[1]);
}

// Passes the same Sets in and out, so afterwards it describes the refined division. The knot type
// is fixed at 1.
int st_Check(const double adTol[3], NF_SURFACE* pz, Sets* pzS, int iMode, int* piDir)
{
    return mkCheckVectorInterpolation(adTol, pz, pzS->aiOrder[0], pzS->aiOrder[1], iMode, 1, piDir, &pzS->anCount[0],
                                      &pzS->anCount[1], &pzS->apdParam[0], &pzS->apdParam[1], &pzS->apdKnot[0],
                                      &pzS->apdKnot[1]);
}

// Builds the approximating surface belonging to the sets, which the caller then owns. It returns
// nullptr when the net cannot be computed, so callers assert the result before use.
NF_SURFACE* st_Build(const double adTol[3], NF_SURFACE* pzSrc, const Sets& z, int iSelector)
{
    double* pdNet = nullptr;
    if (gr_mkCreCtp(adTol, pzSrc, z.aiOrder[0], z.aiOrder[1], iSelector, z.anCount[0], z.anCount[1], z.apdParam[0],
                    z.apdParam[1], z.apdKnot[0], z.apdKnot[1], &pdNet) != 0)
        return nullptr;
    // A direction has as many control points as knots less its order, so 8 knots of order 4 give
    // 4.
    const int cu = z.anCount[0] - z.aiOrder[0], cv = z.anCount[1] - z.aiOrder[1];
    // gr_mkCreCtp writes the net with the u index running fastest; the order is swapped before
    // nfStNURB gets it.
    EXPECT_EQ(0, gr_TransposeNbfCpntToNew(cu, cv, pdNet));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(z.aiOrder[0], z.aiOrder[1], cu, cv, pdNet, z.apdKnot[0], z.apdKnot[1], &pz));
    ts_free(reinterpret_cast<void**>(&pdNet));
    return pz;
}

// A well-formed cubic set on [t0, t1]: start and end four times, pass
// parameters strictly ascending, knots 0 x 4, ascending, 1 x 4.
void st_ExpectWellFormed(const std::vector<double>& vP, const std::vector<double>& vK, double t0, double t1)
{
    const size_t k = vP.size();
    // Eight entries are the four starts plus the four ends. Stopping at fewer also keeps the
    // indexing below inside the vectors.
    ASSERT_GE(k, 8u);
    ASSERT_EQ(k, vK.size());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t0, vP[i]);
        EXPECT_EQ(t1, vP[k - 1 - i]);
        EXPECT_EQ(0.0, vK[i]);
        EXPECT_EQ(1.0, vK[k - 1 - i]);
    }
    // Runs from the last start copy to the first end copy. With k = 9 it compares entries 3 with 4
    // and 4 with 5, leaving out the repeated ends.
    for (size_t i = 3; i + 4 < k; ++i) {
        EXPECT_LT(vP[i], vP[i + 1]) << i;
        EXPECT_LT(vK[i], vK[i + 1]) << i;
    }
}

// Largest distance from the source's boundary (edge code iEdge: 1, 2 u
// start, end; 3, 4 v start, end) to the approximation's, by dense sampling.
double st_BoundaryGap(NF_SURFACE* pzSrc, NF_SURFACE* pzApx, int iEdge)
{
    grh::CurveHolder zS, zA;
    int iDeg = 0;
    EXPECT_EQ(0, nfcEdgeCv(pzSrc, iEdge, &zS.p, &iDeg));
    EXPECT_EQ(0, nfcEdgeCv(pzApx, iEdge, &zA.p, &iDeg));
    // The two boundary curves may run over different ranges, for example 2 to 5 against 0 to 1.
    // Each keeps its own, and a sample is measured against the whole other curve, not against the
    // point at an equal parameter.
    double s0 = 0, s1 = 0, a0 = 0, a1 = 0;
    EXPECT_EQ(0, gr_GetCurveParamRange(zS.p, &s0, &s1));
    EXPECT_EQ(0, gr_GetCurveParamRange(zA.p, &a0, &a1));
    double dMax = 0.0;
    for (int i = 0; i <= 80; ++i) {
        double adS[3];
        apxt::Eval(zS.p, s0 + (s1 - s0) * i / 80, adS);
        dMax = std::max(dMax, apxt::DistToCurve(zA.p, a0, a1, adS));
    }
    return dMax;
}

// A wavy bicubic patch: coarse pass parameters miss its boundary waves.
NF_SURFACE* st_Wavy(const Range2& r)
{
    // Seven control points of order 4 need 11 knots, which leaves three interior ones in each
    // direction.
    return sapxt::MakeSurface(
        4, 4, 7, 7,
        [](int i, int j, double* a) {
            a[0] = i;
            a[1] = j;
            a[2] = 0.8 * std::sin(1.7 * i + 0.3) * std::cos(1.9 * j) + 0.1 * i;
        },
        {0, 0, 0, 0, 0.2, 0.45, 0.7, 1, 1, 1, 1}, {0, 0, 0, 0, 0.3, 0.5, 0.8, 1, 1, 1, 1}, r);
}

TEST(MkCheckVectorInterpolation, RefinedPassParametersFitTheCheckedBoundaries)
{
    // The third entry is the fitting tolerance. Dividing at 0.2 and checking at 0.003 leaves the
    // check something to refine.
    const double adCoarse[3] = {1e-5, 1e-10, 0.2}, adFine[3] = {1e-5, 1e-10, 3e-3};
    for (const Range2& r : c_aRanges)
        for (int iMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << iMode << " range " << r.u0 << ".." << r.u1);
            grh::SurfaceHolder zSrc, zBefore, zAfter;
            zSrc.p = st_Wavy(r);
            Sets z;
            st_Divide(adCoarse, zSrc.p, &z);
            ASSERT_EQ(0, z.iRc);
            ASSERT_EQ(4, z.aiOrder[0]);
            ASSERT_EQ(4, z.aiOrder[1]);
            const int anBefore[2] = {z.anCount[0], z.anCount[1]};
            // The checked direction is not known yet, so the selector is -1. Like every nonzero
            // value, it lets gr_mkCreCtp choose the order of its passes.
            zBefore.p = st_Build(adFine, zSrc.p, z, -1);
            ASSERT_NE(nullptr, zBefore.p);
            // 77 is neither a direction nor -1, so a value left unwritten fails the assertion
            // below.
            int iDir = 77;
            ASSERT_EQ(0, st_Check(adFine, zSrc.p, &z, iMode, &iDir));
            ASSERT_TRUE(iDir == 0 || iDir == 1) << iDir;
            const int iRun = iDir == 1 ? 1 : 0;
            // Only the checked direction grows.
            EXPECT_GT(z.anCount[iRun], anBefore[iRun]);
            EXPECT_EQ(anBefore[1 - iRun], z.anCount[1 - iRun]);
            st_ExpectWellFormed(z.Param(iRun), z.Knot(iRun), iRun == 0 ? r.u0 : r.v0, iRun == 0 ? r.u1 : r.v1);
            zAfter.p = st_Build(adFine, zSrc.p, z, iDir);
            ASSERT_NE(nullptr, zAfter.p);
            for (int iEnd = 0; iEnd < 2; ++iEnd) {
                // Direction 1, the v set, is checked along the u boundaries, edges 1 and 2;
                // direction 0 along the v boundaries, edges 3 and 4.
                const int iEdge = (iRun == 1 ? 1 : 3) + iEnd;
                const double dBefore = st_BoundaryGap(zSrc.p, zBefore.p, iEdge);
                const double dAfter = st_BoundaryGap(zSrc.p, zAfter.p, iEdge);
                // The gap has to fall from above 0.03 to below 0.006. The first bound proves that
                // the coarse sets really missed the boundary, without which the second would show
                // little.
                EXPECT_GT(dBefore, 10.0 * adFine[2]) << iEnd;
                EXPECT_LT(dAfter, 2.0 * adFine[2]) << iEnd;
            }
        }
}

TEST(MkCheckVectorInterpolation, SetsThatCannotOrNeedNotBeRefinedStay)
{
    const double adCoarse[3] = {1e-5, 1e-10, 0.2}, adFine[3] = {1e-5, 1e-10, 3e-3};
    // adDense divides more finely than the check at 0.003 asks for, while adTight asks for a fit
    // that the added parameters do not reach.
    const double adDense[3] = {1e-5, 1e-10, 1e-5}, adTight[3] = {1e-5, 1e-10, 1e-7};
    const Range2 r = c_aRanges[1];
    struct Case {
        const char* acName;
        int iShape; // 0 wavy, 1 bilinear
        const double* adDivide;
        const double* adCheck;
        int iMode;
        // False where no direction is checked and the caller's variable must keep its old value.
        bool bDirWritten;
    };
    const Case aCase[] = {
        {"linear both ways: nothing checked", 1, adFine, adFine, 0, false},
        {"dense division: nothing to add", 0, adDense, adFine, 0, true},
        {"unknown pass-point mode", 0, adCoarse, adFine, 5, true},
        {"five times the initial count added without a fit", 0, adCoarse, adTight, 0, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        grh::SurfaceHolder zSrc;
        zSrc.p = c.iShape == 0
                     ? st_Wavy(r)
                     : sapxt::MakeSurface(
                           2, 2, 2, 2, [](int i, int j, double* a) { a[0] = i, a[1] = j, a[2] = 0.3 * i * j; },
                           {0, 0, 1, 1}, {0, 0, 1, 1}, r);
        Sets z;
        st_Divide(c.adDivide, zSrc.p, &z);
        ASSERT_EQ(0, z.iRc);
        // Taken before the check, because the check may free the arrays and put new ones in their
        // place.
        const std::vector<double> avP[2] = {z.Param(0), z.Param(1)}, avK[2] = {z.Knot(0), z.Knot(1)};
        int iDir = 77;
        EXPECT_EQ(0, st_Check(c.adCheck, zSrc.p, &z, c.iMode, &iDir));
        EXPECT_EQ(c.bDirWritten, iDir != 77);
        for (int d = 0; d < 2; ++d) {
            // Compared exactly, without a tolerance, as a set that is not refined must keep its
            // very values.
            EXPECT_EQ(avP[d], z.Param(d));
            EXPECT_EQ(avK[d], z.Knot(d));
        }
    }
    Sets z;
    grh::SurfaceHolder zSrc;
    zSrc.p = st_Wavy(r);
    st_Divide(adFine, zSrc.p, &z);
    // The missing v count is what gives 11; the null direction pointer before it is allowed.
    EXPECT_EQ(11, mkCheckVectorInterpolation(adFine, zSrc.p, 4, 4, 0, 1, nullptr, &z.anCount[0], nullptr,
                                             &z.apdParam[0], &z.apdParam[1], &z.apdKnot[0], &z.apdKnot[1]));
    // Clears the error raised on purpose, so that it does not outlast this test.
    ts_ErrorClear("test", 0, "", __FILE__, __LINE__);
}

} // namespace
