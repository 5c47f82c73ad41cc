/*
 * Exercises adding, replacing and reading attribute properties, and reading related elements
 * through st_GetElementProperty. Each test makes its attributes in the fixture's m_pzRep, writes
 * to them and compares what is read back, mostly as an ordered list of pairs. Refused calls go
 * through ExpectFailure with the message text and operation name they must report. Arrays handed
 * out by the read functions are freed by the test that asked for them.
 */
#include "mox_attribute/KxmAttributeFunctionTestSupport.h"
#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogCreateAttribute.h"
#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_attribute/mox_attribute_qox3_property_impl.h"

#include <cstring>

namespace mox {
namespace attr_test {

namespace {

class AttributePropertyTest : public AttributeFunctionTest {
protected:
    KxmSmartPtr<KxmAttribute> NewAttr(int32_t iType)
    {
        // The pointer starts null and is filled by MogCreateAttribute, so the log attribute types,
        // which that function refuses, cannot be used here.
        KxmSmartPtr<KxmAttribute> pzAttr;
        MogCreateAttribute(iType, m_pzRep, &pzAttr);
        return pzAttr;
    }
    // All (key, value) pairs as read back by the type's rule.
    static std::vector<std::pair<std::string, std::string>> All(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        // With -1 as the start value, a call that left the count untouched would skip the loop and
        // give an empty result.
        int32_t n = -1;
        char** ppKeys = nullptr;
        char** ppValues = nullptr;
        MogGetAttributeAllProperty(pzAttr, &n, &ppKeys, &ppValues);
        std::vector<std::pair<std::string, std::string>> v;
        // The strings are copied into the vector first, because both arrays are freed below. Both
        // frees need the same count n.
        for (int32_t i = 0; i < n; ++i)
            v.emplace_back(ppKeys[i], ppValues[i]);
        MogFreePointerArray(n, &ppKeys);
        MogFreePointerArray(n, &ppValues);
        return v;
    }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST_F(AttributePropertyTest, KeysUpTo20BytesAreTakenAndLongerOrNullInputIsRefused)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(AX_NOTE);
    // 20 bytes is the longest key that is accepted; the 21-byte key further down is the first one
    // refused.
    const std::string str20(20, 'K');
    MogAddAttributeProperty(pzAttr, str20.c_str(), "v", 1);
    EXPECT_EQ(All(pzAttr), (Pairs{{str20, "v"}}));

    const std::string str21(21, 'K');
    const KxmSmartPtr<KxmAttribute> pzNull;
    // Each row pairs a call with the text and operation its failure must report. A text such as
    // "!pzAttr.IsNull()" is the asserted condition itself, while "NULL input" is passed to
    // KXU_THROW, so rewording either in the implementation means changing the row as well. The
    // operation is the name given to the guard around the failing check.
    struct Case {
        const char* acText;
        const char* acOperation;
        std::function<void()> fn;
    } aCases[] = {
        {"Too long key", "MogAddAttributeProperty", [&] { MogAddAttributeProperty(pzAttr, str21.c_str(), "v", 1); }},
        {"!pzAttr.IsNull()", "MogAddAttributeProperty", [&] { MogAddAttributeProperty(pzNull, "K", "v", 1); }},
        {"acKey != NULL", "MogAddAttributeProperty", [&] { MogAddAttributeProperty(pzAttr, nullptr, "v", 1); }},
        {"acContent != NULL", "MogAddAttributeProperty", [&] { MogAddAttributeProperty(pzAttr, "K", nullptr, 1); }},
        {"pzAttr->GetAttributeType() == AX_NOTE", "MogAddNoteProperty",
         [&] { MogAddNoteProperty(NewAttr(23), "K", "v"); }},
        {"acKey", "MogReplaceOneLineAttributeProperty",
         [&] { MogReplaceOneLineAttributeProperty(pzAttr, nullptr, "v", 1); }},
        {"acContent", "MogReplaceOneLineAttributeProperty",
         [&] { MogReplaceOneLineAttributeProperty(pzAttr, "K", nullptr, 1); }},
        {"!pzAttr.IsNull()", "MogGetAttributeAllProperty",
         [&] { MogGetAttributeAllProperty(pzNull, nullptr, nullptr, nullptr); }},
        {"NULL input", "MogGetAttributeOneProperty",
         [&] { MogGetAttributeOneProperty(pzNull, "K", nullptr, nullptr); }},
        {"NULL input", "MogGetAttributeOneProperty2",
         [&] { MogGetAttributeOneProperty2(pzAttr, nullptr, 0, static_cast<int32_t*>(nullptr), static_cast<char***>(nullptr)); }},
        {"NULL input", "MogGetAttributeOneProperty2",
         [&] {
             // The char array selects the buffer overload, which refuses the size -1 before it
             // writes to bFound or ac.
             int32_t bFound = 0;
             char ac[4];
             MogGetAttributeOneProperty2(pzAttr, "K", -1, &bFound, ac);
         }},
    };
    for (const Case& c : aCases)
        ExpectFailure(c.fn, c.acText, c.acOperation);
    // None of the refused calls may have stored anything, so the 20-byte key is still the single
    // property.
    EXPECT_EQ(All(pzAttr), (Pairs{{str20, "v"}}));
}

TEST_F(AttributePropertyTest, NoteContentIsStoredAsOneLineWithoutTrailingSpaces)
{
    KxmSmartPtr<KxmAttribute> pzNote = NewAttr(AX_NOTE);
    // The line feed turns into one space and the three trailing spaces are dropped, which leaves
    // "a b".
    MogAddNoteProperty(pzNote, "MATERIAL", "a\nb   ");
    EXPECT_EQ(All(pzNote), (Pairs{{"MATERIAL", "a b"}}));
}

TEST_F(AttributePropertyTest, ReplaceAppendsReplacesInPlaceOrRefusesARepeatedKey)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(AX_NOTE);
    MogAddAttributeProperty(pzAttr, "A", "1", 1);
    MogAddAttributeProperty(pzAttr, "B", "2", 1);
    // There is no "C" yet, so the replacement is appended after "B".
    MogReplaceOneLineAttributeProperty(pzAttr, "C", "3", 1);
    EXPECT_EQ(All(pzAttr), (Pairs{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    // "A" occurs once, so its value changes without moving from the first place. The new value is
    // also brought onto one line: the line feed becomes a space and the last space goes.
    MogReplaceOneLineAttributeProperty(pzAttr, "A", "new\nline ", 1);
    EXPECT_EQ(All(pzAttr), (Pairs{{"A", "new line"}, {"B", "2"}, {"C", "3"}}));

    // With two "B" properties it is no longer clear which one to replace. The call must fail and
    // leave both values, "2" and "4", as they are.
    MogAddAttributeProperty(pzAttr, "B", "4", 1);
    ExpectFailure([&] { MogReplaceOneLineAttributeProperty(pzAttr, "B", "x", 1); },
                  "Invalid number of properties set", "MogReplaceOneLineAttributeProperty");
    EXPECT_EQ(All(pzAttr), (Pairs{{"A", "new line"}, {"B", "2"}, {"C", "3"}, {"B", "4"}}));
}

TEST_F(AttributePropertyTest, LongContentReadsBackJoinedOrPaddedPerStoredLineByTheTypesRule)
{
    // The running alphabet makes a lost, doubled or swapped piece show up in the comparison. 200
    // bytes take two full 80-byte lines and 40 bytes of a third.
    std::string str200;
    for (int i = 0; i < 200; ++i)
        str200 += static_cast<char>('a' + i % 26);
    KxmSmartPtr<KxmAttribute> pzNote = NewAttr(AX_NOTE);
    MogAddAttributeProperty(pzNote, "K", str200.c_str(), 0);
    // The note type joins its stored lines without padding, so the text comes back at its original
    // 200 bytes.
    EXPECT_EQ(All(pzNote), (Pairs{{"K", str200}}));

    // Types 7, 21, 22 and 25 read each stored 80-byte line padded to 80.
    for (int32_t iType : {7, 21, 22, 25}) {
        KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(iType);
        MogAddAttributeProperty(pzAttr, "K", str200.c_str(), 0);
        // The lines hold 80, 80 and 40 bytes. Padding the last one to 80 gives 240 bytes, which is
        // the text followed by 40 spaces.
        EXPECT_EQ(All(pzAttr), (Pairs{{"K", str200 + std::string(40, ' ')}})) << iType;
        // The buffer form never pads.
        char ac[300];
        int32_t bFound = 0;
        // 300 bytes have room for the whole text and its terminator, so a difference here could
        // not come from cutting.
        MogGetAttributeOneProperty2(pzAttr, "K", static_cast<int32_t>(sizeof ac), &bFound, ac);
        EXPECT_EQ(bFound, 1);
        EXPECT_EQ(std::string(ac), str200) << iType;
    }
}

TEST_F(AttributePropertyTest, OnePropertyGivesEveryValueOfTheKeyInStoredOrder)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(AX_NOTE);
    // No properties at all: count 0, null array.
    int32_t n = -1;
    // This is just some non-null address that is not dereferenced. The check for null below then
    // proves that the call itself cleared the pointer.
    char** ppValues = reinterpret_cast<char**>(&n);
    MogGetAttributeOneProperty(pzAttr, "K", &n, &ppValues);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ppValues, nullptr);

    MogAddAttributeProperty(pzAttr, "K", "one", 1);
    // Keys are compared byte by byte, so "k" does not count as "K" and its value must be missing
    // from the result.
    MogAddAttributeProperty(pzAttr, "k", "other case", 1);
    MogAddAttributeProperty(pzAttr, "K", "two", 1);
    MogAddAttributeProperty(pzAttr, "X", "x", 1);
    MogAddAttributeProperty(pzAttr, "K", "three", 1);
    MogGetAttributeOneProperty(pzAttr, "K", &n, &ppValues);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(ppValues[0], "one");
    EXPECT_STREQ(ppValues[1], "two");
    EXPECT_STREQ(ppValues[2], "three");
    // The next call sets ppValues to null without freeing it, so the array has to be released
    // before the variable is used again.
    MogFreePointerArray(n, &ppValues);

    MogGetAttributeOneProperty(pzAttr, "absent", &n, &ppValues);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ppValues, nullptr);
    // Counting only.
    MogGetAttributeOneProperty2(pzAttr, "K", 0, &n, static_cast<char***>(nullptr));
    // A null array pointer skips copying the values, but the count still covers the three "K"
    // entries among the five properties.
    EXPECT_EQ(n, 3);
}

TEST_F(AttributePropertyTest, BufferFormCutsToTheBufferAndNeverWritesPastIt)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(AX_NOTE);
    MogAddAttributeProperty(pzAttr, "K", "abcdef", 1);
    MogAddAttributeProperty(pzAttr, "K", "second", 1);

    char ac[8];
    // The fill character shows which bytes a call has written.
    std::memset(ac, '#', sizeof ac);
    int32_t bFound = 0;
    // Size 5 leaves four characters and the terminator, so "abcdef" is cut to "abcd" in ac[0] to
    // ac[4], and ac[5] must keep its fill. Of the two values stored under "K", the first is
    // returned.
    MogGetAttributeOneProperty2(pzAttr, "K", 5, &bFound, ac);
    EXPECT_EQ(bFound, 1);
    EXPECT_STREQ(ac, "abcd");
    EXPECT_EQ(ac[5], '#');

    // Size 0 only tests for the key and leaves the buffer alone.
    std::memset(ac, '#', sizeof ac);
    MogGetAttributeOneProperty2(pzAttr, "K", 0, &bFound, ac);
    EXPECT_EQ(bFound, 1);
    EXPECT_EQ(ac[0], '#');

    // No match: found 0 and an empty buffer.
    MogGetAttributeOneProperty2(pzAttr, "absent", 1, &bFound, ac);
    // Size 1 has room for the terminator alone. It is written before the search starts, so the
    // fill from above does not survive a miss.
    EXPECT_EQ(bFound, 0);
    EXPECT_STREQ(ac, "");
}

TEST_F(AttributePropertyTest, RelatedElementsComeAsAPlainArrayInRelationOrder)
{
    KxmSmartPtr<KxmAttribute> pzAttr = NewAttr(26);
    int32_t n = -1;
    // Again a non-null placeholder, so that a null afterwards must come from the call.
    KxmElement** ppElements = reinterpret_cast<KxmElement**>(&n);
    // A name without relations is reported by the return value -1, with the count and the array
    // still set to 0 and null.
    EXPECT_EQ(st_GetElementProperty(pzAttr.Get(), "$Nothing", &n, &ppElements), -1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ppElements, nullptr);

    // pzFace2 goes in ahead of pzFace, so the checks below can tell insertion order from some
    // other order.
    pzAttr->InsertElementProperty("$Shown", KxmSmartPtr<KxmElement>(m_zBrep.pzFace2));
    pzAttr->InsertElementProperty("$Shown", KxmSmartPtr<KxmElement>(m_zBrep.pzFace));
    // With a null array pointer the call only counts.
    EXPECT_EQ(st_GetElementProperty(pzAttr.Get(), "$Shown", &n, nullptr), 0);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(st_GetElementProperty(pzAttr.Get(), "$Shown", &n, &ppElements), 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(ppElements[0], static_cast<KxmElement*>(m_zBrep.pzFace2.Get()));
    EXPECT_EQ(ppElements[1], static_cast<KxmElement*>(m_zBrep.pzFace.Get()));
    // The array is freed as one block and not with MogFreePointerArray, because its entries point
    // to elements of the model and not to strings allocated for the caller.
    MogFreeMemory(&ppElements);

    ExpectFailure([&] { st_GetElementProperty(nullptr, "$Shown", &n, nullptr); }, "pzAttribute != NULL",
                  "st_GetElementProperty");
    ExpectFailure([&] { st_GetElementProperty(pzAttr.Get(), "$Shown", nullptr, nullptr); }, "pnElement != NULL",
                  "st_GetElementProperty");
}

} // namespace

} // namespace attr_test
} // namespace mox
