// A set of counted element references keyed by object identity that
// iterates in first-insertion order, so that no result follows addresses;
// the map form keeps the first value given for a key.
#ifndef KEL_ORDERED_ELEMENT_SET_H
#define KEL_ORDERED_ELEMENT_SET_H

#include "mox_model/object/KxmSmartPtr.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vuq {

template <class T>
class KelOrderedElementSet {
public:
    // False when the element was there already (nothing changes).
    bool Insert(const mox::KxmSmartPtr<T>& pz)
    {
        if (!m_setKey.insert(pz.GetIdentity()).second)
            return false;
        m_vpz.push_back(pz);
        return true;
    }
    template <class U>
    bool Contains(const mox::KxmSmartPtr<U>& pz) const
    {
        return m_setKey.count(pz.GetIdentity()) != 0;
    }
    bool Empty() const { return m_vpz.empty(); }
    size_t Size() const { return m_vpz.size(); }
    const std::vector<mox::KxmSmartPtr<T>>& List() const { return m_vpz; }

private:
    std::unordered_set<const void*> m_setKey;
    std::vector<mox::KxmSmartPtr<T>> m_vpz;
};

template <class K, class V>
class KelOrderedElementMap {
public:
    bool Insert(const mox::KxmSmartPtr<K>& pzKey, const mox::KxmSmartPtr<V>& pzValue)
    {
        if (!m_mapKey.emplace(pzKey.GetIdentity(), m_v.size()).second)
            return false;
        m_v.emplace_back(pzKey, pzValue);
        return true;
    }
    const std::vector<std::pair<mox::KxmSmartPtr<K>, mox::KxmSmartPtr<V>>>& List() const { return m_v; }

private:
    std::unordered_map<const void*, size_t> m_mapKey;
    std::vector<std::pair<mox::KxmSmartPtr<K>, mox::KxmSmartPtr<V>>> m_v;
};

} // namespace vuq

#endif
