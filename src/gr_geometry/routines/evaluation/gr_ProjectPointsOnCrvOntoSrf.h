// A 3D curve on (or near) a surface as a dense sequence of samples: curve
// parameter, foot point, surface (u, v) and gap, projected sample by sample
// with jumps repaired; and the gap table that carries such a sequence.
#ifndef GR_PROJECT_POINTS_ON_CRV_ONTO_SRF_H
#define GR_PROJECT_POINTS_ON_CRV_ONTO_SRF_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Owned by the caller: arrays freed with gr_FreeGapTable, the record itself
// by whoever allocated it.
typedef struct GR_GAP_TABLE {
    int32_t count;
    int32_t* tags;    // span tags
    double* params;   // curve parameters
    void* slot3;      // free for the caller
    double* uvs;      // (u, v) per sample
    void* slot5;      // free for the caller
    void* slot6;      // free for the caller
    double largestGap;
} GR_GAP_TABLE;

// Count 0, slots null, largest gap 0.
void gr_ClearGapTable(GR_GAP_TABLE* pzTable);
// Frees the six slots of a table with samples and clears it. 0; 1 null table.
int gr_FreeGapTable(GR_GAP_TABLE* pzTable);

// Per-span densities (polynomial, rational), default 2 and 8.
// The initial sample parameters from the curve's knots: *pnCount samples in
// new arrays (ts_free). 0; 1 null output; 2 a density below 1; 21 to 55 the
// failing step.
int gr_GetParametersByCurveComplexity(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                                      const int32_t aiDensity[2], int32_t* pnCount, double** ppdParam,
                                      int32_t** ppiTag);

// ppzTable: null for no table; *ppzTable null for a new table handed over;
// a table with samples gives the parameters and is updated in place.
// pdRunning, pnCount and pdLargest are required. Arrays (ts_free) are the
// caller's on success. 0; 1 missing output; 2 table record; 3 initial
// parameters; 11 to 18 memory; 21 a sample; 22 the re-projection of earlier
// samples.
int gr_ProjectPointsOnCrvOntoSrf3(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                  NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, double u0,
                                  double v0, double dStopGap, int bPrecise, GR_GAP_TABLE** ppzTable,
                                  const int32_t aiDensity[2], double* pdRunning, int32_t* pnCount, int32_t** ppiTag,
                                  double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest,
                                  int32_t* piLargest);
// Without uv curve, never stopping, not precise.
int gr_ProjectPointsOnCrvOntoSrf2(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                  NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0, double v0,
                                  GR_GAP_TABLE** ppzTable, const int32_t aiDensity[2], double* pdRunning,
                                  int32_t* pnCount, int32_t** ppiTag, double** ppdParam, double** ppdPoint,
                                  double** ppdUv, double* pdLargest, int32_t* piLargest);
// With the default densities.
int gr_ProjectPointsOnCrvOntoSrf(const double adTol[3], double dDistTol, double dAngleTol, double dUvTol,
                                 NW_CURVE* pzCurve, NF_SURFACE* pzSurface, double u0, double v0,
                                 GR_GAP_TABLE** ppzTable, double* pdRunning, int32_t* pnCount, int32_t** ppiTag,
                                 double** ppdParam, double** ppdPoint, double** ppdUv, double* pdLargest,
                                 int32_t* piLargest);

#endif
