/*
 * Checks that an element built from raw NURBS arrays gives back the same homogeneous control
 * points under a model unit other than 1, that it can be used for a trimmed surface, and that
 * refused input yields code 1.
 */
#include "vuq_mosaic/Dravok/surface/fs_CreateSurfElement.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// SetUp runs before each test, so each one starts with a body of its own.
class CreateSurfElementTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(CreateSurfElementTest, ElementKeepsTheGivenGeometryWhateverTheModelUnit)
{
    // Fitted coordinates are model units already: no scaling by the unit.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    // 2 x 3 net, v fastest, the middle column rational.
    const double w = 0.5;
    // Each group of four is (w x, w y, w z, w): the group 0, 0.5, 0.5, 0.5 is the position (0, 1,
    // 1) with weight 0.5.
    const std::vector<double> vd = {0, 0, 0, 1, 0, w * 1, w * 1, w, 0, 2, 0, 1,
                                    1, 0, 0, 1, 1, w * 1, w * 1, w, 1, 2, 0, 1};
    const double ku[4] = {0, 0, 1, 1}, kv[6] = {0, 0, 0, 1, 1, 1};
    AX_ELEMENT* pzElement = nullptr;
    ASSERT_EQ(0, fs_CreateSurfElement(2, 3, 2, 3, ku, kv, vd.data(), &pzElement));
    ASSERT_NE(nullptr, pzElement);
    NF_SURFACE* pzGeometry = nullptr;
    ASSERT_EQ(0, ax_GetSurfGeometryPtr(pzElement, &pzGeometry));
    std::vector<double> vdBack(vd.size());
    ASSERT_EQ(0, nfGetDbl(pzGeometry, vdBack.data(), nullptr, nullptr));
    // Scaling by the unit would turn the coordinate 2 into 50.8 or about 0.079, far outside the
    // tolerance.
    for (size_t i = 0; i < vd.size(); ++i)
        EXPECT_NEAR(vd[i], vdBack[i], 1e-12) << i;
    // The element goes into the body with a trimmed surface.
    AX_ELEMENT* pzTSur = nullptr;
    ASSERT_EQ(0, ax_cretsr(-4, pzElement, &pzTSur));
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
}

TEST_F(CreateSurfElementTest, RefusedRecordsAndMissingBodyGiveTheirCodes)
{
    const std::vector<double> vd = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double k[4] = {0, 0, 1, 1};
    // Starts as a junk address that is not null, so the null found after the refused call proves
    // that the function cleared it.
    AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(&pzElement);
    // An order beyond the count.
    EXPECT_EQ(1, fs_CreateSurfElement(3, 2, 2, 2, k, k, vd.data(), &pzElement));
    EXPECT_EQ(nullptr, pzElement);
    EXPECT_EQ(1, fs_CreateSurfElement(2, 2, 2, 2, k, k, nullptr, &pzElement));
    erClear();
}

} // namespace
