/*
 * Turns NURBS records or control points into surface elements and puts them into the current body
 * under new trimmed surfaces. A creation call first makes a working copy, writes the flags onto
 * it, lets the surface element take its own clamped copy, tries to attach an analytic form and
 * then hands the element to ax_cretsr. Between its creation and ax_cretsr the surface element is
 * kept by a lock, which ax_cretsr gives up once the trimmed surface holds it. The legacy entries
 * translate their flags and then take the same path. Surfaces that were read rather than created
 * are scaled and clamped in a separate function that replaces their geometry.
 */
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_TopologyEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_terminal.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Given to KXU_GUARD_RC as the answer for a guarded body that ends by an exception, such as the
// AX_RAISE in ax_cretsr.
enum : int { AX_SRF_RC_EXCEPTION = 99 };

// Codes of st_CreateSurface and, for the first three, of ax_cresrf. When ax_cresrf answers 11 or
// 12, the number was passed up from ax_CreateSurface and has the meaning of AX_COLOR_CONVERT or
// AX_COLOR_NEXT.
enum : int {
    AX_CRESRF_NULL = 1,
    AX_CRESRF_TOLERANCES = 2,
    AX_CRESRF_SCALE = 3,
    AX_CRESRF_STORE = 11,
    AX_CRESRF_DISPLAY = 12,
};

// The AX_SRFOPT codes come from st_CreateSrfAndTSur. The three AX_NURBS codes come from
// st_SetNurbsSurf and are replaced there by AX_SRFOPT_POINTS, so a caller of the creation
// functions gets 6 for each of them.
enum : int {
    AX_SRFOPT_NO_BODY = 1,
    AX_SRFOPT_FLAGS = 2,
    AX_SRFOPT_SURFACE = 3,
    AX_SRFOPT_TSUR = 4,
    AX_SRFOPT_LAYER = 5,
    AX_SRFOPT_POINTS = 6,
    AX_NURBS_BUFFER = 21,
    AX_NURBS_POINT_TYPE = 22,
    AX_NURBS_BUILD = 23,
};

// Codes of ap_CnvFlags; 5 stands for either rational flag or the rotation direction. ax_addsrf2
// passes them on beside the codes of ax_CreateSrf, so its 1 can mean the U close flag or a missing
// body.
enum : int {
    AX_CNV_CLOSE_U = 1,
    AX_CNV_CLOSE_V = 2,
    AX_CNV_DEGEN_1 = 3,
    AX_CNV_DEGEN_2 = 4,
    AX_CNV_RATIONAL_OR_ROTATION = 5,
};

enum : int { AX_COLOR_CONVERT = 11, AX_COLOR_NEXT = 12 };

// A NURBS record that goes unless handed on.
struct st_Surface {
    // Library calls write their result straight into p, so it has to be null when its address is
    // passed; a record already there would lose its owner.
    NF_SURFACE* p = nullptr;
    // Runs with a null p too, after Release or when no record was stored.
    ~st_Surface() { nfFreNbf(&p); }
    NF_SURFACE* Release()
    {
        // p is cleared before the record is handed out, so the destructor no longer frees it and
        // the receiver becomes the owner.
        NF_SURFACE* q = p;
        p = nullptr;
        return q;
    }
};

bool st_CalcTolerances(double adTol[3])
{
    // Asks the current model on each call. The creation functions stop on false, while
    // st_AttachAnalytic only gives up the analytic form.
    return ax_GetModelCalcTolerances(ax_GetModel(), adTol) == 0;
}

// A copy scaled about the origin by the model unit into *pzScaled, none
// when the unit is 1 within the underflow tolerance. False on a failure.
bool st_ScaledByUnit(const double adTol[3], const NF_SURFACE* pzSurface, st_Surface* pzScaled)
{
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return false;
    // pzScaled->p stays null here, and that is how the callers know to go on with the record they
    // were given.
    if (std::fabs(dUnit - 1.0) <= adTol[1])
        return true;
    // nfMtxNbf changes its record in place, so it works on a copy. If it fails, the copy is still
    // in pzScaled and is freed with it.
    if (nfCpyNbf(pzSurface, &pzScaled->p) != 0)
        return false;
    // Only the diagonal is filled and the last entry stays 1, so coordinates are scaled and
    // weights are not: with a unit of 25.4 the point (1, 2, 0) becomes (25.4, 50.8, 0).
    const double adM[16] = {dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, 1};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nfMtxNbf(&zTol, adM, pzScaled->p) == 0;
}

// The copy the element keeps: knots clamped at both ends.
bool st_StoredCopy(const NF_SURFACE* pzSurface, st_Surface* pzCopy)
{
    int32_t bChanged = 0;
    st_Surface zClamped;
    // The record is only read.
    if (nfMltTermKnt(const_cast<NF_SURFACE*>(pzSurface), &bChanged, &zClamped.p) != 0)
        return false;
    // A clamped record is already separate from the caller's and is taken over without a second
    // copy. Otherwise the input is copied as it is, so in both cases the caller keeps its own
    // record.
    if (bChanged == 1 && zClamped.p != nullptr) {
        pzCopy->p = zClamped.Release();
        return true;
    }
    return nfCpyNbf(pzSurface, &pzCopy->p) == 0 && pzCopy->p != nullptr;
}

// The element's own record, changed in place while nobody else sees the
// element yet.
NF_SURFACE* st_OwnGeometry(AX_ELEMENT* pzSurface)
{
    // No trimmed surface holds the element yet, which counts as deleted to the object model, so it
    // is fetched with st_BrepAnyOf as in ax_cretsr.
    KxmSmartPtr<mox::KxmBrepSurface> pz = vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurface);
    // The record still belongs to the element; the caller may change it but must not free it.
    return pz.IsNull() ? nullptr : const_cast<NF_SURFACE*>(pz->GetSurfaceForVuqInternalUse());
}

// Common core of the surface creation functions: copies the geometry, fills a new element and
// returns it locked. acName is the name failures are reported under, so a caller can pass its own.
int st_CreateSurface(const char* acName, int iLayer, int iDisplay, int iPick, const AX_MATERIAL_COLOR& zColor,
                     int iLineType, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzSurface)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        if (pzSurface == nullptr)
            return ax_Fail(acName, AX_CRESRF_NULL, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        gmThreadTolerances zSaved;
        // The tolerances are set before the knots are clamped, and zSaved stays in scope until the
        // element is finished.
        if (!st_CalcTolerances(adTol) || !zSaved.Set(adTol))
            return ax_Fail(acName, AX_CRESRF_TOLERANCES, "ax_GetTol");
        st_Surface zCopy;
        // The copy is made before the element is allocated, so a failure here leaves no
        // half-filled element behind.
        if (!st_StoredCopy(pzSurface, &zCopy))
            return ax_Fail(acName, AX_CRESRF_STORE, "nfMltTermKnt");
        KxmSmartPtr<mox::KxmBrepSurface> pz;
        if (ax_AllocateSurface(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, AX_CRESRF_STORE, "ax_AllocateSurface");
        // Release passes the record to the element; without it zCopy would free geometry that the
        // element still uses.
        pz->SetSurfaceForVuqInternalUse(zCopy.Release());
        // The inner guard turns an exception from one of the setters into false, so it is answered
        // as AX_CRESRF_DISPLAY and not as the 99 of the outer guard.
        const bool bDisplay = KXU_GUARD_RC("st_SetDisplayAttribute", false, [&] {
            vuq::st_SetLayer(*pz, iLayer);
            vuq::st_SetDisplay(*pz, iDisplay);
            vuq::st_SetPick(*pz, iPick);
            vuq::st_SetLineType(*pz, iLineType);
            vuq::st_SetMaterialColor(*pz, zColor);
            return true;
        });
        if (!bDisplay)
            return ax_Fail(acName, AX_CRESRF_DISPLAY, "st_SetDisplayAttribute");
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        // Without a taker the element goes with the last reference.
        if (ppzSurface == nullptr)
            return 0;
        // pz is a local reference that ends with this function, while the caller gets a plain
        // handle. The lock keeps the element alive until ax_cretsr, or the failure path of
        // st_CreateSrfAndTSur, unlocks it.
        if (ax_LockElement(pz) != 0)
            return ax_Fail(acName, AX_CRESRF_STORE, "ax_LockElement");
        *ppzSurface = vuq::st_HandleOf(pz);
        return 0;
    });
}

bool st_ColorOfId(int iColorId, AX_MATERIAL_COLOR* pzColor)
{
    *pzColor = AX_MATERIAL_COLOR{};
    // Only a positive answer counts as a failure. The colour was reset beforehand, so a zero or
    // negative answer that writes nothing still leaves a default colour.
    return ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, pzColor) <= 0;
}

// The surface of the points: (x, y, z, 1) for point type 3, (x, y, z, w)
// for 4.
int st_SetNurbsSurf(int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                    const double* adKnotV, const double* adPoint, st_Surface* pzOut)
{
    static const char* const acName = "st_SetNurbsSurf";
    if (iPointType != 3 && iPointType != 4)
        return ax_Fail(acName, AX_NURBS_POINT_TYPE, "invalid point type");
    // The counts are checked before the casts below, where a count of -1 would turn into a huge
    // size. The knot arrays are not checked here.
    if (adPoint == nullptr || nCountU < 1 || nCountV < 1)
        return ax_Fail(acName, AX_NURBS_BUFFER, "NULL pointer");
    // Both counts are widened before the product, so a large grid does not overflow int.
    const size_t n = static_cast<size_t>(nCountU) * static_cast<size_t>(nCountV);
    std::vector<double> vd(n * 4);
    for (size_t i = 0; i < n; ++i) {
        // The stride through the input is the point type, while the output always has four values
        // a point. For i = 2, type 3 reads adPoint[6] to [8] and type 4 reads [8] to [11]; both
        // write vd[8] to vd[11].
        const double* pd = adPoint + i * static_cast<size_t>(iPointType);
        double* pz = &vd[i * 4];
        pz[0] = pd[0];
        pz[1] = pd[1];
        pz[2] = pd[2];
        // Type 3 points carry no weight and get 1. For type 4 the four values are passed on as
        // they stand, with no multiplying or dividing by w.
        pz[3] = iPointType == 3 ? 1.0 : pd[3];
    }
    // A zero answer without a record is a failure as well, because the caller goes straight on to
    // set flags on the result.
    if (nfStNURB(iOrderU, iOrderV, nCountU, nCountV, vd.data(), adKnotU, adKnotV, &pzOut->p) != 0 ||
        pzOut->p == nullptr)
        return ax_Fail(acName, AX_NURBS_BUILD, "nfStNURB");
    return 0;
}

// Filled by position from brace lists, and the members share one type: a member moved or inserted
// here would shift the values in those lists without a compile error.
struct st_SurfaceFlags {
    int iType, iCloseU, iCloseV, iPoleU, iPoleV, iRationalU, iRationalV, iRotation;
};

// Writes the flags in place and stops at the first one refused, so those set earlier remain on the
// record. That is harmless to the caller's surface because the record is the working copy. The
// answer is the number of the failing step, 1 to 5.
int st_SetFlagsToNbf(NF_SURFACE* pz, const st_SurfaceFlags& z)
{
    static const char* const acName = "st_SetFlagsToNbf";
    if (ac_SetNbfType(pz, z.iType) != 0)
        return ax_Fail(acName, 1, "ac_SetNbfType");
    // The second argument picks the direction, 0 for U and 1 for V; the pole and rational flags
    // below use the same numbering.
    if (ac_SetNbfCloseFlag(pz, 0, z.iCloseU) != 0 || ac_SetNbfCloseFlag(pz, 1, z.iCloseV) != 0)
        return ax_Fail(acName, 2, "ac_SetNbfCloseFlag");
    if (ac_SetNbfPoleFlag(pz, 0, z.iPoleU) != 0 || ac_SetNbfPoleFlag(pz, 1, z.iPoleV) != 0)
        return ax_Fail(acName, 3, "ac_SetNbfPoleFlag");
    if (ac_SetNbfRationalFlag(pz, 0, z.iRationalU) != 0 || ac_SetNbfRationalFlag(pz, 1, z.iRationalV) != 0)
        return ax_Fail(acName, 4, "ac_SetNbfRationalFlag");
    if (ac_SetNbfRotationParam(pz, z.iRotation) != 0)
        return ax_Fail(acName, 5, "ac_SetNbfRotationParam");
    return 0;
}

// The analytic form of the new element's geometry. A failure is no
// failure of the creation: bToGeneral sets the type to 0, else it stays
// iType.
void st_AttachAnalytic(AX_ELEMENT* pzSurface, int iType, bool bToGeneral)
{
    static const char* const acName = "st_AttachAnalytic";
    NF_SURFACE* pzGeometry = st_OwnGeometry(pzSurface);
    double adTol[3] = {0.0, 0.0, 0.0};
    double dOrg = 0.0;
    if (pzGeometry == nullptr || !st_CalcTolerances(adTol) || ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0) {
        // Without geometry or tolerances no attempt is made, and the type stays as the element was
        // created with it.
        ax_ErrorClear(acName, 1, "ax_GetTol", __FILE__, __LINE__);
        return;
    }
    // The source system's coincidence tolerance, when finer, decides.
    if (dOrg > adTol[1]) {
        // Tolerances are only ever lowered. From {0.01, 1e-9, 0.1}, a dOrg of 0.001 gives {0.001,
        // 1e-9, 0.001}, a dOrg of 0.05 gives {0.01, 1e-9, 0.05}, and a dOrg of 0.5 changes
        // nothing. A dOrg not above adTol[1], such as 0, is ignored.
        if (dOrg < adTol[0])
            adTol[0] = adTol[2] = dOrg;
        else if (dOrg < adTol[2])
            adTol[2] = dOrg;
    }
    const int iRc = gm_AttachAnalyticSurface(adTol, pzGeometry);
    if (iRc == 0)
        return;
    // A negative answer just has its errors cleared, whereas a positive one goes through
    // ax_ErrorClear with its code. Both continue to the line that settles the type.
    if (iRc < 0)
        erClear();
    else
        ax_ErrorClear(acName, iRc, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
    // In the mode that keeps the type, iType is written again, so it holds whatever the attempt
    // did to the record.
    ac_SetNbfType(pzGeometry, bToGeneral ? 0 : iType);
}

// The steps shared by the creation of surface and trimmed surface; the
// surface element comes from fnCreate(surface, out element).
template <class F>
int st_CreateSrfAndTSur(const char* acName, int iTSurId, int iLayer, const st_SurfaceFlags& zFlags, int iPointType,
                        int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                        const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
                        int iAnalyticMode, AX_ELEMENT** ppzTSur, F&& fnCreate)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        // ax_cretsr looks up the body again; asking here first avoids building geometry when there
        // is no body to take it.
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, AX_SRFOPT_NO_BODY, "No Body");
        // The flags go onto a copy: the caller's surface stays as it was.
        st_Surface zWork;
        // A given surface wins: the point type, orders, counts, knots and points are then not
        // looked at.
        if (pzSurface == nullptr) {
            if (st_SetNurbsSurf(iPointType, iOrderU, iOrderV, nCountU, nCountV, adKnotU, adKnotV, adPoint, &zWork) !=
                0)
                return ax_Fail(acName, AX_SRFOPT_POINTS, "st_SetNurbsSurf");
        } else if (nfCpyNbf(pzSurface, &zWork.p) != 0 || zWork.p == nullptr) {
            return ax_Fail(acName, AX_SRFOPT_SURFACE, "nfCpyNbf");
        }
        // The flags have to be on zWork before fnCreate, because the element is built from a copy
        // and later changes to zWork would not reach it.
        if (st_SetFlagsToNbf(zWork.p, zFlags) != 0)
            return ax_Fail(acName, AX_SRFOPT_FLAGS, "st_SetFlagsToNbf");
        AX_ELEMENT* pzSurf = nullptr;
        if (fnCreate(zWork.p, &pzSurf) != 0 || pzSurf == nullptr)
            return ax_Fail(acName, AX_SRFOPT_SURFACE, "ax_CreateSurface");
        // Done after the creation so that it works on the element's own record, which may have
        // been scaled by then. Mode 0 makes no attempt, mode 2 falls back to type 0 when the
        // attempt fails, and another value keeps the given type.
        if (iAnalyticMode != 0)
            st_AttachAnalytic(pzSurf, zFlags.iType, iAnalyticMode == 2);
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iTSurId, pzSurf, &pzTSur) != 0) {
            // Nobody takes the surface element: it goes.
            ax_UnlockElement(vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurf));
            return ax_Fail(acName, AX_SRFOPT_TSUR, "ax_cretsr");
        }
        // The handle is given out before the layer is set, so with AX_SRFOPT_LAYER the caller
        // already has the trimmed surface, which is in the body.
        if (ppzTSur != nullptr)
            *ppzTSur = pzTSur;
        KxmSmartPtr<mox::KxmBrepTSurface> pzT = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        if (pzT.IsNull())
            return ax_Fail(acName, AX_SRFOPT_LAYER, "ax_SetTSurLayer");
        // The layer is set on both elements; display, pick, colour and line type were set on the
        // surface element alone.
        vuq::st_SetLayer(*pzT, iLayer);
        return 0;
    });
}

} // namespace

// ---- Surface elements ----

int ax_CreateSurface2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                      const NF_SURFACE* pzSurface, AX_ELEMENT** ppzSurface)
{
    // The codes of the core come back unchanged and its failures are reported under this
    // function's name.
    return st_CreateSurface("ax_CreateSurface2", iLayer, iDisplay, iPick, zColor, iLineType, pzSurface, ppzSurface);
}

int ax_CreateSurface(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, const NF_SURFACE* pzSurface,
                     AX_ELEMENT** ppzSurface)
{
    static const char* const acName = "ax_CreateSurface";
    AX_MATERIAL_COLOR zColor;
    if (!st_ColorOfId(iColorId, &zColor))
        return ax_Fail(acName, AX_COLOR_CONVERT, "ax_ConvertQox2ColorIdToMaterialColor");
    // Whatever code ax_CreateSurface2 gives is replaced by 12, so the answer tells only whether
    // the colour or the creation failed.
    if (ax_CreateSurface2(iLayer, iDisplay, iPick, zColor, iLineType, pzSurface, ppzSurface) != 0)
        return ax_Fail(acName, AX_COLOR_NEXT, "ax_CreateSurface2");
    return 0;
}

// Builds the same element as ax_CreateSurface, through the same colour conversion and the same
// core. The codes differ by one: 10 for the colour and 11 for the creation.
int ax_CreateSurfaceWithoutCheckingAnalyticExpression(int iLayer, int iDisplay, int iPick, int iColorId,
                                                      int iLineType, const NF_SURFACE* pzSurface,
                                                      AX_ELEMENT** ppzSurface)
{
    static const char* const acName = "ax_CreateSurfaceWithoutCheckingAnalyticExpression";
    AX_MATERIAL_COLOR zColor;
    if (!st_ColorOfId(iColorId, &zColor))
        return ax_Fail(acName, 10, "ax_ConvertQox2ColorIdToMaterialColor");
    if (st_CreateSurface("st_CreateSurface", iLayer, iDisplay, iPick, zColor, iLineType, pzSurface, ppzSurface) != 0)
        return ax_Fail(acName, 11, "st_CreateSurface");
    return 0;
}

// Creates the surface element from geometry scaled by the model unit, where ax_CreateSurface takes
// the geometry as it is.
int ax_cresrf(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, const NF_SURFACE* pzSurface,
              AX_ELEMENT** ppzSurface)
{
    static const char* const acName = "ax_cresrf";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        if (pzSurface == nullptr)
            return ax_Fail(acName, AX_CRESRF_NULL, "NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        gmThreadTolerances zSaved;
        if (!st_CalcTolerances(adTol) || !zSaved.Set(adTol))
            return ax_Fail(acName, AX_CRESRF_TOLERANCES, "ax_GetTol");
        st_Surface zScaled;
        if (!st_ScaledByUnit(adTol, pzSurface, &zScaled))
            return ax_Fail(acName, AX_CRESRF_SCALE, "ac_SclNbsSrf");
        // The element gets its own copy further down, so zScaled can be freed at the end of this
        // function. With a unit of 1 nothing was scaled and the caller's record is passed
        // directly.
        const int iRc = ax_CreateSurface(iLayer, iDisplay, iPick, iColorId, iLineType,
                                         zScaled.p != nullptr ? zScaled.p : pzSurface, ppzSurface);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CreateSurface");
        return 0;
    });
}

// ---- Trimmed surfaces ----

int ax_cretsr(int iId, AX_ELEMENT* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_cretsr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "No Body");
        // A surface element no trimmed surface holds counts as deleted to
        // the object model until one takes it.
        KxmSmartPtr<mox::KxmBrepSurface> pzS = vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurface);
        // A surface element belongs to at most one trimmed surface, so one that is already held is
        // refused in the same way as a null one: the exception ends in code 99.
        if (pzS.IsNull() || !pzS->GetTSurface().IsNull())
            AX_RAISE("pzMoxSurface");
        KxmSmartPtr<mox::KxmBrepTSurface> pz;
        if (ax_AllocateTSur(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, 2, "ax_AllocateTSur");
        AX_ELEMENT* pzTSur = vuq::st_HandleOf(pz);
        int iRc = ax_PushBack(pzTSur, pzBody, AX_LIST_BODY_TSUR);
        // The answers of the list, lock and table calls are passed on as they are, so they share
        // the number range with the codes 1 and 2 above.
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_PushBack");
        // The trimmed surface takes hold of the element before the lock from st_CreateSurface is
        // given up. Left locked, the surface element could outlive its trimmed surface.
        pz->SetSurface(pzS);
        if ((iRc = ax_UnlockElement(pzS)) != 0)
            return ax_Fail(acName, iRc, "ax_UnlockElement");
        // Zero and negative ids are stored as 0: an iId of 7 stays 7, and -3 becomes 0. The id is
        // set before the element enters the index table.
        ax_setidx(pzTSur, iId > 0 ? iId : 0);
        pz->SetMeshDataForVuqInternalUse(nullptr);
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzTSur)) != 0)
            return ax_Fail(acName, iRc, "ax_AddElementToIndexTable");
        // Reached only when every step succeeded; after a failure the caller's handle is left as
        // it was.
        if (ppzTSur != nullptr)
            *ppzTSur = pzTSur;
        return 0;
    });
}

int ax_CreateSrfOpt(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                    int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                    int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                    const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, int bUnitScaling,
                    int iAnalyticMode, AX_ELEMENT** ppzTSur)
{
    const st_SurfaceFlags zFlags{iType, iCloseU, iCloseV, iPoleU, iPoleV, iRationalU, iRationalV, iRotation};
    return st_CreateSrfAndTSur("ax_CreateSrfOpt", iTSurId, iLayer, zFlags, iPointType, iOrderU, iOrderV, nCountU,
                               nCountV, adKnotU, adKnotV, adPoint, pzSurface, iAnalyticMode, ppzTSur,
                               [&](const NF_SURFACE* pz, AX_ELEMENT** ppzSurf) {
                                   // Both branches return a locked element with its own copy of
                                   // the geometry; they differ in whether the model unit is
                                   // applied first.
                                   return bUnitScaling != 0
                                              ? ax_cresrf(iLayer, iDisplay, iPick, iColorId, iLineType, pz, ppzSurf)
                                              : ax_CreateSurface(iLayer, iDisplay, iPick, iColorId, iLineType, pz,
                                                                 ppzSurf);
                               });
}

int ax_CreateSrf(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                 int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                 int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                 const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur)
{
    // The fixed 1 and 2 ask for unit scaling and for type 0 when no analytic form can be attached.
    return ax_CreateSrfOpt(iTSurId, iLayer, iDisplay, iPick, iColorId, iLineType, iType, iCloseU, iCloseV, iPoleU,
                           iPoleV, iRationalU, iRationalV, iRotation, iPointType, iOrderU, iOrderV, nCountU, nCountV,
                           adKnotU, adKnotV, adPoint, pzSurface, 1, 2, ppzTSur);
}

int ax_CreateSrf3(int iTSurId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                  int iType, int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV,
                  int iRotation, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
                  const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
                  AX_ELEMENT** ppzTSur)
{
    const st_SurfaceFlags zFlags{iType, iCloseU, iCloseV, iPoleU, iPoleV, iRationalU, iRationalV, iRotation};
    // Takes the colour directly and applies no unit scaling, since its lambda calls
    // ax_CreateSurface2; the analytic mode is 2, as in ax_CreateSrf.
    return st_CreateSrfAndTSur("ax_CreateSrf3", iTSurId, iLayer, zFlags, iPointType, iOrderU, iOrderV, nCountU,
                               nCountV, adKnotU, adKnotV, adPoint, pzSurface, 2, ppzTSur,
                               [&](const NF_SURFACE* pz, AX_ELEMENT** ppzSurf) {
                                   return ax_CreateSurface2(iLayer, iDisplay, iPick, zColor, iLineType, pz, ppzSurf);
                               });
}

// Differs from ax_CreateSrf in more than the codes: it goes through ax_CreateSrf3, so the geometry
// is stored without unit scaling.
int ax_CreateSrf2(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iType,
                  int iCloseU, int iCloseV, int iPoleU, int iPoleV, int iRationalU, int iRationalV, int iRotation,
                  int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV, const double* adKnotU,
                  const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface, AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_CreateSrf2";
    AX_MATERIAL_COLOR zColor;
    if (!st_ColorOfId(iColorId, &zColor))
        return ax_Fail(acName, AX_COLOR_CONVERT, "ax_ConvertQox2ColorIdToMaterialColor");
    if (ax_CreateSrf3(iTSurId, iLayer, iDisplay, iPick, zColor, iLineType, iType, iCloseU, iCloseV, iPoleU, iPoleV,
                      iRationalU, iRationalV, iRotation, iPointType, iOrderU, iOrderV, nCountU, nCountV, adKnotU,
                      adKnotV, adPoint, pzSurface, ppzTSur) != 0)
        return ax_Fail(acName, AX_COLOR_NEXT, "ax_CreateSrf3");
    return 0;
}

// ---- The legacy flags ----

int ap_CnvFlags(int iType, int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
                int iRotationDirection, int* piType, int* piCloseU, int* piCloseV, int* piDegen1, int* piDegen2,
                int* piRationalU, int* piRationalV, int* piRotation)
{
    static const char* const acName = "ap_CnvFlags";
    // The type cannot fail: a legacy number not listed, such as 1 or 9, becomes 0. The order is
    // not kept, as 3 becomes 4 and 4 becomes 2.
    switch (iType) {
    case 2: *piType = 1; break;
    case 3: *piType = 4; break;
    case 4: *piType = 2; break;
    case 5: *piType = 3; break;
    case 6: *piType = 5; break;
    case 7: *piType = 6; break;
    case 8: *piType = 7; break;
    case 10: *piType = 8; break;
    default: *piType = 0; break;
    }
    // Both limits are allowed values.
    auto within = [](int i, int iLow, int iHigh) { return i >= iLow && i <= iHigh; };
    // Each output is written as soon as its input has passed. With iCloseV = 3 the answer is 2,
    // *piType and *piCloseU are already set, and the later outputs are untouched.
    if (!within(iCloseU, -1, 2))
        return ax_Fail(acName, AX_CNV_CLOSE_U, "Invalid close flag");
    *piCloseU = iCloseU;
    if (!within(iCloseV, -1, 2))
        return ax_Fail(acName, AX_CNV_CLOSE_V, "Invalid close flag");
    *piCloseV = iCloseV;
    if (!within(iDegen1, -1, 3))
        return ax_Fail(acName, AX_CNV_DEGEN_1, "Invalid degen flag");
    *piDegen1 = iDegen1;
    if (!within(iDegen2, -1, 3))
        return ax_Fail(acName, AX_CNV_DEGEN_2, "Invalid degen flag");
    *piDegen2 = iDegen2;
    // The rational flags are strictly 0 or 1; the -1 accepted for the close and degenerate flags
    // is refused here.
    if (!within(iRationalU, 0, 1))
        return ax_Fail(acName, AX_CNV_RATIONAL_OR_ROTATION, "Invalid rational flag");
    *piRationalU = iRationalU;
    if (!within(iRationalV, 0, 1))
        return ax_Fail(acName, AX_CNV_RATIONAL_OR_ROTATION, "Invalid rational flag");
    *piRationalV = iRationalV;
    // The accepted -1 to 2 shrink to three results: -1 and 0 give -1, 1 gives 0, and 2 gives 1.
    if (!within(iRotationDirection, -1, 2))
        return ax_Fail(acName, AX_CNV_RATIONAL_OR_ROTATION, "Invalid rotation direction");
    *piRotation = iRotationDirection <= 0 ? -1 : iRotationDirection - 1;
    return 0;
}

int ax_addsrf2(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLegacyType,
               int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
               int iRotationDirection, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
               const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
               AX_ELEMENT** ppzTSur)
{
    static const char* const acName = "ax_addsrf2";
    int iType = 0, iCloseUOut = 0, iCloseVOut = 0, iDegen1Out = 0, iDegen2Out = 0, iRatU = 0, iRatV = 0, iRot = 0;
    int iRc = ap_CnvFlags(iLegacyType, iCloseU, iCloseV, iDegen1, iDegen2, iRationalU, iRationalV,
                          iRotationDirection, &iType, &iCloseUOut, &iCloseVOut, &iDegen1Out, &iDegen2Out, &iRatU,
                          &iRatV, &iRot);
    // Nothing has been created at this point, so a refused flag leaves the body unchanged.
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_CnvFlagsForAddSrf");
    // The legacy records name the degenerate sides the other way round.
    iRc = ax_CreateSrf(iTSurId, iLayer, iDisplay, iPick, iColorId, iLineType, iType, iCloseUOut, iCloseVOut,
                       iDegen2Out, iDegen1Out, iRatU, iRatV, iRot, iPointType, iOrderU, iOrderV, nCountU, nCountV,
                       adKnotU, adKnotV, adPoint, pzSurface, ppzTSur);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_CreateSrf");
    return 0;
}

int ax_addsrf(int iTSurId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLegacyType,
              int iCloseU, int iCloseV, int iDegen1, int iDegen2, int iRationalU, int iRationalV,
              int iRotationDirection, int iPointType, int iOrderU, int iOrderV, int nCountU, int nCountV,
              const double* adKnotU, const double* adKnotV, const double* adPoint, const NF_SURFACE* pzSurface,
              AX_ELEMENT** ppzTSur)
{
    // Plain forwarding; the codes and the names in the reports are those of ax_addsrf2.
    return ax_addsrf2(iTSurId, iLayer, iDisplay, iPick, iColorId, iLineType, iLegacyType, iCloseU, iCloseV, iDegen1,
                      iDegen2, iRationalU, iRationalV, iRotationDirection, iPointType, iOrderU, iOrderV, nCountU,
                      nCountV, adKnotU, adKnotV, adPoint, pzSurface, ppzTSur);
}

// ---- Surfaces read from a comp rep ----

int ax_AdaptSurfaceToVuqAfterDeserialize(AX_ELEMENT* pzSurface, const NF_SURFACE* pzNurbs)
{
    // Brings a surface element that was read in to the model's unit and to clamped knots. Its
    // geometry is replaced only if the resulting record is not the one it already holds.
    static const char* const acName = "ax_AdaptSurfaceToVuqAfterDeserialize";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_SRF_RC_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepSurface> pz = vuq::st_BrepAnyOf<mox::KxmBrepSurface>(pzSurface);
        if (pz.IsNull() || pzNurbs == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        double adTol[3] = {0.0, 0.0, 0.0};
        gmThreadTolerances zSaved;
        if (!st_CalcTolerances(adTol) || !zSaved.Set(adTol))
            return ax_Fail(acName, 2, "ax_GetTol");
        st_Surface zScaled;
        if (!st_ScaledByUnit(adTol, pzNurbs, &zScaled))
            return ax_Fail(acName, 3, "ac_SclNbsSrf");
        // pzCandidate only borrows: it points to the input, the scaled copy or, further down, the
        // clamped one. zScaled and zClamped must therefore live until the final copy is made.
        const NF_SURFACE* pzCandidate = zScaled.p != nullptr ? zScaled.p : pzNurbs;
        int32_t bChanged = 0;
        st_Surface zClamped;
        if (nfMltTermKnt(const_cast<NF_SURFACE*>(pzCandidate), &bChanged, &zClamped.p) != 0)
            return ax_Fail(acName, 4, "nfMltTermKnt");
        if (bChanged == 1 && zClamped.p != nullptr)
            pzCandidate = zClamped.p;
        // The element holds the record it was read with: nothing to do.
        if (pzCandidate == pz->GetSurfaceForVuqInternalUse())
            return 0;
        st_Surface zCopy;
        // The test above compares addresses, not contents, so an equal record at another address
        // is copied too. The copy is needed because the candidate belongs to the caller or to a
        // local holder that frees it.
        if (nfCpyNbf(pzCandidate, &zCopy.p) != 0 || zCopy.p == nullptr)
            return ax_Fail(acName, 12, "ax_UpdateSurfGeometry");
        pz->SetSurfaceForVuqInternalUse(zCopy.Release());
        return 0;
    });
}
