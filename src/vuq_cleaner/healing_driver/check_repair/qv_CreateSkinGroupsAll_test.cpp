// The skin-group steps over the model: every loaded body gets its volumes,
// per connected group or one per body.
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinGroupsAll.h"

#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinOneGroup.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using geotest::Point3;

// Two bodies of loose faces: the first holds two boxes apart, the second
// one box.
class SkinGroupsAllTest : public shapetest::ElementShapesFixture
{
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        m_pzFirst = NewBody();
        {
            pftest::PlanarFaceBuilder b;
            LooseBox(b, {0, 0, 0}, {1, 1, 1});
            LooseBox(b, {3, 0, 0}, {4, 1, 1});
        }
        m_pzSecond = NewBody();
        pftest::PlanarFaceBuilder b;
        LooseBox(b, {0, 5, 0}, {1, 6, 1});
    }
    static void LooseBox(pftest::PlanarFaceBuilder& b, const Point3& lo, const Point3& hi)
    {
        for (const pftest::PlaneRect& r : pftest::BoxRects(lo, hi))
            b.AddRect(nullptr, r);
    }
    // Name and shell count of each volume of the body.
    static std::vector<std::string> VolumesOf(_AX_BODY* pzBody)
    {
        std::vector<std::string> v;
        for (AX_ELEMENT* pVolume : axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME)) {
            char ac[80] = {};
            EXPECT_EQ(0, ax_GetVolName(pVolume, ac));
            v.push_back(std::string(ac) + ":" +
                        std::to_string(axtest::BrepListOf(pVolume, AX_LIST_VOLUME_SHELL).size()));
        }
        return v;
    }
    static std::string Id(_AX_BODY* pzBody)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(pzBody, &i));
        return std::to_string(i);
    }

    _AX_BODY* m_pzFirst = nullptr;
    _AX_BODY* m_pzSecond = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(SkinGroupsAllTest, EveryConnectedGroupOfEveryBodyBecomesAVolume)
{
    ASSERT_EQ(0, qv_CreateSkinGroupsAll());
    EXPECT_EQ(VolumesOf(m_pzFirst), (std::vector<std::string>{"Skin_Group1:1", "Skin_Group2:1"}));
    EXPECT_EQ(VolumesOf(m_pzSecond), (std::vector<std::string>{"Skin_Group1:1"}));
    // Nothing is left to place: a second run adds nothing.
    ASSERT_EQ(0, qv_CreateSkinGroupsAll());
    EXPECT_EQ(VolumesOf(m_pzFirst).size(), 2u);
    EXPECT_EQ(VolumesOf(m_pzSecond).size(), 1u);
}

TEST_F(SkinGroupsAllTest, OneGroupPerBodyHoldsAShellPerConnectedGroup)
{
    ASSERT_EQ(0, qv_CreateSkinOneGroup());
    EXPECT_EQ(VolumesOf(m_pzFirst), std::vector<std::string>{"Skin_Group" + Id(m_pzFirst) + ":2"});
    EXPECT_EQ(VolumesOf(m_pzSecond), std::vector<std::string>{"Skin_Group" + Id(m_pzSecond) + ":1"});
}

// A walk that fails (here the user's interrupt before the first body):
// the one-group step names its own code, the other passes the walk's on.
TEST_F(SkinGroupsAllTest, AFailedWalkIsReported)
{
    const struct {
        const char* acName;
        int (*pfStep)();
        int iExpected;
    } azCase[] = {{"qv_CreateSkinOneGroup", qv_CreateSkinOneGroup, 12},
                  {"qv_CreateSkinGroupsAll", qv_CreateSkinGroupsAll, 99}};
    for (const auto& c : azCase) {
        const AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback([] { return 1; });
        ax_SetInterruptStatus(0);
        EXPECT_EQ(c.pfStep(), c.iExpected) << c.acName;
        EXPECT_EQ(ax_GetInterruptStatus(), 2) << c.acName;
        ax_SetInterruptCallback(pfOld);
        ax_SetInterruptStatus(0);
        EXPECT_TRUE(VolumesOf(m_pzFirst).empty()) << c.acName;
        EXPECT_TRUE(VolumesOf(m_pzSecond).empty()) << c.acName;
    }
}

} // namespace
