// Where a point of an edge's curve lies on a face that uses the edge, given
// the UV curve of that use and a parameter t of the edge's 3D curve: its
// (u, v) on the face's surface, the surface normal there, the normal as
// the face's use sees it, and the frame along the curve (point, tangent in
// the UV curve's sense, normal, binormal normal x tangent, which points
// into the face of a loop that runs counter-clockwise about the normal).
//
// adTol: the calculation tolerances (coincident, underflow, fitting). The
// (u, v) is the foot of the curve point on the surface, searched from the
// UV curve's 2D curve at t (clamped into its range) when it has one, so
// that a seam keeps its side; a UV curve without 2D curve gets the UV
// curves of its face computed first. Unit vectors that cannot be made
// unit are all zero. Every function returns 0, or 99 on any failure,
// logged under its name.
#ifndef AX_GET_UV_PARAM_FROM_UVC_AND_3D_NBC_PARAM_H
#define AX_GET_UV_PARAM_FROM_UVC_AND_3D_NBC_PARAM_H

#include "hdr/ax_ElementRecord.h"

int ax_GetUvParamFromUvcAnd3DNbcParam(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adUv[2]);
// The unit surface normal.
int ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(const double adTol[3], AX_ELEMENT* pzUvc, double t,
                                               double adNormal[3]);
// The unit surface normal, negated when the face's first face use has
// direction -1; a face without face use fails. Reads the calculation
// tolerances itself.
int ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(AX_ELEMENT* pzUvc, double t, double adNormal[3]);

// Every output may be null. The normal is the surface's, whatever the
// face use's direction; the tangent runs against the edge's curve when
// the UV curve's direction flag is -1.
int ax_GetVectorsOnUvc2(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adUv[2],
                        double adTangent[3], double adNormal[3], double adBinormal[3]);
// The same without the (u, v) and the tangent.
int ax_GetVectorsOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adNormal[3],
                       double adBinormal[3]);

#endif
