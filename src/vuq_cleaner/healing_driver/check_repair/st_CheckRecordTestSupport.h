// Test support of the check-driven repairs: check-error records planted the
// way the checks leave them (an attribute of the check's type related to
// the faulty elements, with its value texts), the check table filled anew
// around each test, and the records of one check left in a body.
#ifndef ST_CHECK_RECORD_TEST_SUPPORT_H
#define ST_CHECK_RECORD_TEST_SUPPORT_H

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace checkrepairtest {

inline AX_ELEMENT* PlantRecord(int iCheck, std::vector<AX_ELEMENT*> vElement,
                               const std::vector<std::string>& vText = {})
{
    AX_ELEMENT* pzAttr = nullptr;
    EXPECT_EQ(0, ax_CreateAttributeWithRelElm(iCheck, static_cast<int>(vElement.size()), vElement.data(), &pzAttr));
    std::vector<const char*> vp;
    for (const std::string& s : vText)
        vp.push_back(s.c_str());
    if (pzAttr != nullptr && !vp.empty()) {
        EXPECT_EQ(0, ax_addatr(pzAttr, static_cast<int>(vp.size()), vp.data()));
    }
    return pzAttr;
}

// One "%25.16E%25.16E" value text.
inline std::string PairText(double a, double b)
{
    char ac[64];
    std::snprintf(ac, sizeof ac, "%25.16E%25.16E", a, b);
    return ac;
}

inline int RecordCount(AX_ELEMENT* pzBody, int iCheck)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iCheck, &n, z.Out()));
    return n;
}

// A check switched on (and, for checks whose item is not built, skipped by
// the body check) for the life of the holder.
class CheckOnScope {
public:
    explicit CheckOnScope(int32_t iCheck, bool bSkip = false) : m_iCheck(iCheck)
    {
        EXPECT_EQ(0, ck_GetCheckSwitch(iCheck, &m_iOn));
        EXPECT_EQ(0, ck_GetCheckSkipSwitch(iCheck, &m_iSkip));
        EXPECT_EQ(0, ck_SetCheckSwitch(iCheck, 1));
        EXPECT_EQ(0, ck_SetCheckSkipSwitch(iCheck, bSkip ? 1 : 0));
    }
    ~CheckOnScope()
    {
        ck_SetCheckSwitch(m_iCheck, m_iOn);
        ck_SetCheckSkipSwitch(m_iCheck, m_iSkip);
    }
    CheckOnScope(const CheckOnScope&) = delete;
    CheckOnScope& operator=(const CheckOnScope&) = delete;

private:
    int32_t m_iCheck;
    int m_iOn = 0;
    int m_iSkip = 0;
};

}  // namespace checkrepairtest

#endif
