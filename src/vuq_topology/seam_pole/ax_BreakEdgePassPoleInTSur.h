// Breaking the edges of a trimmed surface's faces where their curves pass
// through a pole of the surface (a parameter boundary collapsed to one
// point), so that afterwards every pole lies on a vertex.
#ifndef AX_BREAK_EDGE_PASS_POLE_IN_TSUR_H
#define AX_BREAK_EDGE_PASS_POLE_IN_TSUR_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"

// The pole record (ax_GetTSurDegenInfo); its caller value is the mode:
// 2 the relative-parameter test, any other the plain distance test.

// Tolerances of 0 or below mean the defaults (model tolerances 6 for the
// pole, 5 for the break). An edge whose test refuses is left alone. 0
// (also for a surface without poles); the failing step's code otherwise; edges broken before a failure stay
// broken.
int BreakEdgePassingThroughPole(AX_ELEMENT* pzTSur, double dTol1, double dTol2, int iMode);
int ax_BreakEdgePassPoleInTSur2(AX_ELEMENT* pzTSur, int iMode);
int ax_BreakEdgePassPoleInTSur(AX_ELEMENT* pzTSur);

// A surface has two poles at most.
enum : int { AX_MAX_POLE = 2 };

// The parameters (ascending, room for the record's pole count) at which the
// edge's curve passes through a pole, away from its vertices, with their
// position flags when aiFlag is given. 0; -1 in mode 2 when the surface
// does not move off a pole (span times the derivative across it is zero:
// no relative test there); 1 null count; 2 null parameters or record
// ("NULL pointer"); 10 "illegal position flag"; 11 "illegal pole count"
// (outside 0 to 2); the failing step's code.
int ax_CheckEdgePassPole2(double dPoleTol, AX_ELEMENT* pzEdge, const AX_DEGEN_INFO* pzInfo, int* pn,
                          double* adParam, int* aiFlag);
// The larger of model tolerances 0 and 6 as pole tolerance, no flags.
int ax_CheckEdgePassPole(AX_ELEMENT* pzEdge, const AX_DEGEN_INFO* pzInfo, int* pn, double* adParam);

#endif
