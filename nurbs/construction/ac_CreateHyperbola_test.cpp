/*
 * Checks both conic constructors through the records they return and the errors they push. One
 * test reads back each number given and the two unit directions, the other makes the constructors
 * fail and looks at the output pointer and the top of the error stack. Records are freed here with
 * nwFreGeo, since the caller owns them.
 */
#include "nurbs/construction/ac_CreateHyperbola.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

using namespace evaltest;

TEST(AcCreateConicForms, DirectionsAreMadeUnitAndNumbersKept)
{
    // Lengths 2 and 5, so the unit vectors are (0, 0, 1) and (3/5, 4/5, 0).
    const double o[3] = {1, 2, 3}, u[3] = {0, 0, 2}, v[3] = {3, 4, 0};
    NW_HYPERBOLA* pzH = nullptr;
    ASSERT_EQ(0, ac_CreateHyperbola(o, u, v, 0.0, -2.0, 1.5, 0.5, &pzH));
    EXPECT_EQ(NW_TYPE_HYPERBOLA, pzH->type);
    ExpectNear3({1, 2, 3}, pzH->origin, 0);
    ExpectNear3({0, 0, 1}, pzH->u_vec, 1e-15);
    ExpectNear3({0.6, 0.8, 0}, pzH->v_vec, 1e-15);
    EXPECT_EQ(0.0, pzH->alpha);
    EXPECT_EQ(-2.0, pzH->beta);
    EXPECT_EQ(1.5, pzH->bgnang);  // above endang, kept
    EXPECT_EQ(0.5, pzH->endang);
    EXPECT_EQ(nullptr, pzH->chghdr.owner);
    void* p = pzH;
    nwFreGeo(&p);
    NW_PARABOLA* pzP = nullptr;
    ASSERT_EQ(0, ac_CreateParabola(o, v, u, 0.25, -1.0, 2.0, &pzP));
    EXPECT_EQ(NW_TYPE_PARABOLA, pzP->type);
    ExpectNear3({0.6, 0.8, 0}, pzP->u_vec, 1e-15);
    ExpectNear3({0, 0, 1}, pzP->v_vec, 1e-15);
    EXPECT_EQ(0.25, pzP->alpha);
    EXPECT_EQ(-1.0, pzP->tbgn);
    EXPECT_EQ(2.0, pzP->tend);
    p = pzP;
    nwFreGeo(&p);
}

TEST(AcCreateConicForms, FailuresReturnNothing)
{
    erClear();
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, zero[3] = {0, 0, 0};
    NW_HYPERBOLA* pzH = nullptr;
    // The zero vector is v here and u in the parabola call below, so both halves of the direction
    // check fail once.
    EXPECT_EQ(1, ac_CreateHyperbola(o, u, zero, 1, 1, 0, 1, &pzH));
    EXPECT_EQ(nullptr, pzH);
    EXPECT_EQ("hxVecUnt", TopError().comment);
    EXPECT_EQ("ac_CreateHyperbola", TopError().name);
    NW_PARABOLA* pzP = nullptr;
    EXPECT_EQ(1, ac_CreateParabola(o, zero, u, 1, 0, 1, &pzP));
    EXPECT_EQ(nullptr, pzP);
    EXPECT_EQ(1, ac_CreateParabola(o, u, u, 1, 0, 1, nullptr));
    EXPECT_EQ("NULL pointer for output arg", TopError().comment);
    erClear();
}
