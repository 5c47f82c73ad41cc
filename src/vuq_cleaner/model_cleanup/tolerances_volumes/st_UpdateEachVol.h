// A volume's own point tolerance, measured from the gaps its geometry has
// and made consistent with its shortest curve: the small elements that the
// tolerance would make degenerate are cleaned away at it first, the gaps
// measured again, and the tolerance raised and the cleaning repeated until
// it lies below the shortest curve. The result goes to "$CoincTol".
#ifndef ST_UPDATE_EACH_VOL_H
#define ST_UPDATE_EACH_VOL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// What the body entry reads from the switches once per body.
struct VolTolOptions {
    int32_t roundOutDigits;     // significant figures, -1: no rounding
    int32_t gapMode;            // 1: edge to UV-curve gaps; 0: vertex to surface and edge
    int32_t curveGapFlag;       // 1: the gap along the UV curves too
    int32_t selfIntLevel;       // above 1: faces cleaned in the small-element loop
    int32_t touchingLoopLevel;  // above 0: touching loops cleaned as well
};

// lData points at the options. The volume keeps its tolerance on every
// failure. 0; 1 null volume or options ("NULL pointer"); 2, 3 the point or
// fit tolerance; 4, 6, 21, 32 rounding out; 5, 14 tolerance 8 or the zero
// tolerance; 11, 12, 13 the gap measures; 31 the cleaning; 33 five passes
// did not settle; 34 storing; 42 the name for the last message.
int st_UpdateEachVol(AX_ELEMENT* pzVolume, int64_t lData);

// *pdValue rounded up to iDigits significant figures (nothing for iDigits
// <= 0): 0.001234 with 2 digits gives 0.0013. 0 (also for a value that
// prints as 0 or less, logged with code 13, unchanged); 11, 12 printing.
int st_RoundOutVolumeTolerance(int iDigits, double* pdValue);

// The cleaning at tolerance dTol (dPoint the point tolerance as read by the
// caller): *pdModifiedTol the tolerance that covers the gaps left,
// *pdMinCurve the volume's shortest curve afterwards. Model tolerances are
// as before on every way out. 0; 1, 2 tolerance 8 or the zero tolerance; 11
// to 14 setting tolerances; 15 to 17 face cleaning; 18 short curves; 21 the
// gap after cleaning; 22 an edge gap; 23 rounding; 24 the shortest curve;
// 31 to 37 the pass at the maximum tolerance; 41 ten passes did not settle;
// 99 an exception.
int st_CleanSmallElmAndModifyTol(AX_ELEMENT* pzVolume, double dTol, double dPoint, const VolTolOptions& zOptions,
                                 double* pdModifiedTol, double* pdMinCurve);

#endif
