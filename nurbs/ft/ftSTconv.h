// Arc-length conversion table of a curve: equal parameter steps with the
// normalised chord length s (0 at the start, 1 at the end) and the point of
// each, and conversions between s and the parameter t by interpolation.
// All return 0 or a positive code after one error-stack entry.
#ifndef FT_ST_CONV_H
#define FT_ST_CONV_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

extern "C" {

typedef struct FT_ST_ENTRY {
    double t;
    double s;
    double x, y, z;
} FT_ST_ENTRY;

// m >= 2 entries over the curve's parameter range.
int ftSTconv(const NW_CURVE* pzCurve, int32_t m, FT_ST_ENTRY* azTable);
int ftCvsstt(int32_t m, const FT_ST_ENTRY* azTable, double s, double* pdT);
int ftCvttss(int32_t m, const FT_ST_ENTRY* azTable, double t, double* pdS);

} // extern "C"

#endif
