// The legacy view of attributes: record texts bounded by their storage and
// by the caller's buffer, owners, users, layers and the walks.
#include "vuq_access/model_data/ax_GetAttributeData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/model_data/ax_AttrUseHandle.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"

#include "mox_attribute/MogAttachAttribute.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_utility/base/KxuString.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

// Each test starts from a fresh body whose comp rep scope holds one face and one edge, plus an
// attribute of type 26 owned by that comp rep. The three records of the attribute stand for the
// cases the copy functions tell apart: a text exactly at the 88-character limit, a text beyond it,
// and binary bytes that do not count as text.
class AttributeDataTest : public axtest::AccessFixture {
protected:
    void SetUp() override
    {
        axtest::AccessFixture::SetUp();
        m_pzBody = MakeBody();
        m_pzRep = RepOf(m_pzBody);
        m_pzFace = Make<mox::KxmBrepFace>();
        m_pzEdge = Make<mox::KxmBrepEdge>();
        m_pzRep->GetCompRepScope()->AddChildElement(m_pzFace);
        m_pzRep->GetCompRepScope()->AddChildElement(m_pzEdge);
        m_pzAttr = NewAttribute(m_pzRep, 26);
        // Records: 88 characters, 90 characters, 88 binary bytes.
        m_pzAttr->ReserveQox2Data(3);
        // Reserving provides the slots and resizing sets how many are in use. TypeAndRecordCounts
        // relies on both: it expects a data length of 3 and an allocated length of at least 3.
        m_pzAttr->ResizeQox2Data(3);
        m_pzAttr->SetQox2DataAt(0, KxuString(m_str88.c_str(), KXU_CHARSET_ACP));
        m_pzAttr->SetQox2DataAt(1, KxuString(std::string(90, 'n').c_str(), KXU_CHARSET_ACP));
        // The bytes run from 1 to 88, so none is zero and a zero-filled tail cannot be mistaken
        // for record content.
        for (int i = 0; i < 88; ++i)
            m_acBinary[i] = static_cast<char>(i + 1);
        m_pzAttr->SetQox2DataBinaryAt(2, m_acBinary, 88);
    }
    void TearDown() override
    {
        // The fixture lets go of its model references before the base class tears down, so no
        // smart pointer of this class outlives the environment its object was made in.
        m_pzAttr = nullptr;
        m_pzFace = nullptr;
        m_pzEdge = nullptr;
        m_pzRep = nullptr;
        axtest::AccessFixture::TearDown();
    }
    KxmSmartPtr<mox::KxmAttribute> NewAttribute(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int32_t iType)
    {
        KxmSmartPtr<mox::KxmAttribute> pzAttr;
        mox::MogCreateAttribute(iType, pzOwner, &pzAttr);
        EXPECT_FALSE(pzAttr.IsNull());
        return pzAttr;
    }
    AX_ELEMENT* Attr() const { return HandleOf(m_pzAttr.Get()); }
    // Gives the handle of the use that connects the attribute with the element, found through
    // their "$RelElem" relation. Attach the two with MogAttachAttribute first, since that call
    // creates the use.
    static AX_ELEMENT* Use(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, const KxmSmartPtr<mox::KxmElement>& pzElement)
    {
        return ax_GetAttrUseHandleOfRelation(pzAttr->FindConnectingRelation(std::string("$RelElem"), pzElement));
    }

    const std::string m_str88 = std::string(88, 'r');
    // Kept as a member so that a test can compare the copied bytes with what SetUp stored.
    char m_acBinary[88];
    _AX_BODY* m_pzBody = nullptr;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    KxmSmartPtr<mox::KxmBrepFace> m_pzFace;
    KxmSmartPtr<mox::KxmBrepEdge> m_pzEdge;
    KxmSmartPtr<mox::KxmAttribute> m_pzAttr;
};

TEST_F(AttributeDataTest, TypeAndRecordCounts)
{
    int i = -1;
    ASSERT_EQ(0, ax_GetAttrType(Attr(), &i));
    EXPECT_EQ(26, i);
    ASSERT_EQ(0, ax_GetAttrDataLen(Attr(), &i));
    EXPECT_EQ(3, i);
    ASSERT_EQ(0, ax_GetAttrAllocLen(Attr(), &i));
    // A lower bound is enough here, because there may be more slots than records in use.
    EXPECT_GE(i, 3);
    QrvErrorLogScope log;
    // The code tells which argument was refused: 2 for the output, 1 for the attribute.
    EXPECT_EQ(2, ax_GetAttrType(Attr(), nullptr));
    EXPECT_EQ(1, ax_GetAttrType(nullptr, &i));
    EXPECT_TRUE(log.Has("ax_GetAttrType", "NULL pointer"));
}

TEST_F(AttributeDataTest, CopiesIntoTheRecordBufferAreBounded)
{
    QrvErrorLogScope log;
    // 89 bytes: the 88 characters of a full record and the closing zero byte.
    char acData[AX_ATTR_RECORD_LENGTH + 1];
    ASSERT_EQ(0, ax_CopyAttrData(Attr(), 0, acData));
    EXPECT_EQ(m_str88, acData) << "88 characters fit";
    // 90 characters: the excess, a record, and the buffer left alone.
    std::strcpy(acData, "kept");
    // The return value is the excess, 90 - 88 = 2, and the logged entry carries the same number as
    // its code. The word "kept" must survive, since an oversized record is refused before anything
    // is copied.
    EXPECT_EQ(2, ax_CopyAttrData(Attr(), 1, acData));
    EXPECT_TRUE(log.Has("ax_CopyAttrData", "Bytes_owerwrite"));
    EXPECT_EQ(2, static_cast<int>(QrvErrorLogScope::Top().iCode));
    EXPECT_STREQ("kept", acData);
    // A record without text.
    EXPECT_EQ(99, ax_CopyAttrData(Attr(), 2, acData));
    // The attribute has records 0 to 2, so index 7 does not exist. It gives the same 99 as the
    // binary record at index 2.
    EXPECT_EQ(99, ax_CopyAttrData(Attr(), 7, acData));
    EXPECT_TRUE(log.Raised("bFound"));
    EXPECT_EQ(99, ax_CopyAttrData(Attr(), 0, nullptr));
    EXPECT_TRUE(log.Raised("acData != 0"));

    // The whole text as a new block.
    char* acAll = nullptr;
    // This reader allocates to the length of the text, so the 90 characters that ax_CopyAttrData
    // refused come back whole.
    ASSERT_EQ(0, ax_GetAttrData(Attr(), 1, &acAll));
    EXPECT_EQ(std::string(90, 'n'), acAll);
    // ax_free takes the address of a void pointer, hence the copy into one.
    void* pv = acAll;
    ax_free(&pv);
    EXPECT_EQ(99, ax_GetAttrData(Attr(), 0, nullptr));
    EXPECT_TRUE(log.Raised("pacData != 0"));
}

TEST_F(AttributeDataTest, PartialCopiesReadNothingBeyondTheRecord)
{
    // 128 bytes leave room behind the largest request, which writes 100 + 1, to check that the
    // following byte is untouched.
    char acData[128];
    // n = 32 of an 88-character text.
    std::memset(acData, 'x', sizeof(acData));
    ASSERT_EQ(0, ax_GetAttrData2(Attr(), 0, 32, acData));
    // The buffer was filled with 'x', so the comparison as a C string succeeds just when a zero
    // byte was written at index 32.
    EXPECT_EQ(std::string(32, 'r'), acData);
    // A binary record gives its bytes.
    ASSERT_EQ(0, ax_GetAttrData2(Attr(), 2, 88, acData));
    EXPECT_EQ(0, std::memcmp(acData, m_acBinary, 88));
    EXPECT_EQ(0, acData[88]);
    // More than the record holds: the rest is zeros, whether text or binary.
    const struct {
        // Both cases hold 88 bytes and are asked for 100, so indices 88 to 100 must be zero, the
        // last of them being the terminator.
        int iIndex;
        size_t nHeld;
    } aCase[] = {{0, 88}, {2, 88}};
    for (const auto& c : aCase) {
        std::memset(acData, 'x', sizeof(acData));
        ASSERT_EQ(0, ax_GetAttrData2(Attr(), c.iIndex, 100, acData));
        for (size_t i = c.nHeld; i <= 100; ++i)
            ASSERT_EQ(0, acData[i]) << c.iIndex << " at " << i;
        // Index 101 is the first byte after the 101 the call may write, so it must still show the
        // fill.
        EXPECT_EQ('x', acData[101]) << "nothing past n + 1 bytes";
    }
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_GetAttrData2(Attr(), 0, -1, acData));
    EXPECT_EQ(99, ax_GetAttrData2(Attr(), 0, 8, nullptr));
    EXPECT_EQ(99, ax_GetAttrData2(Attr(), 9, 8, acData)) << "no such record";
}

TEST_F(AttributeDataTest, OwnersAndTheirFormat3Elements)
{
    unsigned char ucType = 0;
    AX_ELEMENT* pzOwner = nullptr;
    ASSERT_EQ(0, ax_GetAttrOwner(Attr(), &ucType, &pzOwner));
    EXPECT_EQ(AX_TYPE_BODY, ucType);
    // The attribute was created on the comp rep, yet the owner handed out is the legacy body that
    // belongs to it.
    EXPECT_EQ(static_cast<AX_ELEMENT*>(m_pzBody), pzOwner);
    const KxmSmartPtr<mox::KxmAttribute> pzModelAttr = NewAttribute(m_pzSession->GetModelComponent(), 26);
    // A null owner pointer is allowed: the type alone can be asked for.
    ASSERT_EQ(0, ax_GetAttrOwner(HandleOf(pzModelAttr.Get()), &ucType, nullptr));
    EXPECT_EQ(AX_TYPE_MODEL, ucType);
    // Without an owner: 255 and null.
    pzModelAttr->DetachFromElementOwner();
    // Preset to a real handle, so that the null expected below proves the function wrote it.
    pzOwner = m_pzBody;
    ASSERT_EQ(0, ax_GetAttrOwner(HandleOf(pzModelAttr.Get()), &ucType, &pzOwner));
    EXPECT_EQ(AX_TYPE_NONE, ucType);
    EXPECT_EQ(nullptr, pzOwner);

    KxmSmartPtr<mox::KxmAttribute> pzBehind;
    ASSERT_EQ(0, ax_GetAttrQox3Attribute(Attr(), &pzBehind));
    EXPECT_EQ(m_pzAttr.Get(), pzBehind.Get());
    KxmSmartPtr<mox::KxmElementOwner> pzQox3Owner;
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzBody, &pzQox3Owner));
    EXPECT_EQ(m_pzRep.Get(), pzQox3Owner.Get());
    ASSERT_EQ(0, ax_GetAttrOwnerQox3AttributeOwner(m_pzModel, &pzQox3Owner));
    EXPECT_EQ(m_pzSession->GetModelComponent().Get(), pzQox3Owner.Get());
    QrvErrorLogScope log;
    // A face is not an attribute owner. The out pointer still holds the model component from the
    // call before, so the null check shows that a failure clears it.
    EXPECT_EQ(99, ax_GetAttrOwnerQox3AttributeOwner(HandleOf(m_pzFace.Get()), &pzQox3Owner));
    EXPECT_TRUE(log.Raised("false"));
    EXPECT_TRUE(pzQox3Owner.IsNull());
}

TEST_F(AttributeDataTest, UsersUsesAndWalks)
{
    // The order of attaching matters: face first, then edge, is the use order in which the
    // elements are expected below.
    mox::MogAttachAttribute(m_pzFace, m_pzAttr, nullptr, nullptr);
    mox::MogAttachAttribute(m_pzEdge, m_pzAttr, nullptr, nullptr);
    int n = -1;
    ASSERT_EQ(0, ax_GetAttrAllElements(Attr(), &n, nullptr));
    EXPECT_EQ(2, n) << "the count alone";
    AX_ELEMENT** apzElement = nullptr;
    ASSERT_EQ(0, ax_GetAttrAllElements(Attr(), &n, &apzElement));
    ASSERT_EQ(2, n);
    EXPECT_EQ(HandleOf(m_pzFace.Get()), apzElement[0]);
    EXPECT_EQ(HandleOf(m_pzEdge.Get()), apzElement[1]);
    void* pv = apzElement;
    ax_free(&pv);

    AX_ELEMENT* pzFaceUse = Use(m_pzAttr, m_pzFace);
    AX_ELEMENT* pzEdgeUse = Use(m_pzAttr, m_pzEdge);
    ASSERT_NE(nullptr, pzFaceUse);
    mox::KxmGenericRUHListRelation* pzRelation = nullptr;
    ASSERT_EQ(0, ax_GetAtuQox3AttrUse(pzFaceUse, &pzRelation));
    EXPECT_EQ(ax_GetRelationOfAttrUseHandle(pzFaceUse), pzRelation);
    AX_ELEMENT* pzOut = nullptr;
    ASSERT_EQ(0, ax_GetAtuAttribute(pzFaceUse, &pzOut));
    EXPECT_EQ(Attr(), pzOut);
    ASSERT_EQ(0, ax_GetAtuElement(pzEdgeUse, &pzOut));
    EXPECT_EQ(HandleOf(m_pzEdge.Get()), pzOut);
    ASSERT_EQ(0, ax_GetAtuNextInAttribute(pzFaceUse, &pzOut));
    EXPECT_EQ(pzEdgeUse, pzOut);
    // With two uses in the ring, the next and the previous neighbour of the face's use are both
    // the edge's use.
    ASSERT_EQ(0, ax_GetAtuPrevInAttribute(pzFaceUse, &pzOut));
    EXPECT_EQ(pzEdgeUse, pzOut) << "a ring of two";
    // A ring of one leads back to the same use, so a walk must stop on meeting its start and not
    // wait for null.
    ASSERT_EQ(0, ax_GetAtuNextInElement(pzFaceUse, &pzOut));
    EXPECT_EQ(pzFaceUse, pzOut) << "the face's only use";

    // Created after the fixture's attribute on the same owner, so it follows it in the body's
    // list.
    const KxmSmartPtr<mox::KxmAttribute> pzSecond = NewAttribute(m_pzRep, 26);
    ASSERT_EQ(0, ax_GetAttrNextInBody(Attr(), &pzOut));
    EXPECT_EQ(HandleOf(pzSecond.Get()), pzOut);
    ASSERT_EQ(0, ax_GetAttrPrevInBody(HandleOf(pzSecond.Get()), &pzOut));
    EXPECT_EQ(Attr(), pzOut);

    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_GetAttrAllElements(Attr(), nullptr, nullptr));
    EXPECT_EQ(99, ax_GetAtuQox3AttrUse(pzFaceUse, nullptr));
    EXPECT_TRUE(log.Raised("ppzQox3AttrUse != 0"));
}

TEST_F(AttributeDataTest, LayersOfDisplayAttributes)
{
    const KxmSmartPtr<mox::KxmAttribute> pzAxis = NewAttribute(m_pzRep, 1);
    AX_ELEMENT* pzHandle = HandleOf(pzAxis.Get());
    // Bit 0 of the extension decides whether the layer is read. The value 2 is binary 10, so layer
    // 5 is ignored and 0 and 0 come out; 3 is binary 11, so layer 5 is handed out with flag 1.
    const struct {
        const char* acName;
        int iExtend; // -1: none
        int iLayer;  // -2: none
        int iRc, iOutLayer, iFlag;
    } aCase[] = {
        {"no extension", -1, -2, 0, 0, 0},
        {"bit 0 off", 2, 5, 0, 0, 0},
        {"bit 0 without layer", 1, -2, 0, -1, 1},
        {"bit 0 with layer", 3, 5, 0, 5, 1},
        {"layer below -1", 1, -3, 99, -3, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The cases share one attribute, so properties left by the previous case must go first.
        pzAxis->RemoveProperty("$ExtendDispAttr");
        pzAxis->RemoveProperty("$Layer");
        if (c.iExtend >= 0)
            pzAxis->SetIntegerProperty("$ExtendDispAttr", c.iExtend);
        // -2 marks a case without a layer, so the case below -1 has to use -3.
        if (c.iLayer != -2)
            pzAxis->SetIntegerProperty("$Layer", c.iLayer);
        // No case expects 77, so an output left unwritten would show. The failing case also
        // expects its outputs to be filled, with -3 and 1.
        int iLayer = 77;
        int bFlag = 77;
        EXPECT_EQ(c.iRc, ax_GetAttrQOX3Layer(pzHandle, &iLayer, &bFlag));
        EXPECT_EQ(c.iOutLayer, iLayer);
        EXPECT_EQ(c.iFlag, bFlag);
    }
    QrvErrorLogScope log;
    int iLayer = 0;
    int bFlag = 0;
    // The fixture's attribute has type 26, which is not among the display types.
    EXPECT_EQ(99, ax_GetAttrQOX3Layer(Attr(), &iLayer, &bFlag));
    EXPECT_TRUE(log.Has("ax_GetAttrQOX3Layer", "not supported attribute type"));
    EXPECT_EQ(99, ax_GetAttrQOX3Layer(pzHandle, nullptr, &bFlag));
    EXPECT_TRUE(log.Has("ax_GetAttrQOX3Layer", "NULL pointer"));
}

} // namespace
