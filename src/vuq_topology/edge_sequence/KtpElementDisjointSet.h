// Union-find over element handles, keyed and ordered by element id, for
// grouping elements that some pairwise relation joins (faces across smooth
// edges, for one). Built per call and never shared.
#ifndef KTP_ELEMENT_DISJOINT_SET_H
#define KTP_ELEMENT_DISJOINT_SET_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/ax_ElementType.h"

#include <cstdint>
#include <map>
#include <vector>

// Orders handles by element id alone (a null handle as -1): two handles of
// one id are one key, so no result depends on addresses.
struct KtpElementIdLess {
    static int32_t IdOf(const AX_ELEMENT* p)
    {
        int32_t iId = -1;
        if (p == nullptr || ax_getidx(p, &iId) != 0)
            return -1;
        return iId;
    }
    bool operator()(const AX_ELEMENT* a, const AX_ELEMENT* b) const { return IdOf(a) < IdOf(b); }
};

template <class TElement = AX_ELEMENT*, class TLess = KtpElementIdLess>
class KtpElementDisjointSet {
public:
    KtpElementDisjointSet() = default;
    KtpElementDisjointSet(const KtpElementDisjointSet&) = delete;
    KtpElementDisjointSet& operator=(const KtpElementDisjointSet&) = delete;
    ~KtpElementDisjointSet()
    {
        m_zParent.clear();
        m_zRank.clear();
    }

    // The root of the element's set; an element not met before becomes a
    // set of its own.
    TElement Find(TElement x)
    {
        auto it = m_zParent.find(x);
        if (it == m_zParent.end()) {
            m_zParent.emplace(x, x);
            m_zRank.emplace(x, 1);
            return x;
        }
        if (Same(it->second, x))
            return x;
        // Full path compression: every element on the way points at the root.
        const TElement root = Find(it->second);
        it->second = root;
        return root;
    }

    // Joins the sets of a and b; with equal ranks b's root stays the root.
    void Unite(TElement a, TElement b)
    {
        const TElement ra = Find(a);
        const TElement rb = Find(b);
        if (Same(ra, rb))
            return;
        uint64_t& uRankA = m_zRank[ra];
        uint64_t& uRankB = m_zRank[rb];
        if (uRankB < uRankA) {
            m_zParent[rb] = ra;
        } else {
            m_zParent[ra] = rb;
            if (uRankA == uRankB)
                ++uRankB;
        }
    }

    // The sets, in ascending order of their roots, each in ascending order.
    void GetGroups(std::vector<std::vector<TElement>>& vvGroups)
    {
        std::map<TElement, std::vector<TElement>, TLess> zByRoot;
        for (auto& z : m_zParent)
            zByRoot[Find(z.first)].push_back(z.first);
        vvGroups.clear();
        vvGroups.reserve(zByRoot.size());
        for (auto& z : zByRoot)
            vvGroups.push_back(std::move(z.second));
    }

private:
    static bool Same(const TElement& a, const TElement& b)
    {
        const TLess less;
        return !less(a, b) && !less(b, a);
    }

    std::map<TElement, TElement, TLess> m_zParent;
    std::map<TElement, uint64_t, TLess> m_zRank;
};

#endif
