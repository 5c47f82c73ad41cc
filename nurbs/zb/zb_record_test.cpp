/*
 * Exercises how curve, surface and volume records are allocated, copied, released and marked as
 * changed. The fixture puts the thread's context back to its defaults and installs a counting
 * hook, so the hook counts and error entries a test reads are its own. Records come from the
 * allocators or from MakeCircleCurve, are altered by hand, then go through the copy, change or
 * free functions. Ownership matters throughout: whatever is hung on a record is released with it,
 * so tests free only the outermost record.
 */
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"

namespace {

// File-wide because the hook receives nothing but the header and has no other way to report to the
// running test.
int g_nHookCalls = 0;
ZB_CHANGE_HEADER* g_pzLastHeader = nullptr;

void CountingHook(ZB_CHANGE_HEADER* pz)
{
    ++g_nHookCalls;
    g_pzLastHeader = pz;
}

// Tests share one thread context and one pair of hook globals, so the fixture resets both rather
// than rely on the order in which tests run.
class ZbRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        zbSetDefaultThreadContext(zbGetThreadContext());
        erSetFileName("");
        // Cleared before the hook is installed, so each test counts from zero.
        g_nHookCalls = 0;
        g_pzLastHeader = nullptr;
        zbSetGeomChangeHook(CountingHook);
    }
    // Errors are provoked on purpose here; the reset keeps their entries from reaching later tests
    // on the same thread.
    void TearDown() override { zbSetDefaultThreadContext(zbGetThreadContext()); }

    static const ER_STACK& Stack() { return zbGetThreadContext()->zErStack; }
    static void ExpectTop(const char* acName, int32_t iCode, const char* acComment)
    {
        // Guards the index nEntry - 1 below. A fatal failure here leaves only this helper, not the
        // calling test.
        ASSERT_GT(Stack().nEntry, 0);
        const ER_STACK_ENTRY& e = Stack().aEntry[Stack().nEntry - 1];
        EXPECT_STREQ(acName, e.acName);
        EXPECT_EQ(iCode, e.iCode);
        EXPECT_STREQ(acComment, e.acComment);
    }
};

TEST_F(ZbRecord, CurveLayoutFollowsDimensionAndRationalFlag)
{
    struct Case {
        // Within dimension 2 a ratflg of -1 counts as rational just as 1 does, giving 3 numbers
        // per point; with dimension 3 or -1 the flag makes no difference and the count is 4.
        int32_t dim, ratflg, nComponent;
    } const aCase[] = {{2, 0, 2}, {2, 1, 3}, {2, -1, 3}, {3, 0, 4}, {3, 1, 4}, {-1, -1, 4}};
    for (const Case& c : aCase) {
        int32_t n = 0;
        EXPECT_EQ(0, nwCalCmpCtp(c.dim, c.ratflg, &n));
        EXPECT_EQ(c.nComponent, n) << c.dim << " " << c.ratflg;
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwAlcNbs2(3, 5, c.dim, c.ratflg, &pz));
        EXPECT_EQ(0, nwGetCmpCtp(pz, &n));
        EXPECT_EQ(c.nComponent, n);
        // Knots live behind the record in its block.
        EXPECT_EQ(reinterpret_cast<char*>(pz) + sizeof(NW_CURVE), reinterpret_cast<char*>(pz->knot));
        // Five control points of n numbers each, so 10, 15 or 20 doubles depending on the case.
        for (int32_t i = 0; i < 5 * n; ++i)
            EXPECT_EQ(0.0, pz->cpnt[i]);
        // Order 3 plus 5 control points gives 8 knots.
        for (int32_t i = 0; i < 8; ++i)
            EXPECT_EQ(0.0, pz->knot[i]);
        EXPECT_EQ(-1, pz->type);
        EXPECT_EQ(-1, pz->clsflg);
        EXPECT_EQ(-1, pz->plnflg);
        EXPECT_EQ(c.dim, pz->dim);
        EXPECT_EQ(1, pz->chghdr.dirty);
        EXPECT_EQ(nullptr, pz->chghdr.owner);
        EXPECT_EQ(0, nwFreNbs(&pz));
        EXPECT_EQ(nullptr, pz);
    }
    // A new record is already dirty, so neither building nor freeing it reaches the hook.
    EXPECT_EQ(0, g_nHookCalls);
}

TEST_F(ZbRecord, AllocationRefusesBadCounts)
{
    // A non-null junk value shows that the refused call itself writes null to the output, instead
    // of leaving what the caller had there.
    NW_CURVE* pz = reinterpret_cast<NW_CURVE*>(0x1);
    EXPECT_EQ(1, nwAlcNbs2(3, 2, 3, 0, &pz));
    EXPECT_EQ(nullptr, pz);
    ExpectTop("nwAlcNbs2", 1, "illegal inputs ( mord or ncpnt )");
    // Three points for order 3 is the smallest count accepted; the call above failed with one
    // point fewer.
    EXPECT_EQ(0, nwAlcNbs2(3, 3, 3, 0, &pz));
    nwFreNbs(&pz);
    EXPECT_EQ(1, nwAlcNbs(0, 3, &pz));
    EXPECT_EQ(1, nwAlcNbs(2, 1, &pz));

    NF_SURFACE* pzS = nullptr;
    EXPECT_EQ(1, nfAlcNbf(3, 2, 2, 2, &pzS));
    ExpectTop("nfAlcNbf", 1, "illegal inputs ( uord or ucpnt )");
    // The u direction is valid here, so code 2 can only come from v, where 1 point is fewer than
    // order 2.
    EXPECT_EQ(2, nfAlcNbf(2, 2, 2, 1, &pzS));
    ExpectTop("nfAlcNbf", 2, "illegal inputs ( vord or vcpnt )");

    NV_VOLUME* pzV = nullptr;
    // All orders and counts are valid, which leaves the null output pointer as the only reason for
    // refusal.
    EXPECT_EQ(1, nvAlcNbv(2, 2, 2, 2, 2, 2, nullptr));
    ExpectTop("nfAlcNbf", 1, "illegal inputs ( volpp == NULL )");
    EXPECT_EQ(4, nvAlcNbv(2, 2, 3, 2, 2, 2, &pzV));
    ExpectTop("nfAlcNbf", 4, "illegal inputs ( word or wcpnt )");
    EXPECT_EQ(nullptr, pzV);
}

TEST_F(ZbRecord, SurfaceAndVolumeAreOneBlockInOrder)
{
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfAlcNbf(2, 3, 4, 5, &pz));
    // The block runs record, control points, u knots, v knots. With 4 by 5 points of 4 numbers the
    // u knots start 80 doubles after the points, and the v knots 2 + 4 = 6 doubles after those.
    EXPECT_EQ(reinterpret_cast<double*>(pz + 1), pz->cpnt);
    EXPECT_EQ(pz->cpnt + 4 * 5 * 4, pz->uknot);
    EXPECT_EQ(pz->uknot + 6, pz->vknot);
    EXPECT_EQ(-1, pz->rotprm);
    EXPECT_EQ(-1, pz->nrmdir);
    EXPECT_EQ(-1, pz->vpolflg);
    nfFreNbf(&pz);
    EXPECT_EQ(nullptr, pz);

    NV_VOLUME* pzV = nullptr;
    ASSERT_EQ(0, nvAlcNbv(2, 2, 3, 2, 3, 4, &pzV));
    EXPECT_EQ(reinterpret_cast<double*>(pzV + 1), pzV->cpnt);
    // Here 2 * 3 * 4 points take 96 doubles, then come 2 + 2 = 4 u knots and 2 + 3 = 5 v knots
    // before the w knots.
    EXPECT_EQ(pzV->cpnt + 2 * 3 * 4 * 4, pzV->uknot);
    EXPECT_EQ(pzV->uknot + 4, pzV->vknot);
    EXPECT_EQ(pzV->vknot + 5, pzV->wknot);
    EXPECT_EQ(0, nvFreNbv(&pzV));
    EXPECT_EQ(nullptr, pzV);
}

// Gives the caller a curve that owns an analytic form, a polynomial form and a box, so copying and
// freeing have something to follow. It uses EXPECT because the fatal ASSERT macros need a function
// returning void.
NW_CURVE* MakeCircleCurve()
{
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwAlcNbs2(3, 3, 3, 1, &pz));
    // Points are stored multiplied by their weight: the middle one, 0.7, 0.7, 0 with weight 0.7,
    // lies at (1, 1, 0). The weight is only near the cosine of 45 degrees, which is enough as
    // tests compare stored numbers, not the shape.
    const double ad[] = {1, 0, 0, 1, 0.7, 0.7, 0, 0.7, 0, 1, 0, 1};
    std::memcpy(pz->cpnt, ad, sizeof(ad));
    const double adK[] = {0, 0, 0, 1, 1, 1};
    std::memcpy(pz->knot, adK, sizeof(adK));
    pz->type = NW_TYPE_CIRCLE;
    NW_CIRCLE* pzC = static_cast<NW_CIRCLE*>(nwNewGeo(NW_TYPE_CIRCLE));
    pzC->rad = 1.0;
    pzC->endang = 1.5707963267948966;
    pz->cvgeom = pzC;
    EXPECT_EQ(0, nwAlcCvP(1, 2, &pz->plcurv));
    pz->plcurv->seg[0].tend = 1.0;
    pz->plcurv->seg[0].coef[5] = 2.5;
    EXPECT_EQ(0, nwAlcMMB(1, &pz->mmbox));
    pz->mmbox->maxpnt[2] = 3.0;
    return pz;
}

TEST_F(ZbRecord, CurveCopyIsDeepAndIndependent)
{
    NW_CURVE* pzSrc = MakeCircleCurve();
    // The source gets an owner and a clean flag, the opposite of what a copy must start with, so a
    // header copied over by mistake would show. Being clean, it would also notify if copying wrote
    // to it through the change rule.
    pzSrc->chghdr.owner = &pzSrc;
    pzSrc->chghdr.dirty = 0;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyNbs(pzSrc, &pzCopy));
    EXPECT_EQ(0, g_nHookCalls);
    EXPECT_EQ(nullptr, pzCopy->chghdr.owner);
    EXPECT_EQ(1, pzCopy->chghdr.dirty);
    EXPECT_EQ(NW_TYPE_CIRCLE, pzCopy->type);
    EXPECT_EQ(0, std::memcmp(pzSrc->cpnt, pzCopy->cpnt, 12 * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(pzSrc->knot, pzCopy->knot, 6 * sizeof(double)));
    ASSERT_NE(nullptr, pzCopy->cvgeom);
    // Equal content behind a different address is what tells a deep copy from a shared pointer.
    EXPECT_NE(pzSrc->cvgeom, pzCopy->cvgeom);
    EXPECT_EQ(1.0, static_cast<NW_CIRCLE*>(pzCopy->cvgeom)->rad);
    ASSERT_NE(nullptr, pzCopy->plcurv);
    EXPECT_NE(pzSrc->plcurv, pzCopy->plcurv);
    EXPECT_EQ(2.5, pzCopy->plcurv->seg[0].coef[5]);
    EXPECT_EQ(-1, pzCopy->plcurv->ratflg);
    ASSERT_NE(nullptr, pzCopy->mmbox);
    EXPECT_EQ(3.0, pzCopy->mmbox->maxpnt[2]);
    EXPECT_EQ(nullptr, pzCopy->deBoorCox);

    // Altering and then freeing the copy would damage the source if the two shared an array or a
    // form.
    pzCopy->cpnt[0] = 42.0;
    ASSERT_EQ(0, nwFreNbs(&pzCopy));
    EXPECT_EQ(1.0, pzSrc->cpnt[0]);
    EXPECT_EQ(1.0, static_cast<NW_CIRCLE*>(pzSrc->cvgeom)->rad);
    nwFreNbs(&pzSrc);
}

TEST_F(ZbRecord, CurveCopyFailuresCarryTwoBlanks)
{
    NW_CURVE* pzCopy = nullptr;
    EXPECT_EQ(1, nwCpyNbs(nullptr, &pzCopy));
    ExpectTop("nwCpyNbs", 1, "  illegal inputs ( orgcvp )");
    NW_CURVE* pzSrc = MakeCircleCurve();
    // A form whose code disagrees with the curve's type fails the form copy.
    pzSrc->type = NW_TYPE_LINE;
    // The circle form now hangs on a curve typed as a line. The copy fails as a whole and hands
    // out no partly built record.
    EXPECT_EQ(8, nwCpyNbs(pzSrc, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    ExpectTop("nwCpyNbs", 8, "  err in nwCpyNbsGeo()");
    // Makes type and form agree again before the record is released.
    pzSrc->type = NW_TYPE_CIRCLE;
    nwFreNbs(&pzSrc);
}

TEST_F(ZbRecord, SurfaceCopyGoesOnWithoutABrokenPolynomialFormAndKeepsCallersEntries)
{
    NF_SURFACE* pzSrc = nullptr;
    ASSERT_EQ(0, nfAlcNbf(2, 2, 2, 2, &pzSrc));
    // Slot 3 of each point is its weight; the coordinates stay zero.
    for (int i = 0; i < 4; ++i)
        pzSrc->cpnt[4 * i + 3] = 1.0;
    pzSrc->uknot[2] = pzSrc->uknot[3] = 1.0;
    pzSrc->vknot[2] = pzSrc->vknot[3] = 1.0;
    pzSrc->rotprm = 1;
    ASSERT_EQ(0, nfAlcSfP(1, 1, 1, 1, &pzSrc->plsurf));
    // Kept aside so the patches can be hung back before the surface is freed; otherwise nothing
    // would release them.
    NF_POLYPATCH* pzPatches = pzSrc->plsurf->pch;
    pzSrc->plsurf->pch = nullptr;  // cannot be copied
    // Once stored in u0bndcv the curve belongs to the surface and is freed with it.
    NW_CURVE* pzBnd = MakeCircleCurve();
    pzSrc->u0bndcv = pzBnd;
    pzSrc->type = NF_TYPE_CYLINDER;
    pzSrc->sfgeom = nfNewGeo(NF_TYPE_CYLINDER);

    // An entry already on the stack shows whether the copy takes back only the entries of its own
    // failed attempt.
    erPush("caller", 7, "earlier failure");
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, nfCpyNbf(pzSrc, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy->plsurf);
    ASSERT_EQ(1, Stack().nEntry);
    EXPECT_STREQ("caller", Stack().aEntry[0].acName);
    EXPECT_EQ(1, pzCopy->rotprm);
    ASSERT_NE(nullptr, pzCopy->u0bndcv);
    EXPECT_NE(pzBnd, pzCopy->u0bndcv);
    ASSERT_NE(nullptr, pzCopy->sfgeom);
    EXPECT_NE(pzSrc->sfgeom, pzCopy->sfgeom);
    EXPECT_EQ(1.0, pzCopy->uknot[3]);
    nfFreNbf(&pzCopy);

    pzSrc->plsurf->pch = pzPatches;
    nfFreNbf(&pzSrc);
}

TEST_F(ZbRecord, VolumeCopyReadsBackExactly)
{
    NV_VOLUME* pz = nullptr;
    ASSERT_EQ(0, nvAlcNbv(2, 2, 2, 2, 2, 3, &pz));
    // 2 * 2 * 3 points of 4 numbers make 48 values, each different, so a shifted or swapped point
    // would be noticed.
    for (int i = 0; i < 2 * 2 * 3 * 4; ++i)
        pz->cpnt[i] = i * 0.5;
    // Order 2 with 3 points has 5 knots, so index 4 is the last one and catches a copy that stops
    // short.
    pz->wknot[4] = 9.0;
    NV_VOLUME* pzCopy = nullptr;
    ASSERT_EQ(0, nvCpyNbv(pz, &pzCopy));
    EXPECT_EQ(0, std::memcmp(pz->cpnt, pzCopy->cpnt, 48 * sizeof(double)));
    EXPECT_EQ(9.0, pzCopy->wknot[4]);
    EXPECT_EQ(2, nvCpyNbv(pz, nullptr));
    ExpectTop("nvCpyNbv", 2, "illegal inputs ( cpyvolpp )");
    nvFreNbv(&pz);
    nvFreNbv(&pzCopy);
}

TEST_F(ZbRecord, ChangeRuleNotifiesOnceForAnAttachedCleanRecord)
{
    NW_CURVE* pz = MakeCircleCurve();
    int iOwner = 0;
    // An owner and a cleared flag together make the record one whose next change is reported.
    nwSetChangeOwner(pz, &iOwner);
    EXPECT_EQ(0, nwSetChangeFlag(pz, 0));

    // Both writes store the value already there, so the header stays clean and the hook silent.
    zbSetIntField(&pz->chghdr, &pz->clsflg, pz->clsflg);
    zbSetDoubleField(&pz->chghdr, &pz->knot[0], 0.0);
    EXPECT_EQ(0, g_nHookCalls);

    zbSetDoubleField(&pz->chghdr, &pz->knot[0], -0.5);
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(&pz->chghdr, g_pzLastHeader);
    EXPECT_EQ(&iOwner, g_pzLastHeader->owner);
    EXPECT_EQ(1, pz->chghdr.dirty);
    // The value does change back, but the header is still dirty from the write before, so no
    // second call follows.
    zbSetDoubleField(&pz->chghdr, &pz->knot[0], 0.0);
    EXPECT_EQ(1, g_nHookCalls);

    // A NaN on either side is a change.
    EXPECT_EQ(1, nwSetChangeFlag(pz, 5));
    // The value 5 was refused with code 1; clearing the flag arms the header for the next write.
    nwSetChangeFlag(pz, 0);
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    zbSetDoubleField(&pz->chghdr, &pz->knot[1], dNaN);
    EXPECT_EQ(2, g_nHookCalls);
    nwSetChangeFlag(pz, 0);
    // The knot already holds a NaN, and a NaN never equals itself, so storing it again still
    // counts as a change.
    zbSetDoubleField(&pz->chghdr, &pz->knot[1], dNaN);
    EXPECT_EQ(3, g_nHookCalls);

    // Freeing a clean record is its last change.
    nwSetChangeFlag(pz, 0);
    nwFreNbs(&pz);
    EXPECT_EQ(4, g_nHookCalls);
}

TEST_F(ZbRecord, FreeingReleasesEverythingOwnedAndAcceptsNull)
{
    NW_CURVE* pzNull = nullptr;
    EXPECT_EQ(0, nwFreNbs(&pzNull));
    EXPECT_EQ(0, nwFreNbs(nullptr));
    NF_SURFACE* pzS = nullptr;
    EXPECT_EQ(0, nfFreNbf(&pzS));

    ASSERT_EQ(0, nfAlcNbf(2, 2, 2, 2, &pzS));
    pzS->u1bndcv = MakeCircleCurve();
    pzS->v0bndcv = MakeCircleCurve();
    ASSERT_EQ(0, nfAlcMMB(1, 1, &pzS->mmbox));
    pzS->type = NF_TYPE_REVOLUTION;
    NF_REVOLUTION* pzRev = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    // Ownership nests: the surface owns the form and the form owns its profile curve, so one
    // nfFreNbf has to reach all of them.
    pzRev->prfcrv = MakeCircleCurve();
    pzS->sfgeom = pzRev;
    // Leak-checked builds fail here if anything stays behind.
    EXPECT_EQ(0, nfFreNbf(&pzS));

    NW_CURVE* pz = MakeCircleCurve();
    // With 0 as second argument the analytic form survives while the polynomial form and the box
    // go; nwFreeCachedData below drops the form too.
    EXPECT_EQ(0, nwFreeCachedData2(pz, 0));
    EXPECT_EQ(nullptr, pz->plcurv);
    EXPECT_EQ(nullptr, pz->mmbox);
    EXPECT_NE(nullptr, pz->cvgeom);
    EXPECT_EQ(0, nwFreeCachedData(pz));
    EXPECT_EQ(nullptr, pz->cvgeom);
    nwFreNbs(&pz);
    EXPECT_EQ(5, nwFreeCachedData2(nullptr, 1));
    ExpectTop("nwFreeCachedData2", 5, "NULL curve pointer");
    EXPECT_EQ(9, nfFreeCachedData(nullptr));
    ExpectTop("nfFreeCachedData", 9, "NULL surface pointer");
}

} // namespace
