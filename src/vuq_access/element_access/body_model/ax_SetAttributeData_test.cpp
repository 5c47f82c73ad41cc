// Writing attributes: records cut or kept, the ranges the block accepts,
// binary records bounded by the caller's text, and the format-3 layer.
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/element_access/body_model/ax_HandleAttributeMaterialColor.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuString.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;

// Each test starts with a fresh body representation and one attribute of type 26 created in it.
// The tests drive the C-style functions through the handle from Attr(), while the smart pointers
// here keep the objects referenced for as long as the handles are used.
class SetAttributeDataTest : public axtest::AccessFixture {
protected:
    void SetUp() override
    {
        axtest::AccessFixture::SetUp();
        m_pzRep = RepOf(MakeBody());
        m_pzAttr = NewAttribute(26);
    }
    // The references are dropped before the base fixture tears down, and the attributes before the
    // representation they were created in.
    void TearDown() override
    {
        m_pzAttr = nullptr;
        m_pzOther = nullptr;
        m_pzRep = nullptr;
        axtest::AccessFixture::TearDown();
    }
    // EXPECT is used since a gtest ASSERT needs a void function. A failed creation therefore marks
    // the test failed but still returns a null pointer to the caller.
    KxmSmartPtr<mox::KxmAttribute> NewAttribute(int32_t iType)
    {
        KxmSmartPtr<mox::KxmAttribute> pz;
        mox::MogCreateAttribute(iType, m_pzRep, &pz);
        EXPECT_FALSE(pz.IsNull());
        return pz;
    }
    AX_ELEMENT* Attr() const { return HandleOf(m_pzAttr.Get()); }
    // The buffer has one zeroed character beyond the record length, so a record that fills its
    // whole length still ends as a C string.
    std::string Record(int i) const
    {
        char ac[AX_ATTR_RECORD_LENGTH + 1] = {};
        EXPECT_EQ(0, ax_CopyAttrData(Attr(), i, ac));
        return ac;
    }
    // The count starts at -1, so a getter that leaves it unwritten cannot pass for an empty block.
    int DataLen() const
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetAttrDataLen(Attr(), &n));
        return n;
    }
    int AllocLen() const
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetAttrAllocLen(Attr(), &n));
        return n;
    }

    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    KxmSmartPtr<mox::KxmAttribute> m_pzAttr;
    KxmSmartPtr<mox::KxmAttribute> m_pzOther;
};

TEST_F(SetAttributeDataTest, RecordTextsLoseTrailingBlanksOnly)
{
    // Eight records are reserved and counted up front. The six cases use records 0 to 5, one each,
    // so no case reads what another one wrote.
    ASSERT_EQ(0, ax_ReallocAttrData2(Attr(), 8));
    ASSERT_EQ(0, ax_SetAttrDataLen(Attr(), 8));
    // bCut picks the writer. The first and last rows give both writers the same "abc   " and
    // expect 3 characters from the cutting one and all 6 from the other. Blanks before the last
    // other character must survive in either case.
    const struct {
        const char* acName;
        bool bCut;
        const char* acIn;
        const char* acStored;
    } aCase[] = {
        {"letters then blanks", true, "abc   ", "abc"},
        {"blanks only", true, "    ", ""},
        {"empty", true, "", ""},
        {"a tab stays", true, "a\tb ", "a\tb"},
        {"leading blanks stay", true, "  x", "  x"},
        {"kept as given", false, "abc   ", "abc   "},
    };
    int i = 0;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Both writers have the same signature, so the conditional yields one function pointer and
        // a single call serves each row.
        EXPECT_EQ(0, (c.bCut ? ax_SetAttrData : ax_SetAttrDataNoCut)(Attr(), i, c.acIn));
        EXPECT_EQ(c.acStored, Record(i));
        ++i;
    }
}

TEST_F(SetAttributeDataTest, RangesOfTheRecordBlock)
{
    // The type reserves slots of its own.
    const int nStart = AllocLen();
    // The sizes are counted from nStart, since the slots reserved by the type are part of the
    // allocation.
    ASSERT_EQ(0, ax_ReallocAttrData2(Attr(), nStart + 4));
    EXPECT_EQ(nStart + 4, AllocLen());
    // A request below the present size succeeds and changes nothing: with at least 4 slots there,
    // asking for 2 keeps nStart + 4.
    ASSERT_EQ(0, ax_ReallocAttrData2(Attr(), 2));
    EXPECT_EQ(nStart + 4, AllocLen()) << "never shrinks";
    // The form without a size grows the block by ten, from nStart + 4 to nStart + 14.
    ASSERT_EQ(0, ax_ReallocAttrData(Attr()));
    const int nAlloc = nStart + 14;
    EXPECT_EQ(nAlloc, AllocLen());

    // From here the count (3) and the slots (nAlloc, at least 14) differ, which is what separates
    // the two writers below: replacing is bounded by the count, setting by the slots.
    ASSERT_EQ(0, ax_SetAttrDataLen(Attr(), 3));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_SetAttrData(Attr(), i, "r"));
    {
        QrvErrorLogScope zLog;
        // Index 3 is the first one past the count. ax_SetAttrData accepts the same index further
        // down.
        EXPECT_EQ(99, ax_ReplaceAttrData(Attr(), 3, "x"));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_ReplaceAttrData", "Over Range of data record"));
        EXPECT_EQ(99, ax_ReplaceAttrData(Attr(), -1, "x"));
        EXPECT_EQ(99, ax_SetAttrData(Attr(), nAlloc, "x")) << "beyond the slots";
        EXPECT_EQ(99, ax_SetAttrData(Attr(), 0, nullptr));
        EXPECT_EQ(99, ax_SetAttrDataLen(Attr(), -1));
    }
    // The write succeeds past the count but does not raise it: DataLen() is still 3 below.
    EXPECT_EQ(0, ax_SetAttrData(Attr(), 3, "inside the slots"));
    // Replacing stores the text uncut, blanks at both ends included.
    EXPECT_EQ(0, ax_ReplaceAttrData(Attr(), 2, "  kept  "));
    EXPECT_EQ("  kept  ", Record(2));
    EXPECT_EQ(3, DataLen());

    {
        QrvErrorLogScope zLog;
        // The index names the first record to drop and has to lie below the count, so 3 of 3
        // records is refused just as -1 is.
        EXPECT_EQ(2, ax_FreeAttrDataAdditional(Attr(), 3));
        EXPECT_EQ(2, ax_FreeAttrDataAdditional(Attr(), -1));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_FreeAttrDataAdditional", "Over Range of data record"));
        EXPECT_EQ(1, ax_FreeAttrDataAdditional(nullptr, 0));
    }
    // Dropping from record 1 on leaves a count of 1 with record 0 untouched; dropping from 0 then
    // empties the block.
    EXPECT_EQ(0, ax_FreeAttrDataAdditional(Attr(), 1));
    EXPECT_EQ(1, DataLen());
    EXPECT_EQ("r", Record(0));
    EXPECT_EQ(0, ax_FreeAttrDataAdditional(Attr(), 0));
    EXPECT_EQ(0, DataLen());

    // The full release takes the slots too, the ones the type reserved at the start included.
    ASSERT_EQ(0, ax_FreeAttrData(Attr()));
    EXPECT_EQ(0, AllocLen());
}

TEST_F(SetAttributeDataTest, BinaryRecordsReadNoFurtherThanTheCallersText)
{
    ASSERT_EQ(0, ax_ReallocAttrData2(Attr(), 2));
    ASSERT_EQ(0, ax_SetAttrDataLen(Attr(), 2));
    // A short text at the very end of its allocation: reading 87 bytes from
    // it would leave the block (the sanitizer lane shows that).
    std::unique_ptr<char[]> pcShort(new char[4]);
    // Four bytes are the three letters and their terminator, so the text fills its allocation
    // exactly.
    std::memcpy(pcShort.get(), "xyz", 4);
    ASSERT_EQ(0, ax_SetAttrDataRiskily(Attr(), 0, pcShort.get()));
    char ac[AX_ATTR_RECORD_LENGTH + 1];
    // The fill makes leftovers visible: a byte the read does not write stays 'q', so the zeros
    // expected from index 3 on must come from the record.
    std::memset(ac, 'q', sizeof(ac));
    ASSERT_EQ(0, ax_GetAttrData2(Attr(), 0, AX_ATTR_RECORD_LENGTH, ac));
    EXPECT_STREQ("xyz", ac);
    for (int i = 3; i < AX_ATTR_RECORD_LENGTH; ++i)
        ASSERT_EQ('\0', ac[i]) << i;

    // A long one keeps its first 87 bytes.
    const std::string str100(100, 'b');
    // Of the 100 characters 87 are kept. The comparison as a string also needs the byte after them
    // to be zero.
    ASSERT_EQ(0, ax_SetAttrDataRiskily(Attr(), 1, str100.c_str()));
    ASSERT_EQ(0, ax_GetAttrData2(Attr(), 1, AX_ATTR_RECORD_LENGTH, ac));
    EXPECT_EQ(std::string(87, 'b'), std::string(ac));

    QrvErrorLogScope zLog;
    // A null handle gives 1 and a null text 2, while index 5, with two records counted, gives 99.
    EXPECT_EQ(1, ax_SetAttrDataRiskily(nullptr, 0, "x"));
    EXPECT_EQ(2, ax_SetAttrDataRiskily(Attr(), 0, nullptr));
    EXPECT_EQ(99, ax_SetAttrDataRiskily(Attr(), 5, "x"));
}

// Raw numbers hold zero bytes anywhere: the sized form keeps them all.
TEST_F(SetAttributeDataTest, SizedBinaryRecordsKeepZeroBytes)
{
    ASSERT_EQ(0, ax_ReallocAttrData2(Attr(), 1));
    ASSERT_EQ(0, ax_SetAttrDataLen(Attr(), 1));
    // Every third byte is zero, beginning with the first: 0, 1, 2, 0, 4, 5, 0, 7 and so on. A
    // writer that stopped at a terminator would keep nothing of it.
    char acIn[AX_ATTR_BINARY_RECORD_LENGTH];
    for (int i = 0; i < AX_ATTR_BINARY_RECORD_LENGTH; ++i)
        acIn[i] = static_cast<char>(i % 3 == 0 ? 0 : i);
    ASSERT_EQ(0, ax_SetAttrDataBinary(Attr(), 0, acIn, AX_ATTR_BINARY_RECORD_LENGTH));
    char ac[AX_ATTR_RECORD_LENGTH + 1];
    std::memset(ac, 'q', sizeof(ac));
    ASSERT_EQ(0, ax_GetAttrData2(Attr(), 0, AX_ATTR_RECORD_LENGTH, ac));
    EXPECT_EQ(0, std::memcmp(acIn, ac, sizeof(acIn)));
    // The byte behind the longest binary record reads as zero, not as the 'q' of the fill.
    EXPECT_EQ('\0', ac[AX_ATTR_BINARY_RECORD_LENGTH]);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_SetAttrDataBinary(nullptr, 0, acIn, 1));
    EXPECT_EQ(2, ax_SetAttrDataBinary(Attr(), 0, nullptr, 1));
    // One byte above the limit and a negative length are both refused with 3.
    EXPECT_EQ(3, ax_SetAttrDataBinary(Attr(), 0, acIn, AX_ATTR_BINARY_RECORD_LENGTH + 1));
    EXPECT_EQ(3, ax_SetAttrDataBinary(Attr(), 0, acIn, -1));
}

TEST_F(SetAttributeDataTest, TypeAndNullHandles)
{
    ASSERT_EQ(0, ax_SetAttrType(Attr(), 40));
    int iType = 0;
    ASSERT_EQ(0, ax_GetAttrType(Attr(), &iType));
    EXPECT_EQ(40, iType);

    QrvErrorLogScope zLog;
    // A zeroed history record serves as a handle that is not null yet has no attribute behind it.
    // The setters answer it differently: 99 from ax_SetAttrType, 1 from ax_SetAttrDataLen.
    _AX_HISTORY zNoAttr{};
    zNoAttr.m_eTypeSelf = AX_TYPE_HISTORY;
    EXPECT_EQ(1, ax_SetAttrType(nullptr, 1));
    EXPECT_EQ(99, ax_SetAttrType(&zNoAttr, 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetAttrType", "pzMoxAttribute"));
    EXPECT_EQ(1, ax_SetAttrDataLen(&zNoAttr, 1));
    EXPECT_EQ(1, ax_ReallocAttrData(nullptr));
    EXPECT_EQ(99, ax_FreeAttrData(nullptr));
}

TEST_F(SetAttributeDataTest, LayerOfTheFormat3Counterpart)
{
    // Layer 0 is a real layer and reads back as 0, while -1 removes the property and reads back as
    // -1. For the refused type the last two columns are not compared.
    const struct {
        const char* acName;
        int iType;
        int iLayer;
        int iResult;
        int iLayerRead;
        int bFlag;
    } aCase[] = {
        {"axis with a layer", 1, 7, 0, 7, 1},
        {"display 40 without a layer", 40, -1, 0, -1, 1},
        {"display 41", 41, 0, 0, 0, 1},
        {"another type", 7, 3, 99, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pzOther = NewAttribute(c.iType);
        AX_ELEMENT* pzHandle = HandleOf(m_pzOther.Get());
        // A layer set before, so that a removal shows.
        m_pzOther->SetIntegerProperty("$Layer", 5);
        QrvErrorLogScope zLog;
        EXPECT_EQ(c.iResult, ax_SetAttrQOX3Layer(pzHandle, c.iLayer));
        if (c.iResult != 0) {
            EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetAttrQOX3Layer", "not supported attribute type"));
            continue;
        }
        // The start values differ from each expected one, so an output left unwritten fails the
        // comparison.
        int iLayer = -5, bFlag = -5;
        ASSERT_EQ(0, ax_GetAttrQOX3Layer(pzHandle, &iLayer, &bFlag));
        EXPECT_EQ(c.iLayerRead, iLayer);
        EXPECT_EQ(c.bFlag, bFlag);
    }
    EXPECT_EQ(99, ax_SetAttrQOX3Layer(nullptr, 1));
}

TEST_F(SetAttributeDataTest, MaterialColoursByKey)
{
    // The colour converted directly from id 2 is the reference for what the setter by id must have
    // stored.
    mox::MogMaterialColor zRed{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColorRgb(2, &zRed));
    ASSERT_EQ(0, ax_SetAttributeMaterialColorRgb(Attr(), "$Color", 2));
    mox::MogMaterialColor zRead{};
    int bFound = 0;
    ASSERT_EQ(0, ax_GetAttributeMaterialColor(Attr(), "$Color", &zRead, &bFound));
    ASSERT_EQ(1, bFound);
    EXPECT_EQ(zRed.nType, zRead.nType);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(zRed.adValue[i], zRead.adValue[i]);

    // Another key is another property.
    ASSERT_EQ(0, ax_GetAttributeMaterialColor(Attr(), "$OtherColor", &zRead, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ax_SetAttributeMaterialColor(Attr(), "$OtherColor", &zRed));
    ASSERT_EQ(0, ax_GetAttributeMaterialColor(Attr(), "$OtherColor", &zRead, &bFound));
    EXPECT_EQ(1, bFound);

    // Id -1 is the request to remove, so the look-up still succeeds and only bFound turns 0.
    ASSERT_EQ(0, ax_SetAttributeMaterialColorRgb(Attr(), "$Color", -1));
    ASSERT_EQ(0, ax_GetAttributeMaterialColor(Attr(), "$Color", &zRead, &bFound));
    EXPECT_EQ(0, bFound) << "-1 removes the colour";

    QrvErrorLogScope zLog;
    // Id -2 is neither a colour nor the removal value; the conversion refuses it and its name is
    // what the setter logs.
    EXPECT_EQ(99, ax_SetAttributeMaterialColorRgb(Attr(), "$Color", -2));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetAttributeMaterialColorRgb", "ax_ConvertQox2ColorIdToMaterialColorRgb"));
    EXPECT_EQ(99, ax_GetAttributeMaterialColor(Attr(), "$Color", nullptr, &bFound));
    EXPECT_EQ(99, ax_SetAttributeMaterialColor(nullptr, "$Color", &zRed));
    EXPECT_EQ(99, ax_SetAttributeMaterialColor(Attr(), "$Color", nullptr));
}

} // namespace
