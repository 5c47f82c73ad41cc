// Faces turned into closed solids by linear extrusion: the face, its
// translated copy and ruled side faces between their loops; a planar face
// along its normal with a taper; a box in a volume.
#ifndef AX_EXTRUDE_FACE_TO_SOLID_H
#define AX_EXTRUDE_FACE_TO_SOLID_H

#include "hdr/ax_ElementRecord.h"

// The face (any surface) swept by dThickness along the direction (any
// length): its copy is the top, each loop joined to the copy's loop by
// ruled side faces, all in one closed shell (the face's own shell when it
// has one) with consistent senses. With bRemoveHoles the face first loses
// every loop but its first outer one. The face's body is current during
// the call. *ppzShell, *ppzTopFace (may be null) on success. 0; 99 (a
// thickness below the small tolerance: "dThickness is 0"; a negative one:
// "dThickness < 0").
int ax_ExtrudeFaceToSolid2(AX_ELEMENT* pzFace, const double adDirection[3], double dThickness, int bRemoveHoles,
                           AX_ELEMENT** ppzShell, AX_ELEMENT** ppzTopFace);
int ax_ExtrudeFaceToSolid(AX_ELEMENT* pzFace, const double adDirection[3], double dThickness, int bRemoveHoles,
                          AX_ELEMENT** ppzShell);

// A connected set of sheet faces swept by the signed thickness along the
// direction into a new volume "Extrude" with one closed shell: copies of
// the faces cut at their silhouettes for the sweep, their upper pieces the
// bottom, translated copies the top, ruled side faces along the boundary,
// stitched. The input faces stay as they are. adTole: the calculation
// tolerances; dCoincTol the coincidence tolerance. 0 with *ppzExtrude; -1
// "The input sheets are separated."; -2 a face whose oriented normal
// points against the sweep ("wrong extruding direction"); 99 (a thickness
// below adTole[1]: "dThickness is 0"; no closed shell: "cannot create
// solid"). On failure nothing made here stays in the body.
int ax_ExtrudeFacesToSolid(const double adTole[3], double dCoincTol, int nFace, AX_ELEMENT** apzFace,
                           const double adDirection[3], double dThickness, AX_ELEMENT** ppzExtrude);

// A planar face swept along its normal by the signed distance, its sides
// leaning out by the taper angle (degrees, strictly between -90 and 90);
// without an effective taper as ax_ExtrudeFaceToSolid2 along the normal,
// or against it by |distance| for a negative distance. Uses the current
// body. *ppzTopFace is null when the top collapsed. 0; 99.
int ax_ExtrudePlanarFaceToSolid(AX_ELEMENT* pzPlanarFace, double dDistance, double dTaperAngleDeg,
                                AX_ELEMENT** ppzShell, AX_ELEMENT** ppzTopFace);

// A box from the origin spanned by the three vectors, a new shell of the
// volume (in the current body): the rectangle of the first two extruded
// along the third. Zero vectors and vectors in one plane are refused. 0;
// 99.
int ax_CreateCuboidInVolume2(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adVecU[3],
                             const double adVecV[3], const double adVecN[3], AX_ELEMENT** ppzNewShell,
                             AX_ELEMENT** ppzBottomFace, AX_ELEMENT** ppzTopFace);
int ax_CreateCuboidInVolume(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adVecU[3],
                            const double adVecV[3], const double adVecN[3], AX_ELEMENT** ppzNewShell);

#endif
