/*
 * Checks the limits of the tolerance setters, the values they derive, and that the guard restores
 * the whole group. Each test starts from a thread context reset to its defaults, in which the
 * tolerances are zero. Failures are judged both by return code and by the newest error-stack
 * entry.
 */
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

namespace {

class ZbTolerance : public ::testing::Test {
protected:
    void SetUp() override { zbSetDefaultThreadContext(zbGetThreadContext()); }
    void TearDown() override { zbSetDefaultThreadContext(zbGetThreadContext()); }
    // Valid only after a call that pushed an entry; on an empty stack the index would be -1.
    static const ER_STACK_ENTRY& Top()
    {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        return z.aEntry[z.nEntry - 1];
    }
};

TEST_F(ZbTolerance, SetterChecksTheGroupAndLeavesItOnFailure)
{
    const double adModel[2] = {1e-4, 1e-12};
    // A valid group set first gives every refused case below something it must leave unchanged.
    ASSERT_EQ(0, nfSetTol(adModel, 0.005));
    struct Case {
        double dPnt, dUfl, dFit;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {0.99e-7, 1e-20, 1.0, 1, "too small point coincident"},
        {NAN, 1e-20, 1.0, 1, "too small point coincident"},
        {1e-4, 1.0000001e-8, 1.0, 2, "underflow tol >(coincident tol )^2"},
        {1e-4, 1e-12, 0.99e-4, 3, "too small fitting tolerance"},
    };
    // Each row breaks one limit only just, or uses a NaN: 1.0000001e-8 is slightly above the
    // square of 1e-4, and 0.99e-4 slightly below the point tolerance.
    for (const Case& c : aCase) {
        const double ad[2] = {c.dPnt, c.dUfl};
        EXPECT_EQ(c.iCode, nfSetTol(ad, c.dFit));
        EXPECT_STREQ("nfSetTol", Top().acName);
        EXPECT_EQ(c.iCode, Top().iCode);
        EXPECT_STREQ(c.acComment, Top().acComment);
        double adGot[2] = {}, dFit = 0;
        nfGetTol(adGot, &dFit);
        EXPECT_EQ(1e-4, adGot[0]);
        EXPECT_EQ(1e-12, adGot[1]);
        EXPECT_EQ(0.005, dFit);
        EXPECT_EQ(1e-7, zbGetPrmTol());
    }
    // The limits themselves are accepted.
    const double adEdge[2] = {1e-7, 1e-7 * 1e-7};
    // The product is written as the setter computes it, so the comparison is between equal doubles
    // and not between rounded neighbours.
    EXPECT_EQ(0, nfSetTol(adEdge, 1e-7));
}

// The guard puts the whole group back, also one that was never set (nfGetTol
// refuses to read that) and pole and seam tolerances set on their own.
TEST_F(ZbTolerance, GuardRestoresTheGroupAsItWas)
{
    const double adSet[2] = {1e-4, 1e-12};
    {
        // The inner scope ends the guard before the checks; the group it saved is the all-zero
        // default.
        const NfThreadTolGuard zGuard;
        ASSERT_EQ(0, nfSetTol(adSet, 0.005));
    }
    const ZB_THREAD_CONTEXT* pz = zbGetThreadContext();
    EXPECT_EQ(0.0, pz->zTol.pnttol);
    EXPECT_EQ(0.0, pz->zTol.undflw);
    EXPECT_EQ(0.0, pz->zTol.fittol);
    EXPECT_EQ(0.0, pz->prmtol);
    EXPECT_EQ(0.0, pz->seamtol);

    ASSERT_EQ(0, nfSetTol(adSet, 0.005));
    // Seam now differs from the fitting tolerance, so a guard that merely derived it again would
    // give 0.005 instead of 0.02.
    ASSERT_EQ(0, nfSetSeamTol(0.02));
    {
        const NfThreadTolGuard zGuard;
        const double adOther[2] = {1e-5, 1e-14};
        ASSERT_EQ(0, nfSetTol(adOther, 1e-4));
    }
    EXPECT_EQ(1e-4, pz->zTol.pnttol);
    EXPECT_EQ(1e-12, pz->zTol.undflw);
    EXPECT_EQ(0.005, pz->zTol.fittol);
    EXPECT_EQ(1e-7, pz->prmtol);
    EXPECT_EQ(0.005, pz->poletol);
    EXPECT_EQ(0.02, pz->seamtol);
}

TEST_F(ZbTolerance, SetterDerivesTheOtherTolerances)
{
    // An underflow tolerance of 1e-14 times 100000 stays below the cap of 1e-7, so the parameter
    // tolerance is 1e-9.
    const double ad[2] = {1e-4, 1e-14};
    ASSERT_EQ(0, nfSetTol(ad, 0.005));
    EXPECT_DOUBLE_EQ(1e-9, zbGetPrmTol());
    EXPECT_EQ(1e-14, zbGetZeroTol());
    EXPECT_EQ(1e-4, zbGetThreadTol()->pnttol);
    EXPECT_EQ(1e-14, zbGetThreadTol()->undflw);
    double dPole = 0, dSeam = 0;
    ASSERT_EQ(0, nfGetPoleTol(&dPole));
    ASSERT_EQ(0, nfGetSeamTol(&dSeam));
    EXPECT_EQ(0.005, dPole);
    EXPECT_EQ(0.005, dSeam);
    EXPECT_EQ(1, nfSetPoleTol(0.004));
    EXPECT_STREQ("Pole tol. must be larger than zbGetFitTol().", Top().acComment);
    // The fitting tolerance itself is the lowest pole tolerance accepted.
    EXPECT_EQ(0, nfSetPoleTol(0.005));
    EXPECT_EQ(0, nfSetSeamTol(0.02));
    EXPECT_EQ(0.02, zbGetSeamTol());
    EXPECT_EQ(1, nfSetSeamTol(0.001));
    EXPECT_STREQ("nfSetSeamTol", Top().acName);
    EXPECT_EQ(0.02, zbGetSeamTol());
    EXPECT_EQ(1, nfGetPoleTol(nullptr));
    EXPECT_STREQ("NULL pointer", Top().acComment);
    // nfSetTol resets pole and seam.
    ASSERT_EQ(0, nfSetTol(ad, 0.01));
    EXPECT_EQ(0.01, zbGetSeamTol());

    double dOther = -1;
    // A new thread has its own context, so it sees zero, not the 0.01 set here. The join comes
    // before dOther is read.
    std::thread t([&] { dOther = zbGetFitTol(); });
    t.join();
    EXPECT_EQ(0.0, dOther);
}

} // namespace
