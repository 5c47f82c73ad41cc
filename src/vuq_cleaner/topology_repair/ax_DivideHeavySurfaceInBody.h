// Heavy trimmed surfaces of a body divided. A surface predicate chosen by
// the step type decides whether a trimmed surface is to be cut and where: a
// trimmed surface without faces is broken as a whole; the faces on one have
// their base surface trimmed to their range and are cut; every new trimmed
// surface is tested again. Step type 3 only trims the faces.
#ifndef AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H
#define AX_DIVIDE_HEAVY_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_cleaner/topology_repair/st_HeavyDivision.h"

// Step types 1 and 3: the control-point predicates (the Bezier one when
// bBezier is non-zero); 2: the word-count predicate of the VIDOR checks. 0;
// 1 null body or its current-body setting; 10 the walk of the trimmed
// surfaces.
int ax_DivideHeavySurfaceAll(int iType, int bBezier);
int ax_DivideHeavySurfaceInBody(AX_ELEMENT* pzBody, int iType, int bBezier);

// One trimmed surface and the pieces made of it, depth first. 0; -1 the
// predicate asked for a division and nothing was divided; 51 a piece
// failed (logged, the others were done); 99 an exception; otherwise the
// failing site's code (pieces made stay).
int st_DivideTSur(AX_ELEMENT* pzTSur, StHeavySurfaceRecord* pzRecord);

// Surface predicates: divided when the surface has more control points (u
// times v, of its Bezier form with bBezier) than the model's limit
// (ax_GetMaxNumSrfCpt; none for a limit <= 0), at the middle of one
// parameter range.
int st_CheckToDivideHeavyTSurUsingNumOfCpt(AX_ELEMENT* pzTSur, int* pbDivide, int* pnU, double** ppdU, int* pnV,
                                           double** ppdV);
int st_CheckToDivideHeavyTSurUsingNumOfBezierCpt(AX_ELEMENT* pzTSur, int* pbDivide, int* pnU, double** ppdU,
                                                 int* pnV, double** ppdV);
int st_CheckToDivideHeavyTSurCheckingNumCpt(AX_ELEMENT* pzTSur, int bBezier, int* pbDivide, int* pnU, double** ppdU,
                                            int* pnV, double** ppdV);

// The decision for a control-point limit, and the direction of the cut (0
// u, 1 v; -1 none; piDir optional): the direction with more control points
// (v on a tie), turned by the surface's aspect, turned again when the
// dividing iso-curve would end at a pole, and taken in the other direction
// when its cut would leave a piece as heavy as the whole. No division, with
// a warning, when one span of the surface holds more control points than
// the limit (31) or when neither cut lowers the count (32).
int st_CheckToDivide(const double adTol[3], AX_ELEMENT* pzTSur, int nLimit, int bBezier, int* pbDivide, int* piDir);

// The control-point counts of the surface in u and in v.
int st_GetNbfNumCpt(const NF_SURFACE* pzSurface, int* pnU, int* pnV);

// *pbNearPole 1 when an end of the iso-curve at the middle of direction
// iDir lies closer than tolerance 0 to a pole of the other direction.
int st_IsDividedIsoCurveNearPole(const NF_SURFACE* pzSurface, int iDir, int* pbNearPole);

#endif
