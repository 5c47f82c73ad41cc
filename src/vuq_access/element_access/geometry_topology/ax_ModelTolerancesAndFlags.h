// The model's special tolerances and flags: thresholds, angles, counts,
// colours, modes and the UV-calculation routine that tune single repair,
// healing, approximation, check and UV-curve routines. Every entry, its
// kind, its default, its null-model value and its setter rule come from
// ax_ToleranceAndFlagTable.h; this header expands the record and the
// accessors from it and declares the accessors of their own below.
//
// A value of -1 marks a tolerance, ratio or count that is not set: its
// reader derives its own. Getters on a null model push code 1 "Model is
// null" ("Model is NULL" for four flags) and return the entry's null-model
// value; setters push the same and write nothing. Multi-value getters skip
// null outputs and leave all outputs alone on a null model. Records go under
// the function's own name.
#ifndef AX_MODELTOLERANCESANDFLAGS_H
#define AX_MODELTOLERANCESANDFLAGS_H

#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"

#include "nurbs/uv/uvMkPCr2.h"

#include <cstdint>

struct _AX_MODEL;

// The routine that builds a UV curve; the model's entry FncUvCalc.
using AX_UV_CALC_FUNC = UV_CALC_FUNC;

#define AX_ST_FIELD_REAL(stem) double d##stem;
#define AX_ST_FIELD_INT(stem) int32_t i##stem;
#define AX_ST_FIELD_INT3(stem) int32_t ai##stem[3];
#define AX_ST_FIELD_REAL2(stem) double ad##stem[2];
#define AX_ST_FIELD_ROUTINE(stem) AX_UV_CALC_FUNC pf##stem;
#define AX_ST_FIELD(kind, stem, gf, g, sr, s, d, n) AX_ST_FIELD_##kind(stem)

// A plain record, one member of every model record (zSpecial); created
// zero-filled and copied as a whole.
struct AX_SPECIAL_TOLERANCE_AND_FLAG {
    AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(AX_ST_FIELD)
};
using AX_MODEL_SPECIAL_VALUES = AX_SPECIAL_TOLERANCE_AND_FLAG;

#undef AX_ST_FIELD

// Getters return the entry; the scalar ones also come in an out-parameter
// form: 0, 1 for a null model (output unchanged), 2 "NULL pointer".
#define AX_ST_DECL_GET_REAL(g)                                                                                    \
    double g(const _AX_MODEL* pzModel);                                                                           \
    int g(const _AX_MODEL* pzModel, double* pdValue);
#define AX_ST_DECL_GET_INT(g)                                                                                     \
    int32_t g(const _AX_MODEL* pzModel);                                                                          \
    int g(const _AX_MODEL* pzModel, int32_t* piValue);
#define AX_ST_DECL_GET_INT3(g) void g(const _AX_MODEL* pzModel, int32_t* piFirst, int32_t* piSecond, int32_t* piThird);
#define AX_ST_DECL_GET_REAL2(g) void g(const _AX_MODEL* pzModel, double* pdFirst, double* pdSecond);
#define AX_ST_DECL_GET_ROUTINE(g) AX_UV_CALC_FUNC g(const _AX_MODEL* pzModel);
#define AX_ST_DECL_GET_STD(kind, g) AX_ST_DECL_GET_##kind(g)
#define AX_ST_DECL_GET_STD_UPPER(kind, g) AX_ST_DECL_GET_##kind(g)
#define AX_ST_DECL_GET_OWN(kind, g)

#define AX_ST_DECL_SET_REAL(s) void s(_AX_MODEL* pzModel, double dValue);
#define AX_ST_DECL_SET_INT(s) void s(_AX_MODEL* pzModel, int32_t iValue);
#define AX_ST_DECL_SET_INT3(s) void s(_AX_MODEL* pzModel, int32_t iFirst, int32_t iSecond, int32_t iThird);
#define AX_ST_DECL_SET_REAL2(s) void s(_AX_MODEL* pzModel, double dFirst, double dSecond);
#define AX_ST_DECL_SET_ROUTINE(s) void s(_AX_MODEL* pzModel, AX_UV_CALC_FUNC pfValue);
#define AX_ST_DECL_SET_PLAIN(kind, s) AX_ST_DECL_SET_##kind(s)
#define AX_ST_DECL_SET_NONPOS_DEFAULT(kind, s) AX_ST_DECL_SET_##kind(s)
#define AX_ST_DECL_SET_NONPOS_KEEP(kind, s) AX_ST_DECL_SET_##kind(s)
#define AX_ST_DECL_SET_OWN(kind, s)

#define AX_ST_DECL(kind, stem, gf, g, sr, s, d, n) AX_ST_DECL_GET_##gf(kind, g) AX_ST_DECL_SET_##sr(kind, s)
AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(AX_ST_DECL)
#undef AX_ST_DECL

// ---- Accessors of their own ----

// 1 "Input parameter is NULL." for a null output; 2 "Model is null" with
// 100 written for a null model; 0.
int ax_GetFaceLimitAspectRatio(const _AX_MODEL* pzModel, double* pdValue);
// Values not above 2 are stored as 100. 1 for a null model; 0.
int ax_SetFaceLimitAspectRatio(_AX_MODEL* pzModel, double dValue);

// The model's limit on the inner loops of one face, as
// ax_GetMaxNumInnerLoopInFace reads it, under the name the face division
// asks for it by (it reads, it does not set): -1 when none is set, and -1
// with a record under this name for a null model.
int32_t ax_SetMaxNumInnerLoopInFace(const _AX_MODEL* pzModel);

// QRV_RELATIVE_MERGE_TOL_SCALE, when set and not empty, wins over the
// stored entry (read on every call and posted as an INFO message).
double ax_GetRelativeTolScale(const _AX_MODEL* pzModel);
int ax_GetRelativeTolScale(const _AX_MODEL* pzModel, double* pdValue);
// 1 null model; 2 when model tolerance 1 cannot be read; 3 "Too small
// scale" (entry unchanged) below model tolerance 1; 0.
int ax_SetRelativeTolScale(_AX_MODEL* pzModel, double dValue);
// The same with QRV_RELATIVE_MERGE_TOL_MAX_FACE and _EDGE.
double ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel);
int ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel, double* pdValue);
double ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel);
int ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel, double* pdValue);

// The stored entry when positive, else derived from the original system's
// coincidence tolerance a and model tolerance 0 b: a x 5 when a > b, else
// b x 50.
double ax_GetMaxVertexMovement(const _AX_MODEL* pzModel);
int ax_GetMaxVertexMovement(const _AX_MODEL* pzModel, double* pdValue);
// The entry as stored.
double ax_GetMaxVertexMovementDirectly(const _AX_MODEL* pzModel);

// The decimal value of QRV_MAX_PNT_FOR_CHECK_SELF_INT_SURF, else -1.
void ax_SetMaxPointForCheckSelfIntSurf(_AX_MODEL* pzModel);

// ---- The block as a whole ----

// Writes every default through the entry's setter, in table order; nothing
// for a null model.
void ax_InitializeSpecialToleranceAndFlag(_AX_MODEL* pzModel);
// A detached zero-filled record (ax_calloc): 12 "ax_calloc" on failure.
int ax_AllocateSpecialToleranceAndFlag(AX_SPECIAL_TOLERANCE_AND_FLAG** ppzOut);
// ax_free's result; *ppzBlock becomes null.
int ax_FreeSpecialToleranceAndFlag(AX_SPECIAL_TOLERANCE_AND_FLAG** ppzBlock);
// The whole block out of and into the model; 1 "NULL input".
int ax_GetSpecialToleranceAndFlag(const _AX_MODEL* pzModel, AX_SPECIAL_TOLERANCE_AND_FLAG* pzDst);
int ax_SetSpecialToleranceAndFlag(_AX_MODEL* pzModel, const AX_SPECIAL_TOLERANCE_AND_FLAG* pzSrc);

// Start values without a model.
double ax_GetDefaultAngleTol4BreakingUvc();
double ax_GetDefaultAngleTol4CheckingBoundary();
double ax_GetDefaultFaceLimitAspectRatio();
double ax_GetDefaultMinCurvatureRadiusCrv();
double ax_GetDefaultMinCurvatureRadiusSrf();

// The driver that is running (FlagCallingProcess).
enum AX_CALLING_PROCESS : int32_t {
    AX_CALLING_NONE = 0,
    AX_CALLING_CHECK = 1,
    AX_CALLING_HEAL = 2,
    AX_CALLING_PRE_PROCESS = 3,
    AX_CALLING_FORM_HEAL = 4,
    AX_CALLING_FORM_SWITCH_CHECK = 5
};
// 1 when FlagCallingProcess is 1, 2 or 3 respectively, else 0.
int ax_IsCallingProcessChecking(const _AX_MODEL* pzModel);
int ax_IsCallingProcessHealing(const _AX_MODEL* pzModel);
int ax_IsCallingProcessPreProcess(const _AX_MODEL* pzModel);

// Range-checked, without a record: 1 and nothing written for a value above
// 2 (or a negative margin); 0.
int ax_SetModelFlagNoFillHoleInRemoveSliverFace(_AX_MODEL* pzModel, unsigned int uiValue);
// Type 1 also writes WidthMarginInTrimSurf, type 2 RatioMarginInTrimSurf.
int ax_SetModelMarginInTrimSurf(_AX_MODEL* pzModel, unsigned int uiType, double dMargin);

// The current model's calculation tolerances (ax_GetModelCalcTolerances):
// 1 "NULL input" without a current model, 2 for a null array, else 0.
int ax_GetTol(double adTol[3]);

#endif
