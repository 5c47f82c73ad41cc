// Sampling of corresponding points for the curve-to-curve fit: the parameter
// curve is split into parts at its corner knots; each part gets its own
// clamped knot vector and sample parameters at equal arc-length steps, and
// for each sample the point of the shape curve at the same fraction of its
// length. All return 0 or a positive code after one error-stack entry.
#ifndef FT_DIGIT3_H
#define FT_DIGIT3_H

#include "nurbs/ft/ftSTconv.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

typedef struct FT_TS_PAIR {
    double t;  // curve parameter
    double s;  // normalised arc length
} FT_TS_PAIR;

// One part of the parameter curve. Arrays are std::calloc blocks owned by
// the table; ftFreePartCurves releases them and the fitted curves.
typedef struct FT_PART_CURVE {
    int32_t istart;  // knot index of the first parameter (last of its group)
    int32_t iend;    // knot index of the last parameter
    int32_t nspan;   // distinct knot spans j
    FT_TS_PAIR* knotpair;  // j + 1 distinct knots with their s
    int32_t nknot;
    double* knot;      // clamped knot vector of the part
    int32_t ntarget;   // equal arc-length steps + 1
    int32_t nsample;
    FT_TS_PAIR* smppair;  // ascending in t
    double* smppar;       // t of each pair
    double* smppos;       // matching points of the shape curve, triples
    NW_CURVE* fitcv;      // filled by the fitting driver
} FT_PART_CURVE;

int ftDigit3(const NW_CURVE* pzShape, int32_t nDensity, const NW_CURVE* pzParam, int32_t* pnPart,
             FT_PART_CURVE** ppzPart);
// Frees every array and fitted curve of the table and the table; nulls it.
void ftFreePartCurves(int32_t nPart, FT_PART_CURVE** ppzPart);

// Copy of the curve whose segments are Bezier segments cut into equal pieces
// when the curve is rational or of order above 4; a plain copy otherwise.
int ap_CheckComplexCurve(const NW_CURVE* pzCurve, NW_CURVE** ppzOut);
// Parts at the interior knots of multiplicity order - 1 (start and end
// indices only).
int ap_partcv(const NW_CURVE* pzCurve, int32_t* pnPart, FT_PART_CURVE** ppzPart);
int ap_flknot(const NW_CURVE* pzCurve, int32_t iStart, int32_t iEnd, int32_t nTab, const FT_ST_ENTRY* azTab,
              int32_t* pnSpan, FT_TS_PAIR** ppzPair);
int ap_bsknot(const NW_CURVE* pzCurve, int32_t iStart, int32_t iEnd, int32_t* pnKnot, double** ppdKnot);
int ap_contsg(double sa, double sb, const NW_CURVE* pzCurve, int32_t nTab, const FT_ST_ENTRY* azTab,
              int32_t* pnSeg);
int ap_parary(int32_t nTarget, int32_t nSpan, const FT_TS_PAIR* azKnot, int32_t nTab, const FT_ST_ENTRY* azTab,
              int32_t* pnPair, FT_TS_PAIR** ppzPair);
// Completes the pairs so that every span holds two inside it; *pnPair is
// updated, the array must have room for the added pairs.
int ap_InsertEnoughPoint(int32_t nSpan, const FT_TS_PAIR* azKnot, int32_t nTab, const FT_ST_ENTRY* azTab,
                         int32_t* pnPair, FT_TS_PAIR* azPair, int32_t nRoom);

} // extern "C"

#endif
