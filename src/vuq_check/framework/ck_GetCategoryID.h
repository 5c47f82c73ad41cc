// The PDQ side of the check categories: category codes, descriptions and
// the one or two threshold values that the PDQ options report.
#ifndef CK_GET_CATEGORY_ID_H
#define CK_GET_CATEGORY_ID_H

#include <cstdint>

enum : int { CK_CATEGORY_CODE_SIZE = 10 };
enum : int { CK_REPORTED_INTEGER = 1, CK_REPORTED_REAL = 2 };
// A threshold text needs at most this many bytes plus the separator's
// length: two reals of "%.16f" (each at most 326 characters) and a zero.
enum : int { CK_THRESHOLD_TEXT_SIZE = 1024 };

// The code ("G-ED-TI_1"; "" for an id without one) into a buffer of at
// least 10 bytes. 1 "ID is out of range"; 2 null buffer.
int ck_GetCategoryID(int32_t iId, char* acCode);
// At most size - 1 characters of the description and a zero at size - 1.
// 99 for an id outside 100 .. 220.
int st_GetErrorDescription(int32_t iId, int nSize, char* acText);

// The reported threshold: count 0, 1 or 2 of kind 1 (integers) or 2
// (reals), both slots filled for a single value. A maximal order (ids 133,
// 140) is reported as the degree; of an array only the values that the
// check compares against. 1 a null output; 11 the kind; 32 integer
// threshold; 42, 43 real threshold; 44, 45 too few values ("Wrong
// Threshold!!"); 51 another kind.
int ax_GetCheckingThresholdInfo(int32_t iId, int* pnCount, int* piKind, int32_t aiValue[2], double adValue[2]);
// The reported threshold as text into a buffer of nSize bytes: "" for
// none, "%ld" or "%.16f" for one, two of them joined by acSeparator ("C"
// locale). count and kind may be null. 1 null separator or text; 11
// unreadable threshold; 31 a count other than 0, 1, 2; 41 "Too small
// buffer" for a text that does not fit (acText then "", never a cut
// number).
int ax_GetCheckingThresholdStringN(int32_t iId, const char* acSeparator, int* pnCount, int* piKind, int nSize,
                                   char* acText);
// The same for a buffer of CK_THRESHOLD_TEXT_SIZE + strlen(acSeparator)
// bytes, which holds every text.
int ax_GetCheckingThresholdString(int32_t iId, const char* acSeparator, int* pnCount, int* piKind, char* acText);

#endif
