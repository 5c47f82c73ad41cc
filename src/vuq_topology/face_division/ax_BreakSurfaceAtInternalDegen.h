// Removing a degeneracy inside the parameter range of a trimmed surface's
// surface: a horn torus (major radius = minor radius) passes through its
// axis halfway round the tube, and a surface whose boundary curve runs
// onto the opposite one has an iso-curve of zero length inside.
//
//   switch 1  a horn torus becomes the two tori of tube angles 0..pi and
//             pi..2 pi: a face lying wholly above the middle plane goes
//             onto the first, one wholly below onto the second, a face on
//             both sides keeps its surface
//   switch 2  a horn torus gets the tube seam at the degenerate point (tube
//             angles pi..3 pi), for faces that reach the inner half of the
//             tube on one side of the middle plane
//   switch 3  the trimmed surface is broken at the zero-length iso-curve
//
// Without faces the trimmed surface is replaced by copies carrying the new
// geometry (two under switch 1, one under switch 2).
#ifndef AX_BREAK_SURFACE_AT_INTERNAL_DEGEN_H
#define AX_BREAK_SURFACE_AT_INTERNAL_DEGEN_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_DEGEN_SW_TORUS_HALVES = 1,
    AX_DEGEN_SW_TORUS_RESEAM = 2,
    AX_DEGEN_SW_BOUNDARY = 3,
};

// Outputs are optional and cleared first: *pbChanged 1 when the model was
// changed; *pnTSur and *ppzTSur (ax_calloc, freed by the caller with
// ax_free) the trimmed surfaces that now carry the repaired geometry (the
// pieces of the break under switch 3). A surface without internal
// degeneracy, or not a torus under switches 1 and 2, gives 0 unchanged.
// 1 "NULL pointer"; 2 "Invalid Switch"; 5 the tolerances; 11, 12 the
// surface and its type; 21-24 the torus form; 31 "invalid torus data
// (botang > topang)"; 35 the new torus; 41 the faces; 51-53 the copies
// (those made are deleted); 61 no memory; 65 a face's trimmed surface (the
// faces moved so far keep their new surface); switch 3: 21 the search, 31
// "invalid direction", 32 the break.
int ax_BreakSurfaceAtInternalDegen(AX_ELEMENT* pzTSur, int iSwitch, int* pbChanged, int* pnTSur,
                                   AX_ELEMENT*** ppzTSur);

#endif
