// Free edges of a polygon set (edges of exactly one polygon) chained into
// closed loops or into sequences between branch and end points, as lists
// of the set's 1-based vertex numbers. The results are appended to the
// output. False means the edges did not form what was asked for; the
// reason is on the error stack.
#ifndef KXM_HANDLE_POLYGON_SET_H
#define KXM_HANDLE_POLYGON_SET_H

#include <cstdint>
#include <vector>

namespace mox {

class KxmPolygonSet;

// Region: polygon numbers, or null for every polygon. With bIgnoreDir false
// the loops follow the polygons' direction.
bool MogGetFreeEdgeLoopsOfRegionInPolygonSet(const KxmPolygonSet* pzPolySet, const std::vector<int64_t>* pviRegion,
                                             bool bIgnoreDir, std::vector<std::vector<uint64_t>>* pvviVertex);
bool MogGetFreeEdgeLoopsOfPolygonSet(const KxmPolygonSet* pzPolySet, bool bIgnoreDir,
                                     std::vector<std::vector<uint64_t>>* pvviVertex);
// Ignores direction and allows branch points; *pbFoundNonManiEdge becomes
// 1 when an edge is used by more than two polygons.
bool MogGetFreeEdgeSequencesOfPolygonSet(const KxmPolygonSet* pzPolySet, std::vector<std::vector<uint64_t>>* pvviVertex,
                                         int32_t* pbFoundNonManiEdge);

} // namespace mox

#endif
