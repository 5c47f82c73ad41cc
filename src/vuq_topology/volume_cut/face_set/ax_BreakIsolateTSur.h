// Cutting a trimmed surface that no face uses into a grid of trimmed
// surfaces at parameters of its surface in u and in v.
#ifndef AX_BREAK_ISOLATE_TSUR_H
#define AX_BREAK_ISOLATE_TSUR_H

#include "hdr/ax_ElementRecord.h"

// nU values in adU and nV in adV, parameters of the input surface. The
// caller provides apzOut with (nU + 1) x (nV + 1) entries; entry
// i x (nV + 1) + j is the piece between u cuts i - 1 and i and v cuts
// j - 1 and j. A cut that fails (a parameter outside the range, at a range
// end, or not increasing) leaves a null entry there and the rest is made.
// With nU = nV = 0 the single entry is the input itself, kept; otherwise
// the input is deleted unless it is still one of the pieces.
// 0; 1 reading the first face; 2 reading the id; 3 a negative count or a
// null array ("Invalid argument"); 11 the work tables; 12 cutting in u;
// 13 cutting a u piece in v; 21 deleting the input; 99 a surface with a
// face ("Not isolate surf.").
int ax_BreakIsolateTSur(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV,
                        AX_ELEMENT** apzOut);

#endif
