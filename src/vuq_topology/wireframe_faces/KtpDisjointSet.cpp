/*
 * Keeps a partition of the indices in two arrays: a lookup walks to the root and flattens its
 * path, a union hangs the root of lower rank under the other, and the groups come from looking up
 * each index in turn.
 */
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include <cstddef>
#include <map>
#include <utility>

KtpDisjointSet::KtpDisjointSet(int n)
    : m_viParent(static_cast<size_t>(n > 0 ? n : 0), -1), m_viRank(static_cast<size_t>(n > 0 ? n : 0), 0)
{
}

int KtpDisjointSet::Find(int i)
{
    // A negative index converts to a huge one, which the bounds-tested
    // access refuses as out of range.
    int32_t& iParent = m_viParent.at(static_cast<size_t>(i));
    if (iParent < 0)
        return i;
    iParent = Find(iParent);
    return iParent;
}

void KtpDisjointSet::Unite(int i, int j)
{
    // Both lookups come before any link is made, so an index out of range throws with the sets
    // unjoined.
    const int ri = Find(i);
    const int rj = Find(j);
    if (ri == rj)
        return;
    const size_t si = static_cast<size_t>(ri), sj = static_cast<size_t>(rj);
    if (m_viRank[si] > m_viRank[sj]) {
        // Roots hold negated sizes, so -2 and -1 add up to -3; add before the child's entry is
        // overwritten.
        m_viParent[si] += m_viParent[sj];
        m_viParent[sj] = ri;
    } else {
        m_viParent[sj] += m_viParent[si];
        m_viParent[si] = rj;
        if (m_viRank[si] == m_viRank[sj])
            ++m_viRank[sj];
    }
}

bool KtpDisjointSet::IsSameGroup(int i, int j)
{
    const int ri = Find(i);
    return ri == Find(j);
}

void KtpDisjointSet::GetGroups(std::vector<std::vector<int>>& vvGroups)
{
    std::map<int, std::vector<int>> zByRoot;
    const int n = static_cast<int>(m_viParent.size());
    for (int i = 0; i < n; ++i)
        zByRoot[Find(i)].push_back(i);
    vvGroups.assign(zByRoot.size(), std::vector<int>());
    size_t k = 0;
    for (auto& z : zByRoot)
        vvGroups[k++] = std::move(z.second);
}
