/*
 * Exercises the guarded surface splits on small surfaces built in memory, comparing return codes,
 * error-stack entries, knots, control points and flags. MakeSurface builds the inputs, the fixture
 * holds one curved sheet and the two output parts, and Eval and Dist compare a part with its
 * source at equal parameters. The error stack is shared state, so the fixture clears it around a
 * test and the tests clear it again before counting entries. Parts have to be freed before the
 * members go into another split, because the split nulls its outputs on entry.
 */
#include "nurbs/nf/nf_break.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/er_stack_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Sits on the limit nfBrkNb3 accepts: pnttol is 1e-6 and undflw is 1e-12, its square, and a larger
// undflw would be refused.
const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

// Surface of order 3 in u over knots 0,0,0,0.5,1,1,1 (4 points) and order 2
// in v over 0,0,1,1 (2 points); point(i, j) gives the Cartesian point, the
// weight comes from weight(i, j).
NF_SURFACE* MakeSurface(const std::function<std::array<double, 3>(int, int)>& point,
                        const std::function<double(int, int)>& weight = [](int, int) { return 1.0; },
                        std::vector<double> vdUKnot = {0, 0, 0, 0.5, 1, 1, 1})
{
    NF_SURFACE* pz = nullptr;
    // A direction has as many knots as points plus order, so at order 3 the default 7 knots give 4
    // points and a vector of 8 knots gives 5.
    const int32_t nU = static_cast<int32_t>(vdUKnot.size()) - 3;
    if (nfAlcNbf(3, 2, nU, 2, &pz) != 0)
        return nullptr;
    for (int32_t j = 0; j < 2; ++j) {
        for (int32_t i = 0; i < nU; ++i) {
            const auto p = point(i, j);
            const double w = weight(i, j);
            // Points run along u first: with nU = 4, point (1, 1) starts at (1 + 1 * 4) * 4 = 20.
            // The coordinates are stored multiplied by the weight, which is why LongestRow divides
            // by the fourth value.
            double* q = pz->cpnt + (i + j * nU) * 4;
            q[0] = p[0] * w;
            q[1] = p[1] * w;
            q[2] = p[2] * w;
            q[3] = w;
        }
    }
    for (size_t k = 0; k < vdUKnot.size(); ++k)
        pz->uknot[k] = vdUKnot[k];
    const double adV[] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k)
        pz->vknot[k] = adV[k];
    return pz;
}

// A curved sheet: x along u, y along v, z bulging.
NF_SURFACE* Sheet()
{
    // For i from 0 to 3 the bulge is 0, 0.6, 0.6, 0 and the weights run from 1.0 to 1.85. Unequal
    // weights make the sheet rational, so a split that mishandled them would change the evaluated
    // points.
    return MakeSurface([](int i, int j) { return std::array<double, 3>{1.0 * i, 2.0 * j, 0.3 * i * (3 - i)}; },
                       [](int i, int j) { return 1.0 + 0.25 * i + 0.1 * j; });
}

std::array<double, 3> Eval(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p{};
    // A failed evaluation yields NaN; the distance is then NaN too and EXPECT_LT fails, so an
    // error cannot pass as a match.
    if (nfGtPtVc(&kTol, 0, u, v, pz, p.data(), nullptr, nullptr) != 0)
        p.fill(std::nan(""));
    return p;
}

double Dist(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

using ertest::Top;

class NfBreak : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzSurface = Sheet();
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the sheet without checking it; TearDown still runs.
        ASSERT_NE(m_pzSurface, nullptr);
    }
    void TearDown() override
    {
        // Frees whatever the test left behind, also after an ASSERT ended it early. A part may be
        // null here, since refusals and end answers leave outputs unset.
        nfFreNbf(&m_pzSurface);
        nfFreNbf(&m_pzFirst);
        nfFreNbf(&m_pzSecond);
        erClear();
    }
    NF_SURFACE* m_pzSurface = nullptr;
    NF_SURFACE* m_pzFirst = nullptr;
    NF_SURFACE* m_pzSecond = nullptr;
};

TEST_F(NfBreak, InteriorSplitKeepsTheShape)
{
    ASSERT_EQ(apUBreak(&kTol, 0.3, m_pzSurface, &m_pzFirst, &m_pzSecond), 0);
    ASSERT_NE(m_pzFirst, nullptr);
    ASSERT_NE(m_pzSecond, nullptr);
    // Compared exactly: the facing end knots must be the asked parameter itself, so that the parts
    // meet without a gap.
    EXPECT_EQ(m_pzFirst->uknot[m_pzFirst->ucpnt], 0.3);
    EXPECT_EQ(m_pzSecond->uknot[m_pzSecond->uord - 1], 0.3);
    // The parts keep the parameters of the source, so the same u is evaluated on both sides. The
    // second part still contains the interior knot 0.5.
    for (double v : {0.0, 0.4, 1.0}) {
        for (double u : {0.0, 0.1, 0.29}) {
            EXPECT_LT(Dist(Eval(m_pzFirst, u, v), Eval(m_pzSurface, u, v)), 1e-12);
        }
        for (double u : {0.31, 0.5, 0.77, 1.0}) {
            EXPECT_LT(Dist(Eval(m_pzSecond, u, v), Eval(m_pzSurface, u, v)), 1e-12);
        }
    }
}

TEST_F(NfBreak, ParameterNearAKnotSplitsAtTheKnotAndMeetsAtT)
{
    // The longest row is the polygon at v = 0; d = max(prmtol, pnttol / L)
    // is well above 1e-8, so 0.5 + 1e-8 snaps onto the knot 0.5.
    for (const auto& zBreak : {std::make_pair(&apUBreak, 0), std::make_pair(&apVBreak, 1)}) {
        const double t = 0.5 + 1e-8;
        SCOPED_TRACE(zBreak.second);
        // The v polygon is 2 long over a range of 1, so d is at least 1e-6 / 2 = 5e-7 and a
        // parameter 1e-8 from an end counts as that end.
        if (zBreak.second == 1) {
            // v has no interior knot: snap near the start instead.
            ASSERT_EQ(zBreak.first(&kTol, 1e-8, m_pzSurface, &m_pzFirst, &m_pzSecond), -1);
            EXPECT_EQ(m_pzFirst, nullptr);
            ASSERT_NE(m_pzSecond, nullptr);
            EXPECT_EQ(m_pzSecond->vcpnt, m_pzSurface->vcpnt);
            // The end answer is a separate copy, so freeing it leaves the sheet to the fixture.
            EXPECT_NE(m_pzSecond, m_pzSurface);
            nfFreNbf(&m_pzSecond);
            ASSERT_EQ(zBreak.first(&kTol, 1.0 - 1e-8, m_pzSurface, &m_pzFirst, &m_pzSecond), -2);
            EXPECT_EQ(m_pzSecond, nullptr);
            ASSERT_NE(m_pzFirst, nullptr);
            nfFreNbf(&m_pzFirst);
            continue;
        }
        // The parameter falls in the span from 0.5 to 1, only 1e-8 past its start, so the split
        // runs at 0.5 and MoveFacingKnots then writes t into both parts.
        ASSERT_EQ(zBreak.first(&kTol, t, m_pzSurface, &m_pzFirst, &m_pzSecond), 0);
        NF_SURFACE* pzA = nullptr;
        NF_SURFACE* pzB = nullptr;
        // Reference split at the knot itself, without the guards and without moved knots.
        ASSERT_EQ(nfBrkNb2(&kTol, 0, 0.5, m_pzSurface, &pzA, &pzB), 0);
        // Control points of the split at the knot, end knots at t.
        ASSERT_EQ(m_pzFirst->ucpnt, pzA->ucpnt);
        ASSERT_EQ(m_pzSecond->ucpnt, pzB->ucpnt);
        for (int32_t k = 0; k < pzA->ucpnt * pzA->vcpnt * 4; ++k)
            EXPECT_EQ(m_pzFirst->cpnt[k], pzA->cpnt[k]);
        for (int32_t k = 0; k < pzB->ucpnt * pzB->vcpnt * 4; ++k)
            EXPECT_EQ(m_pzSecond->cpnt[k], pzB->cpnt[k]);
        // Order 3 means three facing knots on either part, and the whole group has to move to keep
        // its multiplicity.
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(m_pzFirst->uknot[m_pzFirst->ucpnt + k], t);
            EXPECT_EQ(m_pzSecond->uknot[k], t);
        }
        // The knot just before the facing group must be untouched by the move.
        EXPECT_EQ(m_pzFirst->uknot[m_pzFirst->ucpnt - 1], pzA->uknot[pzA->ucpnt - 1]);
        nfFreNbf(&pzA);
        nfFreNbf(&pzB);
        nfFreNbf(&m_pzFirst);
        nfFreNbf(&m_pzSecond);
    }
}

TEST_F(NfBreak, DegenerateDirectionAndShortSpanAreRefused)
{
    // Every u row collapsed to one point: degenerate in u, fine in v.
    NF_SURFACE* pzPinched = MakeSurface([](int, int j) { return std::array<double, 3>{0, 0, 1.0 * j}; });
    ASSERT_NE(pzPinched, nullptr);
    // The u polygons have length 0, below pnttol, while the v polygons have length 1, so the same
    // surface splits in v.
    EXPECT_EQ(apUBreak(&kTol, 0.3, pzPinched, &m_pzFirst, &m_pzSecond), 3);
    EXPECT_STREQ(Top().acName, "apUBreak");
    EXPECT_STREQ(Top().acComment, "given surface degenerated in u.");
    EXPECT_EQ(apVBreak(&kTol, 0.3, pzPinched, &m_pzFirst, &m_pzSecond), 0);
    nfFreNbf(&m_pzFirst);
    nfFreNbf(&m_pzSecond);
    EXPECT_EQ(apVBreak(&kTol, 0.3, m_pzSurface, &m_pzFirst, &m_pzSecond), 0);
    nfFreNbf(&m_pzFirst);
    nfFreNbf(&m_pzSecond);
    nfFreNbf(&pzPinched);

    // A pole row (v = 0 collapsed) does not decide: the longest row does.
    NF_SURFACE* pzPole = MakeSurface([](int i, int j) { return std::array<double, 3>{1.0 * i * j, 0, 1.0 * j}; });
    ASSERT_NE(pzPole, nullptr);
    // The row at v = 0 has length 0 and the one at v = 1 has x from 0 to 3, so the length tested
    // is 3.
    EXPECT_EQ(apUBreak(&kTol, 0.3, pzPole, &m_pzFirst, &m_pzSecond), 0);
    nfFreNbf(&m_pzFirst);
    nfFreNbf(&m_pzSecond);
    nfFreNbf(&pzPole);

    // A span shorter than the snapping distance cannot be split in.
    NF_SURFACE* pzShort = MakeSurface([](int i, int j) { return std::array<double, 3>{1.0 * i, 1.0 * j, 0}; },
                                      [](int, int) { return 1.0; }, {0, 0, 0, 0.5, 0.5 + 1e-9, 1, 1, 1});
    ASSERT_NE(pzShort, nullptr);
    // With a polygon length of 4, d is at least 2.5e-7, while t is 0.5e-9 from both ends of its
    // span. Near both ends at once means there is no single knot to snap to.
    EXPECT_EQ(apUBreak(&kTol, 0.5 + 0.5e-9, pzShort, &m_pzFirst, &m_pzSecond), 4);
    EXPECT_STREQ(Top().acComment, "break at degenerated segment.");
    EXPECT_EQ(m_pzFirst, nullptr);
    EXPECT_EQ(m_pzSecond, nullptr);
    erClear();
    // nfBrkNb3 folds codes 3 and 4 of the u break into 9, which nfBrkNb4 recognises as an expected
    // refusal.
    EXPECT_EQ(nfBrkNb3(&kTol, 0, 0.5 + 0.5e-9, pzShort, &m_pzFirst, &m_pzSecond), 9);
    EXPECT_STREQ(Top().acComment, "err in ap_ubreak() (narrow surface or segment)");
    // The refusal becomes a status: its entries go, the caller's older one stays.
    erClear();
    erPush("caller", 1, "kept");
    int iStatus = -1;
    // nfBrkNb4 notes one entry before the split and clears back to that count, so the entries of
    // the inner calls disappear and the return value is 0.
    EXPECT_EQ(nfBrkNb4(&kTol, 0, 0.5 + 0.5e-9, pzShort, &iStatus, &m_pzFirst, &m_pzSecond), 0);
    EXPECT_EQ(iStatus, 3);
    int32_t nEntry = -1;
    erGetNum(&nEntry);
    EXPECT_EQ(nEntry, 1);
    EXPECT_STREQ(Top().acName, "caller");
    erClear();
    nfFreNbf(&pzShort);

    // Zero weights are refused by the side of the pair that holds them.
    m_pzSurface->cpnt[3] = 0.0;
    EXPECT_EQ(apUBreak(&kTol, 0.3, m_pzSurface, &m_pzFirst, &m_pzSecond), 1);
    EXPECT_STREQ(Top().acComment, "zero weight.");
    // Restores the original weight of the first point, then zeroes that of point 3 in the same
    // row. LongestRow meets a later point first as the second of a pair, so the code is 2; 1
    // arises at the first point of a row.
    m_pzSurface->cpnt[3] = 1.0;
    m_pzSurface->cpnt[4 * 3 + 3] = 0.0;
    EXPECT_EQ(apUBreak(&kTol, 0.3, m_pzSurface, &m_pzFirst, &m_pzSecond), 2);
}

TEST_F(NfBreak, GuardedBreakChecksAndStatuses)
{
    const ZB_TOL zCoarse = {1e-8, 1e-17, 1e-5};
    const ZB_TOL zLoose = {1e-6, 1e-11, 1e-5};
    struct Case {
        const ZB_TOL* pzTol;
        int iDir;
        double t;
        int iRet;
        const char* acComment;  // null: nothing pushed
    };
    // The u range check is strict while the v check lets both ends through, hence 4 against -2 and
    // -1 at the ends. In u, 1e-9 passes the range check and is then snapped to the start, giving
    // -1.
    const Case aCase[] = {
        {&zCoarse, 0, 0.3, 1, "too small point coincident tole."},
        {&zLoose, 0, 0.3, 2, "undflw tole. not agree with pnttol"},
        {&kTol, 0, 0.0, 4, "given u out of range."},
        {&kTol, 0, 1.0, 4, "given u out of range."},
        {&kTol, 1, -0.1, 5, "given v out of range."},
        {&kTol, 1, 1.0, -2, nullptr},
        {&kTol, 1, 0.0, -1, nullptr},
        {&kTol, 0, 1e-9, -1, nullptr},
        {&kTol, 2, 0.3, 6, "uv direction not 0, 1."},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "dir " << c.iDir << " t " << c.t);
        erClear();
        // Both parts are null in these cases, even for -1 and -2, because nfBrkNb3 frees the copy
        // the break made.
        EXPECT_EQ(nfBrkNb3(c.pzTol, c.iDir, c.t, m_pzSurface, &m_pzFirst, &m_pzSecond), c.iRet);
        EXPECT_EQ(m_pzFirst, nullptr);
        EXPECT_EQ(m_pzSecond, nullptr);
        int32_t nEntry = -1;
        erGetNum(&nEntry);
        if (c.acComment == nullptr) {
            EXPECT_EQ(nEntry, 0);
        } else {
            // These refusals come before apUBreak or apVBreak is called, so no inner entry lies
            // beneath the one from nfBrkNb3.
            ASSERT_EQ(nEntry, 1);
            EXPECT_STREQ(Top().acName, "nfBrkNb3");
            EXPECT_STREQ(Top().acComment, c.acComment);
        }
    }
    EXPECT_EQ(nfBrkNb3(&kTol, 0, 0.3, nullptr, &m_pzFirst, &m_pzSecond), 3);
    EXPECT_STREQ(Top().acComment, "No input original surface ?");

    struct StatusCase {
        int iDir;
        double t;
        int iStatus;
    };
    // The end answers count as success here: the return value is 0 and the status tells the cases
    // apart, with parts present for status 0 alone.
    for (const StatusCase& c : {StatusCase{0, 0.3, 0}, StatusCase{1, 0.0, 1}, StatusCase{1, 1.0, 2}}) {
        int iStatus = -1;
        EXPECT_EQ(nfBrkNb4(&kTol, c.iDir, c.t, m_pzSurface, &iStatus, &m_pzFirst, &m_pzSecond), 0);
        EXPECT_EQ(iStatus, c.iStatus);
        EXPECT_EQ(m_pzFirst != nullptr, c.iStatus == 0);
        nfFreNbf(&m_pzFirst);
        nfFreNbf(&m_pzSecond);
    }
    int iStatus = -1;
    // nfBrkNb3 accepts a null output and frees that part, but nfBrkNb4 requires both outputs.
    EXPECT_EQ(nfBrkNb4(&kTol, 0, 0.3, m_pzSurface, &iStatus, nullptr, &m_pzSecond), 1);
    EXPECT_STREQ(Top().acComment, "input NULL pointer.");
    // An end parameter in u is code 4 from nfBrkNb3, which has no status of its own and so comes
    // back as an error.
    EXPECT_EQ(nfBrkNb4(&kTol, 0, 1.0, m_pzSurface, &iStatus, &m_pzFirst, &m_pzSecond), 2);
    EXPECT_STREQ(Top().acComment, "error in nfBrkNb3().");
}

TEST_F(NfBreak, PartsTakeTheFlagsWithThePoleSplit)
{
    m_pzSurface->type = 0;
    m_pzSurface->uclsflg = 1;
    m_pzSurface->vclsflg = 1;
    m_pzSurface->uratflg = 1;
    m_pzSurface->vratflg = 0;
    struct Case {
        int iDir;
        int32_t iPole, iFirst, iSecond;
    };
    // Pole 1 stays with the first part, 2 with the second, and 3 is divided into 1 and 2. The
    // flags are set by hand, since the sheet itself has no poles.
    for (const Case& c : {Case{0, 1, 1, 0}, Case{0, 2, 0, 2}, Case{0, 3, 1, 2}, Case{1, 3, 1, 2}, Case{1, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.iDir << " pole " << c.iPole);
        // The other direction gets pole 2, which both parts must carry over unchanged.
        m_pzSurface->upolflg = c.iDir == 0 ? c.iPole : 2;
        m_pzSurface->vpolflg = c.iDir == 1 ? c.iPole : 2;
        ASSERT_EQ(nfBrkNb3(&kTol, c.iDir, 0.3, m_pzSurface, &m_pzFirst, &m_pzSecond), 0);
        for (const NF_SURFACE* pz : {m_pzFirst, m_pzSecond}) {
            EXPECT_EQ(pz->type, 0);
            EXPECT_EQ(pz->uratflg, 1);
            EXPECT_EQ(pz->vratflg, 0);
            // A split opens the surface in its own direction, so that closed flag becomes 0 while
            // the other keeps its 1.
            EXPECT_EQ(pz->uclsflg, c.iDir == 0 ? 0 : 1);
            EXPECT_EQ(pz->vclsflg, c.iDir == 1 ? 0 : 1);
            EXPECT_EQ(c.iDir == 0 ? pz->vpolflg : pz->upolflg, 2);
        }
        EXPECT_EQ(c.iDir == 0 ? m_pzFirst->upolflg : m_pzFirst->vpolflg, c.iFirst);
        EXPECT_EQ(c.iDir == 0 ? m_pzSecond->upolflg : m_pzSecond->vpolflg, c.iSecond);
        nfFreNbf(&m_pzFirst);
        nfFreNbf(&m_pzSecond);
    }
}

} // namespace
