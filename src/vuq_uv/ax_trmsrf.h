// Trimming a face's base surface to the face's UV box: the face keeps its
// loops and moves onto the surface cut to the box (ax_TrimSurfaceByParameter,
// which reparametrises it over the unit square and maps the UV curves).
//
//   mode 0  trim, then mark the face finished (trim status 2) and set the
//           outer loop's flags 0 back to -1; no margin around the box.
//   mode 1  trim with the margins of the UV box (a face already trimmed,
//           status 1, is left alone).
//   mode 2  as 1 with the margin the model specifies; mode 1 becomes 2
//           when the model's flag to specify the margin is set.
//
// Faces with trim status 2, and with create status 3, are never trimmed.
#ifndef AX_TRMSRF_H
#define AX_TRMSRF_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

enum : int {
    AX_TRMSRF_MODE_FINISH = 0,
    AX_TRMSRF_MODE_MARGIN = 1,
    AX_TRMSRF_MODE_MODEL_MARGIN = 2,
};

enum : int { AX_TRIM_STATUS_FINISHED = 2 };

// 0, also when the face is left alone; otherwise the failing step's code:
// 1 null face, 2 tolerances, 3 trim status, 4 create status, 11 trimmed
// surface, 12 surface element, 13 surface geometry, 21 UV box, 31 trim,
// 41 outer loop, 42 the flag walk, 43 setting the trim status.
int ax_trmsrf3(double dLimit, AX_ELEMENT* pzFace, int iMode);
// Limit -1.
int ax_trmsrf2(AX_ELEMENT* pzFace, int iMode);
// Mode 1.
int ax_trmsrf(AX_ELEMENT* pzFace);

// Moves the sides of the box (u-min, u-max, v-min, v-max) that would leave
// a patch narrower than the model's narrow-patch width between them and the
// nearest knot inside: outward onto the next knot, or towards the
// surface's end by halving. With the default width (-1) nothing moves.
// 0; 1 the face's surface.
int st_ModifyTrimParameter(const double adTol[3], AX_ELEMENT* pzFace, const double adIn[4], double adOut[4]);
// One side (1 u-min, 2 u-max, 3 v-min, 4 v-max). 0 (*pdOut the value to
// use); -2 given up (*pdOut the old value); 1 knots, 2 binary search, 11
// or 12 iso-curve at the inner knot, 13 iso-curve at the side, 21 distance,
// 31 iso-curve while halving, 32 distance while halving.
int st_ModifyTrimParameter4OneBoundary(const double adTol[3], double dNarrow, const NF_SURFACE* pzSurface, int iSide,
                                       double dValue, double* pdOut);

#endif
