// Edge-sequence attributes: written by one function, read by the other;
// what is read back is what was written while the elements still exist.
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/ax_GetInfoEdgeSequenceAttr.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;

// What a read hands out, the arrays freed.
struct ReadBack {
    int iResult = -1;
    int nEdge = -1;
    std::vector<AX_ELEMENT*> vEdge, vFace;
    std::vector<int> vDir;
    bool bNullArrays = false;
};

class EdgeSequenceAttrTest : public tjtest::TangentJoinFixture {
protected:
    static ReadBack Read(AX_ELEMENT* pzAttr)
    {
        // Outputs start as garbage, to show that they are set in every case.
        static AX_ELEMENT* s_apzJunk[1] = {nullptr};
        static int s_aiJunk[1] = {7};
        AX_ELEMENT** apzEdge = s_apzJunk;
        AX_ELEMENT** apzFace = s_apzJunk;
        int* aeDir = s_aiJunk;
        ReadBack z;
        z.nEdge = 12345;
        z.iResult = ax_GetInfoEdgeSequenceAttr(pzAttr, &z.nEdge, &apzEdge, &aeDir, &apzFace);
        z.bNullArrays = apzEdge == nullptr && apzFace == nullptr && aeDir == nullptr;
        if (apzEdge != s_apzJunk && apzFace != s_apzJunk && aeDir != s_aiJunk && z.nEdge > 0) {
            z.vEdge.assign(apzEdge, apzEdge + z.nEdge);
            z.vFace.assign(apzFace, apzFace + z.nEdge);
            z.vDir.assign(aeDir, aeDir + z.nEdge);
        }
        if (apzEdge != s_apzJunk)
            ax_free(reinterpret_cast<void**>(&apzEdge));
        if (apzFace != s_apzJunk)
            ax_free(reinterpret_cast<void**>(&apzFace));
        if (aeDir != s_aiJunk)
            ax_free(reinterpret_cast<void**>(&aeDir));
        return z;
    }
    static int CountAttributes(_AX_BODY* pzBody)
    {
        return axtest::BrepCount(pzBody, AX_LIST_BODY_ATTRIBUTE);
    }
    static AX_ELEMENT* Owner(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }
};

// The strip's lower face (0) borders edges 0 to 4, the upper one (1) edges
// 0 and 1: a face given beside an edge that it does not border reads back
// as none, every other entry as written.
TEST_F(EdgeSequenceAttrTest, WrittenChainReadsBackWithItsFaces)
{
    _AX_BODY* pzBody = NewStrip();
    AX_ELEMENT* const pzLower = m_vFace[0];
    AX_ELEMENT* const pzUpper = m_vFace[1];
    const std::vector<AX_ELEMENT*> vEdge = {m_vEdge[1], m_vEdge[0], m_vEdge[2], m_vEdge[3], m_vEdge[1]};
    const std::vector<int> vDir = {-1, -1, 1, 1, 7};
    const std::vector<AX_ELEMENT*> vFace = {pzUpper, pzLower, nullptr, pzUpper, pzLower};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(Owner(pzBody), 5, vEdge.data(), vDir.data(), vFace.data(), &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    int iType = 0;
    EXPECT_EQ(0, ax_GetAttrType(pzAttr, &iType));
    EXPECT_EQ(AX_EDGE_SEQUENCE, iType);

    const ReadBack z = Read(pzAttr);
    EXPECT_EQ(0, z.iResult);
    EXPECT_EQ(5, z.nEdge);
    EXPECT_EQ(vEdge, z.vEdge);
    EXPECT_EQ(vDir, z.vDir);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUpper, pzLower, nullptr, nullptr, pzLower}), z.vFace);

    // Without faces no face is stored, and a second attribute takes the
    // next id.
    AX_ELEMENT* pzPlain = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(Owner(pzBody), 2, vEdge.data(), vDir.data(), nullptr, &pzPlain));
    EXPECT_EQ(axtest::BrepIdOf(pzAttr) + 1, axtest::BrepIdOf(pzPlain));
    const ReadBack zPlain = Read(pzPlain);
    EXPECT_EQ(0, zPlain.iResult);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{nullptr, nullptr}), zPlain.vFace);
}

TEST_F(EdgeSequenceAttrTest, EmptyChainIsAnAttributeWithoutEntries)
{
    _AX_BODY* pzBody = NewStrip(true);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(Owner(pzBody), 0, nullptr, nullptr, nullptr, &pzAttr));
    ASSERT_NE(nullptr, pzAttr);
    const ReadBack z = Read(pzAttr);
    EXPECT_EQ(0, z.iResult);
    EXPECT_EQ(0, z.nEdge);
    EXPECT_TRUE(z.bNullArrays);
}

// A refused or failed write leaves no attribute behind; an entry that
// cannot be written fails the whole write rather than store a chain with a
// hole in it.
TEST_F(EdgeSequenceAttrTest, FailedWriteLeavesNoAttribute)
{
    _AX_BODY* pzBody = NewStrip(true);
    const std::vector<AX_ELEMENT*> vEdge = {m_vEdge[0], Owner(pzBody), m_vEdge[2]};
    const std::vector<int> vDir = {1, 1, 1};
    struct Case {
        const char* acName;
        AX_ELEMENT* pzOwner;
        int nEdge;
        const AX_ELEMENT* const* apzEdge;
        const char* acRecord;
    };
    const Case aCase[] = {
        {"null owner", nullptr, 1, vEdge.data(), "pzOwner != 0"},
        {"negative count", Owner(pzBody), -1, vEdge.data(), "nEdge >= 0"},
        {"no edges", Owner(pzBody), 1, nullptr, "apzEdge != 0"},
        {"entry of a body", Owner(pzBody), 3, vEdge.data(), "q3_GetElementFromBrepElement"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzAttr = m_vEdge[0];
        EXPECT_EQ(99, ax_CreateEdgeSequenceAttr(c.pzOwner, c.nEdge, const_cast<AX_ELEMENT* const*>(c.apzEdge),
                                                vDir.data(), nullptr, &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
        EXPECT_EQ(0, CountAttributes(pzBody));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_CreateEdgeSequenceAttr", c.acRecord));
    }
}

// A deleted edge drops out of the chain; the others keep their order.
TEST_F(EdgeSequenceAttrTest, DeletedEdgeIsSkipped)
{
    const std::vector<P3> v = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    _AX_BODY* pzBody = NewBody(v,
                               {{0, 1, uvtest::Line(v[0], v[1])}, {1, 2, uvtest::Line(v[1], v[2])},
                                {2, 3, uvtest::Line(v[2], v[3])}},
                               {});
    const std::vector<AX_ELEMENT*> vEdge = m_vEdge;
    const std::vector<int> vDir = {1, -1, 1};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(Owner(pzBody), 3, vEdge.data(), vDir.data(), nullptr, &pzAttr));
    AX_ELEMENT* pzGone = m_vEdge[1];
    ASSERT_EQ(0, ax_deledg(&pzGone));
    const ReadBack z = Read(pzAttr);
    EXPECT_EQ(0, z.iResult);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{vEdge[0], vEdge[2]}), z.vEdge);
    EXPECT_EQ((std::vector<int>{1, 1}), z.vDir);
}

// A failed read hands out nothing: count 0 and every array null.
TEST_F(EdgeSequenceAttrTest, FailedReadClearsEveryOutput)
{
    _AX_BODY* pzBody = NewStrip(true);
    AX_ELEMENT* pzOther = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(1, 1000011, Owner(pzBody), &pzOther));
    AX_ELEMENT* pzNoDir = nullptr;
    const std::vector<int> vDir = {1, 1};
    ASSERT_EQ(0, ax_CreateEdgeSequenceAttr(Owner(pzBody), 2, m_vEdge.data(), vDir.data(), nullptr, &pzNoDir));
    mox::KxmAttribute* pzQox3 = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzNoDir, &pzQox3));
    ASSERT_EQ(0, q3_RemoveElementProperty(pzQox3, "$Edge/$1/Dir"));
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
        const char* acRecord;
    };
    for (const Case& c : {Case{"null attribute", nullptr, "pzEdgeSequence != 0"},
                          Case{"another type", pzOther, "AX_EDGE_SEQUENCE == eActualType"},
                          Case{"entry without direction", pzNoDir, "direction is not set."}}) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const ReadBack z = Read(c.pzAttr);
        EXPECT_EQ(99, z.iResult);
        EXPECT_EQ(0, z.nEdge);
        EXPECT_TRUE(z.bNullArrays);
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetInfoEdgeSequenceAttr", c.acRecord));
    }
}

} // namespace
