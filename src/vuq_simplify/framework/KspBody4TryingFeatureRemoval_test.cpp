/*
 * Tests the mask-driven trial on a cube. One test runs a table of masks, with and without a face
 * deleted from the work body, and checks both the verdict and the reported reason. The other puts
 * a loose edge into the work body and checks that it is gone after the copy back and that the
 * original cube is still whole.
 */
#include "vuq_simplify/framework/KspBody4TryingFeatureRemoval.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include <gtest/gtest.h>

namespace {

using axtest::BrepCount;
using axtest::BrepListOf;

// Supplies the mask from its constructor and opens two inherited counts to the tests, so they can
// see which stores ran.
class MaskTrial : public KspBody4TryingFeatureRemoval {
public:
    explicit MaskTrial(int iMask) : m_iMask(iMask) {}
    int GetCheckMask() override { return m_iMask; }
    int StoredLoopCount() const { return numSelfIntersectingLoops; }
    int StoredShellCount() const { return numSelfIntersectingShells; }

private:
    int m_iMask;
};

class KspBody4TryingFeatureRemovalTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b);
    }
    // Listed afresh on each call. The table test never copies a result back, so every case starts
    // from the same six faces.
    KelBody4Trial::FaceSet AllFaces()
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        return KelBody4Trial::FaceSet(v.begin(), v.end());
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(KspBody4TryingFeatureRemovalTest, MaskSelectsTheTestsAndTheReasonNamesTheRejectingOne)
{
    struct Case {
        const char* acName;
        int iMask;
        bool bDeleteFace;
        bool bExpected;
        int iReason;
    };
    // 0xBF sets all eight low bits except 0x40, the one the second case shows to have no effect.
    // With a face gone and every test on, the free-edge bit is expected because that row comes
    // first in the table.
    const Case aCase[] = {
        {"mask 0, face taken away", 0, true, true, 0},
        {"unused bit 0x40", 0x40, true, true, 0},
        {"free edges, unchanged", SP_CHECK_FREE_EDGES, false, true, 0},
        {"free edges, face taken away", SP_CHECK_FREE_EDGES, true, false, SP_CHECK_FREE_EDGES},
        {"every test, unchanged", 0xBF, false, true, 0},
        {"every test, face taken away", 0xBF, true, false, SP_CHECK_FREE_EDGES},
        {"loop gap and loops, face taken away", SP_CHECK_LOOP_GAP | SP_CHECK_INTERSECTING_LOOPS, true, true, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Declared before the trial, which is handed its address, so that it is destroyed after
        // the trial.
        KspSelfIntersectingFacePairs zPairs;
        MaskTrial zTrial(c.iMask);
        zTrial.SetSelfIntersectingFacePairs(&zPairs);
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(AllFaces(), false, nullptr));
        // The extended bit switches on both the loop and the shell store, and a plain cube gives 0
        // for each. Without that bit the shell count stays at -1, meaning not stored.
        if (c.iMask & SP_CHECK_EXTENDED_SELF_INTERSECTION) {
            EXPECT_EQ(0, zTrial.StoredLoopCount());
            EXPECT_EQ(0, zTrial.StoredShellCount());
        } else {
            EXPECT_EQ(-1, zTrial.StoredShellCount());
        }
        if (c.bDeleteFace) {
            // Opening the closed cube leaves four edges with one face each. They form a loop with
            // no edge that was free before, so the free-edge test turns it down.
            ASSERT_EQ(0, ax_delfac(0, BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE).at(0)));
        }
        // Starts at -1 so that an expected 0 proves the call wrote it.
        int iReason = -1;
        EXPECT_EQ(c.bExpected, zTrial.IsAcceptableInternalShape(&iReason));
        EXPECT_EQ(c.iReason, iReason);
        EXPECT_EQ(c.bExpected, zTrial.IsAcceptableInternalShape(nullptr));
        EXPECT_EQ(0, zTrial.Terminate());
    }
}

TEST_F(KspBody4TryingFeatureRemovalTest, LooseEdgesAreDroppedBeforeTheCopyBack)
{
    MaskTrial zTrial(0);
    ASSERT_EQ(0, zTrial.Initialize());
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{vpzFace[0]}, false, nullptr));
    // A loose edge in the work body.
    {
        vuq::KacRollbackCurrentBody zWork(zTrial.GetWorkBody());
        axtest::BrepBodyBuilder b(zTrial.GetWorkBody());
        b.AddLineEdge(b.AddVertex({3, 3, 3}), b.AddVertex({4, 3, 3}));
    }
    // The copied face brings four vertices and the loose edge two more, so six are expected.
    ASSERT_EQ(2, BrepCount(zTrial.GetWorkBody(), AX_LIST_BODY_VERTEX) - 4);
    bool bUpdate = false;
    ASSERT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
    EXPECT_TRUE(bUpdate);
    ASSERT_EQ(0, zTrial.UpdateResult());
    // The loose edge went before the copy back; the face's four stay.
    EXPECT_EQ(4, BrepCount(zTrial.GetWorkBody(), AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, zTrial.Terminate());
    // Twelve is the cube's own edge count, so the copy back neither carried the loose edge over
    // nor doubled the edges of the replaced face.
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

} // namespace
