// The opposite-uv-curve pair: two uv-curves of a body that face each other
// across a narrow region, with the parameter range over which each faces
// the other. An attribute of type AX_SP_OPPOSITE_UVC_PAIR of the body of
// its first uv-curve, attached to nothing, names the uv-curves under
// "$OUPUvc0" and "$OUPUvc1"; the terminal parameters (of the 3D curve of
// each uv-curve's edge) are the floating-point properties "$OUPParam<side>S"
// and "$OUPParam<side>E". A side's start may lie above its end: the order
// tells the direction in which the side runs against the other.
//
// Widths between the sides are cached on the pair ("$OUPWidth" with its
// points "$OUPWidthPos0/1", "$OUPWidthMin") and trusted afterwards.
//
// Results: 0, or 99 after logging the failure under the function's own
// name (assertions with the failed check).
#ifndef SP_HANDLE_OPPOSITE_UVC_PAIR_ATTR_H
#define SP_HANDLE_OPPOSITE_UVC_PAIR_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

enum : int { AX_SP_OPPOSITE_UVC_PAIR = 1000093 };

// The terminal codes of the connection kinds (AX_CON_START, AX_CON_END).
enum : int {
    SP_OUP_TERMINAL_START = 1,
    SP_OUP_TERMINAL_END = 2,
};

// A new pair with the next attribute id of the body; ppzAttr may be null.
int sp_CreateOppositeUvcPairAttr(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, AX_ELEMENT** ppzAttr);
// The two uv-curves (either output may be null).
int sp_GetInfoOppositeUvcPairAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc0, AX_ELEMENT** ppzUvc1);
// Side iId 0 or 1, eCon SP_OUP_TERMINAL_START or SP_OUP_TERMINAL_END.
int sp_SetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double dParam);
// -1 with -1.0 when the parameter was never set.
int sp_GetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double* pdParam);

// The pairs related to an element (a new array, ax_free; null for none).
int sp_GetRelatedOppositeUvcPairAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);

// Side 0 becomes side 1 and the other way round, the terminal parameters
// and the points of the largest width following their uv-curves; the
// cached widths stay. -1 and nothing changed when a terminal parameter is
// missing.
int sp_SwapOppositeUvcPairSide(AX_ELEMENT* pzAttr);

// Per side, a new curve of the facing piece of the edge's curve running
// from the side's start to its end parameter (nwFreNbs); a side whose
// piece is shorter in parameter than the second calculation tolerance
// leaves its output as the caller set it. A missing parameter fails (99,
// nothing handed out).
int sp_GetOppositeUvcPairCorrespondingNbc(AX_ELEMENT* pzAttr, NW_CURVE* apzNbc[2]);

// The largest width between the facing pieces with its two points (side 0
// first), and the smallest distance between the two curves; every output
// may be null. A positive threshold lets the measurement stop once the
// width is above it: that value is handed out but not cached, so a later
// call for the refined width measures again. 0; -1 when a terminal
// parameter is missing (nothing written); 99.
int sp_CalcOppositeUvcPairMaxWidth(AX_ELEMENT* pzAttr, double dThreshold, double* pdMaxWidth, double aadPos[2][3],
                                   double* pdMinWidth);

#endif
