// A keyed collection that remembers the order of insertion. Keys are unique:
// adding a key again changes nothing.
#ifndef QV_MAP_VECTOR_H
#define QV_MAP_VECTOR_H

#include "file-package/QvFilePackageGuard.h"

#include <map>
#include <string>
#include <vector>

namespace QvFilePackageUtil {

template <class V>
class MapVector {
public:
    // False when the key is present; it keeps its first value.
    bool Add(const std::string& strKey, const V& value)
    {
        if (!m_mapValues.emplace(strKey, value).second)
            return false;
        m_vecKeys.push_back(strKey);
        return true;
    }
    bool Contains(const std::string& strKey) const { return m_mapValues.count(strKey) != 0; }
    // Raises 112 for an unknown key.
    const V& GetValue(const std::string& strKey) const
    {
        const auto it = m_mapValues.find(strKey);
        if (it == m_mapValues.end())
            QvRaise(QVFP_RC_NO_KEY, "MapVector::GetValue", "");
        return it->second;
    }
    size_t GetCount() const { return m_vecKeys.size(); }
    // std::out_of_range beyond the end.
    const std::string& GetKey(size_t i) const { return m_vecKeys.at(i); }

private:
    std::vector<std::string> m_vecKeys;
    std::map<std::string, V> m_mapValues;
};

} // namespace QvFilePackageUtil

#endif
