// Points sampled along a loop, as the loop runs: the measures that the
// free-edge filling and the feature removals use to decide how to fill.
#ifndef AX_COLLECT_SAMPLE_POINTS_ON_LOOP_H
#define AX_COLLECT_SAMPLE_POINTS_ON_LOOP_H

#include "hdr/ax_ElementRecord.h"

// The edge curve of every uv-curve in loop order, sampled at its knot
// spans (its order's number of steps each), each curve's first point left
// out after the first curve: the loop's start point comes again last.
// *ppdPoint (x, y, z triples) from ax_calloc, the caller's (ax_free); null
// for a loop without uv-curves. 0; 1 null output; 11 the uv-curves; 12
// memory; 13 the sampling of a uv-curve (nothing is handed out).
int ax_CollectSamplePointsOnLoop(AX_ELEMENT* pzLoop, int* pnPoint, double** ppdPoint);

#endif
