// Whether two shells, or two lists of faces, interfere; and the min-max
// boxes of faces and shells kept as element properties ("$MinMaxBox/Min",
// "$MinMaxBox/Max", with the element's modify number, so that a box is
// rebuilt once its element was edited) so that repeated checks need not
// compute them again.
#ifndef AX_CHECK_SHELLS_INTERFERE_H
#define AX_CHECK_SHELLS_INTERFERE_H

#include "hdr/ax_ElementRecord.h"

// The face's cached box, computed (ax_CalculateFaceSurfaceMinMaxBox) and
// stored when the face carries none or a stale one. 0; 99 on any failure
// (logged).
int st_GetFaceMinMaxBoxProperty(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6]);

// One min-max box per face (six doubles each, an ax_calloc array that the
// caller frees with ax_free; null for no face), from the cache when
// bUseProperty is set, else computed; adUnion (may be null) gets their
// union. With no face the union is empty (minima +inf, maxima -inf), which
// callers take as unknown. 0; 1 allocation or null arguments; 2
// tolerances; 11 a cached box; 12 a computed box. Nothing is handed out on
// failure.
int st_GetBoxOfFacesAndShell(int nFace, AX_ELEMENT* const* apzFace, int bUseProperty, double* adUnion,
                             double** ppdBoxes);

// dToInt: the distance to interference (below the zero tolerance nothing
// interferes); adMeshTol: the mesh tolerance pair or null; iCheckMode: the
// check mode of ax_CheckFacesInterfere2 (0 rough, 1 crossing, 2 crossing
// without free edges); bUseBoxProperty: face and shell boxes read from and
// kept as element properties, else computed afresh. Face pairs are filtered
// by boxes, tested on their meshes and confirmed on their surfaces
// (ax_CheckFacesIntPrecisely).
//
// A finding: the face pair (a face of the first shell or list first) and a
// data record of five doubles: the distance of the precise test, the uv
// point on the first face, the uv point on the second (as the mesh test
// found them). The same face in both is a finding at distance 0.

// *pbInterfere (required) 1 at the first finding, which goes to apzPair (two
// faces) and adData (five doubles) when given. 0; 1 "NULL pointer"; 2
// tolerances; 11, 12 the faces of A, B; 13 the box step; 21 the face pair
// step; 33 the user interrupted during a face test.
int ax_CheckShellsInterfere3(double dToInt, const double* adMeshTol, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB,
                             int iCheckMode, int bUseBoxProperty, int* pbInterfere, AX_ELEMENT* apzPair[2],
                             double adData[5]);
// Without box properties.
int ax_CheckShellsInterfere2(double dToInt, const double* adMeshTol, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB,
                             int iCheckMode, int* pbInterfere, AX_ELEMENT* apzPair[2], double adData[5]);
// Default mesh tolerances, the rough mode.
int ax_CheckShellsInterfere(double dToInt, AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, int* pbInterfere,
                            AX_ELEMENT* apzPair[2], double adData[5]);

// Every finding between two face lists: *pnFinding pairs (two faces each)
// in *ppzPairs and data records (five doubles each) in *ppdData, ax_calloc
// arrays that the caller frees with ax_free (null for none). 0; 1 "NULL
// pointer"; 2 tolerances; 11 the box step; 21 the face pair step; 33 the
// user interrupted.
int ax_CheckFacesFacesInterfere(double dToInt, const double* adMeshTol, int nFaceA, AX_ELEMENT* const* apzFaceA,
                                int nFaceB, AX_ELEMENT* const* apzFaceB, int iCheckMode, int bUseBoxProperty,
                                int* pbFound, int* pnFinding, AX_ELEMENT*** ppzPairs, double** ppdData);

#endif
