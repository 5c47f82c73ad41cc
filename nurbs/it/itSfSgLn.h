// Points where one patch (knot spans ku, kv) of a surface with knots in
// [0, 1] meets a piece of line [tbgn, tend]: samples along the line are
// projected onto the patch, a sample on the surface is a direct hit, and a
// change of side against the tangent plane between two samples is bisected
// on the line parameter. Runs of direct hits (the line lying in the surface)
// are dropped. The plain forms may attach a de Boor area to the surface; the
// "c" forms leave the record unchanged.
#ifndef IT_SF_SG_LN_H
#define IT_SF_SG_LN_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Point of the line, surface (u, v) and line parameter t.
typedef struct IT_SURF_LINE_POINT {
    double pnt[3];
    double u;
    double v;
    double t;
} IT_SURF_LINE_POINT;

// Points in ascending t; *ppzPoints is a new block the caller frees with
// free(), null when there are none. Runs under the pair with fitting
// tolerance 10 pnttol; the caller's tolerances are restored.
int itSfSgLn(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double dU0,
             double dV0, int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints);
int itcSfSgLn(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv,
              double dU0, double dV0, int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints);

// The crossing between tA and tB, whose sides gA and gB differ in sign:
// its projection (u, v), t, projection distance and Su x Sv there.
int itSfSgLnBs(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double tA,
               double gA, double tB, double gB, double* pdU, double* pdV, double* pdT, double* pdDist,
               double adNormal[3]);
int itcSfSgLnBs(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv,
                double tA, double gA, double tB, double gB, double* pdU, double* pdV, double* pdT, double* pdDist,
                double adNormal[3]);

} // extern "C"

#endif
