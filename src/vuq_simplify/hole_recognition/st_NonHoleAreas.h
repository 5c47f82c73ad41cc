// The steps of the hole-type classification that settle which faces belong
// to no hole and which remaining faces must be hole walls, all on the
// general-hole marks. Results 0 or 99.
#ifndef ST_NON_HOLE_AREAS_H
#define ST_NON_HOLE_AREAS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/hole_recognition/st_HoleCandidate.h"

#include <vector>

// Erases the wall marks (and parent relations) of wall faces that no
// candidate's face set holds.
int st_RemoveWallPropertyOfNoReferenceFace(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate);
// Marks non-hole every face of an SFace that has general-hole children and
// no parent.
int st_SetNonHoleProperty4NonChildParent(AX_ELEMENT* pzBody);
// Grows the non-hole areas across unmarked faces, then marks non-hole the
// shells in which no face got a mark.
int st_PropagateNonHoleArea(AX_ELEMENT* pzBody);
int st_PropagateNonHoleAreaFromOneConnectedFaces(AX_ELEMENT* pzBody, int nFace, AX_ELEMENT* const* apzFace);
int st_SetNoHoleAttribute4ShellWithoutHole(AX_ELEMENT* pzShell);
// Gives the wall-by-remaining-face mark to every unmarked face.
int st_SetRemainingAreaAsHole(AX_ELEMENT* pzBody);
// Inserts the SFaces of the shell that are neither wall nor cap, with the
// fringe SFaces between them.
int st_GetNonWallSFacesInShell(AX_ELEMENT* pzShell, st_ElementIdSet* psetSFace);
// Removes the marks from the faces of the SFaces and the fringe between them.
int st_RemoveNonHolePropertyFromFaces(int nSFace, AX_ELEMENT* const* apzSFace);

#endif
