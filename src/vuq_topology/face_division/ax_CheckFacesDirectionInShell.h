// The closed shells of a body whose faces point the wrong way: an outer
// shell (the first of its volume) whose faces point inwards, or an inner
// shell (a cavity) whose faces point outwards. The body is meshed and the
// signed volume that each closed shell's face meshes enclose decides.
#ifndef AX_CHECK_FACES_DIRECTION_IN_SHELL_H
#define AX_CHECK_FACES_DIRECTION_IN_SHELL_H

#include "hdr/ax_ElementRecord.h"

struct AX_MESH;

// *pppzShell the wrong shells (an array from ax_calloc, freed by the
// caller with ax_free; null when there is none), *pnShell their count; open
// shells are passed over. The meshes stay attached to the faces. Failures
// go onto the error stack (erPush) and are returned: 1 "Null pointer"; 2
// the body's shells; 4 and 120 "Memory allocation error"; 5 the meshing;
// 99 "Could not set mesh for body"; 6 the volumes; 9 a volume's shells; 80
// the closed-shell test; 100 a shell's volume.
int ax_CheckFacesDirectionInShell(AX_ELEMENT* pzBody, AX_ELEMENT*** pppzShell, int* pnShell);

// The steps, open to the tests.
// The signed volume of the shell's face meshes, seen from the first point
// of the first face's mesh. 0; 1 "NULL pointer"; 11 the face uses; 21 a
// use's face; 23 its mesh; 24, 26 "no mesh data in the face" (no mesh, or
// one without points); 25 the point count; 27 the reference point; 31 a
// face's volume.
int st_CalcShellVolume(AX_ELEMENT* pzShell, int bUnit, double* pdVolume);
// The sum over the mesh's triangles of (a x b) . c / 6, with a, b, c the
// corners less the reference point (first made unit vectors with bUnit; a
// triangle with a corner at the point is then passed over). A mesh without
// points gives 0. 0; 1 "NULL pointer"; 11, 12 the point and polygon
// counts; 21 a polygon; 22 a point.
int st_CalcVolumeFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], int bUnit, double* pdVolume);

#endif
