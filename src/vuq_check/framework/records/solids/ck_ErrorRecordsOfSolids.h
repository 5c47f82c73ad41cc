// The check error records of shells, volumes, vertices and bodies: surfaces
// of many faces (173, in ck_ErrorRecordOfSurfaceManyFaces.h), self-
// intersecting shells, over-used and non-manifold vertices, disconnected,
// tiny and interfering shells, tiny volumes and thin bodies.
//
// Each record is an attribute of the check's type, id one above the largest
// of its body, related to its elements in a fixed order (an element given
// twice is related once), its values as texts in the "C" locale ("%25.16E"
// reals, "%5ld" integers). The thin-body records relate nothing: the body
// owns them.
//
// Setters: ppzAttr may be null and is cleared first; inputs are checked and
// every text made before the attribute is created, and a failure after the
// creation deletes it again, so a failed setter leaves no record. Getters:
// the element outputs named below are required (1, "NULL pointer"); 11 the
// type cannot be read, 12 another check ("Illegal attribute type!",
// outputs untouched), 21 the related elements cannot be read, 22 their
// number does not fit ("Illegal related element!"), 23 an element's type
// cannot be read, 24 another kind; the values are read only when a value
// output is given.
#ifndef CK_ERROR_RECORDS_OF_SOLIDS_H
#define CK_ERROR_RECORDS_OF_SOLIDS_H

#include "hdr/ax_ElementRecord.h"

// 174 shell crossing itself: in the shell's body, related to the shell, the
// first face and the second (left out when it is the first); five texts
// "%25.16E": the distance, (u, v) of the point on the first face, (u, v) on
// the second. Setter: 1 the body, 2 creation, 3 relating the shell, 4 the
// first face, 5 the second; 11 the text array, 12 a text, 13 appending.
// Getter (shell required): two or three elements (22); face 2 is face 1
// when only two; 33 a value text.
int ck_SetErrorShellSelfIntersect(AX_ELEMENT* pzShell, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dDistance,
                                  const double adUv1[2], const double adUv2[2], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoShellSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell, AX_ELEMENT** ppzFace1,
                                      AX_ELEMENT** ppzFace2, double* pdDistance, double adUv1[2], double adUv2[2]);

// 175 vertex of too many edges, 216 non-manifold vertex, 217 disconnected
// shell: related to the element alone, without values. Setter: 1 the body,
// 2 creation, 3 relating.
int ck_SetErrorVertexManyEdges(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVertexManyEdges(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex);
int ck_SetErrorVertexNonManifold(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVertexNonManifold(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex);
int ck_SetErrorShellDisconnected(AX_ELEMENT* pzShell, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoShellDisconnected(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell);

// 176 tiny shell: related to the shell; one text "%5ld%5ld%25.16E": the id
// of the shell's volume, the shell's place in the volume's shell list (0
// the first), the shell's volume. 195 tiny volume: related to the volume;
// one text "%25.16E", its volume. Setters: 1 the body, 2 creation, 3
// relating, 12 the text, 13 appending. Getters (element required): exactly
// one text (32 "Invalid data length"), 33 reading it.
int ck_SetErrorShellSmallVolume(AX_ELEMENT* pzShell, int iVolumeId, int iShellPosition, double dVolume,
                                AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoShellSmallVolume(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell, int* piVolumeId, int* piShellPosition,
                                    double* pdVolume);
int ck_SetErrorVolumeSmallVolume(AX_ELEMENT* pzVolume, double dVolume, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoVolumeSmallVolume(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVolume, double* pdVolume);

// 177 interfering shells, 183 the same among the shells of a body: in the
// body both shells share, related to shell 1, face 1, shell 2, face 2 (the
// faces only when a pair is given, face 2 only when it is another face);
// five texts "%25.16E" of adValue (a distance, (u, v) on face 1, (u, v) on
// face 2). Setter: 1 the body look-up, 2 "No Common Body"; 3 creation; 4
// relating a shell, 5 a face; 6 a check id other than 177 and 183 ("Illegal
// attribute type!"); 11 the text array, 12 a text, 13 appending; a null
// adValue is refused with 11. The short form records 177;
// ck_SetErrorShellsInBodyInterfere records 183. Getter (both shells
// required): the type 177 or 183 (11, 12); 21 the elements; two: the shells
// (faces untouched); three: shell 1, the one face as both faces, shell 2;
// four: shell 1, face 1, shell 2, face 2; another number 31 ("internal
// error"); then a kind that does not fit its place 24 (23 unreadable); the
// five values when asked for (33).
int ck_SetErrorShellsInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, int32_t iCheck,
                               AX_ELEMENT* const apzFace[2], const double adValue[5], AX_ELEMENT** ppzAttr);
int ck_SetErrorShellsInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT* const apzFace[2],
                               const double adValue[5], AX_ELEMENT** ppzAttr);
int ck_SetErrorShellsInBodyInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT* const apzFace[2],
                                     const double adValue[5], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoShellsInterfere(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell1, AX_ELEMENT** ppzShell2,
                                   AX_ELEMENT* apzFace[2], double adValue[5]);

// 199 thin body: owned by the body, related to nothing; one text "%25.16E",
// the thickness. Setter: 11 creation (also a null body), 21 the text, 32
// appending. Getter (body required, null first): 22 a related element
// ("Illegal related element!"); 23 the owner cannot be read, 24 it is no
// body ("Illegal owner!"); with pdThickness: 31 the data length, 32 not one
// text ("Illegal attribute data"), 33 reading it.
int ck_SetErrorBodyThin(AX_ELEMENT* pzBody, double dThickness, AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoBodyThin(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody, double* pdThickness);

// 200 thin part of a body: owned by the body, related to nothing; texts
// "%25.16E" (the thickness), "%25.16E%25.16E%25.16E" (the direction in
// which it is thin), the same (the position where it is). Setter: 1
// creation (also a null body or a missing array), 2 a text, 3 appending.
// Getter: 1 a null attribute or body output ("Null pointer."); 2 the type
// cannot be read, 3 another check ("Illegal attribute type."); 4 the owner
// cannot be read, 5 it is no body ("Illegal owner"); the related elements
// are not looked at. With any value output: 6 the data length, 7 not three
// texts ("Illegal attribute data num"); 8, 9, 10 reading the thickness,
// the direction, the position, each only when asked for.
int ck_SetErrorThinPart(AX_ELEMENT* pzBody, double dThickness, const double adDirection[3],
                        const double adPosition[3], AX_ELEMENT** ppzAttr);
int ck_GetErrorInfoThinPart(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody, double* pdThickness, double adDirection[3],
                            double adPosition[3]);

#endif
