// The replaced-faces attribute (type 51): put by a trial's copy-back on the
// faces that replaced others. Its one data text is the stored body index
// (KelOriginalShapeManager) of the faces as they were, written with "%ld";
// its integer property "$NumFeature" counts the features whose removal the
// faces stand for (absent reads -1). Its owner is the faces' body; only its
// related faces (element type 6) count. A face has at most one.
//
// Every function returns 0, or 99 after a failure logged under its own
// name; only the attachments and the feature counts of a merge are
// reported and let the function go on.
#ifndef AX_HANDLE_REPLACED_FACES_ATTR_H
#define AX_HANDLE_REPLACED_FACES_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_REPLACED_FACES = 51 };

// ppzAttr may be null.
int ax_CreateReplacedFacesAttr(int nFace, AX_ELEMENT* const* apzFace, int iIndex, AX_ELEMENT** ppzAttr);
int ax_AddReplacedFacesAttrRelatedFaces(AX_ELEMENT* pzAttr, int nFace, AX_ELEMENT* const* apzFace);
// With papzFace null only the count; else an ax_calloc array the caller
// frees with ax_free.
int ax_GetReplacedFacesAttrRelatedFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
int ax_GetReplacedFacesAttrFeatureNum(AX_ELEMENT* pzAttr, int* piNumber);
int ax_SetReplacedFacesAttrFeatureNum(AX_ELEMENT* pzAttr, int iNumber);
// 99 "Broken string in the attribute record" unless the text is one number
// in the range of an int.
int ax_GetReplacedFacesAttrStoredBodyIndex(AX_ELEMENT* pzAttr, int* piIndex);
// *ppzAttr (may be null) the face's attribute when *pbRelated; 99
// "Multiple attributes are related to a face".
int ax_IsRelated2ReplacedFacesAttr(AX_ELEMENT* pzFace, bool* pbRelated, AX_ELEMENT** ppzAttr);
// Moves the stored body and the faces of *ppzOther into pzKept's, adds the
// feature counts when both are known and deletes *ppzOther (*ppzOther
// becomes null). An index of either outside the store: "Index is invalid",
// nothing changed. When moving the stored faces fails part of the way,
// *ppzOther is left pointing at pzKept's stored body.
int ax_MergeReplacedFacesAttr(AX_ELEMENT* pzKept, AX_ELEMENT** ppzOther);
// Puts the stored faces back in place of the attribute's faces; the
// attribute, now without faces, and its stored body stay. An attribute
// without faces: nothing happens. A stored body without faces is refused
// (99, "Stored body without faces"): the faces stay as they are.
int ax_RestoreReplacedFaces(AX_ELEMENT* pzAttr);

#endif
