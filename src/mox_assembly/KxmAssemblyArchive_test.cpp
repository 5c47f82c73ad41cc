// The assembly structure through the binary archive: the model first, then the
// top assembly; read into a fresh session the structure is whole again and
// writing it once more gives the same bytes. Cut archives end in exceptions.
#include "mox_assembly/KxmAssemblyTestSupport.h"
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace mox {
namespace asmtest {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Write(const KxmModelSessionPtr& pzSession, const KxmAssemblyPtr& pzTop, bool bCompact)
{
    // Only the top assembly is streamed by hand; its instances and the body follow through the
    // relation lists and hooks.
    return QrvWriteSessionArchive(pzSession, bCompact, [&](KxmArchive& ar) { ar << pzTop; });
}

KxmAssemblyPtr Read(const KxmModelSessionPtr& pzSession, const Bytes& v)
{
    KxmAssemblyPtr pzTop;
    // The callback must read exactly what Write streamed after the model, in the same order.
    QrvReadSessionArchive(pzSession, v, [&](KxmArchive& ar) { ar >> pzTop; });
    return pzTop;
}

using KxmAssemblyArchiveTest = KxmAssemblyFixture;

TEST_F(KxmAssemblyArchiveTest, TheStructureReadsBackAndWritesTheSameBytes)
{
    // Both integer layouts must survive the round trip, and each is compared only with bytes
    // written in its own mode.
    for (bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact ? "compact" : "full width");
        const Bytes v = Write(m_pzSession, m_pzS, bCompact);
        QrvWriteFuzzSeed("archive_objects", bCompact ? "assembly_compact" : "assembly_full", 0, v.data(), v.size());

        TstAssemblyPlugin* pPlugin = nullptr;
        KxmModelSessionPtr pzRead = NewAssemblySession(&pPlugin);
        {
            // The inner block releases every pointer into the read structure before the session is
            // reset below.
            KxmAssemblyPtr pzTop = Read(pzRead, v);
            ASSERT_FALSE(pzTop.IsNull());
            // Equal bytes show that nothing was lost or reordered, since a changed list order
            // would change the output.
            EXPECT_EQ(Write(pzRead, pzTop, bCompact), v);

            // The plug-in saw the loaded pairings.
            EXPECT_EQ(std::count(pPlugin->m_vLog.begin(), pPlugin->m_vLog.end(), "PairOccurrence"), 1);
            EXPECT_EQ(std::count(pPlugin->m_vLog.begin(), pPlugin->m_vLog.end(), "PairCompRep"), 1);
            // OnPostSerialize reports a pairing only when there is one, so two calls mean that
            // both instances came back paired.
            EXPECT_EQ(std::count(pPlugin->m_vLog.begin(), pPlugin->m_vLog.end(), "PairOccInst"), 2);

            // The structure, by hand: two instances of one body, in order,
            // each paired with its occurrence instance under the pair root.
            std::string str;
            ASSERT_TRUE(pzTop->GetAssemblyName(str));
            EXPECT_EQ(str, "frame");
            const std::vector<KxmAsmInstPtr> vInst = pzTop->GetChildAsmInstList();
            ASSERT_EQ(vInst.size(), 2u);
            const KxmBodyPtr pzBody = vInst[0]->GetBody();
            ASSERT_FALSE(pzBody.IsNull());
            EXPECT_EQ(vInst[1]->GetBody(), pzBody);
            // The body lists its instances in the same order as the assembly does.
            EXPECT_EQ(pzBody->GetAsmInstList(), vInst);
            ASSERT_TRUE(pzBody->GetBodyName(str));
            EXPECT_EQ(str, "bracket");
            const KxmOccurrencePtr pzRoot = pzTop->GetPairOccurrence();
            ASSERT_FALSE(pzRoot.IsNull());
            const std::vector<KxmOccInstPtr> vOcc = pzRoot->GetChildOccInstRuhList(false).CollectMembers();
            ASSERT_EQ(vOcc.size(), 2u);
            const char* const aacName[] = {"left", "right"};
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(vInst[i]->GetPairOccInst(), vOcc[i]);
                EXPECT_EQ(vInst[i]->GetParentAssembly(), pzTop);
                ASSERT_TRUE(vInst[i]->GetAsmInstName(str));
                EXPECT_EQ(str, aacName[i]);
                double a[4][4];
                // The matrix is read through the pairing, because mirroring moved the values to
                // the occurrence instance.
                ASSERT_TRUE(vInst[i]->GetAsmInstMatrix(a));
                // The first instance has 1.0 here and the second 2.0, so swapped placements would
                // be noticed.
                EXPECT_EQ(a[3][0], 1.0 + static_cast<double>(i));
            }
            // The child occurrence is not paired itself; the body is paired with its original.
            EXPECT_EQ(MogGetKxmBodyRelatedToOccurrence(vOcc[0]->GetChildOccurrence()->GetOriginalOccurrence()), pzBody);

            // The read structure still works: removing an instance takes its
            // mirror away.
            pzBody->RemoveAsmInst(vInst[1]);
            // Two occurrence instances less the removed one leave 1. The instance itself lives on,
            // since vInst still holds it.
            EXPECT_EQ(pzRoot->GetChildOccInstRuhList(false).GetSize(), 1u);
        }
        pzRead.Reset();
    }
}

TEST_F(KxmAssemblyArchiveTest, ACutArchiveFailsWithAnException)
{
    const Bytes v = Write(m_pzSession, m_pzS, true);
    ASSERT_GT(v.size(), 16u);
    // Cuts near the end fall into the assembly's records, the others into the model's.
    for (size_t nCut : {v.size() - 1, v.size() - 2, v.size() - 5, v.size() - 9, v.size() - 40, v.size() / 2,
                        v.size() / 3}) {
        SCOPED_TRACE(nCut);
        // Keeps the first nCut bytes; a cut of size() - 1 drops just the last byte.
        const Bytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(nCut));
        // A new session for each cut, so that what a failed read left behind cannot affect the
        // next one.
        KxmModelSessionPtr pzRead = NewAssemblySession(nullptr);
        bool bThrown = false;
        try {
            KxmAssemblyPtr pzTop = Read(pzRead, vCut);
        } catch (const KxuException&) {
            // Only KxuException counts as the expected failure; another exception type would pass
            // this handler and fail the test.
            bThrown = true;
        }
        EXPECT_TRUE(bThrown);
        pzRead.Reset();
    }
}

} // namespace
} // namespace asmtest
} // namespace mox

namespace mox {
namespace asmtest {
namespace {

Bytes StoreMemento(const std::function<void(KxmArchive&)>& fn)
{
    KxuMemFile zFile(1024, nullptr);
    {
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO, 4096);
        fn(ar);
        // The archive is closed before the length is taken, so that its buffered bytes have
        // reached the file.
        ar.Close();
    }
    Bytes v(static_cast<size_t>(zFile.OnGetLength()));
    // Writing left the position at the end, so the file is rewound before it is read back.
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!v.empty())
        zFile.OnRead(v.data(), v.size());
    return v;
}

void LoadMemento(const Bytes& v, const std::function<void(KxmArchive&)>& fn)
{
    KxuMemFile zFile(1024, nullptr);
    if (!v.empty())
        zFile.OnWrite(v.data(), v.size());
    // Without the rewind the archive would start reading behind the bytes just written.
    zFile.OnSeek(0, KxuFile::FROM_BEGIN);
    // Declared after zFile and so destroyed before it, also when fn throws on a bad tag.
    KxmArchive ar(&zFile, KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO, 4096);
    fn(ar);
}

// The relation phase of one instance: its own hooks, then the queued work.
void SerializeInstanceRelations(const KxmAsmInstPtr& pzInst, KxmArchive& ar)
{
    // Drops work queued earlier, so that ExecDelaySerialize runs only what this instance queues.
    ar.ClearDelayQueue();
    pzInst->SerializeRelations(ar);
    ar.ExecDelaySerialize();
}

using KxmAssemblyMementoTest = KxmAssemblyFixture;

TEST_F(KxmAssemblyMementoTest, AnUnlinkedHookIsOneZeroByteAndOtherTagsAreRefused)
{
    KxmAsmInstPtr pzFree = MogCreateObject<KxmAsmInst>(Family());
    const Bytes vElement = StoreMemento([&](KxmArchive& ar) {
        ar.ClearDelayQueue();
        // The qualified call skips the override and yields the base part alone. Its length then
        // locates the hook bytes without being written into the test.
        pzFree->KxmElement::SerializeRelations(ar);
        ar.ExecDelaySerialize();
    });
    const Bytes v = StoreMemento([&](KxmArchive& ar) { SerializeInstanceRelations(pzFree, ar); });
    // Body, parent-assembly and child-assembly hook, in this order.
    Bytes vExpected = vElement;
    // With a base part of n bytes the whole is n + 3 long, and the body hook's tag sits at index
    // n.
    vExpected.insert(vExpected.end(), {0, 0, 0});
    ASSERT_EQ(v, vExpected);

    KxmAsmInstPtr pzRead = MogCreateObject<KxmAsmInst>(Family());
    LoadMemento(v, [&](KxmArchive& ar) { SerializeInstanceRelations(pzRead, ar); });
    EXPECT_TRUE(pzRead->GetBody().IsNull());

    for (uint8_t byTag : {2, 255}) {
        SCOPED_TRACE(static_cast<int>(byTag));
        Bytes vBad = v;
        // Overwrites the first byte after the base part, the body hook's tag, so the load fails
        // before the other two hooks are read.
        vBad[vElement.size()] = byTag;
        KxmTestErrorStack zStack;
        EXPECT_THROW(LoadMemento(vBad, [&](KxmArchive& ar) { SerializeInstanceRelations(pzRead, ar); }),
                     KxuException);
        EXPECT_TRUE(zStack.Raised("invalid tag"));
    }
}

} // namespace
} // namespace asmtest
} // namespace mox
