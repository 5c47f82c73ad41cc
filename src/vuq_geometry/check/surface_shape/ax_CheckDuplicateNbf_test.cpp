// Duplicate and coincident surfaces: a curved, unsymmetric net against its
// turned copies, a changed interior, a cut-out patch and an offset.
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shapetest::SurfacePtr;

class DuplicateNbfTest : public shapetest::ShapeFixture {};

// A bent sheet over [0, 3] x [0, 2] whose corners are all different.
shapetest::Point3 Sheet(int i, int j, double dBump)
{
    return {1.0 * i + 0.1 * j, 0.7 * j, 0.2 * i * j + (i == 1 && j == 1 ? dBump : 0.0)};
}

SurfacePtr Turned(const NF_SURFACE* pz, std::vector<int> vTurn)
{
    NF_SURFACE* pzCur = nullptr;
    EXPECT_EQ(0, nfCpyNbf(pz, &pzCur));
    for (int t : vTurn) {
        NF_SURFACE* pzNext = nullptr;
        EXPECT_EQ(0, gm_TurnNbf(t, pzCur, &pzNext));
        nfFreNbf(&pzCur);
        pzCur = pzNext;
    }
    return SurfacePtr(pzCur);
}

TEST_F(DuplicateNbfTest, TurnedCopiesAreDuplicatesWithTheirSymmetry)
{
    struct Case {
        const char* acName;
        int ku, kv, nu, nv;
        std::vector<int> vTurn;
        int iSymmetry;
    };
    const Case acCase[] = {
        {"copy", 4, 3, 4, 3, {}, 0},
        {"u reversed", 4, 3, 4, 3, {GM_TURN_REVERSE_U}, 1},
        {"v reversed", 4, 3, 4, 3, {GM_TURN_REVERSE_V}, 2},
        {"both reversed", 4, 3, 4, 3, {GM_TURN_REVERSE_U, GM_TURN_REVERSE_V}, 3},
        // An exchanged record is identical up to transposition: symmetry 0.
        {"exchanged", 4, 3, 4, 3, {GM_TURN_EXCHANGE_UV}, 0},
        {"exchanged square net", 3, 3, 3, 3, {GM_TURN_EXCHANGE_UV}, 0},
        // Reversing B's u after the exchange: R = B exchanged then v reversed
        // gives back A's layout.
        {"exchanged then u reversed", 4, 3, 4, 3, {GM_TURN_EXCHANGE_UV, GM_TURN_REVERSE_U}, 6},
        {"exchanged then v reversed", 4, 3, 4, 3, {GM_TURN_EXCHANGE_UV, GM_TURN_REVERSE_V}, 5},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pA = shapetest::Net(c.ku, c.kv, c.nu, c.nv, [](int i, int j) { return Sheet(i, j, 0.0); });
        SurfacePtr pB = Turned(pA.get(), c.vTurn);
        int bDup = -1, iSym = -1;
        ASSERT_EQ(0, gm_CheckDuplicateNbf2(m_adTol, 0.01, pA.get(), pB.get(), &bDup, &iSym));
        EXPECT_EQ(1, bDup);
        EXPECT_EQ(c.iSymmetry, iSym);
        bDup = -1;
        ASSERT_EQ(0, ax_CheckDuplicateNbf(pA.get(), pB.get(), &bDup));
        EXPECT_EQ(1, bDup);
    }
}

TEST_F(DuplicateNbfTest, EqualCornersWithAnotherInteriorAreNoDuplicate)
{
    SurfacePtr pA = shapetest::Net(4, 3, 4, 3, [](int i, int j) { return Sheet(i, j, 0.0); });
    SurfacePtr pB = shapetest::Net(4, 3, 4, 3, [](int i, int j) { return Sheet(i, j, 0.5); });
    int bDup = -1, iSym = -1;
    ASSERT_EQ(0, gm_CheckDuplicateNbf2(m_adTol, 0.01, pA.get(), pB.get(), &bDup, &iSym));
    EXPECT_EQ(0, bDup);
    EXPECT_EQ(0, iSym);
    int bSame = -1;
    ASSERT_EQ(0, ax_AreCompletelySameNbf(m_adTol, 0.01, pA.get(), pB.get(), &bSame));
    EXPECT_EQ(0, bSame);
}

TEST_F(DuplicateNbfTest, PatchLiesOnItsSurfaceButDoesNotDuplicateIt)
{
    SurfacePtr pA = shapetest::Net(4, 3, 5, 4, [](int i, int j) { return Sheet(i, j, 0.3); });
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, gm_TrimSurface(m_adTol, pA.get(), 0.2, 0.7, 0.1, 0.8, &pz));
    SurfacePtr pPatch(pz);
    // The same patch lifted by 0.05: off the surface by more than 0.01.
    SurfacePtr pLifted = Turned(pPatch.get(), {});
    for (int k = 0; k < pLifted->ucpnt * pLifted->vcpnt; ++k)
        pLifted->cpnt[4 * k + 2] += 0.05 * pLifted->cpnt[4 * k + 3];
    struct Case {
        const char* acName;
        NF_SURFACE* pzA;
        NF_SURFACE* pzB;
        int bOn, bDup;
    };
    const Case acCase[] = {
        {"patch on its surface", pPatch.get(), pA.get(), 1, 0},
        {"surface on its patch", pA.get(), pPatch.get(), 0, 0},
        {"lifted patch", pLifted.get(), pA.get(), 0, 0},
        {"surface on itself", pA.get(), pA.get(), 1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        int bOn = -1, bDup = -1;
        ASSERT_EQ(0, gm_CheckOnNbf(m_adTol, 0.01, c.pzA, c.pzB, &bOn));
        EXPECT_EQ(c.bOn, bOn);
        ASSERT_EQ(0, gm_CheckDuplicateNbf(m_adTol, 0.01, c.pzA, c.pzB, &bDup));
        EXPECT_EQ(c.bDup, bDup);
    }
}

// Orders (4, 2) against (2, 4): both orders are tried and both must agree.
TEST_F(DuplicateNbfTest, CrossingOrdersAreTestedBothWays)
{
    SurfacePtr pA = shapetest::Net(4, 2, 4, 2, [](int i, int j) { return Sheet(i, j, 0.0); });
    SurfacePtr pB = Turned(pA.get(), {GM_TURN_EXCHANGE_UV, GM_TURN_REVERSE_U});
    SurfacePtr pOther = Turned(pA.get(), {GM_TURN_EXCHANGE_UV});
    pOther->cpnt[2] += 0.3;  // one corner lifted
    int bDup = -1;
    ASSERT_EQ(0, ax_CheckDuplicateNbf(pA.get(), pB.get(), &bDup));
    EXPECT_EQ(1, bDup);
    ASSERT_EQ(0, ax_CheckDuplicateNbf(pB.get(), pA.get(), &bDup));
    EXPECT_EQ(1, bDup);
    ASSERT_EQ(0, ax_CheckDuplicateNbf(pA.get(), pOther.get(), &bDup));
    EXPECT_EQ(0, bDup);
}

TEST_F(DuplicateNbfTest, SampleParamsAndRefusals)
{
    SurfacePtr pA = shapetest::Net(3, 2, 4, 2, [](int i, int j) { return Sheet(i, j, 0.0); });
    int n = -1;
    double* pd = nullptr;
    ASSERT_EQ(0, gm_GetNbfSampleParams(1e-9, pA.get(), 0, &n, &pd));
    // Knots 0, 0.5, 1 of order 3: thirds of each half.
    const double adWant[] = {0, 1.0 / 6, 2.0 / 6, 0.5, 0.5 + 1.0 / 6, 0.5 + 2.0 / 6, 1};
    ASSERT_EQ(7, n);
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(adWant[i], pd[i], 1e-12) << i;
    ax_free(reinterpret_cast<void**>(&pd));
    pd = reinterpret_cast<double*>(&n);  // a stale pointer is nulled on entry
    EXPECT_EQ(1, gm_GetNbfSampleParams(1e-9, pA.get(), 2, &n, &pd));
    EXPECT_EQ(nullptr, pd);
    EXPECT_EQ(1, gm_CheckDuplicateNbf(m_adTol, 0.01, pA.get(), pA.get(), nullptr));
    int bDup = -1;
    EXPECT_EQ(1, gm_CheckDuplicateNbf(m_adTol, 0.01, nullptr, pA.get(), &bDup));
    EXPECT_EQ(0, bDup);
    EXPECT_EQ(1, ax_CheckDuplicateNbf(pA.get(), pA.get(), nullptr));
}

// The same surface over another parameter range (knots scaled and moved, as
// a change of parameterisation leaves them): a copy whose u runs over
// [u0, u1] and v over [v0, v1].
SurfacePtr Reparametrised(const NF_SURFACE* pz, double u0, double u1, double v0, double v1)
{
    SurfacePtr p = Turned(pz, {});
    const int nU = p->ucpnt + p->uord, nV = p->vcpnt + p->vord;
    const double a0 = p->uknot[0], a1 = p->uknot[nU - 1], b0 = p->vknot[0], b1 = p->vknot[nV - 1];
    for (int i = 0; i < nU; ++i)
        p->uknot[i] = u0 + (p->uknot[i] - a0) / (a1 - a0) * (u1 - u0);
    for (int i = 0; i < nV; ++i)
        p->vknot[i] = v0 + (p->vknot[i] - b0) / (b1 - b0) * (v1 - v0);
    // What the copy took over of the original's evaluation caches belongs to
    // the old parameters.
    EXPECT_EQ(0, ac_FreeNbfPol(p.get()));
    EXPECT_EQ(0, ac_ClearNbfDeBoor(p.get()));
    for (NW_CURVE** ppz : {&p->u0bndcv, &p->u1bndcv, &p->v0bndcv, &p->v1bndcv})
        nwFreNbs(ppz);
    return p;
}

// Whether a surface lies on or duplicates another is a question about their
// shapes: every answer is the same with the surfaces over other parameter
// ranges. A first sample far off the second surface is projected onto it
// once more from scratch, which needs a surface on the unit square.
TEST_F(DuplicateNbfTest, AnswersDoNotDependOnTheParameterRanges)
{
    SurfacePtr pA = shapetest::Net(4, 3, 5, 4, [](int i, int j) { return Sheet(i, j, 0.3); });
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, gm_TrimSurface(m_adTol, pA.get(), 0.2, 0.7, 0.1, 0.8, &pz));
    SurfacePtr pPatch(pz);
    SurfacePtr pFar = Turned(pA.get(), {});
    for (int k = 0; k < pFar->ucpnt * pFar->vcpnt; ++k)
        pFar->cpnt[4 * k + 2] += 1.0 * pFar->cpnt[4 * k + 3];
    struct Case {
        const char* acName;
        const NF_SURFACE* pzA;
        const NF_SURFACE* pzB;
        int bOn, bDup;
    };
    const Case acCase[] = {
        {"patch on its surface", pPatch.get(), pA.get(), 1, 0},
        {"surface on its patch", pA.get(), pPatch.get(), 0, 0},
        {"sheet far above", pFar.get(), pA.get(), 0, 0},
        {"surface on itself", pA.get(), pA.get(), 1, 1},
    };
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.acName);
        SurfacePtr pA2 = Reparametrised(c.pzA, -1.0, 2.0, 3.0, 3.5);
        SurfacePtr pB2 = Reparametrised(c.pzB, 2.0, 7.0, -4.0, -1.0);
        for (NF_SURFACE* pzA : {pA2.get(), const_cast<NF_SURFACE*>(c.pzA)})
            for (NF_SURFACE* pzB : {pB2.get(), const_cast<NF_SURFACE*>(c.pzB)}) {
                int bOn = -1, bDup = -1;
                ASSERT_EQ(0, gm_CheckOnNbf(m_adTol, 0.01, pzA, pzB, &bOn));
                EXPECT_EQ(c.bOn, bOn);
                ASSERT_EQ(0, gm_CheckDuplicateNbf(m_adTol, 0.01, pzA, pzB, &bDup));
                EXPECT_EQ(c.bDup, bDup);
            }
    }
}

} // namespace
