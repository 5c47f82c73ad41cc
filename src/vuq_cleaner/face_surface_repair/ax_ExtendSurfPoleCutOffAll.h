// Surfaces that stop just short of a pole extended to it. Three passes over
// a body: with the cap flag, tiny circular holes at the apex of truncated
// cones are first capped with plane faces; with the extend flag, every
// surface whose short boundaries lie at a pole is extended until they
// collapse, the vertices every face around them recorded a pole for are
// moved onto it, and the sliver faces left at poles are removed.
#ifndef AX_EXTEND_SURF_POLE_CUT_OFF_ALL_H
#define AX_EXTEND_SURF_POLE_CUT_OFF_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"
#include "nurbs/zb/zb_types.h"

#include <array>

// Every loaded body of the current model (error mode 0). The walk's code.
int ax_ExtendSurfPoleCutOffAll(int bExtend, int bCap, int bFitVertex);
// 0; 1 null body; 11 capping pass, 21 extension pass, 22 sliver pass (the
// records carry the walk's own code); 99 an exception (logged), also a
// failed vertex move.
int ax_ExtendSurfPoleCutOffInBody(AX_ELEMENT* pzBody, int bExtend, int bCap, int bFitVertex);

// Worker of the extension pass over the trimmed surfaces of a body;
// pzCollection (may be null) gathers the vertices to move. 0 also when the
// surface is left alone; AX_RC_FORBID_CHANGE for a marked one (no record);
// the codes of its failure sites otherwise (1 forbid test ... 33 final
// replacement), 99 an exception.
int st_ExtendSurfPoleCutOff(AX_ELEMENT* pzTSur, StPoleVertexMap* pzCollection);

// Whether a surface without analytic data is one of rotation: the iso
// curves across one direction are circles about one axis. *piRotation 1
// when the circles run in v (found sampling u), 0 when they run in u, -1
// when not of rotation. 0; 11 order, 12 rational flag, 13, 14 range, 15
// iso curve, 16 length, 18 axis distance; the circle test's own code.
int st_IsRotationSurface(const double adRec[3], double T, const NF_SURFACE* pzSurface, int* pbRotation,
                         int* piRotation);

// Clears the short flag of every short, not tiny boundary whose full-side
// edge is shared with a face that is no sliver at T; *pbBetter when no
// short flag is left (the surface is better fitted to its edges). 0; 11
// full-boundary UV curves, 12 edge, 13 its UV curves, 14 face across, 15
// sliver test.
int st_IsBetterToFitBndEdge(double T, AX_ELEMENT* pzFace, const std::array<int, 4>& abTiny,
                            std::array<int, 4>* pabShort, int* pbBetter);

// Moves each collected vertex all of whose faces recorded a pole at it to
// the mean of those poles; with bFitVertex the edge ends follow. Throws on
// any failure (logged under its own name).
void st_MoveVertexCodToPole(const StPoleVertexMap& zCollection, int bFitVertex);

#endif
