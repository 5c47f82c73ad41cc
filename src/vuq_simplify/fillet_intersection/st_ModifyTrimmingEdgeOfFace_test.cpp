// Failures of the re-trimming by an intersection chain, injected part-way
// on the filleted box: the loops are as they were before the failing call.
#include "vuq_simplify/fillet_intersection/st_ModifyTrimmingEdgeOfFace.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_intersection/FilletStepFailureTestSupport.h"
#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char* const MODIFY = "st_ModifyTrimmingEdgeOfFace";

class ModifyTrimmingFailureTest : public rmtest::RemoveFacesFixture {
protected:
    // The filleted box of radius 0.25, recognised; its fillet-face attribute.
    AX_ELEMENT* RecognisedBox()
    {
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        EXPECT_NE(nullptr, pzFillet);
        EXPECT_EQ(0, sp_CheckAllFilletInBody3(Body(), 0.2, 1.0, 20.0, 0, 1));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
        return pzAttr;
    }
};

// The code of the first record under acName; -1 without one.
int LoggedCode(const char* acName)
{
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        if (std::strncmp(QrvErrorLogScope::Entry(i).acName, acName, ER_NAME_SIZE - 1) == 0)
            return QrvErrorLogScope::Entry(i).iCode;
    return -1;
}

// Each side of the fillet is one chain (the first side runs with the
// neighbour's loop, the second against it). A step made to fail part-way
// ends the rebuilding with the step's code, and the body is as the failing
// call found it: the same elements, every loop and edge with its uv
// curves, no faceless, open or doubled loop. Before the change the
// failures at the insertion, at the taking-out of the replaced uv curve
// and after the new face was made left doubled or open loops behind.
TEST_F(ModifyTrimmingFailureTest, AStepFailedPartWayLeavesTheLoopsAsTheCallFoundThem)
{
    struct Case {
        const char* acName;
        int bNewFace;
        const char* acOperation;
        int iStep;
        int nth;
        int iCode;  // logged under the re-trimming
    };
    const Case aCase[] = {
        {"direction of the first chain", 0, MODIFY, 11, 1, 11},
        {"replaced uv curves listed", 0, MODIFY, 14, 1, 14},
        {"replaced uv curve taken out", 0, MODIFY, 14, 2, 14},
        {"replaced uv curve of the second chain taken out", 0, MODIFY, 14, 4, 14},
        {"trimmed surface", 0, MODIFY, 15, 1, 15},
        {"second uv curve made, with the loop", 0, MODIFY, 21, 2, 21},
        {"second uv curve linked, with the loop", 0, MODIFY, 22, 2, 22},
        {"last uv curve linked, with the loop", 0, MODIFY, 22, 3, 22},
        {"second uv curve made, against the loop", 0, MODIFY, 31, 2, 31},
        {"second uv curve linked, against the loop", 0, MODIFY, 32, 2, 32},
        {"cut-off part made", 1, MODIFY, 61, 1, 61},
        {"cut-off part of the second chain made", 1, MODIFY, 61, 2, 61},
        {"cut-off part: second uv curve linked", 1, MODIFY, 22, 2, 22},
        {"cut-off part: second uv curve linked against the loop", 1, MODIFY, 32, 2, 32},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzAttr = RecognisedBox();
        ASSERT_NE(nullptr, pzAttr);
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        fictest::StepFailurePlan zPlan;
        zPlan.acOperation = c.acOperation;
        zPlan.iStep = c.iStep;
        zPlan.nth = c.nth;
        zPlan.acPictureOperation = MODIFY;
        zPlan.iPictureStep = 11;
        zPlan.pzBody = Body();
        {
            fictest::ScopedStepFailure zHook(&zPlan);
            QrvErrorLogScope zLog;
            EXPECT_NE(0, st_RebuildSharpEdgeByRecognizedFeature(adTol, 0.01, 1.0, pzAttr, 0, c.bNewFace));
            EXPECT_EQ(c.iCode, LoggedCode(MODIFY));
        }
        ASSERT_EQ(1, zPlan.nFailed) << "the step was not reached";
        ASSERT_TRUE(zPlan.bPictured);
        const fictest::BodyPicture zAfter = fictest::BodyPicture::Of(Body());
        EXPECT_EQ(zPlan.zPicture, zAfter);
        EXPECT_EQ(0, zAfter.nOpen);
        EXPECT_EQ(0, zAfter.nDoubled);
        EXPECT_EQ(0, zAfter.nFaceless);
    }
}

// The replaced uv curve leaves the loop before it is deleted: when its
// deletion fails the chain stands closed in its place.
TEST_F(ModifyTrimmingFailureTest, AFailedDeletionOfTheReplacedUvcLeavesTheLoopClosed)
{
    AX_ELEMENT* pzAttr = RecognisedBox();
    ASSERT_NE(nullptr, pzAttr);
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    fictest::StepFailurePlan zPlan;
    zPlan.acOperation = "st_RemoveUnnecessaryUvcInRelatedFace";
    zPlan.iStep = 12;
    {
        fictest::ScopedStepFailure zHook(&zPlan);
        QrvErrorLogScope zLog;
        EXPECT_NE(0, st_RebuildSharpEdgeByRecognizedFeature(adTol, 0.01, 1.0, pzAttr, 0, 0));
        EXPECT_EQ(14, LoggedCode(MODIFY));
    }
    ASSERT_EQ(1, zPlan.nFailed);
    const fictest::BodyPicture zAfter = fictest::BodyPicture::Of(Body());
    EXPECT_EQ(0, zAfter.nOpen);
    EXPECT_EQ(0, zAfter.nDoubled);
    EXPECT_EQ(0, zAfter.nFaceless);
}

} // namespace
