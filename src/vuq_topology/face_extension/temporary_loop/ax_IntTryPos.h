// One intersection try position of a temporary loop: a place along the
// loop where the related face changes, with the intersection curve that
// leaves its start vertex and what became of it. Callers hold arrays of
// these in loop order, allocated zeroed with ax_calloc and freed with
// ax_free; the curves belong to the array's holder (nwFreNbs).
#ifndef AX_INT_TRY_POS_H
#define AX_INT_TRY_POS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Cut states.
enum : int32_t {
    AX_TRY_CUT_AMBIGUOUS = -1, // left for recovery from the neighbours' edges
    AX_TRY_CUT_NONE = 0,       // whole curve from its start
    AX_TRY_CUT_AT_START = 1,   // at the start parameter
    AX_TRY_CUT_AT_END = 2,     // at the end parameter
};

// Cut sides: which face of the key uv-curve holds the trimming edge.
enum : int32_t {
    AX_TRY_CUT_SIDE_FIRST = -1,
    AX_TRY_CUT_SIDE_SECOND = 1,
};

typedef struct AX_INT_TRY_POS {
    uint32_t fTryPos;   // 1 when the related face changes at the key uv-curve
    uint32_t fTrimType; // 1 free-edge position: faces on both sides
    AX_ELEMENT* pzKeyUvc;
    AX_ELEMENT* pzLastUvc; // last uv-curve of the run, before the next position
    NW_CURVE* pzIntCurve;  // leaving the start vertex forwards
    NW_CURVE* pzBackCurve; // leaving it backwards (free-edge positions)
    uint32_t fStartKnown;  // the curve meets the previous position's curve
    double dStartParam;
    double dStartGap;
    int32_t iStartRank; // lower is preferred
    uint32_t fEndKnown; // the curve meets the next position's curve
    double dEndParam;
    double dEndGap;
    int32_t iEndRank;
    double dParamLimit; // largest parameter a cut may reach
    int32_t iCutState;
    AX_ELEMENT* pzStartVertex;
    AX_ELEMENT* pzEndVertex; // made at the end of the cut curve
    AX_ELEMENT* pzEdge;      // made from the cut curve
    AX_ELEMENT* pzTrimEdge;  // edge of a neighbouring face where the curve was cut
    int32_t iCutSide;
    // The second direction flag of each meeting point, and whether the
    // straight line from the previous (next) position's corner runs inside
    // the face, so that the two curves are not to be intersected.
    int32_t iStartRank2;
    int32_t iEndRank2;
    uint32_t fStartLineInside;
    uint32_t fEndLineInside;
} AX_INT_TRY_POS;

#endif
