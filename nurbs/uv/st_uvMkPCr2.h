// The parameter-curve builder: the UV curve of a 3D curve on a surface, in
// the forms that a model may choose as its UV-calculation routine. They
// differ in the retry (break the curve at its knots and build again after a
// failure or a bad accuracy) and in two mode options.
//
// The default routine builds with uvMkPCrv, whose refinement already splits
// the curve wherever the image strays; the mode options are not read. The
// typed entries of the same names (uvMkPCr2.h) run the full construction
// with the retry layers and options.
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

// Retry, both options on (the default routine). iFlag: the boundary code of
// uvMkPCrv (0 free, 1 to 4 a side); pResult0 an NW_CURVE** holding null, to
// receive the 2D curve; pResult1 (optional) a double*, the largest 3D gap;
// pResult2 (optional) an int*, the seam code. iOption and the option
// pointers are not read. 0, or the uvMkPCrv code after its error record.
int st_uvMkPCr2(int iOption, const NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, int iFlag, void* pResult0,
                void* pResult1, void* pResult2, void* pOption0, void* pOption1);

#endif
