// Knots inserted into surfaces along their boundary iso-curves where the
// control net runs far from them. Mode 1 inserts knots only; mode 2 would
// also trim surfaces much larger than their faces, which this form does
// not do yet: its face step is refused with AX_RC_NOT_AVAILABLE (logged).
#ifndef AX_AVOID_SURFACE_FAR_CPT_ALL_H
#define AX_AVOID_SURFACE_FAR_CPT_ALL_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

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
int st_TrimFaceForIllegalTSur(AX_ELEMENT* pzFace, int64_t lOptions);

#endif
