#include "mox_model/archive/KxmOperationMemento.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_model/archive/KxmOperationMementoDeque.h"
#include "mox_model/archive/KxmPointerHashMap.h"
#include "mox_model/archive/KxmUndoArchiveMapper.h"
#include "mox_model/archive/KxmUndoEvent.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectPins.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuStdioFile.h"

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace mox {

namespace {

const uint64_t MEMENTO_MEMORY_STEP = 0x100000;
const int32_t MEMENTO_BUFFER_SIZE = 4096;
const uint32_t MODE_MEMENTO_STORE =
    KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO | KxmArchive::MODE_NO_CLOSE_ON_DESTROY; // 13
const uint32_t MODE_MEMENTO_LOAD = KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO;            // 6
const int FILE_NAME_ATTEMPTS = 100;

// Process-wide: the names of memento files, and whether listeners have been
// told that a memento file could not be made.
std::atomic<uint32_t> s_nMementoFileCounter{0};
std::atomic<bool> s_bFileFailureSent{false};

bool st_IsStateRecord(int32_t iKind)
{
    return iKind == KXM_MEMENTO_DELETED || iKind == KXM_MEMENTO_RELEASED || iKind == KXM_MEMENTO_CHANGED ||
           iKind == KXM_MEMENTO_MODEL;
}

bool st_IsDirectory(const std::string& strPath)
{
    struct stat zStat;
    return !strPath.empty() && ::stat(strPath.c_str(), &zStat) == 0 && S_ISDIR(zStat.st_mode);
}

// Opens a new file that nobody else may have made or linked: an existing
// name is reported as false so that the caller tries the next one.
bool st_OpenNewFile(const std::string& strPath, std::unique_ptr<KxuFile>& rpzFile)
{
    const int fd = ::open(strPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        throw KxuFileException(KXU_FILE_GENERIC, strPath.c_str());
    }
    FILE* pFile = ::fdopen(fd, "w+b");
    if (pFile == nullptr) {
        ::close(fd);
        ::unlink(strPath.c_str());
        throw KxuFileException(KXU_FILE_GENERIC, strPath.c_str());
    }
    rpzFile.reset(new KxuStdioFile(pFile, strPath.c_str()));
    return true;
}

// The model whose contents a kind-4 record holds, or null.
KxmModel* st_AsModel(KxmObject* pObject)
{
    return pObject != nullptr && pObject->IsKindOf(KxmModel::GetThisClass()) ? static_cast<KxmModel*>(pObject)
                                                                              : nullptr;
}

// Clears the undo manager's recording flag for the relation pass and sets
// it again however the pass ends.
class RecordingPause {
public:
    explicit RecordingPause(KxmUndoManager& rManager) : m_rManager(rManager) { m_rManager.SetRecording(false); }
    ~RecordingPause() { m_rManager.SetRecording(true); }
    RecordingPause(const RecordingPause&) = delete;
    RecordingPause& operator=(const RecordingPause&) = delete;

private:
    KxmUndoManager& m_rManager;
};

} // namespace

KxmOpMemento::KxmOpMemento(KxmOpMementoDeque* pDeque) : m_pDeque(pDeque), m_iMerged(0)
{
    KXU_ASSERT(pDeque != NULL);
    const KxuString& strDirectory = pDeque->GetMementoDirectory();
    if (!strDirectory.GetUTF8String().empty()) {
        m_pzFile = CreateMementoFile(strDirectory, pDeque->GetMementoDirectoryCheck());
        if (!m_pzFile && !s_bFileFailureSent.exchange(true)) {
            if (KxmUndoManager* pManager = pDeque->GetOwner())
                pManager->SendUndoEvent(KXM_UNDO_EVENT_MEMENTO_FILE_FAILED);
        }
    }
    if (!m_pzFile)
        m_pzFile.reset(new KxuMemFile(MEMENTO_MEMORY_STEP, nullptr));
}

KxmOpMemento::~KxmOpMemento()
{
    KXU_GUARD_CLEAR("KxmOpMemento::~KxmOpMemento", "ignore unexpected exception", [&] { ReleaseRecords(); });
    std::string strPath;
    KXU_GUARD_CLEAR("KxmOpMemento::~KxmOpMemento", "ignore unexpected exception", [&] {
        if (m_pzFile)
            strPath = m_pzFile->OnGetFilePath();
        m_pzFile.reset();
    });
    if (!strPath.empty())
        ::unlink(strPath.c_str());
}

KxmUndoManager* KxmOpMemento::GetUndoManager() const
{
    return m_pDeque != nullptr ? m_pDeque->GetOwner() : nullptr;
}

std::unique_ptr<KxuFile> KxmOpMemento::CreateMementoFile(const KxuString& strDirectory,
                                                         KxmMementoDirectoryCheck pfCheck)
{
    std::unique_ptr<KxuFile> pzFile;
    const std::string strDir = strDirectory.GetUTF8String();
    if (!st_IsDirectory(strDir) || (pfCheck != nullptr && !pfCheck(strDirectory)))
        return pzFile;
    try {
        for (int iAttempt = 0; iAttempt < FILE_NAME_ATTEMPTS; ++iAttempt) {
            const uint32_t c = ++s_nMementoFileCounter;
            char acName[16];
            std::snprintf(acName, sizeof(acName), "%u", static_cast<unsigned>(iAttempt * 1000 + c));
            if (st_OpenNewFile(strDir + "/" + acName, pzFile))
                return pzFile;
        }
    } catch (const KxuFileException& e) {
        KxuErrorLog::ErrorClear("KxmOpMemento::KxmOpMemento", e.GetErrorCode(), "fail to open stdio file", __FILE__,
                                __LINE__);
        pzFile.reset();
    } catch (...) {
        KxuErrorLog::ErrorClear("KxmOpMemento::KxmOpMemento", 0, "unexpected exception", __FILE__, __LINE__);
        pzFile.reset();
    }
    return pzFile;
}

void KxmOpMemento::AppendRecord(int32_t iKind, KxmObjectHeader* pHeader, int64_t iPosition)
{
    m_vRecords.push_back(KxmOpMementoRecord{iKind, pHeader, iPosition, 0});
    if (pHeader != nullptr)
        KxmHeaderManager::HoldHeader(pHeader);
}

// The object must have its header: the record holds it, and the archive
// reaches the object through a counted reference, which would delete an
// object that nobody referred to yet.
void KxmOpMemento::RecordDeletion(KxmObject* pObject, bool bReleased)
{
    KXU_ASSERT(pObject != NULL);
    KXU_ASSERT(pObject->GetObjectHeader() != NULL);
    // States are appended: a replay may have read from the middle.
    const int64_t iPosition = m_pzFile->OnSeek(0, KxuFile::FROM_END);
    {
        KxmUndoArchiveMapper zMapper;
        KxmArchive ar(m_pzFile.get(), MODE_MEMENTO_STORE, &zMapper, pObject->GetObjectFamily(), 1,
                      KxmLibInfoTable(), MEMENTO_BUFFER_SIZE);
        ar << KxmSmartPtr<KxmObject>(pObject);
        ar.Close();
    }
    m_pzFile->OnFlush();
    AppendRecord(bReleased ? KXM_MEMENTO_RELEASED : KXM_MEMENTO_DELETED, pObject->GetObjectHeader(), iPosition);
}

void KxmOpMemento::RecordChange(KxmObject* pObject)
{
    KXU_ASSERT(pObject != NULL);
    KXU_ASSERT(pObject->GetObjectHeader() != NULL);
    const int64_t iPosition = m_pzFile->OnSeek(0, KxuFile::FROM_END);
    int32_t iKind = KXM_MEMENTO_MARKER;
    {
        KxmUndoArchiveMapper zMapper;
        KxmArchive ar(m_pzFile.get(), MODE_MEMENTO_STORE, &zMapper, pObject->GetObjectFamily(), 1,
                      KxmLibInfoTable(), MEMENTO_BUFFER_SIZE);
        if (!pObject->GetObjectPlugin()->OnStoreMemento(ar, pObject, &iKind)) {
            if (st_AsModel(pObject) != nullptr) {
                iKind = KXM_MEMENTO_MODEL;
                pObject->SerializeContents(ar);
                pObject->SerializeContentsExtension(ar);
                ar.SerializeRelationsAtOnce(pObject);
                ar.SerializeSmartPtrsAtOnce(pObject);
            } else {
                iKind = KXM_MEMENTO_CHANGED;
                ar << KxmSmartPtr<KxmObject>(pObject);
            }
        }
        ar.Close();
    }
    m_pzFile->OnFlush();
    AppendRecord(iKind, pObject->GetObjectHeader(), iPosition);
}

void KxmOpMemento::RecordPin(KxmObject* pObject, uint32_t nBefore)
{
    KXU_ASSERT(pObject != NULL);
    KXU_ASSERT(pObject->GetObjectHeader() != NULL);
    if (!m_setPinRecorded.insert(pObject->GetObjectHeader()).second)
        return;
    AppendRecord(KXM_MEMENTO_PINNED, pObject->GetObjectHeader(), static_cast<int>(nBefore));
}

void KxmOpMemento::AddMarker()
{
    AppendRecord(KXM_MEMENTO_MARKER, nullptr, 0);
}

void KxmOpMemento::ReleaseRecords()
{
    std::vector<KxmOpMementoRecord> vRecords;
    vRecords.swap(m_vRecords);
    m_setPinRecorded.clear();
    KxmUndoManager* pManager = GetUndoManager();
    for (const KxmOpMementoRecord& rRecord : vRecords) {
        if ((!st_IsStateRecord(rRecord.m_iKind) && rRecord.m_iKind != KXM_MEMENTO_PINNED) ||
            rRecord.m_pHeader == nullptr)
            continue;
        // The preserved data is keyed by the header's address only, so it
        // can be dropped after the header went.
        KxmObjectHeader* pHeader = rRecord.m_pHeader;
        if (KxmHeaderManager::ReleaseHeldHeader(pHeader) && pManager != nullptr)
            pManager->DropPreservedData(pHeader);
    }
}

bool KxmOpMemento::ContainsHeader(const KxmObjectHeader* pHeader) const
{
    for (const KxmOpMementoRecord& rRecord : m_vRecords) {
        if (rRecord.m_pHeader == pHeader && pHeader != nullptr)
            return true;
    }
    return false;
}

bool KxmOpMemento::StartsWithRelease() const
{
    return !m_vRecords.empty() && m_vRecords.front().m_iKind == KXM_MEMENTO_RELEASED;
}

// The replay runs in four passes over the records: the current states are
// recorded (and the objects to be replaced noted), the stored states are
// read back onto re-created objects on their old headers, their relations
// and smart pointers are read once every object exists again, and finally
// the replaced objects are deleted and the restored ones told.
bool KxmOpMemento::Apply()
{
    KxmUndoManager* pManager = GetUndoManager();
    KXU_ASSERT(pManager != NULL);
    KxmModelSession* pSession = pManager->GetModelSession();
    KXU_ASSERT(pSession != NULL);
    KxmObjectFamily* pFamily = pSession->GetObjectFamily();

    // Decided on the records as they were made: a marker in front opens a
    // step of its own (a forced point, a removed newest point), and a
    // release after it belongs to that step, as the deque counts it.
    const bool bContinuesIntoStepBefore = StartsWithRelease();

    // 1. Markers carry nothing.
    std::vector<KxmOpMementoRecord> vKept;
    for (const KxmOpMementoRecord& rRecord : m_vRecords) {
        if (rRecord.m_iKind != KXM_MEMENTO_MARKER)
            vKept.push_back(rRecord);
    }
    m_vRecords.swap(vKept);
    const int32_t iTotal = static_cast<int32_t>(3 * m_vRecords.size());
    pManager->SendUndoEvent(KXM_UNDO_EVENT_REPLAY_BEGIN);

    // 2. Pass 1: record what is overwritten. Pass 2 moves the headers of the
    // changed objects to their re-created successors, so the old objects
    // are kept as plain pointers.
    std::vector<KxmObject*> vToDelete;
    std::vector<KxmSmartPtr<KxmObject>> vzDetached;
    for (KxmOpMementoRecord& rRecord : m_vRecords) {
        pManager->SendUndoEvent(KXM_UNDO_EVENT_REPLAY_PROGRESS, nullptr, iTotal);
        if (rRecord.m_iKind != KXM_MEMENTO_CHANGED && rRecord.m_iKind != KXM_MEMENTO_MODEL)
            continue;
        KxmObject* pObject = rRecord.m_pHeader != nullptr ? rRecord.m_pHeader->GetObject() : nullptr;
        if (pObject == nullptr)
            continue;
        pObject->PrepareChange();
        if (rRecord.m_iKind == KXM_MEMENTO_MODEL) {
            std::vector<KxmSmartPtr<KxmObject>> vzListB;
            const size_t nBefore = vzDetached.size();
            if (!pObject->GetObjectPlugin()->OnRestoreMemento(pObject, vzDetached, vzListB)) {
                if (KxmModel* pModel = st_AsModel(pObject)) {
                    pModel->OnGetRelatedObjects(vzDetached);
                    for (size_t i = nBefore; i < vzDetached.size(); ++i) {
                        if (!vzDetached[i].IsNull())
                            vzDetached[i]->PrepareChange();
                    }
                    pModel->OnDetachAllRelations();
                }
            }
        } else {
            vToDelete.push_back(pObject);
        }
    }

    // 3. Pass 2: the stored states.
    std::vector<KxmSmartPtr<KxmObject>> vzRestored;
    // The objects made again from their states; the model is read onto
    // itself and keeps its links.
    KxmPointerHashMap<bool> zReplayed;
    for (KxmOpMementoRecord& rRecord : m_vRecords) {
        pManager->SendUndoEvent(KXM_UNDO_EVENT_REPLAY_PROGRESS, nullptr, iTotal);
        if (!st_IsStateRecord(rRecord.m_iKind) || rRecord.m_pHeader == nullptr)
            continue;
        KxmObjectHeader* pHeader = rRecord.m_pHeader;
        const bool bHadObject = pHeader->GetObject() != nullptr;
        if (rRecord.m_iKind == KXM_MEMENTO_MODEL && !bHadObject) {
            // The model was changed and deleted in one step: nothing to read onto.
            rRecord.m_iRelationPosition = -1;
            continue;
        }
        m_pzFile->OnSeek(rRecord.m_iPosition, KxuFile::FROM_BEGIN);
        KxmSmartPtr<KxmObject> pzObject;
        {
            KxmUndoArchiveMapper zMapper;
            KxmArchive ar(m_pzFile.get(), MODE_MEMENTO_LOAD, &zMapper, pFamily, 1, KxmLibInfoTable(),
                          MEMENTO_BUFFER_SIZE);
            if (rRecord.m_iKind == KXM_MEMENTO_MODEL) {
                pzObject = pHeader->GetObject();
                pzObject->SerializeContents(ar);
                pzObject->SerializeContentsExtension(ar);
            } else {
                ar.ReadXmObject(pzObject, KxmObject::GetThisClass(), pHeader);
            }
            ar.Close();
        }
        rRecord.m_iRelationPosition = m_pzFile->OnGetPosition();
        if (!pzObject.IsNull()) {
            vzRestored.push_back(pzObject);
            if (rRecord.m_iKind != KXM_MEMENTO_MODEL)
                zReplayed.Set(pzObject.Get(), true);
        }
        if (!bHadObject)
            pManager->RestorePreservedData(pHeader);
    }

    // 4. Pass 3: relations and smart pointers, with recording off.
    {
        RecordingPause zPause(*pManager);
        for (const KxmOpMementoRecord& rRecord : m_vRecords) {
            if (!st_IsStateRecord(rRecord.m_iKind) || rRecord.m_pHeader == nullptr)
                continue;
            pManager->SendUndoEvent(KXM_UNDO_EVENT_REPLAY_PROGRESS, nullptr, iTotal);
            KxmObject* pObject = rRecord.m_pHeader->GetObject();
            if (pObject == nullptr || rRecord.m_iRelationPosition < 0)
                continue;
            m_pzFile->OnSeek(rRecord.m_iRelationPosition, KxuFile::FROM_BEGIN);
            KxmUndoArchiveMapper zMapper;
            KxmArchive ar(m_pzFile.get(), MODE_MEMENTO_LOAD, &zMapper, pFamily, 1, KxmLibInfoTable(),
                          MEMENTO_BUFFER_SIZE);
            ar.SetReplayedObjects(&zReplayed);
            ar.SerializeRelationsAtOnce(pObject);
            ar.SerializeSmartPtrsAtOnce(pObject);
            ar.Close();
        }
        pManager->SendUndoEvent(KXM_UNDO_EVENT_REPLAY_RESTORED);
    }

    // 5. The replaced objects go without deletion events: their headers
    // already carry the restored objects.
    for (KxmObject* pObject : vToDelete) {
        if (pObject->IsKindOf(KxmElement::GetThisClass()))
            static_cast<KxmElement*>(pObject)->RemoveAllGruhPair();
    }
    for (KxmObject* pObject : vToDelete) {
        pObject->OnPreDeleteThisWithoutThrowEvent();
        pObject->DeleteThisWithoutThrowEvent();
    }

    // 6. Pass 4: the restored objects hear of it.
    for (const KxmOpMementoRecord& rRecord : m_vRecords) {
        KxmObject* pObject = rRecord.m_pHeader != nullptr ? rRecord.m_pHeader->GetObject() : nullptr;
        if (pObject == nullptr || rRecord.m_iKind == KXM_MEMENTO_PINNED)
            continue;
        KxmUndoArchiveMapper zMapper;
        KxmArchive ar(m_pzFile.get(), MODE_MEMENTO_LOAD, &zMapper, pFamily, 1, KxmLibInfoTable(),
                      MEMENTO_BUFFER_SIZE);
        pObject->OnPostLoadMemento(rRecord.m_iKind, ar, pManager);
        ar.Close();
    }

    // 7. The pins come back as many as they were before the step, from the
    // first record of each object: an element the step made and left to its pin
    // alone is no part of that state and would outlive the model, and a
    // wire edge the step gave a use keeps the pin that alone holds it once
    // the use is gone. The pins replaced go to the current deque, so that
    // the replay in the other direction gives them back.
    std::unordered_set<const KxmObjectHeader*> setPinned;
    for (const KxmOpMementoRecord& rRecord : m_vRecords) {
        if (rRecord.m_iKind != KXM_MEMENTO_PINNED || rRecord.m_pHeader == nullptr ||
            !setPinned.insert(rRecord.m_pHeader).second)
            continue;
        KxmObjectHeader* pHeader = rRecord.m_pHeader;
        KxmObject* pObject = pHeader->GetObject();
        const uint32_t nPins = static_cast<uint32_t>(rRecord.m_iPosition);
        if (pObject == nullptr || KxmPinCount(pHeader) == nPins)
            continue;
        pManager->RecordPinState(pObject, KxmPinCount(pHeader));
        while (KxmPinCount(pHeader) < nPins) {
            if (!pHeader->IsLocked())
                pHeader->Lock();
            else
                KxmAddNestedPin(pHeader);
        }
        // The nested pins go first: unlocking may end the object.
        while (KxmPinCount(pHeader) > nPins) {
            if (!KxmDropNestedPin(pHeader)) {
                pHeader->Unlock();
                break;
            }
        }
    }

    pManager->KeepObjectsAlive(vzRestored);
    return !bContinuesIntoStepBefore;
}

} // namespace mox
