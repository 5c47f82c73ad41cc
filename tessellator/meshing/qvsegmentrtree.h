// The loop's boundary segments in an R-tree of uv boxes.
#ifndef TESSELLATOR_MESHING_QVSEGMENTRTREE_H
#define TESSELLATOR_MESHING_QVSEGMENTRTREE_H

#include "hdr/BoostGeometryIndex.h"

#include <iterator>
#include <utility>
#include <vector>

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

// The values whose boxes meet the query box, boundaries included.
inline std::vector<SegmentRtreeValue> QuerySegmentRtree(const SegmentRtree& tree, double dUMin, double dVMin,
                                                        double dUMax, double dVMax)
{
    std::vector<SegmentRtreeValue> vHits;
    tree.query(boost::geometry::index::intersects(MakeUvRtreeBox(dUMin, dVMin, dUMax, dVMax)),
               std::back_inserter(vHits));
    return vHits;
}

}  // namespace QvTess

#endif
