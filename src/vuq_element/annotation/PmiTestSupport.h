// Test support of the product-manufacturing-information attributes: two
// bodies holding a unit cube each, and readers that show what an attribute
// holds (its value entries, its properties, its owner and related
// elements) through the legacy accessors.
#ifndef PMI_TEST_SUPPORT_H
#define PMI_TEST_SUPPORT_H

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pmitest {

using Property = std::pair<std::string, std::string>;

// Every value entry of the attribute, as stored.
inline std::vector<std::string> EntriesOf(AX_ELEMENT* pzAttr)
{
    std::vector<std::string> v;
    int n = 0;
    if (ax_GetAttrDataLen(pzAttr, &n) != 0)
        return v;
    for (int i = 0; i < n; ++i) {
        char* pc = nullptr;
        if (ax_GetAttrData(pzAttr, i, &pc) != 0)
            return v;
        v.emplace_back(pc);
        void* pv = pc;
        ax_free(&pv);
    }
    return v;
}

// Every property in order, as ax_GetAttributeAllProperty reads it.
inline std::vector<Property> PropertiesOf(AX_ELEMENT* pzAttr)
{
    std::vector<Property> v;
    int n = 0;
    char** ppKey = nullptr;
    char** ppText = nullptr;
    if (ax_GetAttributeAllProperty(pzAttr, &n, &ppKey, &ppText) != 0)
        return v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(ppKey[i], ppText[i]);
    ax_FreePointerArray(n, reinterpret_cast<void***>(&ppKey));
    ax_FreePointerArray(n, reinterpret_cast<void***>(&ppText));
    return v;
}

inline std::vector<std::string> KeysOf(AX_ELEMENT* pzAttr)
{
    std::vector<std::string> v;
    for (const Property& p : PropertiesOf(pzAttr))
        v.push_back(p.first);
    return v;
}

inline AX_ELEMENT* OwnerOf(AX_ELEMENT* pzAttr)
{
    AX_ELEMENT* pzOwner = nullptr;
    EXPECT_EQ(0, ax_GetAttrOwner(pzAttr, nullptr, &pzOwner));
    return pzOwner;
}

// The elements the attribute is related to, in relation order.
inline std::vector<AX_ELEMENT*> RelatedOf(AX_ELEMENT* pzAttr)
{
    std::vector<AX_ELEMENT*> v;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAttrAllElements(pzAttr, &n, &apz) != 0)
        return v;
    if (apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

inline int TypeOf(AX_ELEMENT* pzAttr)
{
    int iType = -1;
    ax_GetAttrType(pzAttr, &iType);
    return iType;
}

// Blanks, for texts written out by hand.
inline std::string Blanks(size_t n)
{
    return std::string(n, ' ');
}

// Two bodies of a unit cube each (body 1 current), and the attributes of
// the model and bodies in count.
class PmiFixture : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBodyB = AddBody(2);
        axtest::BrepBodyBuilder zBuilderB(m_pzBodyB);
        m_zCubeB = axtest::AddCube(zBuilderB);
        m_pzBodyA = AddBody(1);
        axtest::BrepBodyBuilder zBuilderA(m_pzBodyA);
        m_zCubeA = axtest::AddCube(zBuilderA);
    }

    AX_ELEMENT* Model() const { return reinterpret_cast<AX_ELEMENT*>(m_pzModel); }
    AX_ELEMENT* BodyA() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBodyA); }
    AX_ELEMENT* BodyB() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBodyB); }
    // The attributes of an owner: model 29, body 30.
    std::vector<AX_ELEMENT*> AttributesOf(AX_ELEMENT* pzOwner) const
    {
        return axtest::BrepListOf(pzOwner,
                                  pzOwner == Model() ? AX_LIST_MODEL_ATTRIBUTE : AX_LIST_BODY_ATTRIBUTE);
    }
    size_t AttributeCount() const
    {
        return AttributesOf(Model()).size() + AttributesOf(BodyA()).size() + AttributesOf(BodyB()).size();
    }

    _AX_BODY* m_pzBodyA = nullptr;
    _AX_BODY* m_pzBodyB = nullptr;
    axtest::BrepHandles m_zCubeA;
    axtest::BrepHandles m_zCubeB;
};

} // namespace pmitest

#endif
