/*
 * Checks the property container through a small derived class that has no object and records the
 * hooks it receives. The tests set, remove, copy and transform values, then look at the order and
 * capacity of the map, at the recorded hooks and at the texts of thrown errors. The archive tests
 * write with Store and read with Load, in normal and in memento form, and compare bytes as well as
 * contents. Two of them also hand their bytes on as seeds for a fuzzer.
 */
#include "mox_model/scope/KxmPropertyContainer.h"

#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/KxmArchiveSizedBlock.h"
#include "mox_model/archive/KxmVersion.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmPropertyTestHelper.h"
#include "mox_utility/base/KxuString.h"
#include "hdr/testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace mox;
using namespace mox::test;

namespace {

// A container without an object: it records the hooks it is given.
class TstContainer : public KxmPropertyContainer {
public:
    // The session may be null; one test uses that to see keys refused. The pointer is only kept,
    // so the session has to outlive the container.
    explicit TstContainer(KxmModelSession* pSession) : m_pSession(pSession) {}

    // With a null object PrepareChangeOfObject does nothing, so the tests need no real object to
    // be marked.
    KxmObject* OnGetObjectForPropertyContainer() const override { return nullptr; }
    KxmModelSession* OnGetModelSessionForPropertyContainer() const override { return m_pSession; }
    // The flag is left untouched and SetProperty_Impl starts it as false, so the stored id is
    // never replaced by one from a header in these tests.
    bool CachePersistIdFromPropertyToObjHeader(bool* /*pbDuplicated*/) override
    {
        ++m_nCacheCalls;
        return true;
    }
    void OnPersistIdChanged(const std::string& strOldId, const std::string& strNewId) override
    {
        m_vIdChanges.emplace_back(strOldId, strNewId);
    }
    void OnPropertyModified(int32_t iCode) override { m_viModified.push_back(iCode); }

    KxmModelSession* m_pSession;
    int m_nCacheCalls = 0;
    std::vector<std::pair<std::string, std::string>> m_vIdChanges;
    std::vector<int32_t> m_viModified;
};

KxmPropertyValue Text(const char* ac)
{
    return KxmPropertyValue(KxuString(ac, KXU_CHARSET_UTF8));
}

// Gives the key texts in map order, not sorted, so that the tests can see where an entry ended up.
std::vector<std::string> StoredKeys(const TstContainer& container)
{
    std::vector<std::string> v;
    for (const KxmPropertyValue& value : container.GetValueMapForMoxInternalUse()) {
        v.push_back(container.GetKeyFromMeaningCode(value.GetMeaningCode()).GetText());
    }
    return v;
}

class KxmPropertyContainerTest : public ::testing::Test {
protected:
    // The order of these members matters: the reference and the container are initialised from the
    // session pointer, so it has to be declared first. It is then also destroyed last.
    KxmModelSessionPtr m_pzSession{new KxmModelSession};
    KxmModelSession& m_zSession = *m_pzSession;
    TstContainer m_zContainer{m_pzSession.Get()};
};

} // namespace

TEST_F(KxmPropertyContainerTest, SetGetRemoveKeepOneValuePerKeyAtExactSize)
{
    m_zContainer.SetProperty(KxmPropertyKey("$Color"), KxmPropertyValue(int32_t(1)));
    // The second set finds the code and overwrites the entry, so the number of stored values stays
    // at 1.
    m_zContainer.SetProperty(KxmPropertyKey("$Color"), KxmPropertyValue(int32_t(2)));
    EXPECT_EQ(1, m_zContainer.GetStoredPropertyNumber());
    KxmPropertyValue out;
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$Color"), &out));
    EXPECT_EQ(2, out.GetInteger());
    // The meaning code belongs to the entry in the map. The copy handed out does not take it over
    // and still has the -1 of a fresh value.
    EXPECT_EQ(-1, out.GetMeaningCode());
    EXPECT_FALSE(m_zContainer.GetProperty(KxmPropertyKey("$Nothing"), &out));
    // The failed lookup just before must leave the target alone, so the 2 from the earlier lookup
    // is still there.
    EXPECT_EQ(2, out.GetInteger());
    EXPECT_EQ(0u, m_zContainer.GetPropertyType(KxmPropertyKey("$Nothing")).GetValue());
    EXPECT_TRUE(ThrowsWith([&] { m_zContainer.GetProperty(KxmPropertyKey("$Nothing")); }, "pzPropertyValue"));

    EXPECT_TRUE(m_zContainer.RemoveProperty(KxmPropertyKey("$Color")));
    EXPECT_FALSE(m_zContainer.RemoveProperty(KxmPropertyKey("$Color")));
    // Removing the only value swaps in an empty vector, so the memory is given back and not just
    // the size set to 0.
    EXPECT_EQ(0u, m_zContainer.GetValueMapForMoxInternalUse().capacity());
    EXPECT_EQ(3u, m_zContainer.m_viModified.size() + 0u) << "set, set, remove";
}

TEST_F(KxmPropertyContainerTest, RemovalMovesTheLastValueIntoTheGap)
{
    m_zContainer.SetProperty(KxmPropertyKey("$A"), KxmPropertyValue(int32_t(1)));
    m_zContainer.SetProperty(KxmPropertyKey("$B"), KxmPropertyValue(int32_t(2)));
    m_zContainer.SetProperty(KxmPropertyKey("$C"), KxmPropertyValue(int32_t(3)));
    // Insertion builds a new array with one more place each time, so the capacity is 3 and not
    // what the growth of a vector would give.
    EXPECT_EQ(3u, m_zContainer.GetValueMapForMoxInternalUse().capacity());
    m_zContainer.RemoveProperty(KxmPropertyKey("$A"));
    // "$A" was at index 0, so the last value "$C" moves there and "$B" stays at index 1.
    EXPECT_EQ((std::vector<std::string>{"$C", "$B"}), StoredKeys(m_zContainer));
    EXPECT_EQ(2u, m_zContainer.GetValueMapForMoxInternalUse().capacity());
    KxmPropertyValue out;
    // Looking "$C" up again shows that its meaning code moved together with its value.
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$C"), &out));
    EXPECT_EQ(3, out.GetInteger());
}

TEST_F(KxmPropertyContainerTest, CopyValueMapSkipsMarkersReferencesAndEmptyValues)
{
    TstContainer source(&m_zSession);
    KxmPropertyValue element;
    // The reference has to come out of an archive, and the assertion after it stops the test if
    // these bytes gave another type.
    Load(Bytes{5, 0}, true, [&](KxmArchive& ar) { ar >> element; });
    ASSERT_EQ(uint32_t(KXM_PROPTYPE_ELEMENT), element.GetPropertyMajorType());
    source.SetProperty(KxmPropertyKey("$Name"), Text("n"));
    source.SetProperty(KxmPropertyKey("$Cancelled"), KxmPropertyValue::MakeCancelled());
    source.SetProperty(KxmPropertyKey("$Ref"), element);
    source.SetProperty(KxmPropertyKey("$Empty"), KxmPropertyValue());
    const double ad[2] = {1, 2};
    source.SetProperty(KxmPropertyKey("$Pts"), KxmPropertyValue(ad, 2, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_ARRAY)));

    // Of the five stored values the cancelled marker, the reference and the empty value are
    // refused, which leaves 2. The order of the source is kept for the others.
    EXPECT_EQ(2, m_zContainer.CopyValueMapFrom(&source));
    EXPECT_EQ((std::vector<std::string>{"$Name", "$Pts"}), StoredKeys(m_zContainer));
    // The copy shares the array record and stays intact when the source goes.
    source.ClearValueMap();
    KxmPropertyValue out;
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$Pts"), &out));
    EXPECT_EQ(2.0, out.GetFloatingPointArray()[1]);
    EXPECT_TRUE(ThrowsWith([&] { m_zContainer.CopyValueMapFrom(nullptr); }, "pzSourceContainer != NULL"));
}

TEST_F(KxmPropertyContainerTest, PersistIdHooks)
{
    const KxmPropertyKey keyId("$PersistId");
    // There is no earlier id, so the header hook is called but no change of id is reported.
    m_zContainer.SetProperty(keyId, Text("first"));
    EXPECT_EQ(1, m_zContainer.m_nCacheCalls);
    EXPECT_TRUE(m_zContainer.m_vIdChanges.empty());
    // Persistent ids are not modified properties.
    EXPECT_TRUE(m_zContainer.m_viModified.empty());

    m_zContainer.SetProperty(keyId, Text("second"));
    EXPECT_EQ(2, m_zContainer.m_nCacheCalls);
    // Only the replacement is reported, with the old text first. The old text must have been taken
    // before the new value was stored.
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"first", "second"}}), m_zContainer.m_vIdChanges);

    // The type is checked before the assignment, so the lookup below still finds "second".
    EXPECT_TRUE(ThrowsWith([&] { m_zContainer.SetProperty(keyId, KxmPropertyValue(int32_t(4))); },
                           "GetPropertyMajorType() == KXM_PROPTYPE_TEXT"));
    KxmPropertyValue out;
    ASSERT_TRUE(m_zContainer.GetProperty(keyId, &out));
    EXPECT_EQ("second", out.GetText().GetUTF8String());

    m_zContainer.SetProperty(KxmPropertyKey("$Name"), Text("n"));
    // Two values are stored, the id and "$Name", and the id is taken off: 2 - 1 = 1.
    EXPECT_EQ(1, m_zContainer.GetStoredPropertyNumberWithoutPersistId());
    KxmPropertyKeySet setKeys;
    m_zContainer.CollectAllPropertyKeyWithoutPersistId(&setKeys);
    ASSERT_EQ(1u, setKeys.size());
    EXPECT_EQ("$Name", setKeys.begin()->GetText());
    EXPECT_TRUE(ThrowsWith([&] { m_zContainer.CollectAllStoredPropertyKey(nullptr); }, "pzCollectedKeys != NULL"));
}

TEST_F(KxmPropertyContainerTest, WithoutSessionEveryKeyFails)
{
    // The call already fails while the key is turned into a code, before anything could be stored.
    TstContainer orphan(nullptr);
    EXPECT_TRUE(ThrowsWith([&] { orphan.SetProperty(KxmPropertyKey("$A"), KxmPropertyValue(true)); },
                           "pzModel != NULL"));
}

TEST_F(KxmPropertyContainerTest, NormalArchiveWritesKeysInByteOrderAndReadingReplaces)
{
    // The keys are set in an order that is not sorted, so a writer that kept the map order would
    // be noticed.
    m_zContainer.SetProperty(KxmPropertyKey("$Name"), Text("n"));
    m_zContainer.SetProperty(KxmPropertyKey("$Color"), KxmPropertyValue(int32_t(5)));
    m_zContainer.SetProperty(KxmPropertyKey("$Layer"), KxmPropertyValue(int32_t(6)));
    m_zContainer.SetProperty(KxmPropertyKey("$Empty"), KxmPropertyValue());
    const Bytes v = Store(true, [&](KxmArchive& ar) { m_zContainer.Serialize(ar); });
    // Seed of the container reader's fuzzer: control byte 5 is compact, container.
    QrvWriteFuzzSeed("property_container", "normal.bin", 5, v.data(), v.size());
    // Count 3 (the empty value stays out); "$Color" is prefix 1 and nothing
    // after it, then its integer value.
    ASSERT_GE(v.size(), 6u);
    EXPECT_EQ((Bytes{3, 1, 0, 2, 5}), Bytes(v.begin(), v.begin() + 5));
    std::vector<std::string> vKeys;
    // The entries are read one by one with the archive's own calls, so the check sees the order in
    // the bytes and does not depend on the container's reader.
    Load(v, true, [&](KxmArchive& ar) {
        const uint32_t n = ar.ReadCompactUInt32();
        for (uint32_t i = 0; i < n; ++i) {
            std::string strKey;
            ar.ReadString(strKey);
            vKeys.push_back(strKey);
            KxmPropertyValue value;
            ar >> value;
        }
    });
    EXPECT_EQ((std::vector<std::string>{"$Color", "$Layer", "$Name"}), vKeys);

    TstContainer read(&m_zSession);
    // "$Old" is not in the archive and has to be gone afterwards, because reading replaces the map
    // and does not merge into it.
    read.SetProperty(KxmPropertyKey("$Old"), KxmPropertyValue(true));
    Load(v, true, [&](KxmArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ((std::vector<std::string>{"$Color", "$Layer", "$Name"}), StoredKeys(read));
    KxmPropertyValue out;
    ASSERT_TRUE(read.GetProperty(KxmPropertyKey("$Layer"), &out));
    EXPECT_EQ(6, out.GetInteger());
}

// An archive remembers the keys it met: containers written and read one
// after another in one archive give the bytes and the contents that each
// gives in an archive of its own.
TEST_F(KxmPropertyContainerTest, ContainersInOneArchiveAreWrittenAndReadAsEachAlone)
{
    // Both containers use "$Name" and "$Layer", so the second one meets keys the archive already
    // remembers, and "$Zeta" as one it does not. The keys are set in different orders to bring
    // sorting into play as well.
    TstContainer first(&m_zSession);
    first.SetProperty(KxmPropertyKey("$Name"), Text("a"));
    first.SetProperty(KxmPropertyKey("$Layer"), KxmPropertyValue(int32_t(1)));
    TstContainer second(&m_zSession);
    second.SetProperty(KxmPropertyKey("$Layer"), KxmPropertyValue(int32_t(2)));
    second.SetProperty(KxmPropertyKey("$Zeta"), Text("z"));
    second.SetProperty(KxmPropertyKey("$Name"), Text("b"));
    Bytes vAlone;
    for (TstContainer* p : {&first, &second}) {
        const Bytes v = Store(true, [&](KxmArchive& ar) { p->Serialize(ar); });
        vAlone.insert(vAlone.end(), v.begin(), v.end());
    }
    const Bytes vTogether = Store(true, [&](KxmArchive& ar) {
        first.Serialize(ar);
        second.Serialize(ar);
    });
    // Remembered keys may save work but must not show in the data: the bytes have to equal the two
    // separate archives put one behind the other.
    EXPECT_EQ(vAlone, vTogether);

    TstContainer readFirst(&m_zSession);
    TstContainer readSecond(&m_zSession);
    Load(vTogether, true, [&](KxmArchive& ar) {
        readFirst.Serialize(ar);
        readSecond.Serialize(ar);
    });
    EXPECT_EQ((std::vector<std::string>{"$Layer", "$Name"}), StoredKeys(readFirst));
    EXPECT_EQ((std::vector<std::string>{"$Layer", "$Name", "$Zeta"}), StoredKeys(readSecond));
    KxmPropertyValue out;
    // The same key has different values in the two containers, which shows that only the codes are
    // shared between the reads and not the values.
    ASSERT_TRUE(readSecond.GetProperty(KxmPropertyKey("$Name"), &out));
    EXPECT_EQ("b", out.GetText().GetUTF8String());
    ASSERT_TRUE(readFirst.GetProperty(KxmPropertyKey("$Layer"), &out));
    EXPECT_EQ(1, out.GetInteger());
}

TEST_F(KxmPropertyContainerTest, MementoArchiveKeepsMapOrderAndRawCodes)
{
    // "$Zeta" is set before "$Alpha", so a memento that sorted its keys like a normal archive
    // would fail the comparison of the order below.
    m_zContainer.SetProperty(KxmPropertyKey("$Zeta"), KxmPropertyValue(int32_t(1)));
    m_zContainer.SetProperty(KxmPropertyKey("$Alpha"), KxmPropertyValue(int64_t(2)));
    // An empty value holds nothing to restore and is left out, so that the
    // memento can still be written.
    m_zContainer.SetProperty(KxmPropertyKey("$Empty"), KxmPropertyValue());
    const uint32_t nStore = KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO;
    const uint32_t nLoad = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;
    const Bytes v = Store(false, [&](KxmArchive& ar) { m_zContainer.Serialize(ar); }, nStore);
    QrvWriteFuzzSeed("property_container", "memento.bin", 6, v.data(), v.size());
    TstContainer read(&m_zSession);
    Load(v, false, [&](KxmArchive& ar) { read.Serialize(ar); }, nLoad);
    // Three values were set and two come back, in the order in which they were set.
    EXPECT_EQ((std::vector<std::string>{"$Zeta", "$Alpha"}), StoredKeys(read));
    KxmPropertyValue out;
    ASSERT_TRUE(read.GetProperty(KxmPropertyKey("$Alpha"), &out));
    EXPECT_EQ(2, out.GetInteger64());
}

// An element reference has no archive form: the writer refuses a container
// that holds one, and the reader refuses, in either mode, the archive that
// would give one, so that whatever a container reads it can write again.
TEST_F(KxmPropertyContainerTest, AnElementReferenceIsRefusedWrittenAndRead)
{
    // There is no constructor of element references: read one.
    KxmPropertyValue element;
    Load(Bytes{5, 0}, true, [&](KxmArchive& ar) { ar >> element; });
    ASSERT_EQ(uint32_t(KXM_PROPTYPE_ELEMENT), element.GetPropertyMajorType());
    struct Case {
        const char* acName;
        bool bMemento;
    };
    // Both forms are tried because the container has a separate loop for each, and either could
    // miss the refusal.
    for (const Case& c : {Case{"normal", false}, Case{"memento", true}}) {
        SCOPED_TRACE(c.acName);
        const uint32_t nMemento = c.bMemento ? uint32_t(KxmArchive::MODE_MEMENTO) : 0u;
        const uint32_t nStore = KxmArchive::MODE_STORE | nMemento;
        const uint32_t nLoad = KxmArchive::MODE_LOAD | nMemento;
        TstContainer source(&m_zSession);
        source.SetProperty(KxmPropertyKey("$Name"), Text("n"));
        source.SetProperty(KxmPropertyKey("$Ref"), element);
        EXPECT_TRUE(ThrowsWith([&] { Store(true, [&](KxmArchive& ar) { source.Serialize(ar); }, nStore); },
                               "Invalid property type"));

        // The bytes that container would have given.
        auto fnKey = [&](KxmArchive& ar, const char* acKey) {
            // This follows the two branches of the container's writer: a memento holds the raw
            // code in front of each value, a normal archive the key text.
            if (c.bMemento)
                ar.WriteCompactUInt32(static_cast<uint32_t>(source.GetMeaningCode(KxmPropertyKey(acKey))));
            else
                ar.WriteString(acKey);
        };
        const Bytes v = Store(
            true,
            [&](KxmArchive& ar) {
                ar.WriteCompactUInt32(2);
                fnKey(ar, "$Name");
                ar << Text("n");
                fnKey(ar, "$Ref");
                // The value writer would throw on the reference, so its entry is put together by
                // hand from the type number and a sized block with nothing in it.
                ar.WriteCompactUInt32(KXM_PROPTYPE_ELEMENT);
                KxmArchiveSizedBlock zBlock(ar, c.bMemento);
                zBlock.End();
            },
            nStore);
        TstContainer read(&m_zSession);
        EXPECT_TRUE(ThrowsWith([&] { Load(v, true, [&](KxmArchive& ar) { read.Serialize(ar); }, nLoad); },
                               "Invalid property type"));
        // The entry was part of the map when the refusal came, so this shows that it was emptied
        // before the throw.
        for (const KxmPropertyValue& zValue : read.GetValueMapForMoxInternalUse())
            EXPECT_NE(uint32_t(KXM_PROPTYPE_ELEMENT), zValue.GetPropertyMajorType());
        KxmPropertyValue out;
        // "$Name" was read before the refused entry and stays in the container although the read
        // as a whole failed.
        ASSERT_TRUE(read.GetProperty(KxmPropertyKey("$Name"), &out));
        EXPECT_EQ("n", out.GetText().GetUTF8String());
        // The emptied entry does not stand in the way of writing, since both forms leave out
        // values without content.
        EXPECT_NO_THROW(Store(true, [&](KxmArchive& ar) { read.Serialize(ar); }, nStore));
    }
}

TEST_F(KxmPropertyContainerTest, AnArchiveForLibraryVersion1GetsNo64BitIntegersOrVolumes)
{
    m_zContainer.SetProperty(KxmPropertyKey("$Small"), KxmPropertyValue(int32_t(1)));
    m_zContainer.SetProperty(KxmPropertyKey("$Large"), KxmPropertyValue(int64_t(2)));
    // The same container is written once for each version, so the only difference is the version
    // in the library table.
    for (int32_t iVersion : {1, 2}) {
        KxuMemFile f(1024, nullptr);
        KxmDocArchiveMapper zMapper;
        KxmObjectFamily zFamily;
        const KxmLibInfoTable zTable{{MogGetLibraryName(), iVersion}};
        KxmArchive ar(&f, KxmArchive::MODE_STORE, &zMapper, &zFamily, 0, zTable, 4096, true);
        // The position is taken before the container is written, so it marks where the head ends
        // and the container's first byte will be.
        const uint64_t nHead = ar.GetLogicalPosition();
        m_zContainer.Serialize(ar);
        ar.Close();
        const Bytes v = FileBytes(f);
        ASSERT_GT(v.size(), nHead);
        // The count of values written comes first.
        EXPECT_EQ(iVersion == 1 ? 1 : 2, v[static_cast<size_t>(nHead)]) << "version " << iVersion;
    }
}

TEST_F(KxmPropertyContainerTest, ACountBeyondTheDataIsRefused)
{
    // This value is the witness: it must survive the failed read, which holds only if the count is
    // checked before the old map is given up.
    m_zContainer.SetProperty(KxmPropertyKey("$Keep"), KxmPropertyValue(int32_t(1)));
    // 0x7FFFFFFF entries announced, three bytes behind.
    const Bytes v = {255, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    ErrorLogOn zLog;
    // At two bytes as the least for an entry, 2147483647 entries would need 4294967294 bytes, far
    // more than the three that follow.
    EXPECT_THROW(Load(v, true, [&](KxmArchive& ar) { m_zContainer.Serialize(ar); }), KxmArchiveException);
    // Refused before anything was replaced.
    EXPECT_EQ((std::vector<std::string>{"$Keep"}), StoredKeys(m_zContainer));
}

TEST_F(KxmPropertyContainerTest, TransformRemovesInertiaAndGoesOnAfterAFailure)
{
    const double ad[3] = {1, 2, 3};
    m_zContainer.SetProperty(KxmPropertyKey("$Inertia"),
                             KxmPropertyValue(ad, 3, KxmEnumPropertyType(KXM_PROPTYPE_INERTIA_ARRAY)));
    // The only part that differs from the identity is the 5 in the fourth place of the first row,
    // which moves points by 5 along x.
    const std::vector<double> vMove = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The inertia value is the only entry, so its removal also covers the end of the loop with a
    // map that becomes empty under it.
    m_zContainer.TransformProperties(1e-9, vMove.data());
    EXPECT_EQ(0, m_zContainer.GetStoredPropertyNumber());

    // An empty 2D vector array fails; the point after it still moves.
    m_zContainer.SetProperty(KxmPropertyKey("$Vectors"),
                             KxmPropertyValue(ad, 0, KxmEnumPropertyType(KXM_PROPTYPE_2D_VECTOR_ARRAY)));
    // This is set after the failing array, so it sits behind it in the map and is reached only if
    // the loop goes on.
    m_zContainer.SetProperty(KxmPropertyKey("$Origin"), KxmPropertyValue(ad, KxmEnumPropertyType(KXM_PROPTYPE_3D_COORD)));
    {
        ErrorLogOn zLog;
        m_zContainer.TransformProperties(1e-9, vMove.data());
    }
    KxmPropertyValue out;
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$Origin"), &out));
    // The point starts at x = 1 and is moved by 5, which gives 6.
    EXPECT_EQ(6.0, out.GetFloatingPoint3()[0]);
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$Vectors"), &out));
    EXPECT_EQ(0u, out.GetFloatingPointArrayCount());

    m_zContainer.ScalePropertiesToConvertLengthUnitForWqtInternalUse(1e-9, 10);
    ASSERT_TRUE(m_zContainer.GetProperty(KxmPropertyKey("$Origin"), &out));
    // Scaling by 10 works on the point already moved: 6 * 10 = 60.
    EXPECT_EQ(60.0, out.GetFloatingPoint3()[0]);
}
