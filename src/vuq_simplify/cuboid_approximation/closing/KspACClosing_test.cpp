// Closing and post-processing of approximated bodies built with the
// kernel's builders, judged by face counts, free edges and volumes worked by
// hand.
#include "vuq_simplify/cuboid_approximation/closing/st_CreateSkinGroupInBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_DivideSelfIntOpenFaceInApxBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_MarkAllFreeEdgeAsWorkEdge.h"
#include "vuq_simplify/cuboid_approximation/closing/st_PostProcessApxBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageInvalidElementAllInBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageRemainingFreeEdgeLoopAllInBody.h"

#include "vuq_simplify/cuboid_approximation/plane_positions/PlanePositionTestSupport.h"
#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/MergeMergeableOrthogonalFacesInBody.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/direction/ck_CheckDirectionItems.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using steptest::P3;

AX_ELEMENT* Elm(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

int FreeEdgeCount(_AX_BODY* pzBody)
{
    int n = -1;
    EXPECT_EQ(0, ax_CollectFreeEdgeInBody(Elm(pzBody), &n, nullptr));
    return n;
}

size_t FaceCount(_AX_BODY* pzBody) { return axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE).size(); }

// The volume the shells enclose, from the corners of every loop (Newell's
// area vector of each loop, signed by its face use).
double EnclosedVolume(_AX_BODY* pzBody)
{
    double d = 0.0;
    for (AX_ELEMENT* pzShell : axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_SHELL))
        for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE)) {
            int iDir = 0;
            AX_ELEMENT* pzFace = nullptr;
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
            EXPECT_EQ(0, ax_GetTFaceFace(pzTFace, &pzFace));
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
                std::vector<P3> vCorner;
                for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                    int iUseDir = 0;
                    AX_ELEMENT *pzEdge = nullptr, *pzFirst = nullptr, *pzLast = nullptr;
                    double adS[3], adE[3];
                    EXPECT_EQ(0, ax_GetUvcInfoInLoop(pzUvc, &iUseDir, &pzEdge, &pzFirst, &pzLast, adS, adE));
                    vCorner.push_back({adS[0], adS[1], adS[2]});
                }
                if (vCorner.empty())
                    continue;
                std::vector<int> vIndex(vCorner.size());
                for (size_t i = 0; i < vIndex.size(); ++i)
                    vIndex[i] = static_cast<int>(i);
                const P3 n = steptest::LoopNormal(vCorner, vIndex);
                d += iDir * steptest::Dot(n, vCorner[0]) / 6.0;
            }
        }
    return d;
}

SP_APPROXIMATE_CUBOID_OPTION Options()
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = 1.0;
    z.m_dTolGap = 0.5;
    z.m_dParamA = 0.01; // no face of the tests is that small
    z.m_dFilletParam1 = 0.01;
    return z;
}

// A block 2 x 1 x 1 whose bottom and top are each cut at x = 1 into two
// squares: eight faces, six planes.
steptest::Polyhedron SplitBlock()
{
    steptest::Polyhedron z;
    z.vCorner = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0},
                 {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {0, 1, 1}};
    z.vFace = {{{0, 5, 4, 1}, {}},        {{1, 4, 3, 2}, {}},         {{6, 7, 10, 11}, {}},
               {{7, 8, 9, 10}, {}},       {{0, 1, 2, 8, 7, 6}, {}},   {{5, 11, 10, 9, 3, 4}, {}},
               {{0, 6, 11, 5}, {}},       {{2, 3, 9, 8}, {}}};
    return z;
}

class ClosingTest : public steptest::StepFixture {
protected:
    _AX_BODY* Build(const steptest::Polyhedron& zPoly)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBuilt = pptest::AddPlanar(b, zPoly);
        return b.Body();
    }
    // A block 3 x 2 x 1 without its top: four free edges around z = 1.
    _AX_BODY* OpenBox()
    {
        steptest::Polyhedron z = pptest::Block({0, 0, 0, 3, 2, 1});
        z.vFace.erase(z.vFace.begin() + 2);
        return Build(z);
    }
    pptest::BuiltBlock m_zBuilt;
};

// The builders' fixtures themselves: a closed block has no free edge and
// the volume of its sides; the open box has the four edges of its top.
TEST_F(ClosingTest, FixturesAreWhatTheyClaim)
{
    _AX_BODY* pzBlock = Build(SplitBlock());
    EXPECT_EQ(8u, FaceCount(pzBlock));
    EXPECT_EQ(0, FreeEdgeCount(pzBlock));
    EXPECT_NEAR(2.0, EnclosedVolume(pzBlock), 1e-9);
    _AX_BODY* pzOpen = OpenBox();
    EXPECT_EQ(5u, FaceCount(pzOpen));
    EXPECT_EQ(4, FreeEdgeCount(pzOpen));
}

// Free edges become work edges, except those of the group kept free.
TEST_F(ClosingTest, FreeEdgesOutsideTheKeptGroupBecomeWorkEdges)
{
    _AX_BODY* pzBody = OpenBox();
    std::vector<AX_ELEMENT*> vFree;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_CollectFreeEdgeInBody(Elm(pzBody), &n, &apz));
        vFree.assign(apz, apz + n);
        void* pv = apz;
        ax_free(&pv);
    }
    ASSERT_EQ(4u, vFree.size());
    AX_ELEMENT* pzKeep = nullptr;
    ASSERT_EQ(0, ax_CreateTempElementGroup(1, vFree.data(), &pzKeep));
    ASSERT_EQ(0, st_MarkAllFreeEdgeAsWorkEdge(pzBody, pzKeep));
    int nWork = 0;
    AX_ELEMENT** apzWork = nullptr;
    ASSERT_EQ(0, sp_CollectAllFreeWorkEdges(Elm(pzBody), 1, &nWork, &apzWork, nullptr));
    std::vector<AX_ELEMENT*> vWork(apzWork, apzWork + nWork);
    void* pv = apzWork;
    ax_free(&pv);
    EXPECT_EQ(3u, vWork.size());
    EXPECT_EQ(vWork.end(), std::find(vWork.begin(), vWork.end(), vFree[0]));
    EXPECT_EQ(99, st_MarkAllFreeEdgeAsWorkEdge(nullptr, nullptr));
}

// A box missing a face is closed again by the salvage of the remaining
// free-edge loops: six faces, no free edge, the volume of the block.
TEST_F(ClosingTest, ABoxMissingAFaceIsClosedAgain)
{
    _AX_BODY* pzBody = OpenBox();
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    ASSERT_EQ(0, st_SalvageRemainingFreeEdgeLoopAllInBody(pzBody, &zOpt, nullptr));
    EXPECT_EQ(0, FreeEdgeCount(pzBody));
    EXPECT_EQ(6u, FaceCount(pzBody));
    EXPECT_NEAR(6.0, std::fabs(EnclosedVolume(pzBody)), 1e-6);
}

// The coplanar pieces of a split block are merged back into six faces,
// by the merge itself and by the whole post-processing.
TEST_F(ClosingTest, CoplanarPiecesOfASplitBlockMergeBackToSix)
{
    _AX_BODY* pzMerged = Build(SplitBlock());
    ASSERT_EQ(0, MergeMergeableOrthogonalFacesInBody(Elm(pzMerged)));
    EXPECT_EQ(6u, FaceCount(pzMerged));
    EXPECT_EQ(0, FreeEdgeCount(pzMerged));
    EXPECT_NEAR(2.0, EnclosedVolume(pzMerged), 1e-6);

    _AX_BODY* pzPost = Build(SplitBlock());
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    ASSERT_EQ(0, st_PostProcessApxBody(pzPost, &zOpt, nullptr, nullptr));
    EXPECT_EQ(6u, FaceCount(pzPost));
    EXPECT_EQ(0, FreeEdgeCount(pzPost));
    EXPECT_NEAR(2.0, EnclosedVolume(pzPost), 1e-6);
}

// Coplanar faces that share no edge stay apart: two blocks side by side
// with a gap keep their twelve faces, their tops on one plane included.
TEST_F(ClosingTest, CoplanarFacesWithoutACommonEdgeAreNotMerged)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    pptest::AddPlanar(b, pptest::Block({0, 0, 0, 1, 1, 1}));
    pptest::AddPlanar(b, pptest::Block({2, 0, 0, 3, 1, 1}));
    _AX_BODY* pzBody = b.Body();
    ASSERT_EQ(12u, FaceCount(pzBody));
    ASSERT_EQ(0, MergeMergeableOrthogonalFacesInBody(Elm(pzBody)));
    EXPECT_EQ(12u, FaceCount(pzBody));
    EXPECT_NEAR(2.0, EnclosedVolume(pzBody), 1e-9);
}

// The skin groups give a closed block one shell of its six faces, outward,
// and leave every switch as it was.
TEST_F(ClosingTest, SkinGroupsKeepTheSwitchesAndOrientTheShell)
{
    _AX_BODY* pzBody = Build(pptest::Block({0, 0, 0, 3, 2, 1}));
    int iBefore = -1;
    ax_GetSwitch(AX_SW_CREATE_SKIN_GROUP, &iBefore);
    ASSERT_EQ(0, st_CreateSkinGroupInBody(pzBody));
    int iAfter = -2;
    ax_GetSwitch(AX_SW_CREATE_SKIN_GROUP, &iAfter);
    EXPECT_EQ(iBefore, iAfter);
    const std::vector<AX_ELEMENT*> vShell = axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_SHELL);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ(6u, axtest::BrepListOf(vShell[0], AX_LIST_SHELL_TFACE).size());
    EXPECT_NEAR(6.0, EnclosedVolume(pzBody), 1e-6);
    EXPECT_EQ(99, st_CreateSkinGroupInBody(nullptr));
}

// The division reads face ids of the body it divides even when another
// body is current, and gives that one back.
TEST_F(ClosingTest, DivisionWorksOnItsOwnBodyAndKeepsTheCurrentOne)
{
    _AX_BODY* pzBody = Build(SplitBlock());
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    EXPECT_EQ(0, st_DivideSelfIntOpenFaceInApxBody(pzBody, 3));
    EXPECT_EQ(8u, FaceCount(pzBody));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
    EXPECT_EQ(99, st_DivideSelfIntOpenFaceInApxBody(nullptr, 3));
}

// Whatever each face was made for, a closed block ends with every face use
// facing out: S-face faces keep their direction, a step wall (type 2) and a
// face without origin (a filling face) take theirs from the shell.
TEST_F(ClosingTest, FaceUsesOfASkinGroupFaceOutWhateverTheirOrigin)
{
    struct Case {
        const char* acName;
        int aeType[6]; // 0: no origin recorded
    };
    const Case aCase[] = {{"all S-faces", {1, 1, 1, 1, 1, 1}},
                          {"a step wall and a filling face", {1, 2, 1, 0, 1, 1}}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = Build(pptest::Block({0, 0, 0, 3, 2, 1}));
        for (size_t i = 0; i < 6; ++i) {
            if (c.aeType[i] != 0) {
                ASSERT_EQ(0, st_SetFaceOrgElementInfo(m_zBuilt.Face(i), c.aeType[i], static_cast<int>(i) + 1));
            }
        }
        ASSERT_EQ(0, st_CreateSkinGroupInBody(pzBody));
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_SHELL))
            for (AX_ELEMENT* pzTFace : axtest::BrepListOf(pzShell, AX_LIST_SHELL_TFACE)) {
                int iDir = 0;
                EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, &iDir));
                EXPECT_EQ(1, iDir);
            }
        EXPECT_NEAR(6.0, EnclosedVolume(pzBody), 1e-6);
    }
}

// Face-direction records that flipping one face mends stay; where the
// flipped region is larger than one face, none of its faces is enclosed by
// error edges and every record goes.
TEST_F(ClosingTest, OnlyFaceDirectionErrorsOneFlipMendsAreKept)
{
    struct Case {
        const char* acName;
        std::vector<size_t> vFlipped;
        size_t nFound, nKept;
    };
    // Faces of the block: 0 bottom, 1 x = x1, 2 top, 3 x = x0, 4 y = y0, 5 y = y1.
    const Case aCase[] = {{"one face flipped", {2}, 4, 4}, {"two neighbours flipped", {2, 1}, 6, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = Build(pptest::Block({0, 0, 0, 3, 2, 1}));
        for (size_t i : c.vFlipped) {
            AX_ELEMENT* pzTFace = nullptr;
            ASSERT_EQ(0, ax_GetFaceFirstTFace(m_zBuilt.Face(i), &pzTFace));
            ASSERT_EQ(0, ax_SetTFaceDirection(pzTFace, -1));
        }
        ASSERT_EQ(0, ck_SetCheckSwitch(151, 1));
        ASSERT_EQ(0, ck_CheckFaceDirInBody(Elm(pzBody)));
        auto Records = [&] {
            int n = -1;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Elm(pzBody), 151, &n, &apz));
            void* pv = apz;
            ax_free(&pv);
            return static_cast<size_t>(n);
        };
        ASSERT_EQ(c.nFound, Records());
        ASSERT_EQ(0, st_RemoveUnresolvableFaceDirErrorAllInBody(pzBody));
        EXPECT_EQ(c.nKept, Records());
    }
}

// The post-processing marks the free edges of a general body as work edges
// for the filling; a sheet-metal body keeps its free edges unmarked, and
// its faces.
TEST_F(ClosingTest, PostProcessingMarksFreeEdgesExceptOfSheetMetal)
{
    struct Case {
        const char* acName;
        uint8_t bSheet;
    };
    const Case aCase[] = {{"general body", 0}, {"sheet metal", 1}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = OpenBox();
        SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
        zOpt.m_bSheetMetal = c.bSheet;
        ASSERT_EQ(0, st_PostProcessApxBody(pzBody, &zOpt, nullptr, nullptr));
        int nWork = -1;
        ASSERT_EQ(0, sp_CollectAllFreeWorkEdges(Elm(pzBody), 1, &nWork, nullptr, nullptr));
        if (c.bSheet != 0) {
            EXPECT_EQ(4, FreeEdgeCount(pzBody));
            EXPECT_EQ(5u, FaceCount(pzBody));
            EXPECT_EQ(0, nWork);
        } else {
            // Whatever the filling closed, what is still free is marked.
            EXPECT_EQ(FreeEdgeCount(pzBody), nWork);
        }
    }
}

// A sound closed block goes through every closing step unchanged: six
// faces, no free edge, its volume.
TEST_F(ClosingTest, ASoundBlockPassesEveryStepUnchanged)
{
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options();
    struct Case {
        const char* acName;
        std::function<int(_AX_BODY*)> fStep;
    };
    const Case aCase[] = {
        {"invalid elements", [&](_AX_BODY* pz) { return st_SalvageInvalidElementAllInBody(pz, &zOpt); }},
        {"remaining free-edge loops",
         [&](_AX_BODY* pz) { return st_SalvageRemainingFreeEdgeLoopAllInBody(pz, &zOpt, nullptr); }},
        {"skin groups", [&](_AX_BODY* pz) { return st_CreateSkinGroupInBody(pz); }},
        {"post-processing", [&](_AX_BODY* pz) { return st_PostProcessApxBody(pz, &zOpt, nullptr, nullptr); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_BODY* pzBody = Build(pptest::Block({0, 0, 0, 3, 2, 1}));
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        ASSERT_EQ(0, c.fStep(pzBody));
        EXPECT_EQ(6u, FaceCount(pzBody));
        EXPECT_EQ(0, FreeEdgeCount(pzBody));
        EXPECT_NEAR(6.0, EnclosedVolume(pzBody), 1e-6);
    }
}

// A figure-eight face is divided into its two lobes on the ids of its own
// body, whichever body is current, also when none is; a current body is
// given back.
class OwnBodyDivisionTest : public illegaltest::IllegalFaceFixture {};

TEST_F(OwnBodyDivisionTest, TheLobesAreDividedOnTheBodysOwnIds)
{
    struct Case {
        const char* acName;
        bool bOtherCurrent;
    };
    const Case aCase[] = {{"another body current", true}, {"no body current", false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        NewFigureEight();
        _AX_BODY* const pzOther = m_pzBody;
        NewFigureEight();
        _AX_BODY* const pzBody = m_pzBody;
        ASSERT_NE(pzOther, pzBody);
        if (c.bOtherCurrent)
            ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
        else
            ax_ClearCurrentBodyForVuqInternalUse();
        EXPECT_EQ(0, st_DivideSelfIntOpenFaceInApxBody(pzBody, 3));
        EXPECT_EQ(2u, FaceCount(pzBody));
        EXPECT_EQ(1u, FaceCount(pzOther));
        if (c.bOtherCurrent) {
            _AX_BODY* pzCurrent = nullptr;
            ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
            EXPECT_EQ(pzOther, pzCurrent);
        }
    }
}

class FaceSalvageTest : public illegaltest::IllegalFaceFixture {};

// A gap between two consecutive UV curves of a loop gets a straight edge,
// marked as a work edge; a gap below model tolerance 5 is closed by merging
// its two vertices, without an edge.
TEST_F(FaceSalvageTest, GapsOfALoopAreJoinedOrMerged)
{
    double dTol5 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(5, &dTol5));
    ASSERT_GT(dTol5, 0.0);
    struct Case {
        const char* acName;
        double dGap;
        size_t nUvc, nEdge, nWork;
    };
    const Case aCase[] = {{"a gap of 1 gets an edge", 1.0, 5, 5, 1},
                          {"a gap below the tolerance is merged", 0.1 * dTol5, 4, 4, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        // The square's left side stops short of its top-left corner.
        NewRings({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 10 - c.dGap, 0}},
                 {{0, 1}, {1, 2}, {2, 3}, {4, 0}}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_EQ(0, st_SalageOpenLoopInFace(m_pzBody, m_pFace, nullptr));
        const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(c.nUvc, axtest::BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());
        EXPECT_EQ(c.nEdge, axtest::BrepListOf(Elm(m_pzBody), AX_LIST_BODY_EDGE).size());
        int nWork = -1;
        ASSERT_EQ(0, sp_CollectAllFreeWorkEdges(Elm(m_pzBody), 1, &nWork, nullptr, nullptr));
        EXPECT_EQ(c.nWork, static_cast<size_t>(nWork));
    }
}

// An inner loop drawn outside the outer loop becomes the outer loop of a
// new face on the same surface; a hole inside stays.
TEST_F(FaceSalvageTest, AnInnerLoopOutsideTheOuterOneGetsAFaceOfItsOwn)
{
    struct Case {
        const char* acName;
        looptest::Polygon zInner;
        size_t nFace, nLoopLeft;
    };
    const Case aCase[] = {{"outside", looptest::Rect(6, 1, 8, 3, true), 2, 1},
                          {"a hole inside", looptest::Rect(1, 1, 2, 2, true), 1, 2}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        NewPlaneFace({looptest::Rect(0, 0, 4, 4), c.zInner}, false);
        _AX_BODY* pzBody = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzBody));
        ASSERT_EQ(1u, FaceCount(pzBody));
        ASSERT_EQ(0, st_RepairFaceWithMultiRegion(m_pFace));
        const std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(Elm(pzBody), AX_LIST_BODY_FACE);
        ASSERT_EQ(c.nFace, vFace.size());
        EXPECT_EQ(c.nLoopLeft, axtest::BrepListOf(m_pFace, AX_LIST_FACE_LOOP).size());
        for (AX_ELEMENT* pzFace : vFace) {
            if (pzFace == m_pFace)
                continue;
            const std::vector<AX_ELEMENT*> vLoop = axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP);
            ASSERT_EQ(1u, vLoop.size());
            AX_ELEMENT* pzTSur = nullptr;
            AX_ELEMENT* pzOwnTSur = nullptr;
            EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
            EXPECT_EQ(0, ax_GetFaceTSur(m_pFace, &pzOwnTSur));
            EXPECT_EQ(pzOwnTSur, pzTSur);
        }
    }
}

} // namespace
