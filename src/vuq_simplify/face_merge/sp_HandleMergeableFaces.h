// The mergeable-faces attribute (type 523): a group of faces of one body that
// are to become one face, with the NURBS surface that face will have, kept
// in the attribute's binary data records. Arrays handed out are freed with
// ax_free, surfaces with nfFreNbf.
#ifndef SP_HANDLE_MERGEABLE_FACES_H
#define SP_HANDLE_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdio>

enum : int {
    SP_ATTR_TYPE_MERGEABLE_FACES = 523,
};

// A new attribute over the faces, owned by the body of the first, with the
// surface written into its records; *ppzAttribute (optional) set only on
// success. A failure deletes whatever attribute it had made. 0; 1 no face;
// 11 body; 12 largest attribute id; 13 creation; 14 attaching a face; 21
// to 28 reading the surface; 29, 30 records 0, 1; 31 to 36 the knots; 41
// to 43 the control points.
int sp_CreateMergeableFaces(int nFace, AX_ELEMENT* const* apzFace, const NF_SURFACE* pzSurface,
                            AX_ELEMENT** ppzAttribute);

// The related faces and the surface rebuilt from the records; every output
// optional, *ppzSurface must hold null on entry. The face array, once made,
// and the surface, once built, belong to the caller also after a failure.
// 0; 1 bad arguments; 11 to 13 the related faces; 21 to 24 allocation and
// records 0, 1; 31 a record; 32 a record after the control points; 33
// malformed data (refused before anything is sized from it); 34 building
// the surface; 35 to 41 its flags and type. An analytic form that cannot
// be attached is logged and leaves the type 0.
int sp_GetInfoMergeableFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, NF_SURFACE** ppzSurface);

// The first boundary loop of the attribute's faces; the edges are handed
// out only together with their count. 0; 1 no loop ("cannot find a loop
// from the given face set"); 11 the attribute; 12 the loops.
int sp_GetMergeableFacesOuterLoop(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge);

// The type-523 attribute related to the element, or null. 0; 1 null output;
// 11 the related attributes; -1 more than one (*ppzAttr untouched).
int sp_GetRelatedMergeableFacesAttr(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);

// Every type-523 attribute the body owns (ax_GetAllAttributeTypeOwner).
int sp_GetAllMergeableFacesInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

// Appends the log lines of the attribute. 0; 1 null stream; 11 the
// attribute; 12 a face id; 21 the surface; 31 a write.
int sp_WriteLogMergeableFacesAttr(AX_ELEMENT* pzAttr, FILE* pzFile);

#endif
