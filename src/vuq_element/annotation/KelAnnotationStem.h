// The stem table of the annotation properties. Every regular property is one
// row of a KelAnnotationStems_<Family>.def file:
//
//   KEL_ANN_STEM(Stem, "key", Value, Index, Access, Kind, ElemKind)
//
//   Stem     the name part of the accessors q3_Get<Stem>, q3_Set<Stem>,
//            q3_Remove<Stem>, q3_Get<Stem>Warning, q3_Set<Stem>Warning.
//   "key"    the property key (the base key of an indexed stem).
//   Value    the value kind, which fixes the accessor shapes:
//              INT, ENUM        32-bit integer
//              DBL              one double
//              P3, P3C, P3V     three doubles stored with type word 4,
//                               0x10004 (point), 0x20004 (direction)
//              TEXT             zero-terminated text
//              FRY, FRY2, FRY3  double array with type word 8, 0x10008,
//                               0x20008
//              MTX              4 x 4 transformation
//              PLGN             polygon set
//              ELEM             one related annotation
//              ELEMS            related annotations (a relation list)
//              NONE             no value accessors (warning records only)
//   Index    N0 none; N1W2, N1W5 one index, pad width 2 or 5; N1U one index
//            without padding or upper bound; N2W2, N2W5 row and column.
//   Access   which accessors exist: ALL (all five), GET (getter and
//            warning getter), GSR (getter, setter, remover), WARN (both
//            warning accessors), GWARN (the warning getter), RWARN
//            (remover and both warning accessors), NOGET (all but the
//            getter), NOSET (all but the setter). A missing accessor is
//            written by hand.
//   Kind     the KelAnType (without KEL_AN_) the stem belongs to; ELEM and
//            ELEMS accessors require it (ANY_COMPOSITE: every composite,
//            ANY: no kind check).
//   ElemKind the kind an ELEM setter requires of the related annotation
//            (ANY: none).
//
// A row whose argument checks read differently from the shape's usual text
// uses KEL_ANN_STEM_CHECKED(..., "getter check", "setter check") instead.
// Results follow the shape: 0; 1 allocation of a handed-out block failed;
// 9, 10 and 20 from the kind checks of ELEM and ELEMS; 10 a failed removal;
// 99 a failed argument check or an exception. Irregular accessors are
// written by hand beside the family's rows.
#ifndef KEL_ANNOTATION_STEM_H
#define KEL_ANNOTATION_STEM_H

#include "vuq_element/annotation/KelAnnotationTypes.h"

#include <cstdint>

namespace mox {
class KxmDefaultPolygonSet;
}

// ---- Rows without their own checks use the shape's texts ----
#define KEL_ANN_STEM(Stem, Key, Value, Index, Access, Kind, ElemKind)                                       \
    KEL_ANN_STEM_CHECKED(Stem, Key, Value, Index, Access, Kind, ElemKind, nullptr, nullptr)

// ---- Helpers of the expansion ----
#define KEL_ANN_CAT(a, b) KEL_ANN_CAT_I(a, b)
#define KEL_ANN_CAT_I(a, b) a##b
#define KEL_ANN_IF_1(...) __VA_ARGS__
#define KEL_ANN_IF_0(...)
#define KEL_ANN_ELSE_1(...)
#define KEL_ANN_ELSE_0(...) __VA_ARGS__
// KEL_ANN_WHEN(G, Access)(code): the code when the row has that accessor.
#define KEL_ANN_WHEN(Which, Access) KEL_ANN_CAT(KEL_ANN_IF_, KEL_ANN_ACC_##Which##_##Access)
#define KEL_ANN_UNLESS(Which, Access) KEL_ANN_CAT(KEL_ANN_ELSE_, KEL_ANN_ACC_##Which##_##Access)

// ---- Access sets: G getter, S setter, R remover, GW/SW warning getter/setter ----
#define KEL_ANN_ACC_G_ALL 1
#define KEL_ANN_ACC_S_ALL 1
#define KEL_ANN_ACC_R_ALL 1
#define KEL_ANN_ACC_GW_ALL 1
#define KEL_ANN_ACC_SW_ALL 1
#define KEL_ANN_ACC_G_GET 1
#define KEL_ANN_ACC_S_GET 0
#define KEL_ANN_ACC_R_GET 0
#define KEL_ANN_ACC_GW_GET 1
#define KEL_ANN_ACC_SW_GET 0
#define KEL_ANN_ACC_G_GSR 1
#define KEL_ANN_ACC_S_GSR 1
#define KEL_ANN_ACC_R_GSR 1
#define KEL_ANN_ACC_GW_GSR 0
#define KEL_ANN_ACC_SW_GSR 0
#define KEL_ANN_ACC_G_WARN 0
#define KEL_ANN_ACC_S_WARN 0
#define KEL_ANN_ACC_R_WARN 0
#define KEL_ANN_ACC_GW_WARN 1
#define KEL_ANN_ACC_SW_WARN 1
#define KEL_ANN_ACC_G_GWARN 0
#define KEL_ANN_ACC_S_GWARN 0
#define KEL_ANN_ACC_R_GWARN 0
#define KEL_ANN_ACC_GW_GWARN 1
#define KEL_ANN_ACC_SW_GWARN 0
#define KEL_ANN_ACC_G_RWARN 0
#define KEL_ANN_ACC_S_RWARN 0
#define KEL_ANN_ACC_R_RWARN 1
#define KEL_ANN_ACC_GW_RWARN 1
#define KEL_ANN_ACC_SW_RWARN 1
#define KEL_ANN_ACC_G_NOGET 0
#define KEL_ANN_ACC_S_NOGET 1
#define KEL_ANN_ACC_R_NOGET 1
#define KEL_ANN_ACC_GW_NOGET 1
#define KEL_ANN_ACC_SW_NOGET 1
#define KEL_ANN_ACC_G_NOSET 1
#define KEL_ANN_ACC_S_NOSET 0
#define KEL_ANN_ACC_R_NOSET 1
#define KEL_ANN_ACC_GW_NOSET 1
#define KEL_ANN_ACC_SW_NOSET 1

// ---- Index shapes: parameters, arguments (i, j), pad width, count, check ----
#define KEL_ANN_IDX_PARAMS_N0
#define KEL_ANN_IDX_PARAMS_N1W2 , int32_t iIndex
#define KEL_ANN_IDX_PARAMS_N1W5 , int32_t iIndex
#define KEL_ANN_IDX_PARAMS_N1U , int32_t iIndex
#define KEL_ANN_IDX_PARAMS_N2W2 , int32_t iRow, int32_t iCol
#define KEL_ANN_IDX_PARAMS_N2W5 , int32_t iRow, int32_t iCol
#define KEL_ANN_IDX_ARGS_N0 -1, -1
#define KEL_ANN_IDX_ARGS_N1W2 iIndex, -1
#define KEL_ANN_IDX_ARGS_N1W5 iIndex, -1
#define KEL_ANN_IDX_ARGS_N1U iIndex, -1
#define KEL_ANN_IDX_ARGS_N2W2 iRow, iCol
#define KEL_ANN_IDX_ARGS_N2W5 iRow, iCol
#define KEL_ANN_IDX_PAD_N0 -1
#define KEL_ANN_IDX_PAD_N1W2 2
#define KEL_ANN_IDX_PAD_N1W5 5
#define KEL_ANN_IDX_PAD_N1U -1
#define KEL_ANN_IDX_PAD_N2W2 2
#define KEL_ANN_IDX_PAD_N2W5 5
#define KEL_ANN_IDX_COUNT_N0 0
#define KEL_ANN_IDX_COUNT_N1W2 1
#define KEL_ANN_IDX_COUNT_N1W5 1
#define KEL_ANN_IDX_COUNT_N1U 1
#define KEL_ANN_IDX_COUNT_N2W2 2
#define KEL_ANN_IDX_COUNT_N2W5 2
#define KEL_ANN_IDX_CHECK_N0 ""
#define KEL_ANN_IDX_CHECK_N1W2 " && 0<=iIndex && iIndex<nMax"
#define KEL_ANN_IDX_CHECK_N1W5 " && 0<=iIndex && iIndex<nMax"
#define KEL_ANN_IDX_CHECK_N1U " && 0<=iIndex"
#define KEL_ANN_IDX_CHECK_N2W2 " && 0<=iRow && iRow<nMax && 0<=iCol && iCol<nMax"
#define KEL_ANN_IDX_CHECK_N2W5 " && 0<=iRow && iRow<nMax && 0<=iCol && iCol<nMax"

// ---- Value shapes: getter outputs, setter values, their arguments ----
#define KEL_ANN_GETP_INT int32_t* pVal
#define KEL_ANN_GETP_ENUM int32_t* peType
#define KEL_ANN_GETP_DBL double* pVal
#define KEL_ANN_GETP_P3 double* pVal
#define KEL_ANN_GETP_P3C double* pVal
#define KEL_ANN_GETP_P3V double* pVal
#define KEL_ANN_GETP_TEXT char **ppcText, int32_t *pnLength
#define KEL_ANN_GETP_FRY double **ppdValue, int32_t *pnLength
#define KEL_ANN_GETP_FRY2 double **ppdValue, int32_t *pnLength
#define KEL_ANN_GETP_FRY3 double **ppdValue, int32_t *pnLength
#define KEL_ANN_GETP_MTX double* adValue
#define KEL_ANN_GETP_PLGN mox::KxmDefaultPolygonSet** ppzPolygonSet
#define KEL_ANN_GETP_ELEM _AX_ATTRIBUTE** ppzWanted
#define KEL_ANN_GETP_ELEMS _AX_ATTRIBUTE ***pppzWanted, int32_t *piNum
#define KEL_ANN_GETA_INT pVal
#define KEL_ANN_GETA_ENUM peType
#define KEL_ANN_GETA_DBL pVal
#define KEL_ANN_GETA_P3 pVal
#define KEL_ANN_GETA_P3C pVal
#define KEL_ANN_GETA_P3V pVal
#define KEL_ANN_GETA_TEXT ppcText, pnLength
#define KEL_ANN_GETA_FRY ppdValue, pnLength
#define KEL_ANN_GETA_FRY2 ppdValue, pnLength
#define KEL_ANN_GETA_FRY3 ppdValue, pnLength
#define KEL_ANN_GETA_MTX adValue
#define KEL_ANN_GETA_PLGN ppzPolygonSet
#define KEL_ANN_GETA_ELEM ppzWanted
#define KEL_ANN_GETA_ELEMS pppzWanted, piNum
#define KEL_ANN_SETP_INT int32_t iValue
#define KEL_ANN_SETP_ENUM int32_t eType
#define KEL_ANN_SETP_DBL double dValue
#define KEL_ANN_SETP_P3 const double* pdValue
#define KEL_ANN_SETP_P3C const double* pdValue
#define KEL_ANN_SETP_P3V const double* pdValue
#define KEL_ANN_SETP_TEXT const char* pVal
#define KEL_ANN_SETP_FRY const double *pdValue, int32_t nValue
#define KEL_ANN_SETP_FRY2 const double *pdValue, int32_t nValue
#define KEL_ANN_SETP_FRY3 const double *pdValue, int32_t nValue
#define KEL_ANN_SETP_MTX const double* adValue
#define KEL_ANN_SETP_PLGN const mox::KxmDefaultPolygonSet* pzPolygonSet
#define KEL_ANN_SETP_ELEM _AX_ATTRIBUTE* pzElm
#define KEL_ANN_SETP_ELEMS _AX_ATTRIBUTE *const *ppzElm, int32_t iNum
#define KEL_ANN_SETA_INT iValue
#define KEL_ANN_SETA_ENUM eType
#define KEL_ANN_SETA_DBL dValue
#define KEL_ANN_SETA_P3 pdValue
#define KEL_ANN_SETA_P3C pdValue
#define KEL_ANN_SETA_P3V pdValue
#define KEL_ANN_SETA_TEXT pVal
#define KEL_ANN_SETA_FRY pdValue, nValue
#define KEL_ANN_SETA_FRY2 pdValue, nValue
#define KEL_ANN_SETA_FRY3 pdValue, nValue
#define KEL_ANN_SETA_MTX adValue
#define KEL_ANN_SETA_PLGN pzPolygonSet
#define KEL_ANN_SETA_ELEM pzElm
#define KEL_ANN_SETA_ELEMS ppzElm, iNum

// ---- The declarations of one row ----
#define KEL_ANN_DECLARE_STEM(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)           \
    KEL_ANN_WHEN(G, Access)                                                                                  \
    (int q3_Get##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_GETP_##Value KEL_ANN_IDX_PARAMS_##Index, int32_t* pbOK);) \
    KEL_ANN_WHEN(S, Access)(int q3_Set##Stem(_AX_ATTRIBUTE* pzAn, KEL_ANN_SETP_##Value KEL_ANN_IDX_PARAMS_##Index);) \
    KEL_ANN_WHEN(R, Access)(int q3_Remove##Stem(_AX_ATTRIBUTE* pzAn);)                                       \
    KEL_ANN_WHEN(GW, Access)                                                                                 \
    (int q3_Get##Stem##Warning(_AX_ATTRIBUTE* pzAn KEL_ANN_IDX_PARAMS_##Index, int32_t eFrom, int32_t* piStat,  \
                               char** ppcMsg, int32_t* pbOK);)                                               \
    KEL_ANN_WHEN(SW, Access)                                                                                 \
    (int q3_Set##Stem##Warning(_AX_ATTRIBUTE* pzAn KEL_ANN_IDX_PARAMS_##Index, int32_t eFrom, int32_t iStat,    \
                               const char* pcMsg);)

#endif
