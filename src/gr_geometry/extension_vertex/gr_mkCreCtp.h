// The control net of a surface approximation: iso-curves of one direction
// interpolated at their pass parameters, then every column of that grid
// across the other direction with the source's cross-boundary derivatives
// as end tangents.
#ifndef GR_MK_CRE_CTP_H
#define GR_MK_CRE_CTP_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Per direction a
// pass-parameter set as gr_mkApDvKt2 gives it: order 2 or 4, count k,
// parameters (entries order - 1 .. k - order the pass parameters on the
// surface's range) and knots (k values). iSelector: the direction the
// vector-interpolation check refined (-1 none); any value but 0 lets
// iso-curves at fixed u go first when a v boundary collapses or v has fewer
// control points. *ppdNet (new, ts_free) receives (nV - vOrder) x (nU -
// uOrder) homogeneous points (x, y, z, 1), point (i, j) at (i + j (nU -
// uOrder)) x 4, rows of constant v; nfStNURB takes them after
// gr_TransposeNbfCpntToNew(nU - uOrder, nV - vOrder). 0; 1 a null
// argument, a malformed set or no memory; e x 100 + s a failure e at step
// s: 2 nfGetInt, 12 the collapsed-boundary test, 4 nfNbsUvv, 11 an end
// point of a linear iso-curve, 10 gr_mkApIs38, 5 a surface derivative, 13
// InterpolateTangentVector, 7 gr_mcCrNb00.
int gr_mkCreCtp(const double adTol[3], const NF_SURFACE* pzSurface, int iUOrder, int iVOrder, int iSelector, int nU,
                int nV, const double* adUParam, const double* adVParam, const double* adUKnot, const double* adVKnot,
                double** ppdNet);

// The control vectors of the cross-boundary tangents along the start and
// the end boundary: the n = nKnot - 6 tangents of each boundary
// interpolated with adKnot, their end tangents the unit mixed derivatives
// at the boundary's corners times the first and last chord of the
// tangents. adOutStart, adOutEnd: n + 2 vectors each. 0; 1 "internal error"
// for nKnot < 8 or a null argument; 11, 12 gr_mcCrNb00 for the start, the
// end boundary.
int InterpolateTangentVector(const double adTol[3], int nKnot, const double* adKnot, const double* adStartTan,
                             const double* adEndTan, const double adStartSuv0[3], const double adStartSuv1[3],
                             const double adEndSuv0[3], const double adEndSuv1[3], double* adOutStart,
                             double* adOutEnd);

#endif
