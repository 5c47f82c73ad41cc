// The narrow-region check of plane positions on hand-made items over the
// S-faces of a plain box built with the kernel's creators: the items of an
// axis are ordered by position and take part by their original normals;
// the services it stands on that are not built yet stop it with a code.
#include "vuq_simplify/cuboid_approximation/plane_positions/st_CheckNarrowRegionInBody.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_sbrep/ax_HandleSFace.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace vuq;
using steptest::BodyElement;
using steptest::TakeArray;

class CuboidNarrowRegionTest : public steptest::StepFixture {
protected:
    void SetUp() override
    {
        steptest::StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_zBox = steptest::AddPlainBox(b);
        steptest::BuildSbrep(m_zBox);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
        m_vSFace = TakeArray(n, apz);
        ASSERT_EQ(6u, m_vSFace.size());
    }
    SP_APPROXIMATE_CUBOID_OPTION m_zOpt{0.1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    steptest::PlainBox m_zBox;
    std::vector<AX_ELEMENT*> m_vSFace;
};

TEST_F(CuboidNarrowRegionTest, ItemsAreOrderedAndTakePartByTheirOriginalNormal)
{
    struct Case {
        double dPos;
        double adOrgNormal[3];
        bool bSEdge;
        bool bValid;  // after the preparation, for axis z
    };
    const Case aCase[] = {
        {0.9, {0, 0, 1}, false, true},
        {0.1, {0.6, 0, 0.8}, false, true},
        {0.5, {0.8, 0, 0.6}, false, false},   // leans towards x
        {0.3, {0, -0.7, 0.7}, false, true},    // a tie keeps it
        {0.7, {1, 0, 0}, true, true},          // S-edge items keep their flag
    };
    std::vector<std::unique_ptr<ST_PLANE_VALIDATION_DATA>> vOwned;
    std::vector<ST_PLANE_VALIDATION_DATA*> v;
    for (size_t i = 0; i < std::size(aCase); ++i) {
        const Case& c = aCase[i];
        if (c.bSEdge)
            vOwned.push_back(std::make_unique<ST_PLANE_VALIDATION_DATA_SEDGE>());
        else
            vOwned.push_back(std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(m_vSFace.at(i)));
        ST_PLANE_VALIDATION_DATA* p = vOwned.back().get();
        p->m_eAxis = 2;
        p->m_adPnt[2] = c.dPos;
        for (int k = 0; k < 3; ++k)
            p->m_adOrgNormal[k] = c.adOrgNormal[k];
        p->m_aadBndBox[0][0] = 0.0;
        p->m_aadBndBox[1][0] = 2.0;
        p->m_aadBndBox[0][1] = 1.0;
        p->m_aadBndBox[1][1] = 4.0;
        v.push_back(p);
    }
    QrvErrorLogScope zLog;
    // The close items are found; later tests of the check may still be
    // refused, which is not this test's concern.
    try {
        st_CheckNarrowRegionOfAxis(nullptr, &m_zOpt, 2, v, true);
    } catch (const KxuException&) {
    }
    EXPECT_FALSE(zLog.Has("st_StoreClosestPlaneInfo", ""));
    for (size_t i = 0; i + 1 < v.size(); ++i)
        EXPECT_EQ(1u, v[i]->m_setClosestPlane.count(i + 1)) << i;
    const double adSorted[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(adSorted[i], v[i]->m_adPnt[2]);
        // The 2D box of axis z is (x, y).
        EXPECT_EQ((std::vector<double>{0, 1, 2, 4}), std::vector<double>(v[i]->m_aad2DBox, v[i]->m_aad2DBox + 4));
        for (const Case& c : aCase)
            if (c.dPos == v[i]->m_adPnt[2]) {
                EXPECT_EQ(c.bValid, v[i]->m_bPrimaryAxis != 0) << c.dPos;
            }
    }
}

TEST_F(CuboidNarrowRegionTest, BodyRunRefusesUntilItsItemsCanBeBuilt)
{
    QrvErrorLogScope zLog;
    _AX_BODY* pzBody = m_zBox.pzBody;
    EXPECT_EQ(99, st_CheckNarrowRegionInBody(pzBody, pzBody, &m_zOpt, 0, nullptr, true));
    EXPECT_TRUE(zLog.Has("st_CheckNarrowRegionInBody", "st_CreatePlanesWithoutFillingHole"));
    EXPECT_EQ(99, st_CheckNarrowRegionInBody(pzBody, pzBody, nullptr, 0, nullptr, false));
    // The body is left whole.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSFace(BodyElement(m_zBox), &n, &apz));
    EXPECT_EQ(6u, TakeArray(n, apz).size());
}

} // namespace
