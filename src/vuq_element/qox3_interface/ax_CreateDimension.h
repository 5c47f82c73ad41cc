// Dimensions: attributes of type 7 related to the measured elements. Value
// entries: 0 dimension type and three flags, 1 layer, visible flag,
// pickable flag, colour id, 3 tolerance kind, prefix set, postfix set
// ("%8ld" each); 2 the value ("%25.16E"). A flag is addressed by its code,
// entry times 16 plus field (8 characters each): 0 type, 16 layer, 17
// visible, 18 pickable, 19 colour, 48 tolerance kind, 49 prefix set, 50
// postfix set.
//
// Properties, cut into lines of 80 and read back filled to 80: "ID",
// "VALSTR", "PMTOLSTR", "MINTOLSTR", "MAXTOLSTR", "PREFIX", "POSTFIX"
// (texts), "ARWPOSI", "DIREC", "POSI" (three reals), "PLANE" (origin and
// unit normal), "FORMVAL", "FORMTOL", "POSIFLG" ("%8ld"), "TERM", "MMTOL"
// (two reals), "SYMBOL" (two "%8ld", repeatable), "WITNESS" (two points,
// two reals, 30 blanks, two integers; repeatable), "SIZE" ("%25.16E").
// Texts come back with at most 80 characters and a zero (buffers of 81).
#ifndef AX_CREATE_DIMENSION_H
#define AX_CREATE_DIMENSION_H

#include "hdr/ax_ElementRecord.h"

// Dimension flag codes.
enum : int {
    AX_DIMFLAG_TYPE = 0,
    AX_DIMFLAG_LAYER = 16,
    AX_DIMFLAG_VISIBLE = 17,
    AX_DIMFLAG_PICKABLE = 18,
    AX_DIMFLAG_COLOR = 19,
    AX_DIMFLAG_TOLERANCE = 48,
    AX_DIMFLAG_PREFIX = 49,
    AX_DIMFLAG_POSTFIX = 50,
};

// In the body the related elements share, else in the current model. 0; 2
// common body unknown; 4 ax_CreateDimension2 failed.
int ax_CreateDimension(int iId, int iType, double dValue, int nElement, AX_ELEMENT** apzElement,
                       AX_ELEMENT** ppzDimension);
// Entries 0 type, 0, 0, 0; 1 layer 0, visible 1, pickable 0, colour -1; 2
// the value; 3 0, 0, 0. Every failure deletes the half-made dimension. 0; 2
// no free id or creation; 3 relating; 4 value entries.
int ax_CreateDimension2(int iId, AX_ELEMENT* pzOwner, int iType, double dValue, int nElement, AX_ELEMENT** apzElement,
                        AX_ELEMENT** ppzDimension);
// Writes "%8ld" of the value over the flag's 8 characters. 0; 1 entry
// unreadable (or a code that addresses no field of it); 2 not replaced.
int ax_SetDimensionFlag(AX_ELEMENT* pzDimension, int iCode, int iValue);

// The typed adder: 0; 1 type unreadable; 2 "invalid type"; 3 not added.
int ax_AddDimensionProperty(AX_ELEMENT* pzDimension, const char* acKey, const char* acText);
// "ARWPOSI", "DIREC" (as given); point and vector required. 0; 1.
int ax_AddDimensionArowPosi(AX_ELEMENT* pzDimension, const double* adPoint);
int ax_AddDimensionLinDir(AX_ELEMENT* pzDimension, const double* adVector);
// "FORMVAL" and "FORMTOL", each only when not negative. 0; 1; 2.
int ax_AddDimensionFormat(AX_ELEMENT* pzDimension, int iFormValue, int iFormTolerance);
// "TERM". 0; 1.
int ax_AddDimensionLeaderParam(AX_ELEMENT* pzDimension, double dFirst, double dSecond);
// "MINTOLSTR" and "MAXTOLSTR", each when given. 0; 1; 2.
int ax_AddDimensionMinMaxToleStr(AX_ELEMENT* pzDimension, const char* acMinimum, const char* acMaximum);
// "ID", "PMTOLSTR", "VALSTR". 0; 1.
int ax_AddDimensionName(AX_ELEMENT* pzDimension, const char* acText);
int ax_AddDimensionPMToleStr(AX_ELEMENT* pzDimension, const char* acText);
int ax_AddDimensionValueStr(AX_ELEMENT* pzDimension, const char* acText);
// "PLANE": the origin and the unit normal. 0; 1 "invalid input"; 2 "zero
// normal"; 3.
int ax_AddDimensionPlane(AX_ELEMENT* pzDimension, const double* adOrigin, const double* adNormal);
// "POSIFLG" for a flag that is not negative, "POSI" when a position is
// given. 0; 1; 2.
int ax_AddDimensionPosi(AX_ELEMENT* pzDimension, int iFlag, const double* adPosition);
// Only the first prefix (postfix) of a dimension is kept: a later one is
// nothing to do. 0; 1 flag unreadable; 2 not added; 3 flag not set.
int ax_AddDimensionPrefix(AX_ELEMENT* pzDimension, const char* acText);
int ax_AddDimensionPostfix(AX_ELEMENT* pzDimension, const char* acText);
// "SYMBOL". 0; 1.
int ax_AddDimensionSymbol(AX_ELEMENT* pzDimension, int iFirst, int iSecond);
// "MMTOL" with flag 48 set to the kind, unless the kind is 0 or flag 48 is
// set already (nothing to do). 0; 1 flag unreadable; 2 not added; 3 flag
// not set.
int ax_AddDimensionTolerance(AX_ELEMENT* pzDimension, int iKind, double dLower, double dUpper);
// "WITNESS"; both points required. 0; 1 "invalid input"; 2.
int ax_AddDimensionWitness(AX_ELEMENT* pzDimension, const double* adFirst, const double* adSecond, double dFirst,
                           double dSecond, int iFirst, int iSecond);

// The first text of the key, at most 256 characters and a zero.
int ax_GetDimensionProperty(AX_ELEMENT* pzDimension, const char* acKey, int* pbFound, char* pcText);
int ax_GetDimensionAllProperty(AX_ELEMENT* pzDimension, int* pnCount, char*** pppKey, char*** pppText);
// The first "ARWPOSI" and "DIREC"; flag and triple required. 0; 1; 11; 21.
int ax_GetDimensionArowPosi(AX_ELEMENT* pzDimension, int* pbFound, double* adPoint);
int ax_GetDimensionDirection(AX_ELEMENT* pzDimension, int* pbFound, double* adVector);
// The first "FORMVAL", -1 when absent; both required. 0; 1; 11; 21.
int ax_GetDimensionFormatVal(AX_ELEMENT* pzDimension, int* pbFound, int* piValue);
// The first "TERM", 0.0 and 1.0 when absent; both required. 0; 1; 11; 21.
int ax_GetDimensionLeaderParam(AX_ELEMENT* pzDimension, int* pbFound, double* adPair);
// All four required. 0; 1; 11 minimum, 12 maximum unreadable.
int ax_GetDimensionMinMaxToleStr(AX_ELEMENT* pzDimension, int* pbFoundMinimum, int* pbFoundMaximum,
                                 char* pcMinimum, char* pcMaximum);
// Flag and buffer required. 0; 1; 11.
int ax_GetDimensionName(AX_ELEMENT* pzDimension, int* pbFound, char* pcText);
int ax_GetDimensionPMToleStr(AX_ELEMENT* pzDimension, int* pbFound, char* pcText);
int ax_GetDimensionValueStr(AX_ELEMENT* pzDimension, int* pbFound, char* pcText);
// The first "PLANE" (origin and normal may be null). 0; 1; 11; 21.
int ax_GetDimensionPlane(AX_ELEMENT* pzDimension, int* pbFound, double* adOrigin, double* adNormal);
// "POSIFLG" and "POSI", scanned until both were seen (a key met again
// before the other one counts again). The flags are required, the values
// may be null. 0; 1; 11; 21 flag, 31 position that does not parse.
int ax_GetDimensionPosition(AX_ELEMENT* pzDimension, int* pbFoundFlag, int* pbFoundPosition, int* piFlag,
                            double* adPosition);
// The flags are required, the buffers may be null. 0; 1; 11 prefix, 12
// postfix unreadable.
int ax_GetDimensionPrePostfix(AX_ELEMENT* pzDimension, int* pbFoundPrefix, int* pbFoundPostfix, char* pcPrefix,
                              char* pcPostfix);
// Every "SYMBOL" in order: the count (required) and, when asked for, two
// arrays of that length (ax_free); nothing without a symbol. 0; 1; 11; 21,
// 22 allocation; 31 a text that does not parse.
int ax_GetDimensionSymbol(AX_ELEMENT* pzDimension, int* pnSymbol, int** ppiFirst, int** ppiSecond);
// The first "SIZE"; -1.0 when absent or not a number. 0; 1; 11.
int ax_GetDimensionTextSize(AX_ELEMENT* pzDimension, double* pdSize);
// "MMTOL" and "FORMTOL", scanned until both were seen. The flags are
// required, the values may be null. 0; 1; 11; 21 pair, 31 form tolerance
// that does not parse.
int ax_GetDimensionTolerance(AX_ELEMENT* pzDimension, int* pbFoundTolerance, int* pbFoundFormTolerance,
                             double* adPair, int* piFormTolerance);
// Every "WITNESS" in order: the count (required) and, when asked for, the
// arrays (ax_free): points as triples, reals and integers one per witness.
// 0; 1; 11; 21 to 26 allocation; 31 a text that does not parse.
int ax_GetDimensionWitness(AX_ELEMENT* pzDimension, int* pnWitness, double** ppdFirstPoint, double** ppdSecondPoint,
                           double** ppdFirst, double** ppdSecond, int** ppiFirst, int** ppiSecond);

#endif
