// Sets and maps of counted element references keyed by object identity
// that iterate in first-insertion order, so that no result follows
// addresses; the map form keeps the first value given for a key.
#ifndef KEL_ORDERED_ELEMENT_SET_H
#define KEL_ORDERED_ELEMENT_SET_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vuq {

// Counted element references, each once by header identity, in
// first-insertion order. The identity set only answers membership; the
// list alone gives the order.
template <class T>
class KelOrderedElementSet {
public:
    using Items = std::vector<mox::KxmSmartPtr<T>>;

    // False when the element was there already or is null (nothing to hold).
    bool Insert(const mox::KxmSmartPtr<T>& pz)
    {
        if (pz.IsNull() || !m_setIdentity.insert(pz.GetIdentity()).second)
            return false;
        m_vecOrder.push_back(pz);
        return true;
    }
    template <class U>
    bool Contains(const mox::KxmSmartPtr<U>& pz) const
    {
        return !pz.IsNull() && m_setIdentity.count(pz.GetIdentity()) != 0;
    }
    // The other's elements not yet here, appended in the other's order.
    void InsertAll(const KelOrderedElementSet& zOther)
    {
        for (const mox::KxmSmartPtr<T>& pz : zOther.m_vecOrder)
            Insert(pz);
    }

    typename Items::const_iterator begin() const { return m_vecOrder.begin(); }
    typename Items::const_iterator end() const { return m_vecOrder.end(); }
    std::size_t size() const { return m_vecOrder.size(); }
    bool empty() const { return m_vecOrder.empty(); }
    const Items& List() const { return m_vecOrder; }

private:
    std::unordered_set<const mox::KxmObjectHeader*> m_setIdentity;
    Items m_vecOrder;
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
