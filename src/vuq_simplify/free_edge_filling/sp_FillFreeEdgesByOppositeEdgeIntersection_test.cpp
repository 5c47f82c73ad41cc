// Filling by bridges between opposite edges on cubes whose top lost a
// strip: the strip's long sides face each other, the bridge between them
// closes the gap with one face, and the cube is whole again.
#include "vuq_simplify/free_edge_filling/sp_FillFreeEdgesByOppositeEdgeIntersection.h"

#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/free_edge_filling/FreeEdgeFillingTestSupport.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"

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

// The 2 x 2 x 2 box whose top is three strips: the middle one (face 6) runs
// from y in [c - w/2, c + w/2] at x = 0 to the same band raised by the
// slant at x = 2, built by the kernel's polyhedron builder.
steptest::BuiltBody AddStripTopBox(_AX_BODY* pzBody, double dWidth, double dSlant)
{
    const double a = 2.0, y0 = 1.0 - 0.5 * dWidth, y1 = 1.0 + 0.5 * dWidth;
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, 0}, {0, 0, a}, {a, 0, a}, {a, a, a}, {0, a, a},
                 {0, y0, a}, {0, y1, a}, {a, y0 + dSlant, a}, {a, y1 + dSlant, a}};
    z.vFace = {{{0, 3, 2, 1}, {}}, {{0, 1, 5, 4}, {}},       {{1, 2, 6, 11, 10, 5}, {}}, {{2, 3, 7, 6}, {}},
               {{3, 0, 4, 8, 9, 7}, {}}, {{4, 5, 10, 8}, {}}, {{8, 10, 11, 9}, {}},       {{9, 11, 6, 7}, {}}};
    axtest::BrepBodyBuilder b(pzBody);
    return steptest::AddPolyhedron(b, z);
}

// The farthest a corner of a face lies from the face's own surface.
double FarthestCornerOffSurface(const double adTol[3], AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
    double dFar = 0.0;
    for (AX_ELEMENT* pzFaceLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
        for (const degentest::P3& p : degentest::LoopPolygon(pzFaceLoop)) {
            double d = 1e9;
            int iStatus = 0;
            EXPECT_EQ(0, gm_ProjectPntOntoSrf(adTol, 1.0, pzSurface, p.data(), nullptr, nullptr, nullptr, &d,
                                              &iStatus));
            dFar = std::max(dFar, d);
        }
    return dFar;
}

// The box's middle strip deleted, its edges kept, and its loop filled with
// the opposite-edge search on: the bridge between the strip's long sides
// ends where the gap ends on each wall, between the sides' ends, so the
// box is whole again with 7 faces, each corner on its face's surface (and
// on one of the box's planes), volume 8. A strip whose long sides face
// each other over less than their length cut the bridge where the first
// side ended: short of the wall x = 2 (a vertex 0.0075 inside it, volume
// 7.99974) or, when the two ends lay within the trimming tolerance, past
// it. Varied: the strip's width, its slant either way, the tolerances.
TEST_F(FillByOppositeEdgeTest, SlantedStripOfTheDoubleCubeClosesOnItsPlanes)
{
    struct Tolerances {
        double dBase, dFit, dShort;  // model tolerances 0, 2, 5
    };
    for (const Tolerances& t : {Tolerances{0.01, 0.001, 0.01}, Tolerances{0.001, 0.0001, 0.001},
                                Tolerances{0.02, 0.001, 0.02}})
        for (double dWidth : {0.05, 0.1, 0.2})
            for (double dSlant : {0.0, 0.3, -0.3}) {
                SCOPED_TRACE(testing::Message() << "tolerance " << t.dBase << " width " << dWidth << " slant "
                                                << dSlant);
                ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, t.dBase));
                ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, t.dFit));
                ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 5, t.dShort));
                ASSERT_EQ(0, ax_GetTol(m_adTol));
                m_pzBody = NewBody();
                const steptest::BuiltBody zBox = AddStripTopBox(m_pzBody, dWidth, dSlant);
                ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
                ASSERT_NEAR(8.0, degentest::SignedVolume(Body()), 1e-12);
                AX_ELEMENT* pzStrip = zBox.Face(6);
                int nEdge = 0;
                AX_ELEMENT** apzEdge = nullptr;
                ASSERT_EQ(0, ax_GetLoopAllEdge(axtest::BrepListOf(pzStrip, AX_LIST_FACE_LOOP).at(0), &nEdge,
                                               &apzEdge));
                std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
                void* pv = apzEdge;
                ax_free(&pv);
                ASSERT_EQ(0, ax_delfac(0, pzStrip));
                AX_ELEMENT* apzLoop[1] = {nullptr};
                int bOpen = 1;
                ASSERT_EQ(0, ax_CreateTemporaryLoop(nEdge, vEdge.data(), &apzLoop[0], &bOpen));
                ASSERT_EQ(0, bOpen);
                ASSERT_EQ(4, FreeEdgeCount());

                EXPECT_EQ(0, ax_FillFreeEdges4(m_adTol, 1, apzLoop, 0, 0, 1));
                erClear();
                EXPECT_EQ(nullptr, apzLoop[0]);
                EXPECT_EQ(0, FreeEdgeCount());
                EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
                EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
                EXPECT_NEAR(8.0, degentest::SignedVolume(Body()), 1e-9);
                for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE)) {
                    SCOPED_TRACE(testing::Message() << "face " << axtest::BrepIdOf(pzFace));
                    EXPECT_LT(FarthestCornerOffSurface(m_adTol, pzFace), m_adTol[0]);
                    double dBest = 1e9;
                    for (int k = 0; k < 3; ++k)
                        for (double d : {0.0, 2.0}) {
                            double dOff = 0.0;
                            for (AX_ELEMENT* pzFaceLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                                for (const degentest::P3& p : degentest::LoopPolygon(pzFaceLoop))
                                    dOff = std::max(dOff, std::fabs(p[k] - d));
                            dBest = std::min(dBest, dOff);
                        }
                    EXPECT_LE(dBest, 1e-9);
                }
            }
}

} // namespace
