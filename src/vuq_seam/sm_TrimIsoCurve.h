// Cutting the inside pieces out of an iso-parameter curve, from its ordered
// intersect infos with merged sides.
#ifndef SM_TRIM_ISO_CURVE_H
#define SM_TRIM_ISO_CURVE_H

#include "vuq_seam/sm_IntersectInfo.h"

#include "nurbs/zb/zb_types.h"

// Walks the infos (kind 2 skipped), reconciles the sides of neighbours and
// cuts a piece between each pair inside after the first and before the
// second. *ppzPieces (ax_calloc, free with ac_FreeNbcArray2) holds *pn
// normalised free-form pieces; null with none. The flags (each may be null):
// a piece starts at the start / ends at the end of pzIso; no piece was cut
// between exactly two crossings (the face runs the other way round). A
// failing cut is logged and skipped. 0 (also for fewer than two infos); 100
// a null argument; 110 allocation; 211 no usable info ("null pointer");
// 215 "max loop".
int sm_TrimIsoCurve(const double adTol[3], const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST* pzList, int* pn,
                    NW_CURVE*** pppzPieces, int* pbStartHit, int* pbEndHit, int* pbReversed);

// The piece of pzIso between p and q. 0; 140 "Invalid trim parameter !" for
// parameters closer than adTol[1]; 265 "cannot be trimmed" when both lie at
// one end; 230/270 the splits; 280 the copy; 290 normalisation; 300 form code.
int sp_TrimIsoCurve(const double adTol[3], const NW_CURVE* pzIso, const SM_INTERSECT_INFO* p,
                    const SM_INTERSECT_INFO* q, NW_CURVE** ppzPiece, int* pbStartHit, int* pbEndHit);

#endif
