#include "vuq_simplify/boss_rib/sp_BreakOneFaceByRegionRelated2Attribute.h"

#include "vuq_simplify/boss_rib/removal/RegionCutTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using regioncuttest::kDumbbell;
using regioncuttest::kLadder;
using regioncuttest::kTee;
using regioncuttest::Point2;

class BreakFaceTest : public regioncuttest::RegionCutFixture {
protected:
    // The cap (face 1) of the prism with a rib: the cap as spine, the faces
    // of the indices as walls of side 0 and 1.
    AX_ELEMENT* CapRib(const axtest::BrepHandles& z, const std::vector<int>& viWall0, const std::vector<int>& viWall1)
    {
        return Rib({ z.vFace[1] }, {}, Pick(z, viWall0), Pick(z, viWall1));
    }
    static std::vector<AX_ELEMENT*> Pick(const axtest::BrepHandles& z, const std::vector<int>& vi)
    {
        std::vector<AX_ELEMENT*> v;
        for (int i : vi)
            v.push_back(z.vFace[static_cast<size_t>(i)]);
        return v;
    }
    static std::vector<double> SortedAreas(const std::vector<AX_ELEMENT*>& vFace)
    {
        std::vector<double> v;
        for (AX_ELEMENT* pzFace : vFace)
            v.push_back(std::round(degentest::FaceArea(pzFace) * 1000.0) / 1000.0);
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Faces without a region to break off are left exactly as they were: an
// empty attribute list (0, nothing read), a face all of whose neighbours
// are related, one none of whose neighbours is (no run has a start), an
// edge set that keeps every uv-curve out of the regions, a run that stays
// within the distance of its chord, and runs whose stretches between them
// are short and beside no side face, so that they close into a ring.
TEST_F(BreakFaceTest, FaceWithoutRegionIsLeftAlone)
{
    struct Case {
        const char* acName;
        std::vector<Point2> vPolygon;
        bool bNoAttr;
        std::vector<int> viRelated;
        std::vector<int> viWall0, viWall1;
        double dDist;
        bool bEmptyEdgeSet;
        int iExpected;
    };
    const std::vector<Case> vCase = {
        { "no attributes", kTee, true, { 5, 6, 7 }, { 5 }, { 7 }, 0.2, false, 0 },
        { "all neighbours related", kTee, false, { 2, 3, 4, 5, 6, 7, 8, 9 }, { 5 }, { 7 }, 0.2, false, -1 },
        { "no neighbour related", kTee, false, {}, { 5 }, { 7 }, 0.2, false, -1 },
        { "edge set keeps all out", kTee, false, { 5, 6, 7 }, { 5 }, { 7 }, 0.2, true, -1 },
        { "run near its chord", kTee, false, { 5, 6, 7 }, { 5 }, { 7 }, 50.0, false, -1 },
        { "runs close into a ring", kDumbbell, false, { 5, 11 }, { 0 }, { 2 }, 0.2, false, -1 },
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const axtest::BrepHandles z = Build(c.vPolygon);
        AX_ELEMENT* const pzRib = CapRib(z, c.viWall0, c.viWall1);
        const std::string strBefore = Shape();
        std::vector<AX_ELEMENT*> vAttr;
        if (!c.bNoAttr)
            vAttr.push_back(pzRib);
        const std::vector<AX_ELEMENT*> vRelated = Pick(z, c.viRelated);
        st_ElementIdSet setRelated(vRelated.begin(), vRelated.end());
        const st_ElementIdSet setEdge;
        int nNew = -7;
        AX_ELEMENT** apzNew = nullptr;
        const int iRc = sp_BreakOneFaceByRegionRelated2Attribute(c.dDist, vAttr, z.vFace[1], setRelated, &nNew,
            &apzNew, c.bEmptyEdgeSet ? &setEdge : nullptr);
        EXPECT_EQ(strBefore, Shape());
        EXPECT_EQ(c.iExpected, iRc);
        EXPECT_EQ(c.iExpected == 0 ? 0 : -7, nNew);
        EXPECT_EQ(nullptr, apzNew);
        EXPECT_EQ(vRelated.size(), setRelated.size());
    }
}

// One, two and four regions cut out of the cap of a prism whose stems are
// a rib: the cap becomes the stems (the rib's side) and the bars, the areas
// add up to the cap's, the shell stays closed and the volume the same. On
// a frame whose outer and inner loop each hold a region, the strip between
// the related sides is cut off by two edges that join the loops: the
// trapezoid (0, 0) (30, 0) (20, 10) (10, 10) and the rest in one loop. A
// hole through the stem goes with the stem's face, one through the bar
// stays with the bar, also when all the regions are cut at once.
TEST_F(BreakFaceTest, RegionsAreCutOffTheFeatureSide)
{
    struct Case {
        const char* acName;
        std::vector<Point2> vPolygon;
        std::vector<std::vector<Point2>> vvHole;
        std::vector<int> viWall0, viWall1;
        std::vector<double> vdCapAreas;
        int nNewOut;
    };
    const std::vector<Point2> vStemHole = { { 12, 15 }, { 18, 15 }, { 18, 25 }, { 12, 25 } };
    const std::vector<Point2> vBarHole = { { 2, 3 }, { 8, 3 }, { 8, 7 }, { 2, 7 } };
    const std::vector<Point2> kSquare = { { 0, 0 }, { 30, 0 }, { 30, 30 }, { 0, 30 } };
    const std::vector<Point2> vFrameHole = { { 10, 10 }, { 20, 10 }, { 20, 20 }, { 10, 20 } };
    const std::vector<Case> vCase = {
        { "one region (tee)", kTee, {}, { 5 }, { 7 }, { 200, 300 }, 1 },
        { "one region with holes", kTee, { vStemHole, vBarHole }, { 5 }, { 7 }, { 140, 276 }, 1 },
        { "two regions on one loop (dumbbell)", kDumbbell, {}, { 5 }, { 11 }, { 100, 300, 300 }, 2 },
        { "two regions on two loops (frame)", kSquare, { vFrameHole }, { 2 }, { 6 }, { 200, 600 }, 0 },
        { "four regions (ladder)", kLadder, {}, { 5, 9 }, { 19, 15 }, { 100, 100, 300, 300, 300 }, 3 },
        { "four regions, a loop without region", kLadder, { vBarHole }, { 5, 9 }, { 19, 15 },
            { 100, 100, 276, 300, 300 }, 3 },
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const axtest::BrepHandles z = Build(c.vPolygon, c.vvHole);
        AX_ELEMENT* const pzRib = CapRib(z, c.viWall0, c.viWall1);
        std::vector<int> viRelated = c.viWall0;
        viRelated.insert(viRelated.end(), c.viWall1.begin(), c.viWall1.end());
        if (c.vPolygon == kTee)
            viRelated.push_back(6);
        const std::vector<AX_ELEMENT*> vRelated = Pick(z, viRelated);
        st_ElementIdSet setRelated(vRelated.begin(), vRelated.end());
        const size_t nFaceBefore = Faces().size();
        const double dCapArea = degentest::FaceArea(z.vFace[1]);
        const double dVolume = Volume();
        const std::string strBefore = Shape();
        int nNew = 0;
        AX_ELEMENT** apzNew = nullptr;
        const int iRc = sp_BreakOneFaceByRegionRelated2Attribute(0.2, { pzRib }, z.vFace[1], setRelated, &nNew,
            &apzNew, nullptr);
        const std::vector<AX_ELEMENT*> vNew = st_Take(nNew, apzNew);
        ASSERT_EQ(0, iRc);
        const std::vector<AX_ELEMENT*> vCap = CapFaces();
        EXPECT_EQ(c.vdCapAreas, SortedAreas(vCap));
        EXPECT_NEAR(dCapArea, AreaOf(vCap), 1e-6);
        EXPECT_EQ(nFaceBefore + c.vdCapAreas.size() - 1, Faces().size());
        EXPECT_EQ(static_cast<size_t>(c.nNewOut), vNew.size());
        for (AX_ELEMENT* pzFace : vNew)
            EXPECT_EQ(1u, setRelated.count(pzFace));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(dVolume, Volume(), 1e-6);
    }
}

} // namespace

namespace {

// The general step's cut keeps to stretches that turn back on themselves:
// on the slab whose related sides meet at its corner (30, 10) the rib's
// cut takes the triangle (30, 0) (30, 10) (0, 10) off along the diagonal,
// the general step's leaves the face as it is. A cut whose chord would
// cross a notch of the face (the L's related sides meet at its inner
// corner) would make a face outside it: the face is left as it is.
TEST_F(BreakFaceTest, CutsKeepToStretchesThatFitTheFace)
{
    const std::vector<Point2> vSlab = { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 0, 10 } };
    const std::vector<Point2> vL = { { 0, 0 }, { 30, 0 }, { 30, 10 }, { 10, 10 }, { 10, 30 }, { 0, 30 } };
    struct Case {
        const char* acName;
        std::vector<Point2> vPolygon;
        bool bGeneralStep;
        std::vector<int> viRelated;
        std::vector<double> vdCapAreas;
    };
    const std::vector<Case> vCase = {
        { "rib on the slab", vSlab, false, { 3, 4 }, { 150, 150 } },
        { "general step on the slab", vSlab, true, { 3, 4 }, { 300 } },
        { "rib on the L", vL, false, { 4, 5 }, { 500 } },
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const axtest::BrepHandles z = Build(c.vPolygon);
        AX_ELEMENT* const pzAttr = c.bGeneralStep ? AttachNewAttr(z.vFace[1], 514)
                                                  : CapRib(z, { c.viRelated[0] }, { c.viRelated[1] });
        const std::vector<AX_ELEMENT*> vRelated = Pick(z, c.viRelated);
        st_ElementIdSet setRelated(vRelated.begin(), vRelated.end());
        const std::string strBefore = Shape();
        int nNew = -7;
        const int iRc = sp_BreakOneFaceByRegionRelated2Attribute(0.2, { pzAttr }, z.vFace[1], setRelated, &nNew,
            nullptr, nullptr);
        ASSERT_EQ(0, iRc);
        EXPECT_EQ(c.vdCapAreas, SortedAreas(CapFaces()));
        EXPECT_EQ(static_cast<int>(c.vdCapAreas.size()) - 1, nNew);
        if (c.vdCapAreas.size() == 1) {
            EXPECT_EQ(strBefore, Shape());
        }
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// A cut that fails part-way (a uv-curve of a stem whose 2D geometry is
// gone cannot be copied into a new face, after connecting edges and new
// faces were made) reports the failure and leaves the body as it was: no
// edge across the cap, no half-built face. On the ladder the cut of all
// regions at once fails so, and so does each cut of one region after it.
TEST_F(BreakFaceTest, FailedCutLeavesTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        std::vector<Point2> vPolygon;
        size_t iBrokenEdge;
        std::vector<int> viWall0, viWall1, viRelated;
    };
    const std::vector<Case> vCase = {
        { "one region (tee)", kTee, 4, { 5 }, { 7 }, { 5, 6, 7 } },
        { "four regions (ladder)", kLadder, 3, { 5, 9 }, { 19, 15 }, { 5, 9, 19, 15 } },
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const axtest::BrepHandles z = Build(c.vPolygon);
        AX_ELEMENT* const pzRib = CapRib(z, c.viWall0, c.viWall1);
        // The cap's uv-curves follow those of the other cap, by polygon edge.
        AX_ELEMENT* const pzBroken = z.vUvc[c.vPolygon.size() + c.iBrokenEdge];
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzBroken)->RemoveUVGeom();
        const std::vector<AX_ELEMENT*> vRelated = Pick(z, c.viRelated);
        st_ElementIdSet setRelated(vRelated.begin(), vRelated.end());
        const std::string strBefore = Shape();
        int nNew = 0;
        AX_ELEMENT** apzNew = nullptr;
        const int iRc = sp_BreakOneFaceByRegionRelated2Attribute(0.2, { pzRib }, z.vFace[1], setRelated, &nNew,
            &apzNew, nullptr);
        st_Take(nNew, apzNew);
        EXPECT_EQ(strBefore, Shape());
        EXPECT_EQ(99, iRc);
        EXPECT_EQ(vRelated.size(), setRelated.size());
    }
}

} // namespace
