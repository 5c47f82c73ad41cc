// Whether a volume, or the region closed by a set of connected faces, is
// narrow everywhere: no point of its inside lies farther than half the
// width from its boundary. The face meshes are offset inwards by half the
// width and sampled; one sample inside and farther than that from every
// face proves the volume not narrow.
#ifndef AX_CHECK_VOLUME_ENTIRELY_NARROW_H
#define AX_CHECK_VOLUME_ENTIRELY_NARROW_H

#include "hdr/ax_ElementRecord.h"

// Verdicts.
enum : int {
    AX_NARROW_SHELL_OPEN = -3,
    AX_NARROW_NO_SHELL = -2,
    AX_NARROW_NO_FACE = -1,
    AX_NARROW_NOT = 0,
    AX_NARROW_ENTIRELY = 1
};

// dWidth and dStep must be above 0; the samples lie dStep apart. *piResult
// (piResult may be null) is the verdict, meaningful for result 0. The face
// uses' directions and switch 55 are as before afterwards; the faces keep
// the meshes made. 0; 1 "invalid argument" (also a width or step not above
// 0); 2 tolerances; 3 faces; 4 shells; 5 closed query; 6 face uses; 7 face
// senses; 8 orientation; 9 the box of the meshes; 10 the sampling; 33
// interrupted.
int ax_CheckVolumeEntirelyNarrowByMesh(AX_ELEMENT* pzVolume, double dWidth, double dStep, const double adMeshTol[2],
                                       int* piResult);
// The test on a temporary volume of copies of the faces, removed again. 0;
// 1 a width or step not above 0; 99 any failure (logged).
int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByMesh(int nFace, AX_ELEMENT* const* apzFace, double dWidth,
                                                             double dStep, const double adMeshTol[2],
                                                             int* piResult);

// A volume of the current body (largest volume id + 1) with one shell
// (likewise) of copies of the faces, each used in the direction of its
// original's first face use; a face without face use is used with
// direction 0 when bFaceUseFlag is set, else "no tface" is raised. Raises
// the failing callee's name; the caller removes the volume.
void st_CreateTempVolumeFromFaces(int nFace, AX_ELEMENT* const* apzFace, int bFaceUseFlag, AX_ELEMENT** ppzVolume,
                                  AX_ELEMENT** ppzShell);

#endif
