// The knot-table and control-point positions that survive when short spans,
// made separate Bezier pieces, are collapsed onto the pieces before them;
// shared by the curve and the surface short-span removals.
#ifndef GR_COMPACT_SHORT_SPANS_H
#define GR_COMPACT_SHORT_SPANS_H

#include <cstdint>
#include <vector>

// k: order; nT knots and nQ control points of the table; vFirst: ascending
// first table positions of the removed spans' start knots (each raised to
// multiplicity k - 1). Each removed span gives up its start knot (its end
// knot when it starts the table) and the k - 1 points after its start
// point; a removed run of two or more spans that reaches the end
// (bReachesEnd) gives up its start point instead of the end point. The kept
// knot and point positions, in order.
void gr_CompactShortSpans(int32_t k, int32_t nT, int32_t nQ, const std::vector<int32_t>& vFirst, bool bReachesEnd,
                          std::vector<int32_t>& vKnotKept, std::vector<int32_t>& vPointKept);

#endif
