// The clean-up of degenerate elements on factory bodies, one planted defect
// each: a degenerate inner loop and an empty untyped loop, a chamfer
// sliver, a slit, a zero-length edge at a cube corner, a face without
// loops; and the clean cube, which every repair leaves as it is.
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"

#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveBridgeAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedLoopAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/short_edges/st_DeleteShortCrvInFaceBySwitch.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_RemoveDegenCrvInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_test_support.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;
using degentest::LoopArea;
using degentest::Prism;
using degentest::SplitCube;

class DegenerateRemovalTest : public degentest::DegenerateRepairFixture {
protected:
    static std::vector<int32_t> IdsOf(const std::vector<AX_ELEMENT*>& v)
    {
        std::vector<int32_t> vi;
        for (AX_ELEMENT* p : v)
            vi.push_back(BrepIdOf(p));
        return vi;
    }

private:
    QrvSwitchScope m_zSwitches;
};

// Every body form on the clean cube: result 0, no record, the same bytes,
// volume 1; every model form the same; a null body refused with 1.
TEST_F(DegenerateRemovalTest, CleanCubeIsLeftAlone)
{
    struct Case {
        const char* acName;
        int (*pfBody)(AX_ELEMENT*);
        int (*pfModel)();
    };
    const Case aCase[] = {
        {"ax_RemoveDegeneratedLoopInBody", ax_RemoveDegeneratedLoopInBody, ax_RemoveDegeneratedLoopAll},
        {"ax_RemoveSliverFaceInBody", ax_RemoveSliverFaceInBody, ax_RemoveSliverFaceAll},
        {"ax_RemoveDegeneratedFaceInBody", ax_RemoveDegeneratedFaceInBody, ax_RemoveDegeneratedFaceAll},
        {"ax_RemoveInnerSeamInBody", ax_RemoveInnerSeamInBody, ax_RemoveInnerSeamAll},
        {"ax_RemoveBridgeInBody", ax_RemoveBridgeInBody, ax_RemoveBridgeAll},
        {"st_RemoveDegenCrvInBody", st_RemoveDegenCrvInBody, ax_RemoveDegenCrvAll},
        {"ax_MergeSliverFaceInBody", ax_MergeSliverFaceInBody, ax_MergeSliverFaceAll},
    };
    ax_SetSwitch(AX_SW_REMOVE_SMALL_FACE, 3);
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(0, c.pfBody(Body()));
        EXPECT_EQ(0, c.pfModel());
        EXPECT_EQ(0, TakeErrors());
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
        EXPECT_EQ(1, c.pfBody(nullptr));
        EXPECT_EQ(1, TakeErrors());
    }
    EXPECT_EQ(0, ax_RemoveSliverFaceInBodyWithRatio(Body(), 2.0));
    EXPECT_EQ(0, ax_RemoveSliverFaceAllWithRatio(2.0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// The fixtures are what they claim: closed shells of the volumes worked by
// hand, the split corner's two vertices at one point.
TEST_F(DegenerateRemovalTest, FixturesAreWhatTheyClaim)
{
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
    ChamferPrism(0.5);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1000.0 - 5 * 0.25, ConvexVolume(), 1e-9);
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    const SplitCube z = SplitCornerCube();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
    EXPECT_EQ(degentest::VertexPoint(z.vVertex[0]), degentest::VertexPoint(z.vVertex[8]));
    AX_ELEMENT* pFace = SlitSquare();
    EXPECT_NEAR(4.0, LoopArea(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0)), 1e-12);
}

// On the cube's top face: a degenerate inner loop (one edge in and out), an
// untyped loop without uv-curves and a square hole. The first two go; the
// face keeps its area 1 - 0.04.
TEST_F(DegenerateRemovalTest, DegenerateAndEmptyLoopsGo)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b);
    AX_ELEMENT* pTop = m_zCube.vFace[1];
    AX_ELEMENT* pA = b.AddVertex({0.2, 0.5, 1});
    AX_ELEMENT* pB = b.AddVertex({0.3, 0.5, 1});
    AX_ELEMENT* pSpike = b.AddLineEdge(pA, pB);
    AX_ELEMENT* pDegenerate = b.AddLoop(pTop, {{pSpike, 1}, {pSpike, -1}}, 1);
    AX_ELEMENT* pEmpty = b.AddLoop(pTop, {}, -1);
    std::vector<AX_ELEMENT*> vH;
    for (const degentest::P3& p : std::vector<degentest::P3>{{0.6, 0.4, 1}, {0.6, 0.6, 1}, {0.8, 0.6, 1}, {0.8, 0.4, 1}})
        vH.push_back(b.AddVertex(p));
    std::vector<AX_ELEMENT*> vE;
    for (size_t i = 0; i < 4; ++i)
        vE.push_back(b.AddLineEdge(vH[i], vH[(i + 1) % 4]));
    AX_ELEMENT* pHole = b.AddLoop(pTop, {{vE[0], 1}, {vE[1], 1}, {vE[2], 1}, {vE[3], 1}}, 1);
    const int32_t iHoleId = BrepIdOf(pHole);
    const int32_t iOuterId = BrepIdOf(BrepListOf(pTop, AX_LIST_FACE_LOOP).at(0));
    const int32_t aiGone[2] = {BrepIdOf(pDegenerate), BrepIdOf(pEmpty)};
    ASSERT_EQ(4u, BrepListOf(pTop, AX_LIST_FACE_LOOP).size());

    EXPECT_EQ(0, ax_RemoveDegeneratedLoopInFace(pTop));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pTop, AX_LIST_FACE_LOOP);
    EXPECT_EQ((std::vector<int32_t>{iOuterId, iHoleId}), IdsOf(vLoop));
    for (int32_t iId : aiGone)
        for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_LOOP))
            EXPECT_NE(iId, BrepIdOf(p));
    ASSERT_EQ(2u, vLoop.size());
    EXPECT_NEAR(1.0 - 0.04, LoopArea(vLoop[0]) - LoopArea(vLoop[1]), 1e-12);
    // The spike's edge is left without use.
    EXPECT_TRUE(BrepListOf(pSpike, AX_LIST_EDGE_UVC).empty());

    // An untyped loop with uv-curves is no empty loop: it stays, and a
    // second pass over the body changes nothing.
    std::vector<AX_ELEMENT*> vL, vF;
    for (const degentest::P3& p : std::vector<degentest::P3>{{0.4, 0.4, 0}, {0.6, 0.4, 0}, {0.6, 0.6, 0}, {0.4, 0.6, 0}})
        vL.push_back(b.AddVertex(p));
    for (size_t i = 0; i < 4; ++i)
        vF.push_back(b.AddLineEdge(vL[i], vL[(i + 1) % 4]));
    b.AddLoop(m_zCube.vFace[0], {{vF[0], 1}, {vF[1], 1}, {vF[2], 1}, {vF[3], 1}}, -1);
    EXPECT_EQ(0, ax_RemoveDegeneratedLoopInBody(Body()));
    EXPECT_EQ(2u, BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).size());
    const axtest::BrepArchiveBytes vAfter = Archive();
    EXPECT_EQ(0, ax_RemoveDegeneratedLoopInBody(Body()));
    EXPECT_TRUE(vAfter == Archive());
    EXPECT_EQ(0, TakeErrors());
}

// The chamfer 0.02 sqrt(2) wide is a sliver at model tolerance 6 (0.05):
// it goes, its corners become one vertex where the planes x = 10 and
// y = 10 of its neighbours meet, and the prism is the box: 6 faces, a
// closed shell, volume 1000.
TEST_F(DegenerateRemovalTest, ChamferSliverGoes)
{
    const Prism z = ChamferPrism(0.02);
    EXPECT_NEAR(1000.0 - 5 * 0.02 * 0.02, ConvexVolume(), 1e-9);
    const int32_t iChamfer = BrepIdOf(z.Chamfer());
    EXPECT_EQ(0, ax_RemoveSliverFaceInBody(Body()));
    TakeErrors();
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_FACE))
        EXPECT_NE(iChamfer, BrepIdOf(p));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1000.0, ConvexVolume(), 1e-6);
}

// The sliver width is the larger of model tolerances 6 and 0, times a
// positive ratio; a zero or negative ratio leaves it. With tolerance 6 at
// 0.02 the chamfer (0.028 wide) stays unless the ratio is 2.
TEST_F(DegenerateRemovalTest, SliverRatio)
{
    struct Case {
        double dRatio;
        bool bRemoved;
    };
    for (const Case& c : {Case{2.0, true}, Case{0.0, false}, Case{-1.0, false}, Case{1.0, false}}) {
        SCOPED_TRACE(c.dRatio);
        const Prism z = ChamferPrism(0.02);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.02));
        int bRemoved = -1;
        EXPECT_EQ(0, ax_RemoveOneSliverFace(z.Chamfer(), c.dRatio, &bRemoved));
        TakeErrors();
        EXPECT_EQ(c.bRemoved ? 1 : 0, bRemoved);
        EXPECT_EQ(c.bRemoved ? 6 : 7, Count(AX_LIST_BODY_FACE));
    }
    // The body form with the ratio, and the model's safe ratio.
    ChamferPrism(0.02);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, 0.02));
    EXPECT_EQ(0, ax_RemoveSliverFaceInBodyWithRatio(Body(), 1.0));
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    ax_SetRemoveSliverFaceSafeRatio(m_pzModel, 2.0);
    EXPECT_EQ(0, ax_RemoveSliverFaceInBody(Body()));
    ax_SetRemoveSliverFaceSafeRatio(m_pzModel, -1.0);
    TakeErrors();
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_NEAR(1000.0, ConvexVolume(), 1e-6);
}

// Switch 16: 0 leaves the sliver (inner seams only), bit value 1 removes
// it, bit value 2 runs the merge, which leaves it (it meets both
// neighbours at 45 degrees, beyond the angle tolerance), with the model
// tolerances as before afterwards.
TEST_F(DegenerateRemovalTest, DegeneratedFaceBySwitch)
{
    struct Case {
        int iSwitch;
        int nFace;
    };
    for (const Case& c : {Case{0, 7}, Case{1, 6}, Case{2, 7}, Case{3, 6}}) {
        SCOPED_TRACE(c.iSwitch);
        ChamferPrism(0.02);
        ax_SetSwitch(AX_SW_REMOVE_SMALL_FACE, c.iSwitch);
        double adBefore[16], adAfter[16];
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &adBefore[i]));
        EXPECT_EQ(0, ax_RemoveDegeneratedFaceInBody(Body()));
        TakeErrors();
        for (int i = 0; i < 16; ++i) {
            ASSERT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &adAfter[i]));
            EXPECT_EQ(adBefore[i], adAfter[i]) << i;
        }
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// A strip of width w along the top of the unit cube, split off the top by
// a smooth edge: narrower than model tolerance 6 (0.05) it is merged into
// the coplanar top (or the top into the strip, when both count as
// slivers), which is whole again (one loop, area 1; the halves of its
// front and back sides, which run straight on through the split edge's
// vertices, are joined again, so four uv-curves); the split edge goes, the
// shell stays closed, the volume stays 1. A
// strip of width 0.5 is no sliver and stays.
TEST_F(DegenerateRemovalTest, SliverStripMergesIntoTheCoplanarTop)
{
    struct Case {
        double w;
        double dMerging;
        int nFace;
    };
    for (const Case& c : {Case{0.02, -1.0, 6}, Case{0.5, -1.0, 7}, Case{0.5, 0.6, 6}}) {
        SCOPED_TRACE(c.w);
        SCOPED_TRACE(c.dMerging);
        ax_SetTol4MergingSmallFace(m_pzModel, c.dMerging);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const degentest::SplitTopBox z = degentest::AddSplitTopBox(b, c.w);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
        const int32_t iSplit = BrepIdOf(z.pSplitEdge);
        EXPECT_EQ(0, ax_MergeSliverFaceInBody(Body()));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
        AX_ELEMENT* pEdge = nullptr;
        const bool bSplitLeft = ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_EDGE, iSplit, &pEdge) == 0;
        EXPECT_EQ(c.nFace == 7, bSplitLeft);
        if (c.nFace == 6) {
            double dTop = 0.0;
            for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE)) {
                const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
                ASSERT_EQ(1u, vLoop.size());
                bool bTop = true;
                for (const degentest::P3& q : degentest::LoopPolygon(vLoop[0]))
                    bTop = bTop && q[2] == 1.0;
                if (bTop) {
                    EXPECT_EQ(4u, BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
                    dTop = LoopArea(vLoop[0]);
                }
            }
            EXPECT_NEAR(1.0, dTop, 1e-12);
        }
    }
    ax_SetTol4MergingSmallFace(m_pzModel, -1.0);
}

// The listed form: only the strip is looked at (a clean cube face listed
// with it changes nothing), the same merge; nothing listed, nothing done.
TEST_F(DegenerateRemovalTest, SliverStripMergesWhenListed)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const degentest::SplitTopBox z = degentest::AddSplitTopBox(b, 0.02);
    EXPECT_EQ(0, ax_MergeSliverFaceAllInFacesRecursively(0, nullptr));
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    AX_ELEMENT* apFace[2] = {z.vFace[0], z.vFace[6]};
    EXPECT_EQ(0, ax_MergeSliverFaceAllInFacesRecursively(2, apFace));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, degentest::ConvexVolume(Body()), 1e-12);
}

// Asking only where the strip would merge names the split edge and leaves
// the body as it was: no mergeable-faces record stays behind, so asking
// again gives the same answer, and the merge itself still goes ahead.
TEST_F(DegenerateRemovalTest, AskingWhereAStripWouldMergeChangesNothing)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    const degentest::SplitTopBox z = degentest::AddSplitTopBox(b, 0.02);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (int iAsk = 0; iAsk < 2; ++iAsk) {
        SCOPED_TRACE(iAsk);
        int bFound = 0;
        AX_ELEMENT* pEdge = nullptr;
        AX_ELEMENT* pMerged = nullptr;
        EXPECT_EQ(0, ax_MergeFaceToAdjacentFace(adTol, -1.0, z.vFace[6], 0, 1, &bFound, &pEdge, &pMerged));
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(1, bFound);
        EXPECT_EQ(z.pSplitEdge, pEdge);
        EXPECT_EQ(nullptr, pMerged);
        int nAttr = -1;
        ASSERT_EQ(0, sp_GetAllMergeableFacesInBody(Body(), &nAttr, nullptr));
        EXPECT_EQ(0, nAttr);
        EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    }
    EXPECT_EQ(0, ax_MergeSliverFaceInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    int nAttr = -1;
    ASSERT_EQ(0, sp_GetAllMergeableFacesInBody(Body(), &nAttr, nullptr));
    EXPECT_EQ(0, nAttr);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

// A body that is not the current one gets its own strip merged, by either
// form, and its shell stays closed; the current body, with elements of the
// same ids, keeps its bytes. Archives also carry the process's relation
// names, which the first merge adds to: one merge beforehand keeps the
// bytes comparable.
TEST_F(DegenerateRemovalTest, SliverStripMergesInABodyThatIsNotCurrent)
{
    {
        _AX_BODY* pzFirst = NewBody();
        axtest::BrepBodyBuilder b(pzFirst);
        degentest::AddSplitTopBox(b, 0.02);
        ASSERT_EQ(0, ax_MergeSliverFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzFirst)));
        ASSERT_EQ(0, TakeErrors());
    }
    for (bool bListed : {false, true}) {
        SCOPED_TRACE(bListed);
        _AX_BODY* pzSliver = NewBody();
        axtest::BrepBodyBuilder bSliver(pzSliver);
        const degentest::SplitTopBox z = degentest::AddSplitTopBox(bSliver, 0.02);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder bCurrent(m_pzBody);
        degentest::AddSplitTopBox(bCurrent, 0.02);
        const axtest::BrepArchiveBytes vBefore = Archive();
        AX_ELEMENT* pSliver = reinterpret_cast<AX_ELEMENT*>(pzSliver);
        if (bListed) {
            AX_ELEMENT* apFace[2] = {z.vFace[0], z.vFace[6]};
            EXPECT_EQ(0, ax_MergeSliverFaceAllInFacesRecursively(2, apFace));
        } else {
            EXPECT_EQ(0, ax_MergeSliverFaceInBody(pSliver));
        }
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(6u, BrepListOf(pSliver, AX_LIST_BODY_FACE).size());
        EXPECT_TRUE(axtest::CheckClosedShell(pzSliver));
        EXPECT_NEAR(1.0, degentest::ConvexVolume(pSliver), 1e-12);
        const axtest::BrepArchiveBytes vAfter = Archive();
        EXPECT_TRUE(vBefore == vAfter) << axtest::BrepArchiveDifference(vBefore, vAfter);
        EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
}

// The unit cube whose top is the strip x in [1 - w, 1] beside three faces
// over x in [0, 1 - w]: y in [0, 0.4], [0.4, 0.6] and [0.6, 1]. The strip's
// left side is the three edges those faces share with it; the middle one
// (0.2 long) is the strip's shortest coplanar edge, the one it merges
// across. Faces: bottom, front, right, back, left, the three top faces,
// the strip.
struct ThreeTopBox {
    std::vector<AX_ELEMENT*> vFace;
    AX_ELEMENT* Strip() const { return vFace.at(8); }
};

ThreeTopBox AddThreeTopBox(axtest::BrepBodyBuilder& b, double w)
{
    const double s = 1.0 - w;
    const std::vector<degentest::P3> vCorner = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},   {0, 0, 1},
                                                {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {s, 0, 1},   {s, 1, 1},
                                                {0, 0.4, 1}, {s, 0.4, 1}, {0, 0.6, 1}, {s, 0.6, 1}};
    std::vector<AX_ELEMENT*> v;
    for (const degentest::P3& p : vCorner)
        v.push_back(b.AddVertex(p));
    auto edge = [&](int i, int j) { return b.AddLineEdge(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]); };
    AX_ELEMENT* e01 = edge(0, 1);
    AX_ELEMENT* e12 = edge(1, 2);
    AX_ELEMENT* e23 = edge(2, 3);
    AX_ELEMENT* e30 = edge(3, 0);
    AX_ELEMENT* e04 = edge(0, 4);
    AX_ELEMENT* e15 = edge(1, 5);
    AX_ELEMENT* e26 = edge(2, 6);
    AX_ELEMENT* e37 = edge(3, 7);
    AX_ELEMENT* e48 = edge(4, 8);
    AX_ELEMENT* e85 = edge(8, 5);
    AX_ELEMENT* e56 = edge(5, 6);
    AX_ELEMENT* e69 = edge(6, 9);
    AX_ELEMENT* e97 = edge(9, 7);
    AX_ELEMENT* e4a = edge(4, 10);
    AX_ELEMENT* eac = edge(10, 12);
    AX_ELEMENT* ec7 = edge(12, 7);
    AX_ELEMENT* eab = edge(10, 11);
    AX_ELEMENT* ecd = edge(12, 13);
    AX_ELEMENT* e8b = edge(8, 11);
    AX_ELEMENT* ebd = edge(11, 13);
    AX_ELEMENT* ed9 = edge(13, 9);
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    const std::vector<std::vector<axtest::BrepEdgeUse>> vLoop = {
        {{e30, -1}, {e23, -1}, {e12, -1}, {e01, -1}},                          // bottom
        {{e01, 1}, {e15, 1}, {e85, -1}, {e48, -1}, {e04, -1}},                // front
        {{e12, 1}, {e26, 1}, {e56, -1}, {e15, -1}},                            // right
        {{e23, 1}, {e37, 1}, {e97, -1}, {e69, -1}, {e26, -1}},                // back
        {{e30, 1}, {e04, 1}, {e4a, 1}, {eac, 1}, {ec7, 1}, {e37, -1}},        // left
        {{e48, 1}, {e8b, 1}, {eab, -1}, {e4a, -1}},                            // top y in [0, 0.4]
        {{eab, 1}, {ebd, 1}, {ecd, -1}, {eac, -1}},                            // top y in [0.4, 0.6]
        {{ecd, 1}, {ed9, 1}, {e97, 1}, {ec7, -1}},                             // top y in [0.6, 1]
        {{e85, 1}, {e56, 1}, {e69, 1}, {ed9, -1}, {ebd, -1}, {e8b, -1}},      // strip
    };
    ThreeTopBox z;
    for (const auto& vUses : vLoop)
        z.vFace.push_back(b.AddPlanarFace(pShell, vUses));
    return z;
}

// The y range of a face on the top, -1 for a face elsewhere.
std::array<double, 2> TopRange(AX_ELEMENT* pFace)
{
    std::array<double, 2> a = {2, -1};
    for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
        for (const degentest::P3& q : degentest::LoopPolygon(pLoop)) {
            if (q[2] != 1.0)
                return {-1, -1};
            a = {std::min(a[0], q[1]), std::max(a[1], q[1])};
        }
    return a;
}

// Merged whole into the middle face, the strip would give it spikes along
// the other two top faces, which it does not border. It is cut instead
// where the middle face's edge ends (its vertices joined to the strip's
// right side, which is broken there), and each piece merges into the top
// face beside it: the top is three faces over x in [0, 1], of areas 0.4,
// 0.2 and 0.4, bounded at y = 0.4 and 0.6; the right face has the breaks
// (six edges); the body keeps a closed shell of 8 faces and volume 1.
TEST_F(DegenerateRemovalTest, SliverIsDividedWhereItsNeighbourEnds)
{
    // With switch 196 the 3D images of the UV curves are measured until the
    // first cut, which recomputes the UV curves from the edges.
    for (int iUv3d : {0, 1}) {
        SCOPED_TRACE(iUv3d);
        ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, iUv3d);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const ThreeTopBox z = AddThreeTopBox(b, 0.02);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        ASSERT_NEAR(1.0, ConvexVolume(), 1e-12);
        const int32_t iRight = BrepIdOf(z.vFace[2]);
        const int32_t iStrip = BrepIdOf(z.Strip());
        {
            msgtest::MessageCapture zMessages(1);
            EXPECT_EQ(0, ax_MergeSliverFaceInBody(Body()));
            const std::string strDivided = "(st_DivideSliverFaceToAvoidAcutePotionByFaceMerge) divide sliver face [" +
                                           std::to_string(iStrip) +
                                           "] in order not to create face with acute portion after merge.";
            EXPECT_EQ(1, zMessages.Count(strDivided));
        }
        EXPECT_EQ(0, TakeErrors());
        EXPECT_EQ(8, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
        std::vector<std::array<double, 3>> vTop;  // y from, y to, area
        for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            const std::array<double, 2> a = TopRange(pFace);
            if (a[1] < 0)
                continue;
            const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            vTop.push_back({a[0], a[1], LoopArea(vLoop[0])});
            double dMaxX = 0.0;
            for (const degentest::P3& q : degentest::LoopPolygon(vLoop[0]))
                dMaxX = std::max(dMaxX, q[0]);
            EXPECT_EQ(1.0, dMaxX);
        }
        std::sort(vTop.begin(), vTop.end());
        ASSERT_EQ(3u, vTop.size());
        const double adExpected[3][3] = {{0, 0.4, 0.4}, {0.4, 0.6, 0.2}, {0.6, 1, 0.4}};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(adExpected[i][0], vTop[i][0], 1e-12);
            EXPECT_NEAR(adExpected[i][1], vTop[i][1], 1e-12);
            EXPECT_NEAR(adExpected[i][2], vTop[i][2], 1e-12);
        }
        AX_ELEMENT* pRight = nullptr;
        ASSERT_EQ(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_FACE, iRight, &pRight));
        EXPECT_EQ(6u, BrepListOf(BrepListOf(pRight, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
        // The edges whose vertices the cut moved reach them again.
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        for (AX_ELEMENT* pEdge : BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* pCurve = nullptr;
            NW_CURVE* pz = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
            ASSERT_EQ(0, ax_GetCurveGeometryPtr(pCurve, &pz));
            const double at[2] = {pz->knot[pz->mord - 1], pz->knot[pz->ncpnt]};
            AX_ELEMENT* apEnd[2] = {axtest::BrepBodyBuilder::StartOf(pEdge), axtest::BrepBodyBuilder::EndOf(pEdge)};
            for (int k = 0; k < 2; ++k) {
                double ad[3];
                ASSERT_EQ(0, ax_gtptvc(adTol, 0, at[k], pz, ad, nullptr, nullptr));
                const degentest::P3 q = degentest::VertexPoint(apEnd[k]);
                EXPECT_NEAR(0.0, std::hypot(std::hypot(ad[0] - q[0], ad[1] - q[1]), ad[2] - q[2]), 1e-9)
                    << BrepIdOf(pEdge) << " end " << k;
            }
        }
    }
}

// The slit goes by either removal: one loop of four uv-curves, area 4,
// the slit edge deleted.
TEST_F(DegenerateRemovalTest, SlitGoesByBridgeAndInnerSeamRemoval)
{
    for (int (*pf)(AX_ELEMENT*) : {ax_RemoveBridgeInBody, ax_RemoveInnerSeamInBody}) {
        SlitSquare();
        ASSERT_EQ(5, Count(AX_LIST_BODY_EDGE));
        EXPECT_EQ(0, pf(Body()));
        EXPECT_EQ(0, TakeErrors());
        const std::vector<AX_ELEMENT*> vFace = BrepListOf(Body(), AX_LIST_BODY_FACE);
        ASSERT_EQ(1u, vFace.size());
        const std::vector<AX_ELEMENT*> vLoop = BrepListOf(vFace[0], AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(4u, BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        EXPECT_NEAR(4.0, LoopArea(vLoop[0]), 1e-12);
        EXPECT_EQ(4, Count(AX_LIST_BODY_EDGE));
    }
}

// The zero-length edge at the corner goes with its two uv-curves and its
// two vertices become one: the unit cube, 8 vertices, 12 edges, closed,
// volume 1.
TEST_F(DegenerateRemovalTest, DegenerateEdgeAtACornerGoes)
{
    const SplitCube z = SplitCornerCube();
    ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    const int32_t iDegenerate = BrepIdOf(z.Corner());
    EXPECT_EQ(0, st_RemoveDegenCrvInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(8, Count(AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    for (AX_ELEMENT* p : BrepListOf(Body(), AX_LIST_BODY_EDGE))
        EXPECT_NE(iDegenerate, BrepIdOf(p));
    for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE))
        EXPECT_EQ(4u, BrepListOf(BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC).size());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
}

// A degenerate edge that is all of a vertex loop stays; one that such a
// loop uses twice is reported as shared (11, then 100 from the edge step)
// and stays too, the pass going on.
TEST_F(DegenerateRemovalTest, VertexLoopEdgesStay)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    m_zCube = axtest::AddCube(b);
    AX_ELEMENT* pP = b.AddVertex({0.5, 0.5, 1});
    AX_ELEMENT* pQ = b.AddVertex({0.5, 0.5, 0});
    AX_ELEMENT* pOnce = b.AddLineEdge(pP, pP);
    AX_ELEMENT* pTwice = b.AddLineEdge(pQ, pQ);
    degentest::MarkDegenerate(pOnce);
    degentest::MarkDegenerate(pTwice);
    b.AddLoop(m_zCube.vFace[1], {{pOnce, 1}}, 2);
    b.AddLoop(m_zCube.vFace[0], {{pTwice, 1}, {pTwice, -1}}, 2);
    int bIn = -1;
    EXPECT_EQ(0, st_IsEdgeInVertexLoop(pOnce, &bIn));
    EXPECT_EQ(1, bIn);
    EXPECT_EQ(11, st_IsEdgeInVertexLoop(pTwice, &bIn));
    EXPECT_EQ(0, bIn);
    EXPECT_EQ(1, TakeErrors());
    EXPECT_EQ(100, st_CheckAndRemoveDegenEdge(pTwice));
    TakeErrors();
    // A degenerate cube edge of an outer loop has no vertex loop.
    EXPECT_EQ(0, st_IsEdgeInVertexLoop(m_zCube.vEdge[0], &bIn));
    EXPECT_EQ(0, bIn);

    EXPECT_EQ(0, st_RemoveDegenCrvInBody(Body()));
    TakeErrors();
    EXPECT_EQ(14, Count(AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(AX_LIST_BODY_LOOP));
}

// A face without loops goes with its own edges and vertices unless its
// create status is 3.
TEST_F(DegenerateRemovalTest, EmptyFacesGo)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[3] = {b.AddVertex({3, 0, 0}), b.AddVertex({4, 0, 0}), b.AddVertex({3, 1, 0})};
    AX_ELEMENT* e[3] = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[0])};
    AX_ELEMENT* pLoose = b.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}});
    AX_ELEMENT* pKept = b.AddPlanarFace(nullptr, {{e[0], -1}, {e[2], -1}, {e[1], -1}});
    const int32_t iKept = BrepIdOf(pKept);
    ASSERT_EQ(0, ax_dellop(1, BrepListOf(pLoose, AX_LIST_FACE_LOOP).at(0)));
    ASSERT_EQ(0, ax_dellop(1, BrepListOf(pKept, AX_LIST_FACE_LOOP).at(0)));
    ASSERT_EQ(0, ax_SetFaceCreateStatus(pKept, 3));
    ASSERT_EQ(8, Count(AX_LIST_BODY_FACE));

    EXPECT_EQ(0, st_RemoveDegenCrvInBody(Body()));
    EXPECT_EQ(0, TakeErrors());
    const std::vector<AX_ELEMENT*> vFace = BrepListOf(Body(), AX_LIST_BODY_FACE);
    ASSERT_EQ(7u, vFace.size());
    EXPECT_EQ(iKept, BrepIdOf(vFace.back()));
    EXPECT_EQ(1, st_RemoveEmptyFace(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// The face-set form: of three faces the second is empty and goes; the
// first and the third stay in order and the count is 2. A null count is
// refused with 99.
TEST_F(DegenerateRemovalTest, FaceSetFormCompactsTheArray)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* v[3] = {b.AddVertex({3, 0, 0}), b.AddVertex({4, 0, 0}), b.AddVertex({3, 1, 0})};
    AX_ELEMENT* e[3] = {b.AddLineEdge(v[0], v[1]), b.AddLineEdge(v[1], v[2]), b.AddLineEdge(v[2], v[0])};
    AX_ELEMENT* pEmpty = b.AddPlanarFace(nullptr, {{e[0], 1}, {e[1], 1}, {e[2], 1}});
    ASSERT_EQ(0, ax_dellop(1, BrepListOf(pEmpty, AX_LIST_FACE_LOOP).at(0)));
    AX_ELEMENT* apzFace[3] = {m_zCube.vFace[0], pEmpty, m_zCube.vFace[2]};
    int n = 3;
    EXPECT_EQ(0, ax_RemoveDegenCrvInFaces(&n, apzFace));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(2, n);
    EXPECT_EQ(m_zCube.vFace[0], apzFace[0]);
    EXPECT_EQ(m_zCube.vFace[2], apzFace[1]);
    EXPECT_EQ(nullptr, apzFace[2]);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));

    EXPECT_EQ(99, ax_RemoveDegenCrvInFaces(nullptr, apzFace));
    EXPECT_GE(TakeErrors(), 1);
}

// The short-curve deletion by switches reaches the face-set removal with
// the cube's edges, none of them short.
TEST_F(DegenerateRemovalTest, ShortCurveDeletionBySwitchOnACleanFace)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (int iMerge : {0, 16}) {
        ax_SetSwitch(AX_SW_MERGE_SHORT_CURVE, iMerge);
        EXPECT_EQ(0, st_DeleteShortCrvInFaceBySwitch(m_zCube.vFace[0]));
    }
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
