// Reading rib attributes. Arrays handed out are new (ax_free); curves
// handed out are the caller's to free. A face that the rib names but that
// was deleted makes the reader fail rather than hand out a shorter list.
#ifndef SP_GET_INFO_RIB_ATTR_H
#define SP_GET_INFO_RIB_ATTR_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Composed form. The spine's faces (both outputs required). 0; 20 "wrong
// type"; 40 "ax_GetAttrAllElements".
int sp_GetInfoRibSpineAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace);
// The faces of the two sides of a side pair. 0; 10 "wrong type"; 20, 40
// reading the attached elements; 60 "ax_GetElementType" (a side whose first
// element is no face).
int sp_GetInfoRibSidePairAttr(AX_ELEMENT* pzAttr, int anFace[2], AX_ELEMENT** apzFace[2]);
// The composed rib: the sides when anFace and apzFace are given, the spine
// when pnSpine and papzSpine are. 0; 20 "wrong type"; 40; 60; 80.
int sp_GetInfoRibAttr(AX_ELEMENT* pzAttr, int anFace[2], AX_ELEMENT** apzFace[2], int* pnSpine,
                      AX_ELEMENT*** papzSpine);

// Keyed form. Each list's count alone, or count and array; each value
// optional but, when asked for, required to be there. The type must be
// the inverted rib when bInverted, else the rib. 0; 99 after one error
// record.
int sp_GetInfoRibAttr2(AX_ELEMENT* pzAttr, bool bInverted, int* pnSpine, AX_ELEMENT*** papzSpine,
                       int* pnSpineFringe, AX_ELEMENT*** papzSpineFringe, int* pnSideWall0,
                       AX_ELEMENT*** papzSideWall0, int* pnSideWall1, AX_ELEMENT*** papzSideWall1,
                       int* pnSideWallFringe0, AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                       AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                       double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3]);
// sp_GetInfoRibAttr2 for the rib, and for the inverted rib.
int sp_GetInfoRibAttr(AX_ELEMENT* pzAttr, int* pnSpine, AX_ELEMENT*** papzSpine, int* pnSpineFringe,
                      AX_ELEMENT*** papzSpineFringe, int* pnSideWall0, AX_ELEMENT*** papzSideWall0,
                      int* pnSideWall1, AX_ELEMENT*** papzSideWall1, int* pnSideWallFringe0,
                      AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                      AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                      double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3]);
int sp_GetInfoInvertedRibAttr(AX_ELEMENT* pzAttr, int* pnSpine, AX_ELEMENT*** papzSpine, int* pnSpineFringe,
                              AX_ELEMENT*** papzSpineFringe, int* pnSideWall0, AX_ELEMENT*** papzSideWall0,
                              int* pnSideWall1, AX_ELEMENT*** papzSideWall1, int* pnSideWallFringe0,
                              AX_ELEMENT*** papzSideWallFringe0, int* pnSideWallFringe1,
                              AX_ELEMENT*** papzSideWallFringe1, double* pdMinWidth, double* pdMaxWidth,
                              double* pdMaxHeight, double* pdMaxTaperAngle, double adDraftDir[3]);

// The rib profiles the rib is attached to, in order (pnProfile required).
// 0; 99 after one error record.
int sp_GetRibProfileAttr(AX_ELEMENT* pzRib, int* pnProfile, AX_ELEMENT*** papzProfile);
// The profile's section normal and its six curve arrays (a count when its
// pointer is given, the curves when both are). 0; 99 after one error
// record.
int sp_GetInfoRibProfileAttr(AX_ELEMENT* pzAttr, double adSectionNormal[3], int* pnSpineCurve,
                             NW_CURVE*** papzSpineCurve, int* pnSpineFringeCurve, NW_CURVE*** papzSpineFringeCurve,
                             int* pnWallCurve0, NW_CURVE*** papzWallCurve0, int* pnWallCurve1,
                             NW_CURVE*** papzWallCurve1, int* pnWallFringeCurve0, NW_CURVE*** papzWallFringeCurve0,
                             int* pnWallFringeCurve1, NW_CURVE*** papzWallFringeCurve1);

// The rib attributes attached to the element, and those of the body; the
// results of ax_GetElmRelatedAttribute and ax_GetAllAttributeTypeOwner.
int sp_GetRelatedRibAttr(AX_ELEMENT* pzElement, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllRibAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
