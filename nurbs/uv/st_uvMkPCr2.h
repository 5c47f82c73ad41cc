// The parameter-curve builder: the UV curve of a 3D curve on a surface, in
// the forms that a model may choose as its UV-calculation routine. They
// differ in the retry (break the curve at its knots and build again after a
// failure or a bad accuracy) and in two mode options.
//
// Building UV curves is not available yet: every form refuses with
// UV_MKPCR_RC_UNAVAILABLE and one record "ap_MakeParameterCurve", so a
// caller whose curves cannot be made fails plainly.
#ifndef ST_UV_MK_PCR2_H
#define ST_UV_MK_PCR2_H

#include "nurbs/zb/zb_types.h"

// Option word, surface, 3D curve, flag, and five pointers of results and
// options of the construction; 0 on success.
typedef int (*UV_CALC_FUNC)(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag,
                            void* pResult0, void* pResult1, void* pResult2, void* pOption0, void* pOption1);

enum : int {
    UV_MKPCR_RC_UNAVAILABLE = 90
};

// Retry, both options on (the default routine).
int st_uvMkPCr2(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                void* pResult1, void* pResult2, void* pOption0, void* pOption1);

#endif
