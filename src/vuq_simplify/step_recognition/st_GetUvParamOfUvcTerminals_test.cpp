// Parameters along the boundary of the stepped block's wall x = 2, a plane
// face whose uv-curves run as straight 2D lines along their edges.
#include "vuq_simplify/step_recognition/st_GetUvParamOfUvcTerminals.h"

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"

#include <gtest/gtest.h>

namespace {

using namespace steptest;

class UvParamTest : public StepFixture {
protected:
    void SetUp() override
    {
        StepFixture::SetUp();
        axtest::BrepBodyBuilder b = NewBuilder();
        m_z = AddSteppedBlock(b);
        m_vUvc = axtest::BrepListOf(axtest::BrepListOf(m_z.pzWall, AX_LIST_FACE_LOOP).at(0), AX_LIST_LOOP_UVC);
    }
    static std::array<double, 2> Uv(AX_ELEMENT* pzUvc, int iEnd)
    {
        std::array<double, 2> a = {-9, -9};
        EXPECT_EQ(0, ax_GetUvcVtxPrm(pzUvc, iEnd, a.data(), nullptr));
        return a;
    }

    SteppedBlock m_z;
    std::vector<AX_ELEMENT*> m_vUvc;
};

TEST_F(UvParamTest, FirstPointIsWhereTheUvCurveBeginsInItsLoop)
{
    ASSERT_EQ(4u, m_vUvc.size());
    int nAgainst = 0;
    for (AX_ELEMENT* pzUvc : m_vUvc) {
        int iDir = 0;
        ASSERT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iDir));
        nAgainst += iDir == -1 ? 1 : 0;
        double aadUv[2][2] = {}, adMiddle[2] = {};
        ASSERT_EQ(0, st_GetUvParamOfUvcTerminals(pzUvc, aadUv, adMiddle));
        // Against its edge the loop starts at the edge's end vertex.
        const std::array<double, 2> a = Uv(pzUvc, iDir == -1 ? AX_UVC_END_VERTEX : AX_UVC_START_VERTEX);
        const std::array<double, 2> b = Uv(pzUvc, iDir == -1 ? AX_UVC_START_VERTEX : AX_UVC_END_VERTEX);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(a[k], aadUv[0][k], 1e-12);
            EXPECT_NEAR(b[k], aadUv[1][k], 1e-12);
            EXPECT_NEAR(0.5 * (a[k] + b[k]), adMiddle[k], 1e-12);
        }
    }
    // The wall shares its edges with faces made before it: some run against.
    EXPECT_GT(nAgainst, 0);
}

TEST_F(UvParamTest, ParametersOnlyAlongTheChain)
{
    AX_ELEMENT* pzEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(m_vUvc[1], &pzEdge));
    std::vector<double> v = {7};
    ASSERT_EQ(0, st_CollectParamAlongEdgeChain(m_z.pzWall, {pzEdge}, &v));
    ASSERT_EQ(7u, v.size());
    const std::array<double, 2> a = Uv(m_vUvc[1], AX_UVC_START_VERTEX), b = Uv(m_vUvc[1], AX_UVC_END_VERTEX);
    EXPECT_EQ(a[0], v[1]);
    EXPECT_EQ(a[1], v[2]);
    EXPECT_EQ(0.5 * (a[0] + b[0]), v[3]);
    EXPECT_EQ(b[1], v[6]);
    ASSERT_EQ(0, st_CollectParamAlongEdgeChain(m_z.pzWall, {}, &v));
    EXPECT_EQ(7u, v.size());
}

} // namespace
