// Union-find over the indices 0 .. n-1: callers number what they group
// (inner loops of a face, faces, mesh elements), join indices pairwise and
// ask for the groups. A value class with no link to the model.
#ifndef KTP_DISJOINT_SET_H
#define KTP_DISJOINT_SET_H

#include <cstdint>
#include <vector>

class KtpDisjointSet {
public:
    // Every index is a set of its own; n may be 0.
    explicit KtpDisjointSet(int n);
    virtual ~KtpDisjointSet() = default;

    // The root of i's set; the path from i is compressed. An index out of
    // range raises std::out_of_range.
    int Find(int i);
    // Joins the sets of i and j (union by rank; on equal ranks j's root
    // survives).
    void Unite(int i, int j);
    bool IsSameGroup(int i, int j);
    // One list per set, ordered by root index, members ascending; the
    // output's earlier contents are replaced.
    void GetGroups(std::vector<std::vector<int>>& vvGroups);

private:
    // For a root minus its set size, otherwise the parent index.
    std::vector<int32_t> m_viParent;
    // An upper bound of the tree height below a root.
    std::vector<int32_t> m_viRank;
};

#endif
