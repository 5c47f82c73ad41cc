// Shrinking the analytic base surface of a face when it is far larger than
// the face: kinds bit 0 asks for planes (fitted to their faces), bit 1 for
// cones (more than 1000 times the faces' extent along the generator: the
// seam adjusted first when asked, then the base surface trimmed to the
// face, or with iTrim 0 a new height range). Other surfaces are left
// alone. When the model asks to keep full-boundary faces, a plane under a
// face that runs along a whole side of it is fitted only when the edges
// there are sound.
#ifndef AX_TRIMTOOLARGEANALYTICSRF3_H
#define AX_TRIMTOOLARGEANALYTICSRF3_H

#include "hdr/ax_ElementRecord.h"

// 0 when nothing was needed or the surface was changed; 10 to 12 the
// trimmed surface, surface, type; 13 the calculation tolerances; 21, 22
// the plane; 23 to 28 the cone.
int ax_TrimTooLargeAnalyticSrf3(AX_ELEMENT* pzFace, int iMode, int iOption, int iAdjustSeam,
                                const int aiSeamOptions[3]);
int ax_TrimTooLargeAnalyticSrf2(AX_ELEMENT* pzFace, int iMode, int iOption);
int ax_TrimTooLargeAnalyticSrf(AX_ELEMENT* pzFace, int iMode);

// The extent of the cone's surface along its generator (min, max of the
// signed distance from the apex); 0; -1 not a cone; 10, 11 "Too large
// apxang."; 21 the analytic form.
int st_GetSurfaceRange(const double adTol[3], AX_ELEMENT* pzTSur, double* pdMin, double* pdMax);
// The same for the control points of the curves of the trimmed surface's
// faces; -1 nothing measured.
int st_GetFaceRange(const double adTol[3], AX_ELEMENT* pzTSur, double* pdMin, double* pdMax);

// *pbModify 0 when a face on the trimmed surface has a uv curve along a
// whole side of the surface whose edge is bad (hl_IsBadEdge4 or
// hl_IsBadFreeEdge) or has a vertex farther than the fitting tolerance from
// the surfaces of its faces; else 1. 0; 1 null output; 2 the faces; 11 the
// boundary uv curves; 12, 13 the edge and its uv-curve count; 14, 15 the
// edge tests; 21 to 23 the vertices and their gaps.
int st_CheckIfPlaneShouldBeModified(const double adTol[3], AX_ELEMENT* pzTSur, int* pbModify);

#endif
