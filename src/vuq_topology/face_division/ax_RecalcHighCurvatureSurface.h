// Repair of a trimmed surface whose radius of curvature falls below the
// model's ModelMinCurvatureRadiusSrf somewhere: the surface is approximated
// again, then trimmed to each of its faces, and as a last resort each
// face's base surface is recalculated as a rectangular approximation.
#ifndef AX_RECALC_HIGH_CURVATURE_SURFACE_H
#define AX_RECALC_HIGH_CURVATURE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// Option bits.
enum : unsigned int {
    // Faces that meet a neighbour tangentially are not recalculated.
    AX_HICURV_SPARE_G1_FACE = 2,
    // A failed recalculation is tried again in mode 0.
    AX_HICURV_RETRY_MODE_0 = 4,
    // Approximation and trimming only.
    AX_HICURV_NO_RECALC = 8
};

// bSkipTrimming leaves out the trimming to each face. Changes made before a
// failure stay. 0 (also when the curvature is within the limit); -100 the
// trimmed surface may not be changed; 1 the forbid-change test; 2
// tolerances; 3 the faces; 4 "illegal radius"; 11, 12 the surface and its
// curvature; 21 the approximation; 22, 23 the curvature after it; 41 a
// trimming; 42, 43, 44 the curvature of a trimmed face's surface; 50 the
// G1 test; 51 a recalculation.
int ax_RecalcHighCurvatureSurface2(AX_ELEMENT* pzTSur, unsigned int uiOptions, int bSkipTrimming);
// With the trimming.
int ax_RecalcHighCurvatureSurface(AX_ELEMENT* pzTSur, unsigned int uiOptions);

#endif
