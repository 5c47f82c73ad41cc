// A surface that keeps a face tangent-continuous with its neighbours when a
// healing step wants to give the face a new surface.
#ifndef HL_CALC_NEW_NBF2_KEEP_G1_CONTINUITY_H
#define HL_CALC_NEW_NBF2_KEEP_G1_CONTINUITY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// iMode 0: any lost continuity counts; otherwise a loss the edge test does
// not mark as hard may be tolerated. pzEdge with pzEdgeCurve (both
// optional): an edge whose curve is replaced at the same time. *pbNeed
// (required) 1 when the new surface would lose continuity along a G1 edge.
// ppzG1Surface (optional) receives the surface that keeps it; pbTolerated
// and ppzCopy (optional): when the loss was tolerable and no better
// surface was found, 1 and a copy of pzNew. Surfaces handed out are the
// caller's (nfFreNbf). The face ends with the surface it had. 0; -100 only
// a partial G1 fit and the loss not tolerated; 1 "NULL pointer"; 11
// "ax_GetAllG1EdgeInFace"; 14 the edge test; 21 the surface computation;
// 22 to 24 putting the face's surface back; 30 the G1 fit made a bad
// surface; a negative answer of the computation otherwise.
int hl_CalcNewNbf2KeepG1Continuity2(const double adTol[3], int iMode, double dDistTol, double dAngleTol,
                                    AX_ELEMENT* pzFace, NF_SURFACE* pzNew, AX_ELEMENT* pzEdge,
                                    NW_CURVE* pzEdgeCurve, int* pbNeed, NF_SURFACE** ppzG1Surface, int* pbTolerated,
                                    NF_SURFACE** ppzCopy);
// Without an edge.
int hl_CalcNewNbf2KeepG1Continuity(const double adTol[3], int iMode, double dDistTol, double dAngleTol,
                                   AX_ELEMENT* pzFace, NF_SURFACE* pzNew, int* pbNeed, NF_SURFACE** ppzG1Surface,
                                   int* pbTolerated, NF_SURFACE** ppzCopy);

#endif
