// The B-rep debug dumps: shown from debug level 3, loop lines of ten edge
// ids, missing elements as -999.
#include "vuq_element/factory/ax_dbgall.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The message callback is a plain function without a context argument, so the running test's line
// buffer is reached through this pointer. It is set only between SetUp and TearDown.
std::vector<std::string>* s_pvLine = nullptr;

int Capture(int, int, const char* acText)
{
    // Stores a copy of the text, so the line outlives the sender's buffer.
    if (s_pvLine != nullptr)
        s_pvLine->push_back(acText);
    return 0;
}

class DebugDumpTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        ElementShapesFixture::SetUp();
        // The buffer is set before the callback is installed, so no message from then on is lost.
        s_pvLine = &m_vLine;
        m_pfOld = ax_SetMessageCallback(Capture);
        m_iOldLevel = ax_GetDebugLevel();
        ax_SetDebugLevelOnly(3);
    }
    // Undoes SetUp in reverse: the old callback is back before the buffer pointer is cleared and
    // the base fixture goes down.
    void TearDown() override
    {
        ax_SetDebugLevelOnly(m_iOldLevel);
        ax_SetMessageCallback(m_pfOld);
        s_pvLine = nullptr;
        ElementShapesFixture::TearDown();
    }
    size_t CountStarting(const char* ac) const
    {
        size_t n = 0;
        // rfind from position 0 can match only at the very start. "Edge(" therefore does not count
        // the "Edge id=(" lines of edges without geometry.
        for (const std::string& s : m_vLine)
            n += s.rfind(ac, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> m_vLine;
    AX_MESSAGE_CALLBACK m_pfOld = nullptr;
    int m_iOldLevel = 0;
};

// Level 2 must stay silent. At level 3 a cube gives 8 vertices, 12 edges and 6 each of surfaces,
// loops and faces; its 24 uv-curves are two per edge, one for each adjoining face.
TEST_F(DebugDumpTest, EveryElementOnceFromLevelThree)
{
    BuildCube();
    ax_SetDebugLevelOnly(2);
    ax_dbgall();
    EXPECT_TRUE(m_vLine.empty());
    ax_SetDebugLevelOnly(3);
    ax_dbgall();
    EXPECT_EQ(8u, CountStarting("Vertex("));
    EXPECT_EQ(12u, CountStarting("Edge("));
    EXPECT_EQ(24u, CountStarting("  UV("));
    EXPECT_EQ(6u, CountStarting("Surface("));
    EXPECT_EQ(6u, CountStarting("Loop("));
    EXPECT_EQ(6u, CountStarting("Face("));
    // The vertices come first in ax_dbgall, and numbering starts at 0.
    EXPECT_EQ(0u, m_vLine[0].find("Vertex(  0) id=("));
}

TEST_F(DebugDumpTest, LoopIdsTenToALine)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    std::vector<AX_ELEMENT*> v;
    // Corners of a regular polygon on the unit circle. The modulo below closes it: edge 22 runs
    // from corner 22 to corner 0.
    for (int i = 0; i < 23; ++i)
        v.push_back(b.AddVertex({std::cos(2 * M_PI * i / 23), std::sin(2 * M_PI * i / 23), 0}));
    std::vector<axtest::BrepEdgeUse> vUse;
    for (int i = 0; i < 23; ++i)
        vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 23]), 1});
    AX_ELEMENT* pFace = b.AddPlanarFace(nullptr, vUse);
    ax_dbglop(0, shapetest::LoopsOf(pFace)[0]);
    ASSERT_EQ(3u, m_vLine.size());
    EXPECT_EQ(0u, m_vLine[0].find("Loop(  0) id=("));
    EXPECT_EQ(std::string(34, ' ') + "(", m_vLine[1].substr(0, 35));
    EXPECT_EQ(std::string(34, ' ') + "(", m_vLine[2].substr(0, 35));
    // That is 35 + 15 + 2 = 52 characters.
    EXPECT_EQ(35u + 3 * 5 + 2, m_vLine[2].size()) << "three ids and \")\\n\"";
    EXPECT_EQ(")\n", m_vLine[0].substr(m_vLine[0].size() - 2));

    m_vLine.clear();
    ax_dbgfacfull(pFace);
    // The full dump writes one edge line and one uv-curve line for each of the 23 uses.
    EXPECT_EQ(23u, CountStarting("Edge("));
    EXPECT_EQ(23u, CountStarting("  UV("));
    m_vLine.clear();
    ax_dbgfacfull(nullptr);
    ASSERT_EQ(1u, m_vLine.size());
    EXPECT_EQ("Face Pointer is Invalid !!\n", m_vLine[0]);
}

// Removes the links between the edge and its two vertices but keeps its curve, so the long edge
// line with the s-e field is still printed.
TEST_F(DebugDumpTest, MissingVerticesShowAsMinus999)
{
    m_pzBody = NewBody();
    axtest::BrepBodyBuilder b(m_pzBody);
    AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}));
    AX_ELEMENT* pVxe = nullptr;
    ASSERT_EQ(0, ax_GetEdgeStartVtxEdg(pEdge, &pVxe));
    ASSERT_EQ(0, ax_dlvxeg2(&pVxe, 0));
    ASSERT_EQ(0, ax_GetEdgeEndVtxEdg(pEdge, &pVxe));
    ASSERT_EQ(0, ax_dlvxeg2(&pVxe, 0));
    ax_dbgedg(4, pEdge);
    ASSERT_EQ(1u, m_vLine.size());
    EXPECT_NE(std::string::npos, m_vLine[0].find("s-e=(-999,-999)")) << m_vLine[0];
}

} // namespace
