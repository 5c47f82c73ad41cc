// Shells that enclose no volume, on factory-built shells: two coincident
// cubes in one shell pair off every face; a real cube keeps its flag.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveSmallShellAll.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class SmallShellTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzBody = NewBody();
    }
    AX_ELEMENT* Volume() { return axtest::BrepBodyBuilder(m_pzBody).AddVolume(); }
    // A shell of the volume holding the box from lo to hi, twice when
    // bTwice (each copy on edges of its own), its flag set.
    AX_ELEMENT* Shell(AX_ELEMENT* pVolume, const geotest::Point3& lo, const geotest::Point3& hi, bool bTwice,
                      int iFlag)
    {
        m_vBuilder.push_back(std::make_unique<pftest::PlanarFaceBuilder>());
        AX_ELEMENT* pShell = m_vBuilder.back()->AddShell(pVolume);
        m_vBuilder.back()->AddBoxFaces(pShell, lo, hi);
        if (bTwice) {
            m_vBuilder.push_back(std::make_unique<pftest::PlanarFaceBuilder>());
            m_vBuilder.back()->AddBoxFaces(pShell, lo, hi);
        }
        EXPECT_EQ(0, ax_SetShellOpenClose(pShell, iFlag));
        return pShell;
    }
    std::vector<AX_ELEMENT*> Shells() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_SHELL); }
    static int Flag(AX_ELEMENT* pShell)
    {
        int i = 7;
        EXPECT_EQ(0, ax_GetShellOpenClose(pShell, &i));
        return i;
    }
    std::vector<std::unique_ptr<pftest::PlanarFaceBuilder>> m_vBuilder;
    QrvErrorLogScope m_zLog;
};

TEST_F(SmallShellTest, ModeOneRemovesAHollowShellAndKeepsACubesFlag)
{
    Shell(Volume(), {0, 0, 0}, {1, 1, 1}, true, 1);
    AX_ELEMENT* pCube = Shell(Volume(), {3, 0, 0}, {4, 1, 1}, false, 0);
    ASSERT_EQ(2u, Shells().size());
    ASSERT_EQ(0, ax_RemoveSmallShellInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 1)) << axtest::ErrorStackText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pCube}), Shells());
    EXPECT_EQ(0, Flag(pCube)) << "the status check found it closed, the step puts its flag back";
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

TEST_F(SmallShellTest, ModeTwoTestsOnlyInnerShellsOfAllClosedVolumes)
{
    AX_ELEMENT* pVolume = Volume();
    AX_ELEMENT* pOuter = Shell(pVolume, {0, 0, 0}, {3, 3, 3}, false, 1);
    AX_ELEMENT* pInner = Shell(pVolume, {1, 1, 1}, {2, 2, 2}, true, 0);
    for (int iMode : {2, 0, 3}) {
        ASSERT_EQ(0, ax_RemoveSmallShellInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), iMode));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{pOuter, pInner}), Shells()) << "an open shell: mode " << iMode;
    }
    ASSERT_EQ(0, ax_SetShellOpenClose(pInner, 1));
    ASSERT_EQ(0, ax_RemoveSmallShellAll(2)) << axtest::ErrorStackText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pOuter}), Shells());
    EXPECT_EQ(1, Flag(pOuter));
}

TEST_F(SmallShellTest, ModeTwoNeverTestsTheOuterShell)
{
    AX_ELEMENT* pVolume = Volume();
    AX_ELEMENT* pHollow = Shell(pVolume, {0, 0, 0}, {3, 3, 3}, true, 1);
    AX_ELEMENT* pCube = Shell(pVolume, {1, 1, 1}, {2, 2, 2}, false, 1);
    ASSERT_EQ(0, ax_RemoveSmallShellInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pHollow, pCube}), Shells());
    EXPECT_EQ(1, ax_RemoveSmallShellInBody(nullptr, 1));
}

// The inner shells are found again in the body given, also while another
// body is current.
TEST_F(SmallShellTest, ModeTwoWorksOnTheGivenBody)
{
    AX_ELEMENT* pVolume = Volume();
    AX_ELEMENT* pOuter = Shell(pVolume, {0, 0, 0}, {3, 3, 3}, false, 1);
    Shell(pVolume, {1, 1, 1}, {2, 2, 2}, true, 1);
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    ASSERT_EQ(0, ax_RemoveSmallShellInBody(reinterpret_cast<AX_ELEMENT*>(m_pzBody), 2)) << axtest::ErrorStackText();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pOuter}), Shells());
}

}  // namespace
