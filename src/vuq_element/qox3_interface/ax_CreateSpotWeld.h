// Spot welds: attributes of type 21 related to the welded elements, their
// display data in two value entries ("%8ld" each: layer, visible flag,
// pickable flag, colour id; symbol sub-type, critical flag, line type, line
// width), their geometry and texts in properties kept as one line:
// "DIAMETER" (one real), "ID" (name), "POSI", "DIRC", "NORM" (three reals
// each; the vectors of unit length). Reading gives each line filled with
// blanks to 80 characters.
//
// Getters take the first property of a key; a text that does not hold its
// numbers gives the getter's parse code and leaves the outputs untouched.
#ifndef AX_CREATE_SPOT_WELD_H
#define AX_CREATE_SPOT_WELD_H

#include "hdr/ax_ElementRecord.h"

// In the body the related elements share, else in the current model (also
// without elements, or for the model as only element), with the next free
// id. 0; 2 common body unknown; 4 ax_CreateSpotWeld2 failed.
int ax_CreateSpotWeld(int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible, int iPickable, int iColor,
                      int iSubType, int iCritical, int iLineType, int iLineWidth, AX_ELEMENT** ppzAttr);
// In the owner with the id (one above the owner's largest for a negative
// id), related to every element in order. *ppzAttr is set only on success
// (and may be null); every failure deletes the half-made weld. 0; 2 no free
// id; 3 creation; 5 relating; 6 value entries.
int ax_CreateSpotWeld2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iLayer, int iVisible,
                       int iPickable, int iColor, int iSubType, int iCritical, int iLineType, int iLineWidth,
                       AX_ELEMENT** ppzAttr);

// The typed adder: 0; 1 type unreadable; 2 not a spot weld ("invalid
// type"); 3 not added.
int ax_AddSpotWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, const char* acText);
// 0; 2.
int ax_AddSpotWeldDiameter(AX_ELEMENT* pzAttr, double dDiameter);
// "ID": 0; 1.
int ax_AddSpotWeldName(AX_ELEMENT* pzAttr, const char* acName);
// Each of the three may be null. 0; 1 tolerance unreadable; 2 position; 3
// "zero direction vector"; 4 direction; 5 "zero normal vector"; 6 normal.
// A refused vector adds nothing.
int ax_AddSpotWeldPosition(AX_ELEMENT* pzAttr, const double* adPosition, const double* adDirection,
                           const double* adNormal);

// Found flag and value required: 0; 1 "NULL output"; 11; 21.
int ax_GetSpotWeldDiameter(AX_ELEMENT* pzAttr, int* pbFound, double* pdDiameter);
int ax_GetSpotWeldDirection(AX_ELEMENT* pzAttr, int* pbFound, double* adDirection);
// The triple may be null: 0; 1; 11; 31.
int ax_GetSpotWeldNormal(AX_ELEMENT* pzAttr, int* pbFound, double* adNormal);
int ax_GetSpotWeldPosition(AX_ELEMENT* pzAttr, int* pbFound, double* adPosition);
// The first "ID", at most 80 characters and a zero (a buffer of 81, may be
// null). 0; 1 null flag; 11.
int ax_GetSpotWeldName(AX_ELEMENT* pzAttr, int* pbFound, char* pcName);
// The first text of the key, at most 256 characters and a zero (a buffer of
// 257, may be null). 0; 1; 11.
int ax_GetSpotWeldProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pbFound, char* pcText);
// As ax_GetAttributeAllProperty.
int ax_GetSpotWeldAllProperty(AX_ELEMENT* pzAttr, int* pnCount, char*** pppKey, char*** pppText);

#endif
