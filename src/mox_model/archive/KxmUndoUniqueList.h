// The undo manager's keep-alive list: counted references in the order they
// came, each object at most once.
#ifndef KXM_UNDO_UNIQUE_LIST_H
#define KXM_UNDO_UNIQUE_LIST_H

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstddef>
#include <list>
#include <map>

namespace mox {

class KxmObjectHeader;

class UniqueList {
public:
    typedef std::list<KxmSmartPtr<KxmObject>> List;
    typedef List::iterator iterator;

    UniqueList() = default;
    UniqueList(const UniqueList&) = delete;
    UniqueList& operator=(const UniqueList&) = delete;
    ~UniqueList() { clear(); }

    bool contains(const KxmObjectHeader* pHeader) const { return m_mapIndex.count(pHeader) != 0; }
    // False when the reference is null or its header is held already.
    bool push_back(const KxmSmartPtr<KxmObject>& pzObject);
    // Releases the entry's reference after it has left list and index;
    // throws "fatal error in UniqueList::erase" when the index lacks it.
    iterator erase(iterator it);
    // Releases the references, the oldest first.
    void clear();

    iterator begin() { return m_lstEntry.begin(); }
    iterator end() { return m_lstEntry.end(); }
    size_t size() const { return m_lstEntry.size(); }
    bool empty() const { return m_lstEntry.empty(); }

private:
    List m_lstEntry;
    std::map<const KxmObjectHeader*, iterator> m_mapIndex;
};

} // namespace mox

#endif
