/*
 * Tests the five curve setters on the error-stack fixture. One test builds each record and
 * compares its fields exactly with the arguments; the other calls the setters with a null output
 * or vector and compares return code, entry name and entry text.
 */
#include "nurbs/analysis/na_set_forms.h"

#include "nurbs/nw/nw_eval_testing.h"
#include "nurbs/zb/zb_forms.h"

#include <gtest/gtest.h>

#include <functional>

using namespace evaltest;

namespace {

// The components of O differ from each other, so a mixed-up coordinate shows.
const double O[3] = {1, 2, 3};
const double U[3] = {2, 0, 0};  // not unit: stored as given
const double V[3] = {0, 0, -3};

class SetFormsTest : public EvalTest {};

// nwFreGeo wants the address of a void*, hence the local; the caller's pointer is cleared so that
// the freed record cannot be used again by mistake.
template <typename T>
void Free(T*& p)
{
    void* pv = p;
    nwFreGeo(&pv);
    p = nullptr;
}

} // namespace

TEST_F(SetFormsTest, EveryFieldIsStoredAsGivenWithACleanHeader)
{
    NW_LINE* pzL = nullptr;
    ASSERT_EQ(0, nwSetLin(O, U, -1.5, 4.0, &pzL));
    EXPECT_EQ(NW_TYPE_LINE, pzL->type);
    // A tolerance of 0.0 asks for exact equality: u stays 2 long instead of being scaled to 1.
    ExpectNear3({1, 2, 3}, pzL->origin, 0.0);
    ExpectNear3({2, 0, 0}, pzL->dirvec, 0.0);
    EXPECT_EQ(-1.5, pzL->tbgn);
    EXPECT_EQ(4.0, pzL->tend);
    EXPECT_EQ(1, pzL->chghdr.dirty);  // built records notify nobody
    EXPECT_EQ(nullptr, pzL->chghdr.owner);
    Free(pzL);

    NW_CIRCLE* pzC = nullptr;
    ASSERT_EQ(0, nwSetCir(O, U, V, 5.0, 0.25, 1.75, &pzC));
    EXPECT_EQ(NW_TYPE_CIRCLE, pzC->type);
    ExpectNear3({0, 0, -3}, pzC->v_vec, 0.0);
    EXPECT_EQ(5.0, pzC->rad);
    EXPECT_EQ(0.25, pzC->bgnang);
    EXPECT_EQ(1.75, pzC->endang);
    Free(pzC);

    NW_ELLIPSE* pzE = nullptr;
    ASSERT_EQ(0, nwSetEll(O, U, V, 4.0, 2.0, 0.0, 3.0, &pzE));
    EXPECT_EQ(NW_TYPE_ELLIPSE, pzE->type);
    EXPECT_EQ(4.0, pzE->u_rad);
    EXPECT_EQ(2.0, pzE->v_rad);
    EXPECT_EQ(3.0, pzE->endang);
    Free(pzE);

    NW_PARABOLA* pzP = nullptr;
    ASSERT_EQ(0, nwSetPar(O, U, V, 0.5, -2.0, 2.0, &pzP));
    EXPECT_EQ(NW_TYPE_PARABOLA, pzP->type);
    EXPECT_EQ(0.5, pzP->alpha);
    EXPECT_EQ(-2.0, pzP->tbgn);
    Free(pzP);

    NW_HYPERBOLA* pzH = nullptr;
    ASSERT_EQ(0, nwSetHyp(O, U, V, 1.0, 2.0, -0.5, 0.5, &pzH));
    EXPECT_EQ(NW_TYPE_HYPERBOLA, pzH->type);
    EXPECT_EQ(2.0, pzH->beta);
    EXPECT_EQ(-0.5, pzH->bgnang);
    Free(pzH);
    // Successful calls must leave the error stack empty.
    EXPECT_EQ(0, ErrorCount());
}

TEST_F(SetFormsTest, NullOutputOrInputIsRefused)
{
    // The call is wrapped in a function so that it runs inside the loop, after erClear, and not
    // while the table is built.
    struct Case {
        int iCode;
        const char* acName;
        const char* acComment;
        std::function<int()> fCall;
    };
    NW_CIRCLE* pzC = nullptr;
    NW_LINE* pzL = nullptr;
    const Case aCase[] = {
        {1, "nwSetLin", "illegal inputs ( linptr )", [] { return nwSetLin(O, U, 0, 1, nullptr); }},
        {1, "nwSetCir", "illegal inputs ( crclptr )", [] { return nwSetCir(O, U, V, 1, 0, 1, nullptr); }},
        {1, "nwSetEll", "illegal inputs ( ellptr )", [] { return nwSetEll(O, U, V, 1, 1, 0, 1, nullptr); }},
        {1, "nwSetPar", "illegal inputs ( prblptr )", [] { return nwSetPar(O, U, V, 1, 0, 1, nullptr); }},
        {1, "nwSetHyp", "illegal inputs ( hpblptr )", [] { return nwSetHyp(O, U, V, 1, 1, 0, 1, nullptr); }},
        {3, "nwSetCir", "NULL input", [&] { return nwSetCir(O, nullptr, V, 1, 0, 1, &pzC); }},
        {3, "nwSetLin", "NULL input", [&] { return nwSetLin(nullptr, U, 0, 1, &pzL); }},
    };
    for (const Case& c : aCase) {
        // Without this, TopError could show the entry of an earlier case.
        erClear();
        EXPECT_EQ(c.iCode, c.fCall()) << c.acName;
        EXPECT_EQ(c.acName, TopError().name);
        EXPECT_EQ(c.acComment, TopError().comment);
    }
    // A refused call must leave the output pointer as it was, here null.
    EXPECT_EQ(nullptr, pzC);
    EXPECT_EQ(nullptr, pzL);
}
