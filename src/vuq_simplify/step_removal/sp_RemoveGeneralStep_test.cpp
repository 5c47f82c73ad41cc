#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"

#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_ReplaceFaceOfGeneralStepAttr.h"
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using steptest::SteppedBlock;

int DummyChooser(AX_ELEMENT*, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    return 0;
}

class RemoveGeneralStepTest : public steptest::StepFixture {
protected:
    // The block's step as recognition records it: the wall, the upper top
    // (convex side) and the lower top (concave side).
    AX_ELEMENT* StepOf(const SteppedBlock& z)
    {
        const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, z.dStepHeight,
                                              aadLoc, &pzAttr));
        return pzAttr;
    }
};

TEST_F(RemoveGeneralStepTest, GivenFaceKeepsItsSideAndTheBlockBecomesThePlainBlock)
{
    // Removing toward the lower side fills the step up, toward the upper
    // side cuts it down: the wall and the target side go, and the faces
    // beside the opening are extended over it (the kept top across, the
    // end face and the two side faces up or down to it), so the result is
    // a plain block of six faces without a slanted face.
    struct Case {
        const char* acName;
        bool bGiveUpperTop;
        double dVolumeChange;
        double dHeight;
    };
    const steptest::SteppedBlockSize s;
    const Case aCase[] = {
        {"upper top kept", true, (s.L - s.a) * s.d * (s.H - s.h), s.H},
        {"lower top kept", false, -s.a * s.d * (s.H - s.h), s.h},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        const SteppedBlock z = steptest::AddSteppedBlock(b, s);
        ASSERT_TRUE(axtest::CheckClosedShell(b.Body()));
        AX_ELEMENT* pzAttr = StepOf(z);
        ASSERT_NE(nullptr, pzAttr);
        sp_SetFunctionToGetPriorFace(DummyChooser);
        const SP_PRIOR_FACE_FUNCTION pfBefore = sp_GetFunctionToGetPriorFace();
        EXPECT_EQ(0, sp_RemoveGeneralStep(pzAttr, c.bGiveUpperTop ? z.pzUpperTop : z.pzLowerTop, -1));
        EXPECT_EQ(pfBefore, sp_GetFunctionToGetPriorFace());
        sp_RestoreFunctionToGetPriorFace();
        EXPECT_TRUE(sp_OtherSideFaceSet().empty());
        EXPECT_TRUE(axtest::CheckClosedShell(b.Body()));
        EXPECT_EQ(6, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(b.Body(), AX_LIST_BODY_FACE)) {
            EXPECT_NE(z.pzWall, pzFace);
            EXPECT_NE(c.bGiveUpperTop ? z.pzLowerTop : z.pzUpperTop, pzFace);
        }
        EXPECT_NEAR(z.dVolume + c.dVolumeChange, steptest::PlanarBodyVolume(b.Body()), 1e-9);
        // Every corner lies in the plain block L x d x height, and so does
        // its far corner over the removed step.
        bool bFarCorner = false;
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(b.Body(), AX_LIST_BODY_VERTEX)) {
            double p[3] = {0, 0, 0};
            ASSERT_EQ(0, ax_GetVertexGeometry(pzVertex, p));
            const double adHigh[3] = {s.L, s.d, c.dHeight};
            for (int k = 0; k < 3; ++k) {
                EXPECT_GT(p[k], -1e-9) << k;
                EXPECT_LT(p[k], adHigh[k] + 1e-9) << k;
            }
            const double adFar[3] = {c.bGiveUpperTop ? s.L : 0.0, 0.0, c.dHeight};
            bFarCorner = bFarCorner || (std::fabs(p[0] - adFar[0]) < 1e-9 && std::fabs(p[1] - adFar[1]) < 1e-9 &&
                                        std::fabs(p[2] - adFar[2]) < 1e-9);
        }
        EXPECT_TRUE(bFarCorner);
    }
}

TEST_F(RemoveGeneralStepTest, MarkedStepOrForeignFaceRemovesNothing)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = steptest::AddSteppedBlock(b);
    AX_ELEMENT* pzAttr = StepOf(z);
    ASSERT_NE(nullptr, pzAttr);
    const int nFace = axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE);
    // The bottom face is on neither side.
    EXPECT_EQ(99, sp_RemoveGeneralStep(pzAttr, z.Face(0), -1));
    EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
    ASSERT_EQ(0, sp_MarkGeneralStepUnable2Remove(pzAttr));
    EXPECT_EQ(0, sp_RemoveGeneralStep(pzAttr, z.pzUpperTop, -1));
    EXPECT_EQ(nFace, axtest::BrepCount(b.Body(), AX_LIST_BODY_FACE));
    EXPECT_NEAR(z.dVolume, steptest::PlanarBodyVolume(b.Body()), 1e-9);
}

TEST_F(RemoveGeneralStepTest, WallsOnlyForAStepLowerThanTolerance6)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const SteppedBlock z = steptest::AddSteppedBlock(b);
    double dTol6 = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(6, &dTol6));
    const double aadLoc[2][3] = {{2, 1, 2}, {2, 1, 1}};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &z.pzWall, 1, &z.pzUpperTop, 1, &z.pzLowerTop, 0.5 * dTol6, aadLoc,
                                          &pzAttr));
    int nRemove = -1;
    AX_ELEMENT** apzRemove = nullptr;
    char bWallsOnly = 0;
    ASSERT_EQ(0, st_DetermineFaces2RemoveFromGeneralStepAttr(pzAttr, nullptr, -1, -1.0, &nRemove, &apzRemove, nullptr,
                                                             nullptr, &bWallsOnly, nullptr));
    ASSERT_EQ(1, nRemove);
    EXPECT_EQ(z.pzWall, apzRemove[0]);
    EXPECT_EQ(1, bWallsOnly);
    ax_free(reinterpret_cast<void**>(&apzRemove));
}

} // namespace

