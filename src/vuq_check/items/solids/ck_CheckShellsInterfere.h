// Checks 177 "Intersecting Shells" (pairs of shells of one volume) and 183
// "Intersecting Shells (in Body)" (pairs of all the body's shells): faces of
// two shells that touch or cross within the distance tolerance. A pair that
// already shares a record of the id is not examined again. The pair test
// may keep min-max boxes of shells and faces as properties; both
// categories remove them again.
//
// Mesh tolerances: the pair of ck_SetMeshTolToCheckShellsInterfere when
// both its values are above 0, else the pair test's own; strictness: the
// flag of ch_SetFlagCheckShellsInterfereStrictly.
#ifndef CK_CHECK_SHELLS_INTERFERE_H
#define CK_CHECK_SHELLS_INTERFERE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// One pair, recorded under iCheck (177 or 183) with the interfering faces
// and the contact. bBoxProperty 1 lets the pair test keep its boxes as
// properties. *pbFound (required) 1 when recorded. 0; 1 null found ("NULL
// pointer"); 11 the records of the shells; 20 the mesh tolerances; 21 the
// pair test; 52 the record.
int ck_CheckShellsInterfere3(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int32_t iCheck,
                             int bBoxProperty, int* pbFound);
// Id 177, no box properties.
int ck_CheckShellsInterfere(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int* pbFound);
// No box properties.
int ck_CheckShellsInterfere2(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int32_t iCheck, int* pbFound);
// Id 183.
int ck_CheckShellsInBodyInterfere(AX_ELEMENT* pzShell0, AX_ELEMENT* pzShell1, double dTol, int bBoxProperty,
                                  int* pbFound);

// Every pair of the volume's shells under 177; the box properties of the
// volume's shells and faces are removed before and after. 0; 11 the
// shells; 21 the first failing pair.
int ck_CheckShellsInterfereInVolume(AX_ELEMENT* pzVolume, double dTol);
// The category of 177: every volume of the body (a failing volume is
// logged and passed over).
int ck_CheckShellsInterfereInBody(AX_ELEMENT* pzBody, double dTol);

// Every pair of the shells of all the body's volumes under 183 (progress
// 0 to 100 over the pairs), the body's box properties removed before and
// after. With nInclude above 0 only pairs with an included shell, with
// nExclude above 0 no pair with an excluded shell; a count of -1 switches
// its list off, an include count of 0 examines nothing. *pnFound
// (required) the pairs recorded now. A failing pair is logged and passed
// over. 0; 1 null count ("NULL pointer"); 11 the volumes; 21 the shells of
// a volume; 99 interrupt or time limit.
int ck_CheckShellsInBodyInterfereInOneBodyWithFilter(AX_ELEMENT* pzBody, int nInclude,
                                                     AX_ELEMENT* const* apzInclude, int nExclude,
                                                     AX_ELEMENT* const* apzExclude, double dTol, int* pnFound);
// Without filters.
int ck_CheckShellsInBodyInterfereInOneBody(AX_ELEMENT* pzBody, double dTol, int* pnFound);
// The category of 183.
int ck_CheckShellsInBodyInterfereInBody(AX_ELEMENT* pzBody, double dTol);

// The log writer of both ids: "    Shell ID[id] in Volume ID[id] - Shell
// ID[id] in Volume ID[id]" (183: "... in Body ID[id]") and "    Face
// ID[id](U u, V v) - Face ID[id](U u, V v): Distance[d]". 0; 1 null stream
// ("NULL file pointer"); 2 the type; 3 another check ("Illegal attribute
// type!"); 4 the record; 11 a shell's volume; 12 a shell id; 13 a volume
// id; 14 a face id; 21 a volume's body; 22 a body id; 31 "BodyId is
// different". Nothing is written before every id is known.
int ck_WriteLogShellsInterfere(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
