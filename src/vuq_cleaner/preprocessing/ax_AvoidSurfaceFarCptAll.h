// Knots inserted into surfaces along their boundary iso-curves where the
// control net runs far from them. Mode 1 inserts knots only; mode 2 also
// trims a surface much larger than its face to the face and, when it is
// still too large, cuts it down to the rows of Bezier patches whose
// control points lie near the face.
#ifndef AX_AVOID_SURFACE_FAR_CPT_ALL_H
#define AX_AVOID_SURFACE_FAR_CPT_ALL_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <vector>

struct ST_FAR_CPT_OPTIONS {
    int mode;
    double farRatio;
    double trimRatio;
};

// 0; a walk's non-zero result (pushed).
int ax_AvoidSurfaceFarCptInBody(AX_ELEMENT* pzBody, long lMode, double dFarRatio, double dTrimRatio);
int ax_AvoidSurfaceFarCptAll(long lMode, double dFarRatio, double dTrimRatio);

// The u direction first; only when it needed no knots the v direction.
// 0; 1 ax_GetTol, 2 ax_GetTSurGeometryPtr, 11/21 st_CheckTSurAlong1Dir,
// 12/22 ax_UpdateTSurGeometry, 13/23 ax_GetTSurGeometryPtr.
int st_InsertKnotForIllegalTSur(AX_ELEMENT* pzTSur, int64_t lOptions);
// iDirection 0 u, 1 v: the iso-curves at the first and last parameter of
// that direction; for the first with far control points *ppzNew is a copy
// with its knots inserted (the caller's), else null. 0; 1 null pointer; 13
// invalid direction; 11/12 gm_GetSurfParamRange, 21/22 nfNbsUvv, 11
// gm_CheckNbcHasFarCpt, 21 nfCpyNbf, 12 nfInsNt or nfMdfKnt.
int st_CheckTSurAlong1Dir(const double adTol[3], NF_SURFACE* pzSurface, double dFarRatio, int iDirection,
                          NF_SURFACE** ppzNew);

// A min-max box: flag 0 while empty.
struct MMB {
    int flag;
    double min[3];
    double max[3];
};
void st_InitMMB(MMB* pzBox);
// The box of the UV curve's UV-3D curve (the edge's curve when it has
// none) added to *pzBox. 0; 1 null argument; 2 the curve; 3 its box.
int st_GetUvcMMB(AX_ELEMENT* pzUvc, MMB* pzBox);
// The boxes of the non-degenerate UV curves of the face's first loop; a
// face without loops leaves the box empty. 0; 1 null argument; 2 the UV
// curves; 3 the degeneracy test; 4 a UV curve's box.
int st_GetFaceMMB(AX_ELEMENT* pzFace, MMB* pzBox);

// *pbShould 1 when the diagonal of the surface's box exceeds trimRatio
// times the diagonal of the face's box; adBox the face's box (minimum
// corner, maximum corner). 0; 1 null pointer; 11 ax_GetTol; 12
// st_GetFaceMMB; 21 ax_GetFaceTSur; 22 ax_GetTSurGeometryPtr; 23
// gm_GetSurfParamRange; 27 ax_boxsrf.
int st_CheckFaceShouldBeTrimmed(AX_ELEMENT* pzFace, const ST_FAR_CPT_OPTIONS* pzOptions, int* pbShould,
                                double adBox[6]);

// Orders, control-point counts and distinct knots in u (index 0) and v of
// a surface in Bezier form.
struct NBF_BEZIER_DATA {
    int order[2];
    int numCpt[2];
    std::vector<double> knot[2];
};
// 0; 1 null argument; 21/22 "invalid knot multiplicity" (an interior knot
// not of multiplicity order - 1, u/v); 23/24 "invalid num of control
// points" (not (distinct knots - 1) x (order - 1) + 1).
int st_GetNbfBezierData(const double adTol[3], const NF_SURFACE* pzSurface, NBF_BEZIER_DATA* pzData);

// The face's surface cut down to the rows of Bezier patches, first in u,
// else in v, whose control points all lie in adBox (widened by the zero
// tolerance). 0 (also when nothing is cut); 3 tolerances; 11 to 14 the
// face's surface and its copy; 21/22 Bezier form; 31 Bezier data; 32 fewer
// than two knots; 33/34 counters; 35 a control point; 41 to 43 and 51 to
// 53 the cut in u and in v.
int st_CullBadPatch(AX_ELEMENT* pzFace, const double adBox[6]);

// Mode 2's face step. 0; 11/22 st_CheckFaceShouldBeTrimmed; 21 the trim to
// the face's UV range; 23 st_CullBadPatch.
int st_TrimFaceForIllegalTSur(AX_ELEMENT* pzFace, int64_t lOptions);

#endif
