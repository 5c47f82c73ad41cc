// Whether two NURBS surfaces are one geometry (possibly with exchanged or
// reversed parameter directions), or whether the first lies on the second.
#ifndef AX_CHECK_DUPLICATE_NBF_H
#define AX_CHECK_DUPLICATE_NBF_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. Result flags are 1 yes, 0 no and are
// set to 0 on entry. The surfaces keep their geometry (their polynomial
// patches may be built). All return 0 on success.

// The duplicate test with the current model's tolerances, in both orders
// when the surfaces' orders cross. 1 null result; 11 to 14 an order; 21 the
// test.
int ax_CheckDuplicateNbf(NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate);
// gm_CheckDuplicateNbf with the model's calculation tolerances and the
// distance max(model tolerance 6, model tolerance 0). 1 null result; 11.
int ax_CheckDuplicateNbf2(NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate);
// Same geometry within dTol under one of the eight parameter symmetries
// (0 as is, 1 u reversed, 2 v reversed, 3 both, 4 exchanged, 5 exchanged
// then u reversed, 6 exchanged then v reversed, 7 exchanged then both);
// *piSymmetry (may be null) the symmetry found, 0 for an identical record.
// 1 null result; 5 exact test; 11 corner test; 21 sampled test.
int gm_CheckDuplicateNbf(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate);
int gm_CheckDuplicateNbf2(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbDuplicate,
                          int* piSymmetry);
// Every sampled point of A lies within dTol of B.
int gm_CheckOnNbf(const double adTol[3], double dTol, NF_SURFACE* pzA, NF_SURFACE* pzB, int* pbOn);
// Identical records: orders, counts and knots (within underflow) and control
// points (within dTol), as is or, with bAllowTranspose, with u and v
// exchanged. 1 null argument; 11, 12 counts; 13, 14 knots; 15, 16 control
// points; 21 to 24 the corner control points of a square net.
int ax_AreCompletelySameNbf2(const double adTol[3], double dTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB,
                             int bAllowTranspose, int* pbSame);
int ax_AreCompletelySameNbf(const double adTol[3], double dTol, const NF_SURFACE* pzA, const NF_SURFACE* pzB,
                            int* pbSame);
// Sample parameters of direction iDir (0 u, 1 v): every span between the
// distinct knots (merged within dTol) in order-many equal steps, then the
// last knot. *ppdParams from ax_calloc (ax_free), null on entry and after a
// failure. 1 null output or direction; 12 order; 13 knots; 14 allocation.
int gm_GetNbfSampleParams(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnCount, double** ppdParams);

#endif
