/*
 * Drives an attribute through its interface: the type and the persistent id that depends on it,
 * indexed records holding either text or up to 88 binary bytes, ordered key and value properties,
 * copying, archiving and list membership. Each test builds its own attributes, so they share no
 * records. Store turns an attribute into bytes and Load feeds such bytes to another one, which
 * lets a test compare both state and bytes. Refused calls are mostly checked twice, by the
 * exception and by the function and condition found in the error stack. The plug-in registration
 * and the process's character set mode reach beyond one attribute and need care when tests are
 * changed.
 */
#include "mox_model/object/KxmAttribute.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmAttributeQox2PropertyUtil.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmAttributeTestSupport.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace mox {
namespace test {

KXM_IMPLEMENT_DYNCREATE(TstAttrTarget, KxmElement)
KXM_IMPLEMENT_DYNCREATE(TstAttrScope, KxmElementOwnerScope)
KXM_IMPLEMENT_DYNCREATE(TstAttrOwner, KxmElementOwner)

namespace {

// Builds the line that precedes the value lines of a property: the key padded with blanks to 20
// columns, then the line count right-aligned in 8. Header("LONG", 3) is thus 28 characters long
// and ends in 3. A key over 20 characters or a count over 8 digits would make the unsigned
// subtraction wrap, so callers must keep within both widths.
std::string Header(const std::string& strKey, int32_t nLines)
{
    std::string str = strKey + std::string(20 - strKey.size(), ' ');
    const std::string strCount = std::to_string(nLines);
    return str + std::string(8 - strCount.size(), ' ') + strCount;
}

// Takes all 88 bytes, zeros included, instead of stopping at the first zero, so that remains of a
// longer record would show in a comparison. A slot without a binary record gives an empty string.
std::string Record(const KxmAttribute& zAttr, int32_t i)
{
    const char* pc = zAttr.GetQox2DataBinaryAt(i);
    return pc != nullptr ? std::string(pc, KXM_LEN_EACH_RECORD_ALLOC - 1) : std::string();
}

// Gives the longest content a record can take: the allocation is 89 bytes, and the last one
// belongs to the closing zero.
std::string Binary(char c)
{
    return std::string(KXM_LEN_EACH_RECORD_ALLOC - 1, c);
}

} // namespace

TEST_F(KxmAttributeTest, PersistentIdsFollowTheType)
{
    // The cases stand on both sides of the edges: 999999 has an id and 1000000 has none, 1000101
    // has none and 1000102 has one. A negative type counts as one with an id.
    const struct {
        int32_t iType;
        bool bWithId;
    } aCases[] = {{0, false}, {1000000, false}, {1000050, false}, {1000101, false},
                  {7, true},  {999999, true},   {1000102, true},  {-3, true}};
    for (const auto& c : aCases) {
        KxmAttributePtr pzAttr = MakeAttribute();
        pzAttr->SetAttributeType(c.iType);
        EXPECT_EQ(c.iType, pzAttr->GetAttributeType());
        EXPECT_EQ(c.bWithId, pzAttr->IsObjectWithPersistId()) << c.iType;
        // The stored id can be checked only when ids are switched on; the answer of
        // IsObjectWithPersistId above must hold either way.
        if (MogIsPersistIdImplementationDisabled())
            continue;
        // The id the type calls for is made and kept in the properties.
        std::string strStored;
        EXPECT_EQ(c.bWithId, pzAttr->GetPersistIdProperty(&strStored)) << c.iType;
        if (c.bWithId) {
            EXPECT_EQ(pzAttr->GetPersistId(), strStored);
            EXPECT_EQ(36u, strStored.size());
        }
    }
    KxmAttributePtr pzAttr = MakeAttribute();
    EXPECT_EQ(14, pzAttr->GetObjectTypeCode());
    EXPECT_TRUE(pzAttr->CanHavePersistId());
}

TEST_F(KxmAttributeTest, SettingTheTypeAgainKeepsTheId)
{
    if (MogIsPersistIdImplementationDisabled())
        GTEST_SKIP() << "persistent ids are off for this run";
    KxmAttributePtr pzAttr = MakeAttribute(7);
    const std::string strId = pzAttr->GetPersistId();
    // The type really changes here, from 7 to 8, yet the id made for type 7 has to stay.
    pzAttr->SetAttributeType(8);
    EXPECT_EQ(strId, pzAttr->GetPersistId());
}

// Hears the attribute-type notifications of its class.
class TstTypePlugin : public KxmObjectPlugin {
public:
    // Reads the type back from the attribute, so the recorded value also proves that the new type
    // is already in place when the notification arrives.
    void OnPostSetAttributeType(KxmAttribute* pAttribute) override
    {
        ++m_nCalls;
        m_iLastType = pAttribute->GetAttributeType();
    }
    int m_nCalls = 0;
    // Starts at a value that the test never sets as a type, so a missing notification cannot pass
    // for a heard one.
    int32_t m_iLastType = -1;
};

TEST_F(KxmAttributeTest, ThePlugInHearsEveryTypeSetOrRead)
{
    KxuRefCountPtr<TstTypePlugin> pzPlugin(new TstTypePlugin);
    KxmObjectFamily* pFamily = m_pzSession->GetObjectFamily();
    // The registration is for the class within the family and not for one object, which is why the
    // plug-in hears pzAttr as well as pzRead.
    pFamily->AddObjectPlugin(KXM_RUNTIME_CLASS(KxmAttribute), pzPlugin.Get());

    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->SetAttributeType(22);
    EXPECT_EQ(1, pzPlugin->m_nCalls);
    EXPECT_EQ(22, pzPlugin->m_iLastType);

    const test::Bytes v = Store(true, [&](KxmArchive& ar) { pzAttr->SerializeContents(ar); });
    KxmAttributePtr pzRead = MakeAttribute();
    // Reset after storing, so that the 22 expected below can come only from the load.
    pzPlugin->m_iLastType = -1;
    Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
    EXPECT_EQ(22, pzPlugin->m_iLastType);
    // One call came from SetAttributeType; storing and loading must add at least two. The bound is
    // a lower one, so further notifications do not fail the test.
    EXPECT_LE(3, pzPlugin->m_nCalls);

    // Undoes the registration, so that the family stops calling this plug-in. The checks above are
    // of the EXPECT kind, which do not leave the test, so this line is reached even after one of
    // them fails.
    pFamily->RemoveObjectPlugin(KXM_RUNTIME_CLASS(KxmAttribute));
}

TEST_F(KxmAttributeTest, DataLenBaseOfTheType)
{
    EXPECT_EQ(6, MakeAttribute(1)->GetQox2DataLenBase());
    EXPECT_EQ(6, MakeAttribute(100001)->GetQox2DataLenBase());
    KxmTestErrorStack zStack;
    // A type without a known base length is refused with an exception and not answered with a
    // default length.
    EXPECT_THROW(MakeAttribute(999)->GetQox2DataLenBase(), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::GetQox2DataLenBase", "invalid attribute type"));
}

TEST_F(KxmAttributeTest, BinaryRecordsHoldAtMost88Bytes)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    // Reserving makes slots but no records: the allocation becomes 4 and the data length stays 0.
    // Writes are checked against the allocation, so indexes 0 to 3 are open from here on.
    pzAttr->ReserveQox2Data(4);
    EXPECT_EQ(4, pzAttr->GetQox2DataAllocationLength());
    EXPECT_EQ(0, pzAttr->GetQox2DataLength());

    const std::string str88 = Binary('b');
    pzAttr->SetQox2DataBinaryAt(1, str88.data(), 88);
    EXPECT_EQ(str88, Record(*pzAttr, 1));
    // Index 88 is the 89th byte, the closing zero behind a full record.
    EXPECT_EQ('\0', pzAttr->GetQox2DataBinaryAt(1)[88]);
    EXPECT_TRUE(pzAttr->HasQox2DataAt(1));

    // A shorter record leaves nothing of the longer one behind its zero.
    pzAttr->SetQox2DataBinaryAt(1, "xy", 2);
    EXPECT_EQ(std::string("xy") + std::string(86, '\0'), Record(*pzAttr, 1));

    KxmTestErrorStack zStack;
    // Slot 1 holds bytes, and the text reader refuses such a slot instead of passing the bytes off
    // as text.
    EXPECT_THROW(pzAttr->GetQox2DataAt(1), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::GetQox2DataAt", "bFound"));

    const std::string str89(89, 'c');
    // Each case breaks one condition and keeps the others. Index 4 is the first one past the four
    // slots, and a length of 89 is the first that leaves no room for the closing zero.
    const struct {
        const char* pcData;
        int32_t i;
        int32_t n;
        const char* acCheck;
    } aCases[] = {
        {nullptr, 0, 1, "pcData != NULL"},
        {str89.data(), -1, 1, "0 <= i"},
        {str89.data(), 4, 1, "i < GetQox2DataAllocationLength()"},
        {str89.data(), 0, -1, "0 <= nChar"},
        {str89.data(), 0, 89, "nChar < KXM_LEN_EACH_RECORD_ALLOC"},
    };
    for (const auto& c : aCases) {
        // Emptied for each case, so that a message logged by an earlier one cannot satisfy the
        // check.
        zStack.Clear();
        EXPECT_THROW(pzAttr->SetQox2DataBinaryAt(c.i, c.pcData, c.n), KxuRuntimeError) << c.acCheck;
        EXPECT_TRUE(Logged(zStack, "KxmAttribute::SetQox2DataBinaryAt", c.acCheck)) << c.acCheck;
    }
    // Failed checks changed nothing.
    EXPECT_EQ(nullptr, pzAttr->GetQox2DataBinaryAt(0));
    EXPECT_FALSE(pzAttr->HasQox2DataAt(0));
    EXPECT_EQ(std::string("xy") + std::string(86, '\0'), Record(*pzAttr, 1));
}

TEST_F(KxmAttributeTest, OneFormPerRecord)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->ReserveQox2Data(2);
    pzAttr->SetQox2DataBinaryAt(0, "bin", 3);
    // Text records live in the property map under $QOX2Data/$ and the index, binary records in
    // buffers outside it. Writing one form must therefore remove the other, or the slot would hold
    // two contents.
    pzAttr->SetQox2DataAt(0, Text("now a text"));
    EXPECT_EQ(nullptr, pzAttr->GetQox2DataBinaryAt(0));
    EXPECT_EQ("now a text", Str(pzAttr->GetQox2DataAt(0)));
    std::string strProperty;
    EXPECT_TRUE(pzAttr->GetTextProperty("$QOX2Data/$0", &strProperty));
    EXPECT_EQ("now a text", strProperty);

    pzAttr->SetQox2DataBinaryAt(0, "again", 5);
    // The way back: bytes written over a text must take the property out of the map. The null
    // target means that only the presence of the property is asked for.
    EXPECT_FALSE(pzAttr->GetTextProperty("$QOX2Data/$0", nullptr));
    EXPECT_EQ("again", std::string(pzAttr->GetQox2DataBinaryAt(0)));

    KxmTestErrorStack zStack;
    EXPECT_THROW(pzAttr->SetQox2DataAt(2, Text("x")), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::SetQox2DataAt", "i < GetQox2DataAllocationLength()"));
    EXPECT_THROW(pzAttr->SetQox2DataAt(-1, Text("x")), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::SetQox2DataAt", "0 <= i"));
    // Index and length checks hold for the readers too.
    EXPECT_EQ(nullptr, pzAttr->GetQox2DataBinaryAt(-1));
    // Index 2 is the first past the two reserved slots. The readers answer a bad index with
    // nullptr or false, where the setters throw.
    EXPECT_EQ(nullptr, pzAttr->GetQox2DataBinaryAt(2));
    EXPECT_FALSE(pzAttr->HasQox2DataAt(7));
}

TEST_F(KxmAttributeTest, AddAndResizeRecords)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->AddQox2Data({Text("r0"), Text("r1"), Text("r2")});
    // A second batch is appended behind the first, so "r3" lands in slot 3 and overwrites nothing.
    pzAttr->AddQox2Data({Text("r3"), Text("r4")});
    EXPECT_EQ(5, pzAttr->GetQox2DataLength());
    EXPECT_LE(5, pzAttr->GetQox2DataAllocationLength());
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ("r" + std::to_string(i), Str(pzAttr->GetQox2DataAt(i)));
    // Turns slot 4 into a binary record, so that shrinking to 3 has to drop one record of each
    // form: the text in slot 3 and the bytes in slot 4.
    pzAttr->SetQox2DataBinaryAt(4, "bin", 3);

    pzAttr->ResizeQox2Data(3);
    EXPECT_EQ(3, pzAttr->GetQox2DataLength());
    EXPECT_FALSE(pzAttr->HasQox2DataAt(3));
    EXPECT_FALSE(pzAttr->HasQox2DataAt(4));
    EXPECT_TRUE(pzAttr->HasQox2DataAt(2));

    pzAttr->ResizeQox2Data(0);
    EXPECT_EQ(0, pzAttr->GetQox2DataLength());
    // Asking beyond the data length is allowed and gives false, so the loop can walk all five
    // former slots.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_FALSE(pzAttr->HasQox2DataAt(i)) << i;

    KxmTestErrorStack zStack;
    EXPECT_THROW(pzAttr->ResizeQox2Data(-1), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::ResizeQox2Data", "0 <= iNewDataLength"));
}

// The element layer sets the length of a fresh attribute without reserving:
// the slots follow, so every record below the data length can be written
// and walked.
TEST_F(KxmAttributeTest, DataLengthNeverExceedsTheAllocation)
{
    KxmAttributePtr pzAttr = MakeAttribute(1);
    // Type 1 has a base length of 6, so this call alone has to bring six slots.
    pzAttr->ResizeQox2Data(pzAttr->GetQox2DataLenBase());
    EXPECT_EQ(6, pzAttr->GetQox2DataLength());
    EXPECT_LE(6, pzAttr->GetQox2DataAllocationLength());
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_FALSE(pzAttr->HasQox2DataAt(i));
    // Slot 5 is the last one below the length of 6. The write would be refused if the resize had
    // raised only the length and not the allocation.
    pzAttr->SetQox2DataBinaryAt(5, "last", 4);
    pzAttr->SetQox2DataAt(0, Text("first"));

    KxmAttributePtr pzCopy = MakeAttribute(1);
    // The source holds one text and one binary record, so the copy has to carry both the property
    // map and the buffers outside it.
    pzCopy->CopyPropertiesFrom(pzAttr);
    EXPECT_EQ(6, pzCopy->GetQox2DataLength());
    EXPECT_EQ("last", std::string(pzCopy->GetQox2DataBinaryAt(5)));
    EXPECT_EQ("first", Str(pzCopy->GetQox2DataAt(0)));

    // Binary records beyond the data length are freed with the block.
    pzAttr->ResizeQox2Data(2);
    // The data length is 2, but shrinking kept the slots, so index 4 still passes the check
    // against the allocation. FreeQox2Data must therefore go through all allocated slots; a walk
    // that ended at the data length would leave this buffer behind.
    pzAttr->SetQox2DataBinaryAt(4, "beyond", 6);
    pzAttr->FreeQox2Data();
    EXPECT_EQ(0, pzAttr->GetQox2DataLength());
    EXPECT_EQ(0, pzAttr->GetQox2DataAllocationLength());
    EXPECT_FALSE(pzAttr->HasQox2DataAt(0));
    EXPECT_EQ(nullptr, pzAttr->GetQox2DataBinaryAt(4));
}

TEST_F(KxmAttributeTest, AllocGivesAFreshBuffer)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->ReserveQox2Data(1);
    pzAttr->SetQox2DataBinaryAt(0, "old", 3);
    // The slot is already in use: the call must put a zeroed buffer in place of "old", not keep
    // the one it finds.
    pzAttr->AllocQox2DataAt(0);
    EXPECT_EQ(std::string(88, '\0'), Record(*pzAttr, 0));
    KxmTestErrorStack zStack;
    EXPECT_THROW(pzAttr->AllocQox2DataAt(1), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::AllocQox2DataAt", "i < GetQox2DataAllocationLength()"));
}

TEST_F(KxmAttributeTest, Qox2PropertiesKeepOrderAndKeys)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->AddQox2Property("POSI", "1 2 3\n", 1);
    // 84 letters and two blanks. The value is cut after 80 characters, the parts are joined by a
    // line feed and the trailing blanks go, which gives 80 times n, a line feed and "tail".
    pzAttr->AddQox2Property("NAME", (std::string(80, 'n') + "tail  ").c_str(), 0);
    // Raw data is stored as given, with its line feed and trailing blanks. The key repeats an
    // earlier one, since keys need not be unique.
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("POSI"), Text("raw\nkept  "));

    // The result lists the positions of all matches in the order of adding; the NAME pair at 1
    // lies between them.
    EXPECT_EQ((std::vector<uint64_t>{0, 2}), pzAttr->FindQox2Property(Text("POSI")));
    EXPECT_TRUE(pzAttr->FindQox2Property(Text("NONE")).empty());

    KxuString strKey;
    KxuString strValue;
    pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(0, &strKey, &strValue);
    EXPECT_EQ("POSI", Str(strKey));
    EXPECT_EQ("1 2 3", Str(strValue));
    pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(1, nullptr, &strValue);
    EXPECT_EQ(std::string(80, 'n') + "\ntail", Str(strValue));
    pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(2, nullptr, &strValue);
    EXPECT_EQ("raw\nkept  ", Str(strValue));

    // Read back in one-line form, padded or not.
    pzAttr->GetQox2PropertyAt(1, 1, &strKey, &strValue);
    EXPECT_EQ("NAME", Str(strKey));
    // Padding fills each record to 80 characters: 80 letters, then 4 letters and 76 blanks, 160 in
    // all. The line feed that parts the records in storage does not appear in this form.
    EXPECT_EQ(std::string(80, 'n') + "tail" + std::string(76, ' '), Str(strValue));
    pzAttr->GetQox2PropertyAt(1, 0, nullptr, &strValue);
    EXPECT_EQ(std::string(80, 'n') + "tail", Str(strValue));

    // Replaces the value at index 0 in place, with the trailing blanks cut. The key is passed as a
    // check and must equal the one stored there, as the failing call with NAME shows.
    pzAttr->SetQox2PropertyAt(0, Text("POSI"), Text("4 5 6   "), 0);
    pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(0, nullptr, &strValue);
    EXPECT_EQ("4 5 6", Str(strValue));

    KxmTestErrorStack zStack;
    EXPECT_THROW(pzAttr->SetQox2PropertyAt(0, Text("NAME"), Text("x"), 0), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::SetQox2PropertyAt", "zProp.first == strKey"));
    // With three pairs, index 3 is the first bad one. The one-line reader gets its value through
    // the raw reader, so the log names the latter.
    EXPECT_THROW(pzAttr->GetQox2PropertyAt(3, 0, nullptr, &strValue), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::GetQox2PropertyRawDataAtForVuqInternalUse",
                       "invalid vector<T> subscript"));
    EXPECT_THROW(pzAttr->SetQox2PropertyAt(3, Text("POSI"), Text("x"), 0), KxuRuntimeError);

    // The last key has 21 letters, one more than the 20 columns that a header line gives to the
    // key.
    const struct {
        const char* acKey;
        const char* acContent;
        const char* acCheck;
    } aCases[] = {
        {nullptr, "v", "acKey != NULL"},
        {"K", nullptr, "acContent != NULL"},
        {"ABCDEFGHIJKLMNOPQRSTU", "v", "Too long key"},
    };
    for (const auto& c : aCases) {
        zStack.Clear();
        EXPECT_THROW(pzAttr->AddQox2Property(c.acKey, c.acContent, 0), KxuRuntimeError) << c.acCheck;
        EXPECT_TRUE(Logged(zStack, "KxmAttribute::AddQox2Property", c.acCheck)) << c.acCheck;
    }
    // Exactly 20 letters are still accepted. The count of 4 also shows that the refused calls
    // before it added no pair.
    pzAttr->AddQox2Property("ABCDEFGHIJKLMNOPQRST", "twenty", 0);
    EXPECT_EQ(4u, pzAttr->GetQox2PropertiesForMoxInternalUse().size());
}

TEST_F(KxmAttributeTest, AllPropertiesAsNewBlocks)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    int32_t nCount = -1;
    // The outputs start with values that are neither zero nor null, so the checks below prove that
    // the call sets them even when there are no properties. The made-up pointer is never followed.
    char** ppcKey = reinterpret_cast<char**>(&nCount);
    char** ppcValue = ppcKey;
    pzAttr->GetAllQox2Property(1, &nCount, &ppcKey, &ppcValue);
    EXPECT_EQ(0, nCount);
    EXPECT_EQ(nullptr, ppcKey);
    EXPECT_EQ(nullptr, ppcValue);

    pzAttr->AddQox2Property("A", "one\ntwo", 1);
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("B"), Text("x\ny"));
    pzAttr->GetAllQox2Property(0, &nCount, &ppcKey, &ppcValue);
    ASSERT_EQ(2, nCount);
    EXPECT_STREQ("A", ppcKey[0]);
    EXPECT_STREQ("B", ppcKey[1]);
    // The two line feeds fare differently: in a value given to AddQox2Property with 1 it became a
    // blank, while in raw data it parts two records, which are run together without a gap.
    EXPECT_STREQ("one two", ppcValue[0]);
    EXPECT_STREQ("xy", ppcValue[1]);
    // The blocks belong to the caller, who frees them with the count that came along. This has to
    // happen before the next call overwrites the pointers.
    MogFreePointerArray(nCount, &ppcKey);
    MogFreePointerArray(nCount, &ppcValue);

    // Padded, and only the values wanted.
    pzAttr->GetAllQox2Property(1, &nCount, nullptr, &ppcValue);
    ASSERT_EQ(2, nCount);
    EXPECT_EQ(std::string("x") + std::string(79, ' ') + "y" + std::string(79, ' '), ppcValue[1]);
    MogFreePointerArray(nCount, &ppcValue);
}

TEST_F(KxmAttributeTest, RecordLinesOfAllProperties)
{
    KxmAttributePtr pzAttr = MakeAttribute(7);
    // 170 characters without a line feed are cut at 80 each, so the value takes three lines of 80,
    // 80 and 10, and the header must say 3.
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("LONG"), Text(std::string(170, 'v')));
    pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("LINES"), Text("a\nb"));
    // Starts with an entry of its own to show that the call replaces the content of the vector and
    // does not append to it.
    std::vector<std::string> vecLines = {"stale"};
    pzAttr->GetAllQox2PropertyAsQox2DataFormat(&vecLines);
    const std::vector<std::string> vecExpected = {
        Header("LONG", 3), std::string(80, 'v'), std::string(80, 'v'), std::string(10, 'v'),
        Header("LINES", 2), "a", "b"};
    EXPECT_EQ(vecExpected, vecLines);

    // Type 7 joins the lines of a value with line feeds ...
    KxmAttributePtr pzRead = MakeAttribute(7);
    // The record borders become part of the value here: 170 characters went in, and 172 come back
    // with the two line feeds.
    pzRead->SetAllQox2PropertyByQox2DataFormat(vecLines);
    KxuString strValue;
    ASSERT_EQ(2u, pzRead->GetQox2PropertiesForMoxInternalUse().size());
    pzRead->GetQox2PropertyRawDataAtForVuqInternalUse(0, nullptr, &strValue);
    EXPECT_EQ(std::string(80, 'v') + "\n" + std::string(80, 'v') + "\n" + std::string(10, 'v'), Str(strValue));
    pzRead->GetQox2PropertyRawDataAtForVuqInternalUse(1, nullptr, &strValue);
    EXPECT_EQ("a\nb", Str(strValue));

    // ... other types run them together.
    KxmAttributePtr pzJoined = MakeAttribute(8);
    pzJoined->SetAllQox2PropertyByQox2DataFormat(vecLines);
    pzJoined->GetQox2PropertyRawDataAtForVuqInternalUse(0, nullptr, &strValue);
    EXPECT_EQ(std::string(170, 'v'), Str(strValue));

    // Broken lines leave the pairs as they were; no lines clear them.
    KxmTestErrorStack zStack;
    // The first property is complete and only the third line is bad, being too short for a header.
    // The call has read K by then and must still leave the two earlier pairs alone, so pairs may
    // be replaced only once all lines have been read.
    EXPECT_THROW(pzRead->SetAllQox2PropertyByQox2DataFormat({Header("K", 1), "x", std::string(20, 'H')}),
                 KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "strAcpLine.size() > KXMKW_KW_MAX_LEN"));
    EXPECT_EQ(2u, pzRead->GetQox2PropertiesForMoxInternalUse().size());
    pzRead->SetAllQox2PropertyByQox2DataFormat({});
    EXPECT_TRUE(pzRead->GetQox2PropertiesForMoxInternalUse().empty());

    EXPECT_THROW(pzAttr->GetAllQox2PropertyAsQox2DataFormat(nullptr), KxuRuntimeError);
    EXPECT_TRUE(Logged(zStack, "KxmAttribute::GetAllQox2PropertyAsQox2DataFormat", "pvecAcpText != NULL"));
}

// Cutting a property into code-page records walks the text in mode 0
// without setting the process's mode: text that other threads convert
// meanwhile comes out in the mode the process runs in.
TEST_F(KxmAttributeTest, PropertiesAddedOnOneThreadLeaveOtherThreadsConversionsRight)
{
    // The mode belongs to the whole process, so it is set to a known value before the threads
    // start and compared again after they have ended.
    KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
    // The same text in UTF-8 and in single bytes. The literals are split before the "e" because it
    // is a hexadecimal digit and would otherwise be drawn into the escape in front of it.
    const std::string strUtf8 = "Gr\xC3\xBC\xC3\x9F" "e \xC3\xA9t\xC3\xA9";
    const std::string strAcp = "Gr\xFC\xDF" "e \xE9t\xE9";
    // Ten records each, so that the adding thread spends its time cutting.
    const std::string strValue(10 * KxmAttributeQox2PropertyUtil::RECORD_LENGTH, 'v');
    const int nAdd = 4000;
    const int nConverter = 3;
    KxmAttributePtr pzAttr = MakeAttribute();
    std::atomic<bool> bAdding{true};
    // The threads only count; the checks on these counters are made on the main thread after the
    // joins.
    std::atomic<int> nWrong{0};
    std::atomic<int> nConverted{0};
    std::vector<std::thread> vThread;
    for (int k = 0; k < nConverter; ++k)
        vThread.emplace_back([&] {
            // At least a few rounds, then as long as the adding goes on.
            for (int i = 0; i < 100 || bAdding.load(); ++i) {
                // GetString answers in the mode of the process, so both forms must come back as
                // UTF-8. If the adding thread's mode 0 leaked out, the results would differ from
                // strUtf8 and be counted as wrong.
                if (KxuString(strUtf8, KXU_CHARSET_UTF8).GetString() != strUtf8 ||
                    KxuString(strAcp, KXU_CHARSET_ACP).GetString() != strUtf8)
                    ++nWrong;
                ++nConverted;
            }
        });
    // Until the joins only this thread touches pzAttr, so the attribute needs no lock. The
    // converters share nothing with it but the atomic flag that ends their loops.
    vThread.emplace_back([&] {
        for (int i = 0; i < nAdd; ++i)
            pzAttr->AddQox2Property("KEY", strValue.c_str(), 0);
        bAdding = false;
    });
    for (std::thread& z : vThread)
        z.join();
    EXPECT_EQ(0, nWrong.load()) << "of " << nConverted.load();
    EXPECT_EQ(KXU_CHARSET_UTF8, KxuString::GetCurrentCharSetMode());
    // A fatal check, because the read of pair nAdd - 1 below needs all 4000 pairs to be there.
    ASSERT_EQ(static_cast<size_t>(nAdd), pzAttr->GetQox2PropertiesForMoxInternalUse().size());
    KxuString strKey, strStored;
    pzAttr->GetQox2PropertyRawDataAtForVuqInternalUse(nAdd - 1, &strKey, &strStored);
    EXPECT_EQ("KEY", strKey.GetUTF8String());
    std::string strRecords;
    // Ten records are parted by nine line feeds, hence none in front of the first.
    for (int i = 0; i < 10; ++i)
        strRecords += (i == 0 ? "" : "\n") + std::string(KxmAttributeQox2PropertyUtil::RECORD_LENGTH, 'v');
    EXPECT_EQ(strRecords, strStored.GetUTF8String());
}

TEST_F(KxmAttributeTest, CopyOutOfTheValueMap)
{
    KxmAttributePtr pzSource = MakeAttribute();
    pzSource->ResizeQox2Data(4);
    pzSource->SetQox2DataBinaryAt(1, Binary('1').data(), 88);
    pzSource->SetQox2DataBinaryAt(3, "three", 5);
    pzSource->SetQox2DataAt(0, Text("text zero"));
    pzSource->AddQox2Property("P1", "v1", 1);
    pzSource->AddQox2Property("P2", "v2", 1);

    KxmAttributePtr pzTarget = MakeAttribute();
    EXPECT_EQ(4, pzTarget->CopyPropertiesOutOfValueMapFrom(pzSource));
    EXPECT_EQ(4, pzTarget->GetQox2DataLength());
    EXPECT_EQ(Binary('1'), Record(*pzTarget, 1));
    EXPECT_EQ("three", std::string(pzTarget->GetQox2DataBinaryAt(3)));
    // Slot 0 holds a text, which lives in the value map and so takes no part in this copy.
    EXPECT_EQ(nullptr, pzTarget->GetQox2DataBinaryAt(0));
    EXPECT_EQ(2u, pzTarget->GetQox2PropertiesForMoxInternalUse().size());
    // The copy has buffers of its own.
    pzSource->SetQox2DataBinaryAt(3, "changed", 7);
    EXPECT_EQ("three", std::string(pzTarget->GetQox2DataBinaryAt(3)));

    // A source that is not an attribute has nothing to give: the result is 0 and no exception is
    // thrown.
    EXPECT_EQ(0, pzTarget->CopyPropertiesOutOfValueMapFrom(MakeTarget()));
}

// The property map travels before the records outside it: text records the
// map just brought must survive the copy of the binary records.
TEST_F(KxmAttributeTest, CopyOntoAnAttributeWithRecordsKeepsTheCopiedTexts)
{
    KxmAttributePtr pzSource = MakeAttribute();
    pzSource->ResizeQox2Data(2);
    pzSource->SetQox2DataAt(0, Text("from source"));
    pzSource->SetQox2DataBinaryAt(1, "bin", 3);

    KxmAttributePtr pzTarget = MakeAttribute();
    // The target differs from the source in each slot: slot 0 is empty, slot 1 holds a text where
    // bytes will come, and slot 2 holds bytes beyond the length of 2 that the copy brings.
    pzTarget->ResizeQox2Data(3);
    pzTarget->SetQox2DataAt(1, Text("old text"));
    pzTarget->SetQox2DataBinaryAt(2, "old", 3);

    pzTarget->CopyPropertiesFrom(pzSource);
    EXPECT_EQ(2, pzTarget->GetQox2DataLength());
    EXPECT_EQ("from source", Str(pzTarget->GetQox2DataAt(0)));
    EXPECT_EQ("bin", std::string(pzTarget->GetQox2DataBinaryAt(1)));
    // The old text of slot 1 must have left the map, or the slot would hold it beside the copied
    // bytes.
    EXPECT_FALSE(pzTarget->GetTextProperty("$QOX2Data/$1", nullptr));
    EXPECT_EQ(nullptr, pzTarget->GetQox2DataBinaryAt(2));
}

// Gives the archive tests one known attribute to store and one check for its pairs, so that they
// can all compare against the same state.
class KxmAttributeArchiveTest : public KxmAttributeTest {
protected:
    // Slot 2 is left empty between a full record and a short one. A reader that packed the records
    // instead of going by their index would put "three" into slot 2, and the tests would see it.
    KxmAttributePtr MakeFilled()
    {
        KxmAttributePtr pzAttr = MakeAttribute(7);
        pzAttr->ResizeQox2Data(4);
        pzAttr->SetQox2DataAt(0, Text("zero"));
        pzAttr->SetQox2DataBinaryAt(1, Binary('x').data(), 88);
        pzAttr->SetQox2DataBinaryAt(3, "three", 5);
        pzAttr->AddQox2Property("POSI", "1 2 3", 1);
        pzAttr->AddQox2PropertyRawDataForVuqInternalUse(Text("WITNESS"), Text("a\nb"));
        return pzAttr;
    }
    // The exact count matters: pairs that an archive uses to carry binary records must not stay
    // among the properties after loading. A failing ASSERT leaves only this function, and the
    // calling test goes on.
    static void ExpectPairs(const KxmAttribute& zAttr)
    {
        const auto& vecPairs = zAttr.GetQox2PropertiesForMoxInternalUse();
        ASSERT_EQ(2u, vecPairs.size());
        EXPECT_EQ("POSI", Str(vecPairs[0].first));
        EXPECT_EQ("1 2 3", Str(vecPairs[0].second));
        EXPECT_EQ("WITNESS", Str(vecPairs[1].first));
        EXPECT_EQ("a\nb", Str(vecPairs[1].second));
    }
};

TEST_F(KxmAttributeArchiveTest, MementoCarriesBinaryRecords)
{
    KxmAttributePtr pzAttr = MakeFilled();
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    for (bool bCompact : {false, true}) {
        const test::Bytes v = Store(bCompact, [&](KxmArchive& ar) { pzAttr->SerializeContents(ar); }, nStore);
        // A restore replaces what the attribute held before.
        KxmAttributePtr pzRead = MakeAttribute();
        // Slot 2 is a gap within the stored length of 4 and slot 5 lies beyond it. Both must be
        // empty after the restore, so old records have to be cleared and not just overwritten.
        pzRead->ResizeQox2Data(6);
        pzRead->SetQox2DataBinaryAt(2, "stale", 5);
        pzRead->SetQox2DataBinaryAt(5, "stale", 5);
        Load(v, bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad);
        EXPECT_EQ(7, pzRead->GetAttributeType());
        EXPECT_EQ(4, pzRead->GetQox2DataLength());
        EXPECT_EQ("zero", Str(pzRead->GetQox2DataAt(0)));
        EXPECT_EQ(Binary('x'), Record(*pzRead, 1));
        EXPECT_EQ(nullptr, pzRead->GetQox2DataBinaryAt(2));
        EXPECT_EQ("three", std::string(pzRead->GetQox2DataBinaryAt(3)));
        EXPECT_EQ(nullptr, pzRead->GetQox2DataBinaryAt(5));
        ExpectPairs(*pzRead);
        // Written again, the state gives the same bytes.
        EXPECT_EQ(v, Store(bCompact, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nStore));
    }
}

// A file archive carries the binary records too (behind the pairs), and
// the state read writes the same bytes again. A carried record that names
// no slot of the data length, or whose bytes are malformed, is dropped.
TEST_F(KxmAttributeArchiveTest, FileArchiveCarriesBinaryRecords)
{
    // The extra pairs use the key under which binary records travel. The second case names slot 9
    // while the length is 4, with 176 characters, two for each of the 88 bytes; the third aims at
    // the empty slot 2, so a wrongly accepted record would show there.
    const struct {
        const char* acName;
        const char* acKey;
        const char* acValue;
    } aCase[] = {
        {"records only", nullptr, nullptr},
        {"beyond the data length", "$QOX2DataBinaryRecord/$9", nullptr},
        {"malformed bytes", "$QOX2DataBinaryRecord/$2", "zz"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        KxmAttributePtr pzAttr = MakeFilled();
        if (c.acKey != nullptr)
            pzAttr->AddQox2PropertyRawDataForVuqInternalUse(
                Text(c.acKey), Text(c.acValue != nullptr ? c.acValue : std::string(176, '0').c_str()));
        const test::Bytes v = Store(true, [&](KxmArchive& ar) { pzAttr->SerializeContents(ar); });
        KxmAttributePtr pzRead = MakeAttribute();
        Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); });
        EXPECT_EQ(7, pzRead->GetAttributeType());
        EXPECT_EQ(4, pzRead->GetQox2DataLength());
        EXPECT_LE(4, pzRead->GetQox2DataAllocationLength());
        EXPECT_EQ("zero", Str(pzRead->GetQox2DataAt(0)));
        EXPECT_EQ(Binary('x'), Record(*pzRead, 1));
        EXPECT_EQ(nullptr, pzRead->GetQox2DataBinaryAt(2));
        EXPECT_EQ("three", std::string(pzRead->GetQox2DataBinaryAt(3)));
        ExpectPairs(*pzRead);
        if (!MogIsPersistIdImplementationDisabled()) {
            EXPECT_EQ(36u, pzRead->GetPersistId().size());
        }
        // Equal bytes can be expected only without an extra pair, since the other cases drop
        // theirs while reading.
        if (c.acKey == nullptr) {
            EXPECT_EQ(v, Store(true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }));
        }
    }
}

TEST_F(KxmAttributeArchiveTest, TruncatedArchivesAreRefused)
{
    KxmAttributePtr pzAttr = MakeFilled();
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    const test::Bytes v = Store(true, [&](KxmArchive& ar) { pzAttr->SerializeContents(ar); }, nStore);
    ErrorLogOn zLog;
    // Steps of 7 try cuts all over the archive without testing each length. Starting at 1 leaves
    // out the whole archive, and the loop condition keeps at least one byte.
    for (size_t nCut = 1; nCut < v.size(); nCut += 7) {
        const test::Bytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() - nCut));
        KxmAttributePtr pzRead = MakeAttribute();
        EXPECT_ANY_THROW(Load(vCut, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad))
            << "cut " << nCut;
        // A load that fails halfway must still leave an attribute whose length is covered by its
        // slots, or later walks over the records would run past them.
        EXPECT_LE(pzRead->GetQox2DataLength(), pzRead->GetQox2DataAllocationLength());
    }
}

// A data length from the archive sizes the slot array only when it is
// short or backed by the bytes that remain.
TEST_F(KxmAttributeArchiveTest, HugeDataLengthIsRefusedBeforeAnythingIsReserved)
{
    KxmAttributePtr pzAttr = MakeAttribute();
    pzAttr->ResizeQox2Data(200);
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    test::Bytes v = Store(true, [&](KxmArchive& ar) { pzAttr->SerializeContents(ar); }, nStore);
    // The archive ends with the data length and the end of the (empty)
    // binary list, one compact byte each.
    ASSERT_LE(2u, v.size());
    // The bytes built below rely on this layout, so the test stops here if it differs. The end of
    // the list is marked by 200, the data length itself, an index that no record below that length
    // can have.
    ASSERT_EQ(200, v[v.size() - 2]);
    ASSERT_EQ(200, v[v.size() - 1]);

    KxmAttributePtr pzRead = MakeAttribute();
    // The untouched bytes load, so the refusals below are due to the changed ending alone.
    Load(v, true, [&](KxmArchive& ar) { pzRead->SerializeContents(ar); }, nLoad);
    EXPECT_EQ(200, pzRead->GetQox2DataLength());

    ErrorLogOn zLog;
    // The last two bytes are replaced by a much larger length in five bytes and a single zero. Its
    // final byte is tried with the top bit clear and with it set.
    for (uint8_t ucHigh : {0x7F, 0x80}) {
        test::Bytes vHuge(v.begin(), v.end() - 2);
        for (uint8_t uc : {uint8_t(0xFF), uint8_t(0xFF), uint8_t(0xFF), uint8_t(0xFF), ucHigh})
            vHuge.push_back(uc);
        vHuge.push_back(0);
        KxmAttributePtr pzHuge = MakeAttribute();
        EXPECT_ANY_THROW(Load(vHuge, true, [&](KxmArchive& ar) { pzHuge->SerializeContents(ar); }, nLoad));
        // No slots at all show that the length was refused before the array was sized, not after.
        EXPECT_EQ(0, pzHuge->GetQox2DataAllocationLength());
        EXPECT_EQ(0, pzHuge->GetQox2DataLength());
    }
}

TEST_F(KxmAttributeTest, MembershipInAnAttributeList)
{
    KxmSmartPtr<TstAttrScope> pzScope = MakeScope();
    KxmAttributePtr pzAttr = MakeAttribute();
    EXPECT_TRUE(pzAttr->GetElementOwnerScope().IsNull());
    // Detaching an attribute that is in no list must simply do nothing.
    pzAttr->DetachFromElementOwner();

    pzScope->AddAttribute(pzAttr);
    // Taken while the list holds its reference, so that the count after detaching must be lower by
    // one COUNT_STEP.
    const uint32_t nHeld = pzAttr->GetObjectHeader()->GetCount();
    EXPECT_EQ(pzScope, pzAttr->GetElementOwnerScope());
    EXPECT_EQ(1u, pzScope->GetAttributeList().GetSize());

    pzAttr->DetachFromElementOwner();
    EXPECT_TRUE(pzAttr->GetElementOwnerScope().IsNull());
    EXPECT_EQ(0u, pzScope->GetAttributeList().GetSize());
    // The list's reference went with it.
    EXPECT_EQ(nHeld - KxmObjectHeader::COUNT_STEP, pzAttr->GetObjectHeader()->GetCount());

    // Deleting the attribute takes it out of the list as well.
    pzScope->AddAttribute(pzAttr);
    pzAttr->DeleteElement();
    EXPECT_EQ(0u, pzScope->GetAttributeList().GetSize());
    EXPECT_TRUE(pzAttr->GetElementOwnerScope().IsNull());

    // Held by the list alone, the attribute goes when it leaves.
    KxmAttributePtr pzOnlyInList = MakeAttribute();
    pzScope->AddAttribute(pzOnlyInList);
    // A plain pointer holds no reference. Once the smart pointer is cleared, the list alone keeps
    // the attribute alive.
    KxmAttribute* pAttr = pzOnlyInList.Get();
    pzOnlyInList = nullptr;
    EXPECT_EQ(1u, pzScope->GetAttributeList().GetSize());
    // Ends the attribute's life, so pAttr must not be used after this call and only the scope is
    // asked.
    pAttr->DetachFromElementOwner();
    EXPECT_EQ(0u, pzScope->GetAttributeList().GetSize());
}

} // namespace test
} // namespace mox
