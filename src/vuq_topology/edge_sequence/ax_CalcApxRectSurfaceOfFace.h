// A plain rectangular NURBS surface that approximates the surface of one
// face, or of a connected group of faces, over the face and close to its
// edges: sampled with iso curves, bounded by the edge curves, fitted by the
// rectangular surface fitting.
#ifndef AX_CALC_APX_RECT_SURFACE_OF_FACE_H
#define AX_CALC_APX_RECT_SURFACE_OF_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Result 16: the face's own surface carries its edges within the new
// surface's deviation, so the new one is no better.
enum : int { AX_APX_RECT_NOT_BETTER = 16 };

// adTol the current model's calculation tolerances. bUseIso lets the iso
// curves shape the initial surface; bNoCylinder skips the initial cylinder;
// iFitOption goes to the fitting as it is. nMaxIteration, nMaxCntrl > 0
// replace the process-wide fitting limits for this call only. The face is
// not changed. *ppzSurface the caller's (nfFreNbf), null unless 0; piKind
// (may be null) the kind of initial surface. The user-interrupt callback is
// out while the face is sampled. 0; the fitting's negative result; 1, 2 setting a limit;
// 3, 4 model tolerances; 5 surface; 6 its fit test; 7 edge gaps; 11 iso
// curves; 12 trimming curves; 13 fitting; 14, 15 surface and fit test after
// the fitting; AX_APX_RECT_NOT_BETTER.
int ax_CalcApxRectSurfaceOfFace2(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, int bNoCylinder,
                                 int iFitOption, int nMaxIteration, int nMaxCntrl, NF_SURFACE** ppzSurface,
                                 int* piKind);
// No cylinder skip, fitting option 1, the global trial count, at most
// 50000 control points.
int ax_CalcApxRectSurfaceOfFace(const double adTol[3], AX_ELEMENT* pzFace, int bUseIso, NF_SURFACE** ppzSurface);

// Results of the group form besides 0: success without the iso curves of
// some face (could not be made, could not be kept); the faces are not one
// connected group ("Illegal Loop!!"); the group has no boundary loop.
enum : int {
    AX_APX_RECT_ISO_NOT_MADE = 10,
    AX_APX_RECT_ISO_NOT_KEPT = 11,
    AX_APX_RECT_NOT_CONNECTED = -1,
    AX_APX_RECT_NO_LOOP = -2
};

// One rectangular surface over a connected group of faces, through the
// group's outer boundary and, with bUseIso, iso curves of every face. With
// bCreateFace a new face on the surface (modelled on the first face, in each
// of its shells, bounded by every boundary loop of the group, the outer loop
// first, carrying the attributes of all the faces) goes to *ppzNewFace; the
// old faces stay for the caller to delete. *ppzSurface (required) is the
// caller's (nfFreNbf) in both cases: the new face holds a copy; nothing
// is handed out on failure. 0; 10; 11; -1; -2; the fitting's negative
// result; 1, 2 null output; 3 the grouping; 5 the boundary loops; 23, 24 which loops are inner; 25, 26, 27, 28 the
// trimming curves; 29 the fitting; 31 to 35 building the face (nothing of
// it is left on failure).
int ax_CalcApxRectSurfaceOfMultiFaces2(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int bUseIso,
                                       int bCreateFace, AX_ELEMENT** ppzNewFace, NF_SURFACE** ppzSurface);
// With the face built.
int ax_CalcApxRectSurfaceOfMultiFaces(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int bUseIso,
                                      AX_ELEMENT** ppzNewFace, NF_SURFACE** ppzSurface);

// ---- Steps, declared for their tests ----

// The edge curves of every uv-curve of every loop of the face, in loop
// order, each a copy running as its loop does; degenerate uv-curves give
// none. *papzCurve from ax_calloc (null without edges), the curves the
// caller's (nwFreNbs, then ax_free); nothing is handed out on failure. 0; 1
// null output; 11 the edges; 12 memory or the walk.
int st_CollectTrimmingCurveOnFace(AX_ELEMENT* pzFace, int* pnCurve, NW_CURVE*** papzCurve);
// The largest gap of the face's edge curves from its surface; -1 when the
// face has no uv-curve. 0; 1 null output; 11 a gap could not be measured.
int st_GetMaxESGapInFace(AX_ELEMENT* pzFace, double* pdGap);

#endif
