/*
 * Holds the C entry points that read and write a NURBS curve and the analytic record attached to
 * it as cvgeom. Arguments are checked in order, and a failure reports the entry's name and returns
 * a small code telling which check failed. The typed form getters and setters are thin calls into
 * GetForm and SetForm, steered by one FormText row per kind of form. The Param functions work on a
 * form record directly and need no curve; the nwGet readers do the copying and the ac_ readers
 * forward to them. Writes to attributes and form parameters pass through helpers that apply the
 * change rule of the header concerned, while ac_UpdateNbcAnalytic swaps the form silently.
 */
#include "nurbs/ac/ac_curve.h"

#include <initializer_list>
#include <utility>

#include "nurbs/ac/ac_internal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

using ac::Copy1;
using ac::FormCode;
using ac::GetScalar;
using ac::kNull;
using zb::Components;
using zb::Fail;
using hx::Put3;

// Shared checks of the control-point readers: the curve, the caller's place
// and the point index, in that order.
int CheckPointIndex(const char* acName, const NW_CURVE* pz, int iIndex, const void* pOut, const char* acRange)
{
    // The curve must be checked before the index, because the range test reads ncpnt from it.
    if (pz == nullptr)
        return Fail(acName, 1, kNull);
    if (pOut == nullptr)
        return Fail(acName, 2, kNull);
    // Valid indices run from 0 to ncpnt - 1. With three control points, 0 to 2 pass, while -1 and
    // 3 both give code 3.
    if (iIndex < 0 || iIndex >= pz->ncpnt)
        return Fail(acName, 3, acRange);
    return 0;
}

// Finds the change header inside a form record of unknown kind. The record's own code picks the
// cast, since each struct keeps its header at its own place and no common offset can be assumed.
// An unlisted code gives null, which the caller has to test for. A new kind of form needs a case
// here, or its owner will not be set on attaching.
ZB_CHANGE_HEADER* CurveFormHeader(void* pForm)
{
    switch (FormCode(pForm)) {
    case NW_TYPE_LINE: return &static_cast<NW_LINE*>(pForm)->chghdr;
    case NW_TYPE_CIRCLE: return &static_cast<NW_CIRCLE*>(pForm)->chghdr;
    case NW_TYPE_ELLIPSE: return &static_cast<NW_ELLIPSE*>(pForm)->chghdr;
    case NW_TYPE_PARABOLA: return &static_cast<NW_PARABOLA*>(pForm)->chghdr;
    case NW_TYPE_HYPERBOLA: return &static_cast<NW_HYPERBOLA*>(pForm)->chghdr;
    default: return nullptr;
    }
}

// One row for each kind of form, holding the code to match and the texts to report. Names are kept
// as data because __func__ inside the shared helpers would name the helper and not the entry point
// the caller used.
struct FormText {
    int32_t type;
    const char* acGetter;
    const char* acConstGetter;
    const char* acSetter;
    const char* acMismatch;
};

const FormText kLine{NW_TYPE_LINE, "ac_GetNbcLine", "ac_GetNbcConstLine", "ac_SetNbcLine", "Given curve is not line"};
const FormText kCircle{NW_TYPE_CIRCLE, "ac_GetNbcCircle", "ac_GetNbcConstCircle", "ac_SetNbcCircle",
                       "Given curve is not circle"};
const FormText kEllipse{NW_TYPE_ELLIPSE, "ac_GetNbcEllipse", "ac_GetNbcConstEllipse", "ac_SetNbcEllipse",
                        "Given curve is not ellipse"};
// The spelling Parabora repeats the exported function names, so a reported name leads straight to
// its entry point. Change both together or neither.
const FormText kParabola{NW_TYPE_PARABOLA, "ac_GetNbcParabora", "ac_GetNbcConstParabora", "ac_SetNbcParabora",
                         "Given curve is not parabora"};
const FormText kHyperbola{NW_TYPE_HYPERBOLA, "ac_GetNbcHyperbola", "ac_GetNbcConstHyperbola",
                          "ac_SetNbcHyperbola", "Given curve is not hyperbola"};

// Every typed getter checks the attached record's own code before handing it
// out, and every plain one marks the curve changed, so that no caller reads
// an ellipse as a circle and no edit through a getter goes unheard.
int GetForm(const FormText& z, bool bMark, const NW_CURVE* pzConst, NW_CURVE* pzMutable, void** ppOut)
{
    // Only the reported name and the marking differ between the plain and the const getter; the
    // checks below are the same for both.
    const char* acName = bMark ? z.acGetter : z.acConstGetter;
    if (pzConst == nullptr)
        return Fail(acName, 1, kNull);
    if (ppOut == nullptr)
        return Fail(acName, 2, kNull);
    *ppOut = nullptr;
    // pzMutable is null for the const getters, so it may be touched only under bMark. The mark
    // comes before the form is looked at, so a plain getter that ends in code 3 or 4 has marked
    // the curve too.
    if (bMark)
        zbMarkChanged(&pzMutable->chghdr);
    if (pzConst->cvgeom == nullptr)
        return Fail(acName, 3, kNull);
    // The record's own code is compared, not the curve's type field. An attached ellipse asked for
    // as a circle gives 4, and the caller's pointer stays null from the reset above.
    if (FormCode(pzConst->cvgeom) != z.type)
        return Fail(acName, 4, z.acMismatch);
    *ppOut = pzConst->cvgeom;
    return 0;
}

// Attaches a form through the curve's change rule and then hands the curve's owner to the record.
// The row z supplies only the name for errors; which header receives the owner is decided by the
// code in the record itself.
int SetForm(const FormText& z, NW_CURVE* pz, void* pForm)
{
    if (pz == nullptr)
        return Fail(z.acSetter, 1, kNull);
    if (pForm == nullptr)
        return Fail(z.acSetter, 2, kNull);
    // Goes through the curve's header so that attaching a form is noticed as a change of the
    // curve. A plain assignment to cvgeom would pass silently.
    zbSetPointerField(&pz->chghdr, &pz->cvgeom, pForm);
    // The record has a change header of its own, and later edits of its parameters go through that
    // one. Without this step it would not carry the curve's owner. A record with an unlisted code
    // is attached all the same, only without the owner.
    if (ZB_CHANGE_HEADER* pzHeader = CurveFormHeader(pForm))
        pzHeader->owner = pz->chghdr.owner;
    return 0;
}

// Stores a vector component by component under the change rule. A null source leaves the field as
// it is, which lets callers of the Param setters update only some of the vectors; the plain
// numbers have no such way to be left out.
void Set3(ZB_CHANGE_HEADER* pzHeader, double* adField, const double* adValue)
{
    if (adValue == nullptr)
        return;
    for (int c = 0; c < 3; ++c)
        zbSetDoubleField(pzHeader, adField + c, adValue[c]);
}

// The origin and the two axes that every conic but the line is placed by.
template <class Form>
void SetFrame(Form* pzForm, const double adOrigin[3], const double adUVec[3], const double adVVec[3])
{
    // The fields are found by name, so a form used with this template must have origin, u_vec,
    // v_vec and chghdr.
    Set3(&pzForm->chghdr, pzForm->origin, adOrigin);
    Set3(&pzForm->chghdr, pzForm->u_vec, adUVec);
    Set3(&pzForm->chghdr, pzForm->v_vec, adVVec);
}

// Writes each number into its field through the change rule, in the order
// given.
inline void SetEach(ZB_CHANGE_HEADER* pzHeader, std::initializer_list<std::pair<double*, double>> azField)
{
    for (const auto& z : azField)
        zbSetDoubleField(pzHeader, z.first, z.second);
}

// Copies each number out to the caller's place, where one is given.
inline void PutEach(std::initializer_list<std::pair<double*, double>> azOut)
{
    for (const auto& z : azOut)
        Copy1(z.first, z.second);
}

// Read counterpart of SetFrame, relying on the same field names. The line is placed by origin and
// dirvec, so its reader and setter copy those two themselves.
template <class Form>
void PutFrame(const Form* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3])
{
    Put3(adOrigin, pzForm->origin);
    Put3(adUVec, pzForm->u_vec);
    Put3(adVVec, pzForm->v_vec);
}

} // namespace

extern "C" {

// The value is read before GetScalar is entered, because arguments are evaluated first. The null
// test in the argument therefore has to stay, even though GetScalar checks the curve again and
// reports it. The scalar getters below all follow this pattern: code 1 for a null curve, 2 for a
// null output.
int ac_GetNbcType(const NW_CURVE* pzCrv, int* piType)
{
    return GetScalar<int>(__func__, pzCrv, piType, pzCrv != nullptr ? pzCrv->type : 0);
}

int ac_GetNbcOpnCls(const NW_CURVE* pzCrv, int* piFlag)
{
    return GetScalar<int>(__func__, pzCrv, piFlag, pzCrv != nullptr ? pzCrv->clsflg : 0);
}

int ac_GetNbcPlnflg(const NW_CURVE* pzCrv, int* piFlag)
{
    return GetScalar<int>(__func__, pzCrv, piFlag, pzCrv != nullptr ? pzCrv->plnflg : 0);
}

int ac_GetNbcDimension(const NW_CURVE* pzCrv, int* piDim)
{
    return GetScalar<int>(__func__, pzCrv, piDim, pzCrv != nullptr ? pzCrv->dim : 0);
}

// Hands out the flag as stored. Other readers here treat any nonzero value, negative ones
// included, as rational.
int ac_GetNbcRational(const NW_CURVE* pzCrv, int* piFlag)
{
    return GetScalar<int>(__func__, pzCrv, piFlag, pzCrv != nullptr ? pzCrv->ratflg : 0);
}

int ac_GetNbcOrder(const NW_CURVE* pzCrv, int* piOrder)
{
    return GetScalar<int>(__func__, pzCrv, piOrder, pzCrv != nullptr ? pzCrv->mord : 0);
}

int ac_GetNbcNumCpt(const NW_CURVE* pzCrv, int* pnCpt)
{
    return GetScalar<int>(__func__, pzCrv, pnCpt, pzCrv != nullptr ? pzCrv->ncpnt : 0);
}

// The usable range of a spline of order mord begins at knot mord - 1, not at knot 0. For order 3
// and knots 0, 0, 0, 2, 2, 2 that is knot[2], which is 0.
int ac_GetNbcStartParam(const NW_CURVE* pzCrv, double* pdParam)
{
    return GetScalar<double>(__func__, pzCrv, pdParam, pzCrv != nullptr ? pzCrv->knot[pzCrv->mord - 1] : 0.0);
}

// The range ends at the knot whose index equals the number of control points. With three points
// and the knots 0, 0, 0, 2, 2, 2 that is knot[3], which is 2.
int ac_GetNbcEndParam(const NW_CURVE* pzCrv, double* pdParam)
{
    return GetScalar<double>(__func__, pzCrv, pdParam, pzCrv != nullptr ? pzCrv->knot[pzCrv->ncpnt] : 0.0);
}

// Answers 1 or 0 for whether a form is attached, without looking at its kind and without marking
// the curve.
int ac_CheckNbcAnalytic(const NW_CURVE* pzCrv, int* piHas)
{
    return GetScalar<int>(__func__, pzCrv, piHas, pzCrv != nullptr && pzCrv->cvgeom != nullptr ? 1 : 0);
}

// Reads both ends through the two getters above, using a local so that they never meet a null
// output. Either output may be null here. If the second read failed, the start would already have
// been written.
int ac_GetNbcParamRange(const NW_CURVE* pzCrv, double* pdStart, double* pdEnd)
{
    if (pzCrv == nullptr)
        return Fail(__func__, 1, "NULL pointer ( pzNbsCrv )");
    double d = 0;
    int iRc = ac_GetNbcStartParam(pzCrv, &d);
    // The comma expression pushes an entry that carries the inner code and then returns 2, so the
    // result tells which step failed and the stack tells why. The end parameter does the same with
    // 3.
    if (iRc != 0)
        return erPush(__func__, static_cast<uint32_t>(iRc), "ac_GetNbcStartParam"), 2;
    Copy1(pdStart, d);
    iRc = ac_GetNbcEndParam(pzCrv, &d);
    if (iRc != 0)
        return erPush(__func__, static_cast<uint32_t>(iRc), "ac_GetNbcEndParam"), 3;
    Copy1(pdEnd, d);
    return 0;
}

// Unlike the range reader, this one needs a place for its result and gives 2 when there is none.
int ac_GetNbcKnot(const NW_CURVE* pzCrv, int iIndex, double* pdKnot)
{
    if (pzCrv == nullptr)
        return Fail(__func__, 1, kNull);
    if (pdKnot == nullptr)
        return Fail(__func__, 2, kNull);
    // A curve has ncpnt + mord knots. Three points of order 3 make six, so index 5 is the last one
    // accepted and 6 gives code 3.
    if (iIndex < 0 || iIndex >= pzCrv->ncpnt + pzCrv->mord)
        return Fail(__func__, 3, "huge index");
    *pdKnot = pzCrv->knot[iIndex];
    return 0;
}

// Gives a point as x, y, z, w whatever the curve stores. The 2D point (3, 4) of a non-rational
// curve comes back as 3, 4, 0, 1, so adOut needs room for four numbers.
int ac_GetNbcCptHom(const NW_CURVE* pzCrv, int iIndex, double adOut[4])
{
    const int iRc = CheckPointIndex(__func__, pzCrv, iIndex, adOut, "U index is out of range");
    if (iRc != 0)
        return iRc;
    nwGetXYZW(pzCrv, iIndex, adOut);
    return 0;
}

// Gives the point in ordinary coordinates. All four numbers are fetched into a local first,
// because adOut has room for only three, and ToOrdinary then fills it. The entry's name is passed
// along so that a failure there is reported under it.
int ac_GetNbcCptOrd(double dWTol, const NW_CURVE* pzCrv, int iIndex, double adOut[3])
{
    const int iRc = CheckPointIndex(__func__, pzCrv, iIndex, adOut, "U index is out of range");
    if (iRc != 0)
        return iRc;
    double ad[4];
    nwGetXYZW(pzCrv, iIndex, ad);
    // Any nonzero ratflg counts as rational, so a flag of -1 is handled like 1.
    return ac::ToOrdinary(__func__, pzCrv->ratflg != 0, dWTol, ad, adOut);
}

// Reads the weight straight from the packed control points, where Components tells how many
// numbers one point takes.
int ac_GetNbcWeight(const NW_CURVE* pzCrv, int iIndex, double* pdWeight)
{
    const int iRc = CheckPointIndex(__func__, pzCrv, iIndex, pdWeight, "Index is out of range");
    if (iRc != 0)
        return iRc;
    const int32_t n = Components(pzCrv);
    // Points lie one after another, n numbers each. For a 2D rational curve n is 3, so point 1
    // starts at cpnt[3] and its weight is cpnt[5]. Both factors are widened first so that the
    // product is not formed in 32 bits.
    const double* pd = pzCrv->cpnt + static_cast<size_t>(n) * static_cast<size_t>(iIndex);
    *pdWeight = n == 2 ? 1.0 : pd[n - 1];
    return 0;
}

// Passes the member to write as a pointer to member, so the null check and the store are shared
// with the planarity setter below.
int ac_SetNbcOpnCls(NW_CURVE* pzCrv, int iValue)
{
    return ac::SetIntMember(__func__, pzCrv, &NW_CURVE::clsflg, iValue);
}

int ac_SetNbcPlnflg(NW_CURVE* pzCrv, int iValue)
{
    return ac::SetIntMember(__func__, pzCrv, &NW_CURVE::plnflg, iValue);
}

// Setting the type the curve already has keeps its form and notifies nobody. A form that no longer
// fits is released with nwFreGeo, so pointers to it taken earlier must not be used afterwards.
int ac_SetNbcType(NW_CURVE* pzCrv, int iType)
{
    return ac::SetTypeCode(__func__, pzCrv, &NW_CURVE::cvgeom, nwFreGeo, iType);
}

// Hands out whatever is attached without checking its kind. Use ac_GetCvGeomType on the result
// before casting it.
int ac_GetNbcAnalytic(const NW_CURVE* pzCrv, void** ppForm)
{
    return ac::GetAttached(__func__, pzCrv, &NW_CURVE::cvgeom, ppForm);
}

// Works on the record alone, so it also serves forms that are not attached to a curve.
int ac_GetCvGeomType(const void* pForm, int* piType)
{
    return ac::GetFormType(__func__, pForm, piType);
}

// The old record is released with nwFreGeo, so both it and its replacement must be records that
// function can free. Pointers to the old one are dead after the call.
int ac_UpdateNbcAnalytic(NW_CURVE* pzCrv, void* pForm)
{
    return ac::ReplaceAttached(__func__, pzCrv, &NW_CURVE::cvgeom, nwFreGeo, pForm);
}

// The curve is passed twice: once as the const view that the checks read, once as the writable one
// that gets marked. The const getters pass null for the second.
int ac_GetNbcLine(NW_CURVE* pzCrv, void** ppForm) { return GetForm(kLine, true, pzCrv, pzCrv, ppForm); }
int ac_GetNbcConstLine(const NW_CURVE* pzCrv, void** ppForm) { return GetForm(kLine, false, pzCrv, nullptr, ppForm); }
int ac_GetNbcCircle(NW_CURVE* pzCrv, void** ppForm) { return GetForm(kCircle, true, pzCrv, pzCrv, ppForm); }
int ac_GetNbcConstCircle(const NW_CURVE* pzCrv, void** ppForm)
{
    return GetForm(kCircle, false, pzCrv, nullptr, ppForm);
}
int ac_GetNbcEllipse(NW_CURVE* pzCrv, void** ppForm) { return GetForm(kEllipse, true, pzCrv, pzCrv, ppForm); }
int ac_GetNbcConstEllipse(const NW_CURVE* pzCrv, void** ppForm)
{
    return GetForm(kEllipse, false, pzCrv, nullptr, ppForm);
}
int ac_GetNbcParabora(NW_CURVE* pzCrv, void** ppForm) { return GetForm(kParabola, true, pzCrv, pzCrv, ppForm); }
int ac_GetNbcConstParabora(const NW_CURVE* pzCrv, void** ppForm)
{
    return GetForm(kParabola, false, pzCrv, nullptr, ppForm);
}
int ac_GetNbcHyperbola(NW_CURVE* pzCrv, void** ppForm) { return GetForm(kHyperbola, true, pzCrv, pzCrv, ppForm); }
int ac_GetNbcConstHyperbola(const NW_CURVE* pzCrv, void** ppForm)
{
    return GetForm(kHyperbola, false, pzCrv, nullptr, ppForm);
}

// The five setters differ only in the name reported on failure; SetForm does the work for all of
// them.
int ac_SetNbcLine(NW_CURVE* pzCrv, void* pForm) { return SetForm(kLine, pzCrv, pForm); }
int ac_SetNbcCircle(NW_CURVE* pzCrv, void* pForm) { return SetForm(kCircle, pzCrv, pForm); }
int ac_SetNbcEllipse(NW_CURVE* pzCrv, void* pForm) { return SetForm(kEllipse, pzCrv, pForm); }
int ac_SetNbcParabora(NW_CURVE* pzCrv, void* pForm) { return SetForm(kParabola, pzCrv, pForm); }
int ac_SetNbcHyperbola(NW_CURVE* pzCrv, void* pForm) { return SetForm(kHyperbola, pzCrv, pForm); }

// Takes the record itself, attached or not, and reports changes through the record's own header. A
// null vector keeps the stored one, but both parameter limits are always handed on, so a caller
// changing only the origin must pass the present limits again.
int ac_SetNbcLineParam(NW_LINE* pzForm, const double adOrigin[3], const double adDirVec[3], double dTBgn,
                       double dTEnd)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    ZB_CHANGE_HEADER* pzH = &pzForm->chghdr;
    Set3(pzH, pzForm->origin, adOrigin);
    Set3(pzH, pzForm->dirvec, adDirVec);
    SetEach(pzH, {{&pzForm->tbgn, dTBgn}, {&pzForm->tend, dTEnd}});
    return 0;
}

int ac_SetNbcCircleParam(NW_CIRCLE* pzForm, const double adOrigin[3], const double adUVec[3],
                         const double adVVec[3], double dRad, double dBgnAng, double dEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    SetFrame(pzForm, adOrigin, adUVec, adVVec);
    SetEach(&pzForm->chghdr, {{&pzForm->rad, dRad}, {&pzForm->bgnang, dBgnAng}, {&pzForm->endang, dEndAng}});
    return 0;
}

int ac_SetNbcEllipseParam(NW_ELLIPSE* pzForm, const double adOrigin[3], const double adUVec[3],
                          const double adVVec[3], double dURad, double dVRad, double dBgnAng, double dEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    SetFrame(pzForm, adOrigin, adUVec, adVVec);
    SetEach(&pzForm->chghdr, {{&pzForm->u_rad, dURad}, {&pzForm->v_rad, dVRad},
                              {&pzForm->bgnang, dBgnAng}, {&pzForm->endang, dEndAng}});
    return 0;
}

// Bounded by tbgn and tend, as the line is, where the circle, ellipse and hyperbola use bgnang and
// endang.
int ac_SetNbcParaboraParam(NW_PARABOLA* pzForm, const double adOrigin[3], const double adUVec[3],
                           const double adVVec[3], double dAlpha, double dTBgn, double dTEnd)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    SetFrame(pzForm, adOrigin, adUVec, adVVec);
    SetEach(&pzForm->chghdr, {{&pzForm->alpha, dAlpha}, {&pzForm->tbgn, dTBgn}, {&pzForm->tend, dTEnd}});
    return 0;
}

int ac_SetNbcHyperbolaParam(NW_HYPERBOLA* pzForm, const double adOrigin[3], const double adUVec[3],
                            const double adVVec[3], double dAlpha, double dBeta, double dBgnAng, double dEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    SetFrame(pzForm, adOrigin, adUVec, adVVec);
    SetEach(&pzForm->chghdr, {{&pzForm->alpha, dAlpha}, {&pzForm->beta, dBeta},
                              {&pzForm->bgnang, dBgnAng}, {&pzForm->endang, dEndAng}});
    return 0;
}

// Copies out only what the caller gives a place for; just the record itself is required, and a
// null one gives 1.
int nwGetLin(const NW_LINE* pzForm, double adOrigin[3], double adDirVec[3], double* pdTBgn, double* pdTEnd)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    Put3(adOrigin, pzForm->origin);
    Put3(adDirVec, pzForm->dirvec);
    PutEach({{pdTBgn, pzForm->tbgn}, {pdTEnd, pzForm->tend}});
    return 0;
}

int nwGetCir(const NW_CIRCLE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdRad,
             double* pdBgnAng, double* pdEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    PutFrame(pzForm, adOrigin, adUVec, adVVec);
    PutEach({{pdRad, pzForm->rad}, {pdBgnAng, pzForm->bgnang}, {pdEndAng, pzForm->endang}});
    return 0;
}

int nwGetEll(const NW_ELLIPSE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdURad,
             double* pdVRad, double* pdBgnAng, double* pdEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    PutFrame(pzForm, adOrigin, adUVec, adVVec);
    PutEach({{pdURad, pzForm->u_rad}, {pdVRad, pzForm->v_rad}, {pdBgnAng, pzForm->bgnang}, {pdEndAng, pzForm->endang}});
    return 0;
}

int nwGetPar(const NW_PARABOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdAlpha,
             double* pdTBgn, double* pdTEnd)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    PutFrame(pzForm, adOrigin, adUVec, adVVec);
    PutEach({{pdAlpha, pzForm->alpha}, {pdTBgn, pzForm->tbgn}, {pdTEnd, pzForm->tend}});
    return 0;
}

int nwGetHyp(const NW_HYPERBOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3], double* pdAlpha,
             double* pdBeta, double* pdBgnAng, double* pdEndAng)
{
    if (pzForm == nullptr)
        return Fail(__func__, 1, kNull);
    PutFrame(pzForm, adOrigin, adUVec, adVVec);
    PutEach({{pdAlpha, pzForm->alpha}, {pdBeta, pzForm->beta}, {pdBgnAng, pzForm->bgnang}, {pdEndAng, pzForm->endang}});
    return 0;
}

// Adds no check of its own, so a null record is reported under the name nwGetLin, not under this
// one. The other forwarding readers below behave alike.
int ac_GetLineParam(const NW_LINE* pzForm, double adOrigin[3], double adDirVec[3], double* pdTBgn, double* pdTEnd)
{
    return nwGetLin(pzForm, adOrigin, adDirVec, pdTBgn, pdTEnd);
}

int ac_GetCircleParam(const NW_CIRCLE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                      double* pdRad, double* pdBgnAng, double* pdEndAng)
{
    return nwGetCir(pzForm, adOrigin, adUVec, adVVec, pdRad, pdBgnAng, pdEndAng);
}

int ac_GetEllipseParam(const NW_ELLIPSE* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                       double* pdURad, double* pdVRad, double* pdBgnAng, double* pdEndAng)
{
    return nwGetEll(pzForm, adOrigin, adUVec, adVVec, pdURad, pdVRad, pdBgnAng, pdEndAng);
}

int ac_GetParaboraParam(const NW_PARABOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                        double* pdAlpha, double* pdTBgn, double* pdTEnd)
{
    return nwGetPar(pzForm, adOrigin, adUVec, adVVec, pdAlpha, pdTBgn, pdTEnd);
}

int ac_GetHyperbolaParam(const NW_HYPERBOLA* pzForm, double adOrigin[3], double adUVec[3], double adVVec[3],
                         double* pdAlpha, double* pdBeta, double* pdBgnAng, double* pdEndAng)
{
    return nwGetHyp(pzForm, adOrigin, adUVec, adVVec, pdAlpha, pdBeta, pdBgnAng, pdEndAng);
}

} // extern "C"
