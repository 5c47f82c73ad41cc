// Approximation check: a parameter curve that is the exact image passes,
// one that strays (at the samples or between them) or doubles back in an
// interval fails there, an interval verified in an earlier round is checked
// again before the curve passes, and the marks land on the round's table
// through inserted pole entries.
#include "nurbs/uv/uvChkApx.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/uv/UvInterpTestSupport.h"
#include "nurbs/uv/uvMkNbs2.h"
#include "nurbs/uv/uv_SetOption.h"
#include "vecmath/hx_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using namespace uvinterptest;

class UvChkApxTest : public UvTest {
protected:
    void SetUp() override
    {
        UvTest::SetUp();
        m_iChdMod = uvGetChdMod();
        uvSetChdMod(0);
    }
    void TearDown() override
    {
        uvSetChdMod(m_iChdMod);
        UvTest::TearDown();
    }

    // Zigzag (1 + i, 2 + 0.5 (i mod 2)) at t = i, i = 0 .. 6, in z = 0.
    static std::array<double, 2> P(int i) { return {1.0 + i, 2.0 + 0.5 * (i % 2)}; }

    CurvePtr Polyline3D() const
    {
        std::vector<V4> v;
        std::vector<double> vdKnot = {0};
        for (int i = 0; i <= 6; ++i) {
            v.push_back({P(i)[0], P(i)[1], 0, 1});
            vdKnot.push_back(i);
        }
        vdKnot.push_back(6);
        return MakeCurve(2, v, vdKnot);
    }

    // The 2D image (the plane's (u, v) are a tenth of x and y), with an
    // extra vertex at s = 2.5 (and 4.5) lifted by dLift in space.
    CurvePtr Image(double dLift, bool bSecond = false) const
    {
        std::vector<V4> v;
        std::vector<double> vdKnot = {0};
        for (int i = 0; i <= 6; ++i) {
            v.push_back({0.1 * P(i)[0], 0.1 * P(i)[1], 0, 1});
            vdKnot.push_back(i);
            if ((i == 2 && dLift != 0.0) || (i == 4 && bSecond)) {
                v.push_back({0.05 * (P(i)[0] + P(i + 1)[0]), 0.05 * (P(i)[1] + P(i + 1)[1]) + 0.1 * dLift, 0, 1});
                vdKnot.push_back(i + 0.5);
            }
        }
        vdKnot.push_back(6);
        return MakeCurve(2, v, vdKnot, 2, 0);
    }

    TablePtr Points() const
    {
        std::vector<Pt> v;
        for (int i = 0; i <= 6; ++i)
            v.push_back({double(i), double(i), 0.1 * P(i)[0], 0.1 * P(i)[1]});
        return MakeTable(m_pzPlane.get(), v);
    }

    struct Result {
        int rc = -99;
        int32_t nBad = -1, iClass = -1;
        double dMaxDev = -1;
    };
    Result Check(UV_PASS_TABLE* pzTable, const UV_PASS_TABLE* pzParts, const NW_CURVE* pzUv, int32_t lastround = 0,
                 int32_t first = 0) const
    {
        Result r;
        r.rc = uvChkApx(m_pzCurve.get(), m_pzPlane.get(), pzTable, pzParts, pzUv, kTolCheck, 1, 0, 0, lastround, first,
                        0, &r.nBad, &r.iClass, &r.dMaxDev);
        return r;
    }

    static void ExpectMarks(const UV_PASS_TABLE* pz, const std::vector<int32_t>& viBad, const char* acWhat)
    {
        for (int32_t k = 0; k + 1 < pz->npnt; ++k) {
            const bool bBad = std::find(viBad.begin(), viBad.end(), k) != viBad.end();
            EXPECT_EQ(bBad ? UV_APX_STRAY : UV_APX_FINE, uvPassPoint(pz, k)->apxstate) << acWhat << " interval " << k;
            EXPECT_EQ(bBad ? UV_APX_UNVERIFIED : UV_APX_VERIFIED, uvPassPoint(pz, k)->apxdone)
                << acWhat << " interval " << k;
        }
    }

    static constexpr double kTolCheck = 0.01;
    // The projection works on surfaces over [0, 1] x [0, 1].
    SurfacePtr m_pzPlane = Plane(10.0, 10.0);
    CurvePtr m_pzCurve = Polyline3D();

private:
    int m_iChdMod = 0;
};

TEST_F(UvChkApxTest, TheExactImagePassesEveryInterval)
{
    TablePtr pzTable = Points();
    CurvePtr pzUv = Image(0.0);
    const Result r = Check(pzTable.get(), pzTable.get(), pzUv.get());
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(0, r.nBad);
    EXPECT_EQ(UV_CHKAPX_CLASS_NONE, r.iClass);
    EXPECT_LT(r.dMaxDev, 1e-9);
    ExpectMarks(pzTable.get(), {}, "exact");
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(UvChkApxTest, StrayingAndDoublingBackFailTheirInterval)
{
    struct Case {
        const char* name;
        double dLift;
        int32_t iClass;
    };
    const Case aCase[] = {
        {"strays by 0.5", 0.5, UV_CHKAPX_CLASS_NONE},        // far from the 3D curve, similar length
        {"doubles back", 5.0, UV_CHKAPX_CLASS_ALL_LENGTH},  // ten times as long
    };
    for (const Case& c : aCase) {
        TablePtr pzTable = Points();
        CurvePtr pzUv = Image(c.dLift);
        const Result r = Check(pzTable.get(), pzTable.get(), pzUv.get());
        ASSERT_EQ(0, r.rc) << c.name;
        EXPECT_EQ(1, r.nBad) << c.name;
        EXPECT_EQ(c.iClass, r.iClass) << c.name;
        ExpectMarks(pzTable.get(), {2}, c.name);
    }

    // On a pole the length is not judged, the samples still are.
    TablePtr pzTable = Points();
    uvPassPoint(pzTable.get(), 3)->poleside = UV_SIDE_VLOW;
    CurvePtr pzUv = Image(5.0);
    const Result r = Check(pzTable.get(), pzTable.get(), pzUv.get());
    EXPECT_EQ(1, r.nBad);
    EXPECT_EQ(UV_CHKAPX_CLASS_NONE, r.iClass);
}

TEST_F(UvChkApxTest, TheLastRoundStopsAtTheFirstFailureAndVerifiedIntervalsAreSkipped)
{
    CurvePtr pzUv = Image(0.5, true);
    TablePtr pzAll = Points();
    Result r = Check(pzAll.get(), pzAll.get(), pzUv.get());
    EXPECT_EQ(2, r.nBad);
    ExpectMarks(pzAll.get(), {2, 4}, "both");

    TablePtr pzLast = Points();
    r = Check(pzLast.get(), pzLast.get(), pzUv.get(), 1);
    EXPECT_EQ(1, r.nBad);
    EXPECT_EQ(UV_APX_STRAY, uvPassPoint(pzLast.get(), 2)->apxstate);
    EXPECT_EQ(UV_APX_FINE, uvPassPoint(pzLast.get(), 4)->apxstate);

    TablePtr pzDone = Points();
    uvPassPoint(pzDone.get(), 2)->apxdone = UV_APX_VERIFIED;
    r = Check(pzDone.get(), pzDone.get(), pzUv.get());
    EXPECT_EQ(1, r.nBad);
    ExpectMarks(pzDone.get(), {4}, "interval 2 verified before");
}

TEST_F(UvChkApxTest, AStrayBetweenTheSamplesFailsItsInterval)
{
    // In [2, 3] the samples sit at s = 2.25, 2.5 and 2.75. The image rises
    // from the 3D segment to a corner 1.3 tol off it (1.16 tol square to
    // it) at s = 2.375, between the first two, and comes back at s = 3: at
    // every sample it stays within the tolerance.
    std::vector<V4> v;
    std::vector<double> vdKnot = {0};
    for (int i = 0; i <= 6; ++i) {
        v.push_back({0.1 * P(i)[0], 0.1 * P(i)[1], 0, 1});
        vdKnot.push_back(i);
        if (i == 2) {
            const double f = 0.375;
            v.push_back({0.1 * (P(2)[0] + f * (P(3)[0] - P(2)[0])),
                         0.1 * (P(2)[1] + f * (P(3)[1] - P(2)[1]) + 1.3 * kTolCheck), 0, 1});
            vdKnot.push_back(2 + f);
        }
    }
    vdKnot.push_back(6);
    CurvePtr pzUv = MakeCurve(2, v, vdKnot, 2, 0);
    TablePtr pzTable = Points();
    const Result r = Check(pzTable.get(), pzTable.get(), pzUv.get());
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(1, r.nBad);
    ExpectMarks(pzTable.get(), {2}, "corner between samples");
}

TEST_F(UvChkApxTest, AVerifiedIntervalIsCheckedAgainBeforeTheCurvePasses)
{
    // The curve is interpolated anew each round: an interval verified
    // against an earlier curve may stray on this one.
    CurvePtr pzUv = Image(0.5);
    TablePtr pzTable = Points();
    uvPassPoint(pzTable.get(), 2)->apxdone = UV_APX_VERIFIED;
    Result r = Check(pzTable.get(), pzTable.get(), pzUv.get());
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(1, r.nBad);
    ExpectMarks(pzTable.get(), {2}, "verified before, strays now");

    // A verified interval that still fits stays verified.
    CurvePtr pzExact = Image(0.0);
    TablePtr pzFits = Points();
    uvPassPoint(pzFits.get(), 2)->apxdone = UV_APX_VERIFIED;
    r = Check(pzFits.get(), pzFits.get(), pzExact.get());
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(0, r.nBad);
    ExpectMarks(pzFits.get(), {}, "verified before, fits now");
}

TEST_F(UvChkApxTest, InsertedPoleEntriesMapOntoTheRoundsTable)
{
    // The parts table has an entry between points 1 and 2 and an exit
    // between 3 and 4, on the 3D curve.
    std::vector<Pt> v;
    for (int i = 0; i <= 6; ++i) {
        v.push_back({double(i), double(i), 0.1 * P(i)[0], 0.1 * P(i)[1]});
        if (i == 1 || i == 3) {
            const double t = i + 0.5;
            v.push_back({t, t, 0.05 * (P(i)[0] + P(i + 1)[0]), 0.05 * (P(i)[1] + P(i + 1)[1])});
        }
    }
    TablePtr pzParts = MakeTable(m_pzPlane.get(), v);
    uvPassPoint(pzParts.get(), 2)->poleentry = UV_ENTRY_ENTER;
    uvPassPoint(pzParts.get(), 5)->poleentry = UV_ENTRY_LEAVE;
    TablePtr pzTable = Points();
    CurvePtr pzUv = Image(0.5);  // strays in [2, 3]: parts interval 3, table interval 2
    const Result r = Check(pzTable.get(), pzParts.get(), pzUv.get());
    ASSERT_EQ(0, r.rc);
    EXPECT_EQ(1, r.nBad);
    ExpectMarks(pzTable.get(), {2}, "through entries");

    // An entry first: interval -1 of the table.
    uvPassPoint(pzParts.get(), 0)->poleentry = UV_ENTRY_ENTER;
    EXPECT_EQ(UV_CHKAPX_RC_MISMATCH, Check(pzTable.get(), pzParts.get(), pzUv.get()).rc);
    EXPECT_EQ("inconsistent number of passing points", TopError().comment);
}

TEST_F(UvChkApxTest, MissingInputsAreRefused)
{
    TablePtr pzTable = Points();
    CurvePtr pzUv = Image(0.0);
    int32_t nBad = 7, iClass = 7;
    double dMax = 7;
    struct Case {
        const char* name;
        int rc, code;
        const char* comment;
    };
    const Case aCase[] = {
        {"curve",
         uvChkApx(nullptr, m_pzPlane.get(), pzTable.get(), pzTable.get(), pzUv.get(), 0.01, 1, 0, 0, 0, 0, 0, &nBad,
                  &iClass, &dMax),
         UV_CHKAPX_RC_NO_CURVE, "illegal inputs ( crvp == NULL )."},
        {"surface",
         uvChkApx(m_pzCurve.get(), nullptr, pzTable.get(), pzTable.get(), pzUv.get(), 0.01, 1, 0, 0, 0, 0, 0, &nBad,
                  &iClass, &dMax),
         UV_CHKAPX_RC_NO_SURFACE, "illegal inputs ( srfp == NULL )."},
        {"table",
         uvChkApx(m_pzCurve.get(), m_pzPlane.get(), nullptr, pzTable.get(), pzUv.get(), 0.01, 1, 0, 0, 0, 0, 0, &nBad,
                  &iClass, &dMax),
         UV_CHKAPX_RC_NO_TABLE, "illegal inputs ( pass0 == NULL )."},
        {"uv",
         uvChkApx(m_pzCurve.get(), m_pzPlane.get(), pzTable.get(), pzTable.get(), nullptr, 0.01, 1, 0, 0, 0, 0, 0,
                  &nBad, &iClass, &dMax),
         UV_CHKAPX_RC_NO_UV, "illegal inputs (uvcrvp==NULL)."},
        {"parts",
         uvChkApx(m_pzCurve.get(), m_pzPlane.get(), pzTable.get(), nullptr, pzUv.get(), 0.01, 1, 0, 0, 0, 0, 0, &nBad,
                  &iClass, &dMax),
         UV_CHKAPX_RC_NO_PARTS, "illegal inputs ( parts == NULL )."},
    };
    ASSERT_EQ(5, ErrorCount());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(aCase[i].code, aCase[i].rc) << aCase[i].name;
        EXPECT_EQ(aCase[i].comment, ErrorAt(i).comment) << aCase[i].name;
    }
    EXPECT_EQ(0, nBad);
    EXPECT_EQ(0, iClass);
    EXPECT_EQ(0.0, dMax);
    // The table was not touched.
    EXPECT_EQ(UV_APX_UNVERIFIED, uvPassPoint(pzTable.get(), 0)->apxdone);
}

// The parallel callers' pattern: many threads build and check parameter
// curves on one shared surface and 3D curve; nothing is written into them.
TEST_F(UvChkApxTest, ThreadsShareTheSurfaceAndCurve)
{
    struct Outcome {
        int rcBuild = -99, rcCheck = -99;
        int32_t nBad = -1;
        std::vector<double> vdCpt;
    };
    const auto Work = [this](Outcome* pOut) {
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        nfSetTol(adPair, kTol.fittol);
        TablePtr pzTable = Points();
        pzTable->crvp = m_pzCurve.get();
        NW_CURVE* pzUv = nullptr;
        pOut->rcBuild = uvMkNbs2(pzTable.get(), &pzUv);
        CurvePtr pz(pzUv);
        if (pz == nullptr)
            return;
        for (int32_t i = 0; i < pz->ncpnt; ++i)
            pOut->vdCpt.insert(pOut->vdCpt.end(), {Cpt(pz.get(), i)[0], Cpt(pz.get(), i)[1]});
        int32_t iClass = 0;
        double dMax = 0;
        pOut->rcCheck = uvChkApx(m_pzCurve.get(), m_pzPlane.get(), pzTable.get(), pzTable.get(), pz.get(), kTolCheck,
                                 1, 0, 0, 0, 1, 0, &pOut->nBad, &iClass, &dMax);
    };
    Outcome zAlone;
    Work(&zAlone);
    ASSERT_EQ(0, zAlone.rcBuild);
    ASSERT_EQ(0, zAlone.rcCheck);
    std::vector<Outcome> v(4);
    std::vector<std::thread> vThread;
    for (Outcome& o : v)
        vThread.emplace_back(Work, &o);
    for (std::thread& t : vThread)
        t.join();
    for (const Outcome& o : v) {
        EXPECT_EQ(0, o.rcBuild);
        EXPECT_EQ(0, o.rcCheck);
        EXPECT_EQ(zAlone.nBad, o.nBad);
        EXPECT_EQ(zAlone.vdCpt, o.vdCpt);
    }
}

TEST(UvChkApxHelpers, SpanIndicesAndSampleCounts)
{
    // The span search allows the thread's underflow at the range's ends.
    na::ThreadTolScope zKeep;
    const double adPair[2] = {1e-6, 1e-12};
    ASSERT_EQ(0, nfSetTol(adPair, 1e-5));
    const double ad[4] = {0, 1, 2, 4};
    struct Case {
        double x;
        int rc;
        int32_t i;
    };
    const Case aCase[] = {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 1}, {3.9, 0, 2}, {4, 0, 2}, {-1e-14, 0, 0}, {4 + 1e-14, 0, 2},
                          {-0.1, 2, -1}, {4.1, 2, -1}};
    for (const Case& c : aCase) {
        int32_t i = -1;
        EXPECT_EQ(c.rc, ap_GetIs(c.x, 4, ad, &i)) << c.x;
        EXPECT_EQ(c.i, i) << c.x;
    }
    erClear();

    // u in [0, 10] over ten spans, v in [0, 1]: the surface's own spans count.
    std::vector<V4> vCpt;
    std::vector<double> vdU = {0};
    for (int i = 0; i <= 10; ++i) {
        vCpt.push_back({double(i), 0, 0, 1});
        vCpt.push_back({double(i), 1, 0, 1});
        vdU.push_back(i);
    }
    vdU.push_back(10);
    SurfacePtr pzGrid = MakeSurface(2, 2, 11, 2, vCpt, vdU, {0, 0, 1, 1});
    int32_t nU = 0, nV = 0;
    double *pdU = nullptr, *pdV = nullptr;
    ASSERT_EQ(0, ap_GetDistinctKnot(pzGrid.get(), &nU, &pdU, &nV, &pdV));
    EXPECT_EQ(11, nU);
    EXPECT_EQ(2, nV);
    const double adT[2] = {0, 10};
    TablePtr pzParts = MakeTable(pzGrid.get(), {{0, 0, 0.5, 0.5}, {1, 1, 1.2, 0.5}, {2, 2, 1.5, 0.5},
                                                {3, 3, 3.5, 0.5}, {4, 4, 3.7, 0.5}});
    struct Count {
        int32_t j, n;
    };
    // Interval 0: one u span crossed, first: 4 x 1 + 3 + 1; interval 1: same
    // span, 3; interval 2: two spans, 11; interval 3: same span, last, 4.
    for (const Count& c : {Count{0, 8}, Count{1, 3}, Count{2, 11}, Count{3, 4}}) {
        int32_t n = 0;
        double *pdT = nullptr, *pdS = nullptr, *pdUv = nullptr;
        ASSERT_EQ(0, ap_PrepareParameters(pzParts.get(), c.j, pdU, nU, pdV, nV, adT, 2, &n, &pdT, &pdS, &pdUv));
        EXPECT_EQ(c.n, n) << c.j;
        const UV_PASS_POINT* A = uvPassPoint(pzParts.get(), c.j);
        const UV_PASS_POINT* B = uvPassPoint(pzParts.get(), c.j + 1);
        if (c.j == 0) {
            EXPECT_EQ(B->s, pdS[n - 1]);
        } else if (c.j == 3) {
            EXPECT_EQ(A->u, pdUv[0]);
        } else {
            EXPECT_GT(pdS[0], A->s);
            EXPECT_LT(pdS[n - 1], B->s);
        }
        hxMemFre(reinterpret_cast<void**>(&pdT));
        hxMemFre(reinterpret_cast<void**>(&pdS));
        hxMemFre(reinterpret_cast<void**>(&pdUv));
    }
    hxMemFre(reinterpret_cast<void**>(&pdU));
    hxMemFre(reinterpret_cast<void**>(&pdV));
}

} // namespace
