/*
 * Exercises the surface accessors on a small bilinear patch that the fixture builds anew for each
 * test, checking return codes, the values written and the newest entry of the thread's error
 * stack. A counting hook takes the place of the object model, so the counter shows which calls
 * report a change. Reports come only for the first change of an attached surface, so the tests
 * clear the dirty flag when they need another one. Counter, dirty flag and error stack carry over
 * from call to call within a test, which makes the order of the statements matter.
 */
#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Kept at namespace level because the hook is a plain function that cannot reach the fixture;
// SetUp zeroes it so that counts do not leak between tests.
int g_nHookCalls = 0;
void CountingHook(ZB_CHANGE_HEADER*)
{
    ++g_nHookCalls;
}

class AcSurface : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One test expects an entry count of exactly 0, so entries left by an earlier test must
        // not survive into the next.
        zbSetDefaultThreadContext(zbGetThreadContext());
        g_nHookCalls = 0;
        zbSetGeomChangeHook(CountingHook);
        // Bilinear patch over [0, 2] x [1, 3]: point (i, j) = (2i, 3j, i + j), weight 1.
        const double adP[] = {0, 0, 0, 1, 0, 3, 1, 1, 2, 0, 1, 1, 2, 3, 2, 1};
        // Order 2 with 2 points needs 2 + 2 = 4 knots in each direction. The doubled end knots put
        // the patch corners on the control points. The points in adP run with j fastest: (0,0),
        // (0,1), (1,0), (1,1).
        const double adU[] = {0, 0, 2, 2};
        const double adV[] = {1, 1, 3, 3};
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adP, adU, adV, &m_pz));
        // Without an owner the surface would not count as attached and the hook would stay silent.
        // The address serves only as an identity to compare with; the zero dirty flag makes the
        // next change the first one.
        m_pz->chghdr.owner = &m_iOwner;
        m_pz->chghdr.dirty = 0;
    }
    void TearDown() override
    {
        nfFreNbf(&m_pz);
        zbSetDefaultThreadContext(zbGetThreadContext());
    }
    // Newest error entry: with nEntry 3 it reads aEntry[2]. On an empty stack it falls back to
    // slot 0 instead of index -1, so its content means something only after a call that pushed an
    // entry.
    static const ER_STACK_ENTRY& Top()
    {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        return z.aEntry[z.nEntry > 0 ? z.nEntry - 1 : 0];
    }
    static int32_t Count() { return zbGetThreadContext()->zErStack.nEntry; }
    // Gives the surface a form of its type, attached silently.
    template <class T>
    T* Attach(int32_t type)
    {
        // The type is written directly, not through ac_SetNbfType, so the hook count stays
        // untouched. T must be the record that belongs to the type, since the cast is unchecked.
        // The surface owns the result, and a later Attach frees it.
        m_pz->type = type;
        T* pzForm = static_cast<T*>(nfNewGeo(type));
        ac_UpdateNbfAnalytic(m_pz, pzForm);
        return pzForm;
    }

    NF_SURFACE* m_pz = nullptr;
    int m_iOwner = 0;
};

TEST_F(AcSurface, ScalarGettersCheckPointersBeforeTheFlag)
{
    int i = -5;
    struct Case {
        int (*pf)(const NF_SURFACE*, int, int*);
        const char* acName;
        int iU, iV;
    } const aCase[] = {
        {ac_GetNbfOrder, "ac_GetNbfOrder", 2, 2},
        {ac_GetNbfNumCpt, "ac_GetNbfNumCpt", 2, 2},
        {ac_GetNbfOpnCls, "ac_GetNbfOpnCls", -1, -1},
        {ac_GetNbfRational, "ac_GetNbfRational", -1, -1},
        {ac_GetNbfPoleFlag, "ac_GetNbfPoleFlag", -1, -1},
    };
    for (const Case& c : aCase) {
        EXPECT_EQ(0, c.pf(m_pz, 0, &i));
        EXPECT_EQ(c.iU, i);
        EXPECT_EQ(0, c.pf(m_pz, 1, &i));
        EXPECT_EQ(c.iV, i);
        // Flag 7 is invalid too, so getting 1 here and 2 on the next line shows that both pointers
        // are tested before the flag.
        EXPECT_EQ(1, c.pf(nullptr, 7, &i));
        EXPECT_EQ(2, c.pf(m_pz, 7, nullptr));
        EXPECT_EQ(3, c.pf(m_pz, 2, &i));
        EXPECT_STREQ(c.acName, Top().acName);
        EXPECT_STREQ("Invalid UV flag", Top().acComment);
    }
    double d = 0;
    EXPECT_EQ(0, ac_GetNbfStartParam(m_pz, 1, &d));
    EXPECT_EQ(1.0, d);
    EXPECT_EQ(0, ac_GetNbfEndParam(m_pz, 0, &d));
    EXPECT_EQ(2.0, d);
    double u0, u1, v0, v1;
    ASSERT_EQ(0, gn_GetSurfParamRange(m_pz, &u0, &u1, &v0, &v1));
    EXPECT_EQ(0.0, u0);
    EXPECT_EQ(2.0, u1);
    EXPECT_EQ(1.0, v0);
    EXPECT_EQ(3.0, v1);
    EXPECT_EQ(1, gn_GetSurfParamRange(nullptr, &u0, nullptr, nullptr, nullptr));
    EXPECT_STREQ("NULL pointer ( pzNbSrf )", Top().acComment);

    int iU = 9, iV = 9;
    // The U flag is written before the null V output fails, so iU goes from 9 to -1. The outer
    // call returns 11, while its entry names the inner getter and carries that getter's own code,
    // 2.
    EXPECT_EQ(11, ac_GetNbfPoleFlags(m_pz, &iU, nullptr));
    EXPECT_EQ(-1, iU);
    EXPECT_STREQ("ac_GetNbfPoleFlag", Top().acComment);
    EXPECT_EQ(2, Top().iCode);
    EXPECT_EQ(0, ac_GetNbfPoleFlags(m_pz, &iU, &iV));
    EXPECT_EQ(0, g_nHookCalls);
}

TEST_F(AcSurface, IndicesAreCheckedAtBothEnds)
{
    double d = 0;
    // Four knots make 3 the last valid index, so 4 and -1 are the nearest misses on either side. A
    // bad index gives 3 for U and 4 for V, and a bad flag gives 5.
    EXPECT_EQ(0, ac_GetNbfKnot(m_pz, 0, 3, &d));
    EXPECT_EQ(2.0, d);
    EXPECT_EQ(3, ac_GetNbfKnot(m_pz, 0, 4, &d));
    EXPECT_EQ(3, ac_GetNbfKnot(m_pz, 0, -1, &d));
    EXPECT_EQ(4, ac_GetNbfKnot(m_pz, 1, 4, &d));
    EXPECT_EQ(5, ac_GetNbfKnot(m_pz, 2, 0, &d));
    double ad[4];
    EXPECT_EQ(3, ac_GetNbfCntrolPoint(m_pz, -1, 0, ad));
    EXPECT_STREQ("U index is out of range", Top().acComment);
    EXPECT_EQ(4, ac_GetNbfCntrolPoint(m_pz, 0, 2, ad));
    EXPECT_STREQ("V index is out of range", Top().acComment);
    ASSERT_EQ(0, ac_GetNbfCntrolPoint(m_pz, 1, 1, ad));
    EXPECT_EQ(2.0, ad[0]);
    EXPECT_EQ(3.0, ad[1]);
    EXPECT_EQ(2.0, ad[2]);
    EXPECT_EQ(4, ac_GetNbfWeight(m_pz, 0, -1, &d));
}

TEST_F(AcSurface, CartesianPointDividesUnlessBothFlagsSayPolynomial)
{
    // Homogeneous values: divided by the weight 2 they give the point (2, 3, 4).
    const double adHom[] = {4, 6, 8, 2};
    ASSERT_EQ(0, ac_SetNbfCntrolPoint(m_pz, 1, 0, adHom));
    EXPECT_EQ(1, g_nHookCalls);
    double ad[3];
    ASSERT_EQ(0, ac_GetNbfCptOrd(1e-12, m_pz, 1, 0, ad));  // flags -1: rational
    EXPECT_EQ(2.0, ad[0]);
    EXPECT_EQ(4.0, ad[2]);
    // With both flags at 0 the stored coordinates come back undivided, hence 4 rather than 2.
    m_pz->uratflg = m_pz->vratflg = 0;
    ASSERT_EQ(0, ac_GetNbfCptOrd(1e-12, m_pz, 1, 0, ad));
    EXPECT_EQ(4.0, ad[0]);
    // One nonzero flag is enough to bring the division back, so the weight 1e-20 is now measured
    // against the tolerance 1e-12 and refused.
    m_pz->vratflg = 1;
    const double adTiny[] = {1, 1, 1, 1e-20};
    ac_SetNbfCntrolPoint(m_pz, 0, 0, adTiny);
    EXPECT_EQ(5, ac_GetNbfCptOrd(1e-12, m_pz, 0, 0, ad));
    EXPECT_STREQ("Too small weight", Top().acComment);
}

TEST_F(AcSurface, SettersNotifyOnlyOnChange)
{
    // The new patch already holds -1 in these fields, so writing -1 is no change and must not
    // reach the hook.
    EXPECT_EQ(0, ac_SetNbfCloseFlag(m_pz, 0, -1));
    EXPECT_EQ(0, ac_SetNbfRotationParam(m_pz, -1));
    EXPECT_EQ(0, g_nHookCalls);
    EXPECT_EQ(0, ac_SetNbfCloseFlag(m_pz, 1, 1));
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(1, m_pz->vclsflg);
    EXPECT_EQ(3, ac_SetNbfPoleFlag(m_pz, 2, 1));
    EXPECT_EQ(1, ac_SetNbfRationalFlag(nullptr, 0, 1));
    // Clearing the flag allows one more report. The two writes below differ in value, yet together
    // they raise the count only from 1 to 2.
    m_pz->chghdr.dirty = 0;
    EXPECT_EQ(0, ac_SetNbfNormalDirection(m_pz, 1));
    EXPECT_EQ(0, ac_SetNbfNormalDirection(m_pz, 0));
    EXPECT_EQ(2, g_nHookCalls);
    int i = 5;
    EXPECT_EQ(0, ac_GetNbfNormalDirection(m_pz, &i));
    EXPECT_EQ(0, i);
}

TEST_F(AcSurface, TypedGettersMarkOnlyWhenTheyHandOutAWritableForm)
{
    m_pz->type = NF_TYPE_CONE;
    const NF_CONE* pzConst = nullptr;
    EXPECT_EQ(-1, ac_GetNbfConstCone(m_pz, &pzConst));
    EXPECT_EQ(0, Count());
    EXPECT_EQ(0, g_nHookCalls);
    NF_CONE* pzCone = nullptr;
    // The plain getter marks the surface even though no form is attached and it returns -1.
    EXPECT_EQ(-1, ac_GetNbfCone(m_pz, &pzCone));
    EXPECT_EQ(1, g_nHookCalls);

    // Cleared so that a notification would show up in the count; a refused type must leave it at
    // 1.
    m_pz->chghdr.dirty = 0;
    NF_CYLINDER* pzCyl = nullptr;
    EXPECT_EQ(3, ac_GetNbfCylinder(m_pz, &pzCyl));
    EXPECT_STREQ("ac_GetNbfCylinder", Top().acName);
    EXPECT_STREQ("Given surface is not cylinder", Top().acComment);
    EXPECT_EQ(1, g_nHookCalls);

    // A record of another kind under a matching type is not read as this one.
    m_pz->type = NF_TYPE_SPHERE;
    ac_UpdateNbfAnalytic(m_pz, nfNewGeo(NF_TYPE_TORUS));
    const NF_SPHERE* pzSph = nullptr;
    EXPECT_EQ(3, ac_GetNbfConstSphere(m_pz, &pzSph));
    EXPECT_EQ(nullptr, pzSph);

    NF_SPHERE* pzForm = Attach<NF_SPHERE>(NF_TYPE_SPHERE);
    pzForm->rad = 4.0;
    EXPECT_EQ(0, ac_GetNbfConstSphere(m_pz, &pzSph));
    EXPECT_EQ(pzForm, pzSph);
    void* p = nullptr;
    EXPECT_EQ(0, ac_GetNbfAnalytic(m_pz, &p));
    int iType = 0;
    EXPECT_EQ(0, ac_GetSfGeomType(p, &iType));
    EXPECT_EQ(NF_TYPE_SPHERE, iType);
    EXPECT_EQ(1, g_nHookCalls);
}

// The infinite-plane reader only reads: the surface is never marked, the
// codes are those of the other readers under its own name.
TEST_F(AcSurface, TheInfinitePlaneReaderNeverMarksTheSurface)
{
    m_pz->type = NF_TYPE_INFINITE_PLANE;
    // A non-null address that is never dereferenced; it makes visible that the reader clears its
    // output when it returns -1.
    const NF_INFINITE_PLANE* pzRead = reinterpret_cast<const NF_INFINITE_PLANE*>(this);
    EXPECT_EQ(-1, ac_GetNbfInfinitePlane(m_pz, &pzRead));
    EXPECT_EQ(nullptr, pzRead);
    NF_INFINITE_PLANE* pzForm = Attach<NF_INFINITE_PLANE>(NF_TYPE_INFINITE_PLANE);
    pzForm->n_vec[1] = 1.0;
    EXPECT_EQ(0, ac_GetNbfInfinitePlane(m_pz, &pzRead));
    EXPECT_EQ(pzForm, pzRead);
    EXPECT_EQ(0, g_nHookCalls);
    EXPECT_EQ(0, m_pz->chghdr.dirty);

    // The form stays attached while the type changes, so the refusal comes from the surface's type
    // alone. pzRead still points to the form here, which shows again that failure clears it.
    m_pz->type = NF_TYPE_PLANE;
    EXPECT_EQ(3, ac_GetNbfInfinitePlane(m_pz, &pzRead));
    EXPECT_EQ(nullptr, pzRead);
    EXPECT_STREQ("ac_GetNbfInfinitePlane", Top().acName);
    EXPECT_STREQ("Given surface is not infinite plane", Top().acComment);
    EXPECT_EQ(1, ac_GetNbfInfinitePlane(nullptr, &pzRead));
    EXPECT_EQ(2, ac_GetNbfInfinitePlane(m_pz, nullptr));
    EXPECT_EQ(0, g_nHookCalls);
}

TEST_F(AcSurface, SettersCheckTheTypeAndPassTheOwnerOn)
{
    m_pz->type = NF_TYPE_PLANE;
    // A refused setter does not take the record over, so the test keeps ownership and frees it at
    // the end.
    NF_CYLINDER* pzCyl = static_cast<NF_CYLINDER*>(nfNewGeo(NF_TYPE_CYLINDER));
    EXPECT_EQ(2, ac_SetNbfCylinder(m_pz, pzCyl));
    EXPECT_STREQ("Given surface is not cylinder", Top().acComment);
    NF_PLANE* pzPlane = static_cast<NF_PLANE*>(nfNewGeo(NF_TYPE_PLANE));
    // The cast gets a cylinder record past the compiler: the surface is a plane now, so only the
    // check of the record's own type can refuse it.
    EXPECT_EQ(2, ac_SetNbfPlane(m_pz, reinterpret_cast<NF_PLANE*>(pzCyl)));
    EXPECT_STREQ("Given surface is not palne", Top().acComment);
    EXPECT_EQ(0, g_nHookCalls);
    ASSERT_EQ(0, ac_SetNbfPlane(m_pz, pzPlane));
    EXPECT_EQ(1, g_nHookCalls);
    EXPECT_EQ(&m_iOwner, pzPlane->chghdr.owner);
    // Detaching does not free.
    ASSERT_EQ(0, ac_SetNbfPlane(m_pz, nullptr));
    EXPECT_EQ(nullptr, m_pz->sfgeom);
    void* p = pzPlane;
    nfFreGeo(&p);
    p = pzCyl;
    nfFreGeo(&p);

    m_pz->type = NF_TYPE_REVOLUTION;
    NF_REVOLUTION* pzRev = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    // The profile curve has a change header of its own, and the owner must reach it as well as the
    // revolution record.
    ASSERT_EQ(0, nwAlcNbs2(2, 2, 3, 0, &pzRev->prfcrv));
    ASSERT_EQ(0, ac_SetNbfRevolution(m_pz, pzRev));
    EXPECT_EQ(&m_iOwner, pzRev->prfcrv->chghdr.owner);
}

TEST_F(AcSurface, TypeChangeDropsAFormThatNoLongerFits)
{
    NF_CYLINDER* pzCyl = Attach<NF_CYLINDER>(NF_TYPE_CYLINDER);
    pzCyl->origin[2] = 1.0;
    pzCyl->n_vec[2] = 1.0;
    // The span is the difference of the two angles, 2.0 - 0.5 = 1.5.
    pzCyl->bgnang = 0.5;
    pzCyl->endang = 2.0;
    double adO[3], adA[3], dSpan = 0;
    ASSERT_EQ(0, ac_GetRevData(m_pz, adO, adA, &dSpan));
    EXPECT_EQ(1.0, adO[2]);
    EXPECT_EQ(1.0, adA[2]);
    EXPECT_EQ(1.5, dSpan);
    EXPECT_EQ(1, g_nHookCalls);  // through the plain getter

    EXPECT_EQ(0, ac_SetNbfType(m_pz, NF_TYPE_CYLINDER));
    EXPECT_EQ(pzCyl, m_pz->sfgeom);
    // A cylinder record does not fit a sphere, so it is dropped here and pzCyl must not be used
    // afterwards.
    EXPECT_EQ(0, ac_SetNbfType(m_pz, NF_TYPE_SPHERE));
    EXPECT_EQ(nullptr, m_pz->sfgeom);
    EXPECT_EQ(NF_TYPE_SPHERE, m_pz->type);

    m_pz->type = NF_TYPE_TABCYL;
    // Earlier calls may have left entries, so the count is compared with its value just before the
    // call rather than with 0.
    const int32_t nBefore = Count();
    EXPECT_EQ(-1, ac_GetRevData(m_pz, adO, adA, &dSpan));
    EXPECT_EQ(nBefore, Count());
    EXPECT_EQ(1, ac_GetRevData(nullptr, adO, adA, &dSpan));
}

TEST_F(AcSurface, AdditionalsAreReleased)
{
    Attach<NF_TORUS>(NF_TYPE_TORUS);
    ASSERT_EQ(0, nwAlcNbs2(2, 2, 3, 0, &m_pz->v1bndcv));
    ASSERT_EQ(0, ac_FreeNbfAdditionals(m_pz));
    EXPECT_EQ(nullptr, m_pz->sfgeom);
    EXPECT_EQ(nullptr, m_pz->v1bndcv);
    // The null surface already fails in the first inner release, which the outer call reports as
    // 10 under that function's name.
    EXPECT_EQ(10, ac_FreeNbfAdditionals(nullptr));
    EXPECT_STREQ("ac_FreeNbfPol", Top().acComment);
}

TEST_F(AcSurface, PlaneReadersAndCorners)
{
    NF_PLANE* pzPlane = Attach<NF_PLANE>(NF_TYPE_PLANE);
    pzPlane->n_vec[2] = 1.0;
    pzPlane->vend = 3.0;
    double adN[3], dVEnd = 0;
    // Null outputs are skipped one by one; only the normal and the V end are asked for.
    EXPECT_EQ(0, ac_GetPlaneAll(pzPlane, nullptr, nullptr, nullptr, adN, nullptr, nullptr, nullptr, &dVEnd));
    EXPECT_EQ(1.0, adN[2]);
    EXPECT_EQ(3.0, dVEnd);
    EXPECT_EQ(1, ac_GetPlaneAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ac_GetInfinitePlaneAll(nullptr, nullptr, nullptr, nullptr, nullptr));

    const double adPair[2] = {1e-6, 1e-12};
    double aad[4][3];
    ASSERT_EQ(0, gn_GetNbfCorner(adPair, m_pz, aad));
    // Corners run with u fastest, unlike the points in SetUp: the second is (u1, v0) = (2, 0, 1)
    // and the third (u0, v1) = (0, 3, 1).
    const double aadExpected[4][3] = {{0, 0, 0}, {2, 0, 1}, {0, 3, 1}, {2, 3, 2}};
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(aadExpected[i][c], aad[i][c], 1e-12) << i << " " << c;
    }
    EXPECT_EQ(1, gn_GetNbfCorner(adPair, m_pz, nullptr));
    // A null surface is noticed only by the inner range query, hence 12, whereas a null output
    // gives 1 directly.
    EXPECT_EQ(12, gn_GetNbfCorner(adPair, nullptr, aad));
    EXPECT_STREQ("gr_GetSurfParamRange", Top().acComment);
}

} // namespace
