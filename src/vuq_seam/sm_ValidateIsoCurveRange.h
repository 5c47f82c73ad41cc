// The ends of an iso-curve that matter to its trimming: at a pole of the
// surface across the curve, or on a surface closed across it.
#ifndef SM_VALIDATE_ISO_CURVE_RANGE_H
#define SM_VALIDATE_ISO_CURVE_RANGE_H

#include "vuq_seam/sm_IntersectInfo.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Nothing unless the list holds an info of a kind other than 2. Direction
// 1 - iDir closed: infos of kind 4 at both ends; else kind 3 at the start
// for pole flag 1 or 3 and at the end for 2 or 3 (iMode 1: an unknown flag
// is computed). 0; 100 a null argument; 210 surface; 220 pole flag; 222
// pole computation; 225 closed flag; 230, 240 adding.
int sm_ValidateIsoCurveRange(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, const NW_CURVE* pzIso,
                             SM_INTERSECT_INFO_LIST* pzList);

// An info at the start (iEnd 1) or end (2) of the curve, with the curve's
// point there, of kind iKind, types and sides unknown, in parameter order.
// 0; 100 a null argument; 140 "invalid connection flag"; 110 parameter; 120
// point; 130 allocation or insertion.
int sp_AddPoleInfoToIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, const NW_CURVE* pzIso, int iEnd, int iKind);
// The same with kind 3.
int sp_AddTerminalInfoToIntersectInfo(SM_INTERSECT_INFO_LIST* pzList, const NW_CURVE* pzIso, int iEnd);

#endif
