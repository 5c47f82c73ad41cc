// Trimming of the plane-section curves of an untrimmed surface by the loops
// of a trimmed surface: the parts inside the outer loop and outside the
// holes stay, each end that lies on a loop records the loop, the segment and
// the parameter on the segment.
#ifndef IT_ST_TRIM_SURF_PLANE_INT_CURVES_H
#define IT_ST_TRIM_SURF_PLANE_INT_CURVES_H

#include <cstdint>

#include "nurbs/it/itTsfPlnRecords.h"
#include "nurbs/nf/nf_trim.h"

extern "C" {

// Results besides 0.
enum {
    IT_TRIM_NO_MEMORY = 1,
    IT_TRIM_UV_INTERSECT = 2,
    IT_TRIM_BOX_OR_CUT = 3,
    IT_TRIM_STD_KNOT = 5,
    IT_TRIM_INSIDE_TEST = 6,
    IT_TRIM_IN_PLANE_TEST = 7,
    IT_TRIM_EDGE_POINT = 8,
    IT_TRIM_PROJECTION = 9,
    IT_TRIM_END_ON_PLANE_TEST = 10,
    IT_TRIM_NO_UV_CURVE = 11,
    IT_TRIM_UV_TOUCH = 12,
    IT_TRIM_NULL_INPUT = 99
};

// Expects the working triple adTol (point, underflow, fitting) installed as
// the thread's tolerances. dSmall is not read. On success the caller's
// entries (and the array, a malloc block) are freed and replaced by the
// trimmed list, null when it is empty. On failure nothing of the caller's
// list is touched: count, array and curves stay as given and the caller's.
// Segments with dgnflg set are skipped, as the neighbour walk does. Logs
// nothing itself.
int st_TrimSurfPlaneIntCurves(const NF_TRIM_SF* pzTrim, const IT_PLANE_DATA* pzPln, const double adTol[3],
                              double dSmall, double dZero, double dDistTol, int32_t* pnCount,
                              IT_PLANE_INT_CURVE** ppzArray);

// Frees both curves of the first n entries and the array; *ppzArray null.
void st_FreeIntCurveList(int32_t n, IT_PLANE_INT_CURVE** ppzArray);

} // extern "C"

#endif
