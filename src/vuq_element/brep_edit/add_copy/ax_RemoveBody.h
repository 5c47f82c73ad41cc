// Emptying and deleting bodies, removing chosen elements from a body or
// keeping only chosen ones, and removing a volume or a shell with what
// hangs only on it. Faces go with their loops and uv-curves; an edge goes
// with its last uv-curve, a trimmed surface with its last face; elements
// shared with what stays are kept.
#ifndef AX_REMOVE_BODY_H
#define AX_REMOVE_BODY_H

#include "hdr/ax_ElementRecord.h"

// Removal types of ax_RemoveBody4.
enum : int {
    AX_REMOVE_BODY_DELETE = 0,     // contents, then the body
    AX_REMOVE_BODY_CONTENTS = 1,   // contents; the body stays
    AX_REMOVE_BODY_KEEP_VOLUME = 2, // contents but the volumes and what they use
    AX_REMOVE_BODY_NOTHING = 3,    // no elements; only the steps after them
};

// A body that is not loaded is left as it is (0). With bCheckInstances and
// a type other than 0, a body no assembly instance uses is left as it is
// (0). The elements present when the call starts are visited once each, in
// the order volumes, faces, trimmed surfaces, edges, vertices; one that an
// earlier step removed is passed over. *pbEmpty (may be null) 1 when the
// body has no element left. Codes: 1 null address or unreadable
// instances; 2 null body ("No Body Input"); 5 the load flag; 9 the loops
// without face; 10 the element table; 21 a volume, 22 a face, 23 a
// trimmed surface; 24, 25 an edge's uv-curves, its deletion; 26, 27 a
// vertex's edges, its deletion; 31 the emptiness; 41, 42 listing and
// deleting the attributes; 51 the body deletion (its negative answers,
// -1 not empty and -2 in use, are passed on). *ppzBody is null after a
// deletion.
int ax_RemoveBody4(int iType, int bCheckInstances, int bRemoveMeshN, int bDeleteAttributes, int bDeleteFreeEdges,
                   _AX_BODY** ppzBody, int* pbEmpty);
// The mesh goes for types 0 and 1, the attributes for every type but 2,
// free edges always.
int ax_RemoveBody2(int iType, int bCheckInstances, _AX_BODY** ppzBody, int* pbEmpty);
// ax_RemoveBody2 with the instance check.
int ax_RemoveBody(int iType, _AX_BODY** ppzBody, int* pbEmpty);

// The given elements (volumes, faces, trimmed surfaces, edges, vertices;
// others are passed over) leave the body, by kind in that order. An
// element of another body is reported and kept; a vertex with edges and an
// edge with uv-curves stay; one not found any more does not stop the rest.
// The current body is the same afterwards. 0; 99.
int ax_RemoveEntitiesInBody(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement);
// Keeps the given elements and removes the other volumes, faces, trimmed
// surfaces, edges and vertices of the body. A volume given is kept whole;
// of another one the faces not given go, and the volume too when none of
// its faces was given. Codes as ax_RemoveEntitiesInBody.
int ax_ExtractEntitiesInBody(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement);

// The volume with its shells and what hangs only on them; *ppzVolume null
// afterwards. 0; 1 the shells cannot be listed; 2 a shell; 3 the deletion.
int ax_RemoveVolume(AX_ELEMENT** ppzVolume);
// The shell with its face uses, and the faces no other shell uses; *ppzShell
// null afterwards. 0; 1 the face uses cannot be listed; 2 a face use; 3 the
// deletion.
int ax_RemoveShell(AX_ELEMENT** ppzShell);

#endif
