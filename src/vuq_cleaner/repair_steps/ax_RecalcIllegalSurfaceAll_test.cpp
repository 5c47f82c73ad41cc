#include "vuq_element/brep_edit/copy_combine/ax_HandleSurfaceCheckInfo.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"

#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"

#include "nurbs/uv/uvCpPass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace axtest;

class RecalcIllegalSurfaceTest : public IllegalSurfaceFixture {
protected:
    int RiskMarks(int iFace) const { return CountMarks(m_zCube.vFace[iFace], AX_ATTR_TYPE_SELFINT_RISK); }
    int TotalRiskMarks() const
    {
        int n = 0;
        for (size_t i = 0; i < m_zCube.vFace.size(); ++i)
            n += RiskMarks(static_cast<int>(i));
        return n;
    }
};

// Every healing step of the family on a cube without an illegal face: no
// face is selected, no geometry changes, no mark is made, and the switches
// come back as they were.
TEST_F(RecalcIllegalSurfaceTest, CleanBodyIsLeftAsItWas)
{
    const int iBits = AX_RECALC_SELF_INTERSECTING | AX_RECALC_UV_PARALLEL | AX_RECALC_POLE_GENERAL |
                      AX_RECALC_POLE_ANALYTIC | AX_RECALC_RETRY_MODE_0;
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 1);
    ax_SetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, 1);
    ax_SetSwitch(AX_SW_FIT_VERTEX, 1);
    ax_SetSwitch(AX_SW_BREAK_SELFINT_SURFACE, 1);
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    const BrepArchiveBytes vArchive = Archive();
    ASSERT_FALSE(vArchive.empty());
    const HealStepTarget zBody{0, Body()};
    const std::vector<std::function<int()>> vStep = {
        [&] { return Exec_RecalcIllegalSurfaceAll(zBody); },
        [&] { return Exec_RecalcIllegalSurfaceAll2(zBody); },
        [&] { return Exec_RecalcSelfIntSurfaceAll(zBody); },
        [&] { return Exec_BreakAndTrimSelfIntersectingSurfaceAll(zBody); },
        [&] { return ax_RecalcIllegalSurfaceInBody(Body(), 1, 1, 1); },
    };
    for (size_t i = 0; i < vStep.size(); ++i) {
        ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, iBits);
        MessageCapture zLog(3);
        EXPECT_EQ(0, vStep[i]()) << i;
        EXPECT_TRUE(MessageCapture::Lines("Recalculate face[").empty()) << i;
        EXPECT_EQ(iBits, ax_GetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, nullptr)) << i;
    }
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    // The self-intersection check marks the surfaces it found clean; apart
    // from those marks the body is as it was.
    for (AX_ELEMENT* pTSur : m_zCube.vTSur)
        ASSERT_EQ(0, ax_RemoveCheckedInfoOfSelfIntSurface(pTSur));
    EXPECT_TRUE(vArchive == Archive());
    EXPECT_EQ(0, TotalRiskMarks());
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
}

// A self-intersecting face is selected and recalculated; the batch
// recalculation refuses for now, which leaves the face on its surface, is
// recorded, and does not stop the walk. The library's point recalculation
// is switched back off.
TEST_F(RecalcIllegalSurfaceTest, SelfIntersectingFaceIsSelectedOthersLeftAlone)
{
    MarkSelfIntersecting(m_zCube.vTSur[2]);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING);
    const std::vector<GeometrySnapshot> vBefore = SnapFaceSurfaces(m_zCube);
    ASSERT_EQ(0, uvGetSelfIntRecalc());
    {
        MessageCapture zLog(3);
        EXPECT_EQ(0, Exec_RecalcIllegalSurfaceAll({AX_HEAL_TARGET_MODEL, nullptr}));
        const std::vector<std::string> v = MessageCapture::Lines("Recalculate face[");
        ASSERT_FALSE(v.empty());
        for (const std::string& s : v)
            EXPECT_EQ("    Recalculate face[3], tsur[3] because of (self-intersecting surface)", s);
    }
    EXPECT_EQ(0, uvGetSelfIntRecalc());
    // The face's surface is trimmed to the face, which for a face that
    // fills its surface keeps the same NURBS data.
    EXPECT_TRUE(vBefore == SnapFaceSurfaces(m_zCube));
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
}

// Forbid-change faces are neither recalculated nor marked.
TEST_F(RecalcIllegalSurfaceTest, ForbidChangeFaceIsNeitherRecalculatedNorMarked)
{
    MarkAllForbidChange(m_zCube);
    for (AX_ELEMENT* pTSur : m_zCube.vTSur)
        MarkSelfIntersecting(pTSur);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 1);
    ax_SetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, 1);
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    {
        MessageCapture zLog(3);
        EXPECT_EQ(0, ax_RecalcIllegalSurfaceInBody(Body(), 0, 0, 0));
        EXPECT_TRUE(MessageCapture::Lines("Recalculate face[").empty());
    }
    EXPECT_EQ(AX_RC_FORBID_CHANGE, ax_RecalcIllegalFace2(m_zCube.vFace[0], 0, 0, 0, 0));
    // Every element counts as new to the marking: still none is marked.
    // Every face counts as new to the one walk and as old with only new
    // vertices to the other: still none is marked.
    const int32_t aiAllNew[1] = {0};
    const int32_t aiOldFaceNewVertex[2] = {100, 0};
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        EXPECT_EQ(AX_RC_FORBID_CHANGE, st_DivideSelfIntFaceIfNew(pFace, st_PackStepData(aiAllNew)));
        EXPECT_EQ(AX_RC_FORBID_CHANGE, st_StoreIdOfOldFaceWithNewVertex(pFace, st_PackStepData(aiOldFaceNewVertex)));
    }
    EXPECT_EQ(0, TotalRiskMarks());
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));
}

// With faces above id 5 and vertices above id 7 taken as made by the step:
// the new face (6, left) and the old faces whose loops pass through vertex
// 8 (2 top, 5 back) carry one mark each; the others (1 bottom, 3 front, 4
// right) none.
TEST_F(RecalcIllegalSurfaceTest, NewFacesAndOldFacesAtNewVerticesAreMarked)
{
    const int32_t aiNewFace[1] = {5};
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(0, st_DivideSelfIntFaceIfNew(pFace, st_PackStepData(aiNewFace)));
    EXPECT_EQ(0, st_MarkRelatedExistingFaceIfSelfIntersecting(Body(), 5, 7));
    const int aiWant[6] = {0, 1, 0, 0, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(aiWant[i], RiskMarks(i)) << "face " << i + 1;
}

// The recalculation of one face: a face made by a merge is never touched;
// a face still illegal after trimming is recalculated, and a refusal of
// the batch recalculation (here: no outer loop to approximate within) is
// counted, not taken for done; a face that is sound after trimming is left
// alone.
TEST_F(RecalcIllegalSurfaceTest, RecalculationOutcomeIsReported)
{
    mox::KxmSmartPtr<mox::KxmBrepFace>(BrepObjectOf<mox::KxmBrepFace>(m_zCube.vFace[1]))
        ->SetCreateStatusForVuqInternalUse(3);
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    int nFailed = -1;
    EXPECT_EQ(0, st_RecalcIllegalFace3(m_zCube.vFace[1], 0, 0, 0, 0, &nFailed));
    EXPECT_EQ(0, nFailed);
    EXPECT_TRUE(vBefore == SnapAll(m_zCube));

    EXPECT_EQ(0, st_RecalcIllegalFace3(m_zCube.vFace[0], 0, 0, 0, 0, &nFailed));
    EXPECT_EQ(0, nFailed);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING);
    MarkSelfIntersecting(TSurOf(m_zCube.vFace[0]));
    std::vector<AX_ELEMENT*> vLoop = BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP);
    for (AX_ELEMENT* pLoop : vLoop)
        BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(1);
    EXPECT_EQ(0, st_RecalcIllegalFace3(m_zCube.vFace[0], 0, 0, 0, 0, &nFailed));
    EXPECT_EQ(1, nFailed);
    EXPECT_EQ(0, uvGetSelfIntRecalc());
    // With its outer loop back the face is recalculated.
    for (AX_ELEMENT* pLoop : vLoop)
        BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(0);
    EXPECT_EQ(0, st_RecalcIllegalFace3(m_zCube.vFace[0], 0, 0, 0, 0, &nFailed));
    EXPECT_EQ(0, nFailed);

    // An open face is its own and only piece.
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    ASSERT_EQ(0, st_DivideClosedSurf(adTol, m_zCube.vFace[3], &nPiece, &apzPiece));
    ASSERT_EQ(1, nPiece);
    EXPECT_EQ(m_zCube.vFace[3], apzPiece[0]);
    ax_free(reinterpret_cast<void**>(&apzPiece));
    EXPECT_EQ(1, st_DivideClosedSurf(adTol, nullptr, &nPiece, &apzPiece));

    // No check-113 record: no self-intersection parameters.
    double adParam[4];
    EXPECT_EQ(-1, st_GetSelfIntParameter(m_zCube.vFace[3], adParam));
}

// Break-and-trim of a self-intersecting face that is trimmed already: the
// break cannot read the self-intersection yet, which is a failure of the
// face (never done), leaves its surface alone and restores the library's
// point recalculation; the walk records it and goes on.
TEST_F(RecalcIllegalSurfaceTest, BreakAndTrimFailureIsReported)
{
    AX_ELEMENT* pFace = m_zCube.vFace[4];
    mox::KxmSmartPtr<mox::KxmBrepFace>(BrepObjectOf<mox::KxmBrepFace>(pFace))->SetTrimStatusForVuqInternalUse(2);
    MarkSelfIntersecting(m_zCube.vTSur[4]);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SELF_INTERSECTING | AX_RECALC_BREAK_AND_TRIM);
    const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
    EXPECT_EQ(22, ax_RecalcIllegalFace2(pFace, 1, 0, 0, 0));
    EXPECT_EQ(0, uvGetSelfIntRecalc());
    ax_SetSwitch(AX_SW_BREAK_SELFINT_SURFACE, 1);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, 0);
    EXPECT_EQ(0, Exec_BreakAndTrimSelfIntersectingSurfaceAll({0, Body()}));
    EXPECT_EQ(0, ax_GetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, nullptr));
    EXPECT_TRUE(vBefore[m_zCube.vEdge.size() + 4] == SnapAll(m_zCube)[m_zCube.vEdge.size() + 4]);
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
}

// Under bit 16 a small face with a corner of parallel U and V directions
// is selected; each recalculated piece writes one LogForBDF line for the
// destination system that asks for it, with the outcome, and none for others.
TEST_F(RecalcIllegalSurfaceTest, LogForBdfLineForParallelCorners)
{
    const double a = 3.0 * M_PI / 180.0;
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    GiveBilinearSurface(pFace, {0, 0, 0}, {0.1 * std::cos(a), 0.1 * std::sin(a), 0}, {0.1, 0, 0}, {0.2, 0.1, 0});
    ax_SetTol4ExtendUvParallelSurf(m_pzModel, 5.0);
    ax_SetSwitch(AX_SW_RECALC_ILLEGAL_SURFACE, AX_RECALC_SMALL_PATCH_PARALLEL);
    for (int32_t iCad : {147, 117}) {
        ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, iCad));
        MessageCapture zLog(1);
        EXPECT_EQ(0, ax_RecalcIllegalFace(pFace));
        EXPECT_EQ(iCad == 147 ? 1u : 0u, MessageCapture::Lines("LogForBDF,RecalcFaceUvParallel,").size() +
                                             MessageCapture::Lines("LogForBDF,FailedToRecalcFaceUvParallel,").size())
            << iCad;
    }
}

}  // namespace
