// Knot removal shared by curves and surfaces: one knot vector, several rows
// of homogeneous control points that must all accept a removal.
#ifndef AX_REMOVE_KNOTS_FROM_NET_H
#define AX_REMOVE_KNOTS_FROM_NET_H

#include <cstddef>

// The rows of a net in a flat array: point idx of row iRow at
// 4 * (iRow * nRowStride + idx * nIdxStride). The strides stay fixed while
// points are removed.
struct AX_KNOT_NET {
    int order = 0;
    int nCntrl = 0;          // along the knot vector; lowered by removal
    double* adKnot = nullptr; // order + nCntrl
    double* adCntrl = nullptr;
    int nRow = 1;
    size_t nRowStride = 0;
    size_t nIdxStride = 1;
};

// Tolerance rules of one run.
struct AX_KNOT_RULES {
    double dEps = 0.0;   // knot equality, alphas and weights
    double dDist = 0.0;  // deviation bound of one removal
    double dAccum = 0.0; // bound of the deviations summed over rows and removals
    bool bCurve = true;  // the curve's guarded numerator and its early weight test
};

// Every distinct interior knot, in increasing order, as often as every row
// allows. *pnRemoved the occurrences removed; the net is compacted in place.
// 0; 10 a later knot of multiplicity >= order; 11 the first run reaches the
// end knots; 12 the first run's multiplicity >= order; 21 a zero alpha;
// 22 no memory. A non-zero result leaves the net in an unspecified state.
int ax_RemoveKnotsFromNet(const AX_KNOT_RULES& zRules, AX_KNOT_NET* pzNet, int* pnRemoved, const char** pacWhy);

#endif
