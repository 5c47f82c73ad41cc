// The top-level elements of a body: volumes first, then what is isolated.
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BodyContentsTest : public axtest::BrepCubeFixture {};

TEST_F(BodyContentsTest, VolumesThenIsolatedElements)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    // These vertices belong to no edge or face, which is what makes them top-level elements.
    AX_ELEMENT* pzFirst = zBuilder.AddVertex({5, 5, 5});
    AX_ELEMENT* pzSecond = zBuilder.AddVertex({6, 5, 5});
    char acName[80] = "kept";
    int n = -1;
    char* acType = nullptr;
    AX_ELEMENT** apzElement = nullptr;
    ASSERT_EQ(0, ax_GetBodyData(m_pzBody, acName, &n, &acType, &apzElement));
    // One cube volume plus two vertices; the cube's own faces, edges and vertices are not counted.
    ASSERT_EQ(3, n);
    EXPECT_EQ((std::vector<char>{AX_TYPE_VOLUME, AX_TYPE_VERTEX, AX_TYPE_VERTEX}), std::vector<char>(acType, acType + n));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vVolume[0], pzFirst, pzSecond}),
              std::vector<AX_ELEMENT*>(apzElement, apzElement + n));
    // ax_free takes the address of a void pointer, so each typed array is passed through pv.
    void* pv = acType;
    ax_free(&pv);
    pv = apzElement;
    ax_free(&pv);

    // Reset so that the 3 below can only come from the second call.
    n = -1;
    ASSERT_EQ(0, ax_gtgrdt(m_pzBody, nullptr, &n, nullptr, nullptr)) << "the count alone";
    EXPECT_EQ(3, n);
    QrvErrorLogScope log;
    // The null count is tested before the body is used, so a valid body still gives 1.
    EXPECT_EQ(1, ax_GetBodyData(m_pzBody, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(log.Has("ax_GetBodyData", "NULL Input"));
    // With no name buffer the name step is skipped, so the null body is first refused by
    // ax_GetAllVolume, row 0 of the table, which gives 2.
    EXPECT_EQ(2, ax_GetBodyData(nullptr, nullptr, &n, nullptr, nullptr));
}

} // namespace
