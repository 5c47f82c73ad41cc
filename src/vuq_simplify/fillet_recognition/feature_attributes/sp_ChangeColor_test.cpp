// Feature colouring of a built cube: each face ends with the colour of the
// last feature kind that names it; the setting turns it off; a failing
// category stops the body with its code.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/FeatureAttrTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChangeColorTest : public spattrtest::FeatureAttrFixture {
protected:
    void SetUp() override
    {
        FeatureAttrFixture::SetUp();
        m_iOldSetting = sp_GetChangeColor();
        ASSERT_EQ(0, sp_SetChangeColor(1));
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(0, ax_SetFaceDispAttr(Face(i), 4, 9));
    }
    void TearDown() override
    {
        sp_SetChangeColor(m_iOldSetting);
        FeatureAttrFixture::TearDown();
    }
    // A colour id reads back as its colour's code: the codes of the ids, as
    // a face of the other body shows them.
    std::vector<int> Codes(const std::vector<int>& viId) const
    {
        std::vector<int> v;
        for (const int iId : viId) {
            int iCode = -1;
            EXPECT_EQ(0, ax_SetFaceDispAttr(m_zOther.vFace[0], 4, iId));
            EXPECT_EQ(0, ax_GetFaceDispAttr(m_zOther.vFace[0], 4, &iCode));
            v.push_back(iCode);
        }
        return v;
    }
    std::vector<int> Colors() const
    {
        std::vector<int> v;
        for (int i = 0; i < 6; ++i) {
            int iColor = -1;
            EXPECT_EQ(0, ax_GetFaceDispAttr(Face(i), 4, &iColor));
            v.push_back(iColor);
        }
        return v;
    }
    int m_iOldSetting = 1;
};

TEST_F(ChangeColorTest, EachFaceTakesItsLastFeatureColour)
{
    AX_ELEMENT* const apzFillet[2] = {Face(0), Face(1)};
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(2, apzFillet, &pz));
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(Face(1), &pz));
    ASSERT_EQ(0, sp_CreateChamferAttr(1, apzFillet + 1, &pz));
    ASSERT_EQ(0, sp_CreateChamferCornerAttr(Face(3), &pz));
    // A fillet face of no chain keeps the initial colour.
    ASSERT_EQ(0, sp_CreateFilletFaceAttr(Face(4), 0, 1, 1, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr, 1, &pz));
    msgtest::MessageCapture zCapture(2);
    ASSERT_EQ(0, sp_ChangeColorInBody(Body()));
    EXPECT_EQ(Codes({3, 5, 1, 8, 1, 1}), Colors());
    EXPECT_EQ(1, msgtest::MessageCapture::Count("sp_ChangeColorInBody"));
}

TEST_F(ChangeColorTest, NothingChangesWhileTheSettingIsOff)
{
    ASSERT_EQ(0, sp_SetChangeColor(0));
    msgtest::MessageCapture zCapture(2);
    ASSERT_EQ(0, sp_ChangeColorInBody(Body()));
    EXPECT_EQ(Codes(std::vector<int>(6, 9)), Colors());
    EXPECT_TRUE(msgtest::MessageCapture::Messages().empty());
    ASSERT_EQ(0, sp_SetChangeColor(1));
    ASSERT_EQ(0, sp_ChangeColorAll());
    EXPECT_EQ(Codes(std::vector<int>(6, 1)), Colors());
}

// A fillet over an edge cannot be coloured: the body stops with 21 after
// the fillets before it; a round hole is read and coloured.
TEST_F(ChangeColorTest, AFailingCategoryStopsTheBody)
{
    AX_ELEMENT* pz = nullptr;
    ASSERT_EQ(0, sp_CreateFilletAttr(1, m_zCube.vFace.data(), &pz));
    MakeRaw(SP_ATTR_TYPE_FILLET, {Edge(0)}, {});
    QrvErrorLogScope zLog;
    EXPECT_EQ(21, sp_ChangeColorInBody(Body()));
    EXPECT_EQ(Codes({3, 1, 1, 1, 1, 1}), Colors());
    EXPECT_TRUE(zLog.Has("st_ChangeColorOfOneCategory", "fpChangeColor"));

    MakeRawIn(m_pzOtherBody, SP_ATTR_TYPE_HOLE, {m_zOther.vFace[0]});
    EXPECT_EQ(0, sp_ChangeColorInBody(m_pzOtherBody));
}

} // namespace
