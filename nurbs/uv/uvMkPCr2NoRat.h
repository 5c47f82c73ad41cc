// A fixed-flag form of the parameter-curve builder that a body's UV
// calculation may install as the model's UV-calculation routine: retry, the first mode
// option (rational projection) off.
//
// This hook form builds as st_uvMkPCr2 does, with its arguments and results;
// the typed form of the same name (uvMkPCr2.h) runs the full construction
// with the options.
#ifndef UV_MK_PCR2_NORAT_H
#define UV_MK_PCR2_NORAT_H

#include "nurbs/uv/st_uvMkPCr2.h"

int uvMkPCr2NoRat(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                  void* pResult1, void* pResult2, void* pOption0, void* pOption1);

#endif
