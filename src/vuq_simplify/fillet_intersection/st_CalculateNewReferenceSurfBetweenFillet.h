// A surface that continues a fillet across its side edge where the face
// beyond is another fillet (or a fillet that intrudes): a cubic skin
// through short straight segments laid across the edge, optionally tilted
// by the angle between the two fillets.
#ifndef ST_CALCULATE_NEW_REFERENCE_SURF_BETWEEN_FILLET_H
#define ST_CALCULATE_NEW_REFERENCE_SURF_BETWEEN_FILLET_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// How the reference surface is made: from scratch, or following a given
// reference surface at the start or the end of the edge.
enum SpReferenceKind : int {
    SP_REFERENCE_NONE = 0,
    SP_REFERENCE_ADJACENT = 1,
    SP_REFERENCE_AT_START = 2,
    SP_REFERENCE_AT_END = 3,
};
// The segments' direction: the fillet's own cross-section tangent, the
// normal of the face opposite (the third uv curve's partner face), or the
// normal of the neighbour's own surface.
enum SpReferenceMethod : int {
    SP_REFERENCE_ONE_SURFACE = 0,
    SP_REFERENCE_OPPOSITE_SURFACE = 1,
    SP_REFERENCE_NEIGHBOR_SURFACE = 2,
};

// adTol the calculation tolerances; dAngleTol in degrees; dLength scales
// the segments and the final extension; dEdgeAngle in radians. pzUvc is the
// processed fillet face's uv curve on the shared edge; pzNeighborUvc and
// pzThirdUvc may be null; pzReference is required for the kinds at start
// and at end. *ppzSurface (nfFreNbf, the caller's) and *pdMaxAngle (the
// greatest segment angle, -1 when no segment was built) are written on
// success only. 0; 1 "NULL pointer"; else the code of the failing step.
int st_CalculateNewReferenceSurfBetweenFillet(const double adTol[3], double dAngleTol, int iCircularDir,
                                              double dLength, double dEdgeAngle, AX_ELEMENT* pzUvc,
                                              AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzThirdUvc, int iReferenceKind,
                                              NF_SURFACE* pzReference, int iKind, int bG1, NF_SURFACE** ppzSurface,
                                              double* pdMaxAngle);

// The method for a G1-discontinuous side edge: 1 unless the stored
// convexity of the uv curve's fillet face and the edge's convexity disagree
// and the surfaces meet at less than 60 degrees beyond the fillet's
// complement, then 2. 0; -1 no fillet-face attribute (method 1); 99 a
// failed step or a null output.
int st_JudgeCalculationMethod4G1DiscontEdge(AX_ELEMENT* pzUvc, double dEdgeAngle, int* piMethod);

// On a surface closed in u or v, (u, v) on a seam becomes the seam image
// into which the curve's start direction points most (the given one when
// none does better). 0; 11 nfCheckPntOnSeam; 12 "internal error"; 21 the
// start direction; 22 a score.
int st_AdjustStartParamOnClosedNbf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double adUv[2]);

#endif
