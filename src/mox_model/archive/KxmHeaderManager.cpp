#include "mox_model/archive/KxmHeaderManager.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogPersistId.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace mox {

namespace {

using PersistId = std::array<uint8_t, KXM_PERSIST_ID_SIZE>;
static_assert(KXM_PERSIST_ID_SIZE == 16, "an id compares as two words");

struct PersistIdHash {
    size_t operator()(const PersistId& zId) const
    {
        // The ids are random: any 8 of their bytes spread well.
        uint64_t n = 0;
        std::memcpy(&n, zId.data(), sizeof(n));
        uint64_t m = 0;
        std::memcpy(&m, zId.data() + 8, sizeof(m));
        return static_cast<size_t>(n ^ (m * 0x9E3779B97F4A7C15ull));
    }
};

// The entry keeps the session of its header's object, so that a thread
// looking at its own session's entries never reads the headers and objects
// of the sessions other threads work on.
struct UuidEntry {
    KxmObjectHeader* m_pHeader;
    uint8_t m_ucState;
    KxmModelSession* m_pSession;
};

// The map's nodes live as long as their elements, the model's other objects
// come and go around them: from the common heap they would scatter among
// short-lived blocks and fragment it as the model grows. They come from
// chunks of their own, reused through a free list. The manager's lock guards
// the pool with the map.
class NodePool {
public:
    static constexpr size_t SLOT = 48;
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool()
    {
        for (void* p : m_vChunks)
            ::operator delete(p);
    }
    void* Take()
    {
        if (m_pFree == nullptr)
            AddChunk();
        Slot* p = m_pFree;
        m_pFree = p->pNext;
        return p;
    }
    void Give(void* p)
    {
        Slot* pSlot = static_cast<Slot*>(p);
        pSlot->pNext = m_pFree;
        m_pFree = pSlot;
    }

private:
    union Slot {
        Slot* pNext;
        alignas(std::max_align_t) unsigned char ac[SLOT];
    };
    static constexpr size_t SLOTS_PER_CHUNK = 1024;
    void AddChunk()
    {
        // Room in the chunk list first: a failed push_back must not strand the chunk.
        m_vChunks.push_back(nullptr);
        Slot* p = static_cast<Slot*>(::operator new(sizeof(Slot) * SLOTS_PER_CHUNK));
        m_vChunks.back() = p;
        for (size_t i = SLOTS_PER_CHUNK; i-- > 0;)
            Give(p + i);
    }
    Slot* m_pFree = nullptr;
    std::vector<void*> m_vChunks;
};

// Chained buckets that point straight at their first entry: a lookup reads
// the bucket and then the entries of its id, one memory miss less than going
// through the entry before them. Entries of one id stay next to each other,
// the newest first; growing the table keeps that order.
class UuidMap {
public:
    struct Node {
        Node* pNext;
        PersistId first;
        UuidEntry second;
    };
    static_assert(sizeof(Node) <= NodePool::SLOT, "an entry fits a pool slot");

    // Walks the entries of one bucket's chain.
    class iterator {
    public:
        iterator() = default;
        explicit iterator(Node* p) : m_p(p) {}
        Node& operator*() const { return *m_p; }
        Node* operator->() const { return m_p; }
        iterator& operator++()
        {
            m_p = m_p->pNext;
            return *this;
        }
        bool operator==(const iterator& z) const { return m_p == z.m_p; }
        bool operator!=(const iterator& z) const { return m_p != z.m_p; }

    private:
        friend class UuidMap;
        Node* m_p = nullptr;
    };

    explicit UuidMap(NodePool* pPool) : m_pPool(pPool), m_vBuckets(size_t(1) << 3, nullptr), m_nShift(64 - 3) {}
    UuidMap(const UuidMap&) = delete;
    UuidMap& operator=(const UuidMap&) = delete;
    ~UuidMap()
    {
        for (Node* p : m_vBuckets) {
            while (p != nullptr) {
                Node* pNext = p->pNext;
                m_pPool->Give(p);
                p = pNext;
            }
        }
    }

    std::pair<iterator, iterator> equal_range(const PersistId& zKey) const
    {
        Node* p = m_vBuckets[BucketOf(zKey)];
        while (p != nullptr && !SameId(p->first, zKey))
            p = p->pNext;
        Node* pEnd = p;
        while (pEnd != nullptr && SameId(pEnd->first, zKey))
            pEnd = pEnd->pNext;
        return {iterator(p), iterator(pEnd)};
    }

    size_t count(const PersistId& zKey) const
    {
        size_t n = 0;
        const auto zRange = equal_range(zKey);
        for (auto it = zRange.first; it != zRange.second; ++it)
            ++n;
        return n;
    }

    void emplace(const PersistId& zKey, const UuidEntry& zEntry)
    {
        if (m_nSize + 1 > m_vBuckets.size())
            Grow();
        Node* pNode = static_cast<Node*>(m_pPool->Take());
        pNode->first = zKey;
        pNode->second = zEntry;
        // Before the entries of the same id, or at the head of the chain.
        Node** ppLink = &m_vBuckets[BucketOf(zKey)];
        Node** ppHead = ppLink;
        while (*ppLink != nullptr && !SameId((*ppLink)->first, zKey))
            ppLink = &(*ppLink)->pNext;
        if (*ppLink == nullptr)
            ppLink = ppHead;
        pNode->pNext = *ppLink;
        *ppLink = pNode;
        ++m_nSize;
    }

    // The entry after the erased one in its chain.
    iterator erase(iterator it)
    {
        Node* pNode = it.m_p;
        Node** ppLink = &m_vBuckets[BucketOf(pNode->first)];
        while (*ppLink != pNode)
            ppLink = &(*ppLink)->pNext;
        *ppLink = pNode->pNext;
        m_pPool->Give(pNode);
        --m_nSize;
        return iterator(*ppLink);
    }

    // Every entry in table order, the entries of one id together.
    template <class F> void ForEach(F fn) const
    {
        for (Node* p : m_vBuckets)
            for (; p != nullptr; p = p->pNext)
                fn(*p);
    }

    template <class F> void EraseIf(F fnPred)
    {
        for (Node*& rHead : m_vBuckets) {
            Node** ppLink = &rHead;
            while (*ppLink != nullptr) {
                Node* pNode = *ppLink;
                if (fnPred(*pNode)) {
                    *ppLink = pNode->pNext;
                    m_pPool->Give(pNode);
                    --m_nSize;
                } else {
                    ppLink = &pNode->pNext;
                }
            }
        }
    }

private:
    // Two words, not a call to memcmp: every step along a chain compares.
    static bool SameId(const PersistId& a, const PersistId& b)
    {
        uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&a1, a.data() + 8, 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&b1, b.data() + 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }

    // The top bits of the mixed hash: ids that differ only in a few bytes
    // (read from files, not drawn here) still spread over the buckets.
    static uint64_t Mixed(const PersistId& zKey)
    {
        return static_cast<uint64_t>(PersistIdHash()(zKey)) * 0x9E3779B97F4A7C15ull;
    }
    size_t BucketOf(const PersistId& zKey) const { return static_cast<size_t>(Mixed(zKey) >> m_nShift); }

    // Doubles the buckets: each chain splits into two (bucket i into 2i and
    // 2i + 1, by the next bit of the mixed hash), each part in its old order.
    void Grow()
    {
        const size_t nOld = m_vBuckets.size();
        const unsigned nShift = m_nShift - 1;
        std::vector<Node*> vNew(nOld * 2, nullptr);
        for (size_t i = 0; i < nOld; ++i) {
            Node** appTail[2] = {&vNew[2 * i], &vNew[2 * i + 1]};
            for (Node* p = m_vBuckets[i]; p != nullptr;) {
                Node* pNext = p->pNext;
                const size_t iSide = static_cast<size_t>(Mixed(p->first) >> nShift) & 1u;
                *appTail[iSide] = p;
                appTail[iSide] = &p->pNext;
                p = pNext;
            }
            *appTail[0] = nullptr;
            *appTail[1] = nullptr;
        }
        m_vBuckets.swap(vNew);
        m_nShift = nShift;
    }

    NodePool* m_pPool;
    std::vector<Node*> m_vBuckets; // 2^(64 - m_nShift) long
    unsigned m_nShift;
    size_t m_nSize = 0;
};

PersistId st_ToKey(const uint8_t* aucId)
{
    PersistId zId;
    std::memcpy(zId.data(), aucId, KXM_PERSIST_ID_SIZE);
    return zId;
}

KxmModelSession* st_SessionOf(const KxmObjectHeader* pHeader)
{
    const KxmObject* pObject = pHeader->GetObject();
    return pObject != nullptr ? pObject->GetModelSessionPointer() : nullptr;
}

// The representation the session is loading from its temporary file.
const KxmObject* st_CompRepBeingLoaded(const KxmModelSession* pSession)
{
    if (pSession == nullptr)
        return nullptr;
    return static_cast<const KxmObject*>(pSession->GetCompRepBeingLoaded());
}

void st_TellDuplicate(KxmModelSession* pSession, KxmElement* pElement, const std::string& strFirst,
                      const std::string& strSecond)
{
    if (pSession == nullptr || pSession->GetDuplicatedPersistIdCallback() == nullptr)
        return;
    // The callback is the user's code: it runs in the user's locale.
    KxuTempRollbackLocale zUserLocale;
    pSession->GetDuplicatedPersistIdCallback()(pElement, strFirst.c_str(),
                                               strSecond.c_str(), pSession->GetDuplicatedPersistIdUserData());
}

// One lock for the whole manager. Sessions may live on separate threads,
// each used by one thread at a time; the manager is what they share.
// Re-entrant: a new id registers itself from within a registration, a freed
// header leaves the map from within a release, and the duplicate callback
// may ask the map again.
class HeaderManagerImpl {
public:
    HeaderManagerImpl()
        : m_zUuidMap(&m_zNodePool)
    {
        s_bAlive = true;
    }
    virtual ~HeaderManagerImpl()
    {
        FreeDeferred();
        s_bAlive = false;
    }

    static HeaderManagerImpl* Get()
    {
        static HeaderManagerImpl s_zInstance;
        return s_bAlive ? &s_zInstance : nullptr;
    }

    void FreeDeferred()
    {
        std::vector<KxmObjectHeader*> vDeferred;
        vDeferred.swap(m_vDeferred);
        std::sort(vDeferred.begin(), vDeferred.end());
        vDeferred.erase(std::unique(vDeferred.begin(), vDeferred.end()), vDeferred.end());
        for (KxmObjectHeader* pHeader : vDeferred) {
            // A header that was taken up again (a memento re-created its
            // object, or a reference came back) is no longer free.
            if (m_zHeld.count(pHeader) != 0 || pHeader->GetObject() != nullptr ||
                pHeader->GetCount() >= KxmObjectHeader::COUNT_STEP)
                continue;
            KxmObjectHeader::Delete(pHeader);
        }
    }

    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock<std::recursive_mutex>(m_zMutex); }

    static bool s_bAlive;

    std::recursive_mutex m_zMutex;
    std::multiset<KxmObjectHeader*> m_zHeld;
    bool m_bDeferRelease = false;
    std::vector<KxmObjectHeader*> m_vDeferred;
    // Before the map, which gives its nodes back on destruction.
    NodePool m_zNodePool;
    UuidMap m_zUuidMap;
    // Entries of state 1 name a representation's header, not their own:
    // when that header goes, they must go too.
    uint64_t m_nUnloadedEntries = 0;
    // The unloaded entries by the header they name, so that a header that
    // goes (or moves) reaches its own entries instead of scanning the map at
    // every deleted header. The ids may outlive their entries (an element
    // loaded again); the record goes when its count reaches 0.
    struct Unloaded {
        uint64_t n = 0;
        std::vector<PersistId> vIds;
    };
    std::unordered_map<const KxmObjectHeader*, Unloaded> m_zUnloaded;

    void AddUnloaded(const KxmObjectHeader* pHeader, const PersistId& zKey)
    {
        Unloaded& r = m_zUnloaded[pHeader];
        ++r.n;
        r.vIds.push_back(zKey);
        ++m_nUnloadedEntries;
    }
    // One unloaded entry naming the header has left the map or been loaded.
    void DropUnloaded(const KxmObjectHeader* pHeader)
    {
        --m_nUnloadedEntries;
        const auto it = m_zUnloaded.find(pHeader);
        if (it != m_zUnloaded.end() && --it->second.n == 0)
            m_zUnloaded.erase(it);
    }
    // Each unloaded entry naming the header, once.
    template <class F> void ForEachUnloaded(const KxmObjectHeader* pHeader, F fn)
    {
        const auto itRecord = m_zUnloaded.find(pHeader);
        if (itRecord == m_zUnloaded.end())
            return;
        std::vector<PersistId> vIds = itRecord->second.vIds;
        std::sort(vIds.begin(), vIds.end());
        vIds.erase(std::unique(vIds.begin(), vIds.end()), vIds.end());
        for (const PersistId& zKey : vIds) {
            auto zRange = m_zUuidMap.equal_range(zKey);
            for (auto it = zRange.first; it != zRange.second;) {
                if (it->second.m_ucState == KxmHeaderManager::STATE_UNLOADED && it->second.m_pHeader == pHeader)
                    it = fn(it);
                else
                    ++it;
            }
        }
    }
};

bool HeaderManagerImpl::s_bAlive = false;

// Made during static initialisation.
const HeaderManagerImpl* const s_pHeaderManagerAtStartUp = HeaderManagerImpl::Get();

} // namespace

void KxmHeaderManager::AddToUuidMap(KxmObjectHeaderEx* pzHeader, bool* pbDuplicated)
{
    KXU_GUARD("KxmHeaderManager::AddToUuidMap", [&] {
        KXU_ASSERT(pzHeader != NULL);
        if (pbDuplicated != nullptr)
            *pbDuplicated = false;
        KxmElement* pzAddElem = MogDynamicCastImpl<KxmElement>(pzHeader->GetObject());
        KXU_ASSERT(pzAddElem != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        KxmModelSession* pSession = pzAddElem->GetModelSessionPointer();
        const KxmObject* pLoadingRep = st_CompRepBeingLoaded(pSession);
        const PersistId zKey = st_ToKey(pzHeader->GetPersistId());

        bool bDuplicate = false;
        auto zRange = pImpl->m_zUuidMap.equal_range(zKey);
        for (auto it = zRange.first; it != zRange.second; ++it) {
            UuidEntry& rEntry = it->second;
            // Entries of other sessions are neither duplicates nor taken over.
            if (rEntry.m_ucState == STATE_RETIRED || rEntry.m_pSession != pSession ||
                rEntry.m_pHeader->GetObject() == nullptr)
                continue;
            if (rEntry.m_pHeader == pzHeader)
                return; // already registered
            if (rEntry.m_ucState == STATE_UNLOADED) {
                if (pLoadingRep != nullptr && rEntry.m_pHeader->GetObject() == pLoadingRep) {
                    // The element comes back with the representation being loaded.
                    pImpl->DropUnloaded(rEntry.m_pHeader);
                    rEntry.m_pHeader = pzHeader;
                    rEntry.m_ucState = STATE_LIVE;
                    return;
                }
            }
            bDuplicate = true;
        }

        if (bDuplicate) {
            const std::string strFirst = MogPersistIdFromBinary(pzHeader->GetPersistId());
            const bool bTolerant =
                pSession != nullptr && (pSession->GetPersistIdDuplicationCheckFlags() & 1) != 0;
            if (!bTolerant)
                pzHeader->GeneratePersistId(); // registers the new id
            st_TellDuplicate(pSession, pzAddElem, strFirst, MogPersistIdFromBinary(pzHeader->GetPersistId()));
            if (!bTolerant) {
                if (pbDuplicated != nullptr)
                    *pbDuplicated = true;
                return;
            }
        }
        pImpl->m_zUuidMap.emplace(zKey, UuidEntry{pzHeader, STATE_LIVE, pSession});
    });
}

void KxmHeaderManager::RemoveFromUuidMap(KxmObjectHeaderEx* pzHeader)
{
    KXU_GUARD("KxmHeaderManager::RemoveFromUuidMap", [&] {
        KXU_ASSERT(pzHeader != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        auto zRange = pImpl->m_zUuidMap.equal_range(st_ToKey(pzHeader->GetPersistId()));
        for (auto it = zRange.first; it != zRange.second; ++it) {
            if (it->second.m_ucState != STATE_UNLOADED && it->second.m_pHeader == pzHeader) {
                pImpl->m_zUuidMap.erase(it);
                return;
            }
        }
    });
}

KxmObjectHeader* KxmHeaderManager::FindFromUuidMap(KxmModelSession* pSession, const uint8_t* acUuid,
                                                   bool& bAmbiguous)
{
    return KXU_GUARD("KxmHeaderManager::FindFromUuidMap", [&]() -> KxmObjectHeader* {
        KXU_ASSERT(acUuid != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return nullptr;
        const auto zLock = pImpl->Lock();
        auto zRange = pImpl->m_zUuidMap.equal_range(st_ToKey(acUuid));
        if (zRange.first != zRange.second)
            bAmbiguous = false;
        KxmObjectHeader* pFound = nullptr;
        for (auto it = zRange.first; it != zRange.second; ++it) {
            const UuidEntry& rEntry = it->second;
            if (rEntry.m_ucState != STATE_LIVE || (pSession != nullptr && rEntry.m_pSession != pSession) ||
                rEntry.m_pHeader->GetObject() == nullptr)
                continue;
            if (pFound == nullptr) {
                pFound = rEntry.m_pHeader;
            } else {
                bAmbiguous = true;
                break;
            }
        }
        return pFound;
    });
}

void KxmHeaderManager::SwitchUuidMapStateToUnloaded(KxmObjectHeaderEx* pzHeader, KxmObject* pzUnloadedCompRep)
{
    KXU_GUARD("KxmHeaderManager::SwitchUuidMapStateToUnloaded", [&] {
        KXU_ASSERT(pzHeader != NULL);
        KXU_ASSERT(pzUnloadedCompRep != NULL);
        KxmObjectHeader* pzRepHeader = pzUnloadedCompRep->GetObjectHeader();
        KXU_ASSERT(pzRepHeader != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        const PersistId zKey = st_ToKey(pzHeader->GetPersistId());
        auto zRange = pImpl->m_zUuidMap.equal_range(zKey);
        for (auto it = zRange.first; it != zRange.second; ++it) {
            if (it->second.m_ucState == STATE_LIVE && it->second.m_pHeader == pzHeader) {
                it->second.m_ucState = STATE_RETIRED;
                pImpl->m_zUuidMap.emplace(
                    zKey, UuidEntry{pzRepHeader, STATE_UNLOADED, pzUnloadedCompRep->GetModelSessionPointer()});
                pImpl->AddUnloaded(pzRepHeader, zKey);
                return;
            }
        }
    });
}

void KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep(const uint8_t* acUuid, KxmObject* pzUnloadedCompRep)
{
    KXU_GUARD("KxmHeaderManager::RemoveFromUuidMapInUnloadedCompRep", [&] {
        KXU_ASSERT(acUuid != NULL);
        KXU_ASSERT(pzUnloadedCompRep != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        const KxmObjectHeader* pzRepHeader = pzUnloadedCompRep->GetObjectHeader();
        auto zRange = pImpl->m_zUuidMap.equal_range(st_ToKey(acUuid));
        for (auto it = zRange.first; it != zRange.second; ++it) {
            if (it->second.m_ucState == STATE_UNLOADED && it->second.m_pHeader == pzRepHeader) {
                pImpl->m_zUuidMap.erase(it);
                pImpl->DropUnloaded(pzRepHeader);
                return;
            }
        }
    });
}

bool KxmHeaderManager::HasUnloadedEntriesFor(KxmObject* pzUnloadedCompRep,
                                             const std::vector<std::array<uint8_t, 16>>& vIds)
{
    return KXU_GUARD("KxmHeaderManager::HasUnloadedEntriesFor", [&] {
        KXU_ASSERT(pzUnloadedCompRep != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return false;
        const auto zLock = pImpl->Lock();
        const KxmObjectHeader* pzRepHeader = pzUnloadedCompRep->GetObjectHeader();
        const KxmModelSession* pSession = pzUnloadedCompRep->GetModelSessionPointer();
        if (pzRepHeader == nullptr)
            return vIds.empty();
        // An id listed n times needs n entries: each element takes one.
        std::vector<PersistId> vSorted(vIds.begin(), vIds.end());
        std::sort(vSorted.begin(), vSorted.end());
        for (size_t i = 0; i < vSorted.size();) {
            size_t iEnd = i + 1;
            while (iEnd < vSorted.size() && vSorted[iEnd] == vSorted[i])
                ++iEnd;
            size_t nEntries = 0;
            const auto zRange = pImpl->m_zUuidMap.equal_range(vSorted[i]);
            for (auto it = zRange.first; it != zRange.second; ++it) {
                const UuidEntry& rEntry = it->second;
                if (rEntry.m_ucState == STATE_UNLOADED && rEntry.m_pHeader == pzRepHeader &&
                    rEntry.m_pSession == pSession)
                    ++nEntries;
            }
            if (nEntries < iEnd - i)
                return false;
            i = iEnd;
        }
        return true;
    });
}

void KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed(KxmModelSession* pzModelSession)
{
    KXU_GUARD("KxmHeaderManager::RemoveFromUuidMapInModelToBeDestroyed", [&] {
        KXU_ASSERT(pzModelSession != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        // By the session kept in the entry: the objects of other sessions may
        // be changing on other threads. An entry whose object is gone goes
        // too, so that no entry outlives its session.
        pImpl->m_zUuidMap.EraseIf([&](const UuidMap::Node& rNode) {
            if (rNode.second.m_pSession != pzModelSession)
                return false;
            if (rNode.second.m_ucState == STATE_UNLOADED)
                pImpl->DropUnloaded(rNode.second.m_pHeader);
            return true;
        });
    });
}

void KxmHeaderManager::CollectWithDuplicatedUuid(std::vector<std::vector<KxmObjectHeaderEx*>>& vvGroups,
                                                 KxmModelSession* pSession)
{
    KXU_GUARD("KxmHeaderManager::CollectWithDuplicatedUuid", [&] {
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        // Equal ids are next to each other in the iteration order.
        std::vector<KxmObjectHeaderEx*> vGroup;
        const PersistId* pGroupKey = nullptr;
        auto zFlush = [&] {
            if (vGroup.size() >= 2)
                vvGroups.push_back(vGroup);
            vGroup.clear();
        };
        pImpl->m_zUuidMap.ForEach([&](const UuidMap::Node& rPair) {
            const UuidEntry& rEntry = rPair.second;
            if (rEntry.m_ucState != STATE_LIVE || (pSession != nullptr && rEntry.m_pSession != pSession) ||
                rEntry.m_pHeader->GetObject() == nullptr)
                return;
            if (pGroupKey == nullptr || *pGroupKey != rPair.first) {
                zFlush();
                pGroupKey = &rPair.first;
            }
            vGroup.push_back(static_cast<KxmObjectHeaderEx*>(rEntry.m_pHeader));
        });
        zFlush();
    });
}

void KxmHeaderManager::AvoidDuplicatedPersistId(KxmModelSession* pzModelSession)
{
    KXU_GUARD("KxmHeaderManager::AvoidDuplicatedPersistId", [&] {
        KXU_ASSERT(pzModelSession != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return;
        const auto zLock = pImpl->Lock();
        std::vector<std::vector<KxmObjectHeaderEx*>> vvGroups;
        CollectWithDuplicatedUuid(vvGroups, pzModelSession);
        for (const auto& vGroup : vvGroups) {
            const std::string strFirst = MogPersistIdFromBinary(vGroup.front()->GetPersistId());
            for (size_t i = 1; i < vGroup.size(); ++i) {
                KxmObjectHeaderEx* pHeader = vGroup[i];
                pHeader->RegeneratePersistId();
                KxmObject* pObject = pHeader->GetObject();
                pObject->StorePersistIdFromObjHeaderToProperty(false);
                st_TellDuplicate(pzModelSession, MogDynamicCastImpl<KxmElement>(pObject), strFirst,
                                 MogPersistIdFromBinary(pHeader->GetPersistId()));
            }
        }
    });
}

void KxmHeaderManager::HoldHeader(KxmObjectHeader* pzHeader)
{
    KXU_GUARD("KxmHeaderManager::HoldHeader", [&] {
        KXU_ASSERT(pzHeader != NULL);
        if (HeaderManagerImpl* pImpl = HeaderManagerImpl::Get()) {
            const auto zLock = pImpl->Lock();
            pImpl->m_zHeld.insert(pzHeader);
        }
    });
}

bool KxmHeaderManager::ReleaseHeldHeader(KxmObjectHeader* pzHeader)
{
    return KXU_GUARD("KxmHeaderManager::ReleaseHeldHeader", [&] {
        KXU_ASSERT(pzHeader != NULL);
        HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
        if (pImpl == nullptr)
            return false;
        const auto zLock = pImpl->Lock();
        auto it = pImpl->m_zHeld.find(pzHeader);
        if (it == pImpl->m_zHeld.end())
            return false;
        pImpl->m_zHeld.erase(it);
        if (pImpl->m_zHeld.count(pzHeader) != 0 || pzHeader->GetObject() != nullptr)
            return false;
        // References still held keep the header; the last one releases it.
        if (pzHeader->GetCount() >= KxmObjectHeader::COUNT_STEP)
            return false;
        ReleaseHeader(pzHeader);
        return true;
    });
}

void KxmHeaderManager::ReleaseHeader(KxmObjectHeader* pzHeader)
{
    if (pzHeader == nullptr)
        return;
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr) {
        // After exit-time destruction of the manager: nothing can hold it.
        KxmObjectHeader::Delete(pzHeader);
        return;
    }
    const auto zLock = pImpl->Lock();
    if (pImpl->m_zHeld.count(pzHeader) != 0)
        return;
    if (pImpl->m_bDeferRelease)
        pImpl->m_vDeferred.push_back(pzHeader);
    else
        KxmObjectHeader::Delete(pzHeader);
}

void KxmHeaderManager::SetDeferHeaderRelease(bool bDefer)
{
    if (HeaderManagerImpl* pImpl = HeaderManagerImpl::Get()) {
        const auto zLock = pImpl->Lock();
        pImpl->m_bDeferRelease = bDefer;
    }
}

bool KxmHeaderManager::IsDeferHeaderRelease()
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr)
        return false;
    const auto zLock = pImpl->Lock();
    return pImpl->m_bDeferRelease;
}

void KxmHeaderManager::FreeDeferredHeaders()
{
    KXU_GUARD("KxmHeaderManager::FreeDeferredHeaders", [&] {
        if (HeaderManagerImpl* pImpl = HeaderManagerImpl::Get()) {
            const auto zLock = pImpl->Lock();
            pImpl->FreeDeferred();
        }
    });
}

uint64_t KxmHeaderManager::GetUuidMapEntryCount(const uint8_t* acUuid)
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr || acUuid == nullptr)
        return 0;
    const auto zLock = pImpl->Lock();
    return pImpl->m_zUuidMap.count(st_ToKey(acUuid));
}

bool KxmHeaderManager::IsHeldHeader(const KxmObjectHeader* pzHeader)
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr)
        return false;
    const auto zLock = pImpl->Lock();
    return pImpl->m_zHeld.count(const_cast<KxmObjectHeader*>(pzHeader)) != 0;
}

uint64_t KxmHeaderManager::GetDeferredHeaderCount()
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr)
        return 0;
    const auto zLock = pImpl->Lock();
    return pImpl->m_vDeferred.size();
}

void KxmHeaderManager::RefreshSessionForMoxInternalUse(KxmObjectHeader* pzHeader)
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr || pzHeader == nullptr)
        return;
    const auto zLock = pImpl->Lock();
    KxmModelSession* pSession = st_SessionOf(pzHeader);
    const KxmObjectHeaderEx* pHeaderEx = pzHeader->GetHeaderEx();
    if (pHeaderEx != nullptr && pHeaderEx->IsPersistIdValid()) {
        auto zRange = pImpl->m_zUuidMap.equal_range(st_ToKey(pHeaderEx->GetPersistId()));
        for (auto it = zRange.first; it != zRange.second; ++it) {
            if (it->second.m_pHeader == pzHeader)
                it->second.m_pSession = pSession;
        }
    }
    // A representation's header also stands for its unloaded elements.
    pImpl->ForEachUnloaded(pzHeader, [&](UuidMap::iterator it) {
        it->second.m_pSession = pSession;
        return ++it;
    });
}

void KxmHeaderManager::ForgetHeaderForMoxInternalUse(KxmObjectHeader* pzHeader)
{
    HeaderManagerImpl* pImpl = HeaderManagerImpl::Get();
    if (pImpl == nullptr)
        return;
    const auto zLock = pImpl->Lock();
    uint64_t nErased = 0;
    pImpl->ForEachUnloaded(pzHeader, [&](UuidMap::iterator it) {
        ++nErased;
        return pImpl->m_zUuidMap.erase(it);
    });
    pImpl->m_nUnloadedEntries -= nErased;
    pImpl->m_zUnloaded.erase(pzHeader);
    pImpl->m_zHeld.erase(pzHeader);
    pImpl->m_vDeferred.erase(std::remove(pImpl->m_vDeferred.begin(), pImpl->m_vDeferred.end(), pzHeader),
                             pImpl->m_vDeferred.end());
}

} // namespace mox
