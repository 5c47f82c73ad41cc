// Whether a face's base surface is illegal under the bits of switch
// RECALC_ILLEGAL_SURFACE, why, and in which mode the batch recalculation
// of face surfaces is to rebuild it.
#ifndef ST_IS_FACE_4_RECALC_H
#define ST_IS_FACE_4_RECALC_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"

// Bits of switch RECALC_ILLEGAL_SURFACE.
enum : int {
    AX_RECALC_SELF_INTERSECTING = 1,  // check 113; with EXTEND_SURF_DEGEN nearly degenerate edges
    AX_RECALC_UV_PARALLEL = 2,        // check 116 at the corners
    AX_RECALC_POLE_GENERAL = 4,       // general surfaces with a pole
    AX_RECALC_POLE_ANALYTIC = 8,      // analytic surfaces with a pole
    AX_RECALC_SMALL_PATCH_PARALLEL = 16,
    AX_RECALC_RETRY_MODE_0 = 32,
    AX_RECALC_BREAK_AND_TRIM = 64,
    AX_RECALC_KEEP_G1 = 128,
};

// Why a face was selected.
enum : int {
    AX_RECALC_REASON_SELF_INTERSECTING = 0,
    AX_RECALC_REASON_UV_PARALLEL = 1,
    AX_RECALC_REASON_TRIANGULAR = 2,
    AX_RECALC_REASON_NEARLY_DEGENERATE_EDGE = 3,
    AX_RECALC_REASON_NONE = 4,
};

// *pbRecalc 0 or 1, *piMode the recalculation mode (1 self-intersecting
// or nearly degenerate edge, 3 parallel corners or 4 under bit 16, 0 poles
// in both directions, 3 in one); *piReason (may be null) the reason, 4
// none. *pbSmall is kept by the caller across the selections of one
// recalculation: once 1 the size test is skipped (null: 0 for this call).
// 0 (also not selected); 1 null outputs; 11 trimmed surface, check-113
// records or the face's surface; 12 threshold of check 113 or closedness;
// 13 check 113 or the size test; 21 threshold of check 116; 22 check 116;
// 23 the inner-corner test; 31 to 33 geometry, tolerances, form type,
// poles; 99 exception.
int st_IsFace4Recalc(AX_ELEMENT* pzFace, int* pbRecalc, int* piMode, int* pbSmall, int* piReason);

// *pbParallel 1 when at an inner corner of a corner patch (second distinct
// knot, and second from the end) a first derivative is shorter than the
// distance tolerance or the derivatives lie within dThreshold degrees of
// parallel. A direction of one patch gives no corner. 0; 99 (logged).
int st_CheckPatchUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbParallel);

// The line "    Recalculate face[id], tsur[id] because of (reason)" at
// level 3. 0; 11 face id; 12 trimmed surface id.
int st_WriteLogStartingRecalc(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const char* acReason);

#endif
