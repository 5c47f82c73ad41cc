// The loop's boundary segments in an R-tree of uv boxes.
#ifndef TESSELLATOR_MESHING_QVSEGMENTRTREE_H
#define TESSELLATOR_MESHING_QVSEGMENTRTREE_H

#include "hdr/BoostGeometryIndex.h"

#include <utility>

namespace QvTess {

struct TessPoint;

using UvRtreePoint = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using UvRtreeBox = boost::geometry::model::box<UvRtreePoint>;

// The box of one boundary segment and the segment's first point.
using SegmentRtreeValue = std::pair<UvRtreeBox, TessPoint*>;

using SegmentRtree = boost::geometry::index::rtree<SegmentRtreeValue, boost::geometry::index::quadratic<16>>;

inline UvRtreeBox MakeUvRtreeBox(double dUMin, double dVMin, double dUMax, double dVMax)
{
    return UvRtreeBox(UvRtreePoint(dUMin, dVMin), UvRtreePoint(dUMax, dVMax));
}

// Calls fn for each value whose box meets the query box, boundaries
// included, until fn answers true; answers whether it did. The tree's order
// of values is its own: callers ask whether any value answers, or count.
template <class Fn>
bool AnySegmentInBox(const SegmentRtree& tree, double dUMin, double dVMin, double dUMax, double dVMax, Fn fn)
{
    // Once one value answered, the rest are passed over unseen; nothing is
    // collected.
    bool bFound = false;
    struct Discard {
        Discard& operator*() { return *this; }
        Discard& operator++() { return *this; }
        Discard& operator++(int) { return *this; }
        Discard& operator=(const SegmentRtreeValue&) { return *this; }
    };
    tree.query(boost::geometry::index::intersects(MakeUvRtreeBox(dUMin, dVMin, dUMax, dVMax)) &&
                   boost::geometry::index::satisfies([&](const SegmentRtreeValue& z) {
                       if (!bFound && fn(z))
                           bFound = true;
                       return false;
                   }),
               Discard());
    return bFound;
}

}  // namespace QvTess

#endif
