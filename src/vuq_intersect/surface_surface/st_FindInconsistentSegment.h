// Where the leaves on the two sides of one split line of the patch tree
// classify the same stretch of the line differently. The pieces of leaf
// boundary lying on the line are kept per side, in the order the tree walk
// met them (along the line).
#ifndef ST_FIND_INCONSISTENT_SEGMENT_H
#define ST_FIND_INCONSISTENT_SEGMENT_H

#include <cstdint>
#include <vector>

namespace vuq {

// A leaf boundary lying on a split line: its stretch of the line (in root
// parameters), the dividing node of the leaf and the boundary's class (-1
// when unclassified).
struct KitSsi2BoundarySegment {
    double m_dStart;
    double m_dEnd;
    int32_t m_iLeaf;
    int32_t m_eClass;
};

// A stretch of a split line over which the upper-side segment m_iUpper and
// the lower-side segment m_iLower (indices into their lists) disagree.
struct KitSsi2InconsistentSegment {
    int32_t m_iUpper;
    int32_t m_iLower;
    double m_dStart;
    double m_dEnd;
};

// Sweeps both lists along the line and appends to *pvzOut every stretch
// longer than dTol over which both sides have a segment of a class 0..3 and
// the classes differ. Unclassified and need-subdivide segments never count.
void st_FindInconsistentSegment(double dTol, const std::vector<KitSsi2BoundarySegment>& vzUpper,
                                const std::vector<KitSsi2BoundarySegment>& vzLower,
                                std::vector<KitSsi2InconsistentSegment>* pvzOut);

} // namespace vuq

#endif
