#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

namespace {

class DeleteAttributeTest : public attrtest::AttributeModelFixture {};

// The relation of an attribute to itself has one hook for both of its ends;
// deleting the attribute frees that hook once.
TEST_F(DeleteAttributeTest, AnAttributeRelatedToItselfIsDeleted)
{
    _AX_BODY* pzBody = AddBody(1);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(5, 23, reinterpret_cast<AX_ELEMENT*>(pzBody), &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(pzAttr, pzAttr));
    EXPECT_EQ(0, ax_delatr(&pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
}

} // namespace
