/*
 * Checks undo mementos at two levels: through the undo manager, by changing the model and
 * comparing its bytes after undo and redo, and directly on local deques, mappers and lists. The
 * fixture supplies the model, session and undo manager, and the helpers here read memento file
 * names and add minimal steps. A small object class with static counters makes visible what
 * happens to data that outlives its object. Since the file counter and the failure flag are shared
 * by the whole process, the tests compare against values they read or allow for earlier tests.
 */
#include "mox_model/archive/KxmOperationMemento.h"

#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmOperationMementoDeque.h"
#include "mox_model/archive/KxmUndoArchiveMapper.h"
#include "mox_model/archive/KxmUndoTestSupport.h"
#include "mox_model/archive/KxmUndoUniqueList.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuString.h"
#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace mox;
using namespace mox::undo_test;

namespace {

class KxmOpMementoTest : public UndoTest {
protected:
    static std::vector<uint64_t> FileNumbers(const QrvTestDir& zDir)
    {
        std::vector<uint64_t> v;
        // Each file name in the directory must begin with a number, since stoull throws otherwise.
        // Directory order is unspecified, hence the sort before comparing.
        for (const auto& e : std::filesystem::directory_iterator(zDir.Path()))
            v.push_back(std::stoull(e.path().filename().string()));
        std::sort(v.begin(), v.end());
        return v;
    }
    static KxuString Text(const std::string& str) { return KxuString(str, KxuString::GetCurrentCharSetMode()); }
    // A closed memento holding one marker.
    static void AddMarkerStep(KxmOpMementoDeque& rDeque)
    {
        rDeque.AddMarker();
        // ASSERT_TRUE needs a function returning void, and a failure leaves this helper only, not
        // the test that called it.
        ASSERT_TRUE(rDeque.CloseOpenMemento());
    }
};

// An object with transient data that it hands over when it is deleted.
class TstUndoKeeper : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstUndoKeeper)

    struct Transient : public KxmObject::StoreData {
        // The count of living instances shows when the preserved data is deleted, without the test
        // having to know who owns it.
        explicit Transient(int32_t i) : m_iValue(i) { ++s_nAlive; }
        ~Transient() override { --s_nAlive; }
        int32_t m_iValue;
    };

    void SerializeContents(KxmArchive& ar) override
    {
        // Only m_iStored passes through the archive. m_iTransient is left out, so a re-created
        // object can regain it through RestoreStoreData alone.
        if (ar.IsStoring())
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_iStored));
        else
            m_iStored = static_cast<int32_t>(ar.ReadCompactUInt32());
    }
    StoreData* CreateStoreData() override { return m_iTransient != 0 ? new Transient(m_iTransient) : nullptr; }
    void RestoreStoreData(StoreData* pData) override
    {
        // The cast relies on the data having been made by this class's CreateStoreData. The value
        // is also copied to a static, because the test has no pointer to the object that undo
        // makes.
        m_iTransient = static_cast<Transient*>(pData)->m_iValue;
        s_iLastRestored = m_iTransient;
    }

    int32_t m_iStored = 0;
    int32_t m_iTransient = 0;
    static int s_nAlive;
    static int32_t s_iLastRestored;
};
KXM_IMPLEMENT_DYNCREATE(TstUndoKeeper, KxmObject)
int TstUndoKeeper::s_nAlive = 0;
int32_t TstUndoKeeper::s_iLastRestored = 0;

bool RefuseEveryDirectory(const KxuString&)
{
    return false;
}

} // namespace

TEST_F(KxmOpMementoTest, MementosLiveInMemoryWithoutADirectory)
{
    m_pzModel->CreateComponent(3);
    // No undo point has been added yet, so the memento that recorded the creation is still the
    // open one. An empty path tells a memory file from one on disk.
    KxmOpMemento* pOpen = m_pUndo->GetUndoDeque()->FindOpenMemento();
    ASSERT_NE(pOpen, nullptr);
    EXPECT_TRUE(pOpen->GetFile()->OnGetFilePath().empty());
    EXPECT_GT(pOpen->GetFile()->OnGetLength(), 0);
}

// Files are named by the process-wide counter: consecutive numbers, and
// attempt x 1000 + counter past a name that is taken. Undo reads them back
// and they go from disk with their mementos.
TEST_F(KxmOpMementoTest, MementoFilesAreNumberedReadBackAndRemoved)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    m_pUndo->SetMementoDirectory(Text(zDir.Path().string()), nullptr);
    const Bytes vEmpty = ModelBytes();
    m_pzModel->CreateComponent(3)->SetTextProperty("$Name", "first");
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    const Bytes vOne = ModelBytes();
    std::vector<uint64_t> v = FileNumbers(zDir);
    ASSERT_EQ(1u, v.size());
    // The counter may have been advanced by earlier tests, so the first number is read from the
    // directory, and the later names are expressed relative to it.
    const uint64_t n = v[0];
    EXPECT_EQ(zDir.File(std::to_string(n)), m_pUndo->GetUndoDeque()->GetLast()->GetFile()->OnGetFilePath());

    m_pzModel->CreateComponent(3);
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    // Blocks the name the third memento tries first. Attempt 0 draws counter n + 2 and finds the
    // file there; attempt 1 draws n + 3 and adds 1000, giving 1000 + n + 3.
    zDir.Write(std::to_string(n + 2), "taken");
    m_pzModel->CreateComponent(3);
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    v = FileNumbers(zDir);
    EXPECT_EQ((std::vector<uint64_t>{n, n + 1, n + 2, 1000 + n + 3}), v);
    EXPECT_EQ("taken", QrvTestDir::Read(zDir.File(std::to_string(n + 2))));

    // Two undos take back the third and the second component, which leaves the state saved in
    // vOne; one more leads to the empty model.
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ(vOne, ModelBytes());
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    EXPECT_EQ(vEmpty, ModelBytes());
    ASSERT_TRUE(m_pUndo->Redo(false));
    EXPECT_EQ(vOne, ModelBytes());

    m_pUndo->RemoveAllUndoPoints();
    // The blocking file belongs to no memento, so it has to survive when the mementos remove
    // theirs.
    EXPECT_EQ((std::vector<uint64_t>{n + 2}), FileNumbers(zDir));
}

TEST_F(KxmOpMementoTest, UnusableDirectoryKeepsMementosInMemoryAndTellsOnce)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    m_pUndo->AddListener(&m_zEvents);
    const struct {
        const char* acName;
        std::string strDirectory;
        KxmMementoDirectoryCheck pfCheck;
    } aCase[] = {
        {"missing", zDir.File("missing"), nullptr},
        {"refused", zDir.Path().string(), &RefuseEveryDirectory},
        {"missing again", zDir.File("missing"), nullptr},
    };
    int nSent = 0;
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        m_pUndo->SetMementoDirectory(Text(c.strDirectory), c.pfCheck);
        m_pzModel->CreateComponent(3);
        KxmOpMemento* pOpen = m_pUndo->GetUndoDeque()->FindOpenMemento();
        ASSERT_NE(pOpen, nullptr);
        EXPECT_TRUE(pOpen->GetFile()->OnGetFilePath().empty());
        // Closes the memento so that the next case constructs a new one. An open memento would
        // keep the file chosen under the previous case's directory.
        ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
        nSent += m_zEvents.Count(KXM_UNDO_EVENT_MEMENTO_FILE_FAILED);
        m_zEvents.m_vTypes.clear();
    }
    // Once per process: here, unless an earlier test of the process told it.
    EXPECT_LE(nSent, 1);
    // The refused directory does exist, so this also shows that the check runs before a file is
    // created in it.
    EXPECT_TRUE(FileNumbers(zDir).empty());
}

TEST_F(KxmOpMementoTest, DequeCountsUndoPointsAndTrimsTheOldest)
{
    KxmOpMementoDeque zDeque(m_pUndo);
    // An open memento without records is dropped on closing.
    zDeque.GetOpenMemento();
    EXPECT_FALSE(zDeque.CloseOpenMemento());
    EXPECT_FALSE(zDeque.HasOpenMemento());
    EXPECT_EQ(0, zDeque.CountUndoPoints(false));

    for (int i = 0; i < 9; ++i)
        AddMarkerStep(zDeque);
    EXPECT_EQ(9, zDeque.CountUndoPoints(true));
    KxmOpMemento* pSecond = zDeque.GetClosed(1);
    // Nine markers make nine points, as a marker is no release. Trimming to 8 drops just the front
    // one, and the second memento moves to index 0.
    zDeque.TrimTo(8);
    EXPECT_EQ(8u, zDeque.GetClosedCount());
    EXPECT_EQ(pSecond, zDeque.GetClosed(0));

    // Merged mementos count only when not skipped: a merged one goes with
    // the one after it, the front one too, and trimming takes the two
    // together.
    ASSERT_TRUE(zDeque.SetMerged(zDeque.GetClosed(3), 1));
    ASSERT_TRUE(zDeque.SetMerged(zDeque.GetClosed(0), 1));
    EXPECT_EQ(8, zDeque.CountUndoPoints(false));
    EXPECT_EQ(6, zDeque.CountUndoPoints(true));
    KxmOpMemento* pThird = zDeque.GetClosed(2);
    // Six points exceed 5, so the merged front memento and the one after it go. Six mementos
    // remain, one of them merged, which makes 5 points.
    zDeque.TrimTo(5);
    EXPECT_EQ(6u, zDeque.GetClosedCount());
    EXPECT_EQ(pThird, zDeque.GetClosed(0));
    EXPECT_EQ(5, zDeque.CountUndoPoints(true));
    KxmOpMementoDeque zOther(m_pUndo);
    AddMarkerStep(zOther);
    EXPECT_FALSE(zDeque.SetMerged(zOther.GetLast(), 1));
    EXPECT_FALSE(zDeque.SetMerged(nullptr, 1));
    // An open memento counts as one more.
    zDeque.AddMarker();
    // Six closed mementos and the open one make 7, with merged ones included.
    EXPECT_EQ(7, zDeque.CountUndoPoints(false));
    zDeque.Clear();
    EXPECT_EQ(0, zDeque.CountUndoPoints(false));
    EXPECT_FALSE(zDeque.HasOpenMemento());
}

TEST_F(KxmOpMementoTest, RecordsHoldTheirHeadersUntilTheMementoGoes)
{
    KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateComponent(3);
    m_pUndo->SetEnabled(false);
    KxmObjectHeader* pHeader = pzPart.GetObjectHeader();
    {
        // The block ends the deque's life, which destroys the memento and gives back its hold on
        // the header. pzPart lives on outside, so the header can still be asked about afterwards.
        KxmOpMementoDeque zDeque(m_pUndo);
        zDeque.RecordChange(pzPart.Get());
        zDeque.AddMarker();
        ASSERT_TRUE(zDeque.CloseOpenMemento());
        const KxmOpMemento* pMemento = zDeque.GetLast();
        ASSERT_EQ(2u, pMemento->GetRecords().size());
        EXPECT_EQ(KXM_MEMENTO_CHANGED, pMemento->GetRecords()[0].m_iKind);
        // States are appended at the end of the memento file, so the first one begins at 0. The
        // marker after it stores nothing and has no header to hold.
        EXPECT_EQ(0, pMemento->GetRecords()[0].m_iPosition);
        EXPECT_EQ(KXM_MEMENTO_MARKER, pMemento->GetRecords()[1].m_iKind);
        EXPECT_EQ(nullptr, pMemento->GetRecords()[1].m_pHeader);
        EXPECT_FALSE(pMemento->StartsWithRelease());
        EXPECT_TRUE(zDeque.ContainsHeader(pHeader));
        EXPECT_FALSE(zDeque.ContainsHeader(m_pzModel.GetObjectHeader()));
        EXPECT_TRUE(KxmHeaderManager::IsHeldHeader(pHeader));
    }
    EXPECT_FALSE(KxmHeaderManager::IsHeldHeader(pHeader));
}

TEST_F(KxmOpMementoTest, UndoMapperReferstoObjectsByTheirHeaders)
{
    KxmSmartPtr<KxmComponent> pzPart = m_pzModel->CreateComponent(3);
    KxmUndoArchiveMapper zMapper;
    KxuMemFile f(1024, nullptr);
    KxmArchive ar(&f, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO, &zMapper, m_pzSession->GetObjectFamily(), 1,
                  KxmLibInfoTable(), 4096);
    // The expected index is the header's address as an integer, not a running number, so it can be
    // turned back into the object without a table.
    const uint64_t nHeader = reinterpret_cast<uintptr_t>(pzPart.GetObjectHeader());
    // Outside a record every object is its header; the null object is 0.
    EXPECT_EQ(nHeader, zMapper.OnGetObjectIndex(pzPart.Get()));
    EXPECT_EQ(0u, zMapper.OnGetObjectIndex(nullptr));
    EXPECT_EQ(pzPart.Get(), zMapper.OnGetObject(nHeader));
    EXPECT_EQ(nullptr, zMapper.OnGetObject(0));
    int iHook = 0;
    // The pointer comes back unchanged from its mapped value. Only the address of iHook matters;
    // its content is not read.
    EXPECT_EQ(&iHook, zMapper.OnGetVoidPointer(zMapper.OnMapVoidPointer(&iHook, true)));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&iHook), zMapper.OnGetVoidPointerIndex(&iHook));
    EXPECT_EQ(77u, zMapper.OnMapMeaningCode(77));
    EXPECT_EQ(77, zMapper.OnGetMeaningCode(77));
    EXPECT_EQ(77u, zMapper.OnGetMeaningCodeIndex(77));
    // Classes keep the document mapper's indices.
    EXPECT_EQ(0u, zMapper.OnGetClassIndex(KxmComponent::GetThisClass()));
    const uint64_t nClass = zMapper.OnMapClass(KxmComponent::GetThisClass());
    EXPECT_NE(0u, nClass);
    EXPECT_EQ(nClass, zMapper.OnGetClassIndex(KxmComponent::GetThisClass()));
    ar.Close();
}

TEST_F(KxmOpMementoTest, UniqueListKeepsEachObjectOnceInOrder)
{
    m_pUndo->SetEnabled(false);
    KxmSmartPtr<KxmComponent> pzA = m_pzModel->CreateComponent(3);
    KxmSmartPtr<KxmComponent> pzB = m_pzModel->CreateComponent(3);
    // Baseline for the reference checks below: the list should add exactly one reference while it
    // contains the object and give it back on erase.
    const uint32_t nCountA = pzA.GetObjectHeader()->GetCount();
    UniqueList zList;
    EXPECT_TRUE(zList.push_back(KxmSmartPtr<KxmObject>(pzA)));
    EXPECT_TRUE(zList.push_back(KxmSmartPtr<KxmObject>(pzB)));
    EXPECT_FALSE(zList.push_back(KxmSmartPtr<KxmObject>(pzA)));
    EXPECT_FALSE(zList.push_back(KxmSmartPtr<KxmObject>()));
    EXPECT_EQ(2u, zList.size());
    // One step more after two attempts to add the object: the refused duplicate left no reference
    // behind.
    EXPECT_EQ(nCountA + KxmObjectHeader::COUNT_STEP, pzA.GetObjectHeader()->GetCount());
    EXPECT_EQ(pzA.GetObjectHeader(), zList.begin()->GetObjectHeader());
    // erase returns the entry after the removed one, here the second component.
    UniqueList::iterator it = zList.erase(zList.begin());
    EXPECT_EQ(pzB.GetObjectHeader(), it->GetObjectHeader());
    EXPECT_FALSE(zList.contains(pzA.GetObjectHeader()));
    EXPECT_EQ(nCountA, pzA.GetObjectHeader()->GetCount());
    // An entry of another list is no entry of this one.
    UniqueList zOther;
    ASSERT_TRUE(zOther.push_back(KxmSmartPtr<KxmObject>(pzA)));
    KxmTestErrorStack zLog;
    EXPECT_THROW(zList.erase(zOther.begin()), KxuRuntimeError);
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "fatal error in UniqueList::erase"));
    // The failed erase has changed neither list: this one still has the second component, the
    // other one the first.
    EXPECT_EQ(1u, zList.size());
    EXPECT_EQ(1u, zOther.size());
    zList.clear();
    EXPECT_TRUE(zList.empty());
}

// The transient data a released object hands over comes back with it, and
// goes when no memento needs the object any more.
TEST_F(KxmOpMementoTest, PreservedDataFollowsAReleasedObjectBackToLife)
{
    m_pzSession->GetObjectFamily()->GetRuntimeClassTable()->AddRuntimeClass(TstUndoKeeper::GetThisClass());
    KxmSmartPtr<TstUndoKeeper> pzKeeper = MogCreateObject<TstUndoKeeper>(m_pzSession->GetObjectFamily());
    pzKeeper->m_iStored = 5;
    pzKeeper->m_iTransient = 7;
    // Drops the steps recorded so far, so that the release below becomes the first record of its
    // memento. With an earlier record in front, StartsWithRelease would be false.
    m_pUndo->RemoveAllUndoPoints();
    const int nAliveBefore = TstUndoKeeper::s_nAlive;
    // Cleared so that a 7 found later can only come from the undo.
    TstUndoKeeper::s_iLastRestored = 0;

    // The last reference goes: the object's state is recorded as a release, and its transient
    // value 7 moves into a Transient that the undo manager keeps.
    pzKeeper.Release();
    EXPECT_EQ(1u, m_pUndo->GetPreservedDataCount());
    EXPECT_EQ(nAliveBefore + 1, TstUndoKeeper::s_nAlive);
    KxmOpMemento* pMemento = nullptr;
    ASSERT_TRUE(m_pUndo->AddUndoPoint(&pMemento));
    ASSERT_TRUE(pMemento->StartsWithRelease());

    // A step that begins with a release asks for the older step to be replayed too. There is none
    // here, and the undo must still succeed.
    ASSERT_TRUE(m_pUndo->Undo(false, false));
    // Made again on its header, with its stored contents and its transient data.
    EXPECT_EQ(7, TstUndoKeeper::s_iLastRestored);
    m_pUndo->RemoveAllUndoPoints();
    EXPECT_EQ(0u, m_pUndo->GetPreservedDataCount());
    // Back at the count taken before the release, so the handed-over data has been deleted and not
    // merely forgotten.
    EXPECT_EQ(nAliveBefore, TstUndoKeeper::s_nAlive);
}
