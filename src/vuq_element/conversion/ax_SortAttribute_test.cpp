// The model's attributes in dependency order: each behind the model
// attributes it relates to, the others where they were.
#include "vuq_element/conversion/ax_SortAttribute.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class SortAttributeTest : public attrtest::AttributeModelFixture {
protected:
    QrvErrorLogScope m_zErrors;
};

// Attributes are named by letter in their first order; "AB" means A
// relates to B.
TEST_F(SortAttributeTest, EachAttributeFollowsThoseItRelatesTo)
{
    struct Case {
        const char* acName;
        std::string strBefore;
        std::vector<std::string> vstrRelation;
        std::string strAfter;
    };
    const Case aCase[] = {
        {"no relations", "ABC", {}, "ABC"},
        {"relation to a later one", "ABC", {"AB"}, "BAC"},
        {"relation to an earlier one", "ABC", {"CA"}, "ABC"},
        {"two later ones", "ABCD", {"AB", "AC"}, "BCAD"},
        {"a chain", "ABC", {"AB", "BC"}, "CBA"},
        {"a circle", "AB", {"AB", "BA"}, "BA"},
        {"a circle of three", "ABC", {"AB", "BC", "CA"}, "CBA"},
        {"an attribute that relates to itself", "AB", {"AA"}, "AB"},
    };
    // The cases share the model: each reads back the order of its own
    // attributes only, which the others' do not relate to.
    int iId = 1;
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<AX_ELEMENT*> vpzAttr;
        for (size_t i = 0; i < c.strBefore.size(); ++i) {
            AX_ELEMENT* pz = nullptr;
            ASSERT_EQ(0, ax_CreateAttribute(iId++, 6, m_pzModel, &pz));
            vpzAttr.push_back(pz);
        }
        for (const std::string& str : c.vstrRelation)
            ASSERT_EQ(0, ax_AttachAttribute(vpzAttr[str[1] - 'A'], vpzAttr[str[0] - 'A']));
        ASSERT_EQ(0, ax_SortAttribute());
        std::string strAfter;
        for (AX_ELEMENT* pz : axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE))
            for (size_t i = 0; i < vpzAttr.size(); ++i)
                if (vpzAttr[i] == pz)
                    strAfter += static_cast<char>('A' + i);
        EXPECT_EQ(c.strAfter, strAfter);
    }
}

} // namespace
