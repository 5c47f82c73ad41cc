#include "mox_model/archive/KxmUndoUniqueList.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuException.h"

#include <utility>

namespace mox {

bool UniqueList::push_back(const KxmSmartPtr<KxmObject>& pzObject)
{
    const KxmObjectHeader* pHeader = pzObject.GetObjectHeader();
    if (pHeader == nullptr || contains(pHeader))
        return false;
    m_lstEntry.push_back(pzObject);
    m_mapIndex[pHeader] = std::prev(m_lstEntry.end());
    return true;
}

UniqueList::iterator UniqueList::erase(iterator it)
{
    auto itIndex = m_mapIndex.find(it->GetObjectHeader());
    if (itIndex == m_mapIndex.end() || itIndex->second != it)
        KXU_THROW("fatal error in UniqueList::erase");
    // The release may delete the object and run arbitrary code: the entry
    // is gone from both containers before it happens.
    KxmSmartPtr<KxmObject> pzReleased = std::move(*it);
    m_mapIndex.erase(itIndex);
    iterator itNext = m_lstEntry.erase(it);
    pzReleased.Release();
    return itNext;
}

void UniqueList::clear()
{
    while (!m_lstEntry.empty())
        erase(m_lstEntry.begin());
}

} // namespace mox
