// Merging those of a set of vertices that coincide once they are put onto a
// surface, so that vertices differing only in their distance from a face's
// surface become one.
#ifndef AX_MERGE_IDENTICAL_VERTICES_IN_2D_H
#define AX_MERGE_IDENTICAL_VERTICES_IN_2D_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Every vertex farther than the coincidence tolerance from the surface is
// moved onto its foot point, the vertices then within dTolerance of each
// other are merged in one pass (ax_MergeIdenticalVertices2), and every
// vertex that survives gets back the coordinates it had before the call,
// also when a step failed. 0; the merge's code when it failed; 99 when a
// step before it failed.
int ax_MergeIdenticalVerticesIn2D(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex,
                                  NF_SURFACE* pzSurface);

#endif
