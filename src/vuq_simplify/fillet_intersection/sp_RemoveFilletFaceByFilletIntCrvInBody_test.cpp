// The removal of fillet faces through their intersection curves on a built
// box: a side uv curve is replaced by its path, the fillet face named by
// the curves goes once, a fillet face no curve names stays, and a body
// without adjacent surfaces keeps its faces and loops.
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvPathTestSupport.h"
#include "vuq_simplify/fillet_recognition/sp_GetRelatedFeatureAttr.h"

#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using RemoveFilletByIntCrvTest = fictest::FilletIntCrvPathTest;

TEST_F(RemoveFilletByIntCrvTest, TheSideTakesThePathAndTheNamedFilletFaceGoes)
{
    struct Case {
        const char* acName;
        bool bCurves;
        int nFaceAfter;
        size_t nFrontEdgesAfter;
    };
    const Case aCase[] = {
        {"curves with an adjacent surface", true, 5, 5},
        {"no adjacent surface anywhere", false, 6, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        // A second fillet face that no curve names.
        AX_ELEMENT* pzOther = nullptr;
        AX_ELEMENT* const apzEnd[2] = {nullptr, nullptr};
        ASSERT_EQ(0, sp_CreateFilletFaceAttr(m_zBox.vFace[3], 1, 1.0, 1.0, 1.0, 0.0, 0.0, 0, nullptr, 0, nullptr,
                                             apzEnd, 0, &pzOther));
        if (c.bCurves) {
            mox::KxmAttribute* pzM = Con({5, 0, 3});
            mox::KxmAttribute* pzTail = Con({10, 0, 0}, m_pzV1);
            mox::KxmAttribute* pzK1 = Curve(SP_FILLET_INT_CRV_SIMPLE, m_pzC0, pzM);
            Curve(SP_FILLET_INT_CRV_SIMPLE, pzM, pzTail);
            AdjacentSurfaceOn(pzK1);
        }
        AX_ELEMENT* pzKeep = UseOf(m_zBox.vEdge[9], m_zBox.vFace[2]);
        ASSERT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), 6);

        EXPECT_EQ(0, sp_RemoveFilletFaceByFilletIntCrvInBody(m_pzBody, 0.05, 5.0, 10.0));
        EXPECT_EQ(axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE), c.nFaceAfter);
        const std::vector<AX_ELEMENT*> vFront = LoopEdges(pzKeep);
        EXPECT_EQ(vFront.size(), c.nFrontEdgesAfter);
        if (c.bCurves) {
            EXPECT_EQ(std::count(vFront.begin(), vFront.end(), m_zBox.vEdge[0]), 0) << "the side edge left the loop";
        }
        AX_ELEMENT* pzStill = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(m_zBox.vFace[3], &pzStill));
        EXPECT_EQ(pzStill, pzOther);
    }
}

} // namespace
