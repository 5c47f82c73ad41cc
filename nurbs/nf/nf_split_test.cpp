/*
 * Checks cutting, trimming and transposing against a sample surface whose range is 0 to 1 in u and
 * 0 to 2 in v. Shape is compared by evaluating source and result over the same parameter range,
 * since a cut must keep the parameters as well as the geometry. Refused calls are checked by their
 * return codes and, in places, by the text on the error stack.
 */
#include "nurbs/nf/nf_split.h"

#include "nurbs/nw/nw_insert_testing.h"

#include <gtest/gtest.h>

using namespace nwtest;

namespace {

// Gives each test its own surface and an empty error stack. The two result members start as null,
// as the functions that demand a null output require.
class NfSplit : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzSurface = WavySurface();
        ASSERT_NE(m_pzSurface, nullptr);
    }
    void TearDown() override
    {
        // Releases results even when an ASSERT ended the test early; members the test did not fill
        // are still null.
        nfFreNbf(&m_pzSurface);
        nfFreNbf(&m_pzFirst);
        nfFreNbf(&m_pzSecond);
        erClear();
    }
    NF_SURFACE* m_pzSurface = nullptr;
    NF_SURFACE* m_pzFirst = nullptr;
    NF_SURFACE* m_pzSecond = nullptr;
};

TEST_F(NfSplit, BreakInEachDirectionKeepsShape)
{
    struct Case {
        int iDir;
        double t;
    };
    for (const Case& c : {Case{0, 0.7}, Case{0, 0.4}, Case{1, 0.25}, Case{1, 1.5}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.iDir << " t " << c.t);
        NF_SURFACE* pzA = nullptr;
        NF_SURFACE* pzB = nullptr;
        ASSERT_EQ(nfBrkNb2(&kTol, c.iDir, c.t, m_pzSurface, &pzA, &pzB), 0);
        if (c.iDir == 0) {
            // Exact equality is intended: t goes into the knot vector as given and is then copied,
            // so no rounding is allowed for.
            EXPECT_EQ(pzA->uknot[pzA->ucpnt], c.t);
            EXPECT_EQ(pzB->uknot[pzB->uord - 1], c.t);
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzA, 0, c.t, 0, 2), 1e-12);
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzB, c.t, 1, 0, 2), 1e-12);
        } else {
            EXPECT_EQ(pzA->vknot[pzA->vcpnt], c.t);
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzA, 0, 1, 0, c.t), 1e-12);
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzB, 0, 1, c.t, 2), 1e-12);
        }
        nfFreNbf(&pzA);
        nfFreNbf(&pzB);
    }
}

// Cuts in v, so the v flags must change while the u flags pass through to the pieces.
TEST_F(NfSplit, PoleAndClosednessFlagsFollowTheBoundaries)
{
    struct Case {
        int32_t iPole, iFirst, iSecond;
    };
    m_pzSurface->uclsflg = 1;
    m_pzSurface->vclsflg = 1;
    m_pzSurface->type = 0;
    // Each row gives the pole flag of the source, then the expected flags of the first and second
    // piece. Value 3, a pole at both ends, must become 1 and 2.
    for (const Case& c : {Case{3, 1, 2}, Case{1, 1, 0}, Case{2, 0, 2}, Case{0, 0, 0}}) {
        m_pzSurface->vpolflg = c.iPole;
        m_pzSurface->upolflg = 0;
        NF_SURFACE* pzA = nullptr;
        NF_SURFACE* pzB = nullptr;
        ASSERT_EQ(nfBrkNb2(&kTol, 1, 1.0, m_pzSurface, &pzA, &pzB), 0);
        EXPECT_EQ(pzA->vpolflg, c.iFirst);
        EXPECT_EQ(pzB->vpolflg, c.iSecond);
        EXPECT_EQ(pzA->vclsflg, 0);
        EXPECT_EQ(pzA->uclsflg, 1);
        EXPECT_EQ(pzB->upolflg, 0);
        EXPECT_EQ(pzA->uratflg, 1);
        // Neither the cut nor the flag transfer assigns rotprm, so it must still hold its value
        // from allocation.
        EXPECT_EQ(pzA->rotprm, -1);
        nfFreNbf(&pzA);
        nfFreNbf(&pzB);
    }
}

TEST_F(NfSplit, BreakRefusals)
{
    // 1.0 is the end of the u range, where a cut would leave an empty second piece.
    EXPECT_EQ(nfBrkNb2(&kTol, 0, 1.0, m_pzSurface, &m_pzFirst, &m_pzSecond), 4);
    EXPECT_EQ(Top().strComment, "uvval out of range.");
    EXPECT_EQ(nfBrkNb2(&kTol, 1, -1.0, m_pzSurface, &m_pzFirst, &m_pzSecond), 5);
    EXPECT_EQ(nfBrkNb2(&kTol, 2, 0.5, m_pzSurface, &m_pzFirst, &m_pzSecond), 6);
    EXPECT_EQ(nfBrkNb2(&kTol, 0, 0.5, nullptr, &m_pzFirst, &m_pzSecond), 1);
    EXPECT_EQ(nfBrkNb2(&kTol, 0, 0.5, m_pzSurface, nullptr, &m_pzSecond), 2);
    // Both outputs are still null after the refusals above; otherwise apBrkNbf would return 2 or 3
    // before looking at ik. An index below the order is out of range, and the code depends on the
    // direction.
    EXPECT_EQ(apBrkNbf(0, 2, m_pzSurface, &m_pzFirst, &m_pzSecond), 4);
    EXPECT_EQ(apBrkNbf(1, 1, m_pzSurface, &m_pzFirst, &m_pzSecond), 7);
    EXPECT_EQ(Top().strComment, "illegal inputs ( ik )");
}

TEST_F(NfSplit, TrimCases)
{
    struct Case {
        int iDir;
        double ts, te;
        int iCode;
    };
    // The first four rows take the four paths in u: plain copy, cut at te, cut at ts, and both
    // cuts. The fifth repeats the double cut in v. The rest go wrong in one way each, in the order
    // in which nfTrmNbf tests them.
    const Case aCase[] = {
        {0, 0, 1, 0}, {0, 0, 0.6, 0}, {0, 0.3, 1, 0}, {0, 0.3, 0.6, 0}, {1, 0.2, 1.7, 0},
        {0, 0.6, 0.3, 3}, {0, 0.5, 0.5, 4}, {3, 0.2, 0.4, 5}, {0, 0.2, 1.5, 6},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << c.iDir << ": " << c.ts << " .. " << c.te);
        // Must be null for each case, since nfTrmNbf refuses an output that already holds a
        // surface.
        NF_SURFACE* pzResult = nullptr;
        ASSERT_EQ(nfTrmNbf(&kTol, c.iDir, c.ts, c.te, m_pzSurface, &pzResult), c.iCode);
        if (c.iCode != 0) {
            EXPECT_EQ(pzResult, nullptr);
            continue;
        }
        if (c.iDir == 0)
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzResult, c.ts, c.te, 0, 2), 1e-12);
        else
            EXPECT_LT(MaxSurfDeviation(m_pzSurface, pzResult, 0, 1, c.ts, c.te), 1e-12);
        nfFreNbf(&pzResult);
    }
}

TEST_F(NfSplit, TransposeTwiceIsIdentity)
{
    // The u and v flags differ on purpose, so a flag that was not exchanged would show up.
    m_pzSurface->uclsflg = 1;
    m_pzSurface->vclsflg = 0;
    m_pzSurface->upolflg = 2;
    m_pzSurface->vpolflg = 1;
    m_pzSurface->uratflg = 0;
    ASSERT_EQ(nfTrpNbf(m_pzSurface, &m_pzFirst), 0);
    EXPECT_EQ(m_pzFirst->uord, 3);
    EXPECT_EQ(m_pzFirst->vcpnt, 5);
    EXPECT_EQ(m_pzFirst->uclsflg, 0);
    EXPECT_EQ(m_pzFirst->vpolflg, 2);
    EXPECT_EQ(m_pzFirst->vratflg, 0);
    // The parameters trade places as well: the source at (u, v) must match the result at (v, u).
    for (double u : {0.0, 0.35, 1.0})
        for (double v : {0.0, 0.9, 2.0})
            EXPECT_LT(Dist(EvalSurf(m_pzSurface, u, v), EvalSurf(m_pzFirst, v, u)), 1e-12);
    ASSERT_EQ(nfTrpNbf(m_pzFirst, &m_pzSecond), 0);
    const size_t n = static_cast<size_t>(m_pzSurface->ucpnt) * m_pzSurface->vcpnt * 4;
    EXPECT_EQ(std::vector<double>(m_pzSecond->cpnt, m_pzSecond->cpnt + n),
              std::vector<double>(m_pzSurface->cpnt, m_pzSurface->cpnt + n));
    EXPECT_EQ(m_pzSecond->upolflg, 2);
    EXPECT_EQ(m_pzSecond->uclsflg, 1);
    // Only an alias that makes the output non-null. It must not be freed here, because TearDown
    // frees the surface through m_pzSurface.
    NF_SURFACE* pzHeld = m_pzSurface;
    EXPECT_EQ(nfTrpNbf(m_pzSurface, &pzHeld), 2);
    EXPECT_EQ(nfTrpNbf(nullptr, &pzHeld), 1);
}

} // namespace
