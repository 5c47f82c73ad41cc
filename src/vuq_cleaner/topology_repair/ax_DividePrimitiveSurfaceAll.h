// Closed surfaces of solid primitives divided: every face of a solid
// primitive's shell whose surface is closed or periodic is divided along
// its closed directions, once per trimmed surface.
#ifndef AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H
#define AX_DIVIDE_PRIMITIVE_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// *pbSolid 1 for the solid primitive types 13, 15 and 17. 0; 1 "NULL
// Pointer"; 2 the type unreadable.
int st_CheckPrimitiveType(AX_ELEMENT* pzPrimitive, int* pbSolid);
// 0; 1 the type, 2 the shell's division failed.
int st_CheckPrimitive(AX_ELEMENT* pzPrimitive);
// A shell associated with the primitive divided; other elements skipped.
int st_CheckSurfaceInPrimitive(AX_ELEMENT* pzPrimitive);
int st_DivideSurfaceInShell(AX_ELEMENT* pzShell);
// The face use's face divided when its trimmed surface is closed; the
// entries of apzTFace (n of them) that are face uses of faces on that
// trimmed surface are set to null first.
int st_CheckTFace(AX_ELEMENT* pzTFace, int nTFace, AX_ELEMENT** apzTFace);

int ax_DividePrimitiveSurfaceAll();
// Every primitive of the body, in the body made current meanwhile.
int ax_DividePrimitiveSurfaceInBody(AX_ELEMENT* pzBody);

#endif
