#include "vuq_cleaner/representation_fix/ax_AvoidCptConcentratedAll.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace axtest;

class AvoidCptConcentratedTest : public BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
};

// The first edge, (0,0,0) to (1,0,0), as a cubic whose second control point
// crowds onto its start.
void GiveCrowdedCubic(AX_ELEMENT* pEdge)
{
    const double adCpnt[16] = {0, 0, 0, 1, 1e-7, 0, 0, 1, 0.6, 0.2, 0, 1, 1, 0, 0, 1};
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 4, adCpnt, adKnot, 3, 0, &pz));
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    ASSERT_EQ(0, ax_UpdateCurveGeometry(pCurve, pz));
    nwFreNbs(&pz);
}

// With every face and edge marked forbid-change, both passes answer -100
// for each mode and approximation choice, their body forms walk on with 0,
// and every curve and surface is as it was.
TEST_F(AvoidCptConcentratedTest, ForbidChangeElementsAreLeftAlone)
{
    GiveCrowdedCubic(m_zCube.vEdge[0]);
    MarkAllForbidChange(m_zCube);
    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    AX_ELEMENT* pTSur = m_zCube.vTSur[0];
    struct Case {
        const char* acName;
        AX_CPT_CONCENTRATED zWork;
        int iValue;  // the body form's pass
        std::function<int(int64_t)> fnElement;
    } const aCase[] = {
        {"curve, mode 1", {1, 1}, 1, [&](int64_t l) { return st_AvoidCurveWithCptConcentrated(pEdge, l); }},
        {"curve, mode 2", {0, 2}, 2, [&](int64_t l) { return st_AvoidCurveWithCptConcentrated(pEdge, l); }},
        {"surface, mode 1", {1, 1}, 1, [&](int64_t l) { return st_AvoidSurfaceWithCptConcentrated(pTSur, l); }},
        {"surface, mode 3", {0, 3}, 3, [&](int64_t l) { return st_AvoidSurfaceWithCptConcentrated(pTSur, l); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<GeometrySnapshot> vBefore = SnapAll(m_zCube);
        EXPECT_EQ(-100, c.fnElement(reinterpret_cast<int64_t>(&c.zWork)));
        EXPECT_EQ(0, ax_AvoidCptConcentratedInBody(Body(), c.iValue, 0));
        EXPECT_TRUE(vBefore == SnapAll(m_zCube));
    }
}

}  // namespace
