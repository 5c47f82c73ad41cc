// Line welds: attributes of type 22 related to the welded elements. Value
// entries: 0 layer, visible flag, pickable flag, colour id ("%8ld" each);
// 1 the five line display integers; 2 and 3 the symbols of sides 0 and 1,
// two integers ("%8ld") and two reals ("%25.16E") each. Properties, kept as
// one line and read back filled to 80 characters: "ARWPOSI" (three reals),
// "ID" (name), "POSI", "DIRC", "NORM" (three reals each).
#ifndef AX_CREATE_LINE_WELD_H
#define AX_CREATE_LINE_WELD_H

#include "hdr/ax_ElementRecord.h"

// In the body the related elements share, else in the current model. The
// side arrays hold two values each. 0; 2 common body unknown; 4
// ax_CreateLineWeld2 failed.
int ax_CreateLineWeld(int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible, int iPickable, int iColor,
                      int iLineDisp1, int iLineDisp2, int iLineDisp3, int iLineDisp4, int iLineDisp5,
                      const int* aiSide0, const double* adSide0, const int* aiSide1, const double* adSide1,
                      AX_ELEMENT** ppzAttr);
// In the owner with the id (one above the owner's largest for a negative
// one). Every failure deletes the half-made weld and leaves *ppzAttr as it
// was. 0; 2 no free id; 3 creation; 5 relating; 6 value entries (also a
// null side array, refused before anything is made).
int ax_CreateLineWeld2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible,
                       int iPickable, int iColor, int iLineDisp1, int iLineDisp2, int iLineDisp3, int iLineDisp4,
                       int iLineDisp5, const int* aiSide0, const double* adSide0, const int* aiSide1,
                       const double* adSide1, AX_ELEMENT** ppzAttr);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddLineWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText);
// "ARWPOSI": 0; 1 null point ("NULL input"); 2.
int ax_AddLineWeldArrowHead(AX_ELEMENT* pzAttr, const double* adPoint);
// "ID": 0; 1.
int ax_AddLineWeldName(AX_ELEMENT* pzAttr, const char* acName);
// As ax_AddSpotWeldPosition.
int ax_AddLineWeldPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                           const double* adNormal);

// The first "ARWPOSI" (the point may be null). 0; 1; 11; 21.
int ax_GetLineWeldArwPosi(AX_ELEMENT* pzAttr, int* pbFound, double* adPoint);
// The first "ID", at most 80 characters and a zero; flag and buffer (81)
// required. 0; 1; 11.
int ax_GetLineWeldName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName);
// One pass over the properties: the first "POSI", "DIRC" and "NORM", each
// flag of abFound (three, required) set when found; the triples may be
// null. 0; 1; 11; 21, 22, 23 a text of position, direction, normal that
// does not parse.
int ax_GetLineWeldNote(AX_ELEMENT* pzAttr, int* abFound, double* adPosition, double* adDirection, double* adNormal);
// The first text of the key, at most 256 characters and a zero.
int ax_GetLineWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText);
int ax_GetLineWeldAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText);

#endif
