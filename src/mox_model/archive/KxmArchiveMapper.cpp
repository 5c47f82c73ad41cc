/*
 * Numbers classes, objects and hooks in one shared sequence, so that an archive can name a pointer
 * by its index. Storing looks indices up by address in a hash map, while loading looks addresses
 * up by index in a vector with a parallel vector of kinds; MapPointer feeds both and must be
 * called in the same order on each side. Meaning codes have a separate sequence and symbols a
 * separate table. OnBeginArchive must run before any mapping, and OnEndArchive gives back the
 * references that kept loaded objects alive.
 */
#include "mox_model/archive/KxmArchiveMapper.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmSymbolDefinable.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

namespace {

// The shared index space ends well before the bits the tags use.
const uint64_t MAP_COUNT_LIMIT = 0x3FFFFFFFFFFFFFFEull;

} // namespace

// The pointer tables are not made here but by the first MapPointer call, and the code sequence
// starts in OnBeginArchive.
KxmDocArchiveMapper::KxmDocArchiveMapper() : m_nMapCount(0), m_nMeaningCodeCount(0) {}

KxmDocArchiveMapper::~KxmDocArchiveMapper() = default;

bool KxmDocArchiveMapper::IsLoading() const
{
    return GetArchive() != nullptr && GetArchive()->IsLoading();
}

void KxmDocArchiveMapper::OnBeginArchive(KxmArchive* pArchive)
{
    KXU_GUARD("KxmDocArchiveMapper::OnBeginArchive", [&] {
        KXU_ASSERT(pArchive != NULL);
        KxmArchiveMapper::OnBeginArchive(pArchive);
        // The direction is fixed once here; MapPointer uses this copy to choose its table.
        m_bLoading = pArchive->IsLoading();
        // Meaning code 0 is index 0 on both sides.
        if (pArchive->IsStoring())
            m_mapMeaningCodeIndex[0] = m_nMeaningCodeCount;
        else
            m_vMeaningCodes.push_back(0);
        // The next code therefore gets index 1, which leaves 0 free to mean that nothing was
        // found.
        m_nMeaningCodeCount = 1;
        m_pzSymbolTable = new KxmPointerSymbolMapper();
        // The inner table is attached only for loading, and OnEndArchive detaches it again.
        if (pArchive->IsLoading())
            m_pzSymbolTable->m_pzInnerTable = m_pzInnerSymbolTable;
    });
}

void KxmDocArchiveMapper::OnEndArchive()
{
    KXU_GUARD("KxmDocArchiveMapper::OnEndArchive", [&] {
        // References are taken only while loading, so storing has none to give back.
        if (IsLoading() && m_pLoadTable) {
            KXU_ASSERT(m_nMapCount <= (uint64_t(1) << (sizeof(m_nMapCount) * 8 - 1)));
            // Highest index first: objects read last go first. The headers
            // are kept apart, since an object may have been deleted meanwhile.
            for (size_t i = m_vHeldHeaders.size(); i-- > 0;) {
                KxmObjectHeader* pHeader = m_vHeldHeaders[i];
                // The slot is emptied before the release, so it never names a header whose
                // reference has already been given back.
                m_vHeldHeaders[i] = nullptr;
                pHeader->ReleaseReference(KxmObjectHeader::KIND_RELATION);
            }
            m_vHeldHeaders.clear();
        }
        if (IsLoading() && !m_pzSymbolTable.IsNull())
            m_pzSymbolTable->m_pzInnerTable = nullptr;
    });
}

uint64_t KxmDocArchiveMapper::MapPointer(const void* pVoid, uint8_t byKind, bool bRegister)
{
    KXU_ASSERT(GetArchive() != NULL);
    const bool bLoading = m_bLoading;
    if (bLoading) {
        // Either table starts with null at index 0, so the first real pointer gets index 1 and tag
        // 0 always resolves to null.
        if (!m_pLoadTable) {
            m_pLoadTable.reset(new std::vector<void*>(1, nullptr));
            m_pLoadKinds.reset(new std::vector<uint8_t>(1, KIND_NONE));
            m_nMapCount = 1;
        }
    } else if (!m_pStoreMap) {
        m_pStoreMap.reset(new KxmPointerHashMap<uint64_t>());
        m_pStoreMap->Set(nullptr, 0);
        m_nMapCount = 1;
    }
    // Null takes no new index. The result is the last index handed out, or 0 on a fresh table, so
    // callers can pass null just to have the table created.
    if (pVoid == nullptr)
        return m_nMapCount - 1;
    if (m_nMapCount >= MAP_COUNT_LIMIT)
        MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
    if (bLoading) {
        m_pLoadTable->push_back(const_cast<void*>(pVoid));
        // The kind goes in at the same position as the pointer; the typed getters compare it
        // before they cast.
        m_pLoadKinds->push_back(byKind);
    } else if (bRegister) {
        m_pStoreMap->Set(pVoid, m_nMapCount);
    }
    return m_nMapCount++;
}

uint64_t KxmDocArchiveMapper::OnMapClass(const KxmRuntimeClass* pzClass)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnMapClass", [&] { return MapPointer(pzClass, KIND_CLASS, true); });
}

uint64_t KxmDocArchiveMapper::OnMapObject(KxmObject* pzObject)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnMapObject", [&] {
        // The unknown marker is no real object and has no header to hold, but it is still mapped
        // below to keep the numbering in step.
        if (IsLoading() && pzObject != nullptr && pzObject != UNKNOWN_OBJECT) {
            // Read objects stay alive until the archive ends.
            KxmObjectHeader* pHeader = pzObject->GetObjectHeader();
            KXU_ASSERT(pHeader != NULL);
            pHeader->AddReference();
            m_vHeldHeaders.push_back(pHeader);
        }
        return MapPointer(pzObject, KIND_OBJECT, true);
    });
}

uint64_t KxmDocArchiveMapper::OnMapVoidPointer(const void* pVoid, bool bRegister)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnMapVoidPointer", [&] { return MapPointer(pVoid, KIND_HOOK, bRegister); });
}

// An entry of another kind than asked for would be read as the wrong type:
// the tag that named it is as bad as one beyond the table. Entries that
// stand for unknown classes and objects answer every kind.
KxmRuntimeClass* KxmDocArchiveMapper::OnGetClass(uint64_t nIndex)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetClass", [&]() -> KxmRuntimeClass* {
        if (!m_pLoadTable || nIndex >= m_pLoadTable->size())
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        void* p = (*m_pLoadTable)[nIndex];
        if (p != nullptr && p != UNKNOWN_OBJECT && (*m_pLoadKinds)[nIndex] != KIND_CLASS)
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        // The entry went in as a class pointer through OnMapClass, which the kind test has
        // confirmed, so the cast back restores the same type.
        return static_cast<KxmRuntimeClass*>(p);
    });
}

KxmObject* KxmDocArchiveMapper::OnGetObject(uint64_t nIndex)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetObject", [&]() -> KxmObject* {
        if (!m_pLoadTable || nIndex >= m_pLoadTable->size())
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        void* p = (*m_pLoadTable)[nIndex];
        if (p != nullptr && p != UNKNOWN_OBJECT && (*m_pLoadKinds)[nIndex] != KIND_OBJECT)
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        // Objects are mapped as KxmObject pointers, so this cast is exact. An address taken from a
        // derived type must be converted to KxmObject first.
        return static_cast<KxmObject*>(p);
    });
}

void* KxmDocArchiveMapper::OnGetVoidPointer(uint64_t nIndex)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetVoidPointer", [&]() -> void* {
        if (!m_pLoadTable)
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        // The range is checked by at(), which throws std::out_of_range for an index beyond the
        // table, unlike the explicit tests in the two getters above.
        void* p = m_pLoadTable->at(static_cast<size_t>(nIndex));
        if (p != nullptr && p != UNKNOWN_OBJECT && (*m_pLoadKinds)[nIndex] != KIND_HOOK)
            MogThrowArchiveException(KxmArchiveException::badIndex, GetArchive()->GetFilePath());
        return p;
    });
}

uint64_t KxmDocArchiveMapper::OnGetClassIndex(const KxmRuntimeClass* pzClass)
{
    // One map serves all kinds when storing, so the address alone decides the index.
    return OnGetVoidPointerIndex(pzClass);
}

uint64_t KxmDocArchiveMapper::OnGetObjectIndex(const KxmObject* pzObject)
{
    return OnGetVoidPointerIndex(pzObject);
}

uint64_t KxmDocArchiveMapper::OnGetVoidPointerIndex(const void* pVoid)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetVoidPointerIndex", [&]() -> uint64_t {
        // Before the first mapping there is no table, and the answer is 0, the same as for an
        // unregistered pointer.
        if (!m_pStoreMap)
            return 0;
        const uint64_t* pnIndex = m_pStoreMap->Find(pVoid);
        return pnIndex != nullptr ? *pnIndex : 0;
    });
}

uint32_t KxmDocArchiveMapper::OnMapMeaningCode(int32_t iCode)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnMapMeaningCode", [&]() -> uint32_t {
        if (IsLoading())
            m_vMeaningCodes.push_back(iCode);
        else
            m_mapMeaningCodeIndex[iCode] = m_nMeaningCodeCount;
        // Loading appends at the position equal to this count, so the returned index is also the
        // code's place in the vector.
        return m_nMeaningCodeCount++;
    });
}

int32_t KxmDocArchiveMapper::OnGetMeaningCode(uint32_t nIndex)
{
    // An index not handed out yet gives 0, which tells ReadMeaningCode to make a new code.
    return nIndex < m_nMeaningCodeCount && nIndex < m_vMeaningCodes.size() ? m_vMeaningCodes[nIndex] : 0;
}

uint32_t KxmDocArchiveMapper::OnGetMeaningCodeIndex(int32_t iCode)
{
    auto it = m_mapMeaningCodeIndex.find(iCode);
    return it != m_mapMeaningCodeIndex.end() ? it->second : 0;
}

KxuString KxmDocArchiveMapper::MakePointerSymbol(KxmSymbolDefinable* pzDefinable)
{
    return KXU_GUARD("KxmDocArchiveMapper::MakePointerSymbol", [&]() -> KxuString {
        KxuString strSymbol;
        // A null pointer gives an empty symbol, which the callers below write but do not map.
        if (pzDefinable != nullptr)
            pzDefinable->MakeSymbol(strSymbol);
        return strSymbol;
    });
}

KxuString KxmDocArchiveMapper::OnGetPointerSymbol(KxmSymbolDefinable* pzPointer)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetPointerSymbol", [&]() -> KxuString {
        KxuString strSymbol = MakePointerSymbol(pzPointer);
        // Asking for a symbol also maps it, so a pointer becomes known by its symbol even when it
        // is only referred to.
        if (!strSymbol.GetUTF8String().empty())
            m_pzSymbolTable->MapPointerSymbol(strSymbol, pzPointer);
        return strSymbol;
    });
}

KxuString KxmDocArchiveMapper::OnMapPointerSymbol(KxmSymbolDefinable* pzPointer)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnMapPointerSymbol", [&]() -> KxuString {
        KxuString strSymbol = MakePointerSymbol(pzPointer);
        KXU_ASSERT(!m_pzSymbolTable.IsNull());
        // The table refuses empty symbols; a null pointer has nothing to map.
        if (!strSymbol.GetUTF8String().empty())
            m_pzSymbolTable->MapPointerSymbol(strSymbol, pzPointer);
        return strSymbol;
    });
}

void KxmDocArchiveMapper::OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzPointer)
{
    KXU_GUARD("KxmDocArchiveMapper::OnMapPointerSymbol", [&] {
        KXU_ASSERT(!m_pzSymbolTable.IsNull());
        // This is the loading side: the symbol comes from the archive and is tied to the caller's
        // pointer. An empty one was written for a null pointer and is passed over.
        if (!strSymbol.GetUTF8String().empty())
            m_pzSymbolTable->MapPointerSymbol(strSymbol, pzPointer);
    });
}

KxmSymbolDefinable* KxmDocArchiveMapper::OnGetPointerFromSymbol(const KxuString& strSymbol)
{
    return KXU_GUARD("KxmDocArchiveMapper::OnGetPointerFromSymbol", [&]() -> KxmSymbolDefinable* {
        // Empty symbols are not mapped, so the answer is null without asking the table.
        if (strSymbol.GetUTF8String().empty())
            return nullptr;
        KXU_ASSERT(!m_pzSymbolTable.IsNull());
        return m_pzSymbolTable->GetPointerFromSymbol(strSymbol);
    });
}

} // namespace mox
