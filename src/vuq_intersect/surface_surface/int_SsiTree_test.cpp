// The pair tree on surface pairs built with the kernel's constructors: every
// place where the surfaces meet (found by brute-force sampling) lies in the
// boxes of a kept pair, the growth stops where the rules say, and the marks
// of traced curves behave as the sweep relies on.
#include "vuq_intersect/surface_surface/int_SsiTree.h"
#include "vuq_intersect/surface_surface/int_SsiTreeTraverse.h"

#include "vuq_intersect/surface_surface/SsiPairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vecmath/hx_box.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace ssitest;
using aptest::kTol;

const P3 kX = {1, 0, 0}, kY = {0, 1, 0}, kZ = {0, 0, 1};

struct Trees {
    SSIPair* pzFirst = nullptr;
    SSIPair* pzPairs = nullptr;
    int nPair = 0;
    ~Trees() { int_SsiTreeFree(&pzFirst, &pzPairs); }
};

struct PairCase {
    const char* acName;
    std::function<Surface()> fn1, fn2;
    int nGrid;      // brute-force grid
    double dNear;   // grid points this close count as meeting
};

class SsiTree : public axtest::KernelModelFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    QrvErrorLogScope m_zLog;
};

// Each brute-force meeting point lies in both boxes of some pair; every
// pair's boxes overlap; the patches hold the ranges their nodes claim.
TEST_P(SsiTree, KeepsEveryPlaceWhereTheSurfacesMeet)
{
    const PairCase& c = GetParam();
    Surface s1 = c.fn1(), s2 = c.fn2();
    ASSERT_TRUE(s1 && s2);
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    ASSERT_GT(t.nPair, 0);
    ASSERT_NE(nullptr, t.pzFirst);
    int nDepth1 = 0, nDepth2 = 0;
    ASSERT_EQ(0, int_SsiGetNodeData(t.pzFirst[0].pzNode1, &nDepth1, nullptr, nullptr, nullptr));
    ASSERT_EQ(0, int_SsiGetNodeData(t.pzFirst[0].pzNode2, &nDepth2, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, nDepth1 + nDepth2) << "the first list holds the roots";
    std::set<const AX_TREE_NODE*> nodes;
    for (int i = 0; i < t.nPair; ++i) {
        double b1[6], b2[6];
        int d1 = 0, d2 = 0;
        ASSERT_EQ(0, int_SsiGetNodeData(t.pzPairs[i].pzNode1, &d1, nullptr, nullptr, b1));
        ASSERT_EQ(0, int_SsiGetNodeData(t.pzPairs[i].pzNode2, &d2, nullptr, nullptr, b2));
        EXPECT_EQ(1, hxBoxInt(kTol[1], b1, b2)) << i;
        EXPECT_GE(d1 + d2, 2) << "the pairs are grown below the roots";
        nodes.insert(t.pzPairs[i].pzNode1);
    }
    const std::vector<P3> vMeet = NearPoints(s1.get(), s2.get(), c.nGrid, c.dNear);
    ASSERT_FALSE(vMeet.empty()) << "the fixture's surfaces meet";
    for (const P3& p : vMeet) {
        bool bCovered = false;
        for (int i = 0; i < t.nPair && !bCovered; ++i) {
            double b1[6], b2[6];
            int_SsiGetNodeData(t.pzPairs[i].pzNode1, nullptr, nullptr, nullptr, b1);
            int_SsiGetNodeData(t.pzPairs[i].pzNode2, nullptr, nullptr, nullptr, b2);
            bCovered = hxBoxInc(c.dNear, p.data(), b1) != 0 && hxBoxInc(c.dNear, p.data(), b2) != 0;
        }
        EXPECT_TRUE(bCovered) << "meeting point " << p[0] << " " << p[1] << " " << p[2];
    }
    // A patch's corners lie on the whole surface at the node's range.
    const AX_TREE_NODE* pzNode = *nodes.begin();
    double r[4];
    ASSERT_EQ(0, int_SsiGetNodeData(pzNode, nullptr, nullptr, r, nullptr));
    const NF_SURFACE* pzPatch = static_cast<const AX_TREE_UV_PATCH*>(pzNode->pData)->pzSurface;
    const ZB_TOL zTol{1e-9, 1e-18, 1e-6};
    P3 a{}, b{};
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, r[1], r[3], pzPatch, a.data(), nullptr, nullptr));
    ASSERT_EQ(0, nfGtPtVc(&zTol, 0, r[1], r[3], s1.get(), b.data(), nullptr, nullptr));
    EXPECT_LT(Dist(a, b), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SsiTree,
    ::testing::Values(
        PairCase{"CrossingCylinders",
                 [] { return FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0)); },
                 [] { return FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0)); }, 60, 0.08},
        PairCase{"SphereTangentToPlane",
                 [] { return FromSphere(aptest::Sphere({0, 0, 1}, kZ, kX, 1.0)); },
                 [] { return FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 3.0)); }, 80, 1e-3},
        PairCase{"BicubicPatches", [] { return WavySheet(); }, [] { return BentWall(); }, 60, 0.06}),
    [](const ::testing::TestParamInfo<PairCase>& i) { return std::string(i.param.acName); });

TEST_F(SsiTree, SeparateSurfacesGiveNoPairAndKeepNoTree)
{
    Surface s1 = FromSphere(aptest::Sphere({0, 0, 0}, kZ, kX, 1.0));
    Surface s2 = FromPlane(aptest::Plane({0, 0, 3}, kZ, kX, 2.0));
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    EXPECT_EQ(0, t.nPair);
    EXPECT_EQ(nullptr, t.pzFirst);
    EXPECT_EQ(nullptr, t.pzPairs);
    EXPECT_EQ(1, int_SsiTree(kTol, s1.get(), nullptr, &t.pzFirst, &t.pzPairs, &t.nPair));
    EXPECT_TRUE(m_zLog.Has("int_SsiTree", "Illegal input"));
}

// Two planes are bilinear: flat everywhere, so the trees grow to the
// bilinear depth limit, and the pass in which nothing splits ends them.
TEST_F(SsiTree, BilinearSurfacesGrowToTheirDepthLimit)
{
    Surface s1 = FromPlane(aptest::Plane({0, 0, 0}, kZ, kX, 1.0));
    Surface s2 = FromPlane(aptest::Plane({0.1, 0, 0}, kX, kY, 1.0));
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    ASSERT_GT(t.nPair, 0);
    ASSERT_LT(t.nPair, INT_SSI_TREE_PAIR_LIMIT);
    {
        for (int i = 0; i < t.nPair; ++i) {
            int d1 = 0, d2 = 0, f1 = 0;
            int_SsiGetNodeData(t.pzPairs[i].pzNode1, &d1, &f1, nullptr, nullptr);
            int_SsiGetNodeData(t.pzPairs[i].pzNode2, &d2, nullptr, nullptr, nullptr);
            EXPECT_EQ(INT_SSI_TREE_DEPTH_BILINEAR, d1);
            EXPECT_EQ(INT_SSI_TREE_DEPTH_BILINEAR, d2);
            EXPECT_EQ(1, f1);
        }
    }
    // Every pair straddles the common line x = 0.1 (within the box margin).
    for (int i = 0; i < t.nPair; ++i) {
        double b1[6];
        int_SsiGetNodeData(t.pzPairs[i].pzNode1, nullptr, nullptr, nullptr, b1);
        EXPECT_LE(b1[0], 0.1 + 1e-6);
        EXPECT_GE(b1[3], 0.1 - 1e-6);
    }
}

// The marks: the list grows past whole blocks without losing a mark, the
// test tells own, other and no marks apart, and the swept-pair marking moves
// the resume index as the sweep expects.
TEST_F(SsiTree, MarksGrowAndGuideTheSweep)
{
    Surface s1 = FromCylinder(aptest::Cylinder({0, 0, 0}, kZ, kX, 1.0, -2.0, 2.0));
    Surface s2 = FromCylinder(aptest::Cylinder({-2, 0, 0}, kX, kY, 0.8, 0.0, 4.0));
    Trees t;
    ASSERT_EQ(0, int_SsiTree(kTol, s1.get(), s2.get(), &t.pzFirst, &t.pzPairs, &t.nPair));
    ASSERT_GT(t.nPair, 3);
    AX_TREE_NODE* pz = t.pzPairs[0].pzNode1;
    EXPECT_EQ(0, int_SsiTreeTestMark(pz, 3));
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(0, int_SsiTreeAppendMark(pz, 100 + i));
    ASSERT_EQ(12, pz->nMarks);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(100 + i, pz->piMarks[i]);
    EXPECT_EQ(1, int_SsiTreeTestMark(pz, 105));
    EXPECT_EQ(-1, int_SsiTreeTestMark(pz, 3));
    EXPECT_EQ(0, int_SsiTreeMarkNode(pz, 105));
    EXPECT_EQ(12, pz->nMarks) << "a mark is added once";

    // The unmarked-pair search: pair 0 has a marked node, the other does not.
    int iPair = -2;
    EXPECT_EQ(0, int_SsiTreeGetUnmarkedPair(t.pzPairs, t.nPair, -1, 0, &iPair));
    EXPECT_EQ(0, iPair) << "the second node of pair 0 carries no mark";
    EXPECT_EQ(0, int_SsiTreeGetUnmarkedPair(t.pzPairs, t.nPair, 105, -7, &iPair));
    EXPECT_EQ(-1, iPair) << "no node carries marks without 105";
    EXPECT_EQ(0, int_SsiTreeGetUnmarkedPair(t.pzPairs, t.nPair, 7, 0, &iPair));
    EXPECT_EQ(0, iPair);

    // A segment through the middle of an unmarked first node's box marks it.
    int k = 1;
    while (k < t.nPair && t.pzPairs[k].pzNode1->nMarks > 0)
        ++k;
    ASSERT_LT(k, t.nPair);
    double b[6];
    int_SsiGetNodeData(t.pzPairs[k].pzNode1, nullptr, nullptr, nullptr, b);
    const double P0[3] = {0.5 * (b[0] + b[3]), 0.5 * (b[1] + b[4]), b[2] - 1.0};
    const double P1[3] = {P0[0], P0[1], b[5] + 1.0};
    int iResume = t.nPair;
    EXPECT_EQ(-t.nPair, int_SsiTreeMarkSweptPairs(kTol, P0, P1, t.pzPairs, t.nPair, 4, &iResume));
    EXPECT_EQ(-1, iResume);
    iResume = k;
    EXPECT_EQ(0, int_SsiTreeMarkSweptPairs(kTol, P0, P1, t.pzPairs, t.nPair, 4, &iResume));
    EXPECT_EQ(1, int_SsiTreeTestMark(t.pzPairs[k].pzNode1, 4));
    EXPECT_GE(iResume, k) << "a run of crossed pairs keeps or moves the resume index";
    // A segment far away crosses nothing: no run, index -1.
    const double Q0[3] = {50, 50, 50}, Q1[3] = {51, 50, 50};
    iResume = 0;
    EXPECT_EQ(0, int_SsiTreeMarkSweptPairs(kTol, Q0, Q1, t.pzPairs, t.nPair, 4, &iResume));
    EXPECT_EQ(-1, iResume);
}

} // namespace
