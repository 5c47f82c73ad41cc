// The crossing records of loops and edge curves read back what was
// written, on the UV curves and edges of a factory cube.
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

// Adds a lookup by edge number to the cube, because the tests need two UV curves that lie in the
// same loop.
class CrossingRecordTest : public axtest::BrepCubeFixture {
protected:
    // The UV curve of the cube's edge i in the front face's loop.
    AX_ELEMENT* FrontUvc(int iEdge) const
    {
        // Only the loop of face 2 is searched. The at() calls throw on a bad index instead of
        // reading past the end.
        AX_ELEMENT* pLoop = axtest::BrepListOf(m_zCube.vFace.at(2), AX_LIST_FACE_LOOP).at(0);
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            AX_ELEMENT* pEdge = nullptr;
            if (ax_GetUvcEdge(pUvc, &pEdge) == 0 && pEdge == m_zCube.vEdge.at(static_cast<size_t>(iEdge)))
                return pUvc;
        }
        ADD_FAILURE() << "edge " << iEdge << " is not on the front face";
        return nullptr;
    }
};

// A record of another check is refused by each getter.
TEST_F(CrossingRecordTest, WrittenRecordsReadBack)
{
    // Edges 0 and 9 both border the front face, so pA and pB share a loop, which the
    // self-intersection record requires.
    AX_ELEMENT* pA = FrontUvc(0);
    AX_ELEMENT* pB = FrontUvc(9);
    // Two pairs of parameters. One third has no finite decimal form, so it reads back equal only
    // if the record keeps full precision.
    const double ad[4] = {0.125, 0.5, 1.0 / 3.0, 0.875};
    AX_ELEMENT* pSelf = nullptr;
    AX_ELEMENT* pLoops = nullptr;
    AX_ELEMENT* pNone = nullptr;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ck_SetErrorLoopSelfIntersect(pA, pB, 2, ad, &pSelf));
    // Tries two edge cases at once: the same UV curve in both places, and a count of -1 without an
    // array, which must come back as -1 and null.
    ASSERT_EQ(0, ck_SetErrorLoopsIntersect(pA, pA, -1, nullptr, &pNone));
    ASSERT_EQ(0, ck_SetErrorLoopsIntersect(pB, pA, 1, ad, &pLoops));
    ASSERT_EQ(0, ck_SetErrorCurveSelfInt(m_zCube.vEdge[0], 2, ad, &pCurve));

    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    int n = 0;
    double* pd = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoLoopSelfIntersect(pSelf, apzUvc, &n, &pd));
    EXPECT_EQ(pA, apzUvc[0]);
    EXPECT_EQ(pB, apzUvc[1]);
    ASSERT_EQ(2, n);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(ad[i], pd[i]);
    // Each getter hands out a new array, so this one is freed before pd is used again.
    ax_free(reinterpret_cast<void**>(&pd));

    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersect(pNone, apzUvc, &n, &pd));
    EXPECT_EQ(pA, apzUvc[0]);
    EXPECT_EQ(pA, apzUvc[1]);
    EXPECT_EQ(-1, n);
    EXPECT_EQ(nullptr, pd);

    ASSERT_EQ(0, ck_GetErrorInfoLoopsIntersect(pLoops, apzUvc, &n, &pd));
    EXPECT_EQ(pB, apzUvc[0]);
    EXPECT_EQ(pA, apzUvc[1]);
    ASSERT_EQ(1, n);
    // The count is in pairs, so a record with one pair holds the first two values of ad.
    EXPECT_DOUBLE_EQ(0.125, pd[0]);
    EXPECT_DOUBLE_EQ(0.5, pd[1]);
    ax_free(reinterpret_cast<void**>(&pd));

    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSelfInt(pCurve, &pEdge, &n, &pd));
    EXPECT_EQ(m_zCube.vEdge[0], pEdge);
    ASSERT_EQ(2, n);
    EXPECT_DOUBLE_EQ(ad[3], pd[3]);
    ax_free(reinterpret_cast<void**>(&pd));

    // The calls from here on fail on purpose, and the scope takes up what they log.
    QrvErrorLogScope zLog;
    EXPECT_EQ(12, ck_GetErrorInfoLoopSelfIntersect(pLoops, apzUvc, &n, &pd));
    EXPECT_EQ(12, ck_GetErrorInfoLoopsIntersect(pSelf, apzUvc, &n, &pd));
    EXPECT_EQ(12, ck_GetErrorInfoCurveSelfInt(pSelf, &pEdge, &n, &pd));
    EXPECT_EQ(1, ck_GetErrorInfoLoopSelfIntersect(pSelf, nullptr, &n, &pd));
    // Two UV curves of different loops share no self-intersection record.
    AX_ELEMENT* pOther = axtest::BrepListOf(axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).at(0),
                                            AX_LIST_LOOP_UVC)
                             .at(0);
    // pA lies in the loop of face 2 and pOther in that of face 0.
    EXPECT_EQ(13, ck_SetErrorLoopSelfIntersect(pA, pOther, 1, ad, nullptr));
}

// A setter that fails once its record exists (pairs counted but not given)
// leaves no half-made record for a later scan to take as a finding.
TEST_F(CrossingRecordTest, AFailedRecordIsNotLeftBehind)
{
    AX_ELEMENT* pA = FrontUvc(0);
    AX_ELEMENT* pB = FrontUvc(9);
    // Counts the records of one type in the cube's body. n starts at -1, so a call that leaves it
    // alone is not mistaken for an empty result.
    const auto Records = [this](int iType) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(m_pzBody), iType, &n, &apz));
        ax_free(reinterpret_cast<void**>(&apz));
        return n;
    };
    QrvErrorLogScope zLog;
    // Starts as a valid pointer, so the test can see that the failing setter clears its output.
    AX_ELEMENT* pOut = pA;
    EXPECT_NE(0, ck_SetErrorLoopSelfIntersect(pA, pB, 2, nullptr, &pOut));
    EXPECT_EQ(nullptr, pOut);
    EXPECT_EQ(0, Records(AX_CHECK_LOOP_SELF_INTERSECT));
    // The same failure without an output pointer: the cleanup must not depend on the caller asking
    // for the record.
    EXPECT_NE(0, ck_SetErrorLoopsIntersect(pA, pB, 2, nullptr, nullptr));
    EXPECT_EQ(0, Records(AX_CHECK_LOOPS_INTERSECT));
    EXPECT_NE(0, ck_SetErrorCurveSelfInt(m_zCube.vEdge[0], 2, nullptr, nullptr));
    EXPECT_EQ(0, Records(AX_CHECK_CURVE_SELF_INT));
}

}  // namespace
