// The fixed data of the check categories, by check id: description and
// PDQ code, severity, threshold kind and count, and the default and
// alternative threshold values as rules over the model tolerances.
#ifndef ST_CHECK_CATEGORY_TABLE_H
#define ST_CHECK_CATEGORY_TABLE_H

#include <cstdint>

// What a threshold value is made of: a constant, or a factor times one of
// the tolerance symbols (T0 point, T3 angle, S short curve, M merge, E
// segment, A tangency angle).
enum CkSymbol : uint8_t { CK_K, CK_T0, CK_T3, CK_S, CK_M, CK_E, CK_A };

struct CkValueRule {
    CkSymbol eSymbol;
    double d; // the constant for CK_K, else the factor
};

struct CkCategoryRow {
    int32_t iId;
    const char* acDescription; // at most 38 characters, "" for none
    const char* acPdqCode;     // at most 9 characters, "" for none
    int32_t iSeverity;
    int32_t iKind;
    int32_t nValue;            // 0 for none, 1 single, else the array count
    CkValueRule azDefault[4];
    bool bAlternative;         // otherwise the alternative equals the default
    CkValueRule azAlternative[4];
};

enum : int { CK_CATEGORY_COUNT = 121 };

// Row i holds check id 100 + i.
extern const CkCategoryRow g_azCkCategoryRow[CK_CATEGORY_COUNT];

#endif
