// The pairs of a pairwise item that can meet, found through a box tree
// instead of every pair: for each box the boxes that come within a margin
// of it, or of another box. An item keeps its own exact test and its pair order; the tree only
// leaves out pairs that test cannot accept, so its findings stay the same.
#ifndef ST_BOX_NEIGHBOURS_H
#define ST_BOX_NEIGHBOURS_H

#include <cstddef>
#include <memory>
#include <vector>

class StBoxNeighbours {
public:
    // Six doubles per box: minimum x, y, z, then maximum x, y, z. A box
    // that is empty (a minimum above its maximum) or holds a value that is
    // not sane is taken as unknown: it meets every box.
    explicit StBoxNeighbours(const std::vector<double>& vdBox);
    ~StBoxNeighbours();
    StBoxNeighbours(const StBoxNeighbours&) = delete;
    StBoxNeighbours& operator=(const StBoxNeighbours&) = delete;

    // The boxes other than i whose closed intervals on all three axes meet
    // those of box i widened by dMargin, in ascending order.
    std::vector<size_t> Of(size_t i, double dMargin) const;
    // The same for any box (an unknown one meets every box); none left out.
    std::vector<size_t> Meeting(const double adBox[6], double dMargin) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_pzTree;
};

#endif
