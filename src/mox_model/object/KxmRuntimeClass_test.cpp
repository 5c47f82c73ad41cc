/*
 * Exercises class records end to end: kind tests along the base chain, the process-wide list with
 * its name index, ids, creation through a record, substitutes, and the class tag in an archive.
 * Small test classes and two hand-built records with very long names are registered by
 * namespace-scope objects, so the tests can look them up by name. st_Store and st_Load carry one
 * tag through a memory file, out and back in. Records and their list outlive a single test, so a
 * test that lists extra records or sets a substitute undoes this before it ends.
 */
#include "mox_model/object/KxmRuntimeClass.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mox {
namespace {

// A small chain: TstRcShape <- TstRcSolid <- TstRcCube, and an unrelated TstRcOther.
class TstRcShape : public KxmObject {
    // Declared without DYNCREATE, unlike its derived classes, so its record cannot create objects
    // and CreateObject gives null.
    KXM_DECLARE_RUNTIME_CLASS(TstRcShape)
};
class TstRcSolid : public TstRcShape {
    KXM_DECLARE_DYNCREATE(TstRcSolid)
};
class TstRcCube : public TstRcSolid {
    KXM_DECLARE_DYNCREATE(TstRcCube)
};
class TstRcOther : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstRcOther)
};
// Has a factory, but its constructor throws, so creation fails after the factory has been entered.
class TstRcThrowing : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstRcThrowing)
public:
    TstRcThrowing() { throw std::runtime_error("factory fails"); }
};

KXM_IMPLEMENT_RUNTIME_CLASS(TstRcShape, KxmObject)
KXM_IMPLEMENT_DYNCREATE(TstRcSolid, TstRcShape)
KXM_IMPLEMENT_DYNCREATE(TstRcCube, TstRcSolid)
KXM_IMPLEMENT_DYNCREATE(TstRcOther, KxmObject)
KXM_IMPLEMENT_DYNCREATE(TstRcThrowing, KxmObject)

// Records with names at the archive's length limit.
const std::string s_str254(254, 'n');
// The compact form has one length byte, and 0xFF there announces a two-byte length. So 254 is the
// longest name with the short form, and 255 the first that needs the long one; 256 is refused on
// load.
const std::string s_str255(255, 'm');
KxmRuntimeClass* st_Get254();
KxmRuntimeClass* st_Get255();
// The record is a function-local static: it is built on the first call, and later calls return the
// same address. Records are compared by address, so a second copy would count as another class.
KxmRuntimeClass* st_Get254()
{
    static KxmRuntimeClass s_zClass(s_str254.c_str(), 0, MogGetCurrentSchema(), "MOX", 2,
                                    &MogGetSchemaFromLibInfoTable, nullptr, &KxmObject::GetThisClass, &st_Get254);
    return &s_zClass;
}
KxmRuntimeClass* st_Get255()
{
    static KxmRuntimeClass s_zClass(s_str255.c_str(), 0, MogGetCurrentSchema(), "MOX", 2,
                                    &MogGetSchemaFromLibInfoTable, nullptr, &KxmObject::GetThisClass, &st_Get255);
    return &s_zClass;
}
// These two must stay below the strings and getters: namespace-scope objects of one file are
// initialized from top to bottom, and the getters read the strings when they build their records.
const KxmRuntimeClassRegistrar s_zRegister254(&st_Get254);
const KxmRuntimeClassRegistrar s_zRegister255(&st_Get255);

// Walks the ring and compares addresses, not names, so a record linked twice would count 2, which
// a lookup by name could not reveal.
uint64_t st_CountInList(const KxmRuntimeClass* pClass)
{
    uint64_t n = 0;
    for (const KxmRuntimeClass* p : *KxmRuntimeClassList::GetInstance())
        n += (p == pClass) ? 1 : 0;
    return n;
}

TEST(KxmRuntimeClass, IsKindOfFollowsTheBaseChainByIdentity)
{
    TstRcCube zCube;
    TstRcOther zOther;
    EXPECT_TRUE(zCube.IsKindOf(KXM_RUNTIME_CLASS(TstRcCube)));
    EXPECT_TRUE(zCube.IsKindOf(KXM_RUNTIME_CLASS(TstRcSolid)));
    EXPECT_TRUE(zCube.IsKindOf(KXM_RUNTIME_CLASS(TstRcShape)));
    EXPECT_TRUE(zCube.IsKindOf(KXM_RUNTIME_CLASS(KxmObject)));
    EXPECT_TRUE(zCube.IsKindOf(KXM_RUNTIME_CLASS(KxmObjectBase)));
    EXPECT_FALSE(zCube.IsKindOf(KXM_RUNTIME_CLASS(TstRcOther)));
    EXPECT_FALSE(zOther.IsKindOf(KXM_RUNTIME_CLASS(TstRcShape)));
    // The relation runs one way only: a base is not derived from its own subclass, and a null
    // argument answers false.
    EXPECT_FALSE(KXM_RUNTIME_CLASS(TstRcShape)->IsDerivedFrom(KXM_RUNTIME_CLASS(TstRcCube)));
    EXPECT_FALSE(KXM_RUNTIME_CLASS(TstRcCube)->IsDerivedFrom(nullptr));
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstRcCube)->GetClassId(), zCube.GetClassId());
    // The base chain ends here; the null base is what stops a walk towards the root.
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(KxmObjectBase)->GetBaseClass());
    EXPECT_EQ(KxmRuntimeClass::SCHEMA_NOT_WRITABLE, KXM_RUNTIME_CLASS(KxmObjectBase)->GetSchema());
}

TEST(KxmRuntimeClass, RecordsCarryTheObjectModelLibrary)
{
    const KxmRuntimeClass* pClass = KXM_RUNTIME_CLASS(TstRcSolid);
    EXPECT_STREQ("TstRcSolid", pClass->GetClassName());
    // The record holds 0x3C with the top bit set, while the class tag in an archive carries just
    // 0x3C.
    EXPECT_EQ(0x8000003Cu, pClass->GetSchema());
    EXPECT_EQ("MOX", pClass->GetLibraryName());
    EXPECT_EQ(2, pClass->GetLibraryVersion());
    EXPECT_EQ(static_cast<int32_t>(sizeof(TstRcSolid)), pClass->GetObjectSize());
    EXPECT_EQ(pClass, pClass->GetRootConcreteClass());
    // With a table that lists MOX at version 1 the answer is an older schema, 0x29 with the top
    // bit set, instead of the record's own.
    EXPECT_EQ(0x80000029u, pClass->GetSchemaFromLibInfoTable({{"MOX", 1}}));
}

TEST(KxmRuntimeClass, RegistrationHappensOncePerRecord)
{
    KxmRuntimeClassList* pList = KxmRuntimeClassList::GetInstance();
    const KxmRuntimeClass* apClass[] = {KXM_RUNTIME_CLASS(KxmObjectBase), KXM_RUNTIME_CLASS(KxmObject),
                                        KXM_RUNTIME_CLASS(TstRcShape), KXM_RUNTIME_CLASS(TstRcCube)};
    for (const KxmRuntimeClass* pClass : apClass) {
        EXPECT_EQ(1u, st_CountInList(pClass)) << pClass->GetClassName();
        EXPECT_EQ(pClass, pList->FromName(pClass->GetClassName()));
    }
    // A second image of the kernel runs the same registration again.
    const uint64_t nBefore = pList->GetCount();
    KxmRuntimeClassRegistrar zAgain(&TstRcCube::GetThisClass);
    pList->Register(KXM_RUNTIME_CLASS(KxmObject));
    EXPECT_EQ(nBefore, pList->GetCount());
    EXPECT_EQ(1u, st_CountInList(KXM_RUNTIME_CLASS(TstRcCube)));
    EXPECT_EQ(nullptr, pList->FromName("TstRcNoSuchClass"));
    // Names are compared byte for byte, so the same letters in lower case find nothing.
    EXPECT_EQ(nullptr, pList->FromName("tstrcshape"));
}

// The first record of the list answers a name, as the list is walked: one
// registered later under the name of another hides it while it is listed,
// whichever of the two leaves first.
TEST(KxmRuntimeClass, TheLatestListedRecordOfANameAnswers)
{
    KxmRuntimeClassList* pList = KxmRuntimeClassList::GetInstance();
    const uint64_t nBefore = pList->GetCount();
    auto fnRecord = [] {
        return std::make_unique<KxmRuntimeClass>("TstRcTwice", 0, 0, "MOX", 2, nullptr, nullptr, nullptr, nullptr);
    };
    // Both orders are needed because they stress the index differently: when the later record
    // goes, the name must fall back to the earlier one; when the earlier goes, the entry must stay
    // untouched.
    for (bool bLaterLeavesFirst : {true, false}) {
        SCOPED_TRACE(bLaterLeavesFirst ? "later leaves first" : "earlier leaves first");
        std::unique_ptr<KxmRuntimeClass> pzEarlier = fnRecord();
        pList->Register(pzEarlier.get());
        EXPECT_EQ(pzEarlier.get(), pList->FromName("TstRcTwice"));
        std::unique_ptr<KxmRuntimeClass> pzLater = fnRecord();
        pList->Register(pzLater.get());
        EXPECT_EQ(pzLater.get(), pList->FromName("TstRcTwice"));
        if (bLaterLeavesFirst) {
            // Destroying the record is enough to take it off the list; no separate call
            // unregisters it.
            pzLater.reset();
            EXPECT_EQ(pzEarlier.get(), pList->FromName("TstRcTwice"));
        } else {
            pzEarlier.reset();
            EXPECT_EQ(pzLater.get(), pList->FromName("TstRcTwice"));
        }
        // Removing one name must leave the entries of other names alone.
        EXPECT_EQ(KXM_RUNTIME_CLASS(TstRcCube), pList->FromName("TstRcCube"));
        // One of these two pointers is already empty, and resetting it again does nothing.
        pzEarlier.reset();
        pzLater.reset();
        EXPECT_EQ(nullptr, pList->FromName("TstRcTwice"));
        EXPECT_EQ(nBefore, pList->GetCount());
    }
}

TEST(KxmRuntimeClass, ClassIdsAreUniqueAndDrawnInOrder)
{
    std::vector<int32_t> vIds;
    for (const KxmRuntimeClass* pClass : *KxmRuntimeClassList::GetInstance()) {
        EXPECT_GT(pClass->GetClassId(), 0);
        vIds.push_back(pClass->GetClassId());
    }
    // Sorting puts equal ids side by side, so adjacent_find reaches the end only when there are no
    // duplicates, and back() is the highest listed id.
    std::vector<int32_t> vSorted = vIds;
    std::sort(vSorted.begin(), vSorted.end());
    EXPECT_EQ(vSorted.end(), std::adjacent_find(vSorted.begin(), vSorted.end()));

    // A given id is kept; 0 draws the next one.
    KxmRuntimeClass zKept("TstRcKept", 0, 0, "MOX", 2, nullptr, nullptr, nullptr, nullptr, 4711);
    EXPECT_EQ(4711, zKept.GetClassId());
    // An explicit 0 and the omitted argument must behave alike, so one record is built each way.
    KxmRuntimeClass zDrawn("TstRcDrawn", 0, 0, "MOX", 2, nullptr, nullptr, nullptr, nullptr, 0);
    KxmRuntimeClass zNext("TstRcNext", 0, 0, "MOX", 2, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GT(zDrawn.GetClassId(), vSorted.back());
    // Holds only while no other record draws an id between these two constructions.
    EXPECT_EQ(zDrawn.GetClassId() + 1, zNext.GetClassId());
}

TEST(KxmRuntimeClass, CreateObjectGivesNullForAbstractOrFailingClasses)
{
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(TstRcShape)->CreateObject());
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(KxmObjectBase)->CreateObject());
    EXPECT_EQ(nullptr, KXM_RUNTIME_CLASS(TstRcThrowing)->CreateObject());
    KxmObjectBase* pObject = KXM_RUNTIME_CLASS(TstRcCube)->CreateObject();
    // Stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstRcCube), pObject->GetRuntimeClass());
    // CreateObject returns the KxmObjectBase type; the downcast is valid because TstRcCube derives
    // from KxmObject.
    static_cast<KxmObject*>(pObject)->DeleteThisWithoutThrowEvent();
}

// Substitutes are followed by lookups and written under the replaced name.
TEST(KxmRuntimeClass, SubstituteIsFollowedAndKeepsTheReplacedName)
{
    KxmRuntimeClass* pSolid = KXM_RUNTIME_CLASS(TstRcSolid);
    KxmRuntimeClass* pCube = KXM_RUNTIME_CLASS(TstRcCube);
    EXPECT_EQ(pSolid, pSolid->GetFinalSubstitute());
    EXPECT_STREQ("TstRcCube", pCube->GetSerializeClassName());
    pSolid->SetSubstituteForMoxInternalUse(pCube);
    EXPECT_EQ(pCube, pSolid->GetFinalSubstitute());
    // The link works in both directions: TstRcSolid now resolves to TstRcCube, and TstRcCube is
    // written as TstRcSolid.
    EXPECT_STREQ("TstRcSolid", pCube->GetSerializeClassName());
    // Must be cleared: a substitute left in place would make TstRcCube go out under the other name
    // in the tag test below.
    pSolid->SetSubstituteForMoxInternalUse(nullptr);
    EXPECT_STREQ("TstRcCube", pCube->GetSerializeClassName());
}

struct ArchiveCase {
    bool bCompact;
    bool bSchemaLess;
};

// Returns the raw bytes of one class tag. The archive lives in an inner block, so it is flushed
// and gone before the file is measured and read.
std::vector<uint8_t> st_Store(const KxmRuntimeClass* pClass, const ArchiveCase& c)
{
    KxuMemFile zFile(1024, nullptr);
    {
        KxmArchive ar(&zFile, c.bSchemaLess ? 13u : 9u);
        ar.SetCompactMode(c.bCompact);
        pClass->Store(ar);
        ar.Flush();
    }
    std::vector<uint8_t> vBytes(static_cast<size_t>(zFile.OnGetLength()));
    // Writing left the position at the end, so it has to go back before the bytes can be read.
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    zFile.OnRead(vBytes.data(), vBytes.size());
    return vBytes;
}

// The tag does not record its own form or byte order, so the caller must state both as they were
// when it was written; a mismatch would misread the schema and length.
KxmRuntimeClass* st_Load(const std::vector<uint8_t>& vBytes, bool bCompact, bool bLittle, uint32_t* puSchema)
{
    KxuMemFile zFile(1024, nullptr);
    zFile.OnWrite(vBytes.data(), vBytes.size());
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    KxmArchive ar(&zFile, 10u);
    ar.SetCompactMode(bCompact);
    ar.SetReadLittleEndian(bLittle);
    return KxmRuntimeClass::Load(ar, puSchema);
}

TEST(KxmRuntimeClass, ClassTagBytesAndRoundTrip)
{
    // "TstRcCube" is 9 bytes; the schema 0x003C or, schema-less, 0x0000.
    const std::vector<uint8_t> vCompact = {0x3C, 0x09, 'T', 's', 't', 'R', 'c', 'C', 'u', 'b', 'e'};
    // The wide form spends two bytes each on schema and length, low byte first: 2 + 2 + 9 = 13
    // bytes against 1 + 1 + 9 = 11 in the compact form.
    const std::vector<uint8_t> vWide = {0x3C, 0x00, 0x09, 0x00, 'T', 's', 't', 'R', 'c', 'C', 'u', 'b', 'e'};
    const std::vector<uint8_t> vSchemaLess = {0x00, 0x09, 'T', 's', 't', 'R', 'c', 'C', 'u', 'b', 'e'};
    EXPECT_EQ(vCompact, st_Store(KXM_RUNTIME_CLASS(TstRcCube), {true, false}));
    EXPECT_EQ(vWide, st_Store(KXM_RUNTIME_CLASS(TstRcCube), {false, false}));
    EXPECT_EQ(vSchemaLess, st_Store(KXM_RUNTIME_CLASS(TstRcCube), {true, true}));

    const KxmRuntimeClass* apClass[] = {KXM_RUNTIME_CLASS(TstRcCube), st_Get254(), st_Get255()};
    for (const KxmRuntimeClass* pClass : apClass) {
        for (bool bCompact : {false, true}) {
            // The fuzzer's first byte: bit 0 compact, bit 1 little-endian.
            const std::vector<uint8_t> vTag = st_Store(pClass, {bCompact, false});
            // The seed starts with the flag byte: 1 | 2 = 3 for compact, 0 | 2 = 2 for wide, both
            // little-endian. The name holds the length, as in tag254c.
            QrvWriteFuzzSeed("runtime_class_tag",
                             "tag" + std::to_string(std::strlen(pClass->GetClassName())) + (bCompact ? "c" : "w"),
                             static_cast<uint8_t>((bCompact ? 1 : 0) | 2), vTag.data(), vTag.size());
            uint32_t uSchema = 0;
            EXPECT_EQ(pClass, st_Load(st_Store(pClass, {bCompact, false}), bCompact, true, &uSchema))
                << std::strlen(pClass->GetClassName()) << " compact " << bCompact;
            EXPECT_EQ(0x3Cu, uSchema);
        }
    }
    // A big-endian writer puts the high byte first.
    const std::vector<uint8_t> vBigEndian = {0x00, 0x3C, 0x00, 0x09, 'T', 's', 't', 'R', 'c', 'C', 'u', 'b', 'e'};
    uint32_t uSchema = 0;
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstRcCube), st_Load(vBigEndian, false, false, &uSchema));
    EXPECT_EQ(0x3Cu, uSchema);
}

TEST(KxmRuntimeClass, LoadRefusesBadTags)
{
    uint32_t uSchema = 0;
    // Length 256 (0xFF then 0x0100 little-endian), unknown name, short read.
    std::vector<uint8_t> vTooLong = {0x3C, 0xFF, 0x00, 0x01};
    // Supplies all 256 announced name bytes, 260 in total, so the refusal must come from the
    // length and not from a short read.
    vTooLong.resize(vTooLong.size() + 256, 'x');
    EXPECT_EQ(nullptr, st_Load(vTooLong, true, true, &uSchema));
    EXPECT_EQ(nullptr, st_Load({0x3C, 0x04, 'N', 'o', 'n', 'e'}, true, true, &uSchema));
    // Announces 9 name bytes but holds only 3.
    EXPECT_EQ(nullptr, st_Load({0x3C, 0x09, 'T', 's', 't'}, true, true, &uSchema));

    // A substitute is what Load hands out.
    KXM_RUNTIME_CLASS(TstRcSolid)->SetSubstituteForMoxInternalUse(KXM_RUNTIME_CLASS(TstRcCube));
    EXPECT_EQ(KXM_RUNTIME_CLASS(TstRcCube),
              st_Load({0x3C, 0x0A, 'T', 's', 't', 'R', 'c', 'S', 'o', 'l', 'i', 'd'}, true, true, &uSchema));
    // Cleared again because the record is shared with the other tests.
    KXM_RUNTIME_CLASS(TstRcSolid)->SetSubstituteForMoxInternalUse(nullptr);
}

} // namespace
} // namespace mox
