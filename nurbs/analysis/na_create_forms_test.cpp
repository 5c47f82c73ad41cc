/*
 * Exercises the record constructors, the plain setters and the readers by building records and
 * checking their fields, either directly or through a reader. Inputs are chosen so that a swapped
 * argument or a skipped normalisation changes a checked number. Failures run through tables whose
 * lambdas hide the differing signatures, with the error stack cleared before each case. Records
 * are released through one helper that also nulls the pointer. The last test swaps the process's
 * geometry change hook and has to put the old one back.
 */
#include "nurbs/analysis/na_create_forms.h"

#include "nurbs/analysis/na_revolution_form.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace evaltest;

namespace {

// The direction vectors have lengths 2, 3 and 4 and differ in axis or sign, so a stored copy shows
// at once whether it was made unit: V becomes (0, 0, -1) or stays (0, 0, -3). Z has no direction
// and makes the unit step fail.
const double O[3] = {1, 2, 3};
const double U[3] = {2, 0, 0};
const double V[3] = {0, 0, -3};
const double N[3] = {0, 4, 0};
const double Z[3] = {0, 0, 0};

class CreateFormsTest : public EvalTest {};

// nfFreGeo takes the address of a void pointer, so the typed pointer goes through a local one and
// is then nulled by hand. The flag test calls this before its first build too, so nfFreGeo is also
// handed a pointer that holds null.
template <typename T>
void Free(T*& p)
{
    void* pv = p;
    nfFreGeo(&pv);
    p = nullptr;
}

// A straight line of order 2 from (1, 0, 0) to (1, 0, 2) with unit weights. Its knots 0, 0, 1, 1
// give the parameter range 0 to 1, which the profile bounds in the tests stay within.
CurvePtr Profile()
{
    return MakeCurve(2, {{1, 0, 0, 1}, {1, 0, 2, 1}}, {0, 0, 1, 1});
}

// A curve the copy refuses (order 0).
NW_CURVE BrokenCurve()
{
    NW_CURVE z{};
    z.mord = 0;
    z.ncpnt = 0;
    return z;
}

// Counts calls of CountHook. It outlives a single test, so a test that reads it must set it to 0
// first.
int s_nHook = 0;
void CountHook(ZB_CHANGE_HEADER*)
{
    ++s_nHook;
}

} // namespace

TEST_F(CreateFormsTest, ArgumentOrdersAreReadBackIntoTheRightFields)
{
    // The constructors take heights and angles in differing orders; the
    // readers give them back in the record's order.
    NF_CONE* pzCone = nullptr;
    // Bottom and top get different values, 1 and 5, because equal ones would let a swap between
    // argument order and record order pass unnoticed.
    ASSERT_EQ(0, ac_CreateCone(O, U, V, N, 0.5, 0.0, 3.0, /*top*/ 5.0, /*bot*/ 1.0, &pzCone));
    double dApx = 0, dBgn = 0, dEnd = 0, dBot = 0, dTop = 0, adU[3], adN[3];
    // The origin and v outputs are null here, which also shows that a reader skips a missing
    // output and still fills the ones after it.
    ASSERT_EQ(0, ac_GetConeAll(pzCone, nullptr, adU, nullptr, adN, &dApx, &dBgn, &dEnd, &dBot, &dTop));
    EXPECT_EQ(1.0, dBot);
    EXPECT_EQ(5.0, dTop);
    EXPECT_EQ(0.5, dApx);
    ExpectNear3({1, 0, 0}, adU, 1e-15);
    ExpectNear3({0, 1, 0}, adN, 1e-15);
    Free(pzCone);

    NF_CYLINDER* pzCyl = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(O, U, V, N, 2.5, 0.25, 1.5, /*bot*/ -1.0, /*top*/ 4.0, &pzCyl));
    double dRad = 0;
    ASSERT_EQ(0, ac_GetCylinderAll(pzCyl, nullptr, nullptr, nullptr, nullptr, &dRad, &dBgn, &dEnd, &dBot, &dTop));
    EXPECT_EQ(2.5, dRad);
    EXPECT_EQ(0.25, dBgn);
    EXPECT_EQ(1.5, dEnd);
    EXPECT_EQ(-1.0, dBot);
    EXPECT_EQ(4.0, dTop);
    Free(pzCyl);

    NF_SPHERE* pzSph = nullptr;
    // The sphere constructor takes the top angle before the bottom one, while its reader returns
    // bottom before top, so 0.1 has to come back in dTop and 2.9 in dBot.
    ASSERT_EQ(0, ac_CreateSphere(O, U, V, N, 3.0, 0.0, 2.0, /*top*/ 0.1, /*bot*/ 2.9, &pzSph));
    ASSERT_EQ(0, ac_GetSphereAll(pzSph, nullptr, nullptr, nullptr, nullptr, &dRad, nullptr, nullptr, &dBot, &dTop));
    EXPECT_EQ(2.9, dBot);
    EXPECT_EQ(0.1, dTop);
    Free(pzSph);

    NF_TORUS* pzTor = nullptr;
    ASSERT_EQ(0, ac_CreateTorus(O, U, V, N, 5.0, 1.0, 0.0, 6.0, /*bot*/ -1.0, /*top*/ 1.0, &pzTor));
    double dMaj = 0, dMin = 0;
    ASSERT_EQ(0, ac_GetTorusAll(pzTor, nullptr, nullptr, nullptr, nullptr, &dMaj, &dMin, nullptr, nullptr, &dBot,
                                &dTop));
    EXPECT_EQ(5.0, dMaj);
    EXPECT_EQ(1.0, dMin);
    EXPECT_EQ(-1.0, dBot);
    EXPECT_EQ(1.0, dTop);
    Free(pzTor);

    CurvePtr prof = Profile();
    NF_TABCYL* pzTab = nullptr;
    ASSERT_EQ(0, ac_CreateTabCyl(N, /*bgn*/ 0.5, /*end*/ 2.5, /*bot*/ 0.0, /*top*/ 1.0, prof.get(), &pzTab));
    double adS[3], dBH = 0, dEH = 0;
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_GetTabCylAll(pzTab, adS, &pzCopy, &dBH, &dEH, &dBot, &dTop));
    ExpectNear3({0, 1, 0}, adS, 1e-15);
    EXPECT_EQ(0.5, dBH);
    EXPECT_EQ(2.5, dEH);
    EXPECT_EQ(0.0, dBot);
    EXPECT_EQ(1.0, dTop);
    ASSERT_NE(nullptr, pzCopy);
    // Three separate curves exist at this point: the caller's profile, the record's copy and the
    // reader's copy. Each is freed on its own, so two of them sharing a pointer would end in a
    // double free.
    EXPECT_NE(pzTab->prfcrv, pzCopy);  // the caller's own copy
    EXPECT_NE(prof.get(), pzTab->prfcrv);
    nwFreNbs(&pzCopy);
    Free(pzTab);

    NF_HELIX* pzHel = nullptr;
    ASSERT_EQ(0, ac_CreateHelix(O, U, V, N, 0.0, 9.0, /*bot*/ 0.0, /*top*/ 1.0, prof.get(), 0.75, &pzHel));
    EXPECT_EQ(NF_TYPE_HELIX, pzHel->type);
    EXPECT_EQ(0.0, pzHel->botprm);
    EXPECT_EQ(1.0, pzHel->topprm);
    EXPECT_EQ(0.75, pzHel->pitch);
    ExpectNear3({0, 0, -1}, pzHel->v_vec, 1e-15);
    Free(pzHel);

    NF_PLANE* pzPln = nullptr;
    ASSERT_EQ(0, ac_CreatePlane(O, U, V, N, -1, 1, -2, 2, &pzPln));
    EXPECT_EQ(NF_TYPE_PLANE, pzPln->type);
    EXPECT_EQ(-2.0, pzPln->vbgn);
    ExpectNear3({0, 1, 0}, pzPln->n_vec, 1e-15);
    Free(pzPln);

    NF_INFINITE_PLANE* pzInf = nullptr;
    ASSERT_EQ(0, ac_CreateInfinitePlane(O, U, V, N, &pzInf));
    EXPECT_EQ(NF_TYPE_INFINITE_PLANE, pzInf->type);
    // The origin is a position and must not be scaled with the vectors, hence the comparison with
    // tolerance 0.
    ExpectNear3({1, 2, 3}, pzInf->origin, 0.0);
    Free(pzInf);
    // Successful calls must leave the error stack empty, so one check at the end covers every
    // constructor and reader used above.
    EXPECT_EQ(0, ErrorCount());
}

// Each lambda builds with the flag it is given and returns the stored u vector, so one loop can
// check three record types. Flag 0 must keep (2, 0, 0) and flag 1 must give exactly (1, 0, 0).
TEST_F(CreateFormsTest, NormaliseFlagZeroStoresVectorsAsGiven)
{
    struct Case {
        const char* acName;
        std::function<const double*(int)> fUVec;  // builds with the flag, returns u_vec
    };
    NF_SPHERE* pzS = nullptr;
    NF_PLANE* pzP = nullptr;
    NF_HELIX* pzH = nullptr;
    const Case aCase[] = {
        {"sphere",
         [&](int f) {
             // The constructor overwrites the pointer, so the record from the previous flag value
             // has to be released first or it would leak.
             Free(pzS);
             EXPECT_EQ(0, ac_CreateSphere2(O, U, V, N, f, 1, 0, 1, 0, 1, &pzS));
             return pzS->u_vec;
         }},
        {"plane",
         [&](int f) {
             Free(pzP);
             EXPECT_EQ(0, ac_CreatePlane2(O, U, V, N, f, 0, 1, 0, 1, &pzP));
             return pzP->u_vec;
         }},
        {"helix",
         [&](int f) {
             Free(pzH);
             // The helix is built here with a null profile, and the call is expected to succeed: a
             // profile is optional for this constructor.
             EXPECT_EQ(0, ac_CreateHelix2(O, U, V, N, f, 0, 1, 0, 1, nullptr, 1, &pzH));
             return pzH->u_vec;
         }},
    };
    for (const Case& c : aCase) {
        ExpectNear3({2, 0, 0}, c.fUVec(0), 0.0, c.acName);
        ExpectNear3({1, 0, 0}, c.fUVec(1), 0.0, c.acName);
    }
    Free(pzS);
    Free(pzP);
    Free(pzH);
}

// Each row gives the expected return code, the function name and comment on top of the error
// stack, and a call that must fail. The rows for the short plane, sphere and helix calls expect
// the name of the variant with the flag, which is where the entry is pushed.
TEST_F(CreateFormsTest, FailuresLeaveTheOutputAndReportOnce)
{
    struct Case {
        const char* acWhat;
        int iCode;
        const char* acName;
        const char* acComment;
        std::function<int(void**)> fCall;
    };
    const NW_CURVE zBroken = BrokenCurve();
    const Case aCase[] = {
        {"cylinder zero v", 1, "ac_CreateCylinder", "hxVecUnt",
         [](void** pp) { return ac_CreateCylinder(O, U, Z, N, 1, 0, 1, 0, 1, reinterpret_cast<NF_CYLINDER**>(pp)); }},
        {"cone zero n", 1, "ac_CreateCone", "hxVecUnt",
         [](void** pp) { return ac_CreateCone(O, U, V, Z, 1, 0, 1, 0, 1, reinterpret_cast<NF_CONE**>(pp)); }},
        {"plane logs under 2", 1, "ac_CreatePlane2", "hxVecUnt",
         [](void** pp) { return ac_CreatePlane(O, Z, V, N, 0, 1, 0, 1, reinterpret_cast<NF_PLANE**>(pp)); }},
        {"sphere logs under 2", 1, "ac_CreateSphere2", "hxVecUnt",
         [](void** pp) { return ac_CreateSphere(O, U, Z, N, 1, 0, 1, 0, 1, reinterpret_cast<NF_SPHERE**>(pp)); }},
        {"torus null out", 1, "ac_CreateTorus", "NULL pointer for output arg",
         [](void**) { return ac_CreateTorus(O, U, V, N, 2, 1, 0, 1, 0, 1, nullptr); }},
        {"tabcyl zero sweep", 1, "ac_CreateTabCyl", "hxVecUnt",
         [](void** pp) { return ac_CreateTabCyl(Z, 0, 1, 0, 1, nullptr, reinterpret_cast<NF_TABCYL**>(pp)); }},
        {"tabcyl broken profile", 2, "ac_CreateTabCyl", "nwCpyNbs",
         [&](void** pp) { return ac_CreateTabCyl(N, 0, 1, 0, 1, &zBroken, reinterpret_cast<NF_TABCYL**>(pp)); }},
        {"revolution broken profile", 2, "ac_CreateRevolution", "nwCpyNbs",
         [&](void** pp) {
             return ac_CreateRevolution(O, U, V, N, 0, 1, 0, 1, &zBroken, reinterpret_cast<NF_REVOLUTION**>(pp));
         }},
        {"helix null n", 1, "ac_CreateHelix2", "NULL input",
         [](void** pp) {
             // A null vector is refused as null input with code 1. This differs from a vector of
             // length zero, which reaches the unit step and gives 4, 5 or 6 for u, v or n.
             return ac_CreateHelix2(O, U, V, nullptr, 1, 0, 1, 0, 1, nullptr, 1, reinterpret_cast<NF_HELIX**>(pp));
         }},
        {"helix zero u", 4, "ac_CreateHelix2", "hxVecUnt",
         [](void** pp) {
             return ac_CreateHelix(O, Z, V, N, 0, 1, 0, 1, nullptr, 1, reinterpret_cast<NF_HELIX**>(pp));
         }},
        {"helix zero v", 5, "ac_CreateHelix2", "hxVecUnt",
         [](void** pp) {
             return ac_CreateHelix(O, U, Z, N, 0, 1, 0, 1, nullptr, 1, reinterpret_cast<NF_HELIX**>(pp));
         }},
        {"helix zero n", 6, "ac_CreateHelix2", "hxVecUnt",
         [](void** pp) {
             return ac_CreateHelix(O, U, V, Z, 0, 1, 0, 1, nullptr, 1, reinterpret_cast<NF_HELIX**>(pp));
         }},
        {"helix broken profile", 7, "ac_CreateHelix2", "nwCpyNbs",
         [&](void** pp) {
             return ac_CreateHelix(O, U, V, N, 0, 1, 0, 1, &zBroken, 1, reinterpret_cast<NF_HELIX**>(pp));
         }},
        {"nfSetTab broken profile", 3, "nfSetTab", "nwCpyNbs",
         [&](void** pp) { return nfSetTab(N, &zBroken, 0, 1, 0, 1, reinterpret_cast<NF_TABCYL**>(pp)); }},
        {"nfSetRev broken profile", 3, "nfSetRev", "nwCpyNbs",
         [&](void** pp) { return nfSetRev(O, U, V, N, &zBroken, 0, 1, 0, 1, reinterpret_cast<NF_REVOLUTION**>(pp)); }},
        {"nfSetSph null out", 1, "nfSetSph", "illegal inputs ( sphptr )",
         [](void**) { return nfSetSph(O, U, V, N, 1, 0, 1, 0, 1, nullptr); }},
    };
    for (const Case& c : aCase) {
        // Without clearing, the top entry could be left from the previous row, and a call that
        // pushed nothing might still match.
        erClear();
        // The marker address is only compared, not dereferenced. Starting from null would hide a
        // constructor that writes null to its output when it fails.
        void* const pvSentinel = reinterpret_cast<void*>(0x1234);
        void* pv = pvSentinel;
        EXPECT_EQ(c.iCode, c.fCall(&pv)) << c.acWhat;
        EXPECT_EQ(pvSentinel, pv) << c.acWhat;
        EXPECT_EQ(c.acName, TopError().name) << c.acWhat;
        EXPECT_EQ(c.acComment, TopError().comment) << c.acWhat;
    }
}

// These setters do no normalising, so vectors such as (0, 4, 0) come back unchanged with tolerance
// 0. Their argument orders are not those of the constructors: sphere and cone take bottom before
// top here.
TEST_F(CreateFormsTest, PlainSurfaceSettersStoreEveryValueAsGiven)
{
    CurvePtr prof = Profile();
    NF_SPHERE* pzS = nullptr;
    ASSERT_EQ(0, nfSetSph(O, U, V, N, 3, 0.5, 1.5, /*bot*/ 2.5, /*top*/ 0.25, &pzS));
    ExpectNear3({2, 0, 0}, pzS->u_vec, 0.0);
    ExpectNear3({0, 4, 0}, pzS->n_vec, 0.0);
    EXPECT_EQ(2.5, pzS->botang);
    EXPECT_EQ(0.25, pzS->topang);
    // A new record starts with its change flag set, which is what keeps it from notifying the
    // change hook until the flag is cleared.
    EXPECT_EQ(1, pzS->chghdr.dirty);
    Free(pzS);

    NF_CONE* pzC = nullptr;
    ASSERT_EQ(0, nfSetCon(O, U, V, N, 0.3, 0, 1, /*bot*/ 7, /*top*/ 2, &pzC));
    EXPECT_EQ(7.0, pzC->botheight);
    EXPECT_EQ(2.0, pzC->topheight);
    Free(pzC);

    NF_TORUS* pzT = nullptr;
    ASSERT_EQ(0, nfSetTor(O, U, V, N, 4, 1, 0, 2, /*bot*/ -0.5, /*top*/ 0.5, &pzT));
    EXPECT_EQ(-0.5, pzT->botang);
    EXPECT_EQ(0.5, pzT->topang);
    Free(pzT);

    NF_REVOLUTION* pzR = nullptr;
    ASSERT_EQ(0, nfSetRev(O, U, V, N, prof.get(), 0, 3, /*bot*/ 0.1, /*top*/ 0.9, &pzR));
    EXPECT_EQ(0.1, pzR->botprm);
    EXPECT_EQ(0.9, pzR->topprm);
    ASSERT_NE(nullptr, pzR->prfcrv);
    EXPECT_NE(prof.get(), pzR->prfcrv);
    Free(pzR);

    NF_TABCYL* pzTab = nullptr;
    // The profile bounds come before the heights in this setter, whereas ac_CreateTabCyl takes the
    // heights first. Mixing up the two compiles without complaint because all four are doubles.
    ASSERT_EQ(0, nfSetTab(V, prof.get(), /*bot*/ 0, /*top*/ 1, /*bgn*/ -2, /*end*/ 3, &pzTab));
    ExpectNear3({0, 0, -3}, pzTab->swpvec, 0.0);
    EXPECT_EQ(-2.0, pzTab->bgnheight);
    EXPECT_EQ(3.0, pzTab->endheight);
    Free(pzTab);

    NF_PLANE* pzP = nullptr;
    ASSERT_EQ(0, nfSetPln(O, U, V, N, 1, 2, 3, 4, &pzP));
    EXPECT_EQ(4.0, pzP->vend);
    Free(pzP);

    NF_CYLINDER* pzY = nullptr;
    ASSERT_EQ(0, nfSetCyl(O, U, V, N, 2, 0, 1, /*bot*/ 0, /*top*/ 6, &pzY));
    EXPECT_EQ(6.0, pzY->topheight);
    Free(pzY);
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(CreateFormsTest, ReadersWithNullOutputsChangeNothingAndRefuseNullRecords)
{
    NF_TORUS* pzT = nullptr;
    ASSERT_EQ(0, nfSetTor(O, U, V, N, 4, 1, 0, 2, -0.5, 0.5, &pzT));
    // A copy of the whole record taken before the call lets the byte comparison catch a change in
    // any field, not just in those the reader returns.
    const NF_TORUS zBefore = *pzT;
    EXPECT_EQ(0, ac_GetTorusAll(pzT, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(0, std::memcmp(&zBefore, pzT, sizeof zBefore));
    Free(pzT);
    EXPECT_EQ(1, ac_GetTabCylAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ac_GetCylinderAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr));
    EXPECT_EQ(1, ac_GetSphereAll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr));
    EXPECT_EQ(0, ErrorCount());  // the ac_Get readers push nothing

    // A profile the copy refuses: 10 * code + 2, later outputs unwritten.
    NW_CURVE zBroken = BrokenCurve();
    // Filled in by hand because the constructors refuse such a profile. The record lives on the
    // stack and borrows the curve, so it must not go to Free.
    NF_TABCYL zTab{};
    zTab.prfcrv = &zBroken;
    zTab.bgnheight = 5;
    double dBgn = -1;
    NW_CURVE* pzCopy = nullptr;
    // The copy fails with code 2, so the reader returns 10 * 2 + 2 = 22. The height 5 comes after
    // the profile in the output order, so dBgn keeps its -1.
    EXPECT_EQ(22, ac_GetTabCylAll(&zTab, nullptr, &pzCopy, &dBgn, nullptr, nullptr, nullptr));
    EXPECT_EQ(-1.0, dBgn);
    EXPECT_EQ(nullptr, pzCopy);
}

// The field is set twice through the same call. With the flag still set the hook count stays 0;
// after the flag is cleared by hand the next change raises it to 1.
TEST_F(CreateFormsTest, ABuiltRecordDoesNotNotifyUntilItsFlagIsCleared)
{
    NF_CYLINDER* pz = nullptr;
    ASSERT_EQ(0, ac_CreateCylinder(O, U, V, N, 1, 0, 1, 0, 1, &pz));
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(&CountHook);
    s_nHook = 0;
    zbSetDoubleField(&pz->chghdr, &pz->rad, 2.0);
    EXPECT_EQ(0, s_nHook);
    pz->chghdr.dirty = 0;
    zbSetDoubleField(&pz->chghdr, &pz->rad, 3.0);
    EXPECT_EQ(1, s_nHook);
    // The hook is shared beyond this test, so the previous one goes back before the record is
    // freed and later tests run.
    zbSetGeomChangeHook(pfOld);
    Free(pz);
}
