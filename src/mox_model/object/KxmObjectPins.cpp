/*
 * Counts the extra pins of each header in one mutex-guarded map, where a missing entry means zero.
 */
#include "mox_model/object/KxmObjectPins.h"

#include "mox_model/object/KxmObjectHeader.h"

#include <map>
#include <mutex>

namespace mox {

namespace {

std::mutex s_zNestedMutex;
std::map<const KxmObjectHeader*, uint32_t> s_mnNested;

} // namespace

uint32_t KxmNestedPinCount(const KxmObjectHeader* pHeader)
{
    std::lock_guard<std::mutex> zHold(s_zNestedMutex);
    const auto it = s_mnNested.find(pHeader);
    return it == s_mnNested.end() ? 0u : it->second;
}

uint32_t KxmPinCount(const KxmObjectHeader* pHeader)
{
    return (pHeader->IsLocked() ? 1u : 0u) + KxmNestedPinCount(pHeader);
}

void KxmAddNestedPin(KxmObjectHeader* pHeader)
{
    std::lock_guard<std::mutex> zHold(s_zNestedMutex);
    // A first nested pin creates its entry at 0 and raises it to 1.
    ++s_mnNested[pHeader];
    pHeader->AddReference();
}

bool KxmDropNestedPin(KxmObjectHeader* pHeader)
{
    {
        std::lock_guard<std::mutex> zHold(s_zNestedMutex);
        const auto it = s_mnNested.find(pHeader);
        if (it == s_mnNested.end())
            return false;
        if (--it->second == 0)
            s_mnNested.erase(it);
    }
    // Released outside the lock: a release can run deletion code, and calling back into these
    // functions would deadlock on the non-recursive mutex.
    pHeader->ReleaseReference(KxmObjectHeader::KIND_SMART_PTR);
    return true;
}

} // namespace mox
