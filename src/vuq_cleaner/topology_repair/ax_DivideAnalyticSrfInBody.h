// Faces on closed analytic surfaces cut at the middle of each closed
// direction. The switch value selects the surface kinds by its bits: bit 0
// planes, bit 1 cylinders, bit 2 cones, bit 3 spheres, any higher bit tori.
#ifndef AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H
#define AX_DIVIDE_ANALYTIC_SRF_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The kinds a switch value selects, in the order of the analytic types 1
// (plane) to 5 (torus).
struct StAnalyticSelection {
    int abKind[5];
};

// 0; 1 "NULL pointer" for a null output.
int CheckSwitch(int iSwitch, StAnalyticSelection* pzSelection);
// The face cut when its surface is of a selected kind; 0 when cut or left
// alone, AX_RC_FORBID_CHANGE for a forbid-change face; 1 null selection, 11
// and 12 the surface or its type unreadable, 21 the tolerances, 22 the cut.
int st_DivideAnaliticSrf(AX_ELEMENT* pzFace, const StAnalyticSelection* pzSelection);
// The face cut at (start + end) / 2 of each direction in which its surface
// is closed or periodic. 0; 11 the surface, 12 the closure, 21 the range,
// 22 the cut failed.
int st_DivideClosedSurf(const double adTol[3], AX_ELEMENT* pzFace);

int ax_DivideAnalyticSrfAll(int iSwitch);
// Every face of the body, in the body made current meanwhile. 0; 1
// "CheckSwitch"; 2 the walk failed.
int ax_DivideAnalyticSrfInBody(AX_ELEMENT* pzBody, int iSwitch);

#endif
