// Union-find over keys that join as they are met (face ids, element
// handles ordered by element id, shells), where KtpDisjointSet needs a fixed
// range of indices. Lives for one operation of its caller.
#ifndef KTP_KEYED_DISJOINT_SET_H
#define KTP_KEYED_DISJOINT_SET_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Two keys are one key when neither comes before the other under TLess.
template <class TKey, class TLess = std::less<TKey>>
class KtpKeyedDisjointSet {
public:
    KtpKeyedDisjointSet() = default;
    KtpKeyedDisjointSet(const KtpKeyedDisjointSet&) = delete;
    KtpKeyedDisjointSet& operator=(const KtpKeyedDisjointSet&) = delete;
    virtual ~KtpKeyedDisjointSet() = default;

    // An absent key becomes a set of its own.
    void Add(const TKey& key)
    {
        if (m_zParent.find(key) == m_zParent.end()) {
            m_zParent.emplace(key, key);
            m_zRank.emplace(key, 1);
        }
    }

    // The root of the key's set, adding an absent key; the path is
    // compressed.
    TKey Find(const TKey& key)
    {
        auto it = m_zParent.find(key);
        if (it == m_zParent.end()) {
            Add(key);
            return key;
        }
        if (Same(it->second, key))
            return it->second;
        const TKey root = Find(it->second);
        it->second = root;
        return root;
    }

    // Joins the sets of a and b; on equal ranks b's root survives.
    void Unite(const TKey& a, const TKey& b)
    {
        const TKey ra = Find(a);
        const TKey rb = Find(b);
        if (Same(ra, rb))
            return;
        uint64_t& uRankA = m_zRank[ra];
        uint64_t& uRankB = m_zRank[rb];
        if (uRankA > uRankB) {
            m_zParent[rb] = ra;
        } else {
            m_zParent[ra] = rb;
            if (uRankA == uRankB)
                ++uRankB;
        }
    }

    // One list per set in the order of the roots, members in key order; the
    // output's earlier contents are replaced.
    void GetGroups(std::vector<std::vector<TKey>>& vvGroups)
    {
        std::map<TKey, std::vector<TKey>, TLess> zByRoot;
        for (auto& z : m_zParent)
            zByRoot[Find(z.first)].push_back(z.first);
        vvGroups.assign(zByRoot.size(), std::vector<TKey>());
        size_t k = 0;
        for (auto& z : zByRoot)
            vvGroups[k++] = std::move(z.second);
    }

private:
    static bool Same(const TKey& a, const TKey& b)
    {
        const TLess less;
        return !less(a, b) && !less(b, a);
    }

    // A root is its own parent.
    std::map<TKey, TKey, TLess> m_zParent;
    // Read at roots only.
    std::map<TKey, uint64_t, TLess> m_zRank;
};

#endif
