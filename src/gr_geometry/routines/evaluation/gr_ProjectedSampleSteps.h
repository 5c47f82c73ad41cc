// The sample arrays of projected curve points and the steps that the first
// projection and its refinement share.
#ifndef GR_PROJECTED_SAMPLE_STEPS_H
#define GR_PROJECTED_SAMPLE_STEPS_H

#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Parallel arrays; a null array is not kept. Freed with st_FreeSampleArrays.
struct GrSampleArrays {
    int32_t* piTag = nullptr;
    double* pdParam = nullptr;
    double* pdPoint = nullptr; // three per sample
    double* pdUv = nullptr;    // two per sample
    double* pdGap = nullptr;
    int64_t nCapacity = 0;
};

// The projection's continuation from one sample to the next.
struct GrProjectionState {
    NF_DIFF_DATA zDiff{};
    int bValid = 0;
};

// Allocates the arrays asked for with room for nCapacity samples (checked
// against the size range). 0; 11 tags, 12 parameters, 13 points, 14 (u, v),
// 15 gaps.
int st_AllocSampleArrays(int64_t nCapacity, bool bTag, bool bParam, bool bPoint, bool bUv, bool bGap,
                         GrSampleArrays* pz);
void st_FreeSampleArrays(GrSampleArrays* pz);
// Doubles the capacity of every present array, keeping nUsed entries. 0; 11
// to 15 as above when memory or the size range runs out.
int st_ReallocTable(int64_t nUsed, GrSampleArrays* pz);

// One sample at parameter t written at index i. *pdRunning is the recovery
// threshold, raised to the gap. Outputs: recovered flag, gap, (u, v). 0; 1
// no running gap; 11 curve point; 21 uv curve; 22 projection; 23 open/
// closed; 24 seam test; 25 recovery; 26 second projection.
int st_InsertOneSamplePoint(const double adTol[3], double dDistTol, double dAngleTol, NW_CURVE* pzCurve, double t,
                            int32_t iTag, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, const double adPrevUv[2],
                            double dPrevGap, int bPrecise, const double adLastStep[2], int64_t i, GrSampleArrays* pz,
                            double* pdRunning, GrProjectionState* pzState, int* pbRecovered, double* pdGap,
                            double adUv[2]);

#endif
