// The reduction of a side group to one G1 run on a built box 20 x 10 x 10:
// the top face's uv curves e5 (10), e6 (20), e7 (10), e4 (20) meet at right
// angles, so each is a run of its own. Without boundary flags of the
// circular direction the longest run wins (the earliest of equals); a
// single matching run is kept unless another matching run follows.
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"

#include "vuq_simplify/fillet_intersection/FilletIntCrvTestSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OmitG1DiscontinuityTest : public fictest::FilletIntCrvFixture {
protected:
    void SetUp() override
    {
        FilletIntCrvFixture::SetUp();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zLong = axtest::AddBox(b, {30, 0, 0}, {20, 10, 10});
        for (int iEdge : {5, 6, 7, 4})
            m_vpzUvc.push_back(Use(iEdge));
    }
    AX_ELEMENT* Use(int iEdge)
    {
        for (AX_ELEMENT* pz : m_zLong.vUvc) {
            AX_ELEMENT* pzE = nullptr;
            AX_ELEMENT* pzF = nullptr;
            if (ax_GetUvcEdge(pz, &pzE) == 0 && ax_GetUvcFace(pz, &pzF) == 0 && pzE == m_zLong.vEdge[iEdge] &&
                pzF == m_zLong.vFace[1])
                return pz;
        }
        return nullptr;
    }
    // The group of the first n uv curves after reduction.
    std::vector<AX_ELEMENT*> Reduced(int n, int iCircularDir, int* piRc = nullptr)
    {
        SP_RELATED_FACE_GROUP zGroup{};
        EXPECT_EQ(0, sp_AllocRelatedFaceGroup(n, &zGroup));
        for (int i = 0; i < n; ++i)
            zGroup.apzUvc[i] = m_vpzUvc[static_cast<size_t>(i)];
        zGroup.nCount = n;
        double dTol0 = 0.0;
        EXPECT_EQ(0, ax_GetTolByIndex(0, &dTol0));
        const int iRc = st_OmitG1Discontinuity(dTol0, 10.0, iCircularDir, &zGroup);
        if (piRc != nullptr)
            *piRc = iRc;
        else
            EXPECT_EQ(0, iRc);
        std::vector<AX_ELEMENT*> v(zGroup.apzUvc, zGroup.apzUvc + zGroup.nCount);
        sp_FreeRelatedFaceGroup(&zGroup);
        return v;
    }
    axtest::BrepHandles m_zLong;
    std::vector<AX_ELEMENT*> m_vpzUvc;  // e5, e6, e7, e4 of the top face
};

TEST_F(OmitG1DiscontinuityTest, TheLongestRunWinsWithoutAMatchingSingleRun)
{
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vpzUvc[1]}, Reduced(4, 0));  // 10, 20, 10, 20: the first 20
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vpzUvc[0]}, Reduced(1, 0));  // one uv curve: as it is
}

TEST_F(OmitG1DiscontinuityTest, AMatchingSingleRunIsKeptUnlessAnotherMatchingRunFollows)
{
    struct Case {
        std::vector<int> viFlagged;  // uv curves given boundary flag 3 (direction 0)
        int iCircularDir;
        int iKept;
    };
    const Case aCase[] = {
        {{2}, 0, 2},     // e7 alone matches
        {{2}, 1, 1},     // flag 3 is not direction 1: the longest
        {{2, 3}, 0, 1},  // e4 matches after e7: the longest
        {{0, 2}, 0, 1},
    };
    for (const Case& c : aCase) {
        for (AX_ELEMENT* pz : m_vpzUvc)
            ASSERT_EQ(0, ax_SetUvcBndFlag(pz, 0));
        for (int i : c.viFlagged)
            ASSERT_EQ(0, ax_SetUvcBndFlag(m_vpzUvc[static_cast<size_t>(i)], 3));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vpzUvc[static_cast<size_t>(c.iKept)]}, Reduced(4, c.iCircularDir));
    }
}

} // namespace
