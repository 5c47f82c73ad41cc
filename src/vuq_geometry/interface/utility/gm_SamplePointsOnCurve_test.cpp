/*
 * Tests the curve sampling, and the end points and derivatives from gm_GetNbcTerminals, on small
 * curves built from a knot list. MakeCurve derives the control points from the knots, and Sample
 * copies the parameters out and frees the array. Each test releases its own curves.
 */
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

NW_CURVE* MakeCurve(int iOrder, const std::vector<double>& vKnot)
{
    // The knot count is control points plus order, so 7 knots of order 3 leave 4 points.
    const int nCpnt = static_cast<int>(vKnot.size()) - iOrder;
    std::vector<double> vCpnt;
    for (int i = 0; i < nCpnt; ++i) {
        // Point i is (i, i * i, 0) with weight 1, which lets expected values be worked out by
        // hand.
        vCpnt.push_back(i);
        vCpnt.push_back(i * i);
        vCpnt.push_back(0.0);
        vCpnt.push_back(1.0);
    }
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(nwStNURB(iOrder, nCpnt, vCpnt.data(), vKnot.data(), &pz), 0);
    return pz;
}

std::vector<double> Sample(double dTol, NW_CURVE* pz, int m)
{
    int n = -1;
    double* ad = nullptr;
    EXPECT_EQ(gm_SamplePointsOnCurve(dTol, pz, m, &n, &ad), 0);
    std::vector<double> v(ad, ad + n);
    void* p = ad;
    ax_free(&p);
    return v;
}

TEST(SamplePointsOnCurve, EachDistinctSpanInEqualSteps)
{
    // The distinct knots 0, 0.5 and 1 make two spans, each cut into steps of 0.5 / 3 = 1/6.
    NW_CURVE* pz = MakeCurve(3, {0, 0, 0, 0.5, 1, 1, 1});
    const std::vector<double> v = Sample(1e-9, pz, 3);
    const std::vector<double> vExpected = {0, 1.0 / 6, 1.0 / 3, 0.5, 0.5 + 1.0 / 6, 0.5 + 1.0 / 3, 1};
    ASSERT_EQ(v.size(), vExpected.size()); // m (k - 1) + 1 = 3 * 2 + 1
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(v[i], vExpected[i], 1e-15) << i;
    nwFreNbs(&pz);

    // Knots closer than the tolerance are one knot.
    pz = MakeCurve(2, {0, 0, 0.5, 0.5 + 1e-12, 1, 1});
    EXPECT_EQ(Sample(1e-9, pz, 1), (std::vector<double>{0, 0.5, 1}));
    // Now the 1e-12 step exceeds the tolerance, so both middle knots count: 4 knots, 3 spans, 4
    // samples.
    EXPECT_EQ(Sample(1e-15, pz, 1).size(), 4u);
    nwFreNbs(&pz);
}

TEST(SamplePointsOnCurve, BadArgumentsAreRecorded)
{
    QrvErrorLogScope zLog;
    NW_CURVE* pz = MakeCurve(2, {0, 0, 1, 1});
    int n = 0;
    double* ad = nullptr;
    EXPECT_EQ(gm_SamplePointsOnCurve(1e-9, pz, 0, &n, &ad), 2);
    EXPECT_EQ(gm_SamplePointsOnCurve(1e-9, nullptr, 2, &n, &ad), 1);
    // The call with m = 0 nulls the pointer before it tests m; the null curve returns earlier and
    // leaves it alone.
    EXPECT_EQ(ad, nullptr);
    EXPECT_TRUE(zLog.Has("gm_SamplePointsOnCurve", ""));
    nwFreNbs(&pz);
}

TEST(NbcTerminals, EndPointsAndFirstDerivatives)
{
    NW_CURVE* pz = MakeCurve(2, {0, 0, 1, 2, 2}); // (0,0) (1,1) (2,4)
    const double adTol[2] = {1e-6, 1e-12};
    double adStart[3], adEnd[3], adStartD[3], adEndD[3];
    ASSERT_EQ(gm_GetNbcTerminals(adTol, pz, 1, adStart, adEnd, adStartD, adEndD), 0);
    EXPECT_DOUBLE_EQ(adStart[0], 0.0);
    EXPECT_DOUBLE_EQ(adEnd[0], 2.0);
    EXPECT_DOUBLE_EQ(adEnd[1], 4.0);
    EXPECT_DOUBLE_EQ(adStartD[0], 1.0); // first span (0,0)-(1,1) over a unit knot span
    // The y difference 4 - 1 over the knot span 2 - 1 gives 3.
    EXPECT_DOUBLE_EQ(adEndD[1], 3.0);   // last span (1,1)-(2,4)
    EXPECT_EQ(gm_GetNbcTerminals(adTol, nullptr, 0, adStart, adEnd, nullptr, nullptr), 1);
    nwFreNbs(&pz);
}

} // namespace
