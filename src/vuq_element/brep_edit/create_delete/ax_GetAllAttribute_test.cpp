#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

class AttributeQueryTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBodyA = AddBody(1);
        m_pzBodyB = AddBody(2);
        m_pzAssembly = AddAssembly(3);
    }
    AX_ELEMENT* New(int iId, int iType, AX_ELEMENT* pzOwner)
    {
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iId, iType, pzOwner, &pzAttr));
        return pzAttr;
    }

    _AX_BODY* m_pzBodyA = nullptr;
    _AX_BODY* m_pzBodyB = nullptr;
    _AX_ASSEMBLY* m_pzAssembly = nullptr;
};

TEST_F(AttributeQueryTest, TheModelsAttributesComeOwnerByOwner)
{
    // Made in another order than they are listed.
    AX_ELEMENT* const pzAsm = New(1, 23, m_pzAssembly);
    AX_ELEMENT* const pzB = New(2, 6, m_pzBodyB);
    AX_ELEMENT* const pzA1 = New(3, 23, m_pzBodyA);
    AX_ELEMENT* const pzModel = New(4, 6, m_pzModel);
    AX_ELEMENT* const pzA2 = New(5, 23, m_pzBodyA);

    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetAllAttribute(&n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzModel, pzA1, pzA2, pzB, pzAsm}), Take(n, ap));
    EXPECT_EQ(0, ax_GetAllAttribute(&n, nullptr));
    EXPECT_EQ(5, n);

    ASSERT_EQ(0, ax_GetAllAttributeType(23, &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA1, pzA2, pzAsm}), Take(n, ap));
    ASSERT_EQ(0, ax_GetAllUserAttribute(&n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA1, pzA2, pzAsm}), Take(n, ap));
    ap = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, ax_GetAllAttributeType(77, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap) << "none of the type: no array";

    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBodyA, 23, &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzA1, pzA2}), Take(n, ap));
    ASSERT_EQ(0, ax_GetAllUserAttributeInOwner(m_pzAssembly, &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAsm}, Take(n, ap));
    ASSERT_EQ(0, ax_GetAllUserAttributeInModel(&n, &ap));
    EXPECT_EQ(0, n);
    Take(n, ap);
    EXPECT_EQ(1, ax_GetAllAttribute(nullptr, nullptr));
}

TEST_F(AttributeQueryTest, OneOwnersAttributesOfOneType)
{
    AX_ELEMENT* const pzVolume = AddBrep<mox::KxmBrepVolume>(m_pzBodyA, 1);
    int n = -1;
    AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(&n);
    // Without attributes: count 0 and no array.
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBodyB, 23, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    // With attributes of other types only: count 0.
    New(1, 6, m_pzBodyB);
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBodyB, 23, &n, &ap));
    EXPECT_EQ(0, n);
    Take(n, ap);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_GetAllAttributeTypeOwner(pzVolume, 23, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_GetAllAttributeTypeOwner", "Invalid Owner Type"));
    EXPECT_EQ(1, ax_GetAllAttributeTypeOwner(nullptr, 23, &n, nullptr));
}

TEST_F(AttributeQueryTest, TheFormat3OwnersAttributesOfOneType)
{
    AX_ELEMENT* const pzFirst = New(1, 23, m_pzBodyA);
    New(2, 6, m_pzBodyA);
    AX_ELEMENT* const pzThird = New(3, 23, m_pzBodyA);
    const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner(CompRepOf(m_pzBodyA).Get());
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, q3_GetAllAttributeTypeInOwner(pzOwner, 23, &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFirst, pzThird}), Take(n, ap));
    ASSERT_EQ(0, q3_GetAllAttributeTypeInOwner(pzOwner, 9, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, q3_GetAllAttributeTypeInOwner(mox::KxmSmartPtr<mox::KxmElementOwner>(), 23, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("!pzOwner.IsNull()"));
    EXPECT_EQ(99, q3_GetAllAttributeTypeInOwner(pzOwner, 23, nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pnAttr != 0"));
}

TEST_F(AttributeQueryTest, TheElementsOfAnAttributesUses)
{
    AX_ELEMENT* const pzAttr = New(1, 23, m_pzBodyA);
    AX_ELEMENT* const pzFace = AddBrep<mox::KxmBrepFace>(m_pzBodyA, 1);
    AX_ELEMENT* const pzEdge = AddBrep<mox::KxmBrepEdge>(m_pzBodyA, 1);

    // Without uses the arrays are left as they were.
    int n = -1;
    char* acType = reinterpret_cast<char*>(&n);
    AX_ELEMENT** ap = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(reinterpret_cast<char*>(&n), acType);
    EXPECT_EQ(reinterpret_cast<AX_ELEMENT**>(&n), ap);

    ASSERT_EQ(0, ax_AttachAttribute(pzFace, pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(pzEdge, pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(m_pzBodyA, pzAttr));
    ASSERT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, &acType, &ap));
    ASSERT_EQ(3, n);
    EXPECT_EQ((std::vector<char>{AX_TYPE_FACE, AX_TYPE_EDGE, AX_TYPE_BODY}), std::vector<char>(acType, acType + 3));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzFace, pzEdge, m_pzBodyA}), Take(n, ap));
    void* pv = acType;
    ax_free(&pv);

    ASSERT_EQ(0, ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_EDGE, &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzEdge}, Take(n, ap));
    ASSERT_EQ(0, ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_VERTEX, &n, nullptr));
    EXPECT_EQ(0, n);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetAttrRelatedElement(pzAttr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_GetAttrRelatedElement(nullptr, &n, nullptr, nullptr));
    EXPECT_EQ(1, ax_GetAttrRelatedElement(pzFace, &n, nullptr, nullptr)) << "a face is no attribute";
    EXPECT_EQ(2, ax_GetAttrRelatedElementType(nullptr, AX_TYPE_FACE, &n, nullptr));
}

} // namespace
