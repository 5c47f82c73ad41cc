// GD&T frames (feature control frames): attributes of type 8 related first
// to the toleranced element and then to their zones (attributes of type
// 9). Value entries: 0 frame type (1 to 14, "%8ld"); 1 layer, visible flag
// (0 or 1), pickable flag (0 or 1), colour id ("%8ld" each); 2 the name,
// "GDT" and the frame's id when none or one longer than 80 characters is
// given. Properties, cut into lines of 80: "ARWPOSI", "POSI", "DIRC",
// "NORM" (three reals each).
#ifndef AX_CREATE_GDT_FRAME_H
#define AX_CREATE_GDT_FRAME_H

#include "hdr/ax_ElementRecord.h"

// The owner: the body of the toleranced element (may be null), else the
// owner of the first related element (a zone), else the current model. 0;
// 2 owner not found; 4 ax_CreateGDTFrame2 failed.
int ax_CreateGDTFrame(int iId, int iFrameType, AX_ELEMENT* pzTolerancedElement, int nElement,
                      AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                      int iColor, AX_ELEMENT** ppzFrame);
// Checked before anything is made: 1 a frame type outside 1 to 14
// ("Invalid type range") or missing elements ("NULL Input"). Then 2 no free
// id, 3 creation, 10 relating the toleranced element, 11 relating an
// element, 5 value entries; every failure deletes the half-made frame.
int ax_CreateGDTFrame2(int iId, AX_ELEMENT* pzOwner, int iFrameType, AX_ELEMENT* pzTolerancedElement, int nElement,
                       AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                       int iColor, AX_ELEMENT** ppzFrame);
// ax_CreateGDTFrame2 without toleranced element; then the frame becomes the
// first related attribute of each of the first-attached elements. 0; 1
// null out ("NULL output pointer"); 11 ax_CreateGDTFrame2 failed; 21 a
// first attachment failed (the frame is deleted again).
int ax_CreateGDTFrame3(int iId, AX_ELEMENT* pzOwner, int iFrameType, int nFirst, AX_ELEMENT** apzFirst, int nElement,
                       AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                       int iColor, AX_ELEMENT** ppzFrame);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddGDTFrameProperty(AX_ELEMENT* pzFrame, const char* acKey, const char* acText);
// "ARWPOSI": 0; 1 null point; 2.
int ax_AddGDTFrameArrowHead(AX_ELEMENT* pzFrame, const double* adPoint);
// As ax_AddSpotWeldPosition.
int ax_AddGDTPosition(AX_ELEMENT* pzFrame, const double* adPosition, const double* adDirection,
                      const double* adNormal);

int ax_GetGDTFrameAllProperty(AX_ELEMENT* pzFrame, int* pnCount, char*** pppKey, char*** pppText);
// The first "ARWPOSI", "DIRC" (triple may be null): 0; 1; 11; 21.
int ax_GetGDTFrameArowPosi(AX_ELEMENT* pzFrame, int* pbFound, double* adPoint);
int ax_GetGDTFrameDirection(AX_ELEMENT* pzFrame, int* pbFound, double* adDirection);
// The first "NORM", "POSI" (triple may be null): 0; 1; 11; 31.
int ax_GetGDTFrameNormal(AX_ELEMENT* pzFrame, int* pbFound, double* adNormal);
int ax_GetGDTFramePosition(AX_ELEMENT* pzFrame, int* pbFound, double* adPosition);
// The first text of the key, at most 256 characters and a zero.
int ax_GetGDTFrameProperty(AX_ELEMENT* pzFrame, const char* acKey, int* pbFound, char* pcText);

#endif
