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

}  // namespace QvTess

#endif
