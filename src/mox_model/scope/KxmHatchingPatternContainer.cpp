/*
 * Keeps a model's hatching patterns in a map ordered by id and moves them to and from archives.
 * New patterns are numbered from m_iLastId, copies are made through CreatePattern, and the name
 * searches walk the map from the lowest id up. A stored container is a count, then each pattern's
 * record followed by its symbol, then the last id; loading and skipping must both consume exactly
 * that sequence. Loading replaces the contents and uses FindSamePattern to merge equal patterns. A
 * shorter form holds symbols alone and needs a symbol table to say how many to read.
 */
#include "mox_model/scope/KxmHatchingPatternContainer.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmObject.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace mox {

namespace {

// The name's bytes in the current mode.
std::string st_NameBytes(const KxmHatchingPattern& zPattern)
{
    // The conversion works on a copy, so the pattern's own string is left alone.
    KxuString strName(zPattern.GetName());
    return strName.GetString();
}

// KxmSymbolDefinable is the second base of a pattern, so the converted pointer can differ from the
// pattern's own address. The conversion must go through the typed cast; a detour over void* would
// lose the adjustment.
KxmSymbolDefinable* st_Definable(const KxmHatchingPatternPtr& pzPattern)
{
    return static_cast<KxmSymbolDefinable*>(pzPattern.Get());
}

// A pattern record takes at least an id, a name and a count, and its symbol a length.
const uint64_t MIN_ARCHIVED_PATTERN_SIZE = 4;

} // namespace

KxmHatchingPatternContainer::KxmHatchingPatternContainer() : m_iLastId(0), m_pOwner(nullptr) {}

// Only the raw pointer is kept, so passing a smart pointer does not prolong the owner's life. The
// owner has to exist whenever the session is asked for.
KxmHatchingPatternContainer::KxmHatchingPatternContainer(const KxmSmartPtr<KxmObject>& pzOwner)
    : m_iLastId(0), m_pOwner(pzOwner.Get())
{
}

KxmHatchingPatternContainer::KxmHatchingPatternContainer(KxmObject* pOwner) : m_iLastId(0), m_pOwner(pOwner) {}

KxmHatchingPatternContainer::~KxmHatchingPatternContainer() = default;

KxmModelSession* KxmHatchingPatternContainer::GetModelSession() const
{
    return m_pOwner != nullptr ? m_pOwner->GetModelSessionPointer() : nullptr;
}

// The counter starts again too, so the next pattern would get id 1; operator>> sets the counter
// from the archive afterwards.
void KxmHatchingPatternContainer::RemoveAll()
{
    m_mapPatterns.clear();
    m_iLastId = 0;
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::CreatePattern(const std::string& strName)
{
    return KXU_GUARD("KxmHatchingPatternContainer::CreatePattern", [&] {
        KxmHatchingPatternPtr pzPattern(new KxmHatchingPattern(GetModelSession()));
        pzPattern->Init(m_iLastId + 1, strName);
        m_mapPatterns[m_iLastId + 1] = pzPattern;
        // The counter moves last, so an exception in Init or in the insertion does not use up the
        // id. With a last id of 3 the new pattern gets 4, and only then does the counter become 4.
        ++m_iLastId;
        return pzPattern;
    });
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::CopyPattern(const KxmHatchingPatternPtr& pzSource)
{
    return KXU_GUARD("KxmHatchingPatternContainer::CopyPattern", [&] {
        KXU_ASSERT(!pzSource.IsNull());
        // The copy gets its own id and this container's session here; CopyPatternFrom then brings
        // in the sub-patterns and leaves both as they are.
        KxmHatchingPatternPtr pzPattern = CreatePattern(st_NameBytes(*pzSource));
        pzPattern->CopyPatternFrom(pzSource);
        return pzPattern;
    });
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::Find(const std::string& strName) const
{
    return KXU_GUARD("KxmHatchingPatternContainer::Find", [&] {
        for (const auto& entry : m_mapPatterns) {
            if (st_NameBytes(*entry.second) == strName) {
                return entry.second;
            }
        }
        return KxmHatchingPatternPtr();
    });
}

std::vector<KxmHatchingPatternPtr>& KxmHatchingPatternContainer::FindAll(std::vector<KxmHatchingPatternPtr>& vzFound,
                                                                         const std::string& strName) const
{
    // The return type is spelled out because a lambda would otherwise deduce a vector by value,
    // and the caller's own vector would not be what is returned.
    return KXU_GUARD("KxmHatchingPatternContainer::FindAll", [&]() -> std::vector<KxmHatchingPatternPtr>& {
        vzFound.clear();
        for (const auto& entry : m_mapPatterns) {
            if (st_NameBytes(*entry.second) == strName) {
                vzFound.push_back(entry.second);
            }
        }
        return vzFound;
    });
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::FindSamePattern(const KxmHatchingPatternPtr& pzPattern) const
{
    return KXU_GUARD("KxmHatchingPatternContainer::FindSamePattern", [&] {
        KXU_ASSERT(!pzPattern.IsNull());
        // IsSamePattern ignores names, so the name is tested separately, and first. If the pattern
        // looked for is itself in the map, it is found too, unless an equal one has a lower id.
        const std::string strName = st_NameBytes(*pzPattern);
        for (const auto& entry : m_mapPatterns) {
            if (st_NameBytes(*entry.second) == strName && entry.second->IsSamePattern(pzPattern)) {
                return entry.second;
            }
        }
        return KxmHatchingPatternPtr();
    });
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::GetHatchingPatternById(int32_t iId) const
{
    const auto it = m_mapPatterns.find(iId);
    // An unknown id gives a null pointer and adds no entry; the loops over the map dereference
    // each entry without a null test.
    return it != m_mapPatterns.end() ? it->second : KxmHatchingPatternPtr();
}

int64_t KxmHatchingPatternContainer::GetAllHatchingPattern(std::vector<KxmHatchingPatternPtr>* pvzPatterns) const
{
    return KXU_GUARD("KxmHatchingPatternContainer::GetAllHatchingPattern", [&]() -> int64_t {
        if (pvzPatterns == nullptr) {
            return static_cast<int64_t>(m_mapPatterns.size());
        }
        pvzPatterns->clear();
        for (const auto& entry : m_mapPatterns) {
            pvzPatterns->push_back(entry.second);
        }
        return static_cast<int64_t>(pvzPatterns->size());
    });
}

void KxmHatchingPatternContainer::RemoveHatchingPatternFromMap(const KxmHatchingPatternPtr& pzHatchingPattern)
{
    KXU_GUARD("KxmHatchingPatternContainer::RemoveHatchingPatternFromMap", [&] {
        KXU_ASSERT(!pzHatchingPattern.IsNull());
        const auto it = m_mapPatterns.find(pzHatchingPattern->GetId());
        if (it == m_mapPatterns.end()) {
            // Thrown before anything changes, so a refused pattern keeps its session.
            KXU_THROW("Container don't have the target HatchingPattern");
        }
        // The caller's reference keeps the pattern alive past the erase.
        const KxmHatchingPatternPtr pzKeep = pzHatchingPattern;
        m_mapPatterns.erase(it);
        pzKeep->ClearModelSessionForMoxInternalUse();
    });
}

void KxmHatchingPatternContainer::Serialize(KxmArchive& ar)
{
    KXU_GUARD("KxmHatchingPatternContainer::Serialize", [&] {
        if (ar.IsStoring()) {
            ar << *this;
        } else {
            ar >> *this;
        }
    });
}

void KxmHatchingPatternContainer::DeserializeWithoutRestore(KxmArchive& ar)
{
    KXU_GUARD("KxmHatchingPatternContainer::DeserializeWithoutRestore", [&] {
        const uint64_t nCount = ar.ReadCompactSize();
        ar.CheckRemaining(nCount, MIN_ARCHIVED_PATTERN_SIZE);
        for (uint64_t i = 0; i < nCount; ++i) {
            // The scratch pattern exists only to parse the record and is released at the end of
            // each round.
            KxmHatchingPatternPtr pzScratch(new KxmHatchingPattern(GetModelSession()));
            pzScratch->Serialize(ar);
            KxuString strSymbol;
            // The symbol is read as plain text and not through SerializePointerSymbol, so that it
            // is not tied to a scratch pattern about to be released.
            ar >> strSymbol;
        }
        // The last id is discarded but has to be consumed, or the next reader would start inside
        // this record.
        ar.ReadCompactUInt32();
    });
}

void KxmHatchingPatternContainer::SerializeAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable)
{
    KXU_GUARD("KxmHatchingPatternContainer::SerializeAsSymbol", [&] {
        if (ar.IsStoring()) {
            // No count is written here, which is why reading has to ask the symbol table for it.
            for (const auto& entry : m_mapPatterns) {
                ar.SerializePointerSymbolForQox3_3(st_Definable(entry.second));
            }
            return;
        }
        KXU_ASSERT(!pzSymbolTable.IsNull());
        int32_t nRead = 0;
        while (nRead < pzSymbolTable->OnGetHatchingPatternSymbolSize()) {
            // No pattern is created in this form, so there is no object to pass for the symbol.
            ar.SerializePointerSymbolForQox3_3(nullptr);
            ++nRead;
        }
    });
}

void KxmHatchingPatternContainer::MakeHatchingPatternSymbolMapper(KxmPointerSymbolTablePtr& pzSymbolTable) const
{
    KXU_GUARD("KxmHatchingPatternContainer::MakeHatchingPatternSymbolMapper", [&] {
        KxmModelSession* pzModelSession = GetModelSession();
        KXU_ASSERT(pzModelSession != NULL);
        const KxuRefCountPtr<KxmHatchingPatternSymbolMapper, KxmPointerSymbolTableRefPolicy> pzMapper(
            new KxmHatchingPatternSymbolMapper(pzModelSession));
        for (const auto& entry : m_mapPatterns) {
            KxuString strSymbol;
            // The symbol ends in the id: a pattern with id 12 is mapped from "HatchingPattern:12"
            // to 12.
            entry.second->MakeHatchingPatternSymbol(strSymbol, entry.second->GetId());
            pzMapper->MapPointerSymbol(strSymbol, entry.second->GetId());
        }
        // Assigned last, so the caller's table stays unchanged if mapping a symbol throws.
        pzSymbolTable = pzMapper;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& container)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& container)",
                     [&]() -> KxmArchive& {
                         ar.WriteCompactSize(container.m_mapPatterns.size());
                         for (const auto& entry : container.m_mapPatterns) {
                             entry.second->Serialize(ar);
                             ar.SerializePointerSymbol(st_Definable(entry.second));
                         }
                         // Written separately because it cannot be derived from the patterns: with
                         // ids 1 and 3 left after 4 was removed, the last id is still 4.
                         ar.WriteCompactUInt32(static_cast<uint32_t>(container.m_iLastId));
                         return ar;
                     });
}

KxmArchive& operator>>(KxmArchive& ar, KxmHatchingPatternContainer& container)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmHatchingPatternContainer& container)", [&]() -> KxmArchive& {
        container.RemoveAll();
        const uint64_t nCount = ar.ReadCompactSize();
        ar.CheckRemaining(nCount, MIN_ARCHIVED_PATTERN_SIZE);
        for (uint64_t i = 0; i < nCount; ++i) {
            // The record carries no session, so the pattern gets the one of the loading container.
            KxmHatchingPatternPtr pzNew(new KxmHatchingPattern(container.GetModelSession()));
            pzNew->Serialize(ar);
            // Equal patterns of one archive merge into the first of them; the
            // symbols of the later ones name the survivor.
            KxmHatchingPatternPtr pzStanding = container.FindSamePattern(pzNew);
            // The search has to come before the insertion, or the new pattern could find itself. A
            // pattern that has an equal is not entered and goes away at the end of the round.
            if (pzStanding.IsNull()) {
                container.m_mapPatterns[pzNew->GetId()] = pzNew;
                pzStanding = pzNew;
            }
            ar.SerializePointerSymbol(st_Definable(pzStanding));
        }
        container.m_iLastId = static_cast<int32_t>(ar.ReadCompactUInt32());
        // A last id below an id read would hand that id out again and
        // replace its pattern.
        if (!container.m_mapPatterns.empty() && container.m_mapPatterns.rbegin()->first > container.m_iLastId) {
            container.m_iLastId = container.m_mapPatterns.rbegin()->first;
        }
        return ar;
    });
}

} // namespace mox
