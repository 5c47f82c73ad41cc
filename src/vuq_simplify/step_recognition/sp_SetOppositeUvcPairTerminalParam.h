// The terminal parameters of an opposite-uv-curve-pair attribute. Not built
// yet beyond its contract: it refuses with AX_RC_NOT_AVAILABLE and a
// record naming itself.
#ifndef SP_SET_OPPOSITE_UVC_PAIR_TERMINAL_PARAM_H
#define SP_SET_OPPOSITE_UVC_PAIR_TERMINAL_PARAM_H

#include "hdr/ax_ElementRecord.h"

// The terminal codes of the connection kinds (AX_CON_START, AX_CON_END).
enum : int {
    SP_OUP_TERMINAL_START = 1,
    SP_OUP_TERMINAL_END = 2,
};

// Side 0 or 1, SP_OUP_TERMINAL_START or SP_OUP_TERMINAL_END.
int sp_SetOppositeUvcPairTerminalParam(AX_ELEMENT* pzAttr, int iId, int eCon, double dParam);

#endif
