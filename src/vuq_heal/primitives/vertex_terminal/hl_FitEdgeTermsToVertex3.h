// The curves of a vertex's edges reshaped so that their terminals land on
// the vertex, after a vertex was moved or merged: each terminal that must
// be fitted is refitted by curve kind and replaced, the UV boundary data
// repaired after a noticeable move; optionally an edge that became too
// short is removed (its vertices merged, their other edges fitted), and an
// edge that the fit took off its faces is healed. A second pass runs when
// the first one moved the vertex.
#ifndef HL_FITEDGETERMSTOVERTEX3_H
#define HL_FITEDGETERMSTOVERTEX3_H

#include "hdr/ax_ElementRecord.h"

// bRemoveShort: only 1 removes short edges (model tolerance 5), bShortUv
// then also tests their UV curves. iFit1 (end adjustment), bFit2 (lines
// through the free-form fit), bFit3 (keep circles) and bFit4 (terminal
// directions) go to the curve-terminal fitter. bHealGap re-tests each
// fitted edge and heals a bad one; bVertexEdgeGap goes to the fitting
// decision. 0 (also when an edge removal closed on itself); 1 the point's
// modification number; 11 the vertex coordinates; 12 model tolerance 9; 21
// the walk over the vertex's edges; 22 the modification number again; 99
// an exception.
int hl_FitEdgeTermsToVertex3(const double adTol[3], AX_ELEMENT* pzVertex, int bRemoveShort, int bShortUv, int iFit1,
                             int bFit2, int bFit3, int bHealGap, int bVertexEdgeGap, int bFit4);

#endif
