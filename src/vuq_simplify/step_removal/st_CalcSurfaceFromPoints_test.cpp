/*
 * Builds one holed plate as a boundary model, asks for the opposite uv curves of each edge on one
 * of its side faces, and then counts the pair attributes left on the body. The fixture keeps the
 * body pointer because that count walks the body's own attribute list.
 */
#include "vuq_simplify/step_removal/st_CalcSurfaceFromPoints.h"

#include "vuq_simplify/step_removal/FaceApproximationTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_utility/ax_Memory.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

namespace {

class PointNormals : public axtest::BrepBodyFixture {
protected:
    void TearDown() override
    {
        // Clears the error stack first, so that entries left by a query do not reach the next
        // test.
        erClear();
        BrepBodyFixture::TearDown();
    }
    _AX_BODY* m_pzBody = nullptr;
    size_t PairAttributes() const
    {
        // Other attribute types on the body are passed over, so only leftovers of the opposite
        // search count.
        size_t n = 0;
        for (AX_ELEMENT* p : axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(static_cast<AX_RECORD_HEAD*>(m_pzBody)), AX_LIST_BODY_ATTRIBUTE)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(p, &iType));
            n += iType == AX_SP_OPPOSITE_UVC_PAIR ? 1 : 0;
        }
        return n;
    }
};

// The plate's outer side faces are strips 4 long and 1 high: across one,
// the top edge faces the bottom edge. The search's pair attributes are work
// of the query and do not stay on the body.
TEST_F(PointNormals, OppositeUvCurvesOfAStripLeaveNoPairBehind)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    steptest::BuiltBody z = steptest::AddPolyhedron(b, apxtest::HoledPlate(4, 1, 1.5, 2.5));
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    AX_ELEMENT* pzSide = z.Face(8);
    AX_ELEMENT* pzLoop = nullptr;
    ASSERT_EQ(0, ax_GetFaceFirstLoop(pzSide, &pzLoop));
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC);
    ASSERT_EQ(4u, vUvc.size());
    size_t nFound = 0;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, st_GetOppositeUvcInLoop(pzUvc, &n, &apz));
        nFound += static_cast<size_t>(n);
        void* pv = apz;
        ax_free(&pv);
    }
    // Without this check the zero below would also hold for a search that found nothing. The sum
    // runs over all four curves, so one side with a partner is enough.
    EXPECT_GT(nFound, 0u);
    EXPECT_EQ(0u, PairAttributes());
}

} // namespace
