// Axis-aligned minimum-maximum boxes of bodies, volumes and the model, and
// a cache of such boxes as properties "$MinMaxBox/Min" and "$MinMaxBox/Max"
// of faces, shells, volumes and a body's component representation. The
// stored corners are point-form coordinates, so they follow the element
// when it is transformed.
//
// A box is the minimum corner (x, y, z) followed by the maximum corner.
#ifndef AX_GET_ELEMENT_MIN_MAX_BOX_H
#define AX_GET_ELEMENT_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmCompRep;
class KxmPolygonFace;
class KxmPolygonVolume;
} // namespace mox

// 0 a box was found; -1 nothing to measure ("no element found"; the box
// then holds +infinity and -infinity corners); 1 null element ("invalid
// argument"); 2 a part could not be measured. A failure leaves the box
// untouched.
int ax_GetBodyMinMaxBox(_AX_BODY* pzBody, double aadMinMaxBox[2][3]);
int ax_GetModelMinMaxBox(_AX_MODEL* pzModel, double aadMinMaxBox[2][3]);
int ax_GetVolumeMinMaxBox(AX_ELEMENT* pzVolume, double aadMinMaxBox[2][3]);

// Boxes of polygon data: all vertices of a volume's polygon set; the union
// over a representation's polygon volumes (those without vertices left
// out); the vertices that a face's polygons use, each once. 0; -1 nothing
// to measure; 99 (a null argument, a failed read).
int q3_GetPolygonVolumeMinMaxBox(mox::KxmPolygonVolume* pzVolume, double aadMinMaxBox[2][3]);
int q3_GetPolygonRepMinMaxBox(mox::KxmCompRep* pzCompRep, double aadMinMaxBox[2][3]);
int q3_GetPolygonFaceMinMaxBox(mox::KxmPolygonFace* pzFace, double aadMinMaxBox[2][3]);

// Stored boxes. Setters and removers 0; getters 0 when both corners are
// stored, -1 when one is missing (a missing maximum leaves the minimum
// written); all 99 for a null argument or a failed step. A face's box
// keeps the face's modify number, a shell's a stamp of its faces and
// theirs: once the element was edited its box reads as missing (-1, the
// stale corners written) and is to be computed again.
int ax_SetFaceMinMaxBoxProperty(AX_ELEMENT* pzFace, const double aadMinMaxBox[2][3]);
int ax_GetFaceMinMaxBoxProperty(AX_ELEMENT* pzFace, double aadMinMaxBox[2][3]);
int ax_RemoveFaceMinMaxBoxProperty(AX_ELEMENT* pzFace);
int ax_SetShellMinMaxBoxProperty(AX_ELEMENT* pzShell, const double aadMinMaxBox[2][3]);
int ax_GetShellMinMaxBoxProperty(AX_ELEMENT* pzShell, double aadMinMaxBox[2][3]);
int ax_RemoveShellMinMaxBoxProperty(AX_ELEMENT* pzShell);
int ax_SetVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume, const double aadMinMaxBox[2][3]);
int ax_GetVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume, double aadMinMaxBox[2][3]);
int ax_RemoveVolumeMinMaxBoxProperty(AX_ELEMENT* pzVolume);
// On the body's component representation (99 without one).
int ax_SetBodyMinMaxBoxProperty(_AX_BODY* pzBody, const double aadMinMaxBox[2][3]);
int ax_GetBodyMinMaxBoxProperty(_AX_BODY* pzBody, double aadMinMaxBox[2][3]);
// The same with the box as six doubles, as the log writers keep it.
int ax_SetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, const double adMinMaxBox[6]);
int ax_GetBodyMinMaxBoxProperty(AX_ELEMENT* pzBody, double adMinMaxBox[6]);
int q3_SetCompRepMinMaxBoxProperty(mox::KxmCompRep* pzCompRep, const double aadMinMaxBox[2][3]);
int q3_GetCompRepMinMaxBoxProperty(mox::KxmCompRep* pzCompRep, double aadMinMaxBox[2][3]);
// The stored boxes of every face and of every shell of every volume of the
// body; those of the volumes stay. 0; 99.
int ax_RemoveAllFaceAndShellMMBoxPropertyInBody(_AX_BODY* pzBody);

#endif
