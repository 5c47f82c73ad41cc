// The accessors behind the rows of the stem table (KelAnnotationStem.h):
// one implementation per value shape, driven by the row's descriptor.
// Every function is an exported accessor's whole body and guards itself
// under the accessor's name.
#ifndef KEL_ANNOTATION_STEM_IMPL_H
#define KEL_ANNOTATION_STEM_IMPL_H

#include "vuq_element/annotation/KelAnnotationStem.h"

namespace kelann {

// The enumerator names are also the tails of the Get_ and Set_ functions, because the macros below
// paste the same KEL_ANN_IMPL_ word into both. Renaming one means renaming the other.
enum class ValueKind : int32_t { INT, ENUM, DBL, P3, TEXT, FRY, MTX, PLGN, ELEM, ELEMS, NONE };

// The row's own check text, or the shape's.
constexpr const char* CheckOr(const char* acOwn, const char* acShape)
{
    // Only a null pointer selects the shape's text; an empty own text would be kept.
    return acOwn != nullptr ? acOwn : acShape;
}

// One row of the table.
struct StemRow {
    // The key without its index part. For an indexed row the components are appended, such as
    // "/03/07". The row does not own its strings, so they have to outlive it.
    const char* acKey;
    // The accessors do not branch on this; the macros choose the function by name at compile time.
    ValueKind eValue;
    uint32_t uTypeWord; // three doubles and double arrays
    int32_t nIndex;     // 0, 1 or 2 index components
    // The width also bounds the index: with 2 the tests accept 99 and refuse 100, with 5 they
    // refuse 100000.
    int32_t iPad;       // 2 or 5; -1 unpadded
    // Other shapes do not look at the kind, whatever their row says.
    int32_t iKind;      // required kind of ELEM and ELEMS accessors
    int32_t iElemKind;  // required kind of an ELEM setter's element
    // Text reported when the check fails. It is never evaluated, so it has to be kept in step with
    // the condition in the function by hand.
    const char* acGetCheck;
    const char* acSetCheck;
};

// Common to the getters: i and j count only as far as the row's nIndex, and a return of 0 with
// *pbOK at 0 means that there is no value. Outputs should be used only when the flag is 1.
int Get_INT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t* pVal, int32_t i, int32_t j,
            int32_t* pbOK);
int Set_INT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iValue, int32_t i, int32_t j);
int Get_DBL(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* pVal, int32_t i, int32_t j,
            int32_t* pbOK);
int Set_DBL(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double dValue, int32_t i, int32_t j);
// pVal points to three doubles.
int Get_P3(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* pVal, int32_t i, int32_t j,
           int32_t* pbOK);
int Set_P3(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t i, int32_t j);
// The caller owns the returned block and releases it with ax_free. The length leaves out the
// terminator, and the pointer is not written when there is no text.
int Get_TEXT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, char** ppcText, int32_t* pnLength, int32_t i,
             int32_t j, int32_t* pbOK);
int Set_TEXT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const char* pVal, int32_t i, int32_t j);
// The caller owns the returned array, which also comes from the ax_ allocator. The length counts
// doubles, so a list of two triples gives 6.
int Get_FRY(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength,
            int32_t i, int32_t j, int32_t* pbOK);
int Set_FRY(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue,
            int32_t i, int32_t j);
// adValue points to sixteen doubles.
int Get_MTX(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* adValue, int32_t i, int32_t j,
            int32_t* pbOK);
int Set_MTX(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* adValue, int32_t i, int32_t j);
// The caller gets a clone of the stored set and has to delete it.
int Get_PLGN(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, mox::KxmDefaultPolygonSet** ppzPolygonSet,
             int32_t i, int32_t j, int32_t* pbOK);
int Set_PLGN(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const mox::KxmDefaultPolygonSet* pzPolygonSet,
             int32_t i, int32_t j);
int Get_ELEM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzWanted, int32_t i,
             int32_t j, int32_t* pbOK);
// Replaces the reference present. An element that carries no kind is skipped with a success code,
// so 0 does not prove that a relation was made.
int Set_ELEM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzElm, int32_t i, int32_t j);
int Get_ELEMS(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzWanted, int32_t* piNum,
              int32_t i, int32_t j, int32_t* pbOK);
// Adds to the list present; to replace a list, call Remove first. One bad entry refuses the whole
// call before anything is related.
int Set_ELEMS(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzElm, int32_t iNum,
              int32_t i, int32_t j);
// The enumerations are integers.
inline int Get_ENUM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t* peType, int32_t i, int32_t j,
                    int32_t* pbOK)
{
    // A failed check still names peType, because its text comes from the row's acGetCheck and not
    // from the parameter names of Get_INT.
    return Get_INT(z, acName, pzAn, peType, i, j, pbOK);
}
inline int Set_ENUM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t eType, int32_t i, int32_t j)
{
    return Set_INT(z, acName, pzAn, eType, i, j);
}
// An indexed stem removes every indexed entry.
int Remove(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn);
// One-line forwards to the warning records of the property.
int GetWarning(const StemRow& z, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j, int32_t eFrom, int32_t* piStat,
               char** ppcMsg, int32_t* pbOK);
// Both warning functions take no accessor name, unlike the others here, so a report made below
// them cannot carry the exported one.
int SetWarning(const StemRow& z, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j, int32_t eFrom, int32_t iStat,
               const char* pcMsg);

} // namespace kelann

// ---- Descriptor of each shape ----
#define KEL_ANN_IMPL_INT INT
// Keeps its own kind and check text although its accessors end in those for INT.
#define KEL_ANN_IMPL_ENUM ENUM
#define KEL_ANN_IMPL_DBL DBL
#define KEL_ANN_IMPL_P3 P3
// The three triple shapes share one implementation and differ only in the type word given below.
#define KEL_ANN_IMPL_P3C P3
#define KEL_ANN_IMPL_P3V P3
#define KEL_ANN_IMPL_TEXT TEXT
#define KEL_ANN_IMPL_FRY FRY
// The array shapes are folded together in the same way: FRY, FRY2 and FRY3 differ only in their
// type word.
#define KEL_ANN_IMPL_FRY2 FRY
#define KEL_ANN_IMPL_FRY3 FRY
#define KEL_ANN_IMPL_MTX MTX
#define KEL_ANN_IMPL_PLGN PLGN
#define KEL_ANN_IMPL_ELEM ELEM
#define KEL_ANN_IMPL_ELEMS ELEMS
// There is no Get_NONE or Set_NONE, so a row of this shape that asked for a getter or setter would
// not compile. It can still have removal and warning accessors.
#define KEL_ANN_IMPL_NONE NONE
// 0 stands for shapes whose accessors never read the type word.
#define KEL_ANN_WORD_INT 0u
#define KEL_ANN_WORD_ENUM 0u
#define KEL_ANN_WORD_DBL 0u
// The triple words share the low part 0x4 and differ above it: 0x4, 0x10004, 0x20004. The setter
// stores the property with this word, so changing one changes what newly written data carries.
#define KEL_ANN_WORD_P3 0x4u
#define KEL_ANN_WORD_P3C 0x10004u
#define KEL_ANN_WORD_P3V 0x20004u
#define KEL_ANN_WORD_TEXT 0u
// The same pattern with the low part 0x8. Both the array getter and the array setter pass this
// word on.
#define KEL_ANN_WORD_FRY 0x8u
#define KEL_ANN_WORD_FRY2 0x10008u
#define KEL_ANN_WORD_FRY3 0x20008u
#define KEL_ANN_WORD_MTX 0u
#define KEL_ANN_WORD_PLGN 0u
#define KEL_ANN_WORD_ELEM 0u
#define KEL_ANN_WORD_ELEMS 0u
#define KEL_ANN_WORD_NONE 0u
// These must stay string literals: the row macro puts the index check text directly behind them,
// and the compiler joins neighbouring literals into one.
#define KEL_ANN_GETCHECK_INT "pzAn && pVal && pbOK"
#define KEL_ANN_GETCHECK_ENUM "pzAn && peType && pbOK"
#define KEL_ANN_GETCHECK_DBL "pzAn && pVal && pbOK"
#define KEL_ANN_GETCHECK_P3 "pzAn && pVal && pbOK"
#define KEL_ANN_GETCHECK_P3C "pzAn && pVal && pbOK"
#define KEL_ANN_GETCHECK_P3V "pzAn && pVal && pbOK"
#define KEL_ANN_GETCHECK_TEXT "pzAn && ppcText && pnLength && pbOK"
#define KEL_ANN_GETCHECK_FRY "pzAn && ppdValue && pnLength && pbOK"
#define KEL_ANN_GETCHECK_FRY2 "pzAn && ppdValue && pnLength && pbOK"
#define KEL_ANN_GETCHECK_FRY3 "pzAn && ppdValue && pnLength && pbOK"
#define KEL_ANN_GETCHECK_MTX "pzAn && adValue && pbOK"
// pzAn is missing because Get_PLGN does not test it; the setter's text below is short for the same
// reason.
#define KEL_ANN_GETCHECK_PLGN "ppzPolygonSet != 0 && pbOK != 0"
#define KEL_ANN_GETCHECK_ELEM "pzAn && ppzWanted && pbOK"
#define KEL_ANN_GETCHECK_ELEMS "pzAn && pppzWanted && piNum && pbOK"
// Needed even though a NONE row has no getter, since the row macro pastes the name for each row it
// builds.
#define KEL_ANN_GETCHECK_NONE ""
#define KEL_ANN_SETCHECK_INT "pzAn"
#define KEL_ANN_SETCHECK_ENUM "pzAn"
#define KEL_ANN_SETCHECK_DBL "pzAn"
#define KEL_ANN_SETCHECK_P3 "pzAn && pdValue"
#define KEL_ANN_SETCHECK_P3C "pzAn && pdValue"
#define KEL_ANN_SETCHECK_P3V "pzAn && pdValue"
#define KEL_ANN_SETCHECK_TEXT "pzAn && pVal"
#define KEL_ANN_SETCHECK_FRY "pzAn && pdValue"
#define KEL_ANN_SETCHECK_FRY2 "pzAn && pdValue"
#define KEL_ANN_SETCHECK_FRY3 "pzAn && pdValue"
#define KEL_ANN_SETCHECK_MTX "pzAn && adValue"
#define KEL_ANN_SETCHECK_PLGN "pzPolygonSet != 0"
#define KEL_ANN_SETCHECK_ELEM "pzAn && pzElm"
// The count is part of the condition, so an empty list is reported with this same text.
#define KEL_ANN_SETCHECK_ELEMS "pzAn && ppzElm && iNum > 0"
#define KEL_ANN_SETCHECK_NONE ""

// ---- The row record of one stem ----
#define KEL_ANN_STEM_ROW(Key, Value, Index, Kind, ElemKind, GetCheck, SetCheck)                              \
    {                                                                                                        \
        Key, kelann::ValueKind::KEL_ANN_IMPL_##Value, KEL_ANN_WORD_##Value, KEL_ANN_IDX_COUNT_##Index,       \
            KEL_ANN_IDX_PAD_##Index, KEL_AN_##Kind, KEL_AN_##ElemKind,                                       \
            kelann::CheckOr(GetCheck, KEL_ANN_GETCHECK_##Value KEL_ANN_IDX_CHECK_##Index),                   \
            kelann::CheckOr(SetCheck, KEL_ANN_SETCHECK_##Value KEL_ANN_IDX_CHECK_##Index),                   \
    }
// A family file's records of its own rows (s_zRow<Stem>), for the accessors
// it writes by hand: define KEL_ANN_STEM_CHECKED as this, include its .def.
#define KEL_ANN_FAMILY_ROW(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)             \
    [[maybe_unused]] const kelann::StemRow s_zRow##Stem =                                                    \
        KEL_ANN_STEM_ROW(Key, Value, Index, Kind, ElemKind, GetCheck, SetCheck);

// ---- The definitions of one row ----
#define KEL_ANN_DEFINE_STEM(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)            \
    static const kelann::StemRow s_zStem##Stem =                                                             \
        KEL_ANN_STEM_ROW(Key, Value, Index, Kind, ElemKind, GetCheck, SetCheck);                             \
    KEL_ANN_WHEN(G, Access)                                                                                  \
    (int q3_Get##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_GETP_##Value KEL_ANN_IDX_PARAMS_##Index, int32_t* pbOK) {   \
        return kelann::KEL_ANN_CAT(Get_, KEL_ANN_IMPL_##Value)(s_zStem##Stem, "q3_Get" #Stem, pzAn,           \
                                                               KEL_ANN_GETA_##Value, KEL_ANN_IDX_ARGS_##Index, \
                                                               pbOK);                                        \
    })                                                                                                       \
    KEL_ANN_WHEN(S, Access)                                                                                  \
    (int q3_Set##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_SETP_##Value KEL_ANN_IDX_PARAMS_##Index) {                \
        return kelann::KEL_ANN_CAT(Set_, KEL_ANN_IMPL_##Value)(s_zStem##Stem, "q3_Set" #Stem, pzAn,           \
                                                               KEL_ANN_SETA_##Value, KEL_ANN_IDX_ARGS_##Index); \
    })                                                                                                       \
    KEL_ANN_WHEN(R, Access)                                                                                  \
    (int q3_Remove##Stem(_AX_ATTRIBUTE* pzAn) { return kelann::Remove(s_zStem##Stem, "q3_Remove" #Stem, pzAn); }) \
    KEL_ANN_WHEN(GW, Access)                                                                                 \
    (int q3_Get##Stem##Warning(_AX_ATTRIBUTE* pzAn KEL_ANN_IDX_PARAMS_##Index, int32_t eFrom, int32_t* piStat,  \
                               char** ppcMsg, int32_t* pbOK) {                                               \
        return kelann::GetWarning(s_zStem##Stem, pzAn, KEL_ANN_IDX_ARGS_##Index, eFrom, piStat, ppcMsg, pbOK); \
    })                                                                                                       \
    KEL_ANN_WHEN(SW, Access)                                                                                 \
    (int q3_Set##Stem##Warning(_AX_ATTRIBUTE* pzAn KEL_ANN_IDX_PARAMS_##Index, int32_t eFrom, int32_t iStat,    \
                               const char* pcMsg) {                                                          \
        return kelann::SetWarning(s_zStem##Stem, pzAn, KEL_ANN_IDX_ARGS_##Index, eFrom, iStat, pcMsg);         \
    })

#endif
