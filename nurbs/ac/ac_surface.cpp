/*
 * Reads and writes the fields of a NURBS surface record through checked functions: flags, orders,
 * knots, control points, the attached analytic form and the boundary curves. Plain getters copy a
 * value out, while most setters go through the zbSet functions with the surface's change header.
 * The typed form getters and setters share GetForm and SetForm, steered by one FormText row per
 * kind, and demand that the surface's type code and the form's own code agree. For that reason a
 * type has to be set before a form of that kind is attached. Higher up, the parameter range,
 * corner and revolution functions are built from these same getters.
 */
#include "nurbs/ac/ac_surface.h"

#include <cstring>

#include "nurbs/ac/ac_internal.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

namespace {

using ac::Copy1;
using ac::FormCode;
using ac::GetScalar;
using ac::kNull;
using zb::Fail;
using hx::Put3;

const char* const kBadUV = "Invalid UV flag";

// Shared body of the UV-flag getters: null checks first, then the flag.
template <class T, class Out>
int GetUV(const char* acName, const NF_SURFACE* pz, int iUV, Out* pOut, T uValue, T vValue)
{
    // The order of the checks fixes the code a caller sees: a null surface gives 1, a null output
    // 2, and a bad flag 3 only when both pointers are there. On failure the output is left as it
    // was.
    if (pz == nullptr)
        return Fail(acName, 1, kNull);
    if (pOut == nullptr)
        return Fail(acName, 2, kNull);
    if (iUV == 0)
        *pOut = uValue;
    else if (iUV == 1)
        *pOut = vValue;
    else
        return Fail(acName, 3, kBadUV);
    return 0;
}

// Picks the U or V member by pointer to member, so one body serves the three flag setters. The
// value is stored as given, without a range check. A bad flag gives 3, the same code as in GetUV.
int SetUV(const char* acName, NF_SURFACE* pz, int iUV, int iValue, int32_t NF_SURFACE::*pUMember,
          int32_t NF_SURFACE::*pVMember)
{
    if (pz == nullptr)
        return Fail(acName, 1, kNull);
    if (iUV != 0 && iUV != 1)
        return Fail(acName, 3, kBadUV);
    // The write goes through the change header and not straight into the member; a plain
    // assignment here would bypass the record's change tracking.
    zbSetIntField(&pz->chghdr, &(pz->*(iUV == 0 ? pUMember : pVMember)), iValue);
    return 0;
}

// Common guard of the control point functions, to be passed before Point is called. The last
// argument is tested for null only, so ac_SetNbfCntrolPoint can hand in its input array as well.
int CheckPointIndex(const char* acName, const NF_SURFACE* pz, int iU, int iV, const void* pOut)
{
    if (pz == nullptr)
        return Fail(acName, 1, kNull);
    if (pOut == nullptr)
        return Fail(acName, 2, kNull);
    if (iU < 0 || iU >= pz->ucpnt)
        return Fail(acName, 3, "U index is out of range");
    if (iV < 0 || iV >= pz->vcpnt)
        return Fail(acName, 4, "V index is out of range");
    return 0;
}

// Address of the four numbers of one point, with U running fastest. With ucpnt = 2, point (1, 1)
// is number 1 + 1 * 2 = 3 and starts at double 12, so its weight is double 15. The indexes are not
// checked here.
const double* Point(const NF_SURFACE* pz, int iU, int iV)
{
    return pz->cpnt + (static_cast<size_t>(iU) + static_cast<size_t>(iV) * static_cast<size_t>(pz->ucpnt)) * 4;
}

// One row for each kind of analytic form: the type code that must match, the function names to
// report errors under, and the messages. The shared bodies take all that differs between kinds
// from here, apart from the pointer type.
struct FormText {
    int32_t type;
    const char* acGetter;
    const char* acConstGetter;
    const char* acSetter;
    const char* acGetMessage;
    const char* acSetMessage;
};

// Typed getter. The attached record's own code is checked as well as the
// surface's type: a record of another kind must not be read as this one.
int GetForm(const FormText& z, bool bMark, const NF_SURFACE* pzConst, NF_SURFACE* pzMutable, void** ppOut)
{
    // The marking and the read-only getter run the same code, so the name in an error entry has to
    // follow bMark.
    const char* acName = bMark ? z.acGetter : z.acConstGetter;
    if (pzConst == nullptr)
        return Fail(acName, 1, kNull);
    if (ppOut == nullptr)
        return Fail(acName, 2, kNull);
    // A mismatch leaves before the marking below, so asking for the wrong kind does not count as a
    // change. A form that is absent is not a mismatch.
    if (pzConst->type != z.type || (pzConst->sfgeom != nullptr && FormCode(pzConst->sfgeom) != z.type)) {
        *ppOut = nullptr;
        return Fail(acName, 3, z.acGetMessage);
    }
    // A writable record is about to be handed out: the surface counts as
    // changed even when it turns out to have no form.
    if (bMark)
        zbMarkChanged(&pzMutable->chghdr);
    // The kind is right but nothing is attached: -1 with a null output and no error pushed, so
    // callers can tell this from the failures 1 to 3.
    if (pzConst->sfgeom == nullptr) {
        *ppOut = nullptr;
        return -1;
    }
    *ppOut = pzConst->sfgeom;
    return 0;
}

// The change header is a member of each record type, so the form must be cast to its real type
// before the address can be taken. A new kind of form needs a case here, or SetForm leaves its
// owner unset.
ZB_CHANGE_HEADER* SurfaceFormHeader(void* pForm)
{
    switch (FormCode(pForm)) {
    case NF_TYPE_PLANE: return &static_cast<NF_PLANE*>(pForm)->chghdr;
    case NF_TYPE_CYLINDER: return &static_cast<NF_CYLINDER*>(pForm)->chghdr;
    case NF_TYPE_CONE: return &static_cast<NF_CONE*>(pForm)->chghdr;
    case NF_TYPE_SPHERE: return &static_cast<NF_SPHERE*>(pForm)->chghdr;
    case NF_TYPE_TORUS: return &static_cast<NF_TORUS*>(pForm)->chghdr;
    case NF_TYPE_REVOLUTION: return &static_cast<NF_REVOLUTION*>(pForm)->chghdr;
    case NF_TYPE_TABCYL: return &static_cast<NF_TABCYL*>(pForm)->chghdr;
    case NF_TYPE_INFINITE_PLANE: return &static_cast<NF_INFINITE_PLANE*>(pForm)->chghdr;
    case NF_TYPE_HELIX: return &static_cast<NF_HELIX*>(pForm)->chghdr;
    default: return nullptr;
    }
}

// These three kinds are handled as carrying a profile curve of their own, which has a change owner
// too. The result may be null for them as well, if no profile is set.
NW_CURVE* ProfileOf(void* pForm)
{
    switch (FormCode(pForm)) {
    case NF_TYPE_REVOLUTION: return static_cast<NF_REVOLUTION*>(pForm)->prfcrv;
    case NF_TYPE_TABCYL: return static_cast<NF_TABCYL*>(pForm)->prfcrv;
    case NF_TYPE_HELIX: return static_cast<NF_HELIX*>(pForm)->prfcrv;
    default: return nullptr;
    }
}

// Attaches a form, or detaches with a null one; even then the surface must already have the
// matching type, else 2. This body makes no call to free the form held before, unlike
// ac_UpdateNbfAnalytic, so the caller must take care of it.
int SetForm(const FormText& z, NF_SURFACE* pz, void* pForm)
{
    if (pz == nullptr)
        return Fail(z.acSetter, 1, kNull);
    if (pz->type != z.type || (pForm != nullptr && FormCode(pForm) != z.type))
        return Fail(z.acSetter, 2, z.acSetMessage);
    // The surface takes the pointer itself, not a copy, so the form must stay alive as long as it
    // is attached.
    zbSetPointerField(&pz->chghdr, &pz->sfgeom, pForm);
    if (pForm != nullptr) {
        // An attached form (and its profile) reports to the surface's owner.
        ZB_CHANGE_HEADER* pzHeader = SurfaceFormHeader(pForm);
        // An unlisted code gives no header. SetForm's type check lets through just the codes in
        // the FormText rows, and those used by setters all have a case.
        if (pzHeader != nullptr)
            pzHeader->owner = pz->chghdr.owner;
        if (NW_CURVE* pzProfile = ProfileOf(pForm))
            nwSetChangeOwner(pzProfile, pz->chghdr.owner);
    }
    return 0;
}

// From here on there is one row per kind. The type code in a row must agree with the record type
// named in the wrappers that use it, because the cast in Get and GetConst relies on it.
const FormText kPlane{NF_TYPE_PLANE, "ac_GetNbfPlane", "ac_GetNbfConstPlane", "ac_SetNbfPlane",
                      "Given surface is not plane", "Given surface is not palne"};
const FormText kCylinder{NF_TYPE_CYLINDER, "ac_GetNbfCylinder", "ac_GetNbfConstCylinder", "ac_SetNbfCylinder",
                         "Given surface is not cylinder", "Given surface is not cylinder"};
const FormText kCone{NF_TYPE_CONE, "ac_GetNbfCone", "ac_GetNbfConstCone", "ac_SetNbfCone",
                     "Given surface is not cone", "Given surface is not cone"};
const FormText kSphere{NF_TYPE_SPHERE, "ac_GetNbfSphere", "ac_GetNbfConstSphere", "ac_SetNbfSphere",
                       "Given surface is not sphere", "Given surface is not sphere"};
const FormText kTorus{NF_TYPE_TORUS, "ac_GetNbfTorus", "ac_GetNbfConstTorus", "ac_SetNbfTorus",
                      "Given surface is not torus", "Given surface is not torus"};
const FormText kRevolution{NF_TYPE_REVOLUTION, "ac_GetNbfRevolution", "ac_GetNbfConstRevolution",
                           "ac_SetNbfRevolution", "Given surface is not revolution",
                           "Given surface is not revolution"};
const FormText kTabCyl{NF_TYPE_TABCYL, "ac_GetNbfTabCyl", "ac_GetNbfConstTabCyl", "ac_SetNbfTabCyl",
                       "Given surface is not tabcyl", "Given surface is not tabcyl"};
// Used by the marking getter and by ac_GetNbfConstInfinitePlane; there is no setter for this kind
// here.
const FormText kInfPlane{NF_TYPE_INFINITE_PLANE, "ac_GetNbfInfPlane", "ac_GetNbfConstInfinitePlane", "",
                         "Given surface is not infinite plane", ""};
// The reader of subsystems that must not mark the surface changed.
const FormText kInfPlaneReader{NF_TYPE_INFINITE_PLANE, "", "ac_GetNbfInfinitePlane", "",
                               "Given surface is not infinite plane", ""};
const FormText kHelix{NF_TYPE_HELIX, "ac_GetNbfHelix", "ac_GetNbfConstHelix", "ac_SetNbfHelix",
                      "Given surface is not helix", "Given surface is not helix"};

// Typed front of GetForm for writable access. A local void pointer takes the result, since a T**
// may not be passed as a void**. It starts as null and is copied back in all cases, so the
// caller's pointer is null after a failure or -1. A null ppOut is handed on as null so that
// GetForm can report it as 2.
template <class T>
int Get(const FormText& z, NF_SURFACE* pz, T** ppOut)
{
    void* p = nullptr;
    const int iRc = GetForm(z, true, pz, pz, ppOut != nullptr ? &p : nullptr);
    if (ppOut != nullptr)
        *ppOut = static_cast<T*>(p);
    return iRc;
}

// As Get, but without marking: no writable surface is handed over, which is sound because GetForm
// touches pzMutable only when bMark is set.
template <class T>
int GetConst(const FormText& z, const NF_SURFACE* pz, const T** ppOut)
{
    void* p = nullptr;
    const int iRc = GetForm(z, false, pz, nullptr, ppOut != nullptr ? &p : nullptr);
    if (ppOut != nullptr)
        *ppOut = static_cast<const T*>(p);
    return iRc;
}

// Knot at the start or end of the parameter range in U or V; the index is
// worked out from the order and the point count of the direction asked for.
template <class Index>
int GetRangeKnot(const char* acName, const NF_SURFACE* pz, int iUV, double* pdParam, Index index)
{
    // The flag is checked before either knot array is read. The index function gets the order and
    // point count of the chosen direction, so the two callers differ only in their formula.
    if (pz == nullptr)
        return Fail(acName, 1, kNull);
    if (pdParam == nullptr)
        return Fail(acName, 2, kNull);
    if (iUV != 0 && iUV != 1)
        return Fail(acName, 3, kBadUV);
    *pdParam = iUV == 0 ? pz->uknot[index(pz->uord, pz->ucpnt)] : pz->vknot[index(pz->vord, pz->vcpnt)];
    return 0;
}

// Placement of a form of revolution, read through its typed getter.
template <class Form>
int TakeRevData(int (*pfGet)(NF_SURFACE*, Form**), NF_SURFACE* pzSrf, double adOrigin[3], double adAxis[3],
                double* pdSpan)
{
    // The getter passed in is the marking one, so even this pure reading counts as a change to the
    // surface. The outputs are written only when a form was found; the span is the end angle minus
    // the begin angle, as stored.
    Form* pzForm = nullptr;
    const int iRc = pfGet(pzSrf, &pzForm);
    if (iRc == 0 && pzForm != nullptr) {
        Put3(adOrigin, pzForm->origin);
        Put3(adAxis, pzForm->n_vec);
        Copy1(pdSpan, pzForm->endang - pzForm->bgnang);
    }
    return iRc;
}

} // namespace

extern "C" {

// The null test in the argument is needed although GetScalar tests too: arguments are evaluated
// before the call, and a null surface would be read there. The other GetScalar calls below follow
// the same pattern.
int ac_GetNbfType(const NF_SURFACE* pzSrf, int* piType)
{
    return GetScalar<int>(__func__, pzSrf, piType, pzSrf != nullptr ? pzSrf->type : 0);
}

// Both flag values are read while the arguments are being built, so the surface must be tested
// before GetUV is entered. The same holds for the other getters that pass a pair of members.
int ac_GetNbfOpnCls(const NF_SURFACE* pzSrf, int iUV, int* piFlag)
{
    return pzSrf == nullptr ? Fail(__func__, 1, kNull)
                            : GetUV<int32_t>(__func__, pzSrf, iUV, piFlag, pzSrf->uclsflg, pzSrf->vclsflg);
}

int ac_GetNbfPoleFlag(const NF_SURFACE* pzSrf, int iUV, int* piFlag)
{
    return pzSrf == nullptr ? Fail(__func__, 1, kNull)
                            : GetUV<int32_t>(__func__, pzSrf, iUV, piFlag, pzSrf->upolflg, pzSrf->vpolflg);
}

// Asks for U and then V, stopping at the first failure. If only piVFlag is null, the U flag has
// already been written when 11 comes back, and the stack holds the inner entry as well as this
// one.
int ac_GetNbfPoleFlags(const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    int iRc = ac_GetNbfPoleFlag(pzSrf, 0, piUFlag);
    if (iRc == 0)
        iRc = ac_GetNbfPoleFlag(pzSrf, 1, piVFlag);
    if (iRc != 0) {
        erPush(__func__, static_cast<uint32_t>(iRc), "ac_GetNbfPoleFlag");
        return 11;
    }
    return 0;
}

int ac_GetNbfRational(const NF_SURFACE* pzSrf, int iUV, int* piFlag)
{
    return pzSrf == nullptr ? Fail(__func__, 1, kNull)
                            : GetUV<int32_t>(__func__, pzSrf, iUV, piFlag, pzSrf->uratflg, pzSrf->vratflg);
}

int ac_GetNbfOrder(const NF_SURFACE* pzSrf, int iUV, int* piOrder)
{
    return pzSrf == nullptr ? Fail(__func__, 1, kNull)
                            : GetUV<int32_t>(__func__, pzSrf, iUV, piOrder, pzSrf->uord, pzSrf->vord);
}

int ac_GetNbfNumCpt(const NF_SURFACE* pzSrf, int iUV, int* pnCpt)
{
    return pzSrf == nullptr ? Fail(__func__, 1, kNull)
                            : GetUV<int32_t>(__func__, pzSrf, iUV, pnCpt, pzSrf->ucpnt, pzSrf->vcpnt);
}

// The range starts at the knot with index order - 1. For order 4 and 6 points there are 10 knots,
// and the range runs from knot 3 to knot 6.
int ac_GetNbfStartParam(const NF_SURFACE* pzSrf, int iUV, double* pdParam)
{
    return GetRangeKnot(__func__, pzSrf, iUV, pdParam, [](int32_t iOrd, int32_t) { return iOrd - 1; });
}

// The end is the knot whose index equals the point count: knot 6 in the example of order 4 with 6
// points.
int ac_GetNbfEndParam(const NF_SURFACE* pzSrf, int iUV, double* pdParam)
{
    return GetRangeKnot(__func__, pzSrf, iUV, pdParam, [](int32_t, int32_t nCpt) { return nCpt; });
}

int ac_GetNbfRotationParam(const NF_SURFACE* pzSrf, int* piValue)
{
    return GetScalar<int>(__func__, pzSrf, piValue, pzSrf != nullptr ? pzSrf->rotprm : 0);
}

int ac_GetNbfNormalDirection(const NF_SURFACE* pzSrf, int* piValue)
{
    return GetScalar<int>(__func__, pzSrf, piValue, pzSrf != nullptr ? pzSrf->nrmdir : 0);
}

// Reports whether a form is attached, without comparing its code with the surface's type. A typed
// getter can therefore still refuse with 3 after a 1 from here.
int ac_CheckNbfAnalytic(const NF_SURFACE* pzSrf, int* piHas)
{
    return GetScalar<int>(__func__, pzSrf, piHas, pzSrf != nullptr && pzSrf->sfgeom != nullptr ? 1 : 0);
}

// Unlike the getters above, the code tells the direction: 3 for a bad U index, 4 for a bad V
// index, 5 for a bad flag. A direction has point count plus order knots, so 4 points of order 4
// allow 0 to 7.
int ac_GetNbfKnot(const NF_SURFACE* pzSrf, int iUV, int iIndex, double* pdKnot)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, kNull);
    if (pdKnot == nullptr)
        return Fail(__func__, 2, kNull);
    if (iUV == 0) {
        if (iIndex < 0 || iIndex >= pzSrf->ucpnt + pzSrf->uord)
            return Fail(__func__, 3, "Index is out of range");
        *pdKnot = pzSrf->uknot[iIndex];
    } else if (iUV == 1) {
        if (iIndex < 0 || iIndex >= pzSrf->vcpnt + pzSrf->vord)
            return Fail(__func__, 4, "Index is out of range");
        *pdKnot = pzSrf->vknot[iIndex];
    } else {
        return Fail(__func__, 5, kBadUV);
    }
    return 0;
}

// Gives the four stored numbers unchanged, the weight last; ac_GetNbfCptOrd is the one that
// divides by it.
int ac_GetNbfCntrolPoint(const NF_SURFACE* pzSrf, int iU, int iV, double adOut[4])
{
    const int iRc = CheckPointIndex(__func__, pzSrf, iU, iV, adOut);
    if (iRc != 0)
        return iRc;
    std::memcpy(adOut, Point(pzSrf, iU, iV), 4 * sizeof(double));
    return 0;
}

int ac_GetNbfCptOrd(double dWTol, const NF_SURFACE* pzSrf, int iU, int iV, double adOut[3])
{
    const int iRc = CheckPointIndex(__func__, pzSrf, iU, iV, adOut);
    if (iRc != 0)
        return iRc;
    // One non-zero flag in either direction is enough to divide by the weight. A stored (1, 2, 3,
    // 0.5) comes out as (2, 4, 6); a weight smaller in magnitude than dWTol fails with 5. With
    // both flags 0 the weight is ignored.
    return ac::ToOrdinary(__func__, pzSrf->uratflg != 0 || pzSrf->vratflg != 0, dWTol, Point(pzSrf, iU, iV), adOut);
}

// Returns the stored fourth number even when both rational flags are 0.
int ac_GetNbfWeight(const NF_SURFACE* pzSrf, int iU, int iV, double* pdWeight)
{
    const int iRc = CheckPointIndex(__func__, pzSrf, iU, iV, pdWeight);
    if (iRc != 0)
        return iRc;
    *pdWeight = Point(pzSrf, iU, iV)[3];
    return 0;
}

int ac_SetNbfCntrolPoint(NF_SURFACE* pzSrf, int iU, int iV, const double adIn[4])
{
    const int iRc = CheckPointIndex(__func__, pzSrf, iU, iV, adIn);
    if (iRc != 0)
        return iRc;
    // Point serves the readers and returns const; the cast is allowed because this function was
    // given a writable surface. Each of the four numbers is then written through the change
    // header, in the same homogeneous form that ac_GetNbfCntrolPoint returns.
    double* pd = const_cast<double*>(Point(pzSrf, iU, iV));
    for (int c = 0; c < 4; ++c)
        zbSetDoubleField(&pzSrf->chghdr, pd + c, adIn[c]);
    return 0;
}

int ac_SetNbfCloseFlag(NF_SURFACE* pzSrf, int iUV, int iValue)
{
    return SetUV(__func__, pzSrf, iUV, iValue, &NF_SURFACE::uclsflg, &NF_SURFACE::vclsflg);
}

int ac_SetNbfPoleFlag(NF_SURFACE* pzSrf, int iUV, int iValue)
{
    return SetUV(__func__, pzSrf, iUV, iValue, &NF_SURFACE::upolflg, &NF_SURFACE::vpolflg);
}

int ac_SetNbfRationalFlag(NF_SURFACE* pzSrf, int iUV, int iValue)
{
    return SetUV(__func__, pzSrf, iUV, iValue, &NF_SURFACE::uratflg, &NF_SURFACE::vratflg);
}

// There is one value for the whole surface, so no UV flag is taken. It is stored without a range
// check.
int ac_SetNbfRotationParam(NF_SURFACE* pzSrf, int iValue)
{
    return ac::SetIntMember(__func__, pzSrf, &NF_SURFACE::rotprm, iValue);
}

int ac_SetNbfNormalDirection(NF_SURFACE* pzSrf, int iValue)
{
    return ac::SetIntMember(__func__, pzSrf, &NF_SURFACE::nrmdir, iValue);
}

// Call this before attaching a form of a new kind. A form already attached is unhooked and
// released through nfFreGeo when the type changes or its own code differs from iType; setting the
// present type again keeps a matching form.
int ac_SetNbfType(NF_SURFACE* pzSrf, int iType)
{
    return ac::SetTypeCode(__func__, pzSrf, &NF_SURFACE::sfgeom, nfFreGeo, iType);
}

// Untyped access: the form comes back whatever its code, and the surface is not marked. With none
// attached the output is null and the result -1.
int ac_GetNbfAnalytic(const NF_SURFACE* pzSrf, void** ppForm)
{
    return ac::GetAttached(__func__, pzSrf, &NF_SURFACE::sfgeom, ppForm);
}

// Takes the form itself and not the surface, so it can tell what ac_GetNbfAnalytic returned. It
// reads the code at the start of the record, which all forms must have.
int ac_GetSfGeomType(const void* pForm, int* piType)
{
    return ac::GetFormType(__func__, pForm, piType);
}

// The replaced form is freed, so pointers to it end here; passing the present form again is
// harmless. Neither the type code nor the change owner is looked at, so for a typed attachment use
// the ac_SetNbf functions.
int ac_UpdateNbfAnalytic(NF_SURFACE* pzSrf, void* pForm)
{
    return ac::ReplaceAttached(__func__, pzSrf, &NF_SURFACE::sfgeom, nfFreGeo, pForm);
}

// Strips what can hang on a surface beside its own geometry: polynomial form, analytic form and
// the four boundary curves. The type code is kept and the de Boor cache is not touched. A null
// surface is caught by the first call and gives 10, so the lines below may use the pointer.
int ac_FreeNbfAdditionals(NF_SURFACE* pzSrf)
{
    int iRc = ac_FreeNbfPol(pzSrf);
    // The comma expression pushes the entry and then returns the number after it, not the result
    // of erPush.
    if (iRc != 0)
        return erPush(__func__, static_cast<uint32_t>(iRc), "ac_FreeNbfPol"), 10;
    iRc = ac_UpdateNbfAnalytic(pzSrf, nullptr);
    if (iRc != 0)
        return erPush(__func__, static_cast<uint32_t>(iRc), "ac_UpdateNbfAnalytic"), 11;
    nwFreNbs(&pzSrf->u0bndcv);
    nwFreNbs(&pzSrf->u1bndcv);
    nwFreNbs(&pzSrf->v0bndcv);
    nwFreNbs(&pzSrf->v1bndcv);
    return 0;
}

// The wrappers that follow tie a record type to its FormText row. The plain getter hands out a
// writable form and marks the surface changed; the Const one does not mark. Use the Const one for
// reading.
int ac_GetNbfPlane(NF_SURFACE* pzSrf, NF_PLANE** ppzForm) { return Get(kPlane, pzSrf, ppzForm); }
int ac_GetNbfConstPlane(const NF_SURFACE* pzSrf, const NF_PLANE** ppzForm) { return GetConst(kPlane, pzSrf, ppzForm); }
int ac_SetNbfPlane(NF_SURFACE* pzSrf, NF_PLANE* pzForm) { return SetForm(kPlane, pzSrf, pzForm); }
int ac_GetNbfCylinder(NF_SURFACE* pzSrf, NF_CYLINDER** ppzForm) { return Get(kCylinder, pzSrf, ppzForm); }
int ac_GetNbfConstCylinder(const NF_SURFACE* pzSrf, const NF_CYLINDER** ppzForm)
{
    return GetConst(kCylinder, pzSrf, ppzForm);
}
int ac_SetNbfCylinder(NF_SURFACE* pzSrf, NF_CYLINDER* pzForm) { return SetForm(kCylinder, pzSrf, pzForm); }
int ac_GetNbfCone(NF_SURFACE* pzSrf, NF_CONE** ppzForm) { return Get(kCone, pzSrf, ppzForm); }
int ac_GetNbfConstCone(const NF_SURFACE* pzSrf, const NF_CONE** ppzForm) { return GetConst(kCone, pzSrf, ppzForm); }
int ac_SetNbfCone(NF_SURFACE* pzSrf, NF_CONE* pzForm) { return SetForm(kCone, pzSrf, pzForm); }
int ac_GetNbfSphere(NF_SURFACE* pzSrf, NF_SPHERE** ppzForm) { return Get(kSphere, pzSrf, ppzForm); }
int ac_GetNbfConstSphere(const NF_SURFACE* pzSrf, const NF_SPHERE** ppzForm)
{
    return GetConst(kSphere, pzSrf, ppzForm);
}
int ac_SetNbfSphere(NF_SURFACE* pzSrf, NF_SPHERE* pzForm) { return SetForm(kSphere, pzSrf, pzForm); }
int ac_GetNbfTorus(NF_SURFACE* pzSrf, NF_TORUS** ppzForm) { return Get(kTorus, pzSrf, ppzForm); }
int ac_GetNbfConstTorus(const NF_SURFACE* pzSrf, const NF_TORUS** ppzForm) { return GetConst(kTorus, pzSrf, ppzForm); }
int ac_SetNbfTorus(NF_SURFACE* pzSrf, NF_TORUS* pzForm) { return SetForm(kTorus, pzSrf, pzForm); }
int ac_GetNbfRevolution(NF_SURFACE* pzSrf, NF_REVOLUTION** ppzForm) { return Get(kRevolution, pzSrf, ppzForm); }
int ac_GetNbfConstRevolution(const NF_SURFACE* pzSrf, const NF_REVOLUTION** ppzForm)
{
    return GetConst(kRevolution, pzSrf, ppzForm);
}
int ac_SetNbfRevolution(NF_SURFACE* pzSrf, NF_REVOLUTION* pzForm) { return SetForm(kRevolution, pzSrf, pzForm); }
int ac_GetNbfTabCyl(NF_SURFACE* pzSrf, NF_TABCYL** ppzForm) { return Get(kTabCyl, pzSrf, ppzForm); }
int ac_GetNbfConstTabCyl(const NF_SURFACE* pzSrf, const NF_TABCYL** ppzForm)
{
    return GetConst(kTabCyl, pzSrf, ppzForm);
}
int ac_SetNbfTabCyl(NF_SURFACE* pzSrf, NF_TABCYL* pzForm) { return SetForm(kTabCyl, pzSrf, pzForm); }
int ac_GetNbfInfPlane(NF_SURFACE* pzSrf, NF_INFINITE_PLANE** ppzForm) { return Get(kInfPlane, pzSrf, ppzForm); }
int ac_GetNbfConstInfinitePlane(const NF_SURFACE* pzSrf, const NF_INFINITE_PLANE** ppzForm)
{
    return GetConst(kInfPlane, pzSrf, ppzForm);
}
// Behaves as ac_GetNbfConstInfinitePlane and differs in the name its errors are reported under.
int ac_GetNbfInfinitePlane(const NF_SURFACE* pzSrf, const NF_INFINITE_PLANE** ppzForm)
{
    return GetConst(kInfPlaneReader, pzSrf, ppzForm);
}
int ac_GetNbfHelix(NF_SURFACE* pzSrf, NF_HELIX** ppzForm) { return Get(kHelix, pzSrf, ppzForm); }
int ac_GetNbfConstHelix(const NF_SURFACE* pzSrf, const NF_HELIX** ppzForm) { return GetConst(kHelix, pzSrf, ppzForm); }
int ac_SetNbfHelix(NF_SURFACE* pzSrf, NF_HELIX* pzForm) { return SetForm(kHelix, pzSrf, pzForm); }

// A null plane gives 1 with nothing pushed on the error stack. The four range outputs may each be
// null and are then skipped.
int ac_GetPlaneAll(const NF_PLANE* pzPlane, double adOrigin[3], double adUVec[3], double adVVec[3],
                   double adNVec[3], double* pdUBgn, double* pdUEnd, double* pdVBgn, double* pdVEnd)
{
    if (pzPlane == nullptr)
        return 1;
    Put3(adOrigin, pzPlane->origin);
    Put3(adUVec, pzPlane->u_vec);
    Put3(adVVec, pzPlane->v_vec);
    Put3(adNVec, pzPlane->n_vec);
    Copy1(pdUBgn, pzPlane->ubgn);
    Copy1(pdUEnd, pzPlane->uend);
    Copy1(pdVBgn, pzPlane->vbgn);
    Copy1(pdVEnd, pzPlane->vend);
    return 0;
}

int ac_GetInfinitePlaneAll(const NF_INFINITE_PLANE* pzPlane, double adOrigin[3], double adUVec[3],
                           double adVVec[3], double adNVec[3])
{
    if (pzPlane == nullptr)
        return 1;
    Put3(adOrigin, pzPlane->origin);
    Put3(adUVec, pzPlane->u_vec);
    Put3(adVVec, pzPlane->v_vec);
    Put3(adNVec, pzPlane->n_vec);
    return 0;
}

// Common placement data of the kinds that turn about an axis. The result -1 has two meanings: the
// type is not one of these, or it is but no form is attached. In both cases the outputs stay as
// they were.
int ac_GetRevData(NF_SURFACE* pzSrf, double adOrigin[3], double adAxis[3], double* pdSpan)
{
    if (pzSrf == nullptr)
        return 1;
    switch (pzSrf->type) {
    case NF_TYPE_CYLINDER: return TakeRevData(ac_GetNbfCylinder, pzSrf, adOrigin, adAxis, pdSpan);
    case NF_TYPE_CONE: return TakeRevData(ac_GetNbfCone, pzSrf, adOrigin, adAxis, pdSpan);
    case NF_TYPE_SPHERE: return TakeRevData(ac_GetNbfSphere, pzSrf, adOrigin, adAxis, pdSpan);
    case NF_TYPE_TORUS: return TakeRevData(ac_GetNbfTorus, pzSrf, adOrigin, adAxis, pdSpan);
    // The form type is deduced from the getter, so each case must name the getter that belongs to
    // its type code; another one would refuse with 3.
    case NF_TYPE_REVOLUTION: return TakeRevData(ac_GetNbfRevolution, pzSrf, adOrigin, adAxis, pdSpan);
    case NF_TYPE_HELIX: return TakeRevData(ac_GetNbfHelix, pzSrf, adOrigin, adAxis, pdSpan);
    default:
        return -1;
    }
}

// Has nfEdgeCv build the asked edge on the surface, then hands out the curve held there: 1 and 2
// are the two u ends, 3 and 4 the two v ends. The curve stays the surface's own and goes with
// ac_FreeNbfAdditionals, so the caller must not free it.
int ac_GetNbfBndCrv(NF_SURFACE* pzSrf, int iWhich, NW_CURVE** ppzCurve, int* piDegenerate)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, kNull);
    // The builder refuses a bad flag before the check below is reached, and
    // reports degeneracy for a curve already held as well.
    const int iRet = nfEdgeCv(pzSrf, iWhich, nullptr, piDegenerate);
    if (iRet != 0) {
        erPush(__func__, static_cast<uint32_t>(iRet), "nfEdgeCv");
        return 11;
    }
    // Read only after the builder has run; before that the member may still be empty.
    NW_CURVE* pzCurve = nullptr;
    switch (iWhich) {
    case 1:
        pzCurve = pzSrf->u0bndcv;
        break;
    case 2:
        pzCurve = pzSrf->u1bndcv;
        break;
    case 3:
        pzCurve = pzSrf->v0bndcv;
        break;
    case 4:
        pzCurve = pzSrf->v1bndcv;
        break;
    default:
        return Fail(__func__, 1, "Invalid boundary flag");
    }
    // A null ppzCurve is allowed, for a caller who just wants the edge built or the degeneracy
    // reported.
    if (ppzCurve != nullptr)
        *ppzCurve = pzCurve;
    return 0;
}

// Fetches the four range ends one by one from a small table. An output may be null if that end is
// not needed.
int gn_GetSurfParamRange(const NF_SURFACE* pzSrf, double* pdU0, double* pdU1, double* pdV0, double* pdV1)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, "NULL pointer ( pzNbSrf )");
    // Each end in turn, with the code its failure is reported under.
    struct Step {
        int (*pfGet)(const NF_SURFACE*, int, double*);
        const char* acGetter;
        int iUV;
        int iCode;
        double* pdOut;
    };
    // The codes are not distinct: the U end and the V start both give 3, and the getter's name in
    // the pushed entry does not tell the direction.
    const Step azStep[] = {{ac_GetNbfStartParam, "ac_GetNbfStartParam", 0, 2, pdU0},
                           {ac_GetNbfEndParam, "ac_GetNbfEndParam", 0, 3, pdU1},
                           {ac_GetNbfStartParam, "ac_GetNbfStartParam", 1, 3, pdV0},
                           {ac_GetNbfEndParam, "ac_GetNbfEndParam", 1, 4, pdV1}};
    double d = 0;
    for (const Step& z : azStep) {
        // The getter writes to a local because it refuses a null output; Copy1 then skips the ends
        // the caller did not ask for. Ends before a failing one are already written.
        const int iRc = z.pfGet(pzSrf, z.iUV, &d);
        if (iRc != 0)
            return erPush(__func__, static_cast<uint32_t>(iRc), z.acGetter), z.iCode;
        Copy1(z.pdOut, d);
    }
    return 0;
}

// Evaluates the surface at the ends of its parameter range. A null surface is not tested here but
// refused by the range call, and so comes back as 12.
int gn_GetNbfCorner(const double adPair[2], const NF_SURFACE* pzSrf, double aadCorner[4][3])
{
    if (aadCorner == nullptr || adPair == nullptr)
        return Fail(__func__, 1, "NULL Pointer");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gn_GetSurfParamRange(pzSrf, &u0, &u1, &v0, &v1) != 0)
        return Fail(__func__, 12, "gr_GetSurfParamRange");
    // The evaluation wants a whole tolerance record; the pair fills its
    // first two numbers, the thread's fitting tolerance the third.
    const ZB_TOL zTol{adPair[0], adPair[1], zbGetFitTol()};
    // U changes fastest. For a range of 0 to 1 in U and 0 to 2 in V the corners are (0,0), (1,0),
    // (0,2), (1,2). This is not a walk around the border: the last two must be swapped for that.
    const double aadUV[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    for (int i = 0; i < 4; ++i) {
        // Stops at the first corner that cannot be evaluated; those before it have already been
        // filled in.
        if (nfGtPtVc(&zTol, 0, aadUV[i][0], aadUV[i][1], pzSrf, aadCorner[i], nullptr, nullptr) != 0)
            return Fail(__func__, 14, "ax_sfvect");
    }
    return 0;
}

} // extern "C"
