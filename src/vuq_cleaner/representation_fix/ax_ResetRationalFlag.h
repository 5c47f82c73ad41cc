// Rational flags decided again from the weights: those of the surfaces of a
// body's trimmed surfaces, and those of its edge curves and their UV
// curves' 2D curves.
#ifndef AX_RESET_RATIONAL_FLAG_H
#define AX_RESET_RATIONAL_FLAG_H

#include "hdr/ax_ElementRecord.h"

// Model forms walk every loaded body; body forms walk the body's trimmed
// surfaces (edges) in error mode 0: 0, 99 on interruption.
int ax_ResetSurRationalFlag();
int ax_ResetSurRationalFlagInBody(AX_ELEMENT* pzBody);
int ax_ResetCrvRationalFlagAll();
int ax_ResetCrvRationalFlagInBody(AX_ELEMENT* pzBody);

// Per element: 2 tolerances, 11 the record, 12/13 a flag, 14 the check.
int st_ResetRationalFlagOfTSur(AX_ELEMENT* pzTSur);
// 2, 11, 12, 14 as above for the edge curve, 15 the walk over its UV
// curves; a UV curve without 2D geometry is skipped.
int st_ResetRationalFlagOfEdgeAndUvc(AX_ELEMENT* pzEdge);
// 21 tolerances, 22 the 2D curve, 23 the flag, 24 the check.
int st_ResetRationalFlagOfUvc(AX_ELEMENT* pzUvc);

#endif
