// Pieces of the routines that walk a UV curve sample by sample across its
// surface's range and rebuild it part by part. Private to range_gap.
#ifndef ST_UVC_RUNS_H
#define ST_UVC_RUNS_H

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/zb_types.h"

namespace vuq_range_gap {

// The samples of ax_GetSamplesOnUV, freed on every path.
struct UvSamples {
    int n = 0;
    double* pdPoint = nullptr;
    double* pdParam = nullptr;
    UvSamples() = default;
    UvSamples(const UvSamples&) = delete;
    UvSamples& operator=(const UvSamples&) = delete;
    ~UvSamples();
};

// The part [t0, t1] of the curve, clipped to its range, into *ppz; none
// when it is shorter than the parameter tolerance. 0; 1 trimming failed.
int st_TrimUvPart(const double adTol[3], const NW_CURVE* pz, double t0, double t1, NW_CURVE** ppz);

// The curve's points at t0 and t1. 0; 1 or 2 for the failing one.
int st_UvPointsAt(const double adTol[3], const NW_CURVE* pz, double t0, double t1, double a[3], double b[3]);

// The piece joined onto the end of the result (none stays none); false when
// the join fails.
bool st_AppendPiece(const double adTol[3], na::CurveHolder* pzResult, na::CurveHolder* pzPiece);

} // namespace vuq_range_gap

#endif
