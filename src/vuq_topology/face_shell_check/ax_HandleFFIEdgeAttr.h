// The face-face intersection edges of a face (FFI edges): edges that lie on
// the face but are not yet edges of its loops, kept in one attribute of type
// AX_ATTR_FFI_EDGE attached to the face and owned by its body, which refers
// to them under "$FFIEdge". Edge arrays handed out are the caller's
// (ax_free).
#ifndef AX_HANDLE_FFI_EDGE_ATTR_H
#define AX_HANDLE_FFI_EDGE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_FFI_EDGE = 1000048 };

// Relates the edges to the face's attribute, made when missing (also for
// no edges); an edge related already adds nothing. 0; 99.
int ax_AddFaceFFIEdge(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge);

// The number of the face's FFI edges (0 without the attribute) and, when
// papzEdge is given, a new array of them (null for none; left untouched
// without the attribute). A face with two attributes fails. 0; 99 (a null
// count "pnEdge").
int ax_GetFaceFFIEdge(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** papzEdge);

// The FFI edges of all the faces, each once, in ascending element id. 0;
// 99 (a null count "pnEdge != 0").
int ax_CollectFFIEdgesFromFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** papzEdge);

// Deletes every FFI edge attribute of the face. Failures are printed and
// cleared from the error stack.
void ax_ClearFaceFFIEdge(AX_ELEMENT* pzFace);

// Drops from the face's list the edges that are now edges of the face; the
// attribute goes when none is left. The reduced list is attached before the
// old attribute is deleted, so a failure leaves the face's list as it was.
// 0; 99.
int ax_CleanFaceFFIEdgeRelation(AX_ELEMENT* pzFace);

#endif
