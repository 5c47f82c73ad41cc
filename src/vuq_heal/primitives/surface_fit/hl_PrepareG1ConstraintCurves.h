// Tangent (G1) or curvature (G2) constraint records of a face's edges for
// the geometry layer's fit to constraint curves: each edge's curve with the
// neighbour face's surface oriented as the face's own across the edge.
#ifndef HL_PREPARE_G1_CONSTRAINT_CURVES_H
#define HL_PREPARE_G1_CONSTRAINT_CURVES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

// adFit: point-coincident and underflow tolerances, then the fit's two
// tolerances. apzNeighbour[i] is the face across apzEdge[i]; a flag
// non-zero asks for the mean target (kind 2), zero the neighbour's (0). An
// edge whose neighbour is on the face's own surface gets no record. The
// records (*pnRecord of them; free each with gm_FreeConstraintCurve, then
// the array with ax_free) are handed out on 0 only. 0; 1 "NULL input"; 18
// "more than 2 Tfaces"; 19, 52 "ax_GetTFaceDirection"; 20
// "ax_GetEdgeAllUvc"; 21 "(# of UV curves) != 2."; 40 "ax_calloc"; 41, 51
// "ax_GetAllElement"; 42, 50 "ax_GetFaceSurfGeometryPtr" (50 also
// "ax_GetUvcDirectionFlag"); 49 "gm_InitConstraintCurve"; 53 "nfCpyNbf";
// 54 "nfTrpNbf"; 60 "ax_CopyEdgeGeometry"; 62, 63 the start vertex's
// parameters on the face and on the neighbour.
int hl_PrepareG1ConstraintCurves(const double adFit[4], AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 const unsigned int* auFlag, AX_ELEMENT* const* apzNeighbour, int* pnRecord,
                                 GM_CONSTRAINT_CURVE** ppzRecord);

#endif
