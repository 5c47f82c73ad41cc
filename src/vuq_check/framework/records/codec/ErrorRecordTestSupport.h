// Test helpers of the check error records: a factory cube, the records of
// a body, the related elements and texts of a record as stored, records
// made by hand (for the getters' refusals), the fuzz seeds of the value
// texts, owners of what getters hand out and a comparison of reals to the
// bit.
#ifndef ERROR_RECORD_TEST_SUPPORT_H
#define ERROR_RECORD_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace cktest {

// The texts of a record as stored, in order.
inline std::vector<std::string> TextsOf(AX_ELEMENT* pzAttr)
{
    std::vector<std::string> v;
    int n = 0;
    EXPECT_EQ(0, ax_GetAttrDataLen(pzAttr, &n));
    for (int i = 0; i < n; ++i) {
        char* ac = nullptr;
        EXPECT_EQ(0, ax_GetAttrData(pzAttr, i, &ac));
        v.emplace_back(ac != nullptr ? ac : "");
        void* pv = ac;
        ax_free(&pv);
    }
    return v;
}

// The related elements in order.
inline std::vector<AX_ELEMENT*> RelatedOf(AX_ELEMENT* pzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAttrAllElements(pzAttr, &n, &apz));
    std::vector<AX_ELEMENT*> v(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

inline int32_t IdOf(AX_ELEMENT* pzElement)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(pzElement, &i));
    return i;
}

inline int TypeOf(AX_ELEMENT* pzAttr)
{
    int i = -1;
    EXPECT_EQ(0, ax_GetAttrType(pzAttr, &i));
    return i;
}

// The records of the check that the body owns.
inline int RecordCount(AX_ELEMENT* pzBody, int32_t iCheck)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, &apz));
    void* pv = apz;
    ax_free(&pv);
    return n;
}

inline int32_t MaxAttrId(AX_ELEMENT* pzBody)
{
    int i = -1;
    EXPECT_EQ(0, ax_MaxAttrIdBody(pzBody, &i));
    return i;
}

// A record of any type, elements and texts (stored as given), for the
// getters to refuse.
inline AX_ELEMENT* HandMadeRecord(AX_ELEMENT* pzBody, int32_t iType, const std::vector<AX_ELEMENT*>& vpzElement,
                                  const std::vector<std::string>& vstrText)
{
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(0, ax_CreateAttribute(MaxAttrId(pzBody) + 1, iType, pzBody, &pzAttr));
    for (AX_ELEMENT* pz : vpzElement)
        EXPECT_EQ(0, ax_AttachAttribute(pz, pzAttr));
    std::vector<const char*> vpc;
    for (const std::string& str : vstrText)
        vpc.push_back(str.c_str());
    if (!vpc.empty()) {
        EXPECT_EQ(0, ax_addatr2(pzAttr, static_cast<int>(vpc.size()), vpc.data(), AX_ADDATR_NO_CUT));
    }
    return pzAttr;
}

// The value texts of a record as a seed of the value-text fuzz target: the
// check id less 100 in the first byte, then the texts, one a line.
inline void WriteRecordSeed(const std::string& strName, int32_t iCheck, const std::vector<std::string>& vstrText)
{
    std::string strBytes;
    for (const std::string& str : vstrText)
        strBytes += str + "\n";
    std::string strFile = strName;
    for (char& c : strFile)
        if (c == ' ' || c == '/')
            c = '_';
    QrvWriteFuzzSeed("check_record_values", strFile, static_cast<uint8_t>(iCheck - 100), strBytes.data(),
                     strBytes.size());
}

// Frees what a getter hands out.
template <class T>
struct Out {
    T* p = nullptr;
    Out() = default;
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;
    ~Out()
    {
        void* pv = p;
        ax_free(&pv);
    }
    std::vector<T> Values(int n) const { return p == nullptr ? std::vector<T>() : std::vector<T>(p, p + n); }
};

// Equal to the bit, so that -0.0 and the widest reals count.
inline ::testing::AssertionResult SameBits(const std::vector<double>& vExpected, const std::vector<double>& vActual)
{
    if (vExpected.size() != vActual.size())
        return ::testing::AssertionFailure() << vActual.size() << " values, " << vExpected.size() << " expected";
    for (size_t i = 0; i < vExpected.size(); ++i)
        if (std::memcmp(&vExpected[i], &vActual[i], sizeof(double)) != 0)
            return ::testing::AssertionFailure() << "value " << i << ": " << vActual[i] << ", " << vExpected[i]
                                                 << " expected";
    return ::testing::AssertionSuccess();
}

// A cube whose records the tests make; the body as an element.
class ErrorRecordFixture : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return m_pzBody; }
    AX_ELEMENT* TSur(int i) const { return m_zCube.vTSur.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Uvc(int i) const { return m_zCube.vUvc.at(static_cast<size_t>(i)); }
    AX_ELEMENT* Volume() const { return m_zCube.vVolume.at(0); }
    AX_ELEMENT* Loop(int i) const { return m_zCube.vLoop.at(static_cast<size_t>(i)); }
};

} // namespace cktest

#endif
