// SFace regions on bodies of the kernel's B-rep factory and of faces with
// holes: an SEdge used twice by one SFace (a cylinder's seam) and an SFace
// of two SLoops.
#include "vuq_sbrep/ax_HandleSFace.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using sbreptest::Take;

class SFaceShapesTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    static std::vector<std::vector<AX_ELEMENT*>> Loops(int nSFace, AX_ELEMENT* const* apzSFace)
    {
        int n = -1;
        int* an = nullptr;
        AX_ELEMENT*** aapz = nullptr;
        EXPECT_EQ(0, ax_GetBoundaySEdgeLoopsOfConnectedSFaces(nSFace, apzSFace, &n, &an, &aapz));
        std::vector<std::vector<AX_ELEMENT*>> vv;
        const std::vector<int> vn = Take(n, an);
        std::vector<AX_ELEMENT**> vpz = Take(n, aapz);
        for (size_t i = 0; i < vpz.size(); ++i)
            vv.push_back(Take(vn[i], vpz[i]));
        return vv;
    }
};

// The side of the cylinder meets itself across the seam: it is its own
// neighbour, the seam bounds no region of it and each circle is a loop of
// its own, found by turning about the seam.
TEST_F(SFaceShapesTest, ASeamJoinsAnSFaceToItself)
{
    BuildFactoryCylinder();
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(Body(), m_zShape);
    AX_ELEMENT* pzSide = z.mapSFace[m_pSide];
    AX_ELEMENT* pzSeam = z.mapSEdge[m_pShared];
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeAllSTEdge(pzSeam, &n, &apz));
    const std::vector<AX_ELEMENT*> vSeamUse = Take(n, apz);
    ASSERT_EQ(2u, vSeamUse.size());
    for (AX_ELEMENT* pzUse : vSeamUse) {
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_GetSTEdgeSFace(pzUse, &pzSFace));
        EXPECT_EQ(pzSide, pzSFace);
    }
    ASSERT_EQ(0, ax_GetSFaceAllConnectedSFaces(pzSide, &n, &apz));
    const std::vector<AX_ELEMENT*> vNear = Take(n, apz);
    EXPECT_EQ(3u, vNear.size());
    EXPECT_EQ(1, std::count(vNear.begin(), vNear.end(), pzSide));

    const std::vector<std::vector<AX_ELEMENT*>> vv = Loops(1, &pzSide);
    ASSERT_EQ(2u, vv.size());
    const std::vector<AX_ELEMENT*> vCircles{z.mapSEdge[m_zShape.vEdge[1]], z.mapSEdge[m_zShape.vEdge[2]]};
    for (const auto& vLoop : vv) {
        ASSERT_EQ(1u, vLoop.size());
        EXPECT_EQ(1, std::count(vCircles.begin(), vCircles.end(), vLoop[0]));
    }
    EXPECT_NE(vv[0][0], vv[1][0]);
    // A closed SEdge: both ends at one SVertex.
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    ASSERT_EQ(0, ax_GetSEdgeSVertices(vCircles[0], &pzStart, &pzEnd));
    EXPECT_EQ(pzStart, pzEnd);
}

// An SFace with a hole has two boundary loops, each in SLoop order.
TEST_F(SFaceShapesTest, AHoleGivesASecondLoop)
{
    BuildPlateWithHole();
    sbreptest::BoxSbrep z = sbreptest::BuildBoxSbrep(Body(), m_zShape);
    ASSERT_EQ(1u, z.vSFace.size());
    int n = -1;
    ASSERT_EQ(0, ax_GetSFaceAllSLoop(z.vSFace[0], &n, nullptr));
    EXPECT_EQ(2, n);
    const std::vector<std::vector<AX_ELEMENT*>> vv = Loops(1, z.vSFace.data());
    ASSERT_EQ(2u, vv.size());
    EXPECT_EQ(4u, vv[0].size());
    EXPECT_EQ(4u, vv[1].size());
    EXPECT_LT(sbreptest::AttrId(vv[0][0]), sbreptest::AttrId(vv[1][0]));
    for (const auto& vLoop : vv)
        EXPECT_EQ(vLoop[0], *std::min_element(vLoop.begin(), vLoop.end(), KelCompareIdElementPtr()))
            << "each loop starts at its smallest SEdge";
}

} // namespace
