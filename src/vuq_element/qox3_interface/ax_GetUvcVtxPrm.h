// The surface parameter of the vertex at which a uv-curve starts or ends,
// on the surface of the uv-curve's face: read from the vertex-surface gap
// mark of the pair (computed and stored when there is none yet), and, for
// the start, brought to the uv-curve's side of a seam.
#ifndef AX_GET_UVC_VTX_PRM_H
#define AX_GET_UVC_VTX_PRM_H

#include "hdr/ax_ElementRecord.h"

// End flag: the start or the end vertex of the uv-curve's edge.
enum : int { AX_UVC_START_VERTEX = 1, AX_UVC_END_VERTEX = 2 };

// adParam (u, v); *pdGap (may be null) the vertex's distance from the
// surface. 0; 1 no edge (also a null handle, one of no live uv-curve, or
// a null adParam: "NULL pointer"); 2 no start vertex; 3 no end vertex; 4
// "Illegal start-end flag"; 11 no loop; 12 no face; 21 the gap mark cannot
// be read; 22 it cannot be computed.
int ax_GetUvcVtxPrm(AX_ELEMENT* pzUvc, int iEndFlag, double adParam[2], double* pdGap);
// ax_GetUvcVtxPrm with the start vertex.
int ax_GetUvcStartVtxPrm(AX_ELEMENT* pzUvc, double adParam[2]);
// The start parameter on the uv-curve's side of the seam: in a direction
// in which the surface is closed or periodic, a uv-curve on the start or
// end boundary of that direction takes the boundary's value, any other
// with 2D geometry the value of its 2D curve's start. adParam is written
// only on success. 0; 5 no model tolerances; 11 ax_GetUvcVtxPrm failed
// (or a null adParam); 12 the seam side could not be had (logged with its
// own code: 5 trimmed surface, 6 its surface, 11 closedness, 21/22 u
// range, 23 2D curve, 24 its start point, 31 to 34 the same in v).
int ax_GetUvcStartVtxPrmMod(AX_ELEMENT* pzUvc, double adParam[2]);

#endif
