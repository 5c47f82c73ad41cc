/*
 * Turns a NURBS record, or the arrays of one, into an edge of the current body. The colour-id
 * wrappers convert the colour and pass on; the legacy kinds are translated in ax_AddEdgeOpt; both
 * families meet in ax_CreateEdgeOpt, which prepares the record, has a curve element made from it,
 * tries to recognise an analytic form and hands the curve to ax_creedg. That function allocates,
 * lists, numbers and indexes the edge and takes the curve last, so a failure before that leaves
 * the curve with its maker. A current body must be set beforehand. ax_AdaptEdgeToVuq is a separate
 * entry for edges that exist already.
 */
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// The codes of the edge functions themselves; codes of the list, index and curve steps are passed
// on unchanged beside them. Code 2 also stands for a given curve that cannot be used, not just for
// a failed allocation.
enum : int {
    AX_EDG_RC_NO_BODY = 1,
    AX_EDG_RC_ALLOCATE = 2,
    AX_EDG_RC_EXCEPTION = 99,
};

// These reach the caller of ax_CreateEdgeOpt unchanged, so 1 can mean a missing body or a failed
// point array, and 2 has several sources as well. The text given to ax_Fail tells them apart.
enum : int { AX_NURBS_RC_ARRAY = 1, AX_NURBS_RC_COORDS = 2, AX_NURBS_RC_BUILD = 3 };
enum : int { AX_WRAP_RC_COLOR = 11, AX_WRAP_RC_NEXT = 12 };
enum : int { AX_ANALYTIC_MODE_GENERAL = 2 };

// Compared with "greater than": the message in ax_creedg appears from debug level 6 on, and it is
// issued with that level, 5 + 1.
const int AX_DEBUG_LEVEL_ELEMENT_MESSAGES = 5;

// An id of 7 stays 7; 0 and -3 both become 0.
int32_t st_StoredId(int iId)
{
    return iId > 0 ? iId : 0;
}

// Owns a record built from arrays and frees it when the scope ends, on success as on failure. The
// curve element works on its own copy, so the built record is not needed afterwards. A record of
// the caller must not be put in here, or it would be freed under him.
struct st_Record {
    NW_CURVE* p = nullptr;
    ~st_Record() { nwFreNbs(&p); }
};

// The record from the arrays, control points widened to (x, y, z, w).
int ap_SetNurbsCurve(int nCoord, int iRational, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                     NW_CURVE** ppzCurve)
{
    static const char* const acName = "ap_SetNurbsCurve";
    // Checked before any point is read, because nCoord is also the stride through adPoint, which
    // must hold nPoint * nCoord values.
    if (nCoord < 2 || nCoord > 4)
        return ax_Fail(acName, AX_NURBS_RC_COORDS, "illegal number of coordinates");
    // An order of at least 1 and no fewer points than the order together give nPoint >= 1, so the
    // size computed below cannot come from a negative count.
    if (adKnot == nullptr || adPoint == nullptr || iOrder < 1 || nPoint < iOrder)
        return ax_Fail(acName, AX_NURBS_RC_BUILD, "nwStNURB");
    std::vector<double> vPoint;
    // Caught here so that lack of memory gives code 1; left to the guard of the caller it would
    // come out as 99.
    try {
        vPoint.resize(static_cast<size_t>(nPoint) * 4);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, AX_NURBS_RC_ARRAY, "ax_calloc");
    }
    // The source advances by nCoord and the target by 4. With nCoord 3, point 2 is read from
    // offset 6 and written to offset 8.
    for (int i = 0; i < nPoint; ++i) {
        const double* pd = adPoint + static_cast<size_t>(i) * nCoord;
        double* pz = vPoint.data() + static_cast<size_t>(i) * 4;
        if (nCoord == 4) {
            pz[0] = pd[0], pz[1] = pd[1], pz[2] = pd[2], pz[3] = pd[3];
        } else if (nCoord == 3 && iRational != 0) {
            // The third value is a weight, not a z: (5, 7, 0.5) becomes (5, 7, 0, 0.5). Any
            // rational flag other than 0 leads here, -1 included.
            pz[0] = pd[0], pz[1] = pd[1], pz[2] = 0.0, pz[3] = pd[2];
        } else if (nCoord == 3) {
            pz[0] = pd[0], pz[1] = pd[1], pz[2] = pd[2], pz[3] = 1.0;
        } else {
            // With two coordinates there is no room for a weight, so the rational flag has no
            // influence and the weight is 1.
            pz[0] = pd[0], pz[1] = pd[1], pz[2] = 0.0, pz[3] = 1.0;
        }
    }
    if (nwStNURB(iOrder, nPoint, vPoint.data(), adKnot, ppzCurve) != 0)
        return ax_Fail(acName, AX_NURBS_RC_BUILD, "nwStNURB");
    return 0;
}

// The flags on the record; the setters' results are not checked.
int ap_SetFlags(NW_CURVE* pzCurve, int iType, int iOpenClose, int iPlanar, int iRational, int nCoord)
{
    if (pzCurve == nullptr)
        return ax_Fail("ap_SetFlags", 1, "NULL pointer");
    // Two cases give dimension 2: x, y and weight, or plain x, y. So (rational 1, 3 coordinates)
    // gives 2, while (0, 3), (1, 4) and (-1, 3) give 3.
    const int iDim = (iRational == 1 && nCoord == 3) || (iRational == 0 && nCoord == 2) ? 2 : 3;
    // Starting values that stand if the model supplies no tolerances; the result of the call is
    // not looked at, so missing tolerances do not stop the flags from being set.
    double adTol[3] = {1e-6, 1e-12, 1e-3};
    ax_GetModelCalcTolerances(ax_GetModel(), adTol);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    ac_SetNbcType(pzCurve, iType);
    ac_SetNbcOpnCls(pzCurve, iOpenClose);
    ac_SetNbcPlnflg(pzCurve, iPlanar);
    // The dimension and rational form decide how the points are stored:
    // the library converts them with the flags.
    nwMdDmRtCp(&zTol, iDim, iRational, pzCurve);
    return 0;
}

// An edge of the current body that a failing step leaves: out of the list
// and the table, released.
void st_DropEdge(_AX_BODY* pzBody, AX_ELEMENT* pzEdge, bool bIndexed)
{
    // Both calls in this file pass false: entering the edge in the index table is the last step of
    // ax_creedg that can fail with a code, so a dropped edge is not in the table yet.
    if (bIndexed)
        ax_DeleteElementFromIndexTable(pzBody, pzEdge);
    // The list call needs a place for this value; it is not used. The edge leaves the list before
    // it is freed, so that the body's list does not keep a released element.
    int fEmpty = 0;
    ax_RemoveFromList(pzEdge, AX_LIST_BODY_EDGE, &fEmpty);
    AX_ELEMENT* pzFree = pzEdge;
    ax_FreeEdge(&pzFree);
}

// A curve element made here that no edge took: unlocked, it goes.
void st_DropCurve(AX_ELEMENT* pzCurve)
{
    // A curve that an edge already holds is left alone. The null test covers an edge made without
    // a curve, and an element that is no curve.
    KxmSmartPtr<mox::KxmBrepCurve> pz = vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurve);
    if (!pz.IsNull() && pz->GetEdge().IsNull())
        ax_UnlockElement(pz);
}

// The colour wrappers: 11 when the colour id cannot be converted, 12 when
// the next step fails (its code is not passed on).
template <class F>
int st_WithColor(const char* acName, int iColorId, F&& fnNext)
{
    AX_MATERIAL_COLOR zColor{};
    // An id the colour table does not hold (-1) converts to nothing either.
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
        return ax_Fail(acName, AX_WRAP_RC_COLOR, "ax_ConvertQox2ColorIdToMaterialColor");
    if (fnNext(zColor) != 0)
        return ax_Fail(acName, AX_WRAP_RC_NEXT, "next step");
    return 0;
}

// Kind and flags of the "Add" family.
int st_KindType(int iKind)
{
    // The default also takes the degenerate and the UV kind. What sets them apart travels
    // separately: ax_AddEdgeOpt passes a degenerate flag for the one and a changed coordinate
    // count for the other.
    switch (iKind) {
    case AX_EDGE_KIND_LINE: return NW_TYPE_LINE;
    case AX_EDGE_KIND_CIRCLE: return NW_TYPE_CIRCLE;
    case AX_EDGE_KIND_ELLIPSE: return NW_TYPE_ELLIPSE;
    case AX_EDGE_KIND_PARABOLA: return NW_TYPE_PARABOLA;
    case AX_EDGE_KIND_HYPERBOLA: return NW_TYPE_HYPERBOLA;
    default: return NW_TYPE_GENERAL;
    }
}

// The -1 is not equal to 1 but not 0 either, and later steps differ in which they test. A rational
// flag of 2 becomes -1: with 3 coordinates ap_SetNurbsCurve then reads the third value as a
// weight, and ap_SetFlags chooses dimension 3.
int st_Flag01(int i)
{
    return i == 0 || i == 1 ? i : -1;
}

} // namespace

// The order of the steps carries the cleanup: the curve is checked before anything is allocated,
// the edge is entered step by step with each failure undoing what came before, and the curve is
// attached after the last step that returns an error code.
int ax_creedg(int iId, AX_ELEMENT* pzCurve, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_creedg";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EDG_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, AX_EDG_RC_NO_BODY, "ax_GetCurrentBody");
        KxmSmartPtr<mox::KxmBrepCurve> pzC;
        if (pzCurve != nullptr) {
            pzC = vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurve);
            // A curve belongs to one edge at most, so one that has an edge already is refused
            // rather than shared.
            if (pzC.IsNull() || !pzC->GetEdge().IsNull())
                return ax_Fail(acName, AX_EDG_RC_ALLOCATE, "pzCurve is no free curve");
        }
        KxmSmartPtr<mox::KxmBrepEdge> pz;
        if (ax_AllocateEdge(&pz) != 0 || pz.IsNull())
            return ax_Fail(acName, AX_EDG_RC_ALLOCATE, "ax_AllocateEdge");
        // The handle and pz name the same element: the list and table functions take the handle,
        // the setters go through pz.
        AX_ELEMENT* pzEdge = vuq::st_HandleOf(pz);
        int iRc = ax_PushBack(pzEdge, pzBody, AX_LIST_BODY_EDGE);
        if (iRc != 0) {
            // The edge did not get into the list, so it is freed directly; st_DropEdge would first
            // try to take it out.
            AX_ELEMENT* pzFree = pzEdge;
            ax_FreeEdge(&pzFree);
            return ax_Fail(acName, iRc, "ax_PushBack");
        }
        // Joining the body numbers the edge from the comp rep's counter, so
        // the id is given afterwards.
        if ((iRc = ax_setidx(pzEdge, st_StoredId(iId))) != 0) {
            st_DropEdge(pzBody, pzEdge, false);
            return ax_Fail(acName, iRc, "ax_setidx");
        }
        pz->SetApproximationForVuqInternalUse(0);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        // Shows the id as it was passed: for -3 the text says -3, although the edge carries 0. The
        // fixed text and the longest 32-bit number take well under 64 characters.
        if (ax_GetDebugLevel() > AX_DEBUG_LEVEL_ELEMENT_MESSAGES) {
            char acText[64];
            std::snprintf(acText, sizeof(acText), "Success to add Edge as %" PRId32, static_cast<int32_t>(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_DEBUG_LEVEL_ELEMENT_MESSAGES + 1, acText);
        }
        // Comes after ax_setidx because the table is kept by id; the id must be final when the
        // edge is entered.
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzEdge)) != 0) {
            st_DropEdge(pzBody, pzEdge, false);
            return ax_Fail(acName, iRc, "ax_AddElementToIndexTable");
        }
        // The edge holds the curve from now on.
        if (!pzC.IsNull()) {
            // Attach first, unlock second. The lock keeps a new curve alive until an edge has it,
            // and unlocking a curve without an edge is how st_DropCurve disposes of one.
            pz->SetCurve(pzC);
            ax_UnlockElement(pzC);
        }
        if (ppzEdge != nullptr)
            *ppzEdge = pzEdge;
        // Slot 0 takes the overall count and slot 1 the count after it: with 5 at both reads they
        // become 5 and 6. This is done last, once the edge has its curve.
        pz->SetModifyCountsForVuqInternalUse(0, pz->GetOverallModifyCountForVuqInternalUse());
        pz->SetModifyCountsForVuqInternalUse(1, pz->GetOverallModifyCountForVuqInternalUse() + 1);
        return 0;
    });
}

// Runs in a fixed order: record, flags, curve element, analytic form, edge. Up to the curve
// element a failure needs no cleanup beyond zBuilt; after it, the failing branches must call
// st_DropCurve, because no edge holds the curve yet.
int ax_CreateEdgeOpt(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                     int iLineWidth, int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational,
                     int nCoord, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                     NW_CURVE* pzCurve, int bUnitScaling, int iAnalyticMode, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateEdgeOpt";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EDG_RC_EXCEPTION), [&] {
        _AX_BODY* pzBody = nullptr;
        // ax_creedg asks for the body again; asking here as well makes a missing body fail before
        // the caller's record is changed or a curve is made.
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, AX_EDG_RC_NO_BODY, "ax_GetCurrentBody");
        st_Record zBuilt;
        NW_CURVE* pzRecord = pzCurve;
        // A given record takes precedence and the arrays are then not read. With neither a record
        // nor a point count of 1 or more, pzRecord stays null and the edge is made without a
        // curve.
        if (pzRecord == nullptr && nPoint >= 1) {
            if (const int iRc = ap_SetNurbsCurve(nCoord, iRational, iOrder, nPoint, adKnot, adPoint, &zBuilt.p))
                return ax_Fail(acName, iRc, "ap_SetNurbsCurve");
            pzRecord = zBuilt.p;
        }
        AX_ELEMENT* pzCurveElement = nullptr;
        if (pzRecord != nullptr) {
            // Must precede making the curve, which copies the record together with its flags. It
            // also applies to a record of the caller, so iRational and nCoord have to describe
            // that record even though no arrays are used: 1 and 4 for a rational space curve, for
            // example.
            if (const int iRc = ap_SetFlags(pzRecord, iAnalyticType, iOpenClose, iPlanar, iRational, nCoord))
                return ax_Fail(acName, iRc, "ap_SetFlags");
            const int iRc = bUnitScaling != 0 ? ax_crecrv2(iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth,
                                                           iDegenerate, pzRecord, &pzCurveElement)
                                              : ax_CreateCurve2(iLayer, iDisplay, iPick, zColor, iLineType,
                                                                iLineWidth, iDegenerate, pzRecord, &pzCurveElement);
            if (iRc != 0)
                return ax_Fail(acName, iRc, bUnitScaling != 0 ? "ax_crecrv2" : "ax_CreateCurve2");
            if (iAnalyticMode != 0 && iDegenerate != 1) {
                KxmSmartPtr<mox::KxmBrepCurve> pzC = vuq::st_BrepAnyOf<mox::KxmBrepCurve>(pzCurveElement);
                double adTol[3] = {0.0, 0.0, 0.0};
                // Unlike in ap_SetFlags, missing tolerances are an error here, since the
                // recognition depends on them.
                if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) {
                    st_DropCurve(pzCurveElement);
                    return ax_Fail(acName, 2, "ax_GetTol");
                }
                // The recognition works on the record stored in the element. The caller's record
                // gets the flags above but not the analytic form found here.
                NW_CURVE* pzStored = pzC->GetGeometryPtr();
                // Remembers how many errors are on the stack, so that a failed recognition removes
                // just the entries it added and earlier ones survive.
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                if (gm_AttachAnalyticCurve(adTol, pzStored) != 0) {
                    // Not an analytic form: no failure.
                    erClearTo(nKeep);
                    // For a curve given as a circle but not recognised, mode 2 stores the general
                    // type, while another mode other than 0 leaves it marked as a circle.
                    ac_SetNbcType(pzStored, iAnalyticMode == AX_ANALYTIC_MODE_GENERAL ? NW_TYPE_GENERAL : iAnalyticType);
                }
            }
        }
        AX_ELEMENT* pzEdge = nullptr;
        // ax_creedg takes the curve over on success only; after a failure it is still free and is
        // dropped here.
        if (const int iRc = ax_creedg(iId, pzCurveElement, &pzEdge)) {
            st_DropCurve(pzCurveElement);
            return ax_Fail(acName, iRc, "ax_creedg");
        }
        if (ppzEdge != nullptr)
            *ppzEdge = pzEdge;
        return 0;
    });
}

int ax_CreateEdge3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                   int iLineWidth, int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational,
                   int nCoord, int iOrder, int nPoint, const double* adKnot, const double* adPoint,
                   NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iAnalyticType, iDegenerate,
                            iOpenClose, iPlanar, iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, 0,
                            AX_ANALYTIC_MODE_GENERAL, ppzEdge);
}

int ax_CreateEdge2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                   int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational, int nCoord,
                   int iOrder, int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve,
                   AX_ELEMENT** ppzEdge)
{
    // The detailed code of ax_CreateEdge3 does not get through: a bad coordinate count, 2 there,
    // arrives at the caller as 12.
    return st_WithColor("ax_CreateEdge2", iColorId, [&](AX_MATERIAL_COLOR zColor) {
        return ax_CreateEdge3(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iAnalyticType, iDegenerate,
                              iOpenClose, iPlanar, iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve,
                              ppzEdge);
    });
}

int ax_CreateEdge(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth,
                  int iAnalyticType, int iDegenerate, int iOpenClose, int iPlanar, int iRational, int nCoord,
                  int iOrder, int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve,
                  AX_ELEMENT** ppzEdge)
{
    // Calls the core directly instead of going through ax_CreateEdge2, because that path has unit
    // scaling fixed at 0.
    return st_WithColor("ax_CreateEdge", iColorId, [&](AX_MATERIAL_COLOR zColor) {
        return ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iAnalyticType,
                                iDegenerate, iOpenClose, iPlanar, iRational, nCoord, iOrder, nPoint, adKnot, adPoint,
                                pzCurve, 1, AX_ANALYTIC_MODE_GENERAL, ppzEdge);
    });
}

int ax_AddEdgeOpt(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                  int iLineWidth, int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder,
                  int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, int bLegacyUnit,
                  int iAnalyticMode, AX_ELEMENT** ppzEdge)
{
    const int iType = st_KindType(iKind);
    // Besides marking the curve, this flag makes ax_CreateEdgeOpt skip the analytic recognition,
    // whatever iAnalyticMode says.
    const int iDegenerate = iKind == AX_EDGE_KIND_DEGENERATE ? 1 : 0;
    const int iClose = iOpenClose >= 0 && iOpenClose <= 2 ? iOpenClose : -1;
    const int iPlanarFlag = st_Flag01(iPlanar), iRationalFlag = st_Flag01(iRational);
    // A UV edge goes past this branch even with bLegacyUnit set, so its coordinates are stored
    // unscaled.
    if (bLegacyUnit != 0 && iKind != AX_EDGE_KIND_UV)
        return ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iType, iDegenerate,
                                iClose, iPlanarFlag, iRationalFlag, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve,
                                1, iAnalyticMode, ppzEdge);
    // For a UV edge the caller's nCoord is ignored. Rational 0 gives 2 values per point, stored as
    // (u, v, 0, 1); rational 1 gives 3, stored as (u, v, 0, w). Both come out with dimension 2 in
    // ap_SetFlags. The unfiltered iRational is tested, so 2 also gives 3 values.
    const int nUsed = iKind == AX_EDGE_KIND_UV ? (iRational == 0 ? 2 : 3) : nCoord;
    return ax_CreateEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iType, iDegenerate, iClose,
                            iPlanarFlag, iRationalFlag, nUsed, iOrder, nPoint, adKnot, adPoint, pzCurve, 0,
                            iAnalyticMode, ppzEdge);
}

int ax_AddEdge3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType,
                int iLineWidth, int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder,
                int nPoint, const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return ax_AddEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                         iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, 0, AX_ANALYTIC_MODE_GENERAL,
                         ppzEdge);
}

int ax_AddEdge2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
                int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
                const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return st_WithColor("ax_AddEdge2", iColorId, [&](AX_MATERIAL_COLOR zColor) {
        return ax_AddEdge3(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                           iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, ppzEdge);
    });
}

// The same as ax_AddEdge2, with no scaling. This differs from the "Create" family, where the name
// without a number scales and the one with 2 does not.
int ax_AddEdge(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
               int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
               const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return ax_AddEdge2(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                       iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, ppzEdge);
}

// The counterpart of ax_AddEdge3 with bLegacyUnit 1, which is the one difference between the two.
int ax_addedg3(int iId, int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
               int iKind, int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint,
               const double* adKnot, const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return ax_AddEdgeOpt(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                         iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, 1, AX_ANALYTIC_MODE_GENERAL,
                         ppzEdge);
}

int ax_addedg2(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
               int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
               const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return st_WithColor("ax_addedg2", iColorId, [&](AX_MATERIAL_COLOR zColor) {
        return ax_addedg3(iId, iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                          iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, ppzEdge);
    });
}

// Adds nothing to ax_addedg2, so a failure is reported under that name, with code 11 or 12.
int ax_addedg(int iId, int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iKind,
              int iOpenClose, int iPlanar, int iRational, int nCoord, int iOrder, int nPoint, const double* adKnot,
              const double* adPoint, NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return ax_addedg2(iId, iLayer, iDisplay, iPick, iColorId, iLineType, iLineWidth, iKind, iOpenClose, iPlanar,
                      iRational, nCoord, iOrder, nPoint, adKnot, adPoint, pzCurve, ppzEdge);
}

// Does the part of ax_creedg that an existing edge still lacks. The body it belongs to must be the
// current one, since the index table of the current body receives it. On failure the edge is not
// freed, and an id already set is not taken back.
int ax_AdaptEdgeToVuq(const KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, int iId)
{
    static const char* const acName = "ax_AdaptEdgeToVuq";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EDG_RC_EXCEPTION), [&] {
        // Null takes code 1 here, so a missing current body is 2, not 1 as in the functions that
        // create edges.
        if (pzEdge.IsNull())
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "ax_GetCurrentBody");
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzEdge);
        int iRc = ax_setidx(pzHandle, st_StoredId(iId));
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_setidx");
        if ((iRc = ax_AddElementToIndexTable(pzBody, pzHandle)) != 0)
            return ax_Fail(acName, iRc, "ax_AddElementToIndexTable");
        // The same two counter values that ax_creedg gives a new edge, set once the edge is in the
        // table.
        pzEdge->SetModifyCountsForVuqInternalUse(0, pzEdge->GetOverallModifyCountForVuqInternalUse());
        pzEdge->SetModifyCountsForVuqInternalUse(1, pzEdge->GetOverallModifyCountForVuqInternalUse() + 1);
        return 0;
    });
}
