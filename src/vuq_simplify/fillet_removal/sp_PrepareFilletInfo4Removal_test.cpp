// The bookkeeping around the preparation of fillets, on a cuboid from the
// kernel's creator: the newest edge at or below an id, and the uv-curve
// pairs of loops crossing themselves (none on a box, and the old records
// go first).
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/shell_path_extrusion/ax_ExtrudeFaceToSolid.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PrepareFilletsTest : public rmtest::RemoveFacesFixture {
protected:
    void Box()
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const double o[3] = {0, 0, 0}, u[3] = {2, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
        AX_ELEMENT *pzShell = nullptr, *pzBottom = nullptr, *pzTop = nullptr;
        ASSERT_EQ(0, ax_CreateCuboidInVolume2(b.AddVolume(), o, u, v, n, &pzShell, &pzBottom, &pzTop));
    }
    static int32_t Id(AX_ELEMENT* pz)
    {
        int32_t i = -1;
        EXPECT_EQ(0, ax_getidx(pz, &i));
        return i;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(PrepareFilletsTest, LastExistingEdgeAtOrBelowAnId)
{
    Box();
    int32_t iMax = 0;
    for (AX_ELEMENT* pz : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE))
        iMax = std::max(iMax, Id(pz));
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, st_GetLastExistingEdge(iMax + 5, &pzEdge));
    ASSERT_NE(nullptr, pzEdge);
    EXPECT_EQ(iMax, Id(pzEdge));
    ASSERT_EQ(0, st_GetLastExistingEdge(iMax, &pzEdge));
    EXPECT_EQ(iMax, Id(pzEdge));
    pzEdge = Body();
    ASSERT_EQ(0, st_GetLastExistingEdge(0, &pzEdge));
    EXPECT_EQ(nullptr, pzEdge);
}

TEST_F(PrepareFilletsTest, NoSelfIntersectingLoopsOnABox)
{
    Box();
    // A stale record of the loop check goes before the check runs.
    int iMaxAttr = 0;
    ASSERT_EQ(0, ax_MaxAttrIdBody(Body(), &iMaxAttr));
    AX_ELEMENT* pzStale = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(iMaxAttr + 1, 111, Body(), &pzStale));
    int nPair = -1;
    AX_ELEMENT** apzPair = reinterpret_cast<AX_ELEMENT**>(Body());
    ASSERT_EQ(0, st_GetIntersectUvcPairInBody(Body(), &nPair, &apzPair));
    EXPECT_EQ(0, nPair);
    EXPECT_EQ(nullptr, apzPair);
    EXPECT_EQ(0, rmtest::AttributeTypes(m_pzBody)[111]);
}

} // namespace
