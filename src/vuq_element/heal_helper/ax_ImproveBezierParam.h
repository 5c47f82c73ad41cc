// Piecewise Bezier geometry of trimmed surfaces and edges given knots that
// follow the geometry, and the largest gap between edge ends and their
// vertices in a volume.
#ifndef AX_IMPROVE_BEZIER_PARAM_H
#define AX_IMPROVE_BEZIER_PARAM_H

#include "hdr/ax_ElementRecord.h"

// 0 also when nothing needed changing (no Bezier form, one patch or
// segment, a degenerate curve); a reset that fails leaves the geometry.
// 1 null element; 11 tolerances; 12 the geometry; 13 the Bezier test; 14
// (15) the numbers; 21 the reset; 22 the replacement.
int ax_ImproveBezierSrfParam(AX_ELEMENT* pzTSur);
int ax_ImproveBezierCrvParam(AX_ELEMENT* pzEdge);

// Over the edges of the volume's faces, each measured once: the largest
// distance between an edge's start (end) point and its start (end)
// vertex; -1.0 without edges. 1 null output; 11 tolerances; 12 the walk;
// 13 an evaluation or a vertex position (*pdGap not written then).
int ax_GetMaxVtxEdgeGapInVol(AX_ELEMENT* pzVolume, double* pdGap);

#endif
