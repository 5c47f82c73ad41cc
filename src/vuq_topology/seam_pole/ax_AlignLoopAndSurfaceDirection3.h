// Preparing a face for writing: its UV curves made (unless the model keeps
// precise ones), joined, and its loops turned to agree with the surface
// (outer loop counter-clockwise, inner loops clockwise in UV).
//
// Steps: the UV curves of degenerate edges at poles, the 3D and UV curves
// aligned, then precise UV curves where the face needs them (a closed
// surface or a rational edge; its boundary UV curves marked first) and
// rough ones otherwise (iRoughUvOption the first loop's cleaning flag), the
// gaps between consecutive UV curves closed when iCloseLoop is set, the
// loops directed (a face whose loops changed counts as modified), the
// temporary degenerate edges removed. The first failing step's code is
// returned as that step gave it.
#ifndef AX_ALIGN_LOOP_AND_SURFACE_DIRECTION3_H
#define AX_ALIGN_LOOP_AND_SURFACE_DIRECTION3_H

#include "hdr/ax_ElementRecord.h"

int ax_AlignLoopAndSurfaceDirection3(AX_ELEMENT* pzFace, int iMaintainFaceDir, int iCloseLoop, int iRoughUvOption);
// Loop closing and the rough UV option both 1.
int ax_AlignLoopAndSurfaceDirection(AX_ELEMENT* pzFace, int iMaintainFaceDir);

// Aligning the 3D and UV curve of every non-degenerate UV curve of the
// face's loops (ax_Align3dAndUvCurve); *piFlag is always 0. 1 "NULL
// pointer"; 2 loops; 4 UV curves; 10 a UV curve that could not be aligned;
// 21 the degenerate flag cannot be read.
int ax_AlignUvCurve(AX_ELEMENT* pzFace, int* piFlag);

#endif
