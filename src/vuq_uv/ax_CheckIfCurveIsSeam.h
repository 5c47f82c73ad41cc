// Seam uses of edges: a loop that runs through one edge twice, once on
// each side of the seam of a closed surface.
#ifndef AX_CHECK_IF_CURVE_IS_SEAM_H
#define AX_CHECK_IF_CURVE_IS_SEAM_H

#include "hdr/ax_ElementRecord.h"

// *pbSeam 1 when another UV curve of the UV curve's loop is a partner (it
// uses the same edge, or with bByGeometry an edge whose curve duplicates
// this one's) that is neither its predecessor nor its successor, or any
// partner when bConsecutiveAllowed is set; a degenerate edge is never a
// seam. 0; 1 "Invalid arguments."; 3 the edge, 11 its curve, 12 its
// degenerate flag; 21, 22 predecessor and successor; 31, 32 the loop walk;
// 41 to 43 the geometric comparison; 50 to 53 the walk over the edge's UV
// curves.
int ax_CheckIfCurveIsSeam(AX_ELEMENT* pzUvc, int bConsecutiveAllowed, int bByGeometry, int* pbSeam);

// *pbAllowed 1 when the surface of the loop's face has a pole in u or v
// (next to a pole the two uses of a seam edge may follow each other); 0
// for a loop without a face. With iMode 0 a pole flag not yet decided is
// decided and stored. 0; 1 tolerances; 2 "Invalid arguments."; 11 face;
// 12 surface; 21 pole test.
int ax_CheckIfConsecutiveSeamIsAllowed(AX_ELEMENT* pzLoop, int iMode, int* pbAllowed);
// The mode from the current model: 1 when its calling-process flag is 1 or
// it keeps the current UV curves, else 0.
int ax_CheckIfConsecutiveSeamIsAllowed(AX_ELEMENT* pzLoop, int* pbAllowed);

#endif
