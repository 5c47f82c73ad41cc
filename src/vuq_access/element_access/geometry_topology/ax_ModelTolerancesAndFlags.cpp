/*
 * Turns the rows of AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE into default constants, getters, setters
 * and start-value writes for the record zSpecial inside a model. The generated functions are thin:
 * they pass their own name, a pointer to member and the row's values to a few templates, which
 * test the model and touch the record. Rows marked OWN expand to no getter or no setter and rely
 * on handwritten functions, some of which consult the environment, derive a value or check it
 * first. A model needs ax_InitializeSpecialToleranceAndFlag before its entries mean anything,
 * because a zero-filled record holds 0 where "not set" is -1. The remaining functions copy,
 * allocate and free the record as one block or answer questions from it.
 */
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

constexpr const char* MODEL_IS_NULL = "Model is null";
constexpr const char* MODEL_IS_NULL_UPPER = "Model is NULL";

using Block = AX_SPECIAL_TOLERANCE_AND_FLAG;

// A null model is reported with code 1 and left alone.
bool IsNullModel(const _AX_MODEL* pzModel, const char* acFunction, const char* acText = MODEL_IS_NULL)
{
    if (pzModel != nullptr)
        return false;
    // __FILE__ and __LINE__ name this helper, so the function name handed in is what tells the
    // caller apart in the record.
    ax_ErrorPush(acFunction, 1, acText, __FILE__, __LINE__);
    return true;
}

// ---- the rules the table names ----

template <class T>
T GetValue(const _AX_MODEL* pzModel, const char* acFunction, const char* acNullText, T Block::*pMember, T nullValue)
{
    // nullValue comes from the table's own column and may differ from the default a new model
    // starts with.
    if (IsNullModel(pzModel, acFunction, acNullText))
        return nullValue;
    return pzModel->zSpecial.*pMember;
}

// The out-parameter form of a getter: 1 null model (output unchanged),
// 2 null output.
template <class T, class Getter>
int GetOut(const _AX_MODEL* pzModel, const char* acFunction, T* pValue, Getter fnGet)
{
    // The getter is run on the null model for its side effect: it pushes the record with the right
    // name and text. Its result is dropped, so the caller's variable keeps its old content.
    if (pzModel == nullptr) {
        fnGet(pzModel);
        return 1;
    }
    // The model is tested first, so with both pointers null the result is 1.
    if (pValue == nullptr) {
        ax_ErrorPush(acFunction, 2, "NULL pointer", __FILE__, __LINE__);
        return 2;
    }
    *pValue = fnGet(pzModel);
    return 0;
}

// N is deduced from the member array and from the braced list of outputs, so a generated getter
// with the wrong number of parameters does not compile.
template <class T, size_t N>
void GetValues(const _AX_MODEL* pzModel, const char* acFunction, T (Block::*pMember)[N], T* const (&apOut)[N])
{
    if (IsNullModel(pzModel, acFunction))
        return;
    for (size_t i = 0; i < N; ++i)
        if (apOut[i] != nullptr)
            *apOut[i] = (pzModel->zSpecial.*pMember)[i];
}

// Values are stored without a rule or range test; N ties the number of arguments to the length of
// the member array, as in GetValues.
template <class T, size_t N>
void SetValues(_AX_MODEL* pzModel, const char* acFunction, T (Block::*pMember)[N], const T (&aValue)[N])
{
    if (IsNullModel(pzModel, acFunction))
        return;
    for (size_t i = 0; i < N; ++i)
        (pzModel->zSpecial.*pMember)[i] = aValue[i];
}

// The unused default keeps the three setter rules at one signature, so the macros below can swap
// one rule name for another.
template <class T>
void SetPlain(_AX_MODEL* pzModel, const char* acFunction, T Block::*pMember, T value, T /*defaultValue*/)
{
    if (IsNullModel(pzModel, acFunction))
        return;
    pzModel->zSpecial.*pMember = value;
}

// Values <= 0 stand for "use the default".
template <class T>
void SetNonposDefault(_AX_MODEL* pzModel, const char* acFunction, T Block::*pMember, T value, T defaultValue)
{
    // With a default of 100, the inputs 0 and -5 store 100 and 0.5 stores 0.5. The null model test
    // is left to SetPlain.
    SetPlain(pzModel, acFunction, pMember, value <= 0 ? defaultValue : value, defaultValue);
}

// Values <= 0 are no value: the entry keeps what it had.
template <class T>
void SetNonposKeep(_AX_MODEL* pzModel, const char* acFunction, T Block::*pMember, T value, T /*defaultValue*/)
{
    // The model is tested before the value, so a null model is reported even when the value would
    // have been ignored.
    if (IsNullModel(pzModel, acFunction) || value <= 0)
        return;
    pzModel->zSpecial.*pMember = value;
}

// The initialiser writes through the setters, whatever their result type.
template <class R, class T, class V>
void InitThrough(R (*pfSetter)(_AX_MODEL*, T), _AX_MODEL* pzModel, V value)
{
    // T is taken from the setter's parameter, so a table default written as the integer 10 reaches
    // a double setter as 10.0. A result code is dropped here: a default that a setter turns down
    // leaves the entry as it was.
    pfSetter(pzModel, static_cast<T>(value));
}
template <class V>
void InitThrough(void (*pfSetter)(_AX_MODEL*), _AX_MODEL* pzModel, V)
{
    // Chosen for a setter without a value parameter, such as ax_SetMaxPointForCheckSelfIntSurf,
    // which finds its own value; the table's default is ignored.
    pfSetter(pzModel);
}

// An environment value that wins over the stored entry: read on every call,
// parsed in the "C" locale (text that is no number reads as 0) and posted.
bool EnvironmentValue(const char* acKey, const char* acFormat, double* pdValue)
{
    const char* acText = std::getenv(acKey);
    // An empty variable counts as unset, and *pdValue is then left untouched.
    if (acText == nullptr || acText[0] == '\0')
        return false;
    *pdValue = mog_strtod(acText, nullptr);
    char acMessage[256];
    {
        // The inner braces end the life of zC right after formatting, before the message is
        // posted. acFormat must take exactly one double; a longer text is cut to fit the buffer.
        KxuAutoRestoreLocale zC;
        std::snprintf(acMessage, sizeof(acMessage), acFormat, *pdValue);
    }
    ax_ShowMessageString(AX_MESSAGE_INFO, 2, acMessage);
    return true;
}

} // namespace

// ---- defaults as constants, for the start-value getters ----

// Members of a named class, not loose file-local constants: only some rows
// have a start-value getter.
namespace ax_tolerance_defaults {
// One constant per REAL or INT row, named by the stem. Pairs, triples and routines expand to
// nothing, so Default::stem does not compile for them.
struct Default {
#define AX_ST_CONST_REAL(stem, d) static constexpr double stem = d;
#define AX_ST_CONST_INT(stem, d) static constexpr int32_t stem = d;
#define AX_ST_CONST_INT3(stem, d)
#define AX_ST_CONST_REAL2(stem, d)
#define AX_ST_CONST_ROUTINE(stem, d)
#define AX_ST_CONST(kind, stem, gf, g, sr, s, d, n) AX_ST_CONST_##kind(stem, d)
    AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(AX_ST_CONST)
#undef AX_ST_CONST
};
} // namespace ax_tolerance_defaults
using ax_tolerance_defaults::Default;

// Strips the parentheses from a multi-value default: AX_ST_UNPAREN (-1, -1) becomes -1, -1, two
// separate arguments. The parentheses are needed in the table so that the commas do not split the
// row into more macro arguments.
#define AX_ST_UNPAREN(...) __VA_ARGS__

// ---- generated getters ----

#define AX_ST_NULLTEXT_STD MODEL_IS_NULL
// The suffix is the row's getter form, pasted on in AX_ST_DEF_GET_SCALAR, so a new form that uses
// that macro needs a text macro here too.
#define AX_ST_NULLTEXT_STD_UPPER MODEL_IS_NULL_UPPER

// Defines two overloads of g. The lambda is needed because the bare name g would be ambiguous as a
// template argument; the call with one argument picks the value form. The member name is pasted
// from prefix and stem: d and MaxVertexMovement give dMaxVertexMovement.
#define AX_ST_DEF_GET_SCALAR(T, member, stem, gf, g, n)                                                           \
    T g(const _AX_MODEL* pzModel)                                                                                 \
    {                                                                                                             \
        return GetValue<T>(pzModel, #g, AX_ST_NULLTEXT_##gf, &Block::member##stem, n);                            \
    }                                                                                                             \
    int g(const _AX_MODEL* pzModel, T* pValue)                                                                    \
    {                                                                                                             \
        return GetOut(pzModel, #g, pValue, [](const _AX_MODEL* pz) { return g(pz); });                           \
    }
#define AX_ST_DEF_GET_REAL(stem, gf, g, n) AX_ST_DEF_GET_SCALAR(double, d, stem, gf, g, n)
#define AX_ST_DEF_GET_INT(stem, gf, g, n) AX_ST_DEF_GET_SCALAR(int32_t, i, stem, gf, g, n)
// The table's null-model value n is not used for triples and pairs: they return nothing, and
// GetValues leaves the outputs alone on a null model.
#define AX_ST_DEF_GET_INT3(stem, gf, g, n)                                                                        \
    void g(const _AX_MODEL* pzModel, int32_t* piFirst, int32_t* piSecond, int32_t* piThird)                        \
    {                                                                                                             \
        GetValues(pzModel, #g, &Block::ai##stem, {piFirst, piSecond, piThird});                                   \
    }
#define AX_ST_DEF_GET_REAL2(stem, gf, g, n)                                                                       \
    void g(const _AX_MODEL* pzModel, double* pdFirst, double* pdSecond)                                           \
    {                                                                                                             \
        GetValues(pzModel, #g, &Block::ad##stem, {pdFirst, pdSecond});                                            \
    }
// There is no out-parameter form for the routine, and gf is ignored: the null text is the standard
// one.
#define AX_ST_DEF_GET_ROUTINE(stem, gf, g, n)                                                                     \
    AX_UV_CALC_FUNC g(const _AX_MODEL* pzModel)                                                                   \
    {                                                                                                             \
        return GetValue<AX_UV_CALC_FUNC>(pzModel, #g, MODEL_IS_NULL, &Block::pf##stem, n);                        \
    }
#define AX_ST_DEF_GET_STD(kind, stem, g, n) AX_ST_DEF_GET_##kind(stem, STD, g, n)
#define AX_ST_DEF_GET_STD_UPPER(kind, stem, g, n) AX_ST_DEF_GET_##kind(stem, STD_UPPER, g, n)
// Empty on purpose: the getter of such a row is written by hand, and a generated one would define
// it twice.
#define AX_ST_DEF_GET_OWN(kind, stem, g, n)

// ---- generated setters ----

#define AX_ST_RULE_PLAIN SetPlain
// The right-hand sides are template names; the setter macros add the type, as in
// SetNonposDefault<double>.
#define AX_ST_RULE_NONPOS_DEFAULT SetNonposDefault
#define AX_ST_RULE_NONPOS_KEEP SetNonposKeep

#define AX_ST_DEF_SET_REAL(stem, rule, s, def)                                                                      \
    void s(_AX_MODEL* pzModel, double dValue) { rule<double>(pzModel, #s, &Block::d##stem, dValue, def); }
#define AX_ST_DEF_SET_INT(stem, rule, s, def)                                                                       \
    void s(_AX_MODEL* pzModel, int32_t iValue) { rule<int32_t>(pzModel, #s, &Block::i##stem, iValue, def); }
// The rule and the default are accepted to match the other kinds but not applied: triples and
// pairs are stored as given.
#define AX_ST_DEF_SET_INT3(stem, rule, s, def)                                                                      \
    void s(_AX_MODEL* pzModel, int32_t iFirst, int32_t iSecond, int32_t iThird)                                   \
    {                                                                                                             \
        SetValues(pzModel, #s, &Block::ai##stem, {iFirst, iSecond, iThird});                                      \
    }
#define AX_ST_DEF_SET_REAL2(stem, rule, s, def)                                                                     \
    void s(_AX_MODEL* pzModel, double dFirst, double dSecond)                                                     \
    {                                                                                                             \
        SetValues(pzModel, #s, &Block::ad##stem, {dFirst, dSecond});                                              \
    }
#define AX_ST_DEF_SET_ROUTINE(stem, rule, s, def)                                                                   \
    void s(_AX_MODEL* pzModel, AX_UV_CALC_FUNC pfValue)                                                           \
    {                                                                                                             \
        rule<AX_UV_CALC_FUNC>(pzModel, #s, &Block::pf##stem, pfValue, def);                                         \
    }
#define AX_ST_DEF_SET_PLAIN(kind, stem, s, def) AX_ST_DEF_SET_##kind(stem, AX_ST_RULE_PLAIN, s, def)
#define AX_ST_DEF_SET_NONPOS_DEFAULT(kind, stem, s, def) AX_ST_DEF_SET_##kind(stem, AX_ST_RULE_NONPOS_DEFAULT, s, def)
#define AX_ST_DEF_SET_NONPOS_KEEP(kind, stem, s, def) AX_ST_DEF_SET_##kind(stem, AX_ST_RULE_NONPOS_KEEP, s, def)
#define AX_ST_DEF_SET_OWN(kind, stem, s, def)

// Dispatch goes in two steps by token pasting: first on the getter form or setter rule, then on
// the kind. A row with an unknown word in one of these columns fails to compile here.
#define AX_ST_DEF(kind, stem, gf, g, sr, s, def, n)                                                               \
    AX_ST_DEF_GET_##gf(kind, stem, g, n) AX_ST_DEF_SET_##sr(kind, stem, s, def)
// This single line emits the generated getters and setters for the whole table.
AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(AX_ST_DEF)
#undef AX_ST_DEF

// ---- accessors of their own ----

int32_t ax_SetMaxNumInnerLoopInFace(const _AX_MODEL* pzModel)
{
    // Passes its own name as a literal so that a null-model record shows this function and not the
    // table's getter.
    return GetValue<int32_t>(pzModel, "ax_SetMaxNumInnerLoopInFace", MODEL_IS_NULL, &Block::iMaxNumInnerLoop,
                             Default::MaxNumInnerLoop);
}

// The codes are the reverse of GetOut: 1 is a null output and 2 a null model. The output has to be
// tested first, because the null-model branch writes the default through it.
int ax_GetFaceLimitAspectRatio(const _AX_MODEL* pzModel, double* pdValue)
{
    static const char* const acName = "ax_GetFaceLimitAspectRatio";
    if (pdValue == nullptr) {
        ax_ErrorPush(acName, 1, "Input parameter is NULL.", __FILE__, __LINE__);
        return 1;
    }
    if (pzModel == nullptr) {
        ax_ErrorPush(acName, 2, MODEL_IS_NULL, __FILE__, __LINE__);
        *pdValue = Default::FaceLimitAspectRatio;
        return 2;
    }
    *pdValue = pzModel->zSpecial.dFaceLimitAspectRatio;
    return 0;
}

// A limit of exactly 2 is replaced by the default 100, while 2.5 is kept. NaN fails the comparison
// and therefore also ends up as the default.
int ax_SetFaceLimitAspectRatio(_AX_MODEL* pzModel, double dValue)
{
    if (IsNullModel(pzModel, "ax_SetFaceLimitAspectRatio"))
        return 1;
    // A face is no sliver below an aspect ratio of 2: such limits mean "the default".
    pzModel->zSpecial.dFaceLimitAspectRatio = dValue > 2.0 ? dValue : Default::FaceLimitAspectRatio;
    return 0;
}

double ax_GetRelativeTolScale(const _AX_MODEL* pzModel)
{
    static const char* const acName = "ax_GetRelativeTolScale";
    double dValue = 0.0;
    // The environment is asked before the model is tested, so a set variable answers even for a
    // null model, without an error record. Its value is returned as parsed and does not pass the
    // lower limit that ax_SetRelativeTolScale applies.
    if (EnvironmentValue("QRV_RELATIVE_MERGE_TOL_SCALE", "Relative merge tolerance scale=(%lf)", &dValue))
        return dValue;
    return GetValue(pzModel, acName, MODEL_IS_NULL, &Block::dRelativeTolScale, Default::RelativeTolScale);
}

int ax_GetRelativeTolScale(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetOut(pzModel, "ax_GetRelativeTolScale", pdValue,
                  [](const _AX_MODEL* pz) { return ax_GetRelativeTolScale(pz); });
}

// The lower limit belongs to the model, so its tolerance has to be readable before a scale can be
// stored. Each failure returns before the write and keeps the old entry.
int ax_SetRelativeTolScale(_AX_MODEL* pzModel, double dValue)
{
    static const char* const acName = "ax_SetRelativeTolScale";
    if (IsNullModel(pzModel, acName))
        return 1;
    double dZeroTol = 0.0;
    if (const int iRc = ax_GetModelTolerance(pzModel, 1, &dZeroTol)) {
        ax_ErrorPush(acName, iRc, "ax_GetModelTolerance", __FILE__, __LINE__);
        return 2;
    }
    // A scale equal to the tolerance is accepted. The record pushed here carries code 0, so the
    // return value 3 is what identifies this case to the caller.
    if (dValue < dZeroTol) {
        ax_ErrorPush(acName, 0, "Too small scale", __FILE__, __LINE__);
        return 3;
    }
    pzModel->zSpecial.dRelativeTolScale = dValue;
    return 0;
}

double ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel)
{
    double dValue = 0.0;
    // Same precedence as the scale: variable, then stored entry, then the default for a null
    // model. The face and edge maxima have separate variables, so setting one leaves the other to
    // the record.
    if (EnvironmentValue("QRV_RELATIVE_MERGE_TOL_MAX_FACE", "Relative face-merge tolerance max.=(%lf)", &dValue))
        return dValue;
    return GetValue(pzModel, "ax_GetRelativeMergeTolMaxFace", MODEL_IS_NULL, &Block::dRelativeMergeTolMaxFace,
                    Default::RelativeMergeTolMaxFace);
}

int ax_GetRelativeMergeTolMaxFace(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetOut(pzModel, "ax_GetRelativeMergeTolMaxFace", pdValue,
                  [](const _AX_MODEL* pz) { return ax_GetRelativeMergeTolMaxFace(pz); });
}

double ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel)
{
    double dValue = 0.0;
    if (EnvironmentValue("QRV_RELATIVE_MERGE_TOL_MAX_EDGE", "Relative edge-merge tolerance max.=(%lf)", &dValue))
        return dValue;
    return GetValue(pzModel, "ax_GetRelativeMergeTolMaxEdge", MODEL_IS_NULL, &Block::dRelativeMergeTolMaxEdge,
                    Default::RelativeMergeTolMaxEdge);
}

int ax_GetRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetOut(pzModel, "ax_GetRelativeMergeTolMaxEdge", pdValue,
                  [](const _AX_MODEL* pz) { return ax_GetRelativeMergeTolMaxEdge(pz); });
}

// Gives -1 for an entry that is not set, where ax_GetMaxVertexMovement would derive a distance.
double ax_GetMaxVertexMovementDirectly(const _AX_MODEL* pzModel)
{
    return GetValue(pzModel, "ax_GetMaxVertexMovementDirectly", MODEL_IS_NULL, &Block::dMaxVertexMovement,
                    Default::MaxVertexMovement);
}

double ax_GetMaxVertexMovement(const _AX_MODEL* pzModel)
{
    static const char* const acName = "ax_GetMaxVertexMovement";
    // A null model yields the default -1, which is no usable distance; callers of this form have
    // to expect it.
    if (IsNullModel(pzModel, acName))
        return Default::MaxVertexMovement;
    if (pzModel->zSpecial.dMaxVertexMovement > 0.0)
        return pzModel->zSpecial.dMaxVertexMovement;
    // Not set: a few times the coincidence tolerance of the original system
    // when that is the larger, else a wider margin on the model's own.
    double dOrg = 0.0, dCoinc = 0.0;
    // Both results start at 0.0 and the return codes are not looked at, so a tolerance that is not
    // written counts as 0. Example: 0.01 against 0.001 gives 0.01 x 5 = 0.05; 0.001 against 0.001
    // is not larger and gives 0.001 x 50 = 0.05.
    ax_GetModelTolCoincOrg(const_cast<_AX_MODEL*>(pzModel), &dOrg);
    ax_GetModelTolerance(pzModel, 0, &dCoinc);
    return dOrg > dCoinc ? dOrg * 5.0 : dCoinc * 50.0;
}

int ax_GetMaxVertexMovement(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetOut(pzModel, "ax_GetMaxVertexMovement", pdValue,
                  [](const _AX_MODEL* pz) { return ax_GetMaxVertexMovement(pz); });
}

void ax_SetMaxPointForCheckSelfIntSurf(_AX_MODEL* pzModel)
{
    if (IsNullModel(pzModel, "ax_SetMaxPointForCheckSelfIntSurf"))
        return;
    // The variable is read once, at this call, and the number is stored; later changes to the
    // environment do not reach the model. A variable that is set but empty still goes to mog_atoi
    // instead of taking the -1 branch.
    const char* acText = std::getenv("QRV_MAX_PNT_FOR_CHECK_SELF_INT_SURF");
    pzModel->zSpecial.iMaxPointForCheckSelfIntSurf = acText != nullptr ? mog_atoi(acText) : -1;
}

// ---- the block as a whole ----

void ax_InitializeSpecialToleranceAndFlag(_AX_MODEL* pzModel)
{
    // Returning early keeps the setters below from each pushing a null-model record, and protects
    // the direct write used for NONPOS_KEEP rows.
    if (pzModel == nullptr)
        return;
#define AX_ST_INIT_REAL(s, d) InitThrough(s, pzModel, d);
#define AX_ST_INIT_INT(s, d) InitThrough(s, pzModel, d);
#define AX_ST_INIT_ROUTINE(s, d) InitThrough(s, pzModel, d);
// Multi-value setters are called directly, because InitThrough passes a single value. A default of
// (-1, -1) turns into s(pzModel, -1, -1).
#define AX_ST_INIT_INT3(s, d) s(pzModel, AX_ST_UNPAREN d);
#define AX_ST_INIT_REAL2(s, d) s(pzModel, AX_ST_UNPAREN d);
#define AX_ST_INIT_PLAIN(kind, stem, s, d) AX_ST_INIT_##kind(s, d)
#define AX_ST_INIT_NONPOS_DEFAULT(kind, stem, s, d) AX_ST_INIT_##kind(s, d)
#define AX_ST_INIT_OWN(kind, stem, s, d) AX_ST_INIT_##kind(s, d)
    // "Not set" (-1) is no value to these setters; a new model still starts not set.
#define AX_ST_INIT_NONPOS_KEEP(kind, stem, s, def) pzModel->zSpecial.d##stem = def;
// Rows are sorted by setter rule first. NONPOS_KEEP needs its own path because SetNonposKeep would
// ignore a default of -1; that path pastes the prefix d, so it serves REAL rows only.
#define AX_ST_INIT(kind, stem, gf, g, sr, s, d, n) AX_ST_INIT_##sr(kind, stem, s, d)
    AX_SPECIAL_TOLERANCE_AND_FLAG_TABLE(AX_ST_INIT)
#undef AX_ST_INIT
}

// The caller owns the record and releases it with ax_FreeSpecialToleranceAndFlag. It holds zeros,
// not the defaults; ax_GetSpecialToleranceAndFlag can fill it from an initialised model. The
// output is cleared first, so a failed allocation leaves null there.
int ax_AllocateSpecialToleranceAndFlag(AX_SPECIAL_TOLERANCE_AND_FLAG** ppzOut)
{
    static const char* const acName = "ax_AllocateSpecialToleranceAndFlag";
    if (ppzOut == nullptr) {
        ax_ErrorPush(acName, 1, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    *ppzOut = nullptr;
    void* pv = nullptr;
    if (ax_calloc(1, sizeof(AX_SPECIAL_TOLERANCE_AND_FLAG), &pv) != 0 || pv == nullptr) {
        ax_ErrorPush(acName, 12, "ax_calloc", __FILE__, __LINE__);
        return 12;
    }
    *ppzOut = static_cast<AX_SPECIAL_TOLERANCE_AND_FLAG*>(pv);
    return 0;
}

int ax_FreeSpecialToleranceAndFlag(AX_SPECIAL_TOLERANCE_AND_FLAG** ppzBlock)
{
    if (ppzBlock == nullptr)
        return ax_free(nullptr);
    // ax_free works on a void pointer by address, so a local one stands in for the typed pointer
    // and its final value is written back.
    void* pv = *ppzBlock;
    const int iRc = ax_free(&pv);
    *ppzBlock = static_cast<AX_SPECIAL_TOLERANCE_AND_FLAG*>(pv);
    return iRc;
}

// memcpy is defined only for trivially copyable types; a table kind that brought in a member with
// its own copy constructor would stop the build here.
static_assert(std::is_trivially_copyable<AX_SPECIAL_TOLERANCE_AND_FLAG>::value,
              "the block is copied byte for byte");

int ax_GetSpecialToleranceAndFlag(const _AX_MODEL* pzModel, AX_SPECIAL_TOLERANCE_AND_FLAG* pzDst)
{
    if (pzModel == nullptr || pzDst == nullptr) {
        ax_ErrorPush("ax_GetSpecialToleranceAndFlag", 1, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    // Entries are copied as stored: no environment override is applied and a -1 stays -1. pzDst
    // must not be the model's own record, since memcpy does not allow overlap.
    std::memcpy(static_cast<void*>(pzDst), &pzModel->zSpecial, sizeof(*pzDst));
    return 0;
}

int ax_SetSpecialToleranceAndFlag(_AX_MODEL* pzModel, const AX_SPECIAL_TOLERANCE_AND_FLAG* pzSrc)
{
    if (pzModel == nullptr || pzSrc == nullptr) {
        ax_ErrorPush("ax_SetSpecialToleranceAndFlag", 1, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    // This bypasses the setter rules. A face aspect limit of 1.5 in the source stays 1.5, whereas
    // ax_SetFaceLimitAspectRatio would store 100.
    std::memcpy(static_cast<void*>(&pzModel->zSpecial), pzSrc, sizeof(*pzSrc));
    return 0;
}

// The start-value getters return compile-time constants from the table, so what a setter has
// stored in some model does not show in them.
double ax_GetDefaultAngleTol4BreakingUvc()
{
    return Default::AngleTol4BreakingUvc;
}

double ax_GetDefaultAngleTol4CheckingBoundary()
{
    return Default::AngleTol4CheckingBoundary;
}

double ax_GetDefaultFaceLimitAspectRatio()
{
    return Default::FaceLimitAspectRatio;
}

double ax_GetDefaultMinCurvatureRadiusCrv()
{
    return Default::ModelMinCurvatureRadiusCrv;
}

double ax_GetDefaultMinCurvatureRadiusSrf()
{
    return Default::ModelMinCurvatureRadiusSrf;
}

int ax_IsCallingProcessChecking(const _AX_MODEL* pzModel)
{
    // The comparison is exact: AX_CALLING_FORM_SWITCH_CHECK (5) is not counted as checking. A null
    // model is left to the getter, whose null-model value is then compared.
    return ax_GetFlagCallingProcess(pzModel) == AX_CALLING_CHECK ? 1 : 0;
}

int ax_IsCallingProcessHealing(const _AX_MODEL* pzModel)
{
    // AX_CALLING_FORM_HEAL (4) likewise answers 0 here.
    return ax_GetFlagCallingProcess(pzModel) == AX_CALLING_HEAL ? 1 : 0;
}

int ax_IsCallingProcessPreProcess(const _AX_MODEL* pzModel)
{
    return ax_GetFlagCallingProcess(pzModel) == AX_CALLING_PRE_PROCESS ? 1 : 0;
}

int ax_SetModelFlagNoFillHoleInRemoveSliverFace(_AX_MODEL* pzModel, unsigned int uiValue)
{
    // Because the parameter is unsigned, a caller's -1 arrives as a huge number and is refused by
    // the same test.
    if (pzModel == nullptr || uiValue > 2)
        return 1;
    ax_SetFlagNoFillHoleInRemoveSliverFace(pzModel, static_cast<int32_t>(uiValue));
    return 0;
}

int ax_SetModelMarginInTrimSurf(_AX_MODEL* pzModel, unsigned int uiType, double dMargin)
{
    // Everything is tested before the first write, so a refusal changes no entry. The margin must
    // be non-negative even for type 0, which then ignores it.
    if (pzModel == nullptr || uiType > 2 || dMargin < 0.0)
        return 1;
    ax_SetFlagToSpecifyMarginInTrimSurf(pzModel, static_cast<int32_t>(uiType));
    // Type 2 with 0.1 stores the flag 2 and the ratio 0.1 and does not touch the width; type 1
    // does the reverse.
    if (uiType == 1)
        ax_SetWidthMarginInTrimSurf(pzModel, dMargin);
    else if (uiType == 2)
        ax_SetRatioMarginInTrimSurf(pzModel, dMargin);
    return 0;
}

int ax_GetTol(double adTol[3])
{
    static const char* const acName = "ax_GetTol";
    const _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr) {
        ax_ErrorPush(acName, 1, "NULL input", __FILE__, __LINE__);
        return 1;
    }
    if (adTol == nullptr) {
        ax_ErrorPush(acName, 2, "NULL pointer", __FILE__, __LINE__);
        return 2;
    }
    // The result code of the calculation is passed on to the caller unchanged.
    return ax_GetModelCalcTolerances(pzModel, adTol);
}
