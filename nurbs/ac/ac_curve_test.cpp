/*
 * Tests the curve accessors against small curves built with nwStNURB2. The fixture installs a hook
 * that counts change notifications, so tests can tell silent reads and swaps from writes that must
 * be noticed. Failures are checked both by return code and by the top entry of the thread's error
 * stack. Form records are made with nwNewGeo; those never attached to a curve are freed by the
 * test itself.
 */
#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Global because the hook is a plain function that receives only the header and has no place for
// test data.
int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

class AcCurve : public ::testing::Test {
protected:
    // Builds a 2D non-rational curve of order 3 with the points (1, 2), (3, 4) and (5, 6), given
    // as rows of x, y, z, w, over knots from 0 to 2. The owner is set and dirty cleared last, so
    // each test starts from an owned curve with no change pending.
    void SetUp() override
    {
        zbSetDefaultThreadContext(zbGetThreadContext());
        g_nHookCalls = 0;
        zbSetGeomChangeHook(CountingHook);
        const double adP[] = {1, 2, 0, 1, 3, 4, 0, 1, 5, 6, 0, 1};
        const double adK[] = {0, 0, 0, 2, 2, 2};
        ASSERT_EQ(0, nwStNURB2(3, 3, adP, adK, 2, 0, &m_pz));
        m_pz->chghdr.owner = &m_iOwner;
        m_pz->chghdr.dirty = 0;
    }
    void TearDown() override
    {
        nwFreNbs(&m_pz);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    // Returns the newest error entry. With an empty stack it falls back to slot 0, so the index
    // never goes below zero; the text there is then not from a new failure.
    static const ER_STACK_ENTRY& Top()
    {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        return z.aEntry[z.nEntry > 0 ? z.nEntry - 1 : 0];
    }

    NW_CURVE* m_pz = nullptr;
    int m_iOwner = 0;
};

TEST_F(AcCurve, TwoDimensionalPolynomialCurveReadsAsPlanarWithUnitWeights)
{
    double ad[4];
    ASSERT_EQ(0, ac_GetNbcCptHom(m_pz, 1, ad));
    EXPECT_EQ(3.0, ad[0]);
    EXPECT_EQ(4.0, ad[1]);
    EXPECT_EQ(0.0, ad[2]);
    EXPECT_EQ(1.0, ad[3]);
    double dW = 0;
    ASSERT_EQ(0, ac_GetNbcWeight(m_pz, 2, &dW));
    EXPECT_EQ(1.0, dW);
    // Both ends of the index range are tried: -1 here and 3, one past the last point, below.
    EXPECT_EQ(3, ac_GetNbcWeight(m_pz, -1, &dW));
    EXPECT_STREQ("ac_GetNbcWeight", Top().acName);
    EXPECT_STREQ("Index is out of range", Top().acComment);
    EXPECT_EQ(3, ac_GetNbcCptHom(m_pz, 3, ad));
    EXPECT_STREQ("U index is out of range", Top().acComment);
    ASSERT_EQ(0, ac_GetNbcCptOrd(1e-12, m_pz, 2, ad));
    EXPECT_EQ(5.0, ad[0]);

    double dK = 0, d0 = -1, d1 = -1;
    // Three points of order 3 have six knots, so 5 is the last valid index and 6 the first
    // refused.
    EXPECT_EQ(0, ac_GetNbcKnot(m_pz, 5, &dK));
    EXPECT_EQ(2.0, dK);
    EXPECT_EQ(3, ac_GetNbcKnot(m_pz, 6, &dK));
    EXPECT_STREQ("huge index", Top().acComment);
    ASSERT_EQ(0, ac_GetNbcParamRange(m_pz, &d0, &d1));
    EXPECT_EQ(0.0, d0);
    EXPECT_EQ(2.0, d1);
    int i = 0;
    EXPECT_EQ(0, ac_GetNbcDimension(m_pz, &i));
    EXPECT_EQ(2, i);
    // The codes follow the argument order: 2 for the missing output, 1 for the missing curve.
    EXPECT_EQ(2, ac_GetNbcOrder(m_pz, nullptr));
    EXPECT_EQ(1, ac_GetNbcNumCpt(nullptr, &i));
    EXPECT_STREQ("NULL pointer", Top().acComment);
    // None of the reads above, failed ones included, may mark the curve changed.
    EXPECT_EQ(0, g_nHookCalls);
}

TEST_F(AcCurve, TypedGettersCheckTheAttachedRecord)
{
    // Starts from a non-null dummy value, which is never dereferenced, so that the check for null
    // below proves the getter cleared it.
    void* p = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(3, ac_GetNbcConstLine(m_pz, &p));
    EXPECT_EQ(nullptr, p);
    EXPECT_STREQ("ac_GetNbcConstLine", Top().acName);
    EXPECT_STREQ("NULL pointer", Top().acComment);

    NW_ELLIPSE* pzEll = static_cast<NW_ELLIPSE*>(nwNewGeo(NW_TYPE_ELLIPSE));
    // The type is written directly and the form attached silently, which keeps the hook count at
    // zero for the checks that follow.
    m_pz->type = NW_TYPE_ELLIPSE;
    ac_UpdateNbcAnalytic(m_pz, pzEll);
    // An ellipse record is not handed out as a circle.
    EXPECT_EQ(4, ac_GetNbcConstCircle(m_pz, &p));
    EXPECT_EQ(nullptr, p);
    EXPECT_STREQ("Given curve is not circle", Top().acComment);
    EXPECT_EQ(0, g_nHookCalls);
    EXPECT_EQ(0, ac_GetNbcConstEllipse(m_pz, &p));
    EXPECT_EQ(pzEll, p);
    EXPECT_EQ(0, g_nHookCalls);
    // The plain ellipse getter hands out a writable record like the others.
    EXPECT_EQ(0, ac_GetNbcEllipse(m_pz, &p));
    // The const getters left the count at 0, so this single call comes from the plain getter.
    EXPECT_EQ(1, g_nHookCalls);
    int iHas = -1;
    EXPECT_EQ(0, ac_CheckNbcAnalytic(m_pz, &iHas));
    EXPECT_EQ(1, iHas);
}

TEST_F(AcCurve, SettersOfEveryFormNotifyAndPassTheOwnerOn)
{
    // Pairs each setter with the code of the record it is given, so that one loop covers every
    // form.
    struct Case {
        int (*pf)(NW_CURVE*, void*);
        int32_t type;
    } const aCase[] = {
        {ac_SetNbcLine, NW_TYPE_LINE},
        {ac_SetNbcCircle, NW_TYPE_CIRCLE},
        {ac_SetNbcEllipse, NW_TYPE_ELLIPSE},
        {ac_SetNbcParabora, NW_TYPE_PARABOLA},
        {ac_SetNbcHyperbola, NW_TYPE_HYPERBOLA},
    };
    for (const Case& c : aCase) {
        g_nHookCalls = 0;
        // Cleared on each pass so that a change left over from the previous form cannot hide the
        // notification expected from this one.
        m_pz->chghdr.dirty = 0;
        // A null form is refused before the curve is touched, which is why the count after the
        // successful call is still 1.
        EXPECT_EQ(2, c.pf(m_pz, nullptr));
        void* pForm = nwNewGeo(c.type);
        ASSERT_EQ(0, c.pf(m_pz, pForm));
        EXPECT_EQ(1, g_nHookCalls) << c.type;
        int iType = -1;
        ASSERT_EQ(0, ac_GetCvGeomType(pForm, &iType));
        EXPECT_EQ(c.type, iType);
        void* pAttached = nullptr;
        ASSERT_EQ(0, ac_GetNbcAnalytic(m_pz, &pAttached));
        EXPECT_EQ(pForm, pAttached);
        // The header is the record's last member.
        const ZB_CHANGE_HEADER* pzH = reinterpret_cast<const ZB_CHANGE_HEADER*>(
            static_cast<const char*>(pForm) +
            (c.type == NW_TYPE_LINE        ? offsetof(NW_LINE, chghdr)
             : c.type == NW_TYPE_CIRCLE    ? offsetof(NW_CIRCLE, chghdr)
             : c.type == NW_TYPE_ELLIPSE   ? offsetof(NW_ELLIPSE, chghdr)
             : c.type == NW_TYPE_PARABOLA  ? offsetof(NW_PARABOLA, chghdr)
                                           : offsetof(NW_HYPERBOLA, chghdr)));
        // Only the curve was given this owner in SetUp, so finding it in the record shows that the
        // setter passed it on.
        EXPECT_EQ(&m_iOwner, pzH->owner) << c.type;
        // Leaves the curve without a form, so the next pass starts from the same state; the getter
        // then answers -1.
        ASSERT_EQ(0, ac_UpdateNbcAnalytic(m_pz, nullptr));  // frees it
        EXPECT_EQ(-1, ac_GetNbcAnalytic(m_pz, &pAttached));
    }
}

TEST_F(AcCurve, FormParametersFollowTheChangeRuleOfTheForm)
{
    NW_CIRCLE* pzCir = static_cast<NW_CIRCLE*>(nwNewGeo(NW_TYPE_CIRCLE));
    const double adO[] = {1, 2, 3}, adU[] = {1, 0, 0}, adV[] = {0, 1, 0};
    // Fills the new record. The same call is repeated after dirty is cleared, and since no value
    // differs the hook must stay quiet.
    ASSERT_EQ(0, ac_SetNbcCircleParam(pzCir, adO, adU, adV, 2.0, 0.0, 3.0));
    pzCir->chghdr.dirty = 0;
    ASSERT_EQ(0, ac_SetNbcCircleParam(pzCir, adO, adU, adV, 2.0, 0.0, 3.0));
    EXPECT_EQ(0, g_nHookCalls);
    // Only the radius differs, 2.5 against 2.0, so exactly one notification is due.
    ASSERT_EQ(0, ac_SetNbcCircleParam(pzCir, adO, adU, adV, 2.5, 0.0, 3.0));
    EXPECT_EQ(1, g_nHookCalls);
    double adOut[3], dRad = 0, dEnd = 0;
    // Null is passed for the axes and the start angle to show that unwanted outputs may be left
    // out.
    ASSERT_EQ(0, ac_GetCircleParam(pzCir, adOut, nullptr, nullptr, &dRad, nullptr, &dEnd));
    EXPECT_EQ(3.0, adOut[2]);
    EXPECT_EQ(2.5, dRad);
    EXPECT_EQ(3.0, dEnd);
    EXPECT_EQ(1, ac_GetCircleParam(nullptr, adOut, nullptr, nullptr, nullptr, nullptr, nullptr));
    // The ac_ reader only forwards, so the error carries the name of the inner function.
    EXPECT_STREQ("nwGetCir", Top().acName);
    // nwFreGeo takes the address of a void pointer, hence the copy of the typed one.
    void* p = pzCir;
    nwFreGeo(&p);

    NW_HYPERBOLA* pzHyp = static_cast<NW_HYPERBOLA*>(nwNewGeo(NW_TYPE_HYPERBOLA));
    ASSERT_EQ(0, ac_SetNbcHyperbolaParam(pzHyp, adO, adU, adV, 1.5, 0.5, -1.0, 1.0));
    double dAlpha = 0, dBeta = 0, dBgn = 0;
    // adOut receives the second axis here, (0, 1, 0), so its middle component must be 1.
    ASSERT_EQ(0, ac_GetHyperbolaParam(pzHyp, nullptr, nullptr, adOut, &dAlpha, &dBeta, &dBgn, nullptr));
    EXPECT_EQ(1.0, adOut[1]);
    EXPECT_EQ(1.5, dAlpha);
    EXPECT_EQ(0.5, dBeta);
    EXPECT_EQ(-1.0, dBgn);
    p = pzHyp;
    nwFreGeo(&p);
    EXPECT_EQ(1, ac_SetNbcLineParam(nullptr, adO, adU, 0, 1));
}

TEST_F(AcCurve, TypeChangeDropsAFormThatNoLongerFits)
{
    m_pz->type = NW_TYPE_CIRCLE;
    ac_UpdateNbcAnalytic(m_pz, nwNewGeo(NW_TYPE_CIRCLE));
    // The type stays the same, so the form survives and no notification is sent. Only the change
    // to the general type below drops it and counts once.
    EXPECT_EQ(0, ac_SetNbcType(m_pz, NW_TYPE_CIRCLE));
    EXPECT_NE(nullptr, m_pz->cvgeom);
    EXPECT_EQ(0, g_nHookCalls);
    EXPECT_EQ(0, ac_SetNbcType(m_pz, NW_TYPE_GENERAL));
    EXPECT_EQ(nullptr, m_pz->cvgeom);
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(0, ac_SetNbcOpnCls(m_pz, 1));
    EXPECT_EQ(1, m_pz->clsflg);
    EXPECT_EQ(1, ac_SetNbcPlnflg(nullptr, 1));
}

TEST_F(AcCurve, EllipseAndParabolaParametersRoundTrip)
{
    const double adO[] = {1, 2, 3}, adU[] = {0, 1, 0}, adV[] = {0, 0, 1};
    NW_ELLIPSE* pzEll = static_cast<NW_ELLIPSE*>(nwNewGeo(NW_TYPE_ELLIPSE));
    // The four numbers all differ, so a setter or reader that swapped two of them would be caught.
    ASSERT_EQ(0, ac_SetNbcEllipseParam(pzEll, adO, adU, adV, 3.0, 2.0, 0.5, 1.5));
    double adOrigin[3] = {}, adUOut[3] = {}, adVOut[3] = {}, dA = 0, dB = 0, dC = 0, dD = 0;
    ASSERT_EQ(0, ac_GetEllipseParam(pzEll, adOrigin, adUOut, adVOut, &dA, &dB, &dC, &dD));
    EXPECT_EQ(3.0, adOrigin[2]);
    EXPECT_EQ(1.0, adUOut[1]);
    EXPECT_EQ(1.0, adVOut[2]);
    EXPECT_EQ(3.0, dA);
    EXPECT_EQ(2.0, dB);
    EXPECT_EQ(0.5, dC);
    EXPECT_EQ(1.5, dD);
    void* p = pzEll;
    nwFreGeo(&p);

    NW_PARABOLA* pzPar = static_cast<NW_PARABOLA*>(nwNewGeo(NW_TYPE_PARABOLA));
    ASSERT_EQ(0, ac_SetNbcParaboraParam(pzPar, adO, adU, adV, 0.25, -1.0, 2.0));
    ASSERT_EQ(0, ac_GetParaboraParam(pzPar, adOrigin, adUOut, adVOut, &dA, &dB, nullptr));
    EXPECT_EQ(2.0, adOrigin[1]);
    EXPECT_EQ(1.0, adUOut[1]);
    EXPECT_EQ(1.0, adVOut[2]);
    EXPECT_EQ(0.25, dA);
    EXPECT_EQ(-1.0, dB);
    // The reader was given null for the end limit, so the value is looked up in the record itself.
    EXPECT_EQ(2.0, pzPar->tend);
    p = pzPar;
    nwFreGeo(&p);
}

} // namespace

// Every layout gives the weight, never a coordinate: a 3D curve stores
// (x, y, z, w) whether it is rational or not, a 2D rational one (x, y, w).
TEST(AcCurveWeight, WeightIsNeverACoordinate)
{
    // A ratflg of -1 is listed next to 1 because it too must give the stored weight. The
    // non-rational rows expect 1.
    const struct {
        int32_t dim, ratflg;
        double w;
    } aCase[] = {{3, 0, 1.0}, {3, 1, 2.0}, {3, -1, 2.0}, {2, 1, 2.0}, {2, 0, 1.0}};
    const double adK[] = {0, 0, 1, 1};
    for (const auto& c : aCase) {
        SCOPED_TRACE(testing::Message() << "dim " << c.dim << " ratflg " << c.ratflg);
        // z = 7 and 9 differ from every weight.
        const double adP[] = {1, 2, 7, c.w, 3, 4, 9, c.w};
        NW_CURVE* pz = nullptr;
        // Two points of order 2 need the four knots above. Every row of points is passed as four
        // numbers, whatever the dimension asked for.
        ASSERT_EQ(0, nwStNURB2(2, 2, adP, adK, c.dim, c.ratflg, &pz));
        for (int i = 0; i < 2; ++i) {
            double dW = 0;
            ASSERT_EQ(0, ac_GetNbcWeight(pz, i, &dW));
            EXPECT_EQ(c.w, dW);
        }
        nwFreNbs(&pz);
    }
}
