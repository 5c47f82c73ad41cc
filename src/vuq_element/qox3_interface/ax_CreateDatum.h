// Datums: attributes of type 10 related to the datum features. Value
// entries: 0 the label, "GDT" and the datum's id when none or one longer
// than 80 characters is given; 1 datum kind (not negative; 3 a datum, 4 a
// datum target), second datum integer (0 to 3), colour id (not negative)
// ("%8ld" each). Properties kept as one line: "ARWPOSI" (repeatable),
// "POSI", "DIRC", "NORM" (three reals each).
#ifndef AX_CREATE_DATUM_H
#define AX_CREATE_DATUM_H

#include "hdr/ax_ElementRecord.h"

// In the body the related elements share, else in the current model. 0; 2
// common body unknown; 4 ax_CreateDatum2 failed.
int ax_CreateDatum(int iId, int iKind, int iSecond, int iColor, int nElement, AX_ELEMENT** apzElement,
                   const char* acLabel, AX_ELEMENT** ppzDatum);
// 0; 2 no free id; 1 a negative kind or colour ("Invaild Input"), a second
// integer outside 0 to 3 or missing elements ("NULL Input"); 3 creation; 11
// relating; 5 value entries (a failure after the creation deletes the
// datum).
int ax_CreateDatum2(int iId, AX_ELEMENT* pzOwner, int iKind, int iSecond, int iColor, int nElement,
                    AX_ELEMENT** apzElement, const char* acLabel, AX_ELEMENT** ppzDatum);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddDatumProperty(AX_ELEMENT* pzDatum, const char* acKey, const char* acText);
// "ARWPOSI" (one more each call): 0; 1 null point; 2.
int ax_AddDatumArrowHead(AX_ELEMENT* pzDatum, const double* adPoint);
// As ax_AddSpotWeldPosition.
int ax_AddDatumPosition(AX_ELEMENT* pzDatum, const double* adPosition, const double* adDirection,
                        const double* adNormal);

int ax_GetDatumAllProperty(AX_ELEMENT* pzDatum, int* pnCount, char*** pppKey, char*** pppText);
// The first text of the key, at most 256 characters and a zero.
int ax_GetDatumProperty(AX_ELEMENT* pzDatum, const char* acKey, int* pbFound, char* pcText);
// The first "ARWPOSI", "DIRC" (triple may be null): 0; 1; 11; 21.
int ax_GetDatumArowPosi(AX_ELEMENT* pzDatum, int* pbFound, double* adPoint);
int ax_GetDatumDirection(AX_ELEMENT* pzDatum, int* pbFound, double* adDirection);
// The first "NORM", "POSI" (triple may be null): 0; 1; 11; 31.
int ax_GetDatumNormal(AX_ELEMENT* pzDatum, int* pbFound, double* adNormal);
int ax_GetDatumPosition(AX_ELEMENT* pzDatum, int* pbFound, double* adPosition);
// The "ARWPOSI" properties in order: *pnRead (required, 1 "NULL output") is
// their number, at most nWanted. The triples go into adPoints, which holds
// room for nWanted triples; with nWanted 0 or less only the number of all
// of them comes back and nothing is written. 0; 1; 11; 21 "sscanf read
// missing".
int ax_GetDatumArowPosi2(AX_ELEMENT* pzDatum, int nWanted, int* pnRead, double* adPoints);

#endif
