/*
 * Finds the objects reachable from a set of top objects by running their own relation
 * serialization against a store archive. The archive overrides WriteXmObject, so each object that
 * relation code names becomes a visit that may add it to the output and then descends into its
 * relations. A set of visited addresses, seeded with the excluded objects, ends cycles and keeps
 * the output free of duplicates. The free function supplies the scratch file, the mapper and the
 * archive for one walk.
 */
#include "mox_model/archive/KxmCollectObject.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/file/KxuMemFile.h"

#include <set>

namespace mox {

namespace {

// Gives no index to anything: every reference of the walk is a new one.
class KxmArchiveMapperForCollect : public KxmArchiveMapper {
public:
    uint64_t OnMapClass(const KxmRuntimeClass*) override { return 0; }
    uint64_t OnMapObject(KxmObject*) override { return 0; }
    uint64_t OnMapVoidPointer(const void*, bool) override { return 0; }
    KxmRuntimeClass* OnGetClass(uint64_t) override { return nullptr; }
    KxmObject* OnGetObject(uint64_t) override { return nullptr; }
    void* OnGetVoidPointer(uint64_t) override { return nullptr; }
    uint64_t OnGetClassIndex(const KxmRuntimeClass*) override { return 0; }
    uint64_t OnGetObjectIndex(const KxmObject*) override { return 0; }
    uint64_t OnGetVoidPointerIndex(const void*) override { return 0; }
    uint32_t OnMapMeaningCode(int32_t) override { return 0; }
    int32_t OnGetMeaningCode(uint32_t) override { return 0; }
    uint32_t OnGetMeaningCodeIndex(int32_t) override { return 0; }
    void OnMapPointerSymbol(const KxuString&, KxmSymbolDefinable*) override {}
    KxuString OnMapPointerSymbol(KxmSymbolDefinable*) override { return KxuString(); }
    KxuString OnGetPointerSymbol(KxmSymbolDefinable*) override { return KxuString(); }
    KxmSymbolDefinable* OnGetPointerFromSymbol(const KxuString&) override { return nullptr; }
};

class KxmArchiveForCollect : public KxmArchive {
public:
    // The filter is kept as a plain pointer, so it must outlive the archive; null means that
    // nothing is filtered.
    KxmArchiveForCollect(KxuFile* pFile, KxmArchiveMapper* pMapper, KxmObjectFamily* pFamily,
                         KxmCollectObjectFilter* pFilter)
        : KxmArchive(pFile, MODE_STORE, pMapper, pFamily, 2, KxmLibInfoTable(), 4096, false), m_pFilter(pFilter)
    {
        SetCollectMode(true);
    }

    void CollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vzTopObjects,
                                     const std::vector<KxmSmartPtr<KxmObject>>& vzExcludedObjects,
                                     std::vector<KxmSmartPtr<KxmObject>>* pzObejctArray)
    {
        KXU_GUARD("KxmArchiveForCollect::CollectAllObjectInTopObject", [&] {
            KXU_ASSERT(pzObejctArray != NULL);
            // WriteXmObject appends straight to the caller's vector. It is emptied before the
            // inputs are read, so it must not be the same vector as either of them.
            m_pvzOutput = pzObejctArray;
            m_pvzOutput->clear();
            m_setVisited.clear();
            // Marking excluded objects as visited stops the walk at them: they are not put out and
            // their relations are not followed, even if one is also a top object.
            for (const KxmSmartPtr<KxmObject>& pzExcluded : vzExcludedObjects) {
                if (!pzExcluded.IsNull())
                    m_setVisited.insert(pzExcluded.Get());
            }
            SetSerializeContentsPhase(true);
            for (const KxmSmartPtr<KxmObject>& pzTop : vzTopObjects)
                WriteXmObject(pzTop);
        });
    }

    // Called for the top objects and, recursively, by relation code. If A relates to B and C, and
    // B back to A, the output is A, B, C: B's reference to A ends at the visited check.
    void WriteXmObject(const KxmSmartPtr<KxmObject>& pzObject) override
    {
        KXU_GUARD("KxmArchiveForCollect::WriteXmObject", [&] {
            KxmObject* pObject = pzObject.Get();
            if (pObject == nullptr || m_setVisited.count(pObject) != 0)
                return;
            KxmObjectFamily* pzFamily = pObject->GetObjectFamily();
            KXU_ASSERT(pzFamily != NULL);
            // The class has to be registered in the object's own family, which need not be the one
            // the archive was made with. The exception ends the whole walk, and what was collected
            // up to then stays in the output.
            if (pzFamily->GetRegisteredRuntimeClass(pObject->GetRuntimeClass()) == nullptr) {
                KxuErrorLog::ErrorPush("KxmArchiveForCollect::WriteXmObject", 0, "Not supported runtime-class",
                                       __FILE__, __LINE__);
                throw KxuNotSupportedException();
            }
            // Must come before the relations are followed, or a cycle would recurse without end.
            // It also precedes the filter, so a filtered object is asked about once.
            m_setVisited.insert(pObject);
            if (m_pFilter == nullptr || !m_pFilter->IsFiltered(pzObject))
                m_pvzOutput->push_back(pzObject);
            // Relation code sees the contents phase and names its related
            // objects through WriteXmObject again: the walk goes depth first.
            IncrementDepth();
            try {
                ClearDelayQueue();
                pObject->SerializeRelations(*this);
                pObject->SerializeRelationsExtension(*this);
                // Work that the two calls above have put off runs here, before the generic
                // relations are written.
                ExecDelaySerialize();
                pObject->SerializeGenericRelations(*this);
                pObject->SerializeGenericRelationsExtension(*this);
            } catch (...) {
                // Keeps the depth balanced while the exception passes through the enclosing
                // visits.
                DecrementDepth();
                throw;
            }
            DecrementDepth();
        });
    }

private:
    // Holds the excluded objects as well as the visited ones, compared by address and not owned.
    std::set<const KxmObject*> m_setVisited;
    // Null until CollectAllObjectInTopObject sets it, so no visit may happen earlier.
    std::vector<KxmSmartPtr<KxmObject>>* m_pvzOutput = nullptr;
    KxmCollectObjectFilter* m_pFilter;
};

} // namespace

void MogCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vzTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vzExcludedObjects,
                                    KxmCollectObjectFilter* pFilter, std::vector<KxmSmartPtr<KxmObject>>* pvzOutput)
{
    KXU_GUARD("MogCollectAllObjectInTopObject", [&] {
        // Leaves before pvzOutput is looked at: without top objects its old contents stay, while a
        // real walk clears them first.
        if (vzTopObjects.empty())
            return;
        // The first top object supplies the archive's family and so may not be null. Null entries
        // after it are skipped by WriteXmObject.
        KXU_ASSERT(!vzTopObjects.front().IsNull());
        // File and mapper are declared before the archive, which points to both, so that they are
        // destroyed after it.
        KxuMemFile zFile(4096, nullptr);
        KxmArchiveMapperForCollect zMapper;
        KxmArchiveForCollect zArchive(&zFile, &zMapper, vzTopObjects.front()->GetObjectFamily(), pFilter);
        zArchive.CollectAllObjectInTopObject(vzTopObjects, vzExcludedObjects, pvzOutput);
    });
}

void MogCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vzTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vzExcludedObjects,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvzOutput)
{
    MogCollectAllObjectInTopObject(vzTopObjects, vzExcludedObjects, nullptr, pvzOutput);
}

} // namespace mox
