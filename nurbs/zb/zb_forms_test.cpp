/*
 * Checks the allocation, copy and release of form records with GoogleTest, driving the C interface
 * directly. The fixture sets the thread context to its defaults and installs a counting change
 * hook before the body of a test runs. Failures are checked twice: by the returned code, and by
 * the name and comment left on the thread's error stack. The entry pushed first is at index 0, so
 * an inner failure comes before the caller that reports it. Copies are compared with a source
 * whose fields were set to telling values.
 */
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

namespace {

int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

class ZbForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The defaults are set before the hook is installed, so that they cannot displace it.
        zbSetDefaultThreadContext(zbGetThreadContext());
        g_nHookCalls = 0;
        zbSetGeomChangeHook(CountingHook);
    }
    void TearDown() override { zbSetDefaultThreadContext(zbGetThreadContext()); }

    static const ER_STACK& Stack() { return zbGetThreadContext()->zErStack; }
    static const ER_STACK_ENTRY& Entry(int32_t i) { return Stack().aEntry[i]; }
};

// Widens the text to 33 characters with blanks. "illegal inputs ( orgcirclep )" has 29, so four
// blanks are added; a longer text would be cut.
std::string Padded(const char* ac)
{
    std::string s(ac);
    s.resize(33, ' ');
    return s;
}

// Writes the last element of an array in the source and reads it back from the copy, which shows
// that the copy reaches the end of the block.
TEST_F(ZbForms, PolynomialFormsAndBoxesAreLaidOutInOneBlock)
{
    NW_POLYCURVE* pz = nullptr;
    ASSERT_EQ(0, nwAlcCvP(1, 0, &pz));
    EXPECT_EQ(-1, pz->ratflg);
    // With one segment the coefficients start right behind the segment array, where a second
    // segment would have been.
    EXPECT_EQ(reinterpret_cast<double*>(pz->seg + 1), pz->seg[0].coef);
    nwFreCrP(&pz);
    EXPECT_EQ(nullptr, pz);
    EXPECT_EQ(1, nwAlcCvP(0, 2, &pz));
    EXPECT_STREQ("illegal inputs ( nseg or deg )", Entry(0).acComment);
    EXPECT_EQ(1, nwAlcCvP(2, -1, &pz));

    ASSERT_EQ(0, nwAlcCvP(3, 2, &pz));
    // Degree 2 has 3 coefficients of 4 doubles, so segments lie 12 doubles apart and coef[11] of
    // segment 2 ends the block.
    EXPECT_EQ(pz->seg[0].coef + 12, pz->seg[1].coef);
    EXPECT_EQ(pz->seg[1].coef + 12, pz->seg[2].coef);
    pz->seg[2].coef[11] = 4.5;
    pz->seg[1].tend = 2.0;
    pz->ratflg = 1;
    NW_POLYCURVE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyCvp(pz, &pzCopy));
    EXPECT_EQ(4.5, pzCopy->seg[2].coef[11]);
    EXPECT_EQ(2.0, pzCopy->seg[1].tend);
    EXPECT_EQ(1, pzCopy->ratflg);
    nwFreCrP(&pzCopy);
    pz->nseg = 0;  // the allocator's code shows in the copy's comment
    EXPECT_EQ(3, nwCpyCvp(pz, &pzCopy));
    EXPECT_STREQ("err in nwAlcCvP() = 1", Stack().aEntry[Stack().nEntry - 1].acComment);
    pz->nseg = 3;
    nwFreCrP(&pz);

    NF_POLYSURFACE* pzS = nullptr;
    ASSERT_EQ(0, nfAlcSfP(2, 3, 1, 2, &pzS));
    EXPECT_EQ(-1, pzS->uratflg);
    EXPECT_EQ(-1, pzS->vratflg);
    // Degrees 1 and 2 give 2 * 3 coefficients of 4 doubles, 24 for a patch. There are 2 * 3
    // patches, so pch[5].coef[23] is the last double.
    EXPECT_EQ(pzS->pch[0].coef + 2 * 3 * 4, pzS->pch[1].coef);
    pzS->pch[5].coef[23] = 8.0;
    pzS->pch[5].vend = 1.0;
    NF_POLYSURFACE* pzSCopy = nullptr;
    ASSERT_EQ(0, nfCpySfP(pzS, &pzSCopy));
    EXPECT_EQ(8.0, pzSCopy->pch[5].coef[23]);
    EXPECT_EQ(1.0, pzSCopy->pch[5].vend);
    nfFreSfP(&pzSCopy);
    nfFreSfP(&pzS);
    // The u inputs are valid here, so the v check answers with its own code 2.
    EXPECT_EQ(2, nfAlcSfP(1, 0, 1, 1, &pzS));
    EXPECT_STREQ("illegal inputs ( vseg or vdeg )", Stack().aEntry[Stack().nEntry - 1].acComment);

    NF_MMBOX* pzB = nullptr;
    ASSERT_EQ(0, nfAlcMMB(2, 2, &pzB));
    // Four patches with 3 coordinates make 12 doubles of minima, and the maxima follow at once.
    EXPECT_EQ(pzB->minpnt + 12, pzB->maxpnt);
    pzB->maxpnt[11] = 1.5;
    NF_MMBOX* pzBCopy = nullptr;
    ASSERT_EQ(0, nfCpyMMB(pzB, &pzBCopy));
    EXPECT_EQ(1.5, pzBCopy->maxpnt[11]);
    nfFreMMB(&pzBCopy);
    nfFreMMB(&pzB);
    NW_MMBOX* pzW = nullptr;
    EXPECT_EQ(1, nwAlcMMB(0, &pzW));
    EXPECT_STREQ("illegal inputs ( nseg )", Stack().aEntry[Stack().nEntry - 1].acComment);
}

TEST_F(ZbForms, CurveFormCopiesCheckTheCodeAndPadTheirComments)
{
    NW_CIRCLE* pzC = static_cast<NW_CIRCLE*>(nwNewGeo(NW_TYPE_CIRCLE));
    ASSERT_NE(nullptr, pzC);
    EXPECT_EQ(NW_TYPE_CIRCLE, pzC->type);
    EXPECT_EQ(1, pzC->chghdr.dirty);
    pzC->rad = 2.0;
    pzC->u_vec[0] = 1.0;
    int iOwner = 0;
    // A new form has no owner and is dirty. The source is given the opposite state, so a header
    // copied along with the data would show up below.
    pzC->chghdr.owner = &iOwner;
    pzC->chghdr.dirty = 0;
    NW_CIRCLE* pzCopy = nullptr;
    ASSERT_EQ(0, nwCpyCir(pzC, &pzCopy));
    EXPECT_EQ(2.0, pzCopy->rad);
    EXPECT_EQ(1.0, pzCopy->u_vec[0]);
    EXPECT_EQ(nullptr, pzCopy->chghdr.owner);
    EXPECT_EQ(1, pzCopy->chghdr.dirty);
    nwFreGeo(reinterpret_cast<void**>(&pzCopy));
    EXPECT_EQ(nullptr, pzCopy);

    // The record itself is unchanged apart from its code, which is enough for the circle copy to
    // refuse it with 2; a null source gives 1.
    pzC->type = NW_TYPE_ELLIPSE;
    EXPECT_EQ(2, nwCpyCir(pzC, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    EXPECT_STREQ("nwCpyCir", Entry(0).acName);
    EXPECT_EQ(Padded("illegal inputs ( orgcirclep )"), Entry(0).acComment);

    // Surface-form comments are not padded.
    EXPECT_EQ(1, nfCpyCyl(nullptr, reinterpret_cast<NF_CYLINDER**>(&pzCopy)));
    EXPECT_STREQ("illegal inputs ( orgcylinderp )", Entry(1).acComment);
    nwFreGeo(reinterpret_cast<void**>(&pzC));
    // The circle was clean and had an owner when released, yet no call is expected. Curve forms
    // differ here from the surface forms in the last test.
    EXPECT_EQ(0, g_nHookCalls);
}

TEST_F(ZbForms, DispatchingCopies)
{
    // Starts from a non-null value, so the null seen afterwards must have been written by the
    // call.
    void* pCopy = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(0, nwCpyGeo(NW_TYPE_GENERAL, nullptr, &pCopy));
    EXPECT_EQ(nullptr, pCopy);
    // Code 77 is no known form, but a null form is accepted before the code matters.
    EXPECT_EQ(0, nfCpyGeo(77, nullptr, &pCopy));
    EXPECT_EQ(0, Stack().nEntry);

    // One line record is offered under several codes. The circle and hyperbola copies reject it
    // because its own code does not match, and the dispatcher adds its entry on top of theirs.
    void* pLine = nwNewGeo(NW_TYPE_LINE);
    struct Case {
        int32_t type;
        int iCode;
        const char* acComment;
    } const aCase[] = {
        {NW_TYPE_GENERAL, 1, "illegal inputs"},
        {NW_TYPE_POLYLINE, 3, "illegal inputs"},
        {NW_TYPE_CIRCLE, 4, "err in nwCpyCir()"},
        {NW_TYPE_HYPERBOLA, 7, "err in nwCpyHyp()"},
        {9, 8, "illegal inputs ( type )"},
    };
    for (const Case& c : aCase) {
        erClear();
        EXPECT_EQ(c.iCode, nwCpyGeo(c.type, pLine, &pCopy));
        EXPECT_STREQ("nwCpyGeo", Entry(Stack().nEntry - 1).acName);
        EXPECT_STREQ(c.acComment, Entry(Stack().nEntry - 1).acComment);
    }
    erClear();
    ASSERT_EQ(0, nwCpyGeo(NW_TYPE_LINE, pLine, &pCopy));
    nwFreGeo(&pCopy);
    nwFreGeo(&pLine);

    // A helix without its profile curve reports like a revolution.
    void* pHelix = nfNewGeo(NF_TYPE_HELIX);
    EXPECT_EQ(7, nfCpyGeo(NF_TYPE_HELIX, pHelix, &pCopy));
    ASSERT_EQ(2, Stack().nEntry);
    EXPECT_STREQ("nfCpyHelix", Entry(0).acName);
    EXPECT_EQ(4, Entry(0).iCode);
    EXPECT_STREQ("heilx without NURBS curve", Entry(0).acComment);
    EXPECT_STREQ("nfCpyGeo", Entry(1).acName);
    EXPECT_STREQ("err in nfCpyRev()", Entry(1).acComment);
    nfFreGeo(&pHelix);
}

TEST_F(ZbForms, ProfileFormsOwnTheirProfileCurve)
{
    NF_TABCYL* pzTab = static_cast<NF_TABCYL*>(nfNewGeo(NF_TYPE_TABCYL));
    // Order 2 with 2 points gives 4 knots, so knot[3] is the last one and shows whether the whole
    // vector was copied.
    ASSERT_EQ(0, nwAlcNbs2(2, 2, 3, 0, &pzTab->prfcrv));
    pzTab->prfcrv->knot[2] = pzTab->prfcrv->knot[3] = 1.0;
    pzTab->swpvec[2] = 5.0;
    pzTab->endheight = 5.0;
    int iOwner = 0;
    pzTab->chghdr.owner = &iOwner;
    void* pCopy = nullptr;
    ASSERT_EQ(0, nfCpyGeo(NF_TYPE_TABCYL, pzTab, &pCopy));
    NF_TABCYL* pzCopy = static_cast<NF_TABCYL*>(pCopy);
    ASSERT_NE(nullptr, pzCopy->prfcrv);
    EXPECT_NE(pzTab->prfcrv, pzCopy->prfcrv);
    EXPECT_EQ(nullptr, pzCopy->prfcrv->chghdr.owner);
    EXPECT_EQ(1.0, pzCopy->prfcrv->knot[3]);
    EXPECT_EQ(5.0, pzCopy->swpvec[2]);
    // Releasing the copy takes its profile along, the source keeps its own.
    nfFreGeo(&pCopy);
    EXPECT_EQ(nullptr, pCopy);
    EXPECT_EQ(1.0, pzTab->prfcrv->knot[3]);

    // Releasing an attached clean form is a change of its owner's geometry.
    pzTab->chghdr.dirty = 0;
    void* p = pzTab;
    nfFreGeo(&p);
    EXPECT_EQ(1, g_nHookCalls);

    void* pCyl = nfNewGeo(NF_TYPE_CYLINDER);
    static_cast<NF_CYLINDER*>(pCyl)->chghdr.dirty = 0;
    nfFreGeo(&pCyl);
    // The count stays at 1: a clean form without an owner is released without a report.
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(0, nfFreGeo(nullptr));
    EXPECT_EQ(nullptr, nfNewGeo(0));
    EXPECT_EQ(nullptr, nwNewGeo(NW_TYPE_POLYLINE));
}

} // namespace
