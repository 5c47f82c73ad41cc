// Extension of a face's surface until it reaches a shell (a set of faces it
// is meant to meet), by a given length or by one measured from the outer
// loops of the shell's faces; how far a curve runs beyond a surface; and
// the length a surface must grow to reach UV curves of other faces,
// estimated from rough sample points.
#ifndef AX_SHELL_EXTENSION_EXTEND_SURFACE_TO_SHELL_H
#define AX_SHELL_EXTENSION_EXTEND_SURFACE_TO_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

// apzEdge: edges of the face out of which a one-sided extension grows;
// apzShellFace: the faces to reach. dLength below model tolerance 0
// measures the length itself from the shell faces' first loops (1.5 times
// the farthest overhang); otherwise the surface grows by dLength.
// bAllDirection extends on all sides, else beyond the edges only;
// iExtendMode goes to the extension routines; bRetrim re-trims the surface
// to the face first. 0; 99 (logged).
int ax_ExtendSurfaceToShell(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nShellFace,
                            AX_ELEMENT* const* apzShellFace, double dLength, int bAllDirection, int iExtendMode,
                            int bRetrim);

// Extends the surface in each parameter direction by what the shell faces'
// loops need there; *pbEnough (may be null) 1 when afterwards no point of
// those loops lies beyond the surface. 0; 99.
int ax_ExtendUnderlyingSurfaceEachDirectionEnough(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                                  int nShellFace, AX_ELEMENT* const* apzShellFace,
                                                  int iExtendMode, int* pbEnough);

// The largest distance by which the curve's Greville points lie beyond the
// surface's boundary, -1 when none projects onto it. 0; 99 (also a null
// pdDist).
int ax_GetCurveDistOutOfSurface(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double* pdDist);

// A rough sample of a UV curve: the point, its (u, v) on the face's surface
// and the unit surface normal there.
struct AX_ROUGH_SAMPLE_POINT {
    double adPoint[3];
    double adUv[2];
    double adNormal[3];
};
using AX_ROUGH_SAMPLE_POINTS = std::vector<AX_ROUGH_SAMPLE_POINT>;

// The length by which the face's surface must grow out of its edges apzEdge
// to reach the UV curves apzUvc of other faces; *pdLength -1 when no UV
// curve gives one. 0; 99.
int ax_GetExtendSurfaceLengthToUvcs(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nUvc,
                                    AX_ELEMENT* const* apzUvc, double* pdLength);

// The rough samples of the face's UV curve of each edge, in edge order;
// *pvzPoint is replaced. 0; 99.
int ax_GetSamplePointsOnEdgesRough(const double adTol[3], AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                   AX_ROUGH_SAMPLE_POINTS* pvzPoint);

// One sample per Greville abscissa of the edge curve, in increasing
// parameter; points whose normal cannot be made unit are dropped.
// *pvzPoint is replaced. 0; 99.
int ax_GetSamplePointsOnUvcRough(const double adTol[3], AX_ELEMENT* pzUvc, AX_ROUGH_SAMPLE_POINTS* pvzPoint);

#endif
