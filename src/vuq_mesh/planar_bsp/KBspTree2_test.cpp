/*
 * Tests the planar tree from its parts up to whole regions: segment splitting, line picking, node
 * reuse and the partition stack first, then building, queries, partitioning and the boolean
 * operations. Regions are mostly judged by classifying sample points, where -1 is inside, 0
 * boundary and 1 outside. Node counts and allocator cache sizes show whether subtrees were copied,
 * shared or given back. Several tests rely on a convex outline built with its first line becoming
 * a chain of back children, one node for each edge.
 */
#include "vuq_mesh/planar_bsp/KBspTree2.h"
#include "vuq_mesh/planar_bsp/KBspTree2TestSupport.h"

#include "mox_utility/base/KxuErrorLog.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vuq;
using namespace vuq::bsp2test;

namespace {

// Both outlines run counter-clockwise, which makes the edge normals point outwards; the opposite
// order would turn the region inside out.
const Outline2 kBsp2Triangle = {{0, 0}, {4, 0}, {0, 4}};
const Outline2 kBsp2Square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

int Bsp2Classify(const KBspTree2& z, double x, double y)
{
    const double ad[2] = {x, y};
    return z.ClassifyPoint(1e-6, ad, nullptr);
}

// Leaves and null count as zero, so a convex outline gives its number of edges.
size_t Bsp2CountPartitionNodes(const KBspNode2* p)
{
    if (p == nullptr || p->eType != KBSP_NODE_TYPE_PARTITION)
        return 0;
    return 1 + Bsp2CountPartitionNodes(p->pFront) + Bsp2CountPartitionNodes(p->pBack);
}

} // namespace

TEST(KBspTree2, SplitSegmentByLine)
{
    const KBspLine2 zLine{{1, 0}, 1}; // x = 1, front towards +x
    // A result of 1 or -1 gives the direction across the line and 0 a segment that only touches
    // it. The last row shows that 1 does not prove a cut: the segment is wholly in front, and both
    // outputs then hold it whole.
    struct Case {
        const char* acName;
        KBspSegment2 z;
        int iResult;
        double adFrontStart[2], adFrontEnd[2], adBackStart[2], adBackEnd[2];
    } acase[] = {
        {"back to front", {{0, 0}, {2, 2}, true, 7}, 1, {1, 1}, {2, 2}, {0, 0}, {1, 1}},
        {"front to back", {{2, 2}, {0, 0}, false, 7}, -1, {2, 2}, {1, 1}, {1, 1}, {0, 0}},
        {"touches at its end", {{0, 0}, {1, 3}, false, 7}, 0, {0, 0}, {1, 3}, {0, 0}, {1, 3}},
        {"wholly in front", {{2, 0}, {3, 0}, false, 7}, 1, {2, 0}, {3, 0}, {2, 0}, {3, 0}},
    };
    for (const Case& c : acase) {
        SCOPED_TRACE(c.acName);
        KBspSegment2 zF, zB;
        EXPECT_EQ(ms_SplitSegment2D(1e-9, c.z, zLine, &zF, &zB), c.iResult);
        // The first case enters with bUsed true, so this checks that the pieces start unused while
        // the edge id is carried over.
        EXPECT_FALSE(zF.bUsed);
        EXPECT_FALSE(zB.bUsed);
        EXPECT_EQ(zF.iEdgeId, 7);
        for (int k = 0; k < 2; ++k) {
            EXPECT_DOUBLE_EQ(zF.adStart[k], c.adFrontStart[k]);
            EXPECT_DOUBLE_EQ(zF.adEnd[k], c.adFrontEnd[k]);
            EXPECT_DOUBLE_EQ(zB.adStart[k], c.adBackStart[k]);
            EXPECT_DOUBLE_EQ(zB.adEnd[k], c.adBackEnd[k]);
        }
    }
}

TEST(KBspTree2, TriangleBuildsABackChain)
{
    const auto pTree = Bsp2Tree(kBsp2Triangle, true);
    const KBspNode2* p = pTree->GetRoot();
    // Each edge's front is outside at once and the rest of the triangle lies behind it, so the
    // chain runs down the back children to the inside leaf.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(p->eType, KBSP_NODE_TYPE_PARTITION) << i;
        EXPECT_EQ(p->pFront, KBspOutsideLeaf()) << i;
        p = p->pBack;
    }
    EXPECT_EQ(p, KBspInsideLeaf());
    // The first edge (0,0)-(4,0) is the root's line, normal pointing out.
    EXPECT_NEAR(pTree->GetRoot()->zLine.adNormal[0], 0, 1e-15);
    EXPECT_NEAR(pTree->GetRoot()->zLine.adNormal[1], -1, 1e-15);

    // The point (6,0) is on the line of the first edge but beyond its end, so it must be outside
    // and not on the boundary. (0,0) is a corner and (2,2) the middle of the slanted edge, both
    // boundary.
    struct Case {
        double x, y;
        int iClass;
    } acase[] = {{1, 1, -1}, {5, 5, 1}, {2, 0, 0}, {6, 0, 1}, {-1, -1, 1}, {0, 0, 0}, {2, 2, 0}};
    for (const Case& c : acase)
        EXPECT_EQ(Bsp2Classify(*pTree, c.x, c.y), c.iClass) << c.x << " " << c.y;

    double dDistance = 0;
    // The three lines are 0.5, 1 and about 1.77 away from this point, and the smallest is
    // reported.
    const double adP[2] = {1, 0.5};
    EXPECT_EQ(pTree->ClassifyPoint(1e-6, adP, &dDistance), -1);
    EXPECT_NEAR(dDistance, 0.5, 1e-12);
}

TEST(KBspTree2, EmptyListIsTheWholePlaneAndEmptyTreeIsOutside)
{
    KBspTree2 zTree(false, 0);
    // A tolerance of 0 passed to the constructor is replaced by 1e-4.
    EXPECT_DOUBLE_EQ(zTree.GetTol(), 1e-4);
    EXPECT_EQ(Bsp2Classify(zTree, 0, 0), 1);
    // Each flag starts as the opposite of what is expected, so an output left unwritten fails the
    // test.
    bool bIn = true, bOut = false, bOn = true;
    const double a[2] = {0, 0}, b[2] = {1, 1};
    zTree.ClassifySegment(1e-6, a, b, &bIn, &bOut, &bOn);
    EXPECT_FALSE(bIn);
    EXPECT_TRUE(bOut);
    EXPECT_FALSE(bOn);
    const double d[2] = {1, 0};
    EXPECT_FALSE(zTree.RayIntersect(a, d, 0, 10, nullptr));

    std::vector<KBspSegment2> vz;
    zTree.BuildBspTree(vz, false);
    // Building from no segments gives a lone inside leaf, the whole plane, while a tree never
    // built has a null root and is the empty region.
    EXPECT_EQ(zTree.GetRoot(), KBspInsideLeaf());
    EXPECT_EQ(Bsp2Classify(zTree, 123, -5), -1);
}

TEST(KBspTree2, CollinearSegmentsAreMarkedUsed)
{
    // Two segments on y = 0 and a third above: the first line takes both.
    std::vector<KBspSegment2> vz = {{{0, 0}, {1, 0}, false, 0}, {{2, 0}, {3, 0}, false, 1}, {{3, 1}, {0, 1}, false, 2}};
    KBspTree2 zTree(false, 1e-6);
    zTree.BuildBspTree(vz, true);
    EXPECT_TRUE(vz[0].bUsed);
    EXPECT_TRUE(vz[1].bUsed);
    // Only segments on the root's line come back marked in the caller's list, although the line of
    // this one is in the tree as well.
    EXPECT_FALSE(vz[2].bUsed);
    const KBspNode2* pRoot = zTree.GetRoot();
    ASSERT_EQ(pRoot->eType, KBSP_NODE_TYPE_PARTITION);
    // The front list holds only used segments: it ends in the outside leaf.
    EXPECT_EQ(pRoot->pFront, KBspOutsideLeaf());
    // One node for y = 0, shared by two segments, and one for y = 1.
    EXPECT_EQ(Bsp2CountPartitionNodes(pRoot), 2u);
    EXPECT_EQ(Bsp2Classify(zTree, 1, 0.5), -1);
    EXPECT_EQ(Bsp2Classify(zTree, 1, 2), 1);
}

TEST(KBspTree2, PickSplittingLineSkipsUsedAndDegenerateSegments)
{
    // Vertical segments x = i, normal +x; all but the last are used.
    std::vector<KBspSegment2> vz;
    for (int i = 0; i < 12; ++i)
        vz.push_back(KBspSegment2{{double(i), 0}, {double(i), 1}, i < 11, i});
    KBspLine2 zLine{};
    ASSERT_TRUE(KBspTree2::PickSplittingLine(1e-6, vz, &zLine, false));
    // A vertical segment at x = i has the normal (1,0) and dD = i, so 11 identifies the only
    // unused one.
    EXPECT_NEAR(zLine.dD, 11, 1e-12);
    // A segment without a line is skipped; the first unused one without
    // straddlers is taken at once.
    for (KBspSegment2& z : vz)
        z.bUsed = false;
    vz.insert(vz.begin(), KBspSegment2{{5, 5}, {5, 5}, false, 99});
    ASSERT_TRUE(KBspTree2::PickSplittingLine(1e-6, vz, &zLine, false));
    // The segment at x = 0 has all the others in front of it and none across it, so it wins over
    // the later ones; the point segment before it has no direction to make a line from.
    EXPECT_NEAR(zLine.dD, 0, 1e-12);
    std::vector<KBspSegment2> vzDegenerate = {{{1, 1}, {1, 1}, false, 0}};
    // With no usable segment the call reports failure and does not invent a line.
    EXPECT_FALSE(KBspTree2::PickSplittingLine(1e-6, vzDegenerate, &zLine, false));
}

TEST(KBspTree2, AllocatorReusesDeletedNodesRootFirst)
{
    KBspTree2 zTree(false, 1e-6);
    std::vector<KBspSegment2> vz = Segments(kBsp2Square);
    zTree.BuildBspTree(vz, true);
    KBspNode2Allocator& zAlloc = zTree.GetAllocator();
    KBspNode2* pRoot = zTree.GetRoot();
    KBspNode2* pSubtree = pRoot->pBack;
    ASSERT_EQ(pSubtree->eType, KBSP_NODE_TYPE_PARTITION);
    // The square gives a chain of four nodes, so the three below the root go to the cache. The
    // caller's pointer is cleared by the call.
    zAlloc.DeleteNode(&pRoot->pBack);
    EXPECT_EQ(pRoot->pBack, nullptr);
    EXPECT_EQ(zAlloc.CacheSize(), 3u);
    const KBspLine2 zLine{{1, 0}, 0};
    KBspNode2* p = zAlloc.NewNode(zLine, KBspOutsideLeaf(), KBspInsideLeaf());
    // The root of the deleted subtree is handed out first, with its cached segment flag reset so
    // that an old segment cannot be taken for the new line's.
    EXPECT_EQ(p, pSubtree);
    EXPECT_FALSE(p->bHasSegment);
    EXPECT_EQ(zAlloc.CacheSize(), 2u);
    // Links the node back in, so the root has two children again.
    pRoot->pBack = p;
    EXPECT_THROW(zAlloc.DeleteNode(nullptr), KxuException);
    KxuErrorLog::ErrorClear("test", 0, "expected", __FILE__, __LINE__);
}

TEST(KBspTree2, PartitionStackSpillsPastSixtyFour)
{
    PartitionStack<int32_t> z;
    EXPECT_THROW(z.top(), KxuException);
    EXPECT_THROW(z.pop(), KxuException);
    KxuErrorLog::ErrorClear("test", 0, "expected", __FILE__, __LINE__);
    // Going past 64 and back down checks that the order holds across the change between the two
    // storages, in both directions.
    for (int i = 0; i < 100; ++i)
        z.push(i);
    EXPECT_EQ(z.size(), 100u);
    for (int i = 99; i >= 0; --i) {
        ASSERT_EQ(z.top(), i);
        z.pop();
    }
    EXPECT_TRUE(z.empty());
}

TEST(KBspTree2, PartitionOnTheRootLineCopiesOrSwapsItsSubtrees)
{
    const auto pTree = Bsp2Tree(kBsp2Square, true);
    const KBspLine2 zRoot = pTree->GetRoot()->zLine;
    // Negating both the normal and dD describes the same line with front and back exchanged.
    const KBspLine2 zReversed{{-zRoot.adNormal[0], -zRoot.adNormal[1]}, -zRoot.dD};
    for (bool bSame : {true, false}) {
        KBspTree2 zFront(false, 1e-6), zBack(false, 1e-6);
        // Partitioned twice: the second results replace the first.
        pTree->PartitionTree(bSame ? zReversed : zRoot, zFront, zBack);
        // The first call filled both targets with the opposite orientation, so wrong contents
        // would remain if old results were not replaced.
        pTree->PartitionTree(bSame ? zRoot : zReversed, zFront, zBack);
        const KBspNode2* pOutSide = bSame ? zBack.GetRoot() : zFront.GetRoot();
        EXPECT_EQ(bSame ? zFront.GetRoot() : zBack.GetRoot(), KBspOutsideLeaf());
        EXPECT_EQ(Bsp2CountPartitionNodes(pOutSide), 3u);
        // The square lies behind its own bottom edge y = 0, so (1,1) is inside only in the tree
        // that received the root's back subtree. The other tree is just the outside leaf.
        EXPECT_EQ(Bsp2Classify(zFront, 1, 1), bSame ? 1 : -1);
        EXPECT_EQ(Bsp2Classify(zBack, 1, 1), bSame ? -1 : 1);
    }
    // A leaf partitions into itself on both sides, allocating nothing.
    KBspTree2 zLeaf(false, 1e-6);
    std::vector<KBspSegment2> vzNone;
    zLeaf.BuildBspTree(vzNone, false);
    KBspTree2 zF(false, 1e-6), zB(false, 1e-6);
    zLeaf.PartitionTree(zRoot, zF, zB);
    EXPECT_EQ(zF.GetRoot(), KBspInsideLeaf());
    EXPECT_EQ(zB.GetRoot(), KBspInsideLeaf());
}

TEST(KBspTree2, DegenerateSplitterCopiesTheSubtreeToBothSides)
{
    const auto pTree = Bsp2Tree(kBsp2Triangle);
    KBspNode2* pFront = nullptr;
    KBspNode2* pBack = nullptr;
    std::vector<KBspPathStep> vzPath;
    // The two ends are 1e-13 apart, far below the tree's tolerance, so the segment gives no line
    // to split by.
    const KBspSegment2 zPoint{{1, 1}, {1, 1 + 1e-13}, false, -1};
    pTree->PartitionNodeWithoutRecursion(pTree->GetRoot(), zPoint, &pFront, &pBack, vzPath, 0);
    ASSERT_NE(pFront, nullptr);
    ASSERT_NE(pBack, nullptr);
    EXPECT_NE(pFront, pTree->GetRoot());
    // Two separate copies are needed: each side is owned and deleted on its own, and shared nodes
    // would be given back twice.
    EXPECT_NE(pFront, pBack);
    EXPECT_EQ(Bsp2CountPartitionNodes(pFront), 3u);
    EXPECT_EQ(Bsp2CountPartitionNodes(pBack), 3u);
    EXPECT_TRUE(vzPath.empty());
    pTree->GetAllocator().DeleteNode(&pFront);
    pTree->GetAllocator().DeleteNode(&pBack);
    // Both copies have three nodes, which makes six in the cache; the original tree's nodes are
    // not among them.
    EXPECT_EQ(pTree->GetAllocator().CacheSize(), 6u);
}

TEST(KBspTree2, PartitionAcrossADeepTreeKeepsEachHalf)
{
    // A convex 200-gon built with the first line: a back chain 200 deep, so
    // the partition stacks spill into their overflow vectors.
    Outline2 v;
    for (int i = 0; i < 200; ++i)
        v.push_back(Xy2{10 * std::cos(2 * M_PI * i / 200), 10 * std::sin(2 * M_PI * i / 200)});
    const auto pTree = Bsp2Tree(v, true);
    // The normal (0.6, 0.8) has unit length, so s below is a true distance to the line.
    const KBspLine2 zLine{{0.6, 0.8}, 1.0};
    KBspTree2 zFront(false, 1e-6), zBack(false, 1e-6);
    pTree->PartitionTree(zLine, zFront, zBack);
    // The fixed seed repeats the same points on every run.
    std::mt19937 zRng(5);
    std::uniform_real_distribution<double> zU(-12, 12);
    for (int i = 0; i < 2000; ++i) {
        const double x = zU(zRng), y = zU(zRng);
        const double s = 0.6 * x + 0.8 * y - 1.0;
        // Points near the cut or near the outline are left out, since rounding could decide their
        // class. The polygon's edges dip about 0.0012 inside the circle of radius 10, well within
        // the 0.01 band.
        if (std::fabs(s) < 1e-3 || std::fabs(std::hypot(x, y) - 10) < 0.01)
            continue;
        // Each half answers for its own side of the line.
        const int iWhole = Bsp2Classify(*pTree, x, y);
        ASSERT_EQ(Bsp2Classify(s > 0 ? zFront : zBack, x, y), iWhole) << x << " " << y;
    }
}

TEST(KBspTree2, InsertSegmentGrowsARegion)
{
    KBspTree2 zTree(false, 1e-6);
    // Each edge lies behind the lines inserted before it, so every insertion extends the back
    // chain by one node.
    for (const KBspSegment2& z : Segments(kBsp2Triangle))
        zTree.InsertSegment(z);
    zTree.InsertSegment(KBspSegment2{{1, 1}, {1, 1}, false, 0}); // no line: ignored
    EXPECT_EQ(Bsp2CountPartitionNodes(zTree.GetRoot()), 3u);
    EXPECT_EQ(Bsp2Classify(zTree, 1, 1), -1);
    // This point and the two after it are each beyond a different edge, so a missing or reversed
    // line would show up.
    EXPECT_EQ(Bsp2Classify(zTree, 3, 3), 1);
    EXPECT_EQ(Bsp2Classify(zTree, -1, 1), 1);
    EXPECT_EQ(Bsp2Classify(zTree, 1, -1), 1);
}

TEST(KBspTree2, SegmentQueries)
{
    const auto pTree = Bsp2Tree(kBsp2Triangle, true);
    // The crossing case expects no boundary result: passing through an edge at a single point does
    // not count, whereas running along one does. The last case is shorter than the tolerance and
    // is answered as a point.
    struct Case {
        const char* acName;
        double a[2], b[2];
        bool bIn, bOut, bOn;
    } acase[] = {
        {"crossing", {-1, 1}, {5, 1}, true, true, false},
        {"wholly inside", {0.5, 0.5}, {1.5, 1.0}, true, false, false},
        {"wholly outside", {5, 5}, {6, 7}, false, true, false},
        {"along an edge", {1, 0}, {3, 0}, false, false, true},
        {"shorter than the tolerance", {1, 1}, {1, 1 + 1e-9}, true, false, false},
    };
    for (const Case& c : acase) {
        SCOPED_TRACE(c.acName);
        bool bIn = true, bOut = true, bOn = true;
        pTree->ClassifySegment(1e-6, c.a, c.b, &bIn, &bOut, &bOn);
        EXPECT_EQ(bIn, c.bIn);
        EXPECT_EQ(bOut, c.bOut);
        EXPECT_EQ(bOn, c.bOn);
        bool bOnly = false;
        // Asks for a single item with the other outputs null: inside where that is expected, else
        // outside. For the segment along an edge neither holds, so bOnly must stay false there,
        // which the second half of the check allows for.
        pTree->ClassifySegment(1e-6, c.a, c.b, c.bIn ? &bOnly : nullptr, c.bIn ? nullptr : &bOnly, nullptr);
        EXPECT_TRUE(bOnly || (!c.bIn && !c.bOut));
    }
}

TEST(KBspTree2, RayEntersTheRegion)
{
    const auto pTree = Bsp2Tree(kBsp2Triangle, true);
    // The slanted edge is x + y = 4, so the ray going down from (1,6) meets it at y = 3, after t =
    // 3. The ray that starts inside reports its own start, 0.
    struct Case {
        const char* acName;
        double o[2], d[2];
        bool bHit;
        double t;
    } acase[] = {
        {"from the left", {-2, 1}, {1, 0}, true, 2},
        {"from above, slanted", {1, 6}, {0, -1}, true, 3},
        {"missing", {-2, 5}, {1, 0}, false, 0},
        {"pointing away", {-2, 1}, {-1, 0}, false, 0},
        {"parallel to an edge, outside", {-1, -1}, {1, 0}, false, 0},
        {"starting inside", {1, 1}, {1, 0}, true, 0},
    };
    for (const Case& c : acase) {
        SCOPED_TRACE(c.acName);
        // A value no hit can produce, as t starts at 0; finding it unchanged shows that a miss
        // leaves the output alone.
        double t = -7;
        EXPECT_EQ(pTree->RayIntersect(c.o, c.d, 0, 100, &t), c.bHit);
        if (c.bHit)
            EXPECT_NEAR(t, c.t, 1e-9);
        else
            EXPECT_EQ(t, -7);
    }
}

TEST(KBspTree2, UnionAndIntersectionOfEmptyAndLeafTrees)
{
    const auto pTriangle = Bsp2Tree(kBsp2Triangle);
    {
        // An empty tree is the empty region: the union is a copy.
        KBspTree2 zEmpty(false, 1e-6);
        zEmpty.Union(*pTriangle);
        EXPECT_EQ(Bsp2CountPartitionNodes(zEmpty.GetRoot()), 3u);
        // The nodes must be copies, because each tree gives back its own.
        EXPECT_NE(zEmpty.GetRoot(), pTriangle->GetRoot());
        EXPECT_EQ(Bsp2Classify(zEmpty, 1, 1), -1);
        KBspTree2 zEmpty2(false, 1e-6);
        pTriangle->Union(zEmpty2);
        EXPECT_EQ(Bsp2Classify(*pTriangle, 1, 1), -1);
    }
    {
        // ...and the intersection with it is empty.
        const auto p = Bsp2Tree(kBsp2Triangle);
        KBspTree2 zEmpty(false, 1e-6);
        p->Intersection(zEmpty);
        // The result is a null root and not an outside leaf; both classify as outside.
        EXPECT_EQ(p->GetRoot(), nullptr);
        EXPECT_EQ(Bsp2Classify(*p, 1, 1), 1);
    }
    {
        // An outside root takes a copy of the other; an inside other takes all.
        const auto pOut = Bsp2Tree(kBsp2Triangle);
        // Disjoint triangles give a tree whose leaves are all outside, and condensing turns it
        // into the single outside leaf that the union below needs as its start.
        pOut->Intersection(*Bsp2Tree(Translated(kBsp2Triangle, 10, 0)));
        pOut->Condense();
        ASSERT_EQ(pOut->GetRoot(), KBspOutsideLeaf());
        pOut->Union(*pTriangle);
        EXPECT_EQ(Bsp2CountPartitionNodes(pOut->GetRoot()), 3u);
        EXPECT_EQ(Bsp2Classify(*pOut, 1, 1), -1);
        EXPECT_EQ(Bsp2Classify(*pOut, 5, 5), 1);
        KBspTree2 zPlane(false, 1e-6);
        std::vector<KBspSegment2> vzNone;
        zPlane.BuildBspTree(vzNone, false);
        const auto p = Bsp2Tree(kBsp2Triangle);
        // Read before the union, so the difference counts just the three triangle nodes given back
        // when the whole plane replaces them.
        const size_t nCached = p->GetAllocator().CacheSize();
        p->Union(zPlane);
        EXPECT_EQ(p->GetRoot(), KBspInsideLeaf());
        EXPECT_EQ(p->GetAllocator().CacheSize(), nCached + 3);
    }
}

TEST(KBspTree2, UnionIntersectionCondenseOfTriangles)
{
    // The second triangle has the corners (2,1), (6,1) and (2,5).
    const Outline2 zOther = Translated(kBsp2Triangle, 2, 1);
    const auto pUnion = Bsp2Tree(kBsp2Triangle);
    const auto pOther = Bsp2Tree(zOther);
    pUnion->Union(*pOther);
    pUnion->Condense();
    const auto pInter = Bsp2Tree(kBsp2Triangle);
    pInter->Intersection(*pOther);
    pInter->Condense();
    // The other tree is left as it was.
    EXPECT_EQ(Bsp2CountPartitionNodes(pOther->GetRoot()), 3u);
    // The first point is in the first triangle only, the second in the other only and the third in
    // both, as 2.5 + 1.4 is still below 4. The point (3.8, 3.8) lies in neither, being beyond both
    // slanted edges.
    struct Case {
        double x, y;
        int iUnion, iInter;
    } acase[] = {{0.5, 0.5, -1, 1}, {5, 1.5, -1, 1}, {2.5, 1.4, -1, -1}, {6, 6, 1, 1}, {-1, 2, 1, 1}, {3.8, 3.8, 1, 1}};
    for (const Case& c : acase) {
        EXPECT_EQ(Bsp2Classify(*pUnion, c.x, c.y), c.iUnion) << c.x << " " << c.y;
        EXPECT_EQ(Bsp2Classify(*pInter, c.x, c.y), c.iInter) << c.x << " " << c.y;
    }

    // Disjoint triangles: the intersection condenses to the outside leaf.
    const auto pDisjoint = Bsp2Tree(kBsp2Triangle);
    pDisjoint->Intersection(*Bsp2Tree(Translated(kBsp2Triangle, 10, 0)));
    pDisjoint->Condense();
    EXPECT_EQ(pDisjoint->GetRoot(), KBspOutsideLeaf());
    // Rebuilding an empty region keeps it empty (not the whole plane).
    pDisjoint->Rebuild();
    // The outside leaf has no boundary segments, and a plain build from an empty list would give
    // the whole plane, so the rebuild has to treat this case apart.
    EXPECT_EQ(Bsp2Classify(*pDisjoint, 1, 1), 1);
}

TEST(KBspTree2, CondenseCachesNodesWithEqualLeaves)
{
    KBspTree2 zTree(false, 1e-6);
    KBspNode2Allocator& z = zTree.GetAllocator();
    const KBspLine2 zLine{{1, 0}, 0};
    // Made by the tree's own allocator, so that it may be linked into the tree and is counted in
    // the same cache.
    KBspNode2* pInner = z.NewNode(zLine, KBspOutsideLeaf(), KBspOutsideLeaf());
    std::vector<KBspSegment2> vz = {{{0, 0}, {0, 1}, false, 0}};
    zTree.BuildBspTree(vz, true);
    // Replaces the inside leaf behind x = 0. Now the inner node has two outside leaves, and once
    // it has collapsed to one so has the root: the collapse has to work from the bottom up to
    // cache both nodes.
    zTree.GetRoot()->pBack = pInner;
    zTree.Condense();
    EXPECT_EQ(zTree.GetRoot(), KBspOutsideLeaf());
    EXPECT_EQ(z.CacheSize(), 2u);
}

TEST(KBspTree2, RebuildKeepsTheRegion)
{
    const auto pTree = Bsp2Tree(kBsp2Square);
    pTree->Union(*Bsp2Tree(Translated(kBsp2Square, 1, 1)));
    std::vector<KBspSegment2> vz;
    // Boundary segments come back ready for a new build: unused, and with the edge id -1 because
    // they no longer stand for an input edge.
    pTree->GetBoundarySegments(vz);
    EXPECT_FALSE(vz.empty());
    for (const KBspSegment2& z : vz) {
        EXPECT_FALSE(z.bUsed);
        EXPECT_EQ(z.iEdgeId, -1);
    }
    // The same union is made a second time, so that one tree can be rebuilt and the other kept for
    // comparison.
    const auto pRebuilt = Bsp2Tree(kBsp2Square);
    pRebuilt->Union(*Bsp2Tree(Translated(kBsp2Square, 1, 1)));
    pRebuilt->Rebuild();
    // The samples fall midway between tenths, at least 0.05 from the edges at x or y = 0, 1, 2 and
    // 3, so none is a boundary point.
    for (double x = -0.45; x < 3.5; x += 0.1)
        for (double y = -0.45; y < 3.5; y += 0.1)
            ASSERT_EQ(Bsp2Classify(*pRebuilt, x, y), Bsp2Classify(*pTree, x, y)) << x << " " << y;
}

TEST(KBspTree2, FarAwayPolygonsClipRight)
{
    // Beyond the default chord half-length of 1e5 units.
    for (double dOffset : {0.0, 3e5, -2e6}) {
        SCOPED_TRACE(dOffset);
        const Outline2 zA = Translated(kBsp2Triangle, dOffset, dOffset);
        const Outline2 zB = Translated(kBsp2Triangle, dOffset + 2, dOffset + 1);
        const auto pUnion = Bsp2Tree(zA, true, 1e-6);
        pUnion->Union(*Bsp2Tree(zB, true, 1e-6));
        const auto pInter = Bsp2Tree(zA, true, 1e-6);
        pInter->Intersection(*Bsp2Tree(zB, true, 1e-6));
        // The same pair of triangles as in the union and intersection test, moved as a whole: the
        // points in one triangle only belong to the union, and 2.5, 1.4 to both results.
        EXPECT_EQ(Bsp2Classify(*pUnion, dOffset + 5, dOffset + 1.5), -1);
        EXPECT_EQ(Bsp2Classify(*pUnion, dOffset + 0.5, dOffset + 0.5), -1);
        EXPECT_EQ(Bsp2Classify(*pUnion, dOffset + 6, dOffset + 6), 1);
        EXPECT_EQ(Bsp2Classify(*pInter, dOffset + 2.5, dOffset + 1.4), -1);
        EXPECT_EQ(Bsp2Classify(*pInter, dOffset + 0.5, dOffset + 0.5), 1);
        EXPECT_EQ(Bsp2Classify(*pInter, dOffset + 5, dOffset + 1.5), 1);
    }
}
