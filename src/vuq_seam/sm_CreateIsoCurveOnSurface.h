// The iso-parameter curve of a face's surface.
#ifndef SM_CREATE_ISO_CURVE_ON_SURFACE_H
#define SM_CREATE_ISO_CURVE_ON_SURFACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// iDir 0: u = dValue (running in v), 1: v = dValue. *ppzIso is the caller's
// (nwFreNbs). 0; 100 a null argument; 110 surface; 210 curve.
int sm_CreateIsoCurveOnSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, NW_CURVE** ppzIso);

#endif
