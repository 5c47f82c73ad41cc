// The reference-surface box tree on pairs from the kernel's constructors:
// its rough points lie near both surfaces, nearer as the size limit
// shrinks; splits are kept between queries; boxes apart or a piece already
// below the limit answer false without a split.
#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/Ssi2RefSurfaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"

#include "nurbs/it/nfSetMMB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using ssi2test::Point3;
using ssi2test::SurfacePtr;
using vuq::KitSsi2Option;
using vuq::KitSsi2RefSurface;
using TreeNode = vuq::KitSsi2RefSurface::TreeNode;

// Counts inner nodes as well as leaves. An unsplit tree gives 1 and each split adds 2, so an
// unchanged count means that no node was split.
int CountNodes(const TreeNode* pzRoot)
{
    int n = 0;
    std::vector<const TreeNode*> v = {pzRoot};
    while (!v.empty()) {
        const TreeNode* p = v.back();
        v.pop_back();
        ++n;
        for (const TreeNode* c : p->m_apzChild)
            if (c != nullptr)
                v.push_back(c);
    }
    return n;
}

// Tests change m_adTol before they call Option(), which puts the current values into the option
// block.
class KitSsi2RefSurfaceTest : public ssi2test::Ssi2Fixture {
protected:
    // The size limit of the tree's pieces.
    double Limit(const KitSsi2Option& z) const { return 3.0 * z.m_adTol[0] / z.m_dTanTolAngle; }
};

// fRefDist is the exact distance to the surface that fRef makes, so the two must use the same
// constants, such as the 0.8 of the crossing cylinders.
struct PairCase {
    const char* acName;
    std::function<SurfacePtr()> fRef;
    std::function<SurfacePtr()> fQuery;
    std::function<double(const Point3&)> fRefDist;
};

TEST_F(KitSsi2RefSurfaceTest, RoughPointsLieNearBothSurfacesAndConvergeWhenRefined)
{
    const std::vector<PairCase> vzCase = {
        {"plane across cylinder", [] { return ssi2test::PlaneZ(0.3); }, [] { return ssi2test::CylinderZ(1.0); },
         [](const Point3& p) { return std::fabs(p[2] - 0.3); }},
        {"crossing cylinders", [] { return ssi2test::CylinderX(0.8); }, [] { return ssi2test::CylinderZ(1.0); },
         [](const Point3& p) { return std::fabs(std::hypot(p[1], p[2]) - 0.8); }},
        {"sphere tangent to plane", [] { return ssi2test::PlaneZ(0.0); },
         [] { return ssi2test::SphereAt({0, 0, 1}, 1.0); }, [](const Point3& p) { return std::fabs(p[2]); }},
        {"bicubic patch across plane", [] { return ssi2test::PlaneZ(0.0); }, [] { return ssi2test::Bump(); },
         [](const Point3& p) { return std::fabs(p[2]); }},
    };
    for (const PairCase& c : vzCase) {
        SCOPED_TRACE(c.acName);
        const SurfacePtr pzRef = c.fRef(), pzQuery = c.fQuery();
        ASSERT_TRUE(pzRef && pzQuery);
        // Larger than any distance here, so the first tolerance passes the comparison with the
        // previous one.
        double dLast = 1e300;
        // The limit is proportional to m_adTol[0], so each step makes the accepted pieces about
        // ten times smaller.
        for (const double dTol0 : {1e-3, 1e-4, 1e-5}) {
            SCOPED_TRACE(dTol0);
            m_adTol[0] = dTol0;
            const KitSsi2Option z = Option();
            // Both trees are new for each tolerance, so every search starts from unsplit roots.
            KitSsi2RefSurface zTree(z, pzRef.get(), nullptr, false, false);
            KitSsi2RefSurface zQuery(z, pzQuery.get(), nullptr, false, false);
            // The query surface is node 0, as in RoughlyCalcOneSurfSurfIntPoint, so that the two
            // results can be compared further down.
            TreeNode* apzNode[2] = {zQuery.m_pzRoot, zTree.m_pzRoot};
            // Values far outside the parameter ranges: a component left unwritten would show up in
            // the distance checks. bTooSmall starts as true for the same reason.
            double adUv[4] = {-1e9, -1e9, -1e9, -1e9};
            bool bTooSmall = true;
            ASSERT_TRUE(TreeNode::RoughlyCalcOneIntPoint(z, apzNode, adUv, &bTooSmall));
            EXPECT_FALSE(bTooSmall);
            // The point on each surface is near the other: both accepted
            // pieces are about the size limit and their boxes meet.
            const Point3 pQuery = ssi2test::At(pzQuery.get(), adUv[0], adUv[1]);
            const Point3 pRef = ssi2test::At(pzRef.get(), adUv[2], adUv[3]);
            // The search promises boxes that meet, not an exact point, so the margin is a few
            // piece sizes. It shrinks along with the tolerance.
            const double dNear = 4.0 * Limit(z);
            // Each point is measured against the other surface; its distance to its own would be
            // zero and prove nothing.
            EXPECT_LE(c.fRefDist(pQuery), dNear);
            EXPECT_LE(ssi2test::DistTo(pzQuery.get(), pRef), dNear);
            const double d = std::sqrt(std::pow(pQuery[0] - pRef[0], 2) + std::pow(pQuery[1] - pRef[1], 2) +
                                       std::pow(pQuery[2] - pRef[2], 2));
            EXPECT_LE(d, dNear);
            // Strictly smaller than at the coarser tolerance, so a search that stopped refining
            // would fail here.
            EXPECT_LT(c.fRefDist(pQuery), dLast);
            dLast = c.fRefDist(pQuery);

            // The query through the member gives the same point on pzQuery.
            KitSsi2RefSurface zTree2(z, pzRef.get(), nullptr, false, true);
            double adUv2[2] = {0, 0};
            ASSERT_TRUE(zTree2.RoughlyCalcOneSurfSurfIntPoint(z, pzQuery.get(), false, adUv2));
            EXPECT_DOUBLE_EQ(adUv[0], adUv2[0]);
            EXPECT_DOUBLE_EQ(adUv[1], adUv2[1]);
        }
    }
}

TEST_F(KitSsi2RefSurfaceTest, SplitsStayForTheNextQuery)
{
    const KitSsi2Option z = Option();
    const SurfacePtr pzPlane = ssi2test::PlaneZ(0.3), pzCyl = ssi2test::CylinderZ(1.0);
    KitSsi2RefSurface zTree(z, pzPlane.get(), nullptr, false, true);
    ASSERT_NE(nullptr, zTree.m_pzSurfAllSegMMBox);
    // The boxes must refer to the copy inside the tree, not to the caller's plane.
    EXPECT_EQ(zTree.m_pzRoot->m_pzNbf, zTree.m_pzSurfAllSegMMBox->surf);
    // Construction makes just the root; splitting waits for a query.
    EXPECT_EQ(1, CountNodes(zTree.m_pzRoot));
    double adUv[2] = {0, 0};
    ASSERT_TRUE(zTree.RoughlyCalcOneSurfSurfIntPoint(z, pzCyl.get(), false, adUv));
    const int nAfterFirst = CountNodes(zTree.m_pzRoot);
    EXPECT_GT(nAfterFirst, 1);
    // Kept to compare addresses later: an equal node count alone would not reveal children that
    // were deleted and rebuilt.
    TreeNode* const apzChild[2] = {zTree.m_pzRoot->m_apzChild[0], zTree.m_pzRoot->m_apzChild[1]};
    double adUv2[2] = {0, 0};
    ASSERT_TRUE(zTree.RoughlyCalcOneSurfSurfIntPoint(z, pzCyl.get(), false, adUv2));
    // The same walk through the same nodes: nothing new is split.
    EXPECT_EQ(nAfterFirst, CountNodes(zTree.m_pzRoot));
    EXPECT_EQ(apzChild[0], zTree.m_pzRoot->m_apzChild[0]);
    EXPECT_EQ(apzChild[1], zTree.m_pzRoot->m_apzChild[1]);
    // Compared exactly, since the same walk over the same pieces repeats the same arithmetic.
    EXPECT_EQ(adUv[0], adUv2[0]);
    EXPECT_EQ(adUv[1], adUv2[1]);
    // The debug aid walks the grown tree and never throws.
    EXPECT_NO_THROW(zTree.m_pzRoot->DumpInfo());
}

TEST_F(KitSsi2RefSurfaceTest, BoxesApartOrTooSmallAnswerFalseWithoutSplitting)
{
    const KitSsi2Option z = Option();
    const SurfacePtr pzFar = ssi2test::PlaneZ(5.0), pzCyl = ssi2test::CylinderZ(1.0);
    // The plane at height 5 is clear of the cylinder, so the first box test already answers and
    // neither root is split.
    KitSsi2RefSurface zTree(z, pzFar.get(), nullptr, false, false);
    double adUv[2] = {7, 7};
    EXPECT_FALSE(zTree.RoughlyCalcOneSurfSurfIntPoint(z, pzCyl.get(), false, adUv));
    EXPECT_EQ(1, CountNodes(zTree.m_pzRoot));
    // The caller's value survives a search without a result.
    EXPECT_EQ(7, adUv[0]);

    // A piece already below the limit (about 0.017 here) at the top.
    const SurfacePtr pzTiny = geotest::Plane({1, 0, 0}, {0, 1e-3, 0}, {0, 0, 1e-3});
    // The sides of the tiny square add up to about 2e-3, well under the limit. The size test comes
    // first, so the false below does not say that the surfaces are apart.
    KitSsi2RefSurface zCylTree(z, pzCyl.get(), nullptr, false, false);
    EXPECT_FALSE(zCylTree.RoughlyCalcOneSurfSurfIntPoint(z, pzTiny.get(), false, nullptr));
    EXPECT_EQ(1, CountNodes(zCylTree.m_pzRoot));
    // The member function does not pass on the reason for a false answer, so the pair is run again
    // through the static function to read the flag.
    KitSsi2RefSurface zTinyTree(z, pzTiny.get(), nullptr, false, false);
    TreeNode* apzNode[2] = {zTinyTree.m_pzRoot, zCylTree.m_pzRoot};
    bool bTooSmall = false;
    EXPECT_FALSE(TreeNode::RoughlyCalcOneIntPoint(z, apzNode, nullptr, &bTooSmall));
    EXPECT_TRUE(bTooSmall);
}

TEST_F(KitSsi2RefSurfaceTest, SplitHalvesTheLongerSideAndVOnATie)
{
    const KitSsi2Option z = Option();
    struct Case {
        double du, dv;
        int iDir;
    };
    // Sides 4 and 1 split u at 2, sides 1 and 4 split v at 2. For 2 and 2 the comparison is
    // strict, so v is split, at 1.
    for (const Case& c : {Case{4, 1, 0}, Case{1, 4, 1}, Case{2, 2, 1}}) {
        SCOPED_TRACE(c.du);
        // Over [0, 1]^2 whatever the shape; stretch the parameters.
        const SurfacePtr pz = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        // Scaling the knots stretches the parameter range and leaves the shape a unit square. The
        // split direction can therefore come just from the parameter lengths, not from lengths in
        // space.
        for (int i = 0; i < 4; ++i) {
            pz->uknot[i] *= c.du;
            pz->vknot[i] *= c.dv;
        }
        // Built after the knots are scaled, because the tree works on its own copy.
        KitSsi2RefSurface zTree(z, pz.get(), nullptr, false, false);
        zTree.m_pzRoot->SplitInHalf(z);
        ASSERT_NE(nullptr, zTree.m_pzRoot->m_apzChild[0]);
        ASSERT_NE(nullptr, zTree.m_pzRoot->m_apzChild[1]);
        double adLow[4], adHigh[4];
        // The range holds both lower bounds first and then both upper ones: index iDir is the
        // start and 2 + iDir the end in the split direction.
        vuq::KitSsi2Util::GetSurfParamRange(zTree.m_pzRoot->m_apzChild[0]->m_pzNbf, adLow);
        vuq::KitSsi2Util::GetSurfParamRange(zTree.m_pzRoot->m_apzChild[1]->m_pzNbf, adHigh);
        const double dMid = 0.5 * (c.iDir == 0 ? c.du : c.dv);
        // The lower half ends where the upper one begins, and the outer ends stay at 0 and the
        // full length, so the halves cover the range without a gap.
        EXPECT_NEAR(dMid, adLow[2 + c.iDir], 1e-12);
        EXPECT_NEAR(dMid, adHigh[c.iDir], 1e-12);
        EXPECT_NEAR(0.0, adLow[c.iDir], 1e-12);
        EXPECT_NEAR(c.iDir == 0 ? c.du : c.dv, adHigh[2 + c.iDir], 1e-12);
        // The parent keeps its surface and box; a second split does nothing.
        TreeNode* const pzChild0 = zTree.m_pzRoot->m_apzChild[0];
        zTree.m_pzRoot->SplitInHalf(z);
        EXPECT_EQ(pzChild0, zTree.m_pzRoot->m_apzChild[0]);
        // Positive, so the box is a computed one and not the -1 marker of a new node.
        EXPECT_GT(zTree.m_pzRoot->m_zOBB.half[0], 0.0);
    }
}

TEST_F(KitSsi2RefSurfaceTest, FailedSplitLeavesALeaf)
{
    const KitSsi2Option z = Option();
    // Parameter sides of 1e-10: the middle lies within adTol[1] of the ends.
    const SurfacePtr pz = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (int i = 0; i < 4; ++i) {
        pz->uknot[i] *= 1e-10;
        pz->vknot[i] *= 1e-10;
    }
    // The root box can still be made, because the shape in space is an ordinary unit square; just
    // the split has to fail.
    KitSsi2RefSurface zTree(z, pz.get(), nullptr, false, false);
    QrvErrorLogScope zLog;
    EXPECT_THROW(zTree.m_pzRoot->SplitInHalf(z), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("nfBrkNbf"));
    // Both links are still null, so the node counts as a leaf and a later SplitInHalf would try
    // again instead of returning early.
    EXPECT_EQ(nullptr, zTree.m_pzRoot->m_apzChild[0]);
    EXPECT_EQ(nullptr, zTree.m_pzRoot->m_apzChild[1]);
}

TEST_F(KitSsi2RefSurfaceTest, EditedSurfaceGetsFreshPatchBoxes)
{
    const KitSsi2Option z = Option();
    const SurfacePtr pz = ssi2test::PlaneZ(0.0);
    const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
    // Boxes made while the plane lies at height 0. Had they been copied along, the checks below
    // would find 0 instead of 10.
    ASSERT_EQ(0, nfSetMMB(&zTol, pz.get()));
    // Lifted after its boxes were made: the boxes it carries are stale.
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
        pz->cpnt[4 * i + 2] = 10.0;
    KitSsi2RefSurface zTree(z, pz.get(), nullptr, false, true);
    const NF_MMBOX* pzBox = zTree.m_pzRoot->m_pzNbf->mmbox;
    ASSERT_NE(nullptr, pzBox);
    EXPECT_NEAR(10.0, pzBox->minpnt[2], 1e-9);
    EXPECT_NEAR(10.0, pzBox->maxpnt[2], 1e-9);
    // The oriented box of the root is computed from the copied control points, so it follows the
    // edit too.
    EXPECT_NEAR(10.0, zTree.m_pzRoot->m_zOBB.center[2], 1e-6);
    // The pole-trimmed copy too.
    KitSsi2RefSurface zTree2(z, pz.get(), pz.get(), true, false);
    ASSERT_NE(nullptr, zTree2.m_pzPoleTrimmedNbf);
    EXPECT_EQ(nullptr, zTree2.m_pzPoleTrimmedNbf->mmbox);
    EXPECT_EQ(nullptr, zTree2.m_pzSurfAllSegMMBox);
    EXPECT_TRUE(zTree2.m_bIsSpiral);
}

TEST_F(KitSsi2RefSurfaceTest, NullInputsAreRefused)
{
    const KitSsi2Option z = Option();
    QrvErrorLogScope zLog;
    EXPECT_THROW(KitSsi2RefSurface(z, nullptr, nullptr, false, false), KxuRuntimeError);
    // The logged text is the asserted expression itself, so these strings must match the source to
    // the letter, NULL included.
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzNbf != NULL"));
    EXPECT_THROW(TreeNode::Create(z, nullptr), KxuRuntimeError);
    const SurfacePtr pz = ssi2test::PlaneZ(0.0);
    KitSsi2RefSurface zTree(z, pz.get(), nullptr, false, false);
    EXPECT_THROW(zTree.RoughlyCalcOneSurfSurfIntPoint(z, nullptr, false, nullptr), KxuRuntimeError);
    // Just the second node is null, which shows that both entries are checked before either box is
    // read.
    TreeNode* apzNode[2] = {zTree.m_pzRoot, nullptr};
    EXPECT_THROW(TreeNode::RoughlyCalcOneIntPoint(z, apzNode, nullptr, nullptr), KxuRuntimeError);
    EXPECT_TRUE(QrvErrorLogScope::Raised("apzNode != NULL && apzNode[0] != NULL && apzNode[1] != NULL"));
}

} // namespace
