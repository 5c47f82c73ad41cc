// Seams over whole bodies: every face (mode 0) or every face with two or
// more outer loops (mode 1) offered to the seam creation of one face; and
// the breaking of edges that pass through a pole of their surface.
#ifndef AX_CREATE_SEAM_ALL_H
#define AX_CREATE_SEAM_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 the faces cannot be listed. A failing face is logged, marked as
// seamed, and the next follows.
int ax_CreateSeamInBody3(AX_ELEMENT* pzBody, int iMode, double dTol, int iRetry);
int ax_CreateSeamInBody(AX_ELEMENT* pzBody, int iMode);
int ax_CreateSeamAll();
int ax_CreateSeamAllWithTol(double dTol, int iRetry);
int ax_CreateSeamAllOfFaceWith2OuterLoops();

// *piHas 1 when the face has more than one loop of type 0 (outer) or 2
// (vertex loop). 0; 1 null piHas ("NULL Input"); 11 the loops; 21 a loop
// type.
int ax_CheckFaceHas2OuterLoops(AX_ELEMENT* pzFace, int* piHas);

// iUseModelTol 1: both tolerances model tolerance 0; 0: the routine's
// defaults (-1).
int ax_BreakEdgePassPoleInBody(AX_ELEMENT* pzBody, int iUseModelTol, int iMode);
int ax_BreakEdgePassPoleAll(int iUseModelTol, int iMode);
int ax_BreakEdgePassPoleAllByDefault();

#endif
