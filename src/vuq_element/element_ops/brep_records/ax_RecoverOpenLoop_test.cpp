/*
 * Builds a square face whose loop can be left open at one corner and checks that the recovery
 * closes that joint only when the gap is below the tolerance. ax_dblpcl serves as a probe before
 * and after the call, while vertex counts and shared vertex pointers confirm the merge itself. The
 * body, face and model entry points are each run, and the first two also with null.
 */
#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoop.h"

#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A unit square in z = 0 whose last edge starts dGap beside the vertex
// where the third edge ends (0: at that very vertex).
class OpenSquareTest : public axtest::BrepBodyFixture {
protected:
    // Makes a new body at each call and overwrites the handles, so one test can run several cases
    // in a row.
    void Build(double dGap)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* v0 = zBuilder.AddVertex({0, 0, 0});
        AX_ELEMENT* v1 = zBuilder.AddVertex({1, 0, 0});
        AX_ELEMENT* v2 = zBuilder.AddVertex({1, 1, 0});
        AX_ELEMENT* v3 = zBuilder.AddVertex({0, 1, 0});
        // A gap gives a fifth vertex and a zero gap reuses v3. The joint between the third and
        // fourth edge is the only one that can be open, since the other edges share their vertices
        // by construction.
        AX_ELEMENT* v3b = dGap > 0 ? zBuilder.AddVertex({dGap, 1, 0}) : v3;
        m_apEdge[0] = zBuilder.AddLineEdge(v0, v1);
        m_apEdge[1] = zBuilder.AddLineEdge(v1, v2);
        m_apEdge[2] = zBuilder.AddLineEdge(v2, v3);
        m_apEdge[3] = zBuilder.AddLineEdge(v3b, v0);
        m_pFace = zBuilder.AddPlanarFace(
            nullptr, {{m_apEdge[0], 1}, {m_apEdge[1], 1}, {m_apEdge[2], 1}, {m_apEdge[3], 1}});
        m_pLoop = zBuilder.Handles().vLoop.back();
    }

    AX_ELEMENT* EndOf(AX_ELEMENT* pEdge) const { return axtest::BrepBodyBuilder::EndOf(pEdge); }
    AX_ELEMENT* StartOf(AX_ELEMENT* pEdge) const { return axtest::BrepBodyBuilder::StartOf(pEdge); }

    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_apEdge[4] = {};
    AX_ELEMENT* m_pFace = nullptr;
    AX_ELEMENT* m_pLoop = nullptr;
};

TEST_F(OpenSquareTest, JointsCloserThanTheToleranceAreJoined)
{
    // Model tolerance 0 is 0.01.
    struct Case {
        const char* acName;
        double dGap;
        bool bOpenAfter;
        int nVertices;
    };
    // Against the limit 0.01, a gap of 0.004 takes the body from five vertices to four, while 0.01
    // and 0.015 leave five. The zero gap starts with four and must not lose one.
    const Case azCase[] = {
        {"0.4 tolerances apart: joined", 0.004, false, 4},
        {"1.0 tolerance apart: stays open", 0.01, true, 5},
        {"1.5 tolerances apart: stays open", 0.015, true, 5},
        {"already shared", 0.0, false, 4},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        Build(z.dGap);
        // -1 is neither of the expected answers, so a call that leaves bFound untouched fails the
        // check.
        int bFound = -1;
        int32_t iId1 = 0, iId2 = 0;
        ASSERT_EQ(0, ax_dblpcl(m_pLoop, &bFound, &iId1, &iId2));
        EXPECT_EQ(z.dGap > 0 ? 1 : 0, bFound);
        if (z.dGap > 0) {
            // The probe names the open joint by the ids of the two edges that meet there, the
            // earlier one first.
            EXPECT_EQ(axtest::BrepIdOf(m_apEdge[2]), iId1);
            EXPECT_EQ(axtest::BrepIdOf(m_apEdge[3]), iId2);
        }

        ASSERT_EQ(0, ax_RecoverOpenLoopInBody(m_pzBody));

        EXPECT_EQ(z.nVertices, axtest::BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
        // Compares pointers, not coordinates: a closed joint is one vertex record used by both
        // edges.
        EXPECT_EQ(!z.bOpenAfter, EndOf(m_apEdge[2]) == StartOf(m_apEdge[3]));
        ASSERT_EQ(0, ax_dblpcl(m_pLoop, &bFound, &iId1, &iId2));
        EXPECT_EQ(z.bOpenAfter ? 1 : 0, bFound);
        // The vertex that stays is the later uv-curve's start.
        if (!z.bOpenAfter && z.dGap > 0) {
            // The third edge ended at x = 0 and the fourth started at x = dGap, so x tells which
            // of the two vertices survived.
            const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(StartOf(m_apEdge[3]));
            EXPECT_DOUBLE_EQ(z.dGap, p[0]);
        }
    }
}

TEST_F(OpenSquareTest, TheModelWalkAndTheFaceFormCloseTheSameJoint)
{
    Build(0.004);
    ASSERT_EQ(0, ax_RecoverOpenLoopInFace(m_pFace));
    EXPECT_EQ(EndOf(m_apEdge[2]), StartOf(m_apEdge[3]));
    Build(0.004);
    // The model walk visits loaded bodies, so the load flag is set before the call.
    ASSERT_EQ(0, ax_SetBodyLoadF(m_pzBody, 1));
    ASSERT_EQ(0, ax_RecoverOpenLoop());
    EXPECT_EQ(EndOf(m_apEdge[2]), StartOf(m_apEdge[3]));
}

TEST_F(OpenSquareTest, NullInputsAreRefused)
{
    EXPECT_EQ(1, ax_RecoverOpenLoopInBody(nullptr));
    EXPECT_EQ(1, ax_RecoverOpenLoopInFace(nullptr));
}

} // namespace
