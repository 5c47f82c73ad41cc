// Filling by bridges between opposite edges on cubes whose top lost a
// strip: the strip's long sides face each other, the bridge between them
// closes the gap with one face, and the cube is whole again.
#include "vuq_simplify/free_edge_filling/sp_FillFreeEdgesByOppositeEdgeIntersection.h"

#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class FillByOppositeEdgeTest : public fefilltest::FreeEdgeFillingFixture {
protected:
    void SetUp() override
    {
        fefilltest::FreeEdgeFillingFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    int WorkEdgeMarks() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllWorkEdgeAttrInBody(Body(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

// The strip [0, 1] x [0.4, 0.6] of the top is filled again: the bridge
// rebuilds the edge where the two top tiles meet, both are extended over
// the strip and no face is added; a closed shell of volume 1 without free
// edges, no work-edge mark and no loop without a face left behind.
TEST_F(FillByOppositeEdgeTest, StripInTheTopIsClosedByItsBridge)
{
    AX_ELEMENT* pzLoop = GapLoop(fefilltest::StripTop(), 1);
    ASSERT_EQ(4, FreeEdgeCount());
    const int nFace = Count(AX_LIST_BODY_FACE);
    EXPECT_EQ(0, sp_FillFreeEdgesByOppositeEdgeIntersection(m_adTol, 1, &pzLoop, 0, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(0, FreeEdgeCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
    EXPECT_EQ(0, WorkEdgeMarks());
    EXPECT_EQ(Count(AX_LIST_BODY_FACE) * 1, static_cast<int>(axtest::BrepListOf(Body(), AX_LIST_BODY_LOOP).size()));
}

// A narrow strip across the top whose sides climb over the cube's width:
// the bridge ends where its sides end, on the walls x = 0 and x = 1, also
// where the sides overhang each other by less than the shortest piece a
// side is cut into. Every face stays flat on its plane of the cube and the
// volume is exact. The bridge's trace starts at the midpoint of the sides'
// ends on the wall, which the side surfaces must reach: extended across
// their edges alone, one of them ended short of it and the start point was
// clamped to its corner, 0.007 off the wall.
TEST_F(FillByOppositeEdgeTest, SlantedNarrowStripIsFilledOnTheCubesPlanes)
{
    struct Case {
        double dRise, dWidth;  // over x in [0, 1]; across y
    };
    for (const Case& c : {Case{0.3, 0.1}, Case{0.15, 0.1}, Case{0.3, 0.05}}) {
        SCOPED_TRACE(testing::Message() << "rise " << c.dRise << " width " << c.dWidth);
        const double y0 = 0.3, y1 = y0 + c.dWidth;
        const std::vector<degentest::TopTile> vTile = {
            {{{0, 0}, {1, 0}, {1, y0 + c.dRise}, {0, y0}}, {}},
            {{{0, y0}, {1, y0 + c.dRise}, {1, y1 + c.dRise}, {0, y1}}, {}},
            {{{0, y1}, {1, y1 + c.dRise}, {1, 1}, {0, 1}}, {}}};
        AX_ELEMENT* pzLoop = GapLoop(vTile, 1);
        EXPECT_EQ(0, sp_FillFreeEdgesByOppositeEdgeIntersection(m_adTol, 1, &pzLoop, 0, 0));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(0, FreeEdgeCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::SignedVolume(Body()), 1e-9);
        // Each face keeps one coordinate at 0 or 1 over all its corners.
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            double dBest = 1e9;
            for (int k = 0; k < 3; ++k)
                for (double d : {0.0, 1.0}) {
                    double dOff = 0.0;
                    for (AX_ELEMENT* pzFaceLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                        for (const degentest::P3& p : degentest::LoopPolygon(pzFaceLoop))
                            dOff = std::max(dOff, std::fabs(p[k] - d));
                    dBest = std::min(dBest, dOff);
                }
            EXPECT_LE(dBest, 1e-9) << "face " << axtest::BrepIdOf(pzFace);
        }
    }
}

// Through the loop filling with bridges tried first, the strip closes the
// same way and the entry of the loop that the bridge filling deleted is
// cleared, so that the caller never touches the deleted loop.
TEST_F(FillByOppositeEdgeTest, LoopFillingClearsTheEntryTheBridgeConsumed)
{
    AX_ELEMENT* apzLoop[1] = {GapLoop(fefilltest::StripTop(), 1)};
    EXPECT_EQ(0, ax_FillFreeEdges4(m_adTol, 1, apzLoop, 0, 0, 1));
    erClear();
    EXPECT_EQ(nullptr, apzLoop[0]);
    EXPECT_EQ(0, FreeEdgeCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_EQ(Count(AX_LIST_BODY_FACE), static_cast<int>(axtest::BrepListOf(Body(), AX_LIST_BODY_LOOP).size()));
}

// A cube without its top: the free edges bound walls that face each other
// across the gap, so no bridge is found and nothing is filled.
TEST_F(FillByOppositeEdgeTest, OpenTopBetweenFacingWallsFindsNoBridge)
{
    AX_ELEMENT* pzLoop = GapLoop({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}}, 0);
    const int nFace = Count(AX_LIST_BODY_FACE);
    EXPECT_EQ(-1, sp_FillFreeEdgesByOppositeEdgeIntersection(m_adTol, 1, &pzLoop, 0, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(nFace, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(4, FreeEdgeCount());
    EXPECT_EQ(0, WorkEdgeMarks());
}

TEST_F(FillByOppositeEdgeTest, NoLoopsIsNoWork)
{
    EXPECT_EQ(0, sp_FillFreeEdgesByOppositeEdgeIntersection(m_adTol, 0, nullptr, 0, 0));
    EXPECT_EQ(0, TakeErrors());
}

} // namespace
