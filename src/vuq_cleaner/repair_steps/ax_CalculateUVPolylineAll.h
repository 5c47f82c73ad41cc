// UV curves as polylines: every uv-curve of a face without usable 2D
// geometry gets the order-2 curve through the surface parameters of sample
// points of its edge's curve, and the face's loops are then directed.
#ifndef AX_CALCULATE_UV_POLYLINE_ALL_H
#define AX_CALCULATE_UV_POLYLINE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_CalculateUVPolylineAll();
// Every face of the body with MAINTAIN_FACE_DIR as loop-direction mode,
// progress 0 to 100. 0; 1 null body; else the walk's code; 99 exception.
int ax_CalculateUVPolylineInBody(AX_ELEMENT* pzBody);
// The face's uv-curves, then its loop directions. 0; -100 a face marked
// forbid-change (left as it is); 1 the loop walk; 2 the loop direction; 3
// the mark cannot be read; 99 exception.
int ax_CalculateUVPolyline(AX_ELEMENT* pzFace, int iMaintain);
// The loop's uv-curves. 0, or the walk's code.
int st_CheckUvcInLoop(AX_ELEMENT* pzLoop);
// 0 done or left alone (degenerate, or with a 2D curve of status 1); -100 a
// forbid-change uv-curve that needs a polyline; 1 tolerances; 2 the
// degenerate test; 3 geometry status; 4 the 2D geometry; 5 its removal; 6
// the forbid-change mark; 11 the edge's curve; 12 the face's surface; 21 the
// projected points; 22 the polyline; 23 attaching it; 99 exception.
int st_CheckOneUvc(AX_ELEMENT* pzUvc);
// *ppzCurve (the caller's) the order-2 curve through the n parameter
// points (u, v pairs). 0; 1 memory, too few points or the interpolation.
int st_CreateUVCrvFromPnt(const double adTol[3], int32_t n, const double* adUv, NW_CURVE** ppzCurve);

#endif
