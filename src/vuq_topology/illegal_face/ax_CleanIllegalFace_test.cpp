// The vertices of a set of edges and the element-mark test.
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;

class CleanIllegalFaceServiceTest : public tjtest::TangentJoinFixture {
protected:
    // Wire edges a: V0 -> V1, b: V1 -> V2.
    void NewChain()
    {
        using uvtest::Line;
        const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
        NewBody(v, {{0, 1, Line(v[0], v[1])}, {1, 2, Line(v[1], v[2])}}, {});
    }
    static std::vector<AX_ELEMENT*> Collect(std::vector<AX_ELEMENT*> vEdge, int* piRc)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        *piRc = ax_CollectVerticesRelatedToEdges(static_cast<int>(vEdge.size()), vEdge.data(), &n, &apz);
        std::vector<AX_ELEMENT*> v;
        if (apz != nullptr && n > 0)
            v.assign(apz, apz + n);
        EXPECT_EQ(static_cast<size_t>(n < 0 ? 0 : n), v.size());
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
};

TEST_F(CleanIllegalFaceServiceTest, VerticesOfEdgesEachOnceInOrder)
{
    NewChain();
    int iRc = -1;
    const std::vector<AX_ELEMENT*> v = Collect({m_vEdge[0], m_vEdge[1], nullptr}, &iRc);
    EXPECT_EQ(0, iRc);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vVertex[0], m_vVertex[1], m_vVertex[2]}), v);
    // Reversed order of the edges: b's vertices come first.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vVertex[1], m_vVertex[2], m_vVertex[0]}),
              Collect({m_vEdge[1], m_vEdge[0]}, &iRc));
    EXPECT_EQ(0, iRc);
}

TEST_F(CleanIllegalFaceServiceTest, NoEdgesNeedNoArrayAndMissingOutputsAreRefused)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_CollectVerticesRelatedToEdges(0, nullptr, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
    // The count alone, without the array.
    NewChain();
    AX_ELEMENT* apzEdge[2] = {m_vEdge[0], m_vEdge[1]};
    EXPECT_EQ(0, ax_CollectVerticesRelatedToEdges(2, apzEdge, &n, nullptr));
    EXPECT_EQ(3, n);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CollectVerticesRelatedToEdges(2, apzEdge, nullptr, nullptr));
    EXPECT_EQ(99, ax_CollectVerticesRelatedToEdges(2, nullptr, &n, nullptr));
}

TEST_F(CleanIllegalFaceServiceTest, MarkedOnlyByAttributesOfTheType)
{
    NewChain();
    const int TYPE = 1000047, OTHER = 1000049;
    AX_ELEMENT* apz[1] = {m_vVertex[1]};
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(OTHER, 1, apz, nullptr));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(TYPE, 1, apz, nullptr));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(TYPE, 1, apz, nullptr));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], TYPE));
    EXPECT_TRUE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[1], OTHER));
    EXPECT_FALSE(KelElementMarkerAttr::IsMarkedElement(m_vVertex[0], TYPE));
    QrvErrorLogScope zLog;
    EXPECT_THROW(KelElementMarkerAttr::IsMarkedElement(nullptr, TYPE), KxuException);
}

} // namespace
