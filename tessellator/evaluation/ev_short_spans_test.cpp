// Short-span removal: collapsed spans at the start, in the middle and at
// the end go, the knot range and the rest of the curve stay.
#include "tessellator/evaluation/ev_short_spans.h"

#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_length.h"
#include "tessellator/evaluation/ev_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Curves are compared as point sets, because removal changes the parameter at which a point is
// reached. The curves and their copies take their storage from m_zPool.
class EvShortSpans : public ::testing::Test {
protected:
    // The last error belongs to the thread, so one left by an earlier test would still be set.
    void SetUp() override { EvClearError(); }
    // A cubic over [0, 3] with the given interior knots and points.
    EvCurve* Cubic(const std::vector<double>& vInner, const std::vector<EvPoint3>& vPoint)
    {
        // vInner must hold n - 3 knots. Eight points give n = 7 and m = 11: U[0..3] are 0, four
        // inner knots fill U[4..7], and U[8..11] are 3.
        const int n = static_cast<int>(vPoint.size()) - 1;
        EvCurve* pz = S_GETCUR(n, 3, n + 4, m_zPool.Get());
        double* U = pz->pzKnot->adKnot;
        for (int k = 0; k <= 3; ++k) {
            U[k] = 0.0;
            U[n + 1 + k] = 3.0;
        }
        std::copy(vInner.begin(), vInner.end(), U + 4);
        for (int i = 0; i <= n; ++i)
            pz->pzPolygon->pzPoint[i] = {vPoint[static_cast<size_t>(i)].x, vPoint[static_cast<size_t>(i)].y,
                                         vPoint[static_cast<size_t>(i)].z, kEvNoWeight};
        return pz;
    }
    // Takes 3001 points evenly spaced in the parameter, both ends included.
    std::vector<EvPoint3> Samples(const EvCurve* pz)
    {
        std::vector<EvPoint3> v;
        const double* U = pz->pzKnot->adKnot;
        for (int k = 0; k <= 3000; ++k) {
            EvPoint3 z;
            EXPECT_EQ(0, N_CUREVN(pz, U[0] + (U[pz->pzKnot->m] - U[0]) * k / 3000.0, 1, &z));
            v.push_back(z);
        }
        return v;
    }
    // The largest distance of a sample of one curve from the samples of
    // the other, both ways.
    double Apart(const EvCurve* pzA, const EvCurve* pzB)
    {
        // One way would not do: a result that had lost a piece would still lie wholly on the
        // original. The nearest sample is found by trying all of them, 2 * 3001 * 3001 or about 18
        // million distances per call.
        const std::vector<EvPoint3> vA = Samples(pzA), vB = Samples(pzB);
        double dMax = 0.0;
        for (int iWay = 0; iWay < 2; ++iWay) {
            const std::vector<EvPoint3>& v1 = iWay == 0 ? vA : vB;
            const std::vector<EvPoint3>& v2 = iWay == 0 ? vB : vA;
            for (const EvPoint3& z : v1) {
                double dMin = 1e300;
                for (const EvPoint3& w : v2)
                    dMin = std::min(dMin, EvDistance(z, w));
                dMax = std::max(dMax, dMin);
            }
        }
        return dMax;
    }
    EvScopedPool m_zPool;
};

// Four equal control points shrink one cubic span to a point, so its length is below 1e-6. Each
// case runs into an empty target and in place. The middle case ends with n = 8 against 7 before,
// so in place it takes the new storage in st_Deliver; the other two end with n = 6 and fit.
TEST_F(EvShortSpans, CollapsedSpansAreRemovedAndTheRangeKept)
{
    const EvPoint3 Q = {2, 1, 0};
    struct Case {
        const char* acName;
        std::vector<EvPoint3> vPoint;
    };
    // Interior knots 1, 1.5, 2, 2.5: the span [1.5, 2] rests on points 2..5,
    // [0, 1] on 0..3, [2.5, 3] on 4..7.
    const std::vector<Case> vCase = {
        {"middle", {{0, 0, 0}, {1, 2, 0}, Q, Q, Q, Q, {3, -1, 1}, {4, 0, 0}}},
        {"start", {Q, Q, Q, Q, {3, 2, 0}, {4, 0, 1}, {5, 1, 0}, {6, 0, 0}}},
        {"end", {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 1, 1}, Q, Q, Q, Q}},
    };
    for (const Case& zCase : vCase)
        for (bool bInPlace : {false, true}) {
            EvCurve* pz = Cubic({1, 1.5, 2, 2.5}, zCase.vPoint);
            EvCurve zOrig;
            U_CUREMK(&zOrig);
            // In place the input is overwritten, so the comparison needs a copy with its own
            // storage.
            ASSERT_EQ(0, U_CURCOP(pz, &zOrig, m_zPool.Get()));
            EvCurve zOut;
            U_CUREMK(&zOut);
            EvCurve* pzOut = bInPlace ? pz : &zOut;
            int32_t nCount = -1;
            const std::string strWhat = std::string(zCase.acName) + (bInPlace ? " in place" : "");
            ASSERT_EQ(0, N_TOORDS(pz, 1e-6, pzOut, m_zPool.Get(), m_zPool.Get(), &nCount)) << strWhat;
            EXPECT_EQ(1, nCount) << strWhat;
            EXPECT_EQ(0.0, pzOut->pzKnot->adKnot[0]) << strWhat;
            EXPECT_EQ(3.0, pzOut->pzKnot->adKnot[pzOut->pzKnot->m]) << strWhat;
            // This is m = n + p + 1 with p = 3.
            EXPECT_EQ(pzOut->pzPolygon->n + 4, pzOut->pzKnot->m) << strWhat;
            for (int32_t t = 1; t <= pzOut->pzKnot->m; ++t)
                EXPECT_LE(pzOut->pzKnot->adKnot[t - 1], pzOut->pzKnot->adKnot[t]) << strWhat;
            double** ppdRun = nullptr;
            int32_t nLast = 0;
            ASSERT_EQ(0, N_CURSSI(pzOut, 1e-6, &ppdRun, &nLast, m_zPool.Get()));
            // A last index of -1 means an empty list: no short interval is left.
            EXPECT_EQ(-1, nLast) << strWhat;
            EvPoint3 a, b;
            for (double u : {0.0, 3.0}) {
                ASSERT_EQ(0, N_CUREVN(&zOrig, u, 1, &a));
                ASSERT_EQ(0, N_CUREVN(pzOut, u, 1, &b));
                EXPECT_LT(EvDistance(a, b), 1e-12) << strWhat;
            }
            // The same point set, up to the sampling step.
            EXPECT_LT(Apart(&zOrig, pzOut), 5e-3) << strWhat;
            if (!bInPlace) {
                EXPECT_EQ(7, pz->pzPolygon->n) << strWhat;
            }
        }
}

TEST_F(EvShortSpans, CurvesWithoutShortSpansStayAsTheyAre)
{
    EvCurve* pz = Cubic({1, 1.5, 2, 2.5}, {{0, 0, 0}, {1, 2, 0}, {2, -1, 0}, {3, 1, 1}, {4, 0, 0}, {5, 2, 0},
                                           {6, 1, 1}, {7, 0, 0}});
    EvCurve zOrig;
    U_CUREMK(&zOrig);
    ASSERT_EQ(0, U_CURCOP(pz, &zOrig, m_zPool.Get()));
    EvWeightedPoint* pzOld = pz->pzPolygon->pzPoint;
    int32_t nCount = -1;
    ASSERT_EQ(0, N_TOORDS(pz, 1e-6, pz, m_zPool.Get(), m_zPool.Get(), &nCount));
    EXPECT_EQ(0, nCount);
    // The same pointer shows that the point array was not swapped for a new one with equal values.
    EXPECT_EQ(pzOld, pz->pzPolygon->pzPoint);
    ASSERT_EQ(7, pz->pzPolygon->n);
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(zOrig.pzPolygon->pzPoint[i].y, pz->pzPolygon->pzPoint[i].y);
    for (int t = 0; t <= 11; ++t)
        EXPECT_EQ(zOrig.pzKnot->adKnot[t], pz->pzKnot->adKnot[t]);
    // One Bezier span is left alone whatever it measures.
    EvCurve* pzB = Cubic({}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    // Here n = p = 3, so the call returns before any length is measured, although the four points
    // coincide.
    ASSERT_EQ(0, N_TOORDS(pzB, 1e-6, pzB, m_zPool.Get(), m_zPool.Get(), &nCount));
    EXPECT_EQ(0, nCount);
}

// Lets the k-th allocation fail for k = 1, 2 and so on, until a run finishes before its k-th
// request. One curve serves the whole loop, which works because a failed run leaves it unchanged.
// The null scratch pool makes the routine use its own.
TEST_F(EvShortSpans, AllocationFailuresLeaveTheCurve)
{
    const EvPoint3 Q = {2, 1, 0};
    EvCurve* pz = Cubic({1, 1.5, 2, 2.5}, {{0, 0, 0}, {1, 2, 0}, Q, Q, Q, Q, {3, -1, 1}, {4, 0, 0}});
    bool bPassed = false;
    for (int k = 1; k <= 400 && !bPassed; ++k) {
        int32_t nCount = -1;
        EvClearError();
        EvFailAllocationAfter(k);
        const EvStatus iStatus = N_TOORDS(pz, 1e-6, pz, m_zPool.Get(), nullptr, &nCount);
        // Switched off before the checks, so that a count not used up cannot fail a later
        // allocation.
        EvFailAllocationAfter(0);
        if (iStatus == 0) {
            bPassed = true;
            EXPECT_EQ(1, nCount);
        } else {
            EXPECT_EQ(EV_ERR_MEMORY, EvGetError()) << k;
            EXPECT_EQ(7, pz->pzPolygon->n) << k;
            EXPECT_EQ(11, pz->pzKnot->m) << k;
        }
    }
    // Fails if the run still had not got through at k = 400.
    EXPECT_TRUE(bPassed);
}

} // namespace
