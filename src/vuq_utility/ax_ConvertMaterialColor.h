// Material colours and the colour ids of the neutral format: conversions,
// comparisons, the basic colours and the process-wide colour table; and the
// current date and time as numbers and as text.
//
// Colour ids: -1 the default colour (material-colour conversions only);
// 0..12 the basic colours; 100..1030400 an RGB colour in whole percent,
// 100 + r * 10201 + g * 101 + b; anything else is not valid.
#ifndef AX_CONVERT_MATERIAL_COLOR_H
#define AX_CONVERT_MATERIAL_COLOR_H

#include "mox_model/scope/KxmMaterialColor.h"

// Kind and up to 17 values; passed by value.
typedef mox::MogMaterialColor AX_MATERIAL_COLOR;

// Wrappers of the object model's conversions and comparisons: 0, or 99 after
// a record under the function's name (unsupported kinds, null outputs).
int ax_ConvertMaterialColorToRgb(AX_MATERIAL_COLOR zColor, double adRgb[3]);
int ax_ConvertMaterialColorToRgba(AX_MATERIAL_COLOR zColor, double adRgba[4]);
int ax_ConvertMaterialColorToAlpha(AX_MATERIAL_COLOR zColor, double* pdAlpha);
int ax_ConvertMaterialColorToMaterialRgba(AX_MATERIAL_COLOR zColor, const double adFirst[4], const double adSecond[4],
                                          double dValue, double adOut[17]);
int ax_ConvertMaterialColorToMaterialStrength(AX_MATERIAL_COLOR zColor, double dA, double dB, double dC,
                                              double adOut[9]);
int ax_IsEqualMaterialColor(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual);
int ax_IsEqualRgbColor(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual);
int ax_IsEqualTransparency(AX_MATERIAL_COLOR zA, AX_MATERIAL_COLOR zB, int* pbEqual);

// Both outputs 0 first; *pbDefault = 1 for colour id -1, *pbOpaque = 1 for
// transparency 0. 11 or 12 when a conversion fails; 0.
int ax_IsDefaultMaterialColor(AX_MATERIAL_COLOR zColor, int* pbDefault, int* pbOpaque);
// The default colour, opaque.
int ax_GetDefaultMaterialColor(AX_MATERIAL_COLOR* pzOut);

// Negative id: the default colour with the transparency's alpha; else RGBA.
// 1 null out, 2 transparency outside 0..100, -1 (default colour stored) for an
// id that is not valid; 0.
int ax_ConvertQox2ColorIdToMaterialColor(int iId, int iTransparency, AX_MATERIAL_COLOR* pzOut);
// Plain RGB. 1 null out; -1 (nothing written) for a negative or invalid id; 0.
int ax_ConvertQox2ColorIdToMaterialColorRgb(int iId, AX_MATERIAL_COLOR* pzOut);
// -1 for the default colour; -1 also when a component exceeds 100 percent.
// 1 null out, 2 no RGB; 0.
int ax_ConvertMaterialColorToQox2ColorId(AX_MATERIAL_COLOR zColor, int* piId);
// 100 - alpha in whole percent. 1 null out, 2 no alpha; 0.
int ax_ConvertMaterialColorToQox2Transparency(AX_MATERIAL_COLOR zColor, int* piTransparency);

// The id's RGB in whole percent; the output is -1, -1, -1 first. 1 for an id
// that is not valid (-1 included); 0.
int ConvertIdToRgb(int iId, int aiRgb[3]);
// Components from 0 to 1 (values outside are taken as the nearest end). 1 for
// a null argument; 0.
int ConvertRgbToRgb100(const double adRgb[3], int* piId);
// Components from 0 to 255. 1 for a null argument; 0.
int ConvertRgb255ToRgb100(const unsigned char abRgb[3], int* piId);
// Whole percents; *piId = -1 first. 1 when a component is above 100; 0.
int ConvertRgb100ToId(const int aiRgb[3], int* piId);

// The nearest basic colour (the lower number on equal distances); ids up to
// 12 come back unchanged. 1 null out, 11 invalid id; 0.
int ax_GetNearestColorInTable(int iId, int* piOut);

// Flag 1: nearest basic colour; 2: colour id to the nearest colour-table
// entry (the first of equal ones); 3: colour-table entry to colour id. The
// table is filled at the first use of flag 2 or 3, from the colour-table file
// or else the built-in table, and never reloaded.
// 1 null out, 3 entry outside the table, 5 no table, 11 invalid id,
// 31 unknown flag; 0.
int ax_GetModifiedColorId(int iFlag, int iValue, int* piOut);

// Local time now; null outputs are skipped. 0.
int ax_GetCurrentDateTime(int* piYear, int* piMonth, int* piDay, int* piHour, int* piMinute, int* piSecond);
// year * 10000 + month * 100 + day and hour * 10000 + minute * 100 + second.
// 1 for a null argument; 0.
int ax_GetDateAndTimeNumbers(int* piDate, int* piTime);
// The same numbers with no result; a null output is skipped.
void ax_GetLocalDateTime(int* piDate, int* piTime);
// "dd-Mon-yyyy  hh:mm:ss" into acText (at least 32 bytes). 1 for null; 0.
int ax_GetDateTimeString(char* acText);
// The month's three letters, "???" outside 1..12, into 4 bytes. 1 for null; 0.
int ax_GetMonthName(int iMonth, char* acText);

#endif
