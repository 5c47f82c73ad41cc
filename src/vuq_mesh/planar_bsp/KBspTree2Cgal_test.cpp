// Union and intersection of planar trees against CGAL's exact polygon sets
// on random simple polygons, classified at random points clear of every
// edge.
#include "vuq_mesh/planar_bsp/KBspTree2.h"
#include "vuq_mesh/planar_bsp/KBspTree2TestSupport.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/Polygon_set_2.h>

#include <gtest/gtest.h>

#include <cmath>

namespace vuq {
namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using CgalPolygon = CGAL::Polygon_2<Kernel>;
using CgalSet = CGAL::Polygon_set_2<Kernel>;

// The corner order is kept, and with it the orientation: CGAL's polygon sets expect simple,
// counter-clockwise outlines. The doubles convert exactly, so both sides see the same corners.
CgalPolygon ToCgal(const bsp2test::Outline2& v)
{
    CgalPolygon z;
    for (const bsp2test::Xy2& p : v)
        z.push_back(Kernel::Point_2(p[0], p[1]));
    return z;
}

// -1 inside, 1 outside, as the tree answers.
int CgalClass(const CgalSet& z, double x, double y)
{
    // A point on the boundary gives 0, which is also the tree's code for it.
    const CGAL::Oriented_side e = z.oriented_side(Kernel::Point_2(x, y));
    return e == CGAL::ON_POSITIVE_SIDE ? -1 : (e == CGAL::ON_NEGATIVE_SIDE ? 1 : 0);
}

// Counts the points really compared, so that a test can tell a true pass from one in which nearly
// every point was skipped.
struct Checked {
    int nInside = 0;
    int nOutside = 0;
};

// Compares tree and set at points farther than 1e-3 from every polygon edge.
void Compare(const KBspTree2& zTree, const CgalSet& zSet, const std::vector<bsp2test::Outline2>& vPolygon,
             std::mt19937& zRng, Checked* pz)
{
    // The points fill the square from -1.5 to 1.5 in both directions, up to 300 for each call.
    std::uniform_real_distribution<double> zU(-1.5, 1.5);
    for (int i = 0; i < 300; ++i) {
        const double x = zU(zRng), y = zU(zRng);
        bool bNear = false;
        // Distance is measured to the input polygons. The boundary of a union or intersection
        // consists of parts of their edges, so this keeps clear of the result's boundary too.
        for (const bsp2test::Outline2& v : vPolygon)
            bNear = bNear || bsp2test::EdgeDistance(v, {x, y}) < 1e-3;
        if (bNear)
            continue;
        const double ad[2] = {x, y};
        // The tolerance is far below the 1e-3 margin, so an answer of 0 from the tree would be a
        // mismatch.
        const int iTree = zTree.ClassifyPoint(1e-9, ad, nullptr);
        const int iCgal = CgalClass(zSet, x, y);
        // A failed ASSERT leaves only this function, which is why the tests ask HasFatalFailure
        // after calling it.
        ASSERT_EQ(iTree, iCgal) << "at " << x << " " << y;
        (iCgal < 0 ? pz->nInside : pz->nOutside)++;
    }
}

TEST(KBspTree2Cgal, UnionAndIntersectionOfRandomPolygonPairs)
{
    // The fixed seed lets a failing case, named by the trace, be run again.
    std::mt19937 zRng(20270101);
    std::uniform_real_distribution<double> zCentre(-0.4, 0.4);
    Checked zUnion, zInter;
    for (int iCase = 0; iCase < 200; ++iCase) {
        SCOPED_TRACE(iCase);
        const bsp2test::Outline2 a = bsp2test::RandomStar(zRng, zCentre(zRng), zCentre(zRng), 1.0);
        const bsp2test::Outline2 b = bsp2test::RandomStar(zRng, zCentre(zRng), zCentre(zRng), 1.0);
        // Either build: the first line of each edge chain, or the scored one.
        const bool bFirstLine = iCase % 2 == 0;
        const auto pA = bsp2test::Bsp2Tree(a, bFirstLine, 1e-9);
        const auto pB = bsp2test::Bsp2Tree(b, bFirstLine, 1e-9);
        // Union and Intersection change the tree they are called on, so each starts from its own
        // fresh tree of a.
        const auto pUnion = bsp2test::Bsp2Tree(a, bFirstLine, 1e-9);
        pUnion->Union(*pB);
        const auto pInter = bsp2test::Bsp2Tree(a, bFirstLine, 1e-9);
        pInter->Intersection(*pB);
        // Together with the build choice this covers all four combinations: case 0 has the first
        // line and condensing, 1 neither, 2 the first line alone and 3 condensing alone.
        if (iCase % 3 == 0) {
            pUnion->Condense();
            pInter->Condense();
        }

        CgalSet zSetUnion, zSetInter;
        // insert is enough for the first polygon, but the second may overlap it and needs join.
        zSetUnion.insert(ToCgal(a));
        zSetUnion.join(ToCgal(b));
        zSetInter.insert(ToCgal(a));
        zSetInter.intersection(ToCgal(b));
        Compare(*pUnion, zSetUnion, {a, b}, zRng, &zUnion);
        Compare(*pInter, zSetInter, {a, b}, zRng, &zInter);
        // The operand is only read.
        CgalSet zSetB;
        zSetB.insert(ToCgal(b));
        Checked zIgnored;
        // After serving both operations, b's tree must still describe b alone.
        Compare(*pB, zSetB, {b}, zRng, &zIgnored);
        if (HasFatalFailure())
            return;
    }
    // Both classes were met often enough to mean something.
    EXPECT_GT(zUnion.nInside, 5000);
    EXPECT_GT(zUnion.nOutside, 5000);
    // At most 60000 points are compared per result. The bound for inside points is lower here
    // because an intersection is never larger than the union.
    EXPECT_GT(zInter.nInside, 2000);
    EXPECT_GT(zInter.nOutside, 5000);
}

TEST(KBspTree2Cgal, PolygonsOnAGridShareEdgesAndCorners)
{
    // Corners on a coarse grid: edges overlap, corners coincide and lines
    // of the two trees coincide in either direction.
    std::mt19937 zRng(99);
    std::uniform_int_distribution<int> zCentre(-1, 1);
    int nCompared = 0;
    for (int iCase = 0; iCase < 300; ++iCase) {
        SCOPED_TRACE(iCase);
        std::vector<bsp2test::Outline2> v;
        for (int k = 0; k < 2; ++k) {
            bsp2test::Outline2 z = bsp2test::RandomStar(zRng, 0.25 * zCentre(zRng), 0.25 * zCentre(zRng), 1.0);
            for (bsp2test::Xy2& p : z) {
                // Rounds to multiples of 0.25: 0.61 becomes 2.44, then 2, then 0.5. Such values
                // are exact in binary, so corners that meet are equal to the last bit.
                p[0] = std::round(p[0] * 4) / 4;
                p[1] = std::round(p[1] * 4) / 4;
            }
            bsp2test::Outline2 zClean;
            // Rounding can merge neighbouring corners. Repeats are dropped here, and those across
            // the closing edge in the loop below, because a zero-length edge has no line.
            for (const bsp2test::Xy2& p : z)
                if (zClean.empty() || p != zClean.back())
                    zClean.push_back(p);
            while (zClean.size() > 1 && zClean.front() == zClean.back())
                zClean.pop_back();
            v.push_back(zClean);
        }
        // Now and then the same polygon twice: every line coincides.
        if (iCase % 10 == 0)
            v[1] = v[0];
        const CgalPolygon a = ToCgal(v[0]), b = ToCgal(v[1]);
        // Rounding may also flatten an outline, make it touch itself or reverse it, and such pairs
        // are skipped. Simplicity is tested before orientation, which CGAL defines for simple
        // polygons only.
        if (v[0].size() < 3 || v[1].size() < 3 || !a.is_simple() || !b.is_simple() ||
            a.orientation() != CGAL::COUNTERCLOCKWISE || b.orientation() != CGAL::COUNTERCLOCKWISE)
            continue;
        // The identical pairs have case numbers divisible by 10, hence even, so they are always
        // built with the first line.
        const bool bFirstLine = iCase % 2 == 0;
        const auto pB = bsp2test::Bsp2Tree(v[1], bFirstLine, 1e-9);
        const auto pUnion = bsp2test::Bsp2Tree(v[0], bFirstLine, 1e-9);
        pUnion->Union(*pB);
        const auto pInter = bsp2test::Bsp2Tree(v[0], bFirstLine, 1e-9);
        pInter->Intersection(*pB);
        CgalSet zSetUnion, zSetInter;
        zSetUnion.insert(a);
        zSetUnion.join(b);
        zSetInter.insert(a);
        zSetInter.intersection(b);
        Checked z;
        Compare(*pUnion, zSetUnion, v, zRng, &z);
        Compare(*pInter, zSetInter, v, zRng, &z);
        if (HasFatalFailure())
            return;
        ++nCompared;
    }
    // Guards against the filter above throwing away nearly all of the 300 cases.
    EXPECT_GT(nCompared, 100);
}

TEST(KBspTree2Cgal, AccumulatedUnionCondensedAsTheVisibilityTestDoes)
{
    std::mt19937 zRng(7);
    std::uniform_real_distribution<double> zCentre(-1.0, 1.0);
    for (int iRun = 0; iRun < 10; ++iRun) {
        SCOPED_TRACE(iRun);
        std::vector<bsp2test::Outline2> vPolygon;
        // The region starts with a null root, so the first polygon is built straight into it and
        // later ones are united with it.
        KBspTree2 zRegion(false, 1e-9);
        CgalSet zSet;
        for (int i = 1; i <= 12; ++i) {
            vPolygon.push_back(bsp2test::RandomStar(zRng, zCentre(zRng), zCentre(zRng), 0.6));
            std::vector<KBspSegment2> vz = bsp2test::Segments(vPolygon.back());
            if (zRegion.GetRoot() == nullptr) {
                zRegion.BuildBspTree(vz, true);
            } else {
                // This operand is gone at the end of the round, so the region must not keep
                // pointers into it.
                KBspTree2 zNext(false, zRegion.GetTol());
                zNext.BuildBspTree(vz, true);
                zRegion.Union(zNext);
                // Condensing happens after polygons 4, 8 and 12, so later unions also work on a
                // condensed tree.
                if (i % 4 == 0)
                    zRegion.Condense();
            }
            zSet.join(ToCgal(vPolygon.back()));
        }
        Checked z;
        Compare(zRegion, zSet, vPolygon, zRng, &z);
        // Rebuilding from the boundary keeps the region.
        zRegion.Rebuild();
        // The generator has moved on, so the rebuilt tree is tested at new points. Rebuild drops
        // boundary pieces up to 4e-8 long at this tolerance, far less than the margin kept from
        // the edges.
        Compare(zRegion, zSet, vPolygon, zRng, &z);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace vuq
