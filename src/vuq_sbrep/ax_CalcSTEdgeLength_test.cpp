// STEdge lengths on a 10 x 3 x 4 box, whose edge lengths are known by hand.
#include "vuq_sbrep/ax_CalcSTEdgeLength.h"

#include "vuq_sbrep/SbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class STEdgeLengthTest : public sbreptest::SbrepFixture {
protected:
    void SetUp() override
    {
        SbrepFixture::SetUp();
        m_pzBox = AddBody(2);
        axtest::BrepBodyBuilder zBuilder(m_pzBox);
        m_zBox = axtest::AddBox(zBuilder, {0, 0, 0}, {10, 3, 4});
        m_pzBody = m_pzBox;
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        AX_ELEMENT* pzSFace = nullptr;
        ASSERT_EQ(0, ax_CreateEmptySFace(m_pzBody, &pzSFace));
        ASSERT_EQ(0, ax_CreateEmptySLoop(pzSFace, &m_pzSLoop));
        ASSERT_EQ(0, ax_CreateEmptySEdge(m_pzBody, AX_SEDGE_TYPE_SHARP, &m_pzSEdge));
    }

    // The first uv-curve of the first box edge of the length.
    AX_ELEMENT* UvcOfLength(double d) const
    {
        for (AX_ELEMENT* pzEdge : m_zBox.vEdge) {
            const axtest::BrepPoint3 a = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::StartOf(pzEdge));
            const axtest::BrepPoint3 b = axtest::BrepBodyBuilder::PointOf(axtest::BrepBodyBuilder::EndOf(pzEdge));
            const double dLen = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                          (a[2] - b[2]) * (a[2] - b[2]));
            if (std::fabs(dLen - d) < 1e-9)
                return axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).front();
        }
        ADD_FAILURE() << "no edge of length " << d;
        return nullptr;
    }

    // A new STEdge of the SLoop holding the uv-curves with the directions.
    AX_ELEMENT* STEdgeOf(const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& vDir)
    {
        AX_ELEMENT* pzSTEdge = nullptr;
        EXPECT_EQ(0, ax_AddSLoopSEdge(m_pzSLoop, m_pzSEdge, AX_SBREP_DIR_ALONG, &pzSTEdge));
        if (!vUvc.empty()) {
            EXPECT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, static_cast<int>(vUvc.size()), vUvc.data(),
                                                           vDir.data()));
        }
        return pzSTEdge;
    }

    _AX_BODY* m_pzBox = nullptr;
    axtest::BrepHandles m_zBox;
    double m_adTol[3] = {};
    AX_ELEMENT* m_pzSLoop = nullptr;
    AX_ELEMENT* m_pzSEdge = nullptr;
};

// Hand-worked sums: each listed uv-curve adds its edge's length once,
// whatever its direction.
TEST_F(STEdgeLengthTest, SumsTheEdgesOfItsUvCurves)
{
    struct Case {
        const char* acName;
        std::vector<double> vEdgeLength;
        std::vector<int> vDir;
        double dLength;
    };
    const std::vector<Case> vCase = {
        {"no uv-curve", {}, {}, 0.0},
        {"one edge along", {10}, {1}, 10.0},
        {"one edge against", {10}, {-1}, 10.0},
        {"two edges", {3, 4}, {1, -1}, 7.0},
        {"one edge listed twice", {10, 10}, {1, 1}, 20.0},
    };
    for (const Case& z : vCase) {
        SCOPED_TRACE(z.acName);
        std::vector<AX_ELEMENT*> vUvc;
        for (double d : z.vEdgeLength)
            vUvc.push_back(UvcOfLength(d));
        AX_ELEMENT* pzSTEdge = STEdgeOf(vUvc, z.vDir);
        double dLength = -1.0;
        ASSERT_EQ(0, ax_CalcSTEdgeLength(m_adTol, pzSTEdge, &dLength));
        EXPECT_NEAR(z.dLength, dLength, 1e-9);
    }
}

// A failure writes no length: a null address is refused before the
// STEdge is read, and a missing STEdge fails the reading.
TEST_F(STEdgeLengthTest, AFailureLeavesTheLengthAlone)
{
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CalcSTEdgeLength(m_adTol, nullptr, nullptr); }, "pdLength != 0"));
    double dLength = -1.0;
    EXPECT_TRUE(sbreptest::Fails([&] { return ax_CalcSTEdgeLength(m_adTol, nullptr, &dLength); },
                                 "ax_GetSTEdgeAllUVCrvWithDirection"));
    EXPECT_EQ(-1.0, dLength);
}

} // namespace
