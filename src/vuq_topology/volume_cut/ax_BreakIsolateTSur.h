// Breaking a trimmed surface without faces at given parameters into 2 or 4
// trimmed surfaces. Not built yet: the call refuses and the trimmed
// surface stays as it is.
#ifndef AX_BREAK_ISOLATE_TSUR_H
#define AX_BREAK_ISOLATE_TSUR_H

#include "hdr/ax_ElementRecord.h"

// apzPiece receives up to 4 pieces; nothing is written. AX_RC_NOT_AVAILABLE
// (pushed); 1 a null trimmed surface or piece array.
int ax_BreakIsolateTSur(AX_ELEMENT* pzTSur, int bSplitU, double dU, int bSplitV, double dV, AX_ELEMENT** apzPiece);

#endif
