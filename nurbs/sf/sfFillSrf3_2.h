// A surface filled from three boundary curves meeting at an apex: the inner
// control points are the mean of a sweep of the U curves along the V curve
// and a sweep of the V curve along the U curves, each carried by
// similarity transformations between local frames.
#ifndef SF_FILL_SRF3_2_H
#define SF_FILL_SRF3_2_H

#include "nurbs/zb/zb_types.h"

extern "C" {

enum SfFill3Result {
    SF_FILL3_OK = 0,
    SF_FILL3_U_ORDER = 1,
    SF_FILL3_U_NCPT = 2,
    SF_FILL3_ILLEGAL_INPUT = 7,  // a missing argument or a broken curve record
    SF_FILL3_TOO_LARGE = 8,      // more control points than a net may hold
    SF_FILL3_WEIGHT = 9,         // a weight that is not positive
    SF_FILL3_ALLOC_SURFACE = 10,
    SF_FILL3_RATIO_V = 11,
    SF_FILL3_RATIO_U0 = 12,
    SF_FILL3_RATIO_U1 = 13,
    SF_FILL3_ALLOC = 14,
    SF_FILL3_V_SHORT = 20,
    SF_FILL3_FRAME_ALONG_V = 30,  // a frame of the sweep along the V curve
    SF_FILL3_FRAME_ALONG_U = 31   // a frame of the sweep along the U curves
};

// U curves: rows v = 0 and v = last, starting at the V curve's first and
// last control points and ending at a common apex (taken from the first);
// V curve: column u = 0. The column u = last collapses into the apex. The
// U curves need equal orders and counts (their knots are not compared). On
// success *ppzSrf receives a new surface (nfFreNbf); a null ppzSrf computes
// and discards it. On failure *ppzSrf is not written; the curves are only
// read. A frame that cannot be built (a direction shorter than
// pzTol->undflw, or two parallel directions) fails with 30 or 31.
int sfFillSrf3_2(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV,
                 NF_SURFACE** ppzSrf);

enum SfRatioResult { SF_RATIO_ALLOC = 1, SF_RATIO_ZERO = 2, SF_RATIO_ILLEGAL = 3, SF_RATIO_WEIGHT = 4 };

enum SfTransformResult {
    SF_TRANS_A1 = 1,
    SF_TRANS_A2 = 2,
    SF_TRANS_B1 = 3,
    SF_TRANS_B2 = 4,
    SF_TRANS_PARALLEL1 = 5,
    SF_TRANS_PARALLEL2 = 6,
    SF_TRANS_FRAME1 = 7,
    SF_TRANS_FRAME2 = 8,
    SF_TRANS_INVERSE = 10,
    SF_TRANS_ILLEGAL = 11,
    SF_TRANS_PRODUCT = 12
};

// Cumulative chord shares of the Cartesian control polygon, 0 first and 1
// last; the array is allocated with calloc and freed by the caller with
// free (at once when ppdRatio is null). 0; 1 "calloc"; 2 a polygon of no
// length; 3 no curve; 4 a weight that is not positive.
int CreateRatioArray(const NW_CURVE* pzCrv, double** ppdRatio);

// 4 x 4 row-major similarity taking the frame (o1; a1, b1) onto the frame
// (o2; a2, b2) scaled by dScale: p -> o2 + s * (target-frame vector of the
// source-frame coordinates of p - o1), each frame X = unit(a),
// Z = unit(a x b), Y = Z x X. 0; 1 to 4 a1, a2, b1, b2 shorter than
// pzTol->undflw ("hxVecNrm"); 5, 6 a and b parallel in the source, target;
// 7, 8 a frame matrix; 10 "hxMtxInv"; 11 a missing argument; 12 a product.
int CreateTransformMatrix(const ZB_TOL* pzTol, const double adO1[3], const double adA1[3], const double adB1[3],
                          const double adO2[3], const double adA2[3], const double adB2[3], double dScale,
                          double adMatrix[16]);

} // extern "C"

#endif
