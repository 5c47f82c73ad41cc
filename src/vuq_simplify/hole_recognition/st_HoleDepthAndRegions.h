// Questions the final decision of a general hole asks about a group of wall
// faces: does a face of the group rise above the hole's parent by more than
// the hole's depth (along the hole axis), is there a region behind one of
// its concave loops holding a parent with its first child, and is the group
// (or does it hold) the faces of a round hole recognised before. Results:
// 0, 99 after a logged failure, unless a bool is given.
#ifndef ST_HOLE_DEPTH_AND_REGIONS_H
#define ST_HOLE_DEPTH_AND_REGIONS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_simplify/hole_recognition/st_LocalAxis.h"

// Heights of points along the hole axis; bValid false until the first.
struct ST_HEIGHT_RANGE {
    double dMin = 0;
    double dMax = 0;
    bool bValid = false;
};

int st_CheckFaceExistenceAboveParent(int nFace, AX_ELEMENT* const* apzFace, const ST_LOCAL_AXIS& zAxis,
                                     bool* pbIsIncludingFaceAboveParent);
// The faces that measure the depth: those of the pure and touching wall
// SFaces, the fringe between them, and the group's faces at its boundary
// that share an SEdge with one of those SFaces; added to *psetFace.
int st_GetWallFace2CalculateDepth(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetFace);
int st_GetPureWallFace(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetPureSFace,
                       st_ElementIdSet* psetTouchingSFace);
// True for an SFace with general-hole parents whose contacts outside the
// group are, per SLoop, all convex with non-parents or all convex with its
// parents, with at least one convex contact with a parent. *pbTouching
// (may be null): it has a contact outside the group. Raises after logging.
bool st_IsPureSFaceAmongSFaceGroup(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbTouching);
// Widens the range by the heights of samples of the face's outer loop.
int st_UpdateHeightRange4Face(AX_ELEMENT* pzFace, const ST_LOCAL_AXIS& zAxis, ST_HEIGHT_RANGE* pzRange);
// The region reached across the loop's edges without crossing them; it is
// not one when it runs into the group (its faces are handed out all the
// same). A region holds a hole when an SFace of it has its first
// general-hole child in it as well.
int st_IsRegionWithHoleParentAndChild(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                      bool* pbIsRegionWithHole, st_ElementIdSet* psetRegion);
// Wall marks and general pocket-hole attributes taken off the faces.
int st_RemoveHoleAttrInAdditionalFaces(const st_ElementIdSet& setFace);
// Every face has a round-hole attribute; a failure is logged and gives false.
bool st_IsSubsetOfCircularHole(int nFace, AX_ELEMENT* const* apzFace);
// The first face with a round-hole attribute decides: circular when the
// attribute's faces are all given and every given face whose SFace has
// general-hole parents is one of them. *ppzCircularHoleAttr (may be null)
// gets that attribute when circular.
int st_IsCircularHoleRegion(int nFace, AX_ELEMENT* const* apzFace, bool* pbIsCircularHole,
                            AX_ELEMENT** ppzCircularHoleAttr);
// The round-hole attribute rebuilt over the faces with its diameters,
// terminals and hole type; the new one replaces *ppzCircularHoleAttr. The
// new attribute is made before the old one goes, so a failure leaves the
// old one as it was.
int st_ModifyCircularHoleRegion(AX_ELEMENT** ppzCircularHoleAttr, int nFace, AX_ELEMENT* const* apzFace);

#endif
