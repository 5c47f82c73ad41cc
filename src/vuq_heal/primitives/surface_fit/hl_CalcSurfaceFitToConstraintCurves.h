// A new surface for a face fitted to constraint curves: every G0 edge
// constrains its position, every G1 edge also its tangent plane against the
// face across it, every G2 edge its curvature as well.
#ifndef HL_CALC_SURFACE_FIT_TO_CONSTRAINT_CURVES_H
#define HL_CALC_SURFACE_FIT_TO_CONSTRAINT_CURVES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Answers of the fit besides 0 and the failing steps' codes.
enum {
    HL_CFIT_NOT_NEEDED = -100,
    HL_CFIT_NO_CONVERGENCE = -200,
    HL_CFIT_FACE_USE_MISMATCH = -300,
    HL_CFIT_TIME_OUT = -500,
    HL_CFIT_BEND = -600,
    HL_CFIT_FOLDED = -700,
    HL_CFIT_CANCELLED = -99
};

// adFit: point-coincident and underflow tolerances, distance tolerance, a
// further tolerance (also that of approximating a rational base). pzBase
// null: the face's surface. apzG1Nb / apzG2Nb run parallel to their edge
// lists, auG1Flag / auG2Flag select the target kind. G1 edges are taken in
// the order of the G0 list (others are dropped and logged), G2 edges in
// that of the G1 list. The G0 record of pzReplaceEdge uses pzReplaceCurve.
// 0 with a new surface in *ppzNew (nfFreNbf); 1 "NULL input"; 2, 3, 4, 10
// "ax_calloc"; 11 "gm_InitConstraintCurve"; 12 "ax_GetEdgeGeometryPtr"; 13
// "nwCpyNbc"; 14, 15 the surface copy; 16, 32 face uses; 17, 30 UV curves;
// 18, 31 their directions; 19, 34 face-use directions; 40, 41 the G1, G2
// records; 70 "ax_CalculateUVMinMaxOfFace"; 72 "gm_CheckNbfRational"; 73
// the approximation; the negative answers above; otherwise the fitter's code.
int hl_CalcSurfaceFitToConstraintCurves3(const double adFit[4], AX_ELEMENT* pzFace, const NF_SURFACE* pzBase,
                                         int nG0, AX_ELEMENT* const* apzG0, int nG1, AX_ELEMENT* const* apzG1,
                                         const unsigned int* auG1Flag, int nG2, AX_ELEMENT* const* apzG2,
                                         const unsigned int* auG2Flag, AX_ELEMENT* const* apzG1Nb,
                                         AX_ELEMENT* const* apzG2Nb, AX_ELEMENT* pzReplaceEdge,
                                         const NW_CURVE* pzReplaceCurve, NF_SURFACE** ppzNew);
// Without a replacement edge.
int hl_CalcSurfaceFitToConstraintCurves2(const double adFit[4], AX_ELEMENT* pzFace, const NF_SURFACE* pzBase,
                                         int nG0, AX_ELEMENT* const* apzG0, int nG1, AX_ELEMENT* const* apzG1,
                                         const unsigned int* auG1Flag, int nG2, AX_ELEMENT* const* apzG2,
                                         const unsigned int* auG2Flag, AX_ELEMENT* const* apzG1Nb,
                                         AX_ELEMENT* const* apzG2Nb, NF_SURFACE** ppzNew);
// On the face's own surface.
int hl_CalcSurfaceFitToConstraintCurves(const double adFit[4], AX_ELEMENT* pzFace, int nG0, AX_ELEMENT* const* apzG0,
                                        int nG1, AX_ELEMENT* const* apzG1, const unsigned int* auG1Flag, int nG2,
                                        AX_ELEMENT* const* apzG2, const unsigned int* auG2Flag,
                                        AX_ELEMENT* const* apzG1Nb, AX_ELEMENT* const* apzG2Nb, NF_SURFACE** ppzNew);

#endif
