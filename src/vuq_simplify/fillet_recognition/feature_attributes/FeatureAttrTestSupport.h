// Tests of the feature attributes: a cube body to hang attributes on (and
// a second body for elements that must not mix), attributes made by hand
// with any type, relations and record texts, and counts of a kind.
#ifndef FEATURE_ATTR_TEST_SUPPORT_H
#define FEATURE_ATTR_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spattrtest {

class FeatureAttrFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzOtherBody = NewBody();
        axtest::BrepBodyBuilder zOther(m_pzOtherBody);
        m_zOther = axtest::AddCube(zOther, {5, 0, 0});
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        m_zCube = axtest::AddCube(b);
    }
    AX_ELEMENT* Body() const { return m_pzBody; }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Uvc(int i) const { return m_zCube.vUvc.at(static_cast<size_t>(i)); }
    AX_ELEMENT* OtherUvc() const { return m_zOther.vUvc.at(0); }
    static int Id(AX_ELEMENT* pz)
    {
        int32_t iId = -1;
        EXPECT_EQ(0, ax_getidx(pz, &iId));
        return iId;
    }
    // An attribute of the type under the cube's body relating the elements
    // in order, with the record texts as given.
    AX_ELEMENT* MakeRaw(int iType, const std::vector<AX_ELEMENT*>& vpz, const std::vector<std::string>& vstr)
    {
        return MakeRawIn(m_pzBody, iType, vpz, vstr);
    }
    static AX_ELEMENT* MakeRawIn(_AX_BODY* pzBody, int iType, const std::vector<AX_ELEMENT*>& vpz,
                                 const std::vector<std::string>& vstr = {})
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iType, pzBody, &pzAttr));
        for (AX_ELEMENT* pz : vpz)
            EXPECT_EQ(0, ax_AttachAttribute(pz, pzAttr));
        for (const std::string& str : vstr) {
            const char* const aac[1] = {str.c_str()};
            EXPECT_EQ(0, ax_addatr2(pzAttr, 1, aac, AX_ADDATR_NO_CUT));
        }
        return pzAttr;
    }
    int CountInBody(int iType) const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        int nLive = 0;
        for (int i = 0; apz != nullptr && i < n; ++i)
            nLive += apz[i] != nullptr ? 1 : 0;
        void* pv = apz;
        ax_free(&pv);
        return nLive;
    }

    _AX_BODY* m_pzBody = nullptr;
    _AX_BODY* m_pzOtherBody = nullptr;
    axtest::BrepHandles m_zCube;
    axtest::BrepHandles m_zOther;
};

// The kinds of the feature-attribute text fuzz target, by its first byte.
enum : uint8_t {
    FUZZ_KIND_FILLET_FACE = 0,
    FUZZ_KIND_NON_TARGET_FILLET_FACE = 1,
    FUZZ_KIND_EXTENDED_FILLET_FACE = 2,
    FUZZ_KIND_CHAMFER_FACE = 3,
    FUZZ_KIND_WORK_EDGE = 4,
};

// A seed of that target: the kind, the relations (side attributes in bits
// 0-1, end edges in bits 2-3) and the attribute's entries, one per line.
inline void WriteFeatureAttrSeed(const std::string& strName, uint8_t byKind, int nSide, int nEnd, AX_ELEMENT* pzAttr)
{
    std::string strBytes(1, static_cast<char>((nSide & 3) | ((nEnd & 3) << 2)));
    int nData = 0;
    ASSERT_EQ(0, ax_GetAttrDataLen(pzAttr, &nData));
    for (int i = 0; i < nData; ++i) {
        char* ac = nullptr;
        ASSERT_EQ(0, ax_GetAttrData(pzAttr, i, &ac));
        if (i > 0)
            strBytes += "\n";
        strBytes += ac != nullptr ? ac : "";
        void* pv = ac;
        ax_free(&pv);
    }
    QrvWriteFuzzSeed("feature_attr_text", strName, byKind, strBytes.data(), strBytes.size());
}

} // namespace spattrtest

#endif
