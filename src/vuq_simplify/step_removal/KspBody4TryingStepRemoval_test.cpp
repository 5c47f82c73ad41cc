/*
 * Exercises the trial body on a small cube: which check rejects under which mode, what the copy
 * back carries, and which isolated edges are deleted. The trial tests share one order: set the
 * check mask, construct the trial, give it its attribute type, initialize it, copy faces, change
 * the work body, judge or update it, and terminate. The mask outlives a single test, so the
 * fixture saves and restores it. Loose wires serve as the stray and border edges, and the last
 * test covers the temporary loop array.
 */
#include "vuq_simplify/step_removal/KspBody4TryingStepRemoval.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_removal/KtpAutoTempLoopArray.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/factory/ax_HandleEdgeOfFaceGroupBorder.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using axtest::BrepListOf;

// A set lets the tests compare which edges are isolated without depending on the order in which
// they are collected.
std::set<AX_ELEMENT*> IsolatedEdges(_AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_CollectIsolateEdgeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &n, &ap));
    std::set<AX_ELEMENT*> set(ap, ap + n);
    ax_free(reinterpret_cast<void**>(&ap));
    return set;
}

// Adds an edge from (x, 5, 5) to (x, 6, 5) that no face uses, so it counts as isolated. Different
// x values, such as 5 and 7, keep two wires from touching.
AX_ELEMENT* AddWire(axtest::BrepBodyBuilder& b, double x)
{
    return b.AddLineEdge(b.AddVertex({x, 5, 5}), b.AddVertex({x, 6, 5}));
}

// A closed unit cube; the step check mode is set per case and put back.
class KspBody4TryingStepRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        // Saved before the steps that can fail, because TearDown runs even after a failed SetUp
        // and needs the real value to put back.
        m_iSavedMode = sp_GetStepRemovalCheckMask();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
    }
    void TearDown() override
    {
        sp_SetStepRemovalCheckMask(m_iSavedMode);
        unsetenv("QRV_TEST_SIMP_FAILSAFE_ALWAYS_REVERT");
        axtest::BrepBodyFixture::TearDown();
    }
    // The ids are positions in the body's face list, 0 to 5 for the cube, not element ids; at()
    // throws for a position out of range.
    KelBody4Trial::FaceSet Faces(std::initializer_list<int> ids)
    {
        const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        KelBody4Trial::FaceSet set;
        for (int i : ids)
            set.insert(vpzFace.at(static_cast<size_t>(i)));
        return set;
    }

    int m_iSavedMode = 0;
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(KspBody4TryingStepRemovalTest, CheckModeChoosesTheStoresAndTheRejectingCheck)
{
    // The whole cube is copied; deleting a face in the work body leaves
    // its edges free: new free edges.
    struct Case {
        const char* acName;
        int iMode;
        bool bDeleteFace;
        bool bAccepted;
        int iReason;
    };
    // The second row deletes a face and still expects acceptance, because no check answers to the
    // acute-face bit. The last row selects two checks, and the free-edge one comes first and ends
    // the run with its own bit.
    const Case aCase[] = {
        {"no check, nothing changed", 0, false, true, 0},
        {"acute faces are stored only", ST_STEP_CHECK_ACUTE_FACE, true, true, 0},
        {"free edges, nothing changed", ST_STEP_CHECK_FREE_EDGE, false, true, 0},
        {"new free edge", ST_STEP_CHECK_FREE_EDGE, true, false, ST_STEP_CHECK_FREE_EDGE},
        {"new free edge wins over later checks", ST_STEP_CHECK_FREE_EDGE | ST_STEP_CHECK_ACUTE_EDGE, true, false,
         ST_STEP_CHECK_FREE_EDGE},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, sp_SetStepRemovalCheckMask(c.iMode));
        KspBody4TryingStepRemoval zTrial;
        // The stores and the checks both look up their mode by this type, so it is set before any
        // face is copied.
        zTrial.SetAttributeType(ST_STEP_TYPE_STEP);
        ASSERT_EQ(0, zTrial.Initialize());
        const KelBody4Trial::FaceSet setFace = Faces({0, 1, 2, 3, 4, 5});
        ASSERT_EQ(0, CopyTargetFaces(&zTrial, setFace.begin(), setFace.end(), false, nullptr));
        if (c.bDeleteFace) {
            const std::vector<AX_ELEMENT*> vpzWork = BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE);
            ASSERT_EQ(6u, vpzWork.size());
            ASSERT_EQ(0, ax_delfac(0, vpzWork[0]));
        }
        // No case expects -7, so an expected 0 proves that the method writes the output on
        // acceptance too.
        int iReason = -7;
        EXPECT_EQ(c.bAccepted, zTrial.IsAcceptableInternalShape(&iReason));
        EXPECT_EQ(c.iReason, iReason);
        EXPECT_EQ(0, zTrial.Terminate());
    }
}

TEST_F(KspBody4TryingStepRemovalTest, UpdateResultKeepsBorderEdgesAndCopiesBack)
{
    ASSERT_EQ(0, sp_SetStepRemovalCheckMask(0));
    KspBody4TryingStepRemoval zTrial;
    zTrial.SetAttributeType(ST_STEP_TYPE_STEP);
    ASSERT_EQ(0, zTrial.Initialize());
    const KelBody4Trial::FaceSet setFace = Faces({0});
    ASSERT_EQ(0, CopyTargetFaces(&zTrial, setFace.begin(), setFace.end(), true, nullptr));
    axtest::BrepBodyBuilder b(zTrial.GetWorkBody());
    AX_ELEMENT* pzBorder = AddWire(b, 5);
    AX_ELEMENT* pzStray = AddWire(b, 7);
    ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(pzBorder));
    // Both wires are isolated at this point, so the difference seen later comes from the update
    // and not from the setup.
    ASSERT_EQ((std::set<AX_ELEMENT*>{pzBorder, pzStray}), IsolatedEdges(zTrial.GetWorkBody()));
    bool bUpdate = false;
    ASSERT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
    ASSERT_TRUE(bUpdate);
    ASSERT_EQ(0, zTrial.UpdateResult());
    EXPECT_EQ((std::set<AX_ELEMENT*>{pzBorder}), IsolatedEdges(zTrial.GetWorkBody()));
    EXPECT_EQ(0, zTrial.Terminate());
    // The copy back takes the border wire with the faces, not the stray one.
    EXPECT_EQ(1u, IsolatedEdges(m_pzBody).size());
    // Still six: the copied faces do not end up in the original twice.
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

TEST_F(KspBody4TryingStepRemovalTest, DeleterRemovesOnlyNewNonBorderIsolatedEdges)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    // Made before the deleter exists and left unmarked, so only its age keeps it from being
    // deleted.
    AX_ELEMENT* pzOld = AddWire(b, 3);
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    AX_ELEMENT* pzBorder = nullptr;
    AX_ELEMENT* pzStray = nullptr;
    {
        // The deletion happens when zDeleter is destroyed, so the check inside this scope still
        // sees three isolated edges and the one after it sees two.
        KspAutoIsoEdgeExcept4BorderDeleter zDeleter;
        pzBorder = AddWire(b, 5);
        pzStray = AddWire(b, 7);
        ASSERT_EQ(0, ax_MarkEdgeOfFaceGroupBorder(pzBorder));
        EXPECT_EQ((std::set<AX_ELEMENT*>{pzOld, pzBorder, pzStray}), IsolatedEdges(m_pzBody));
    }
    EXPECT_EQ((std::set<AX_ELEMENT*>{pzOld, pzBorder}), IsolatedEdges(m_pzBody));
}

// The null edge is the input whose mark cannot be read; the shared function and the policy must
// both answer that it stays.
TEST_F(KspBody4TryingStepRemovalTest, EdgeWhoseBorderMarkCannotBeReadIsKept)
{
    // A failed question must not delete an edge that may be a border.
    EXPECT_EQ(0, st_IsIsoEdgeToBeDeleted(nullptr, "test"));
    KspAutoIsoEdgeExcept4BorderDeleterPolicy zPolicy;
    EXPECT_FALSE(zPolicy.OnIsTargetElement(nullptr));
}

TEST_F(KspBody4TryingStepRemovalTest, TempLoopArrayFollowsTheCountAndFreesNothingForNoSlots)
{
    // The negative start value shows that the constructor zeroes the caller's variable through the
    // reference.
    int n = -3;
    KtpAutoTempLoopArray zLoops(n);
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, zLoops.Allocate(0));
    EXPECT_EQ(nullptr, zLoops.Get());
    EXPECT_EQ(0, zLoops.Allocate(3));
    EXPECT_EQ(3, n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(nullptr, zLoops[i]);
    zLoops.Free();
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zLoops.Get());
}

} // namespace
