// One undo step: the states of the objects touched in the step, each written
// before the object's first change or deletion of the step, and the replay
// that puts them back onto the model.
#ifndef KXM_OPERATION_MEMENTO_H
#define KXM_OPERATION_MEMENTO_H

#include "mox_utility/base/KxuString.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace mox {

class KxuFile;
class KxmObject;
class KxmObjectHeader;
class KxmOpMementoDeque;
class KxmUndoManager;

// Tells whether a caller-supplied memento directory may be used.
typedef bool (*KxmMementoDirectoryCheck)(const KxuString& strDirectory);

// Kinds of memento records.
enum KxmOpMementoRecordKind : int32_t {
    KXM_MEMENTO_DELETED = 0,  // the whole object, before DeleteThis
    KXM_MEMENTO_RELEASED = 1, // the whole object, before its last reference went
    KXM_MEMENTO_PLUGIN = 2,   // written by object plug-ins only
    KXM_MEMENTO_CHANGED = 3,  // the whole object, before its first change
    KXM_MEMENTO_MODEL = 4,    // the model's contents, relations and smart pointers
    KXM_MEMENTO_MARKER = 5,   // nothing stored
    // nothing stored: the object got a pin or lost one in the step (a pin
    // holds an element that lost its last use); the position is the count
    // of its pins before, and the replay gives them back as they were
    // before the first such record
    KXM_MEMENTO_PINNED = 6
};

struct KxmOpMementoRecord {
    int32_t m_iKind;
    // Held in the header manager while the record exists.
    KxmObjectHeader* m_pHeader;
    // Where the stored state begins in the memento file.
    int64_t m_iPosition;
    // Where its relation part begins; found during a replay.
    int64_t m_iRelationPosition;
};

class KxmOpMemento {
public:
    // Makes the memento file: in the deque's directory when one is set and
    // usable, else in memory.
    explicit KxmOpMemento(KxmOpMementoDeque* pDeque);
    KxmOpMemento(const KxmOpMemento&) = delete;
    KxmOpMemento& operator=(const KxmOpMemento&) = delete;
    // Releases the records and removes the memento file from disk.
    virtual ~KxmOpMemento();

    // Replays the stored states; the states they overwrite go to the undo
    // manager's current deque. False when StartsWithRelease, which asks the
    // caller to replay the next older memento as well.
    virtual bool Apply();

    void RecordDeletion(KxmObject* pObject, bool bReleased);
    void RecordChange(KxmObject* pObject);
    void RecordPin(KxmObject* pObject, uint32_t nBefore);
    void AddMarker();
    // Gives back the header holds (dropping the preserved data of headers
    // that go with them) and empties the record list.
    void ReleaseRecords();

    bool ContainsHeader(const KxmObjectHeader* pHeader) const;
    bool IsMerged() const { return m_iMerged != 0; }
    void SetMerged(int32_t iMerged) { m_iMerged = iMerged != 0 ? 1 : 0; }
    // The first record as recorded, markers included, is a release: the
    // step belongs to the one before it.
    bool StartsWithRelease() const;

    // A new numbered file in the directory, or null (the directory is
    // missing or refused, or no free name was found in 100 attempts).
    static std::unique_ptr<KxuFile> CreateMementoFile(const KxuString& strDirectory,
                                                      KxmMementoDirectoryCheck pfCheck);

    const std::vector<KxmOpMementoRecord>& GetRecords() const { return m_vRecords; }
    KxmOpMementoDeque* GetDeque() const { return m_pDeque; }
    KxmUndoManager* GetUndoManager() const;
    KxuFile* GetFile() const { return m_pzFile.get(); }

private:
    void AppendRecord(int32_t iKind, KxmObjectHeader* pHeader, int64_t iPosition);

    std::vector<KxmOpMementoRecord> m_vRecords;
    // The replay reads an object's first pin record only.
    std::unordered_set<const KxmObjectHeader*> m_setPinRecorded;
    KxmOpMementoDeque* m_pDeque;
    std::unique_ptr<KxuFile> m_pzFile;
    int32_t m_iMerged;
};

} // namespace mox

#endif
