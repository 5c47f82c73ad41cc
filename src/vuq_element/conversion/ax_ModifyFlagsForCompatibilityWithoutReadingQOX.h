// Compatibility fixes for a model healed without a neutral-file read: the
// normalisation that loading would have done, run on the version-2 elements
// of a body (healing calls it under switch 304). Shells of a volume get one
// open/close state, surfaces are verified and their flags normalised, curve
// flags defined, uv-curve geometry normalised and shut into the surface's
// parameter range.
#ifndef AX_MODIFY_FLAGS_FOR_COMPATIBILITY_WITHOUT_READING_QOX_H
#define AX_MODIFY_FLAGS_FOR_COMPATIBILITY_WITHOUT_READING_QOX_H

#include "hdr/ax_ElementRecord.h"

// Result codes of the body routine: the pass that could not be walked.
enum : int {
    AX_COMPAT_RC_VOLUME_PASS = 11,
    AX_COMPAT_RC_TSUR_PASS = 12,
    AX_COMPAT_RC_EDGE_PASS = 13,
    AX_COMPAT_RC_UVC_PASS = 14,
};

// Every loaded body of the current model, each made current in turn; the
// walk's result.
int ax_ModifyFlagsForCompatibilityWithoutReadingQOX();
// Four passes (volumes, trimmed surfaces, edges, uv-curves of the faces'
// loops); an element that fails is logged and the pass goes on. 0, or the
// code of the first pass that could not run (the later ones do not run).
int ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(_AX_BODY* pzBody);

// The per-element routines (list callbacks). Codes: volume 11
// "ax_GetVolAllShell", 12 "ax_GetShellOpenClose", 13 "ax_SetShellOpenClose";
// trimmed surface 11 "ax_GetTSurGeometryPtr", else the verification's
// result; edge 11 to 14 and 21 (geometry, curve, read and set of the
// degenerate flag, curve update), 99 exception; uv-curve 11 to 16 (geometry
// data, 2D removal, 2D attach, status, UV geometry, 3D update), 99.
int st_ModifyFlagsInVol(AX_ELEMENT* pzVolume);
int st_ModifyFlagsInTSur(AX_ELEMENT* pzTSur);
int st_ModifyFlagsInEdge(AX_ELEMENT* pzEdge);
int st_ModifyFlagsInUvc(AX_ELEMENT* pzUvc);

#endif
