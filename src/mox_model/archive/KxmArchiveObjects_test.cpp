/*
 * Tests the archive by writing objects into a memory file, comparing the bytes or reading them
 * back, and checking which error refuses bad input. Store and Load carry most tests: each sets up
 * a mapper and an archive, and a callback does the actual work. Exact layouts are pinned down for
 * the head, the tags and a single object, and several tests measure from the head's length. Graphs
 * built by MakeGraph then exercise order, links, unknown classes and object lifetime. Some of the
 * bytes produced also become seeds for the object fuzzer, whose kept inputs are replayed at the
 * end.
 */
#include "mox_model/archive/KxmArchive.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveObjectsTestSupport.h"
#include "mox_model/archive/KxmArchiveTestClasses.h"
#include "mox_model/archive/KxmCollectObject.h"
#include "mox_model/archive/KxmUndoArchiveMapper.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"
#include "hdr/testing/SessionArchive.h"
#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/FuzzCases.h"
#include "hdr/testing/FuzzSeed.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mox;
using namespace mox::archive_test;

namespace {

typedef std::vector<uint8_t> Bytes;

// Returns everything written, the head included. The archive and its mapper live in an inner
// scope, so both are gone before the bytes are taken from the file.
Bytes Store(TstFamily& zFamily, const KxmLibInfoTable& zTable, const std::function<void(KxmArchive&)>& fn,
            uint32_t nSerializeMode = 2, bool bCompact = true)
{
    KxuMemFile f(1024, nullptr);
    {
        KxmDocArchiveMapper zMapper;
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, zFamily.Get(), nSerializeMode, zTable, 4096, bCompact);
        fn(ar);
        ar.Close();
    }
    return QrvFileBytes(f);
}

// The library table passed in is empty because a loading archive takes it from the head. An
// exception from the head therefore comes before fn is called. Objects that fn does not keep lose
// their last holder when the mapper ends with this function.
void Load(TstFamily& zFamily, const Bytes& v, const std::function<void(KxmArchive&)>& fn,
          uint32_t nSerializeMode = 2)
{
    KxuMemFile f(1024, nullptr);
    // The truncation test also passes zero bytes; the archive then opens on an empty file.
    if (!v.empty())
        f.OnWrite(v.data(), v.size());
    f.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&f, KxmArchive::MODE_LOAD, &zMapper, zFamily.Get(), nSerializeMode, KxmLibInfoTable(), 4096,
                  true);
    fn(ar);
}

// Takes ints so that the expected bytes can be listed without a cast for each; values above 255
// would lose their upper bits.
void Append(Bytes& v, std::initializer_list<int> l)
{
    for (int i : l)
        v.push_back(static_cast<uint8_t>(i));
}

// Adds the characters alone. Where the format has a length in front, the caller appends it first.
void Append(Bytes& v, const std::string& s)
{
    v.insert(v.end(), s.begin(), s.end());
}

// Seeds for the object fuzzer: its first byte chooses serialize mode 1 (bit 0)
// and a reader without ArcTstOtherNode (bit 1).
void WriteSeed(const std::string& strName, uint8_t byChoice, const Bytes& v)
{
    QrvWriteFuzzSeed("archive_objects", strName, byChoice, v.data(), v.size());
}

// The head written for the table {"TST": 3} with compact strings on.
Bytes ExpectedTstHead()
{
    Bytes v;
    Append(v, {0x01});
    // The 27 bytes are 4 for the format, 1 system byte, 4 for the name's length, 5 for the name,
    // 12 zero bytes and 1 for the compact option.
    Append(v, {27, 0, 0, 0});                  // first block, 4-byte size
    // 0x04B0, lowest byte first, is 1200.
    Append(v, {0xB0, 0x04, 0, 0});             // format 1200
    Append(v, {0x00, 5, 0, 0, 0});             // system byte, name length
    Append(v, std::string("WINNT"));
    Append(v, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Append(v, {0x01});                          // compact option
    // The 50 bytes are 1 for the class count, 13, 12 and 17 for the three classes, 3 for the
    // library count, prefix and length, 3 for the name and 1 for its version. With both sizes and
    // the leading byte the head has 83 bytes.
    Append(v, {50});                            // second block, compact size
    Append(v, {3});                             // classes of "TST", registration order
    // Each class has its schema, the length of its name and the name: 7, 11 and eleven characters
    // take 13 bytes.
    Append(v, {7, 11});
    Append(v, std::string("ArcTstOwner"));
    Append(v, {7, 10});
    Append(v, std::string("ArcTstNode"));
    Append(v, {7, 15});
    Append(v, std::string("ArcTstOtherNode"));
    Append(v, {1, 0xFF, 3});                    // one library, no prefix, length 3
    Append(v, std::string("TST"));
    Append(v, {3});
    return v;
}

// The text of the first record on the error stack that one of the expected
// texts begins, after fn threw; empty when it did not throw.
bool StackHas(const std::string& strText)
{
    // Looks through the whole stack, since the text sought need not be in the first record. A
    // record matches when it begins with the text, so whatever follows the text does not matter.
    const ER_STACK& z = zbGetThreadContext()->zErStack;
    for (int32_t i = 0; i < z.nEntry; ++i)
        if (std::string(z.aEntry[i].acComment).find(strText) == 0)
            return true;
    return false;
}

template <class F>
std::string ThrownText(F fn, const std::string& strExpected)
{
    // Gives back strExpected itself on a match, and otherwise a text saying what happened instead,
    // so a failing comparison shows whether nothing was thrown or something else was.
    QrvErrorLogScope zLog;
    // Records left by an earlier call could match the expected text, so the stack is emptied
    // first.
    erClear();
    try {
        fn();
    } catch (const KxuException&) {
        return StackHas(strExpected) ? strExpected : std::string("other error");
    }
    return std::string("no error");
}

template <class F>
int32_t ArchiveCause(F fn)
{
    // Gives the cause of an archive exception, -1 for another KxuException and -2 when nothing was
    // thrown. The handler for the narrower type has to stay first, or the general one would take
    // its exceptions.
    try {
        fn();
    } catch (const KxmArchiveException& e) {
        return e.GetCause();
    } catch (const KxuException&) {
        return -1;
    }
    return -2;
}

// An owner with three nodes in its ring, the third referring to the first,
// the second linked back to the owner.
struct Graph {
    KxmSmartPtr<ArcTstOwner> pzOwner;
    std::vector<KxmSmartPtr<ArcTstNode>> vzNodes;
};

// The nodes carry 100, 101 and 102 in ring order. With bOtherInMiddle the second one is an
// ArcTstOtherNode, the class that a family made with false does not know.
Graph MakeGraph(TstFamily& zFamily, bool bOtherInMiddle = false)
{
    Graph g;
    g.pzOwner = zFamily.Create<ArcTstOwner>();
    g.pzOwner->m_strName = "$Colorful owner";
    for (int i = 0; i < 3; ++i) {
        KxmSmartPtr<ArcTstNode> pzNode;
        if (bOtherInMiddle && i == 1)
            pzNode = zFamily.Create<ArcTstOtherNode>();
        else
            pzNode = zFamily.Create<ArcTstNode>();
        pzNode->m_iValue = 100 + i;
        // A null position appends, which is why RingValues later finds the values in the order of
        // creation.
        g.pzOwner->m_zNodes.Insert(nullptr, &pzNode->m_zOwnerHook);
        g.vzNodes.push_back(pzNode);
    }
    g.vzNodes[2]->m_pzRef = g.vzNodes[0];
    g.vzNodes[1]->m_zLink.Set(&g.pzOwner->m_zLinkBack);
    return g;
}

// Gives the nodes' values in ring order, so one comparison checks both which nodes are there and
// how they are arranged.
std::vector<int32_t> RingValues(const KxmSmartPtr<ArcTstOwner>& pzOwner)
{
    std::vector<int32_t> v;
    for (const KxmSmartPtr<ArcTstNode>& pzNode : pzOwner->m_zNodes.CollectMembers())
        v.push_back(pzNode->m_iValue);
    return v;
}

} // namespace

// --- head -----------------------------------------------------------------------

TEST(KxmArchiveHeadTest, HeadBytesAreExactAndReadBack)
{
    TstFamily zFamily;
    // The callback writes nothing, so the result is the head alone.
    Bytes v = Store(zFamily, TstTable(), [](KxmArchive& ar) {
        EXPECT_EQ(ar.GetFormatVersion(), 1200u);
        EXPECT_TRUE(ar.IsCompactMode());
        // While storing, the schema is the class's own value including its top bit; the head
        // carries 7, and that is what the loading archive answers further down.
        EXPECT_EQ(ar.GetObjectSchema(ArcTstNode::GetThisClass()), static_cast<int32_t>(0x80000007u));
    });
    EXPECT_EQ(v, ExpectedTstHead());
    WriteSeed("head_only", 0, v);

    Load(zFamily, v, [](KxmArchive& ar) {
        EXPECT_EQ(ar.GetFormatVersion(), 1200u);
        EXPECT_TRUE(ar.IsCompactMode());
        EXPECT_EQ(ar.GetSystemName(), KxuString("WINNT", KXU_CHARSET_UTF8));
        EXPECT_EQ(ar.GetLibInfoTable(), TstTable());
        // No "MOX" entry: the object model's own version.
        EXPECT_EQ(ar.GetLibraryVersion(), 2u);
        EXPECT_EQ(ar.GetObjectSchema(ArcTstNode::GetThisClass()), 7);
        // KxmObject is not among the classes listed in the head, and a class without an entry
        // gives 0.
        EXPECT_EQ(ar.GetObjectSchema(KxmObject::GetThisClass()), 0);
    });
}

// Store asks for compact forms by default, yet the old library version wins: the format falls to
// 1000 and compact calls write full-width numbers.
TEST(KxmArchiveHeadTest, MoxVersionOneWritesFormat1000WithoutCompactForms)
{
    TstFamily zFamily;
    const KxmLibInfoTable zOld{{"MOX", 1}};
    Bytes v = Store(zFamily, zOld, [](KxmArchive& ar) {
        EXPECT_EQ(ar.GetFormatVersion(), 1000u);
        EXPECT_EQ(ar.GetLibraryVersion(), 1u);
        EXPECT_FALSE(ar.IsCompactMode());
        ar.WriteCompactUInt32(5);
    });
    // The first block carries no compact byte: 4 + 1 + 9 + 12 bytes.
    ASSERT_GE(v.size(), 5u);
    // Byte 1 is the lowest byte of the first block's size. It is 26 instead of 27 because the
    // compact option byte is absent.
    EXPECT_EQ(v[1], 26);
    // The compact write of 5 came out as four bytes, lowest first, instead of one.
    const Bytes vTail(v.end() - 4, v.end());
    EXPECT_EQ(vTail, (Bytes{5, 0, 0, 0}));
    Load(zFamily, v, [](KxmArchive& ar) {
        EXPECT_EQ(ar.GetFormatVersion(), 1000u);
        EXPECT_EQ(ar.GetLibraryVersion(), 1u);
        EXPECT_FALSE(ar.IsCompactMode());
        EXPECT_EQ(ar.ReadCompactUInt32(), 5u);
    });
}

TEST(KxmArchiveHeadTest, NewerVersionOfAKnownLibraryIsRefused)
{
    TstFamily zFamily;
    // The test library is at version 3 on the reading side, so 9 is too new. The refusal comes
    // while the head is read, before the callback could run.
    Bytes vNewer = Store(zFamily, KxmLibInfoTable{{"TST", 9}}, [](KxmArchive&) {});
    EXPECT_EQ(ThrownText([&] { Load(zFamily, vNewer, [](KxmArchive&) {}); }, "citLatest->second >= cit->second"), "citLatest->second >= cit->second");
    // The reader has no version of "ZZZ" to compare with, so even 50 passes and stays visible in
    // the table.
    Bytes vForeign = Store(zFamily, KxmLibInfoTable{{"TST", 3}, {"ZZZ", 50}}, [](KxmArchive&) {});
    Load(zFamily, vForeign, [](KxmArchive& ar) { EXPECT_EQ(ar.GetLibInfoTable().at("ZZZ"), 50); });
}

// Changes one field of a good head at a time, so that the cause reported can only come from that
// field.
TEST(KxmArchiveHeadTest, BadHeadsEndInTheArchiveException)
{
    TstFamily zFamily;
    const Bytes vGood = ExpectedTstHead();
    struct Case {
        const char* acName;
        size_t nOffset;
        uint8_t byValue;
        int32_t iCause;
    };
    // Offsets into the head above: the class count and the library count.
    const size_t nClassCount = 1 + 4 + 27 + 1;
    const size_t nLibCount = nClassCount + 1 + 13 + 12 + 17;
    const Case aCases[] = {
        {"class count beyond the data", nClassCount, 200, KxmArchiveException::endOfFile},
        {"library count beyond the data", nLibCount, 100, KxmArchiveException::endOfFile},
        {"block size beyond the data", 1, 0xF0, KxmArchiveException::endOfFile},
        {"format older than 1000", 5, 0x00, KxmArchiveException::badSchema},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.acName);
        Bytes v = vGood;
        v[c.nOffset] = c.byValue;
        // The format takes two bytes that matter. Clearing only the low one of 0x04B0 leaves
        // 0x0400, which is 1024 and not older than 1000, so the next byte is cleared too.
        if (c.nOffset == 5)
            v[6] = 0;
        EXPECT_EQ(ArchiveCause([&] { Load(zFamily, v, [](KxmArchive&) {}); }), c.iCause);
    }
}

// --- tags -----------------------------------------------------------------------

TEST(KxmArchiveTagTest, TagFormsAndSixtyFourBitIndices)
{
    // Each index is written alone after the head, compared byte by byte and read back, which fixes
    // both directions of the tag format.
    TstFamily zFamily;
    struct Case {
        uint64_t nIndex;
        bool bClass;
        Bytes vBytes;
    };
    // Small indices take one byte, and 0xFF leads to a four-byte form. There 0x7FFFFFFF leads on
    // to eight bytes, so that index itself already needs the long form while 0x7FFFFFFE does not.
    // A class sets the top bit of the widest part: 3 becomes 0x80000003.
    const Case aCases[] = {
        {0, false, {0}},
        {1, false, {1}},
        {0x7FFFFFFE, false, {0xFF, 0xFE, 0xFF, 0xFF, 0x7F}},
        {0x7FFFFFFF, false, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {uint64_t(1) << 40, false, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0, 0, 0, 0, 0, 1, 0, 0}},
        {3, true, {0xFF, 3, 0, 0, 0x80}},
        {uint64_t(1) << 40, true, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0, 0, 0, 0, 0, 1, 0, 0x80}},
    };
    const size_t nHead = ExpectedTstHead().size();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nIndex);
        Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) {
            if (c.bClass)
                ar.WriteClassReferenceTag(c.nIndex);
            else
                ar.WriteReferenceTag(c.nIndex);
        });
        EXPECT_EQ(Bytes(v.begin() + static_cast<long>(nHead), v.end()), c.vBytes);
        Load(zFamily, v, [&](KxmArchive& ar) {
            // Starts with a value that no case uses, so the comparison below fails if the read
            // leaves the tag unset.
            uint64_t nTag = 12345;
            if (c.bClass) {
                // The reader's table has no such class.
                EXPECT_EQ(ArchiveCause([&] { ar.ReadClassEx(nullptr, nullptr, &nTag); }),
                          KxmArchiveException::badIndex);
            } else {
                EXPECT_EQ(ar.ReadClassEx(nullptr, nullptr, &nTag), nullptr);
                EXPECT_EQ(nTag, c.nIndex);
            }
        });
    }
}

// Without a place to put the tag, ReadClassEx cannot hand a reference back to its caller. A
// reference tag is then an error, even though its form is valid.
TEST(KxmArchiveTagTest, ReferenceWhereAClassIsRequiredIsABadIndex)
{
    TstFamily zFamily;
    Bytes v = Store(zFamily, TstTable(), [](KxmArchive& ar) { ar.WriteReferenceTag(1); });
    Load(zFamily, v, [](KxmArchive& ar) {
        EXPECT_EQ(ArchiveCause([&] { ar.ReadClassEx(nullptr, nullptr, nullptr); }), KxmArchiveException::badIndex);
    });
}

// The same class is written twice. The first read accepts it under its own type, the second asks
// for ArcTstNode and is refused, so the kind is checked for a class already met in the archive
// too.
TEST(KxmArchiveTagTest, ClassOfTheWrongKindIsABadClass)
{
    TstFamily zFamily;
    Bytes v = Store(zFamily, TstTable(), [](KxmArchive& ar) {
        ar.WriteClassEx(ArcTstOwner::GetThisClass());
        ar.WriteClassEx(ArcTstOwner::GetThisClass());
    });
    Load(zFamily, v, [](KxmArchive& ar) {
        uint32_t uSchema = 0;
        EXPECT_EQ(ar.ReadClassEx(ArcTstOwner::GetThisClass(), &uSchema, nullptr), ArcTstOwner::GetThisClass());
        EXPECT_EQ(uSchema, 7u);
        EXPECT_EQ(ArchiveCause([&] { ar.ReadClassEx(ArcTstNode::GetThisClass(), nullptr, nullptr); }),
                  KxmArchiveException::badClass);
    });
}

// The reader's family lacks ArcTstOtherNode. Both reads have to give the unknown mark: the first
// meets the class for the first time, the second comes back to it.
TEST(KxmArchiveTagTest, UnknownClassRecordStaysUnknownForLaterReferences)
{
    TstFamily zWriter;
    TstFamily zReader(false);
    Bytes v = Store(zWriter, TstTable(), [](KxmArchive& ar) {
        ar.WriteClassEx(ArcTstOtherNode::GetThisClass());
        ar.WriteClassEx(ArcTstOtherNode::GetThisClass());
    });
    Load(zReader, v, [](KxmArchive& ar) {
        // Starts at 7 to show that the read sets the tag to 0 for an unknown class and does not
        // merely leave it alone.
        uint64_t nTag = 7;
        EXPECT_EQ(ar.ReadClassEx(nullptr, nullptr, &nTag), UNKNOWN_OBJECT);
        EXPECT_EQ(nTag, 0u);
        EXPECT_EQ(ar.ReadClassEx(nullptr, nullptr, &nTag), UNKNOWN_OBJECT);
    });
}

// A hook pointer can be written only after it was registered, and the reader has to register its
// own hooks in the same order for the indices to match.
TEST(KxmArchiveTagTest, HookPointersNeedAnIndex)
{
    TstFamily zFamily;
    int aiHooks[2] = {0, 0};
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) {
        EXPECT_EQ(ThrownText([&] { ar.WriteVoidPointer(&aiHooks[0]); }, "TryToWriteVoidPtr(pVoid)"), "TryToWriteVoidPtr(pVoid)");
        // Not registered: the index is taken but not found again.
        EXPECT_EQ(ar.MapVoidPointer(&aiHooks[1], false), 1u);
        EXPECT_FALSE(ar.TryToWriteVoidPtr(&aiHooks[1]));
        EXPECT_EQ(ar.MapVoidPointer(&aiHooks[0], true), 2u);
        ar.WriteVoidPointer(&aiHooks[0]);
        ar.WriteVoidPointer(nullptr);
    });
    Load(zFamily, v, [&](KxmArchive& ar) {
        // Both sides count alike: aiHooks[1] takes index 1 and aiHooks[0] index 2. The tag written
        // for aiHooks[0] would find the wrong hook if the first line were left out.
        ar.MapVoidPointer(&aiHooks[1], true);
        ar.MapVoidPointer(&aiHooks[0], true);
        EXPECT_EQ(ar.ReadVoidPointer(), &aiHooks[0]);
        // A null pointer needs no registration; it travels as a null reference and comes back as
        // null.
        EXPECT_EQ(ar.ReadVoidPointer(), nullptr);
    });
}

TEST(KxmArchiveTagTest, MeaningCodesTravelAsArchiveIndices)
{
    TstFamily zFamily;
    Bytes v = Store(zFamily, TstTable(), [](KxmArchive& ar) {
        // Code 0's preset index 0 counts as none, so it is mapped anew.
        ar.WriteMeaningCode(0);
        ar.WriteMeaningCode(57);
        ar.WriteMeaningCode(57);
        ar.WriteMeaningCode(3);
    });
    const size_t nHead = ExpectedTstHead().size();
    // The codes 0, 57, 57 and 3 go out as 1, 2, 2 and 3: a new code takes the next index and a
    // repeated one reuses its own.
    EXPECT_EQ(Bytes(v.begin() + static_cast<long>(nHead), v.end()), (Bytes{1, 2, 2, 3}));

    KxmModelSessionPtr pzSession(new KxmModelSession());
    // Reading turns the indices into codes of a session, so the family needs one for this part of
    // the test.
    zFamily.Get()->SetModelSession(pzSession.Get());
    Load(zFamily, v, [](KxmArchive& ar) {
        // The codes read need not equal the numbers written, so the checks ask only which reads
        // agree and which differ.
        const int32_t iFirst = ar.ReadMeaningCode();
        const int32_t iSecond = ar.ReadMeaningCode();
        EXPECT_GT(iFirst, 0);
        EXPECT_NE(iFirst, iSecond);
        EXPECT_EQ(ar.ReadMeaningCode(), iSecond);
        EXPECT_NE(ar.ReadMeaningCode(), iSecond);
    });
    // The family was given a plain pointer, and pzSession ends before zFamily does, so the pointer
    // is taken back.
    zFamily.Get()->SetModelSession(nullptr);
}

// --- object graphs ------------------------------------------------------------------

TEST(KxmArchiveObjectTest, SingleObjectBytesAreExact)
{
    // Spells out a whole archive with one node, so that any change of the record layout shows up
    // as a byte difference.
    TstFamily zFamily;
    KxmSmartPtr<ArcTstNode> pzNode = zFamily.Create<ArcTstNode>();
    pzNode->m_iValue = 5;
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << pzNode; });
    Bytes vExpected = ExpectedTstHead();
    Append(vExpected, {0x00});                             // not a model
    // The 18 bytes of the record are 5 for the new-class tag, 1 for the schema, 1 for the name's
    // length, 10 for the name and 1 for the value.
    Append(vExpected, {18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); // record size, new class
    Append(vExpected, {7, 10});
    Append(vExpected, std::string("ArcTstNode"));
    // The 5 is the last byte inside the sized record. The 2 comes after it and is the hook count
    // that a reader without the class would use to reserve indices.
    Append(vExpected, {5, 2});                              // value, two hooks queued
    Append(vExpected, {0xFF, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}); // end marker
    // Three sized blocks: one byte for the relations, an empty block for the generic relations,
    // and one byte for the null smart pointer.
    Append(vExpected, {1, 0, 0, 1, 0});                     // relations, generic relations, smart pointers
    EXPECT_EQ(v, vExpected);
    WriteSeed("single_node", 0, v);
}

// Runs in both serialize modes, because mode 1 adds extension blocks at every stage and its layout
// would not be covered by the other.
TEST(KxmArchiveObjectTest, GraphRoundTripKeepsValuesOrderLinksAndReferences)
{
    TstFamily zFamily;
    for (uint32_t nMode : {1u, 2u}) {
        SCOPED_TRACE(nMode);
        Graph g = MakeGraph(zFamily);
        Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << g.pzOwner; }, nMode);
        WriteSeed("graph_mode" + std::to_string(nMode), nMode == 1 ? 1 : 0, v);

        KxmSmartPtr<ArcTstOwner> pzRead;
        Load(zFamily, v, [&](KxmArchive& ar) { ar >> pzRead; }, nMode);
        ASSERT_FALSE(pzRead.IsNull());
        // The result has to be a new object; all checks below would also hold for the original
        // itself.
        EXPECT_NE(pzRead, g.pzOwner);
        EXPECT_EQ(pzRead->m_strName, "$Colorful owner");
        EXPECT_EQ(RingValues(pzRead), (std::vector<int32_t>{100, 101, 102}));
        std::vector<KxmSmartPtr<ArcTstNode>> vzRead = pzRead->m_zNodes.CollectMembers();
        ASSERT_EQ(vzRead.size(), 3u);
        // The third node's reference was written as an index, so it must lead to the copy of the
        // first node in the same ring.
        EXPECT_EQ(vzRead[2]->m_pzRef, vzRead[0]);
        EXPECT_TRUE(vzRead[0]->m_pzRef.IsNull());
        EXPECT_EQ(pzRead->m_zLinkBack.GetPair(), vzRead[1]);
        EXPECT_FALSE(vzRead[0]->m_zLink.IsPaired());

        // Written again, the copy gives the same bytes.
        Bytes vAgain = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << pzRead; }, nMode);
        EXPECT_EQ(vAgain, v);
    }
}

// During the load the nodes are held by the mapper and by the graph that pzRead keeps. Both are
// gone when Load returns, and the counter must then have risen by exactly the three nodes read.
TEST(KxmArchiveObjectTest, ReadObjectsNobodyHoldsAreDeletedWithTheArchive)
{
    TstFamily zFamily;
    Graph g = MakeGraph(zFamily);
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << g.pzOwner; });
    // The counter is compared with its value at this point, because earlier tests may have raised
    // it. The nodes of g stay alive through g and do not count.
    const int nBefore = TstNodeDestroyed();
    Load(zFamily, v, [&](KxmArchive& ar) {
        KxmSmartPtr<ArcTstOwner> pzRead;
        ar >> pzRead;
    });
    EXPECT_EQ(TstNodeDestroyed() - nBefore, 3);
}

// The middle node has a class that the reader lacks. Its record, its hook counts and its relation
// blocks must all be passed without shifting what follows.
TEST(KxmArchiveObjectTest, UnknownClassIsSkippedAndLaterIndicesStayInStep)
{
    TstFamily zWriter;
    TstFamily zReader(false);
    Graph g = MakeGraph(zWriter, true);
    for (uint32_t nMode : {1u, 2u}) {
        SCOPED_TRACE(nMode);
        Bytes v = Store(zWriter, TstTable(), [&](KxmArchive& ar) { ar << g.pzOwner; }, nMode);
        // Bit 1 of the seed's first byte asks for a reader without the class, so the two modes
        // give 3 and 2.
        WriteSeed("unknown_mode" + std::to_string(nMode), nMode == 1 ? 3 : 2, v);
        KxmSmartPtr<ArcTstOwner> pzRead;
        Load(zReader, v, [&](KxmArchive& ar) { ar >> pzRead; }, nMode);
        ASSERT_FALSE(pzRead.IsNull());
        EXPECT_EQ(RingValues(pzRead), (std::vector<int32_t>{100, 102}));
        std::vector<KxmSmartPtr<ArcTstNode>> vzRead = pzRead->m_zNodes.CollectMembers();
        ASSERT_EQ(vzRead.size(), 2u);
        // The third node's reference can only find the first if the skipped node took as many
        // indices as it did in the writer.
        EXPECT_EQ(vzRead[1]->m_pzRef, vzRead[0]);
        // The unknown node's link reads as no partner.
        EXPECT_FALSE(pzRead->m_zLinkBack.IsPaired());
    }
}

// A skipped member leaves a usable graph, but a skipped top object would leave nothing to hand
// out, so this read has to throw instead of giving null.
TEST(KxmArchiveObjectTest, TopObjectOfAnUnknownClassFails)
{
    TstFamily zWriter;
    TstFamily zReader(false);
    KxmSmartPtr<ArcTstNode> pzOther = zWriter.Create<ArcTstOtherNode>();
    Bytes v = Store(zWriter, TstTable(), [&](KxmArchive& ar) { ar << pzOther; });
    EXPECT_EQ(ThrownText([&] {
                  Load(zReader, v, [&](KxmArchive& ar) {
                      KxmSmartPtr<ArcTstNode> pzRead;
                      ar >> pzRead;
                  });
              }, "pOb != UNKNOWN_OBJECT"), "pOb != UNKNOWN_OBJECT");
}

// The archive itself is in order and the node can be read. The error comes from the typed smart
// pointer, which must not turn an object of another class into a silent null.
TEST(KxmArchiveObjectTest, WrongClassThroughASmartPointerFails)
{
    TstFamily zFamily;
    KxmSmartPtr<ArcTstNode> pzNode = zFamily.Create<ArcTstNode>();
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << pzNode; });
    EXPECT_EQ(ThrownText([&] {
                  Load(zFamily, v, [&](KxmArchive& ar) {
                      KxmSmartPtr<ArcTstOwner> pzWrong;
                      ar >> pzWrong;
                  });
              }, "!rpObject.IsNull() || pObject.IsNull()"), "!rpObject.IsNull() || pObject.IsNull()");
}

TEST(KxmArchiveObjectTest, WritingRules)
{
    TstFamily zFamily;
    KxmSmartPtr<ArcTstNode> pzNode = zFamily.Create<ArcTstNode>();
    KxmSmartPtr<ArcTstNode> pzLoose = zFamily.Create<ArcTstNode>();
    // A smart pointer to an object without record cannot be written.
    pzNode->m_pzRef = pzLoose;
    EXPECT_EQ(ThrownText([&] { Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << pzNode; }); }, "TryToWriteXmObject(pObject)"), "TryToWriteXmObject(pObject)");
    // A class outside the target table leaves no top object to write.
    pzNode->m_pzRef = nullptr;
    // The target table names only "ZZZ", so the node's library "TST" is missing and
    // WriteTopXmObject stops before the record.
    EXPECT_EQ(ThrownText([&] {
                  Store(zFamily, KxmLibInfoTable{{"ZZZ", 1}}, [&](KxmArchive& ar) { ar << pzNode; });
              }, "cit != m_zTargetLibInfoTable.end()"), "cit != m_zTargetLibInfoTable.end()");
}

// Any KxuException counts as a proper refusal here; a crash or an exception of another type makes
// the test fail.
TEST(KxmArchiveObjectTest, TruncatedAndCorruptedArchivesNeverCrash)
{
    TstFamily zFamily;
    Graph g = MakeGraph(zFamily);
    const Bytes vGood = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << g.pzOwner; });
    auto fnRead = [&](const Bytes& v) {
        Load(zFamily, v, [&](KxmArchive& ar) {
            KxmSmartPtr<ArcTstOwner> pzRead;
            ar >> pzRead;
        });
    };
    // Tries every proper prefix, from no bytes at all to all but the last one. Each must throw, so
    // no archive can lose its end unnoticed.
    for (size_t n = 0; n < vGood.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_THROW(fnRead(Bytes(vGood.begin(), vGood.begin() + static_cast<long>(n))), KxuException);
    }
    // Every byte after the head set to values that break tags and counts.
    const size_t nHead = ExpectedTstHead().size();
    for (size_t i = nHead; i < vGood.size(); ++i) {
        // A zero empties a count or makes a tag null, 3 is a small valid number, and 0xFF begins
        // the longer forms of tags and sizes.
        for (uint8_t by : {uint8_t(0x00), uint8_t(0x03), uint8_t(0xFE), uint8_t(0xFF)}) {
            Bytes v = vGood;
            v[i] = by;
            // A changed byte may still give a valid archive, a different value for instance, so
            // throwing is allowed but not demanded.
            try {
                fnRead(v);
            } catch (const KxuException&) {
            }
        }
    }
}

// --- collecting ------------------------------------------------------------------

TEST(KxmCollectObjectTest, CollectsReachableObjectsOnceAndLeavesOutExcluded)
{
    TstFamily zFamily;
    Graph g = MakeGraph(zFamily);
    std::vector<KxmSmartPtr<KxmObject>> vzOut;
    MogCollectAllObjectInTopObject({KxmSmartPtr<KxmObject>(g.pzOwner)}, {}, &vzOut);
    // Owner and three nodes make four. The first node is reached twice, through the ring and
    // through the third node's reference, but is listed once.
    ASSERT_EQ(vzOut.size(), 4u);
    EXPECT_EQ(vzOut[0], g.pzOwner);
    EXPECT_EQ(vzOut[1], g.vzNodes[0]);
    EXPECT_EQ(vzOut[3], g.vzNodes[2]);

    // The second node is given as a top object and as excluded, and exclusion wins. The result is
    // three and not seven, so the call replaces what the vector held before.
    MogCollectAllObjectInTopObject({KxmSmartPtr<KxmObject>(g.pzOwner), KxmSmartPtr<KxmObject>(g.vzNodes[1])},
                                   {KxmSmartPtr<KxmObject>(g.vzNodes[1])}, &vzOut);
    EXPECT_EQ(vzOut.size(), 3u);

    // Filtering differs from excluding a branch: the owner is left out of the result, yet its
    // three nodes are still found through it.
    struct OwnerFiltered : KxmCollectObjectFilter {
        bool IsFiltered(const KxmSmartPtr<KxmObject>& pz) override { return pz == KxmSmartPtr<KxmObject>(g->pzOwner); }
        Graph* g = nullptr;
    } zFilter;
    zFilter.g = &g;
    MogCollectAllObjectInTopObject({KxmSmartPtr<KxmObject>(g.pzOwner)}, {}, &zFilter, &vzOut);
    EXPECT_EQ(vzOut.size(), 3u);

    // The vector holds three entries and gets a fourth by hand. Without any top object the call
    // leaves it as it is and does not empty it.
    vzOut.push_back(g.pzOwner);
    MogCollectAllObjectInTopObject({}, {}, &vzOut);
    EXPECT_EQ(vzOut.size(), 4u);
}

// --- pointer symbols -------------------------------------------------------------

TEST(KxmPointerSymbolTableTest, MapsChainAndDefaults)
{
    // These addresses are only stored and compared. Nothing may call through them, as no objects
    // are there.
    KxmSymbolDefinable* const pFirst = reinterpret_cast<KxmSymbolDefinable*>(0x1000);
    KxmSymbolDefinable* const pSecond = reinterpret_cast<KxmSymbolDefinable*>(0x2000);
    KxmPointerSymbolMapperPtr pzInner(new KxmPointerSymbolMapper());
    pzInner->MapPointerSymbol(KxuString("Component:7", KXU_CHARSET_UTF8), pSecond);

    KxmPointerSymbolMapperPtr pzMapper(new KxmPointerSymbolMapper());
    const KxuString strSymbol("HatchingPattern:3", KXU_CHARSET_UTF8);
    pzMapper->MapPointerSymbol(strSymbol, pFirst);
    // Mapping a symbol a second time does not replace its pointer; the first one stays.
    pzMapper->MapPointerSymbol(strSymbol, pSecond);
    EXPECT_EQ(pzMapper->GetPointerFromSymbol(strSymbol), pFirst);
    // Another mode, the same text: the same entry.
    EXPECT_EQ(pzMapper->GetPointerFromSymbol(KxuString("HatchingPattern:3", KXU_CHARSET_ACP)), pFirst);
    EXPECT_EQ(pzMapper->GetPointerFromSymbol(KxuString("Component:7", KXU_CHARSET_UTF8)), nullptr);
    pzMapper->m_pzInnerTable = KxmPointerSymbolTablePtr(pzInner.Get());
    // The symbol exists only in the inner table. The lookup above gave null, and with the inner
    // table set OnFindPointer passes the question on.
    EXPECT_EQ(pzMapper->OnFindPointer(KxuString("Component:7", KXU_CHARSET_UTF8)), pSecond);
    // One reference is the local pointer's, the other belongs to m_pzInnerTable; clearing that
    // member brings the count back to 1.
    EXPECT_EQ(pzInner->GetRefCount(), 2);
    pzMapper->m_pzInnerTable = nullptr;
    EXPECT_EQ(pzInner->GetRefCount(), 1);

    // An empty symbol is refused with an error, so it cannot become a key.
    EXPECT_EQ(ThrownText([&] { pzMapper->MapPointerSymbol(KxuString(), pFirst); }, "!strSymbol.empty()"), "!strSymbol.empty()");
    EXPECT_EQ(ThrownText([&] { pzMapper->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()); }, "not implemented"), "not implemented");

    // The proxy answers without any table behind it: no hatching pattern symbols, a recent status
    // for whatever is asked, and no pointer for a symbol.
    KxmPointerSymbolTablePtr pzProxy(new KxmSymbolTableProxy());
    EXPECT_EQ(pzProxy->OnGetHatchingPatternSymbolSize(), 0);
    EXPECT_TRUE(pzProxy->OnHasRecentStatus(KxmSmartPtr<KxmCompRep>()));
    EXPECT_EQ(pzProxy->OnFindPointer(strSymbol), nullptr);
}

// --- mapper ------------------------------------------------------------------------

TEST(KxmDocArchiveMapperTest, SharedIndexSpaceStartsAtOne)
{
    TstFamily zFamily;
    KxuMemFile f(1024, nullptr);
    KxmDocArchiveMapper zMapper;
    KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, zFamily.Get(), 2, TstTable(), 4096, true);
    // The head mapped nothing.
    int i = 0;
    // Null takes no index, so the class mapped next still gets 1.
    EXPECT_EQ(zMapper.OnMapObject(nullptr), 0u);
    EXPECT_EQ(zMapper.OnMapClass(ArcTstNode::GetThisClass()), 1u);
    // Classes and hook pointers draw from one counter, so the pointer gets 2 after the class.
    EXPECT_EQ(zMapper.OnMapVoidPointer(&i, true), 2u);
    EXPECT_EQ(zMapper.OnGetVoidPointerIndex(&i), 2u);
    EXPECT_EQ(zMapper.OnGetClassIndex(ArcTstNode::GetThisClass()), 1u);
    EXPECT_EQ(zMapper.OnGetVoidPointerIndex(nullptr), 0u);
    EXPECT_EQ(zMapper.OnGetMeaningCodeIndex(0), 0u);
    // Meaning codes have a counter of their own: the first gets 1 although two entries have
    // already been mapped above.
    EXPECT_EQ(zMapper.OnMapMeaningCode(42), 1u);
    EXPECT_EQ(zMapper.OnGetMeaningCodeIndex(42), 1u);
}

// --- relation hooks in the archive ---------------------------------------------------

TEST(KxmArchiveHookTest, HookReferencesAreUsedOnlyAsHooksOfTheirType)
{
    TstFamily zFamily;
    int iHook = 0;
    // The keys serve by address alone. Both hold 0, but as two separate objects they have
    // different addresses and so stand for different types.
    static const char s_cKeyA = 0, s_cKeyB = 0;
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) {
        ar.MapVoidPointer(&iHook, true);
        // The same reference is written twice, once for the read with the right key and once for
        // the read with the wrong one.
        ar.WriteVoidPointer(&iHook);
        ar.WriteVoidPointer(&iHook);
    });
    Load(zFamily, v, [&](KxmArchive& ar) {
        ar.MapTypedHookPointer(&iHook, true, &s_cKeyA);
        EXPECT_EQ(ar.ReadTypedHookPointer(&s_cKeyA), &iHook);
        EXPECT_EQ(ArchiveCause([&] { ar.ReadTypedHookPointer(&s_cKeyB); }), KxmArchiveException::badClass);
    });
}

// Hooks registered among other entries, some typed, some not; each read
// names a hook and the type it is asked as. The document mapper counts
// indices up, the undo mapper takes the pointers as indices: with both a
// hook is found only as the type it was registered with.
TEST(KxmArchiveHookTest, TypedHookReadsAnswerByTheTypeOfRegistration)
{
    // Runs the same registrations and reads through both mappers. The expected answers are one
    // list, so the two ways of making indices cannot differ in what they let through.
    TstFamily zFamily;
    static const char s_cKeyA = 0, s_cKeyB = 0;
    int aiHook[5] = {};
    int iColor = 0;
    // Registration order; a null key registers the hook without type.
    const struct {
        // A value of -1 stands for iColor, an entry that is no hook and is registered without a
        // key. Such entries between the hooks keep hook number and index from being equal.
        int iHook;
        const char* pKey;
    } aRegistered[] = {{0, &s_cKeyA}, {-1, nullptr}, {1, &s_cKeyB}, {2, &s_cKeyA}, {-1, nullptr},
                       {3, nullptr},  {4, &s_cKeyB}};
    // Hook 3 was registered without a type and is refused under either key. The last entry repeats
    // the first, after several refusals, to show that a refused read neither spoils the table nor
    // loses the place in the archive.
    const struct {
        int iHook;
        const char* pKey;
        bool bFound;
    } aRead[] = {{0, &s_cKeyA, true},  {1, &s_cKeyB, true},  {2, &s_cKeyA, true}, {4, &s_cKeyB, true},
                 {1, &s_cKeyA, false}, {0, &s_cKeyB, false}, {3, &s_cKeyA, false}, {3, &s_cKeyB, false},
                 {4, &s_cKeyA, false}, {0, &s_cKeyA, true}};
    auto fnPointer = [&](int iHook) -> const void* { return iHook < 0 ? &iColor : &aiHook[iHook]; };
    for (const bool bUndo : {false, true}) {
        SCOPED_TRACE(bUndo ? "undo mapper" : "document mapper");
        // Added to both the store and the load mode below, since the undo mapper's indices are
        // used with memento archives here.
        const uint32_t nMemento = bUndo ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u;
        auto fnMapper = [&]() -> std::unique_ptr<KxmDocArchiveMapper> {
            if (bUndo)
                return std::unique_ptr<KxmDocArchiveMapper>(new KxmUndoArchiveMapper);
            return std::unique_ptr<KxmDocArchiveMapper>(new KxmDocArchiveMapper);
        };
        KxuMemFile f(1024, nullptr);
        {
            std::unique_ptr<KxmDocArchiveMapper> pMapper = fnMapper();
            KxmArchive ar(&f, KxmArchive::MODE_STORE | nMemento, pMapper.get(), zFamily.Get(), 2, TstTable(), 4096,
                          true);
            for (const auto& r : aRegistered)
                ar.MapVoidPointer(fnPointer(r.iHook), true);
            for (const auto& r : aRead)
                ar.WriteVoidPointer(fnPointer(r.iHook));
            ar.Close();
        }
        // The file is shared by both archives and stands at its end after writing.
        f.OnSeek(0, KxuFile::FROM_BEGIN);
        std::unique_ptr<KxmDocArchiveMapper> pMapper = fnMapper();
        KxmArchive ar(&f, KxmArchive::MODE_LOAD | nMemento, pMapper.get(), zFamily.Get(), 2, KxmLibInfoTable(),
                      4096, true);
        for (const auto& r : aRegistered) {
            if (r.pKey != nullptr)
                ar.MapTypedHookPointer(fnPointer(r.iHook), true, r.pKey);
            else
                ar.MapVoidPointer(fnPointer(r.iHook), true);
        }
        // Each read takes the next tag whether or not it is accepted, so the order here has to be
        // that of the writes above.
        for (const auto& r : aRead) {
            SCOPED_TRACE(r.iHook);
            if (r.bFound)
                EXPECT_EQ(ar.ReadTypedHookPointer(r.pKey), fnPointer(r.iHook));
            else
                EXPECT_EQ(ArchiveCause([&] { ar.ReadTypedHookPointer(r.pKey); }), KxmArchiveException::badClass);
        }
    }
}

// The set of objects read here is made when first asked; objects read after
// that question join it all the same.
TEST(KxmArchiveObjectTest, ObjectsReadHereAreKnownWhenAskedBetweenTopObjects)
{
    // Two separate graphs go into one archive, so that the question can be put after the first and
    // again after the second.
    TstFamily zFamily;
    Graph g1 = MakeGraph(zFamily);
    Graph g2 = MakeGraph(zFamily);
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << g1.pzOwner << g2.pzOwner; });
    Load(zFamily, v, [&](KxmArchive& ar) {
        KxmSmartPtr<ArcTstOwner> pzFirst, pzSecond;
        ar >> pzFirst;
        ASSERT_FALSE(pzFirst.IsNull());
        // This question builds the set from the first graph. The checks after the second read fail
        // if objects read later are not added to it.
        EXPECT_TRUE(ar.IsObjectReadHere(pzFirst.Get()));
        // The original has the same contents as the copy but was not read by this archive;
        // identity decides, not value.
        EXPECT_FALSE(ar.IsObjectReadHere(g1.pzOwner.Get()));
        ar >> pzSecond;
        ASSERT_FALSE(pzSecond.IsNull());
        for (const KxmSmartPtr<ArcTstOwner>& pzRead : {pzFirst, pzSecond}) {
            EXPECT_TRUE(ar.IsObjectReadHere(pzRead.Get()));
            for (const KxmSmartPtr<ArcTstNode>& pzNode : pzRead->m_zNodes.CollectMembers())
                EXPECT_TRUE(ar.IsObjectReadHere(pzNode.Get()));
        }
        for (const KxmSmartPtr<ArcTstNode>& pzNode : g2.vzNodes)
            EXPECT_FALSE(ar.IsObjectReadHere(pzNode.Get()));
        EXPECT_FALSE(ar.IsObjectReadHere(nullptr));
    });
}

// A single byte 7 stands where the link expects its tag. Serialize only queues the hook, so the
// error appears when the queue runs and not before.
TEST(KxmArchiveHookTest, LinkRecordWithAnUnknownTagFails)
{
    TstFamily zFamily;
    Bytes v = Store(zFamily, TstTable(), [](KxmArchive& ar) { ar.WriteByte(7); });
    Load(zFamily, v, [&](KxmArchive& ar) {
        KxmSmartPtr<ArcTstNode> pzNode = zFamily.Create<ArcTstNode>();
        pzNode->m_zLink.Serialize(ar);
        EXPECT_EQ(ThrownText([&] { ar.ExecDelaySerialize(); }, "invalid tag"), "invalid tag");
    });
}

// Writing a node does not bring its owner along. The reader finds no owner for the hook and must
// leave it free instead of attaching it to something that was not read.
TEST(KxmArchiveHookTest, RingOutsideTheArchiveIsNotRebuilt)
{
    TstFamily zFamily;
    Graph g = MakeGraph(zFamily);
    // Written on its own, a node's owner ring is not part of the archive.
    Bytes v = Store(zFamily, TstTable(), [&](KxmArchive& ar) { ar << g.vzNodes[0]; });
    KxmSmartPtr<ArcTstNode> pzRead;
    Load(zFamily, v, [&](KxmArchive& ar) { ar >> pzRead; });
    ASSERT_FALSE(pzRead.IsNull());
    EXPECT_EQ(pzRead->m_iValue, 100);
    EXPECT_FALSE(pzRead->m_zOwnerHook.IsAttached());
}

// --- generic relations in the archive ------------------------------------------------

namespace {

// An element with one value and nothing but generic relations. The empty overrides keep other
// links out of the archive, so whatever arrives as related came through the GenericRUHList.
class ArcTstElement : public KxmElement {
    KXM_DECLARE_DYNCREATE(ArcTstElement)

    void SerializeContents(KxmArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iValue));
        else
            m_iValue = static_cast<int32_t>(ar.ReadCompactUInt32());
    }
    void SerializeRelations(KxmArchive&) override {}
    void SerializeSmartPtrs(KxmArchive&) override {}
    void SerializeGenericRelations(KxmArchive& ar) override { GetGenericRUHList()->Serialize(ar); }
    // Elements without owner: every relation is between elements of one owner.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return nullptr; }
    void OnDeleteElement() override { DeleteThis(); }

    int32_t m_iValue = 0;
};

::mox::KxmObjectBase* ArcTstElement::CreateThisObject()
{
    return new ArcTstElement;
}
// A library of its own keeps the element out of the heads of the tests above.
KXM_IMPLEMENT_RUNTIME_CLASS_EX(ArcTstElement, KxmElement, 0x80000007u, "TSE", 3, &TstSchema,
                               &ArcTstElement::CreateThisObject)

std::vector<int32_t> SlaveValues(KxmElement* pMaster, int32_t iCode)
{
    // Collects the values of the slaves in the order of the master's relations. A code without a
    // hook gives an empty list.
    std::vector<int32_t> v;
    KxmGenericRUHListRelationHook* pHook = pMaster->GetGenericRUHList()->FindRelationHook(iCode);
    if (pHook == nullptr)
        return v;
    KxmGenericRUHListRelation* p = pHook->GetFirstMasterRelation();
    // The walk is bounded by the hook's count and does not look for a null at the end.
    for (uint64_t i = 0; i < pHook->GetMasterCount(); ++i) {
        v.push_back(static_cast<ArcTstElement*>(p->GetSlaveElementPointer())->m_iValue);
        p = pHook->GetMasterSide().GetNext(p);
    }
    return v;
}

} // namespace

// Shows that a generic relation gives its slave a record only when it keeps it, and that the
// relations left over return in the order they were made.
TEST(KxmGenericRUHListArchiveTest, KeptSlavesAreWrittenAndRelationsComeBackInOrder)
{
    TstFamily zFamily;
    KxmRuntimeClassTablePtr pzTable = zFamily.Get()->GetRuntimeClassTable();
    // The family does not know this element class from the start, and writing refuses classes that
    // are not registered.
    pzTable->AddRuntimeClass(ArcTstElement::GetThisClass());
    KxmModelSessionPtr pzSession(new KxmModelSession());
    zFamily.Get()->SetModelSession(pzSession.Get());
    // The relation needs a meaning code from the session that the family was just given.
    const int32_t iCode = pzSession->PrepareMeaningCodeForMoxInternalUse(0, KxuString("ArcTstRelation", KXU_CHARSET_UTF8));

    KxmSmartPtr<ArcTstElement> pzTop = zFamily.Create<ArcTstElement>();
    pzTop->m_iValue = 1;
    std::vector<KxmSmartPtr<ArcTstElement>> vzSlaves;
    for (int i = 0; i < 3; ++i) {
        vzSlaves.push_back(zFamily.Create<ArcTstElement>());
        vzSlaves.back()->m_iValue = 10 + i;
    }
    // Kept slaves 12 and 10 get records; 11 is related but not kept and has none.
    pzTop->GetGenericRUHList()->MakeRelation(vzSlaves[2], iCode, false, true, nullptr, nullptr, true, true);
    pzTop->GetGenericRUHList()->MakeRelation(vzSlaves[1], iCode, false, false, nullptr, nullptr, true, true);
    pzTop->GetGenericRUHList()->MakeRelation(vzSlaves[0], iCode, false, true, nullptr, nullptr, true, true);

    // Library version 1: a session without a model has no model contents to write.
    Bytes v = Store(zFamily, KxmLibInfoTable{{"MOX", 1}, {"TST", 3}, {"TSE", 3}}, [&](KxmArchive& ar) { ar << pzTop; });
    KxmSmartPtr<ArcTstElement> pzRead;
    Load(zFamily, v, [&](KxmArchive& ar) { ar >> pzRead; });
    ASSERT_FALSE(pzRead.IsNull());
    std::vector<int32_t> vRead;
    // Takes the first hook and asks it for its code, because the code read back need not have the
    // number that was written.
    KxmGenericRUHListRelationHook* pHook = pzRead->GetGenericRUHList()->GetHead();
    ASSERT_NE(pHook, nullptr);
    EXPECT_EQ(SlaveValues(pzRead.Get(), pHook->GetMeaningCode()), (std::vector<int32_t>{12, 10}));
    // The read slaves live on through the relations that keep them.
    KxmGenericRUHListRelation* pFirst = pHook->GetFirstMasterRelation();
    // The kept side must survive the trip: the master holds the slave and not the other way round,
    // as when the relation was made.
    EXPECT_TRUE(pFirst->IsKeepingSlave());
    EXPECT_FALSE(pFirst->IsKeepingMaster());
    pzRead = nullptr;
    zFamily.Get()->SetModelSession(nullptr);
}

// The inputs kept for the archive fuzz target: each is refused, or what it
// reads as is written back, as the target demands of every input.
TEST(KxmArchiveObjectsFuzzCases, EachKeptInputGetsTheAnswerItIsKeptFor)
{
    // The inputs lie in the source tree, so without its path the test is skipped and does not
    // fail.
    if (!QrvFuzzCasesAvailable())
        GTEST_SKIP() << "QRV_TEST_SOURCE_DIR is not set";
    const std::vector<QrvFuzzCase> vCases = QrvFuzzCases("archive_objects");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(vCases.empty());
    for (const QrvFuzzCase& zCase : vCases) {
        SCOPED_TRACE(zCase.strFile);
        ASSERT_FALSE(zCase.strBytes.empty());
        const ObjectsInputOutcome zOutcome = ReadAndWriteBackObjectsInput(
            reinterpret_cast<const uint8_t*>(zCase.strBytes.data()), zCase.strBytes.size());
        if (zCase.strExpected == "refused") {
            EXPECT_FALSE(zOutcome.bAccepted);
        } else {
            // Only two answers are known. Any other word beside an input stops the test, so a
            // misspelt one cannot count as accepted.
            ASSERT_EQ("written-back", zCase.strExpected);
            EXPECT_TRUE(zOutcome.bAccepted);
            // Being accepted is not enough: what was read must also be writable, and the message
            // of a failed write is shown with the result.
            EXPECT_TRUE(zOutcome.bWrittenBack) << zOutcome.strWriteError;
        }
    }
}
