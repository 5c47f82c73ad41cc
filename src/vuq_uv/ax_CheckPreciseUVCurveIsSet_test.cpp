#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class PreciseUvCheckTest : public uvtest::UvFaceFixture {};

// A face is precise when every UV curve holds precise geometry: one rough
// curve or one without geometry is enough to say no.
TEST_F(PreciseUvCheckTest, OneRoughOrMissingCurveMakesTheFaceNotPrecise)
{
    NewCylinderFace(2.0, 3.0);
    const double adTol[3] = {1e-4, 1e-12, 1e-3};
    QrvErrorLogScope zLog;
    int fPrecise = -1;
    ASSERT_EQ(0, ax_CheckPreciseUVCurveIsSet(m_pFace, &fPrecise));
    EXPECT_EQ(0, fPrecise);
    ASSERT_EQ(0, ax_CreateUVCurveOnFace(adTol, 1e-3, m_pFace));
    ASSERT_EQ(0, ax_CheckPreciseUVCurveIsSet(m_pFace, &fPrecise));
    EXPECT_EQ(1, fPrecise);
    AX_ELEMENT* pUvc = UvcsOf(m_vLoop.at(0)).at(2);
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, 2));
    ASSERT_EQ(0, ax_CheckPreciseUVCurveIsSet(m_pFace, &fPrecise));
    EXPECT_EQ(0, fPrecise);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
    ASSERT_EQ(0, ax_CheckPreciseUVCurveIsSet(m_pFace, &fPrecise));
    EXPECT_EQ(0, fPrecise);
    EXPECT_EQ(1, ax_CheckPreciseUVCurveIsSet(nullptr, &fPrecise));
}

} // namespace
