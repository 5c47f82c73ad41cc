// GD&T zones, the tolerance of one compartment of a frame: attributes of
// type 9 related to their datums (attributes of type 10). Value entries: 0
// the tolerance value ("%25.16E"); 1 the zone kind (0 to 3, "%8ld").
// Properties, cut into lines of 80: "ID", "PREFIX", "POSTFIX" (texts),
// "FORMTOL" ("%8ld"), "SYMBOL" (two "%8ld", repeatable), "SIZE"
// ("%25.16E").
#ifndef AX_CREATE_GDT_ZONE_H
#define AX_CREATE_GDT_ZONE_H

#include "hdr/ax_ElementRecord.h"

// The owner: the owner of the first related element (a datum), else the
// current model (also without elements). 0; 2 owner not found; 4
// ax_CreateGDTZone2 failed.
int ax_CreateGDTZone(int iId, double dTolerance, int iKind, int nElement, AX_ELEMENT** apzElement,
                     AX_ELEMENT** ppzZone);
// Ids are unique in the whole model here: a negative id becomes one above
// the model's largest attribute id, a given one must lie above it. 0; 1 a
// kind outside 0 to 3, a negative count or missing elements ("Invaild
// Input"); 2 largest id unknown; -1 "already exist ID"; 3 creation; 4
// relating; 5 value entries (a failure after the creation deletes the
// zone).
int ax_CreateGDTZone2(int iId, AX_ELEMENT* pzOwner, double dTolerance, int iKind, int nElement,
                      AX_ELEMENT** apzElement, AX_ELEMENT** ppzZone);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddGDTProperty(AX_ELEMENT* pzZone, const char* acKey, const char* acText);
// "ID", "PREFIX", "POSTFIX": 0; 1.
int ax_AddGDTName(AX_ELEMENT* pzZone, const char* acText);
int ax_AddGDTPrefix(AX_ELEMENT* pzZone, const char* acText);
int ax_AddGDTPostfix(AX_ELEMENT* pzZone, const char* acText);
// "FORMTOL" for a value that is not negative: 0; 1.
int ax_AddGDTFormTol(AX_ELEMENT* pzZone, int iFormTolerance);
// "SYMBOL": 0; 1.
int ax_AddGDTSymbol(AX_ELEMENT* pzZone, int iFirst, int iSecond);
// "SIZE": 0; 1.
int ax_AddGDTTextSize(AX_ELEMENT* pzZone, double dSize);

int ax_GetGDTAllProperty(AX_ELEMENT* pzZone, int* pnCount, char*** pppKey, char*** pppText);
// The first text of the key, at most 256 characters and a zero.
int ax_GetGDTProperty(AX_ELEMENT* pzZone, const char* acKey, int* pbFound, char* pcText);
// The first "ID", at most 80 characters and a zero; both required. 0; 1;
// 11.
int ax_GetGDTName(AX_ELEMENT* pzZone, int* pbFound, char* pcName);
// The first "FORMTOL" (the value may be null): 0; 1; 11; 31.
int ax_GetGDTFormTol(AX_ELEMENT* pzZone, int* pbFound, int* piFormTolerance);
// "PREFIX" and "POSTFIX", scanned until both were seen, at most 80
// characters and a zero each; the flags are required, the buffers (81) may
// be null. 0; 1; 11.
int ax_GetGDTPrePostfix(AX_ELEMENT* pzZone, int* pbFoundPrefix, int* pbFoundPostfix, char* pcPrefix,
                        char* pcPostfix);
// As ax_GetDimensionSymbol.
int ax_GetGDTSymbol(AX_ELEMENT* pzZone, int* pnSymbol, int** ppiFirst, int** ppiSecond);
// The first "SIZE"; -1.0 when absent or not a number. 0; 1; 11.
int ax_GetGDTTextSize(AX_ELEMENT* pzZone, double* pdSize);

#endif
