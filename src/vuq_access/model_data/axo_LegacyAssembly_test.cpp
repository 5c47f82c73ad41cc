// The legacy assembly structure read back: a group of cube elements placed
// by an instance that an assembly holds, itself placed by an instance of a
// top assembly; names at the buffer's limit; colour numbers by element type.
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_access/model_data/axo_GetGroupData.h"
#include "vuq_access/model_data/axo_GetInstanceData.h"
#include "vuq_access/element_access/body_model/ax_getcol.h"

#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum : int { GROUP = 3, ASSEMBLY = 4, INSTANCE = 5 };

template <typename T>
std::vector<T> Take(int n, T* p)
{
    std::vector<T> v(p, p + n);
    void* pv = p;
    ax_free(&pv);
    return v;
}

class LegacyAssemblyTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* NewAttr(int iType, const std::vector<std::string>& vEntry)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(++m_iId, iType, m_pzBody, &pzAttr));
        EXPECT_EQ(0, ax_SetAttrDataLen(pzAttr, static_cast<int>(vEntry.size())));
        for (size_t i = 0; i < vEntry.size(); ++i)
            EXPECT_EQ(0, ax_SetAttrData(pzAttr, static_cast<int>(i), vEntry[i].c_str()));
        return pzAttr;
    }
    AX_ELEMENT* NewInstance(const char* acName)
    {
        return NewAttr(INSTANCE, {acName, "1 0 0", "0 1 0", "0 0 1", "10 20 30"});
    }
    // group <- inner instance <- assembly <- outer instance <- top assembly
    void BuildTree()
    {
        m_pGroup = NewAttr(GROUP, {"bolts"});
        ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], m_pGroup));
        ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vEdge[0], m_pGroup));
        m_pInner = NewInstance("inner");
        ASSERT_EQ(0, ax_AttachAttribute(m_pGroup, m_pInner));
        m_pAssembly = NewAttr(ASSEMBLY, {"sub"});
        ASSERT_EQ(0, ax_AttachAttribute(m_pInner, m_pAssembly));
        m_pOuter = NewInstance("outer");
        ASSERT_EQ(0, ax_AttachAttribute(m_pAssembly, m_pOuter));
        m_pTop = NewAttr(ASSEMBLY, {"top"});
        ASSERT_EQ(0, ax_AttachAttribute(m_pOuter, m_pTop));
    }
    int m_iId = 100;
    AX_ELEMENT* m_pGroup = nullptr;
    AX_ELEMENT* m_pInner = nullptr;
    AX_ELEMENT* m_pAssembly = nullptr;
    AX_ELEMENT* m_pOuter = nullptr;
    AX_ELEMENT* m_pTop = nullptr;
};

TEST_F(LegacyAssemblyTest, TreeReadsBackFromBothSides)
{
    BuildTree();
    int n = -1;
    AX_ELEMENT** pp = nullptr;
    ASSERT_EQ(0, axo_GetAssemblyInstance(m_pAssembly, &n, &pp));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pInner}, Take(n, pp));
    ASSERT_EQ(0, axo_GetAssemblyTransformedInstance(m_pAssembly, &n, &pp));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pOuter}, Take(n, pp));
    ASSERT_EQ(0, axo_GetAssemblyTransformedInstance(m_pTop, &n, &pp));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pp);

    int fTop = -1;
    ASSERT_EQ(0, axo_IsTopAssembly(m_pAssembly, &fTop));
    EXPECT_EQ(0, fTop);
    ASSERT_EQ(0, axo_IsTopAssembly(m_pTop, &fTop));
    EXPECT_EQ(1, fTop);
    EXPECT_EQ(-1, axo_IsTopAssembly(m_pGroup, &fTop));

    ASSERT_EQ(0, axo_GetGroupAllInstances(m_pGroup, &n, &pp));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pInner}, Take(n, pp));
    ASSERT_EQ(0, axo_GetInstanceParents(m_pInner, &n, &pp));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pAssembly}, Take(n, pp));
    ASSERT_EQ(0, axo_GetInstanceParents(m_pOuter, &n, &pp));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pTop}, Take(n, pp));

    char acName[80] = {};
    unsigned char* pcType = nullptr;
    ASSERT_EQ(0, axo_gtgrdt(m_pGroup, acName, &n, &pcType, &pp));
    EXPECT_STREQ("bolts", acName);
    EXPECT_EQ((std::vector<unsigned char>{AX_TYPE_FACE, AX_TYPE_EDGE}), Take(n, pcType));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[0], m_zCube.vEdge[0]}), Take(n, pp));

    AX_ELEMENT* pzReferenced = nullptr;
    double adPlacement[12] = {};
    ASSERT_EQ(0, axo_GetInstanceData(m_pOuter, &pzReferenced, acName, adPlacement));
    EXPECT_EQ(m_pAssembly, pzReferenced);
    EXPECT_STREQ("outer", acName);
    const double adWant[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 20, 30};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(adWant[i], adPlacement[i]) << i;
    ASSERT_EQ(0, axo_GetInstanceData(m_pInner, &pzReferenced, nullptr, nullptr));
    EXPECT_EQ(m_pGroup, pzReferenced);
}

TEST_F(LegacyAssemblyTest, WrongKindsAndDamagedEntries)
{
    BuildTree();
    QrvErrorLogScope log;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    char acName[80] = {};
    EXPECT_EQ(3, axo_GetAssemblyInstance(m_pGroup, &n, &pp));
    EXPECT_EQ(1, axo_GetAssemblyInstance(nullptr, &n, &pp));
    EXPECT_EQ(3, axo_GetInstanceName(m_pGroup, acName));
    EXPECT_EQ(3, axo_GetGroupName(m_pInner, acName));
    EXPECT_EQ(2, axo_GetInstanceData(m_pGroup, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, axo_GetInstanceParents(m_pInner, nullptr, &pp));

    // A second place for one instance: what it places is ambiguous, its
    // name and placement still read.
    ASSERT_EQ(0, ax_AttachAttribute(m_pTop, m_pInner));
    AX_ELEMENT* pzReferenced = nullptr;
    EXPECT_EQ(4, axo_GetInstanceData(m_pInner, &pzReferenced, nullptr, nullptr));
    double adPlacement[12];
    EXPECT_EQ(0, axo_GetInstanceData(m_pInner, nullptr, acName, adPlacement));

    AX_ELEMENT* pBad = NewAttr(INSTANCE, {"bad", "1 0 0", "0 1", "0 0 1", "0 0 0"});
    EXPECT_EQ(11, axo_GetInstanceData(pBad, nullptr, nullptr, adPlacement));

    // A body cannot be a group member.
    ASSERT_EQ(0, ax_AttachAttribute(m_pzBody, m_pGroup));
    unsigned char* pcType = nullptr;
    EXPECT_EQ(5, axo_gtgrdt(m_pGroup, nullptr, &n, &pcType, &pp));
    EXPECT_EQ(nullptr, pcType);
    EXPECT_EQ(nullptr, pp);
    EXPECT_TRUE(log.Has("axo_gtgrdt", "Invalid element type for group member"));
}

TEST_F(LegacyAssemblyTest, NamesUpToSeventyNineCharacters)
{
    const std::string s79(79, 'n');
    char acName[80];
    ASSERT_EQ(0, axo_GetAssemblyName(NewAttr(ASSEMBLY, {s79}), acName));
    EXPECT_EQ(s79, acName);
    std::fill(acName, acName + 80, 'k');
    QrvErrorLogScope log;
    EXPECT_EQ(1, axo_GetAssemblyName(NewAttr(ASSEMBLY, {s79 + "x"}), acName));
    EXPECT_EQ(3, axo_GetGroupName(NewAttr(ASSEMBLY, {s79 + "xyz"}), acName)) << "the type first";
    EXPECT_EQ(3, axo_GetGroupName(NewAttr(GROUP, {s79 + "xyz"}), acName));
    EXPECT_EQ(std::string(80, 'k'), std::string(acName, 80));
    EXPECT_TRUE(log.Has("axo_GetAssemblyName", "Bytes_owerwrite"));
}

TEST_F(LegacyAssemblyTest, ColourNumbersByElementType)
{
    AX_ELEMENT* const apz[] = {m_zCube.vVertex[0], m_zCube.vEdge[0], m_zCube.vTSur[0], m_zCube.vFace[0],
                               m_zCube.vVolume[0]};
    // Colour numbers as the legacy tables write them.
    const int aiColour[] = {1030400, 1020200, 10200, 200, 1030300};
    for (int i = 0; i < 5; ++i) {
        AX_ELEMENT* pz = apz[i];
        const int iColour = aiColour[i];
        SCOPED_TRACE(iColour);
        ASSERT_EQ(0, ax_setcol(pz, iColour));
        int iRead = -5;
        ASSERT_EQ(0, ax_getcol(pz, &iRead));
        EXPECT_EQ(iColour, iRead);
    }
    QrvErrorLogScope log;
    int iRead = 0;
    EXPECT_EQ(2, ax_getcol(m_zCube.vLoop[0], &iRead));
    EXPECT_EQ(2, ax_setcol(m_zCube.vLoop[0], 1));
    EXPECT_TRUE(log.Has("ax_getcol", "Illegal elemenmt type"));
}

} // namespace
