// Cusps in UV curves: a UV curve whose direction turns sharply where its
// edge's 3D curve is smooth (edges along a surface boundary or a pole)
// breaks later work in parameter space. By the bits of switch 173
// BREAK_CUSP_IN_UVC: 1 breaks the edge at the cusps' 3D points, 2 moves an
// edge that runs along a surface boundary onto it (ax_HealCuspUvcOnBoundary),
// 4 finds cusps by knot continuity instead of by the kink test.
#ifndef AX_BREAK_CUSP_IN_UVC_ALL_H
#define AX_BREAK_CUSP_IN_UVC_ALL_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_BREAK_CUSP_AT_POINTS = 0x1,
    AX_BREAK_CUSP_ON_BOUNDARY = 0x2,
    // The pieces of a break are broken again at most this many times over.
    AX_BREAK_CUSP_MAX_DEPTH = 10,
    AX_BREAK_CUSP_TOO_DEEP = 41,
};

// The body's UV curves computed again, then the treatments switch 173 asks
// for; with bDivideFaces the faces around the new pieces are checked and
// divided for self-intersection under switch 95 DIVIDE_SELFINT_FACE held at
// no more than 2 (put back afterwards), and that pass's code is the result
// (0; 11, 12 collecting the faces; 13 a face missing or its division
// failed). Otherwise the code of the last treatment run; 1 null body; 2 the
// body's largest edge id.
int ax_BreakCuspInUvcInBody(AX_ELEMENT* pzBody, int bUseTolerance, int bRemoveUv, int bDivideFaces);
// Every loaded body of the current model, error mode 0.
int ax_BreakCuspInUvcAll(int bUseTolerance, int bRemoveUv, int bDivideFaces);

// The edge broken at the cusps of its UV curves (kink angle
// AngleTol4BreakingUvc), each piece treated again; bUseTolerance breaks
// within model tolerance 1 (else the model's break tolerance). When no
// break happens, bRemoveUv drops the 2D geometry of the cusped UV curves.
// 0; 1 the UV curves; 2 the curve; 3 its degenerate flag; 11 its geometry;
// 14 the cusp test; 22 the faces; 23 model tolerance 1; 24 the break; 31
// the UV curves of a face; 32 a piece failed.
int ax_BreakCuspInUvc4Edge(AX_ELEMENT* pzEdge, int bUseTolerance, int bRemoveUv);
// The same at a depth of nested breaks (0 for the edge itself): an edge that
// still has cusps at AX_BREAK_CUSP_MAX_DEPTH is left as it is with
// AX_BREAK_CUSP_TOO_DEEP, so that a break that never ends its cusps stops.
int st_BreakCuspInUvc4Edge(AX_ELEMENT* pzEdge, int bUseTolerance, int bRemoveUv, int iDepth);

#endif
