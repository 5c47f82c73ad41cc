// The marks of general hole recognition, written on the model itself: the
// "$GeneralHoleSearch" mark of a face (what the face is to a hole), the
// first-check and protrusion marks, the parent/child relations between
// SFaces found around each other's SLoops, and the two trace slots of a
// face that the face-path search uses. Results: 0, 1 (an SFace related to
// itself), 99 after a logged failure.
#ifndef ST_GENERAL_HOLE_MARKS_H
#define ST_GENERAL_HOLE_MARKS_H

#include "hdr/ax_ElementRecord.h"

// Stored values of "$GeneralHoleSearch".
enum : int {
    ST_MARK_NON_HOLE = 0,
    ST_MARK_WALL = 1,
    ST_MARK_WALL_BY_INNER_LOOP = 2,
    ST_MARK_FRINGE = 3,
    ST_MARK_CAP = 4,
    ST_MARK_WALL_BY_REMAINING_FACE = 5
};

// Search types read from the mark.
enum : int {
    ST_SEARCH_NONE = -1,
    ST_SEARCH_NON_HOLE = 0,
    ST_SEARCH_WALL = 1,
    ST_SEARCH_FRINGE = 3,
    ST_SEARCH_CAP = 4
};

extern const char* const ST_KEY_GENERAL_HOLE_SEARCH;
extern const char* const ST_KEY_GENERAL_HOLE_FIRST_CHECK;
extern const char* const ST_KEY_PROTRUSION_SEARCH;
extern const char* const ST_KEY_GENERAL_HOLE_CHILD;
extern const char* const ST_KEY_GENERAL_HOLE_PARENT;
extern const char* const ST_KEY_PROTRUSION_CHILD;
extern const char* const ST_KEY_PROTRUSION_PARENT;

// Face marks. A face without an object-model element carries none: the
// setters do nothing, the readers find no mark.
int st_SetNonHoleProperty(AX_ELEMENT* pzFace);
// Keeps a face already marked as a wall by an inner loop.
int st_SetGeneralHoleWallProperty(AX_ELEMENT* pzFace);
int st_SetGeneralHoleWallByInnerLoopProperty(AX_ELEMENT* pzFace);
int st_SetGeneralHoleFringeProperty(AX_ELEMENT* pzFace);
int st_SetGeneralHoleCapFaceProperty(AX_ELEMENT* pzFace);
int st_SetGeneralHoleWallByRemainingFaceProperty(AX_ELEMENT* pzFace);
int st_SetGeneralHoleFirstCheckOkayProperty(AX_ELEMENT* pzFace);
int st_SetProtrusionWallProperty(AX_ELEMENT* pzFace);
// Each removes "$GeneralHoleSearch" whatever its value.
int st_RemoveGeneralHoleWallProperty(AX_ELEMENT* pzFace);
int st_RemoveGeneralHoleFringeProperty(AX_ELEMENT* pzFace);
int st_RemoveNonHoleProperty(AX_ELEMENT* pzFace);
// *piType := ST_SEARCH_NONE first, then the search type of the mark.
int st_GetHoleSearchType(AX_ELEMENT* pzFace, int* piType);
// 0 for a non-hole mark, -1 for anything else.
int st_GetNonHoleSearchType(AX_ELEMENT* pzFace, int* piType);
// These two raise (after logging) instead of answering a code.
bool st_IsWallByInnerLoop(AX_ELEMENT* pzFace);
bool st_IsWallByRemainingFace(AX_ELEMENT* pzFace);
int st_IsFacePassedFirstCheck(AX_ELEMENT* pzFace, bool* pbPassed);

// SFace relations, written both ways.
int st_SetSFaceGeneralHoleSearchRelation(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild);
int st_SetSFaceProtrusionSearchRelation(AX_ELEMENT* pzParent, AX_ELEMENT* pzChild);
// The SFaces held under the key; *papzSFace (when given) a new ax_calloc
// array the caller frees, left alone when the key is absent (count 0).
int st_GetSFaceGeneralHoleRelatedSFace(AX_ELEMENT* pzSFace, const char* acKey, int* pnSFace,
                                       AX_ELEMENT*** papzSFace);
int st_GetSFaceGeneralHoleChild(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace);
int st_GetSFaceGeneralHoleParent(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace);
int st_GetSFaceProtrusionChild(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace);
int st_GetSFaceProtrusionParent(AX_ELEMENT* pzSFace, int* pnSFace, AX_ELEMENT*** papzSFace);
// Detaches the SFace from all its general-hole parents; its children stay.
int st_RemoveSFaceGeneralHoleSearchRelation(AX_ELEMENT* pzSFace);

// The face's mark and its SFace's parent relations.
int st_EraseWallRelatedMarkFromFace(AX_ELEMENT* pzFace);
// For a face group that failed the first check: strips the wall mark and
// the parent relations of each face that neither passed the check nor has
// an SFace whose parent lies among the group's SFaces.
int st_RemoveChildPropertyFromFailedFaces(int nFace, AX_ELEMENT* const* apzFace);
int st_RemoveChildRelationFromRelatedSFace(int nFace, AX_ELEMENT* const* apzFace);

// Face trace slots: slot 0 visited, slot 1 the id of the previous face.
int st_SetFaceAsVisited(AX_ELEMENT* pzFace);
bool st_IsVisitedFace(AX_ELEMENT* pzFace);
int st_RegisterPreviousFaceInPath(AX_ELEMENT* pzFace, AX_ELEMENT* pzPrevious);
int st_GetPreviousFaceInPath(AX_ELEMENT* pzFace, AX_ELEMENT** ppzPrevious);

#endif
