// The pieces of one iso-curve of a face's surface that lie inside the face,
// and the whole iso-curve as a full seam.
#ifndef SM_CREATE_ISO_CURVE_ON_FACE_H
#define SM_CREATE_ISO_CURVE_ON_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// *pbNecessary: the curve crosses the face's boundary somewhere; the other
// flags as sm_TrimIsoCurve (pbStartHit, pbEndHit may be null). Pieces free
// with ac_FreeNbcArray2. 0; 100 "NULL input" (pbNecessary or pbReversed
// null, or another null argument); 110 iso-curve; 210 intersection; 320
// merge; 410 ends; 510 trim.
int sm_CreateIsoCurveOnFace(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iDir, double dValue, int* pn,
                            NW_CURVE*** pppzPieces, int* pbStartHit, int* pbEndHit, int* pbNecessary,
                            int* pbReversed);

// The whole iso-curve as one piece. 0; 100 a null argument; 210 curve; 310
// list; 330, 340 terminal infos; 510 trim.
int sp_CreateFullSeam(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dValue, int* pn,
                      NW_CURVE*** pppzPieces);

#endif
