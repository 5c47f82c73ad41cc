// Reversing a trimmed surface: its NURBS surface is turned (u and v
// exchanged, or one of them run backwards) so that its normal points the
// other way, and everything that lives in that parameter space follows:
// the order of the uv-curves of every loop of its faces, their direction
// and boundary flags and 2D curves, the vertex-surface gap marks of the
// faces' vertices (made again at the turned (u, v), so that they name the
// same surface point), and the direction of the faces' trimmed faces.
// The meshes of the trimmed surface and of its faces go: they hold the old
// uv, and a face's under a use of direction 0 the old normal.
#ifndef AX_REVERSE_SURFACE_H
#define AX_REVERSE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// Turn types (those of gm_TurnNbf).
enum : int {
    AX_REVERSE_EXCHANGE_UV = 0,
    AX_REVERSE_TURN_U = 1,
    AX_REVERSE_TURN_V = 2,
};

// 0; 1 no surface geometry (also a null, wrong-kind or deleted trimmed
// surface); 2 turning failed (also an invalid turn type); 3 storing the
// turned surface or dropping the meshes; 4 a face failed (a loop or
// trimmed-face walk, or a uv-curve: an illegal boundary flag 7 to 10 or
// outside -1 .. 14, a 2D curve that cannot be turned, a gap mark that
// cannot be read or made again). Faces handled before a failure stay
// reversed.
//
// Boundary flags: 1 and 2 name the sides v = start and end, 3 and 4 u =
// start and end, 11 to 14 likewise, 5 and 6 the seams; -1 and 0 (none)
// stay. Exchanging u and v swaps 1..4 with 3, 4, 1, 2 and 5 with 6;
// turning u swaps 3 and 4; turning v swaps 1 and 2.
int ax_ReverseSurface(int iTurnType, AX_ELEMENT* pzTSur);
// ax_ReverseSurface with turn type 0.
int ax_InvertSurface(AX_ELEMENT* pzTSur);

#endif
