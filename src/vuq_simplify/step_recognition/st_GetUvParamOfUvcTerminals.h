// Parameters along the boundary of a face: the uv points where a uv-curve
// begins in its loop, where it ends and its middle, and the uv points of the
// uv-curves of a face that lie on an edge chain.
#ifndef ST_GET_UV_PARAM_OF_UVC_TERMINALS_H
#define ST_GET_UV_PARAM_OF_UVC_TERMINALS_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// aadUv the first point (where the uv-curve begins in its loop) and the
// last, adMiddle the point at the mean parameter, each clamped into the
// surface's range; each output may be null and is written only when all
// three points were had. 0; 10 tolerances, 20 face, 30 2D curve, 31 "cannot
// get precise uv curve", 35 start and 36 end parameter, 40 direction flag,
// 50 surface, 55 surface range, 60 evaluation.
int st_GetUvParamOfUvcTerminals(AX_ELEMENT* pzUvc, double aadUv[2][2], double adMiddle[2]);

// Appends, for each non-degenerate uv-curve of the face on an edge of the
// chain, in loop order: u, v at its edge's start vertex, their means with
// the end's, u, v at the end vertex. 0; 10 loops, 20 uv-curves, 25
// degenerate flag, 30 edge, 50 start and 60 end uv (what was appended
// stays).
int st_CollectParamAlongEdgeChain(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vChain,
                                  std::vector<double>* pvParam);

#endif
