// Merging vertices that lie closer than a tolerance, so that edges ending at
// one point share one vertex. In a group of mutually close vertices the one
// with the largest id survives and takes the others' edges and attributes,
// except that a vertex with any other forbid-change mark survives over the
// unmarked ones, so that a merge never moves it. A vertex with a
// forbid-change mark of forbid type 1 takes no part; a vertex listed twice
// takes part once.
#ifndef AX_MERGE_IDENTICAL_VERTICES_H
#define AX_MERGE_IDENTICAL_VERTICES_H

#include "hdr/ax_ElementRecord.h"

// A negative dTolerance is model tolerance 0. Two vertices merge when their
// distance is below the tolerance. bRepeat 0 runs one pass without
// refinement; otherwise passes with refinement of merged vertices (those
// moved further than model tolerance 2) run until no vertex disappears; a
// list where nothing merges leaves the body exactly as it was.
// bProgress asks for progress reports.
//
// One pass: 0; 1 a null list with a positive count ("NULL pointer") or a
// negative count; 2, 3, 4 model tolerance 0, 1 or 2 unreadable; 11, 12
// ax_GetVertexGeometry; 13 the grid (2 "grid width is too narrow": model
// tolerance 1 above the cell size); 14 allocation; 21 a merge or a
// refinement failed; 22 an id unreadable. With bRepeat set any failure
// gives 99. Merges done before a failure stay.
int ax_MergeIdenticalVertices2(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex, int bRepeat,
                               int bProgress);
// ax_MergeIdenticalVertices2 with bRepeat 1.
int ax_MergeIdenticalVertices(double dTolerance, int nVertex, AX_ELEMENT* const* apzVertex, int bProgress);

#endif
