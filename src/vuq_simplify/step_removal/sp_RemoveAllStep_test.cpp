#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"

#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"
#include "vuq_simplify/step_removal/sp_RemoveGroove.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"
#include "vuq_simplify/step_removal/OrientationTestSupport.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_check/items/ck_CheckEdgeFree.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_TransformVolume.h"

#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using steptest::GroovedShaft;

// The face removal fails at the first step it asks about.
int FailEveryStep(int iStep)
{
    return iStep != 0 ? iStep : 1;
}

struct FeatureCase;

class RemoveAllStepTest : public steptest::StepFixture {
protected:
    // Each case removed while the host stops the run (below).
    void ExpectStoppedRemovalsLeaveTheBodyAsItWas(const std::vector<FeatureCase>& vCase);
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        m_iSavedMode = sp_GetStepRemovalCheckMask515();
        ASSERT_TRUE(m_zDir.Ok());
    }
    void TearDown() override
    {
        sp_SetStepRemovalCheckMask515(m_iSavedMode);
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        steptest::StepFixture::TearDown();
    }
    AX_ELEMENT* GrooveOf(const GroovedShaft& z)
    {
        const double aadLoc[2][3] = {{2, 0, 5}, {1.5, 0, 5}};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzBottom, 2, z.apzTop.data(), z.dGrooveHeight,
                                         aadLoc, z.dGrooveWidth, aadLoc, &pzAttr));
        return pzAttr;
    }
    std::string Archive(_AX_BODY* pzBody, const char* acName)
    {
        const std::string strPath = m_zDir.File(acName);
        EXPECT_EQ(0, ax_WriteBodyToQox(pzBody, strPath.c_str()));
        return QrvTestDir::Read(strPath);
    }
    static int FreeEdges(_AX_BODY* pzBody)
    {
        int n = -1;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_CollectFreeEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &ap));
        ax_free(reinterpret_cast<void**>(&ap));
        return n;
    }
    static double MeshVolume(_AX_BODY* pzBody)
    {
        for (AX_ELEMENT* pFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pFace));
        const double adMeshTol[2] = {0.001, 2.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, reinterpret_cast<AX_ELEMENT*>(pzBody), &dVolume, nullptr));
        return dVolume;
    }

    // The edge items of the checker: no free edge, none with more than two
    // faces, no uv-curve running the wrong way.
    static int CheckItemFindings(_AX_BODY* pzBody)
    {
        int nFound = 0;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
            int bFree = 0, bMany = 0;
            EXPECT_EQ(0, ck_CheckEdgeFree(pzEdge, &bFree));
            EXPECT_EQ(0, ck_CheckEdgeManyFaces(pzEdge, &bMany));
            nFound += bFree + bMany;
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC)) {
                int bBad = 0;
                EXPECT_EQ(0, ck_CheckEdgeBadDir(pzUvc, &bBad));
                nFound += bBad;
            }
        }
        return nFound;
    }

    // What the removal of the shaft's groove or of the step in its end must
    // leave: the plain shaft of radius R and length Z, its wall one closed face
    // again (F3 E3 V2, no vertex on the rims), closed and consistently
    // oriented, of its volume, with no feature record and no working attribute.
    static void ExpectPlainShaft(_AX_BODY* pzBody, double R, double Z)
    {
        EXPECT_EQ(3, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(3, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(2, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        const std::map<int, int> mAfter = rmtest::AttributeTypes(pzBody);
        for (int iType : {static_cast<int>(ST_STEP_TYPE_GENERAL_STEP), static_cast<int>(ST_STEP_TYPE_GROOVE),
                          static_cast<int>(SP_ATTR_TYPE_MERGEABLE_FACES), static_cast<int>(AX_ATTR_TYPE_FACE_GROUP_BORDER),
                          static_cast<int>(AX_EDGE_SEQUENCE), static_cast<int>(AX_TEMP_ELEMENT_GROUP)})
            EXPECT_EQ(0u, mAfter.count(iType)) << "attribute type " << iType;
        EXPECT_EQ(0, CheckItemFindings(pzBody));
        // The mesh's chords cut off at most twice their height along the wall.
        EXPECT_NEAR(M_PI * R * R * Z, MeshVolume(pzBody), 2 * 0.001 * 2 * M_PI * R * Z);
    }

    int m_iSavedMode = 0;
    QrvTestDir m_zDir;
};

TEST_F(RemoveAllStepTest, GroovedShaftIsFilledDirectlyAndInATrialBody)
{
    // Check mode 0 removes in the body, 1 in a trial body that checks for
    // new free edges and copies the accepted result back.
    for (int iMode : {0, static_cast<int>(ST_STEP_CHECK_FREE_EDGE)}) {
        SCOPED_TRACE(iMode);
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask515(iMode));
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::GroovedShaftSize s;
        const GroovedShaft z = steptest::AddGroovedShaft(b, s);
        const double dBefore = MeshVolume(b.Body());
        ASSERT_NE(nullptr, GrooveOf(z));
        const int iFillHole = sp_GetFillHole();
        const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
        EXPECT_EQ(0, sp_RemoveAllGrooveInBody(b.Body()));
        EXPECT_EQ(iFillHole, sp_GetFillHole());
        EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
        EXPECT_TRUE(sp_OtherSideFaceSet().empty());
        EXPECT_EQ(0, FreeEdges(b.Body()));
        // The face removal leaves the closing face's use turned: made
        // consistent before the volume is read.
        for (AX_ELEMENT* pzShell : axtest::BrepListOf(b.Body(), AX_LIST_BODY_SHELL))
            EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(pzShell, 0, 0));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_EQ(0, CheckItemFindings(b.Body()));
        const double dGroove = M_PI * (s.R * s.R - s.r * s.r) * s.w;
        EXPECT_NEAR(dBefore + dGroove, MeshVolume(b.Body()), 0.01 * dGroove);
    }
}

TEST_F(RemoveAllStepTest, RejectedTrialLeavesTheBodyAsItWasAndMarksTheGrooveFailed)
{
    struct Case {
        const char* acName;
        bool bAlwaysRevert;
        bool bInjectFailure;
    };
    const Case aCase[] = {
        {"the trial is always reverted", true, false},
        {"the face removal fails", false, true},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask515(ST_STEP_CHECK_FREE_EDGE));
        if (c.bAlwaysRevert)
            setenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT", "1", 1);
        else
            unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        axtest::BrepBodyBuilder b = NewBuilder();
        const GroovedShaft z = steptest::AddGroovedShaft(b);
        ASSERT_NE(nullptr, GrooveOf(z));
        const std::string strBefore = Archive(b.Body(), "before.qox");
        ASSERT_FALSE(strBefore.empty());
        const int nBody = static_cast<int>(axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        const int iFillHole = sp_GetFillHole();
        const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
        const double dAngle = sp_GetOppositeEdgeAngleTol();
        {
            KspAutoRestoreRemoveFacesStepHook zHook(c.bInjectFailure ? FailEveryStep : nullptr);
            EXPECT_EQ(0, sp_RemoveAllGrooveInBody(b.Body()));
        }
        EXPECT_EQ(iFillHole, sp_GetFillHole());
        EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
        EXPECT_EQ(dAngle, sp_GetOppositeEdgeAngleTol());
        EXPECT_TRUE(sp_OtherSideFaceSet().empty());
        EXPECT_EQ(nBody, static_cast<int>(axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()));
        EXPECT_EQ(7, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        // The groove's faces carry the failure mark; without it the body is
        // stored byte for byte as before.
        for (AX_ELEMENT* pzFace : z.vFace) {
            const bool bFeature = pzFace != z.apzEnd[0] && pzFace != z.apzEnd[1];
            EXPECT_EQ(bFeature, KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_FAILED_ELEMENT));
            KelElementMarkerAttr::UnmarkElement(pzFace, KEL_MARKER_FAILED_ELEMENT, 0);
        }
        EXPECT_EQ(strBefore, Archive(b.Body(), "after.qox"));
    }
}

TEST_F(RemoveAllStepTest, SteppedBlockIsFilledUpDirectlyAndInATrialBody)
{
    // Toward its lower side the step is filled up: the upper top, the end
    // face and the two side faces are extended over the opening, leaving
    // the plain block L x d x H of six faces; the volume grows by
    // (L - a) d (H - h). Check mode 0 removes in the body, 1 in a trial body.
    for (int iMode : {0, static_cast<int>(ST_STEP_CHECK_FREE_EDGE)}) {
        SCOPED_TRACE(iMode);
        const int iSaved = sp_GetStepRemovalCheckMask514();
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(iMode));
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedBlockSize s;
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, s);
        const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                              aadLoc, &pzAttr));
        const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
        const double dHeight = 10.0;
        EXPECT_EQ(0, sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1));
        sp_SetStepRemovalCheckMask514(iSaved);
        EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
        EXPECT_EQ(0, FreeEdges(b.Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_EQ(0, CheckItemFindings(b.Body()));
        EXPECT_EQ(6, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        EXPECT_NEAR(z.dVolume + z.dStepVolume, steptest::PlanarBodyVolume(b.Body()), 1e-9);
        EXPECT_NEAR(s.L * s.d * s.H, steptest::PlanarBodyVolume(b.Body()), 1e-9);
    }
}

TEST_F(RemoveAllStepTest, TrialThatLeavesTheStepKeepsItsAttributeAndMarksItFailed)
{
    // Allowed only the convex side, the target-side decision removes
    // nothing: the trial fails, the body stays as it was, the step keeps
    // its attribute and its walls are marked failed.
    struct Case {
        const char* acName;
        bool bRib;
    };
    const Case aCase[] = {{"stepped block, recorded step", false}, {"U-rib plate, recognised steps", true}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int iSaved = sp_GetStepRemovalCheckMask514();
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(ST_STEP_CHECK_FREE_EDGE));
        axtest::BrepBodyBuilder b = NewBuilder();
        AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
        const double dHeight = 10.0;
        std::vector<AX_ELEMENT*> vWall;
        double dVolume = 0.0;
        if (c.bRib) {
            const steptest::URibPlate z = steptest::AddURibPlate(b);
            ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, dHeight));
            vWall.assign(z.apzWall.begin(), z.apzWall.end());
            dVolume = z.dVolume;
        } else {
            const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
            const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                                  aadLoc, &pzAttr));
            vWall = {z.pzWall};
            dVolume = z.dVolume;
        }
        const size_t nStep = steptest::AttrsOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP).size();
        ASSERT_GT(nStep, 0u);
        const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
        const int nEdge = axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE);
        EXPECT_EQ(0, sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 0));
        sp_SetStepRemovalCheckMask514(iSaved);
        EXPECT_EQ(nStep, steptest::AttrsOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP).size());
        EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        EXPECT_EQ(nEdge, axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(b.Body()), 1e-9);
        for (AX_ELEMENT* pzWall : vWall)
            EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(pzWall, KEL_MARKER_FAILED_ELEMENT));
    }
}

TEST_F(RemoveAllStepTest, RemovalLeavesNoEdgeSplitAtAnOldCorner)
{
    // Where a face is extended over the opening, its old edge and the
    // extension run on between the same two faces: they become one edge,
    // and the coplanar tops one face: the plain block (8, 12, 6) every way.
    struct Case {
        const char* acName;
        bool bSlot;
        int iWay; // 0 the driver, 1 the driver on trial bodies, 2 the entry for one feature
        int nVertex, nEdge, nFace;
    };
    const Case aCase[] = {
        {"step, driver", false, 0, 8, 12, 6},       {"step, driver on trial bodies", false, 1, 8, 12, 6},
        {"step, one step", false, 2, 8, 12, 6},     {"groove, driver", true, 0, 8, 12, 6},
        {"groove, driver on trial bodies", true, 1, 8, 12, 6}, {"groove, one groove", true, 2, 8, 12, 6},
    };
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const int iMode = c.iWay == 1 ? static_cast<int>(ST_STEP_CHECK_FREE_EDGE) : 0;
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(iMode));
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask515(iMode));
        axtest::BrepBodyBuilder b = NewBuilder();
        double dVolume = 0.0;
        int iRc = -1;
        if (c.bSlot) {
            const steptest::SlottedBlockSize s;
            const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, s);
            const double aadLoc[2][3] = {{3, 1, 3}, {3, 1, 2}};
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzFloor, 2, z.apzTop.data(), z.dDepth, aadLoc,
                                             z.dWidth, aadLoc, &pzAttr));
            dVolume = s.L * s.d * s.H;
            iRc = c.iWay == 2 ? sp_RemoveGroove(pzAttr) : sp_RemoveAllGrooveInBody(b.Body());
        } else {
            const steptest::SteppedBlockSize s;
            const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, s);
            const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
            AX_ELEMENT* pzAttr = nullptr;
            ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                                  aadLoc, &pzAttr));
            dVolume = s.L * s.d * s.H;
            const double dHeight = 10.0;
            iRc = c.iWay == 2 ? sp_RemoveGeneralStep(pzAttr, nullptr, 1)
                              : sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1);
        }
        EXPECT_EQ(0, iRc);
        EXPECT_EQ(c.nVertex, axtest::BrepCount(b.Body(), AX_LIST_BODY_VERTEX));
        EXPECT_EQ(c.nEdge, axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE));
        EXPECT_EQ(c.nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_EQ(0, CheckItemFindings(b.Body()));
        EXPECT_NEAR(dVolume, steptest::PlanarBodyVolume(b.Body()), 1e-9);
    }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

TEST_F(RemoveAllStepTest, BodyWithoutFeaturesOfTheTypeIsLeftAlone)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    steptest::AddSteppedBlock(b);
    const std::string strBefore = Archive(b.Body(), "before.qox");
    const double dHeight = 10.0;
    EXPECT_EQ(0, sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, -1));
    EXPECT_EQ(0, sp_RemoveAllGrooveInBody(b.Body()));
    EXPECT_EQ(0, sp_RemoveAllStepInBody(b.Body()));
    EXPECT_EQ(strBefore, Archive(b.Body(), "after.qox"));
    EXPECT_EQ(99, sp_RemoveAllGeneralStepInBody(b.Body(), nullptr, -1));
}

// The groove of the shaft and the step of the block, removed directly
// (check mode 0) and in a trial body, while the host stops the run at any
// poll or progress report: a stopped run is a failure that leaves the body
// as it was (faces, closed shell, volume, the feature's record and every
// other attribute); the run the stop does not reach removes the feature.
// With undo blocked (an open processing log) the body comes back from a
// copy, its elements and attributes under their ids.
TEST_F(RemoveAllStepTest, StoppedRemovalLeavesTheBodyAsItWas)
{
    struct Case {
        const char* acName;
        bool bGroove;
        int iMode;
        bool bUndoBlocked;
    };
    const Case aCase[] = {
        {"groove, directly", true, 0, false},
        {"groove, in a trial body", true, ST_STEP_CHECK_FREE_EDGE, false},
        {"general step, directly", false, 0, false},
        {"general step, in a trial body", false, ST_STEP_CHECK_FREE_EDGE, false},
        {"general step, directly, undo blocked", false, 0, true},
    };
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (const Case& c : aCase)
        for (sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
            SCOPED_TRACE(c.acName);
            if (c.bUndoBlocked && e != sptest::StopAt::POLL)
                continue;
            ASSERT_EQ(0, c.bGroove ? sp_SetStepRemovalCheckMask515(c.iMode) : sp_SetStepRemovalCheckMask514(c.iMode));
            sptest::ForEachStop(e, [&](int n) {
                axtest::BrepBodyBuilder b = NewBuilder();
                double dFeature = 0.0;
                if (c.bGroove) {
                    const steptest::GroovedShaftSize sz;
                    EXPECT_NE(nullptr, GrooveOf(steptest::AddGroovedShaft(b, sz)));
                    dFeature = M_PI * (sz.R * sz.R - sz.r * sz.r) * sz.w;
                } else {
                    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
                    const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
                    AX_ELEMENT* pzAttr = nullptr;
                    EXPECT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop,
                                                          z.dStepHeight, aadLoc, &pzAttr));
                    dFeature = z.dStepVolume;
                }
                const double dBefore = MeshVolume(b.Body());
                const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
                const std::map<int, int> mAttr = rmtest::AttributeTypes(b.Body());
                const auto vIds = sptest::AllIdsOf(b.Body());
                const double dHeight = 10.0;
                int iRc = -1;
                bool bStopped = false;
                {
                    const sptest::ScopedUndoBlock zBlock(c.bUndoBlocked);
                    sptest::ScopedStop zStop(e, n);
                    iRc = c.bGroove ? sp_RemoveAllGrooveInBody(b.Body())
                                    : sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1);
                    bStopped = zStop.Stopped();
                }
                erClear();
                for (AX_ELEMENT* pzShell : axtest::BrepListOf(b.Body(), AX_LIST_BODY_SHELL))
                    EXPECT_EQ(0, ax_CheckTFaceSenseInShell2(pzShell, 0, 0));
                EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
                EXPECT_EQ(0, CheckItemFindings(b.Body()));
                if (bStopped) {
                    EXPECT_NE(0, iRc);
                    EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
                    EXPECT_EQ(mAttr, rmtest::AttributeTypes(b.Body()));
                    EXPECT_EQ(vIds, sptest::AllIdsOf(b.Body()));
                    EXPECT_NEAR(dBefore, MeshVolume(b.Body()), 1e-6 * dBefore);
                } else {
                    EXPECT_EQ(0, iRc);
                    EXPECT_NEAR(dBefore + dFeature, MeshVolume(b.Body()), 0.01 * dFeature);
                }
                return bStopped;
            });
        }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

// The step of the block made a sheet (its bottom taken away), removed
// directly and in a trial body while the host stops the run: a stopped run
// is a failure that leaves the sheet as it was, the step record with it.
TEST_F(RemoveAllStepTest, StoppedRemovalLeavesTheSheetAsItWas)
{
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (int iMode : {0, static_cast<int>(ST_STEP_CHECK_FREE_EDGE)})
        for (sptest::StopAt e : {sptest::StopAt::POLL, sptest::StopAt::PROGRESS}) {
            SCOPED_TRACE(iMode);
            ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(iMode));
            sptest::ForEachStop(e, [&](int n) {
                axtest::BrepBodyBuilder b = NewBuilder();
                const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
                const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
                AX_ELEMENT* pzAttr = nullptr;
                EXPECT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop,
                                                      z.dStepHeight, aadLoc, &pzAttr));
                EXPECT_NE(z.pzWall, z.Face(0));
                EXPECT_EQ(0, ax_delfac(0, z.Face(0)));
                const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
                const int nFree = FreeEdges(b.Body());
                const std::map<int, int> mAttr = rmtest::AttributeTypes(b.Body());
                const double dHeight = 10.0;
                int iRc = -1;
                bool bStopped = false;
                {
                    sptest::ScopedStop zStop(e, n);
                    iRc = sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1);
                    bStopped = zStop.Stopped();
                }
                erClear();
                if (bStopped) {
                    EXPECT_NE(0, iRc);
                    EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
                    EXPECT_EQ(nFree, FreeEdges(b.Body()));
                    EXPECT_EQ(mAttr, rmtest::AttributeTypes(b.Body()));
                }
                return bStopped;
            });
        }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

// A NaN corner far from the feature: the removal of every feature of the
// type and the removal of the one feature refuse the body with their codes
// before anything changes.
TEST_F(RemoveAllStepTest, BodyWithNonFiniteGeometryIsRefused)
{
    for (bool bGroove : {true, false}) {
        SCOPED_TRACE(bGroove ? "groove" : "general step");
        axtest::BrepBodyBuilder b = NewBuilder();
        AX_ELEMENT* pzAttr = nullptr;
        if (bGroove) {
            pzAttr = GrooveOf(steptest::AddGroovedShaft(b));
            ASSERT_NE(nullptr, pzAttr);
            ASSERT_TRUE(sptest::PoisonCornerAt(b.Body(), {2, 0, 0}));
        } else {
            const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
            const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
            ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                                  aadLoc, &pzAttr));
            ASSERT_TRUE(sptest::PoisonCornerAt(b.Body(), {0, 0, 0}));
        }
        const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
        const std::map<int, int> mAttr = rmtest::AttributeTypes(b.Body());
        const double dHeight = 10.0;
        EXPECT_EQ(SP_STEP_RC_NON_FINITE_IN_BODY, bGroove ? sp_RemoveAllGrooveInBody(b.Body())
                                                         : sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1));
        if (bGroove) {
            EXPECT_EQ(SP_REMOVE_GROOVE_RC_NON_FINITE, sp_RemoveGroove(pzAttr));
        } else {
            EXPECT_EQ(SP_REMOVE_GENERAL_STEP_RC_NON_FINITE, sp_RemoveGeneralStep(pzAttr, nullptr, 1));
        }
        erClear();
        EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        EXPECT_EQ(mAttr, rmtest::AttributeTypes(b.Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
    }
}

// A step cut into a shaft's end, recognised without a height limit and
// removed toward its lower side, directly and in a trial body: the end is
// filled back up to the plain shaft's volume in a closed shell.
TEST_F(RemoveAllStepTest, AStepInAShaftEndIsFilledUp)
{
    for (int iMode : {0, static_cast<int>(ST_STEP_CHECK_FREE_EDGE)}) {
        SCOPED_TRACE(iMode);
        const int iSaved = sp_GetStepRemovalCheckMask514();
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(iMode));
        axtest::BrepBodyBuilder b = NewBuilder();
        const steptest::SteppedShaftEndSize s;
        const steptest::SteppedShaftEnd z = steptest::AddSteppedShaftEnd(b, s);
        ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(reinterpret_cast<AX_ELEMENT*>(b.Body()), -1.0));
        const double dHeight = 10.0;
        EXPECT_EQ(0, sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1));
        sp_SetStepRemovalCheckMask514(iSaved);
        EXPECT_EQ(0, FreeEdges(b.Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_TRUE(steptest::AttrsOfType(reinterpret_cast<AX_ELEMENT*>(b.Body()), ST_STEP_TYPE_GENERAL_STEP).empty());
        EXPECT_NEAR(z.dVolume + z.dStepVolume, MeshVolume(b.Body()), 2 * 0.001 * 2 * M_PI * s.R * s.Z);
    }
}

enum class Way { ONE, DRIVER, TRIAL };

// The groove removed as one feature, by the driver in the body and by the
// driver on trial bodies.
TEST_F(RemoveAllStepTest, AShaftsGrooveLeavesItsWallInOneFace)
{
    struct Case {
        const char* acName;
        Way eWay;
        steptest::GroovedShaftSize s;
    };
    const steptest::GroovedShaftSize zLow{3, 8, 2.2, 1.5, 1.5};
    const Case aCase[] = {
        {"one", Way::ONE, {}},
        {"driver", Way::DRIVER, {}},
        {"trial", Way::TRIAL, {}},
        {"low shallow groove on a wider shaft, driver", Way::DRIVER, zLow},
        {"low shallow groove on a wider shaft, trial", Way::TRIAL, zLow},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask515(c.eWay == Way::TRIAL ? static_cast<int>(ST_STEP_CHECK_FREE_EDGE) : 0));
        axtest::BrepBodyBuilder b = NewBuilder();
        const GroovedShaft z = steptest::AddGroovedShaft(b, c.s);
        const double dMid = c.s.z0 + 0.5 * c.s.w;
        const double aadLoc[2][3] = {{c.s.R, 0, dMid}, {c.s.r, 0, dMid}};
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzBottom, 2, z.apzTop.data(), z.dGrooveHeight,
                                         aadLoc, z.dGrooveWidth, aadLoc, &pzAttr));
        EXPECT_EQ(0, c.eWay == Way::ONE ? sp_RemoveGroove(pzAttr) : sp_RemoveAllGrooveInBody(b.Body()));
        ExpectPlainShaft(b.Body(), c.s.R, c.s.Z);
    }
}

// The step in the shaft's end, recognised, removed as one feature, by the
// driver in the body and by the driver on trial bodies. Where the wall's
// parts carry the cylinder type, as parts read from a file do, the whole
// cylinder they close round is known from it; untyped parts are NURBS
// pieces whose cylinder is told from their geometry. The driver leaves the
// deep step's wall in two halves whose edges miss the whole cylinder's
// seam, at the step's corner. The same goes for the shaft turned to lie
// along y.
TEST_F(RemoveAllStepTest, AStepInAShaftsEndLeavesItsWallInOneFace)
{
    struct Case {
        const char* acName;
        Way eWay;
        steptest::SteppedShaftEndSize s;
        bool bAlongY = false;
    };
    const double adAlongY[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    const steptest::SteppedShaftEndSize zStep{2, 3, 0.8, 0.8, true};
    const steptest::SteppedShaftEndSize zDeep{1.5, 4, 0.3, 1.2, true};
    const steptest::SteppedShaftEndSize zWide{3, 4, 1.5, 1.0, true};
    const steptest::SteppedShaftEndSize zUntyped{2, 3, 0.8, 0.8, false};
    const Case aCase[] = {
        {"one", Way::ONE, zStep},
        {"driver", Way::DRIVER, zStep},
        {"trial", Way::TRIAL, zStep},
        {"deep step in a slimmer end, one", Way::ONE, zDeep},
        {"deep step in a slimmer end, driver", Way::DRIVER, zDeep},
        {"deep step in a slimmer end, trial", Way::TRIAL, zDeep},
        {"wide step in a wider end, driver", Way::DRIVER, zWide},
        {"wide step in a wider end, trial", Way::TRIAL, zWide},
        {"untyped wall parts, one", Way::ONE, zUntyped},
        {"untyped wall parts, driver", Way::DRIVER, zUntyped},
        {"untyped wall parts, trial", Way::TRIAL, zUntyped},
        {"along y, trial", Way::TRIAL, zStep, true},
        {"untyped wall parts along y, driver", Way::DRIVER, zUntyped, true},
    };
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask514(c.eWay == Way::TRIAL ? static_cast<int>(ST_STEP_CHECK_FREE_EDGE) : 0));
        axtest::BrepBodyBuilder b = NewBuilder();
        AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
        steptest::AddSteppedShaftEnd(b, c.s);
        if (c.bAlongY) {
            ASSERT_EQ(0, ax_TransformVolume(axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).at(0), adAlongY));
        }
        ASSERT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, -1.0));
        const std::vector<AX_ELEMENT*> vStep = steptest::AttrsOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP);
        ASSERT_EQ(1u, vStep.size());
        const double dHeight = 10.0;
        EXPECT_EQ(0, c.eWay == Way::ONE ? sp_RemoveGeneralStep(vStep[0], nullptr, 1)
                                        : sp_RemoveAllGeneralStepInBody(b.Body(), &dHeight, 1));
        ExpectPlainShaft(b.Body(), c.s.R, c.s.Z);
    }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

// A block or shaft of other sizes with one step-like feature, recorded as
// recognition records it, and how removing it must leave the body.
enum class Shape { STEP, SLOT, URIB, SHAFT_GROOVE, SHAFT_END_STEP };
struct FeatureCase {
    const char* acName;
    Shape eShape;
    Way eWay;
    bool bReverse;     // the block's faces made the other way round
    double adSize[7];  // as the fixture's size, in its order
};
void PrintTo(const FeatureCase& c, std::ostream* pOut)
{
    *pOut << c.acName;
}
struct BuiltFeature {
    AX_ELEMENT* pzAttr = nullptr;
    bool bGroove = false;
    bool bShaft = false;
    double dVolumeAfter = 0; // by hand
    double R = 0, Z = 0;     // the shaft's
};

BuiltFeature AddFeature(axtest::BrepBodyBuilder& b, const FeatureCase& c)
{
    const double* v = c.adSize;
    AX_ELEMENT* const pzBody = reinterpret_cast<AX_ELEMENT*>(b.Body());
    BuiltFeature r;
    switch (c.eShape) {
    case Shape::STEP: {
        const steptest::SteppedBlockSize s{v[0], v[1], v[2], v[3], v[4]};
        const steptest::SteppedBlock z = steptest::AddSteppedBlock(b, s, c.bReverse);
        const double aadLoc[2][3] = {{s.a, 0.5 * s.d, s.H}, {s.a, 0.5 * s.d, s.h}};
        EXPECT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                              aadLoc, &r.pzAttr));
        r.dVolumeAfter = s.L * s.d * s.H;
        break;
    }
    case Shape::SLOT: {
        const steptest::SlottedBlockSize s{v[0], v[1], v[2], v[3], v[4], v[5]};
        const steptest::SlottedBlock z = steptest::AddSlottedBlock(b, s, c.bReverse);
        const double x = 0.5 * (s.a + s.b);
        const double aadLoc[2][3] = {{x, 0.5 * s.d, s.H}, {x, 0.5 * s.d, s.H - s.s}};
        EXPECT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzFloor, 2, z.apzTop.data(), z.dDepth, aadLoc,
                                         z.dWidth, aadLoc, &r.pzAttr));
        r.bGroove = true;
        r.dVolumeAfter = s.L * s.d * s.H;
        break;
    }
    case Shape::URIB: {
        const steptest::URibSize s{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
        steptest::AddURibPlate(b, s, c.bReverse);
        EXPECT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, 10.0));
        const std::vector<AX_ELEMENT*> vStep = steptest::AttrsOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP);
        EXPECT_EQ(1u, vStep.size());
        r.pzAttr = vStep.empty() ? nullptr : vStep[0];
        // Toward the lower side the plate is filled up to the rib's top.
        r.dVolumeAfter = s.L * s.d * (s.h + s.r);
        break;
    }
    case Shape::SHAFT_GROOVE: {
        const steptest::GroovedShaftSize s{v[0], v[1], v[2], v[3], v[4]};
        const GroovedShaft z = steptest::AddGroovedShaft(b, s);
        const double dMid = s.z0 + 0.5 * s.w;
        const double aadLoc[2][3] = {{s.R, 0, dMid}, {s.r, 0, dMid}};
        EXPECT_EQ(0, sp_CreateGrooveAttr(2, z.apzWall.data(), 1, &z.pzBottom, 2, z.apzTop.data(), z.dGrooveHeight,
                                         aadLoc, z.dGrooveWidth, aadLoc, &r.pzAttr));
        r.bGroove = r.bShaft = true;
        r.R = s.R;
        r.Z = s.Z;
        r.dVolumeAfter = M_PI * s.R * s.R * s.Z;
        break;
    }
    case Shape::SHAFT_END_STEP: {
        const steptest::SteppedShaftEndSize s{v[0], v[1], v[2], v[3], true};
        steptest::AddSteppedShaftEnd(b, s);
        EXPECT_EQ(0, sp_CheckAllGeneralStepInBody(pzBody, -1.0));
        const std::vector<AX_ELEMENT*> vStep = steptest::AttrsOfType(pzBody, ST_STEP_TYPE_GENERAL_STEP);
        EXPECT_EQ(1u, vStep.size());
        r.pzAttr = vStep.empty() ? nullptr : vStep[0];
        r.bShaft = true;
        r.R = s.R;
        r.Z = s.Z;
        r.dVolumeAfter = M_PI * s.R * s.R * s.Z;
        break;
    }
    }
    return r;
}

int RemoveFeature(_AX_BODY* pzBody, const BuiltFeature& f, Way eWay)
{
    const double dHeight = 10.0;
    if (eWay == Way::ONE)
        return f.bGroove ? sp_RemoveGroove(f.pzAttr) : sp_RemoveGeneralStep(f.pzAttr, nullptr, 1);
    return f.bGroove ? sp_RemoveAllGrooveInBody(pzBody) : sp_RemoveAllGeneralStepInBody(pzBody, &dHeight, 1);
}

const FeatureCase kBlockCases[] = {
    {"step on a long block's edge, one", Shape::STEP, Way::ONE, false, {5, 3, 1.5, 3.5, 0.5}},
    {"step on a long block's edge, driver", Shape::STEP, Way::DRIVER, true, {5, 3, 1.5, 3.5, 0.5}},
    {"high step on a thin block, trial", Shape::STEP, Way::TRIAL, true, {2, 0.5, 3, 1.5, 0.25}},
    {"deep groove across a block's top, one", Shape::SLOT, Way::ONE, true, {7, 1.5, 2, 1, 4, 1.5}},
    {"deep groove across a block's top, driver", Shape::SLOT, Way::DRIVER, false, {7, 1.5, 2, 1, 4, 1.5}},
    {"narrow groove near a block's end, trial", Shape::SLOT, Way::TRIAL, true, {4, 3, 1, 3, 3.5, 0.25}},
    {"U-rib, one", Shape::URIB, Way::ONE, false, {5, 3, 0.5, 1, 2.5, 2, 0.75}},
    {"U-rib, driver", Shape::URIB, Way::DRIVER, true, {5, 3, 0.5, 1, 2.5, 2, 0.75}},
    {"U-rib, trial", Shape::URIB, Way::TRIAL, false, {5, 3, 0.5, 1, 2.5, 2, 0.75}},
};

void SetCheckModes(Way eWay)
{
    const int iMode = eWay == Way::TRIAL ? static_cast<int>(ST_STEP_CHECK_FREE_EDGE) : 0;
    EXPECT_EQ(0, sp_SetStepRemovalCheckMask514(iMode));
    EXPECT_EQ(0, sp_SetStepRemovalCheckMask515(iMode));
}

// No working mark beyond those the body had before the removal (recognition
// and meshing leave some), and no feature record.
void ExpectNoWorkingMark(_AX_BODY* pzBody, const std::map<int, int>& mBefore)
{
    std::map<int, int> mAfter = rmtest::AttributeTypes(pzBody);
    const auto Before = [&](int iType) {
        const auto it = mBefore.find(iType);
        return it == mBefore.end() ? 0 : it->second;
    };
    for (int iType : {3, static_cast<int>(AX_ATTR_TYPE_VERTEX_SURF_GAP), static_cast<int>(AX_ATTR_TYPE_NO_SELF_INT_LEVEL),
                      static_cast<int>(AX_ATTR_FFI_EDGE), static_cast<int>(SP_ATTR_TYPE_INTRUDED_FILLET_FACE),
                      static_cast<int>(SP_ATTR_TYPE_MERGEABLE_FACES), static_cast<int>(AX_ATTR_TYPE_FACE_GROUP_BORDER),
                      static_cast<int>(AX_EDGE_SEQUENCE), static_cast<int>(AX_TEMP_ELEMENT_GROUP),
                      static_cast<int>(KEL_MARKER_FAILED_ELEMENT)})
        EXPECT_LE(mAfter[iType], Before(iType)) << "attribute type " << iType;
    for (int iType : {static_cast<int>(ST_STEP_TYPE_GENERAL_STEP), static_cast<int>(ST_STEP_TYPE_GROOVE)})
        EXPECT_EQ(0, mAfter[iType]) << "attribute type " << iType;
}

// Each leaves the plain block: V8 E12 F6, closed, consistently oriented,
// of its volume by hand, without the feature's record or a working mark.
TEST_F(RemoveAllStepTest, BlocksOfOtherSizesBecomeThePlainBlock)
{
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (const FeatureCase& c : kBlockCases) {
        SCOPED_TRACE(c.acName);
        SetCheckModes(c.eWay);
        axtest::BrepBodyBuilder b = NewBuilder();
        const BuiltFeature f = AddFeature(b, c);
        ASSERT_NE(nullptr, f.pzAttr);
        const std::map<int, int> mBefore = rmtest::AttributeTypes(b.Body());
        EXPECT_EQ(0, RemoveFeature(b.Body(), f, c.eWay));
        erClear();
        EXPECT_EQ(8, axtest::BrepCount(b.Body(), AX_LIST_BODY_VERTEX));
        EXPECT_EQ(12, axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_TRUE(steptest::EdgesAgainstTheirShell(b.Body()).empty());
        EXPECT_EQ(0, CheckItemFindings(b.Body()));
        EXPECT_NEAR(f.dVolumeAfter, steptest::PlanarBodyVolume(b.Body()), 1e-9);
        ExpectNoWorkingMark(b.Body(), mBefore);
    }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

// The host stops the run at its n-th poll: a stopped run answers a failure
// and leaves the body as before (stored byte for byte, counts, closed and
// consistently oriented, volume, attributes); the run the stop does not
// reach removes the feature.
void RemoveAllStepTest::ExpectStoppedRemovalsLeaveTheBodyAsItWas(const std::vector<FeatureCase>& vCase)
{
    const int iSaved514 = sp_GetStepRemovalCheckMask514();
    for (const FeatureCase& c : vCase) {
        SCOPED_TRACE(c.acName);
        SetCheckModes(c.eWay);
        sptest::ForEachStop(sptest::StopAt::POLL, [&](int n) {
            axtest::BrepBodyBuilder b = NewBuilder();
            const BuiltFeature f = AddFeature(b, c);
            EXPECT_NE(nullptr, f.pzAttr);
            const int nVertex = axtest::BrepCount(b.Body(), AX_LIST_BODY_VERTEX);
            const int nEdge = axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE);
            const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
            const double dBefore = MeshVolume(b.Body());
            const std::map<int, int> mAttr = rmtest::AttributeTypes(b.Body());
            const std::string strBefore = Archive(b.Body(), "before.qox");
            int iRc = -1;
            bool bStopped = false;
            {
                sptest::ScopedStop zStop(sptest::StopAt::POLL, n);
                iRc = RemoveFeature(b.Body(), f, c.eWay);
                bStopped = zStop.Stopped();
            }
            erClear();
            if (bStopped) {
                EXPECT_NE(0, iRc);
                const std::string strAfter = Archive(b.Body(), "after.qox");
                EXPECT_TRUE(strBefore == strAfter) << "stored differently from byte "
                                                   << std::mismatch(strBefore.begin(), strBefore.end(), strAfter.begin(),
                                                                    strAfter.end()).first - strBefore.begin();
                EXPECT_EQ(nVertex, axtest::BrepCount(b.Body(), AX_LIST_BODY_VERTEX));
                EXPECT_EQ(nEdge, axtest::BrepCount(b.Body(), AX_LIST_BODY_EDGE));
                EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
                EXPECT_EQ(mAttr, rmtest::AttributeTypes(b.Body()));
                EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
                EXPECT_TRUE(steptest::EdgesAgainstTheirShell(b.Body()).empty());
                EXPECT_NEAR(dBefore, MeshVolume(b.Body()), 1e-6 * dBefore);
            } else {
                EXPECT_EQ(0, iRc);
                EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
                EXPECT_TRUE(steptest::EdgesAgainstTheirShell(b.Body()).empty());
                ExpectNoWorkingMark(b.Body(), mAttr);
                if (f.bShaft)
                    ExpectPlainShaft(b.Body(), f.R, f.Z);
                else
                    EXPECT_NEAR(f.dVolumeAfter, steptest::PlanarBodyVolume(b.Body()), 1e-9);
            }
            return bStopped;
        });
    }
    sp_SetStepRemovalCheckMask514(iSaved514);
}

// The features above, and the shaft's groove and end step (whose wall is
// closed again after the removal) on shafts of other sizes, stopped at any
// poll: a case a test, so that the long runs spread over the shards.
class RemoveAllStepStopTest : public RemoveAllStepTest, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(RemoveAllStepStopTest, StoppedRemovalLeavesTheBodyAsItWas)
{
    ExpectStoppedRemovalsLeaveTheBodyAsItWas({GetParam()});
}

const FeatureCase kShaftCases[] = {
    {"groove in a slimmer shaft, one", Shape::SHAFT_GROOVE, Way::ONE, false, {2.5, 6, 1.8, 1, 2}},
    {"groove in a slimmer shaft, trial", Shape::SHAFT_GROOVE, Way::TRIAL, false, {2.5, 6, 1.8, 1, 2}},
    {"step in a shaft's end, one", Shape::SHAFT_END_STEP, Way::ONE, false, {2.5, 4, 1.0, 0.6}},
    {"step in a shaft's end, driver", Shape::SHAFT_END_STEP, Way::DRIVER, false, {2.5, 4, 1.0, 0.6}},
    {"step in a shaft's end, trial", Shape::SHAFT_END_STEP, Way::TRIAL, false, {2.5, 4, 1.0, 0.6}},
};

INSTANTIATE_TEST_SUITE_P(OtherSizes, RemoveAllStepStopTest, ::testing::ValuesIn(kBlockCases));
INSTANTIATE_TEST_SUITE_P(Shafts, RemoveAllStepStopTest, ::testing::ValuesIn(kShaftCases));

} // namespace
