// The opposite-uv-curve pair: two uv-curves of a body that face each other
// across a narrow region, with the parameter range over which each faces
// the other. An attribute of type AX_SP_OPPOSITE_UVC_PAIR of the body of
// its first uv-curve, attached to nothing, names the uv-curves under
// "$OUPUvc0" and "$OUPUvc1"; the terminal parameters (of the 3D curve of
// each uv-curve's edge) are the floating-point properties "$OUPParam<side>S"
// and "$OUPParam<side>E". A side's start may lie above its end: the order
// tells the direction in which the side runs against the other.
//
// Results: 0, or 99 after logging the failure under the function's own
// name (assertions with the failed check).
#ifndef SP_HANDLE_OPPOSITE_UVC_PAIR_ATTR_H
#define SP_HANDLE_OPPOSITE_UVC_PAIR_ATTR_H

#include "hdr/ax_ElementRecord.h"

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

#endif
