// Faces broken along the creases of their surfaces: the trimmed surfaces of
// a body are broken at the knot lines where their NURBS geometry has a
// crease, in rounds, until the face count stops changing.
#ifndef AX_BREAK_CREASE_SRF_ALL_H
#define AX_BREAK_CREASE_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

// What breaks a trimmed surface.
enum : int {
    AX_BREAK_AT_CREASE = 1,
    AX_BREAK_AT_G2_DISCONTINUITY = 2,
};

// 0; 1 a null body ("NULL pointer") or one that cannot be made current;
// otherwise the code of the face count or of the pass that failed.
int ax_BreakCreaseSrfInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; failures logged.
int ax_BreakCreaseSrfAll();

// The rounds of both forms. A round examines every trimmed surface that
// carries a face made in the round before (the first round all of them,
// without trimming); at most 10 rounds. 0, or the failing callee's code
// with its name in *pacCallee ("ax_GetAllElement" or "st_CheckOneTSur").
int st_BreakTSurInRounds(AX_ELEMENT* pzBody, int iKind, const char** pacCallee);

// Breaks the trimmed surface at its creases (kind 1) or G2 discontinuities
// (kind 2). With bTrim, a trimmed surface of one face that has break lines
// is first cut to its face and the lines are computed again. A trimmed
// surface without face is left alone. 0; 1 a kind other than 1 or 2
// ("invalid input") or a null argument; otherwise the failing callee's code.
int st_CheckAndDivideCreaseSurface(const double adTol[3], AX_ELEMENT* pzTSur, int bTrim, int iKind);
// Kind 1.
int ax_CheckAndDivideCreaseSurface(const double adTol[3], AX_ELEMENT* pzTSur, int bTrim);

#endif
