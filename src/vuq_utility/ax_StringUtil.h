// String functions of the kernel interface. Texts and the fill character are
// in the current character-set mode (mode 1 UTF-8, any other the ANSI code
// page); none of them cuts a multibyte character.
#ifndef AX_STRING_UTIL_H
#define AX_STRING_UTIL_H

// Copies the longest run of whole characters of acInput that fits, with its
// NUL, in nBuffer bytes. 1 null input, 2 null output, 3 nBuffer < 1 (logged,
// output untouched); 0.
int ax_CopyMbcsString(const char* acInput, int nBuffer, char* acOutput);
// Cuts acText at the first character ending beyond nMaxLength bytes and drops
// trailing blanks. 1 for nMaxLength <= 0, 99 for a null text (logged); 0.
int ax_StrRightCut(int nMaxLength, char* acText);
// Replaces each character of acText found in acSet by cFill (an ASCII byte),
// byte for byte; in UTF-8 also characters longer than 6 bytes. 99 after a
// logged failure; 0.
int ax_StrValidate(const char* acSet, char cFill, char* acText);
// Replaces each character of acText not found in acSet. 1 for a null text or
// set or a non-ASCII fill; 0.
int ax_StrValidate2(const char* acSet, char cFill, char* acText);
// The first (last) occurrence of the character, or null. In UTF-8 only ASCII
// characters can be searched.
const char* ax_StrChr(const char* acText, int iChar);
const char* ax_StrRChr(const char* acText, int iChar);
// Copies acText with a backslash before '"', '$' and '`', and '%' written as
// "\"%\"". acOutput holds 3 * strlen(acText) + 1 bytes. 1 null text, 2 null
// output (logged); 0.
int ax_EscapeSpecialCharacters(const char* acText, char* acOutput);

// A setting's text read as one finite number in the "C" form whatever the
// locale: blanks around it and a leading '+' aside, the whole text must be
// the number. true and *pd set; false for a null, partly read or
// non-finite text (*pd untouched).
bool ax_ParseWholeReal(const char* acText, double* pd);

#endif
