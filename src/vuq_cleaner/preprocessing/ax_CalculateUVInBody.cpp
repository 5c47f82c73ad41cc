/*
 * Calculates the UV curves of the faces of one body, or of the model's loaded bodies, and then
 * evens out the face-use senses of the shells. The public functions pack their arguments into an
 * option record, which st_CheckOneBody hands down to the face routine. There the faces are
 * selected, calculated in passes and, if asked, given their loop directions. The model's UV
 * routine is shared state: it is swapped only inside st_CheckOneBody, which restores it on
 * leaving. Trouble with a single face is recorded and the face set aside, while errors raised
 * inside a guarded function end in its code 99.
 */
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/uv/uvMkPCr2.h"

#include <set>
#include <utility>
#include <vector>

namespace {

const char* const FACES_NAME = "st_CreateUVCurveOnFaces";
const int NUM_PASS = 3;
// With a fit tolerance of 0.001 the three passes use 0.001, 0.0017 and 0.00289.
const double PASS_TOL_FACTOR = 1.7;
const int FACE_CREATE_STATUS_SKIP = 3;
const int UVC_GEOMETRY_NURBS = 1;

// A null handle gives a null smart pointer, so callers need one IsNull test after the cast and
// none before it.
template <class T>
mox::KxmSmartPtr<T> st_ObjectOf(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<T> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

// The way back from st_ObjectOf: an element handle is the address of the object's header.
template <class T>
AX_ELEMENT* st_HandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// 0 with the list; the list function's code otherwise.
int st_List(AX_ELEMENT* pParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iList, &n, &ap);
    // Cleared before the code is looked at, so a failed read leaves the caller an empty list and
    // not the previous one.
    pv->clear();
    if (iRc == 0 && ap != nullptr)
        pv->assign(ap, ap + n);
    // ax_free wants the address of a void pointer, hence the copy. It runs on the failure path
    // too.
    void* p = ap;
    ax_free(&p);
    return iRc;
}

// A UV curve is degenerate when its edge is: a curve flagged degenerate,
// or none at all.
bool st_IsUvcDegenerate(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
    const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve =
        pzEdge.IsNull() ? mox::KxmSmartPtr<mox::KxmBrepCurve>() : pzEdge->GetCurve();
    return pzCurve.IsNull() || pzCurve->GetDegenerateForVuqInternalUse() == 1;
}

// The switch is tested before the output pointer, and *pfMust is written only when both are
// accepted. A refused call therefore leaves the caller's flag as it was.
int st_CheckMustArguments(const AX_UV_CALC_OPTION* pzOption, int iSwitch, int* pfMust, const char* acName)
{
    if (pzOption == nullptr || pzOption->fSwitch != iSwitch)
        return ax_Fail(acName, 1, "Illegal value for fSwitch");
    if (pfMust == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    *pfMust = 0;
    return 0;
}

// A failing check raises instead of returning a code, so this may be called only under a guard, as
// st_CreateUVCurveOnFaces does.
bool st_IsPreciseUvSet(AX_ELEMENT* pFace)
{
    int fSet = 0;
    if (ax_CheckPreciseUVCurveIsSet(pFace, &fSet) != 0)
        AX_RAISE("ax_CheckPreciseUVCurveIsSet");
    return fSet != 0;
}

// The model's UV-calculation routine as it was, put back on every path.
class st_KeepFncUvCalc {
public:
    st_KeepFncUvCalc() : m_pfSaved(ax_GetFncUvCalc(ax_GetModel())) {}
    // The current model is asked for again here, so it must still be the one the constructor read
    // from.
    ~st_KeepFncUvCalc() { ax_SetFncUvCalc(ax_GetModel(), m_pfSaved); }
    // A copy would put the routine back a second time, at the end of its own life.
    st_KeepFncUvCalc(const st_KeepFncUvCalc&) = delete;
    st_KeepFncUvCalc& operator=(const st_KeepFncUvCalc&) = delete;

private:
    AX_UV_CALC_FUNC m_pfSaved;
};

// Fits st_CheckOneBody to the signature of the body walk. The integer is the address of the
// caller's option record, which has to live until the walk returns.
int st_CheckOneBodyVisitor(AX_ELEMENT* pBody, int64_t lData)
{
    return st_CheckOneBody(reinterpret_cast<_AX_BODY*>(pBody), reinterpret_cast<const AX_UV_CALC_OPTION*>(lData));
}

// The face-use senses of one shell made consistent, without unstitching.
int st_CheckShellSense(AX_ELEMENT* pShell, int64_t lSense)
{
    return ax_CheckTFaceSenseInShell2(pShell, static_cast<int>(lSense), 0);
}

// Only the upper end is limited: 5 becomes 2, while 1 and negative values pass unchanged.
int32_t st_Clamp2(int32_t i)
{
    return i > 2 ? 2 : i;
}

} // namespace

AX_UV_CALC_FUNC st_UvCalcFuncBySwitch()
{
    int iNonRational = 0, iLimitOrder = 0, iResetBad = 0;
    ax_GetSwitch(AX_SW_MAKE_UV_NON_RATIONAL, &iNonRational);
    ax_GetSwitch(AX_SW_LMT_UVC_ORD, &iLimitOrder);
    ax_GetSwitch(AX_SW_RESET_BAD_UVC, &iResetBad);
    // Tested first, so these two switches win over the bad-curve bit when both ask for a builder.
    if (iNonRational == 1 || iLimitOrder != 0)
        return uvMkPCr2NoRat;
    // Only this one bit counts: 0x21 contains it, 0x1f does not.
    if ((iResetBad & 0x20) != 0)
        return uvMkPCr2KntTest;
    return uvMkPCr2NoRetry;
}

// Selects a face when its outer loop has at least one degenerate UV curve; inner loops are not
// looked at.
int st_MustCalcUvcDegen(AX_ELEMENT* pFace, const AX_UV_CALC_OPTION* pzOption, int* pfMust)
{
    static const char* const acName = "st_MustCalcUvcDegen";
    if (const int iRc = st_CheckMustArguments(pzOption, AX_UV_CALC_DEGENERATE_OUTER_LOOP, pfMust, acName))
        return iRc;
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_ObjectOf<mox::KxmBrepFace>(pFace);
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur =
        pzFace.IsNull() ? mox::KxmSmartPtr<mox::KxmBrepTSurface>() : pzFace->GetTSurface();
    if (pzTSur.IsNull())
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    // The test is more than a query: this step works on the trimmed surface before the loop is
    // read, whether or not the face is selected in the end.
    if (const int iRc = ax_CreateDgnCrvOnSurface(pzOption->tol, st_HandleOf(pzTSur)))
        return ax_Fail(acName, 12, "ax_CreateDgnCrvOnSurface");
    const mox::KxmSmartPtr<mox::KxmBrepLoop> pzOuter = pzFace->GetOuterLoop();
    // A face without an outer loop is no failure: the result is 0 and *pfMust stays 0, so the face
    // is not selected.
    if (pzOuter.IsNull()) {
        ax_ErrorClear(acName, 0, "ax_GetFaceOuterLoop", __FILE__, __LINE__);
        return 0;
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (st_List(st_HandleOf(pzOuter), AX_LIST_LOOP_UVC, &vUvc) != 0)
        return ax_Fail(acName, 22, "ax_GetAllElement");
    // The first degenerate curve settles the answer, so the walk stops there.
    for (AX_ELEMENT* pUvc : vUvc) {
        const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_ObjectOf<mox::KxmBrepTEdge>(pUvc);
        if (pzUvc.IsNull())
            return ax_Fail(acName, 23, "ax_CheckUvcDegen");
        if (st_IsUvcDegenerate(pzUvc)) {
            *pfMust = 1;
            break;
        }
    }
    return 0;
}

// Selects a face by the form code of its NURBS surface alone; its loops and present UV curves play
// no part.
int st_MustCalcUvcGeneral(AX_ELEMENT* pFace, const AX_UV_CALC_OPTION* pzOption, int* pfMust)
{
    static const char* const acName = "st_MustCalcUvcGeneral";
    if (const int iRc = st_CheckMustArguments(pzOption, AX_UV_CALC_GENERAL_SURFACE, pfMust, acName))
        return iRc;
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_ObjectOf<mox::KxmBrepFace>(pFace);
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur =
        pzFace.IsNull() ? mox::KxmSmartPtr<mox::KxmBrepTSurface>() : pzFace->GetTSurface();
    if (pzTSur.IsNull())
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    const NF_SURFACE* pzNurbs = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
    // A trimmed surface without a surface and a surface without a NURBS record both end here with
    // code 12.
    if (pzNurbs == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    int iType = -1;
    if (ac_GetNbfType(pzNurbs, &iType) != 0)
        return ax_Fail(acName, 21, "ac_GetNbfType");
    // Free-form, revolved, tabulated and helical surfaces (and those
    // without form) carry UV curves that must be made; the analytic ones
    // do not.
    *pfMust = (iType == -1 || iType == 0 || iType == 6 || iType == 7 || iType == 9) ? 1 : 0;
    return 0;
}

// Moves only the loop's starting point; the ring order stays. With four UV curves, the first
// without geometry and the second degenerate, the loop then starts at the third.
int st_AvoidLoopStartingAtNo2DGeomUvc(AX_ELEMENT* pLoop, int* pfChanged)
{
    static const char* const acName = "st_AvoidLoopStartingAtNo2DGeomUvc";
    std::vector<AX_ELEMENT*> vUvc;
    if (st_List(pLoop, AX_LIST_LOOP_UVC, &vUvc) != 0)
        return ax_Fail(acName, 1, "ax_GetLoopAllUVc");
    // A loop with one UV curve has no other place to start.
    if (vUvc.size() < 2)
        return 0;
    std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vpzUvc;
    for (AX_ELEMENT* p : vUvc)
        vpzUvc.push_back(st_ObjectOf<mox::KxmBrepTEdge>(p));
    const auto& pzLast = vpzUvc.back();
    if (pzLast.IsNull())
        return ax_Fail(acName, 11, "ax_GetUvcCurveDegenFlag");
    // In the ring the last curve comes just before the first. Unless it is non-degenerate and has
    // geometry, the loop is left alone.
    if (st_IsUvcDegenerate(pzLast) || pzLast->GetGeometryStatusForVuqInternalUse() != UVC_GEOMETRY_NURBS)
        return 0;
    if (vpzUvc.front().IsNull())
        return ax_Fail(acName, 21, "ax_GetUvcGeomStatus");
    if (vpzUvc.front()->GetGeometryStatusForVuqInternalUse() == UVC_GEOMETRY_NURBS)
        return 0;
    // The last curve has already passed both tests below, so the walk finds a new start there at
    // the latest, unless a gap stops it earlier.
    for (size_t i = 1; i < vpzUvc.size(); ++i) {
        if (vpzUvc[i].IsNull())
            return ax_Fail(acName, 21, "ax_GetUvcGeomStatus");
        // A second curve without geometry ends the search with the loop unchanged, even if usable
        // curves follow.
        if (vpzUvc[i]->GetGeometryStatusForVuqInternalUse() != UVC_GEOMETRY_NURBS)
            return 0;
        if (st_IsUvcDegenerate(vpzUvc[i]))
            continue;
        if (ax_SetFirstElement(pLoop, AX_LIST_LOOP_UVC, vUvc[i]) != 0)
            return ax_Fail(acName, 31, "ax_SetFirstElement");
        // The flag is only ever set, never cleared. Callers start it at 0, and it then gathers the
        // answer over several loops.
        if (pfChanged != nullptr)
            *pfChanged = 1;
        return 0;
    }
    return 0;
}

// Stops at the first failing loop; loops already given a new start keep it.
int st_AvoidFaceAllLoopStartingAtNo2DGeomUvc(AX_ELEMENT* pFace, int* pfChanged)
{
    std::vector<AX_ELEMENT*> vLoop;
    if (st_List(pFace, AX_LIST_FACE_LOOP, &vLoop) != 0)
        return ax_Fail("st_AvoidFaceAllLoopStartingAtNo2DGeomUvc", 1, "ax_GetAllElement");
    for (AX_ELEMENT* pLoop : vLoop)
        if (const int iRc = st_AvoidLoopStartingAtNo2DGeomUvc(pLoop, pfChanged))
            return iRc;
    return 0;
}

// Works in three stages: selection, up to three calculation passes, and loop directions. A face
// leaves the work list by succeeding or by entering the excluded set. The result is 0 even when
// faces failed, and 99 when an error was raised.
int st_CreateUVCurveOnFaces(int nFace, AX_ELEMENT** apFace, const AX_UV_CALC_OPTION* pzOption)
{
    return KXU_GUARD_RC(FACES_NAME, 99, [&] {
        AX_CHECK(pzOption != 0);
        // An empty face list may come with a null array.
        AX_CHECK(nFace == 0 || apFace != 0);
        const bool bKeepCurrentUv = ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1;
        // Collects the faces that were not selected or were given up. Loop-direction mode 2 skips
        // them.
        std::set<AX_ELEMENT*> setExcluded;
        // Each face carries its own fit tolerance, because only faces whose fit failed get a
        // larger one in the next pass.
        std::vector<std::pair<AX_ELEMENT*, double>> vWork;

        // Selection.
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pFace = apFace[i];
            // Asked before the selection tests, so a face whose precise UV curves are to be kept
            // is not touched by them either.
            if (bKeepCurrentUv && st_IsPreciseUvSet(pFace)) {
                setExcluded.insert(pFace);
                continue;
            }
            int fMust = 0;
            int iRc = 0;
            const char* acTest = nullptr;
            switch (pzOption->fSwitch) {
            case AX_UV_CALC_ALL_FACES:
                fMust = 1;
                break;
            case AX_UV_CALC_DEGENERATE_OUTER_LOOP:
                acTest = "st_MustCalcUvcDegen";
                iRc = st_MustCalcUvcDegen(pFace, pzOption, &fMust);
                break;
            case AX_UV_CALC_GENERAL_SURFACE:
                acTest = "st_MustCalcUvcGeneral";
                iRc = st_MustCalcUvcGeneral(pFace, pzOption, &fMust);
                break;
            // Any other switch value leaves fMust at 0 and so excludes the face. Callers can use
            // that to run only the steps that follow the calculation.
            default:
                break;
            }
            if (iRc != 0)
                ax_ErrorClear(FACES_NAME, iRc, acTest, __FILE__, __LINE__);
            // A selection test that fails counts as "not selected": the face is set aside and the
            // remaining ones go on.
            if (iRc != 0 || !fMust)
                setExcluded.insert(pFace);
            else
                vWork.emplace_back(pFace, pzOption->tol[2]);
        }

        // Passes with a growing fit tolerance.
        for (int iPass = 0; iPass < NUM_PASS && !vWork.empty(); ++iPass) {
            const size_t n = vWork.size();
            // The calculation takes parallel arrays, so index i means the same face in all four
            // until the end of the pass.
            std::vector<AX_ELEMENT*> vFace(n);
            std::vector<double> vdTol(n);
            std::vector<int32_t> viId(n);
            std::vector<char> vcDone(n, 0);
            for (size_t i = 0; i < n; ++i) {
                vFace[i] = vWork[i].first;
                vdTol[i] = vWork[i].second;
                // The id must be read before the calculation, because afterwards the handle may no
                // longer belong to the face.
                if (ax_getidx(vFace[i], &viId[i]) != 0)
                    AX_RAISE("ax_getidx");
            }
            if (ax_CreateUVCurveOnFaces(pzOption->tol, pzOption->keepFncUvCalc, pzOption->uvOption,
                                        static_cast<int>(n), vFace.data(), vdTol.data(), vcDone.data()) != 0)
                AX_RAISE("ax_CreateUVCurveOnFaces");
            std::vector<std::pair<AX_ELEMENT*, double>> vNext;
            for (size_t i = 0; i < n; ++i) {
                AX_ELEMENT* pFace = vFace[i];
                // The done flag decides only when the model's routine was not kept. With
                // keepFncUvCalc 1 the face goes on to the tests below, and the presence of precise
                // UV curves decides.
                if (!vcDone[i] && pzOption->keepFncUvCalc == 0) {
                    setExcluded.insert(pFace);
                    continue;
                }
                // The calculation may have replaced the face. Ids are unique
                // only within a body: it is looked for in the current body,
                // whichever bodies switch 116 CHECK_ALL_INDEX has other
                // lookups search.
                AX_ELEMENT* pFound = nullptr;
                const int iFound = ax_SearchElementById(0, static_cast<char>(AX_TYPE_FACE), viId[i], &pFound);
                // The handle is compared before it is used as an object. If the id now leads to
                // another face, or to none, the old handle serves only as a key of the excluded
                // set.
                if (iFound != 0 || pFound != pFace) {
                    ax_ErrorClear(FACES_NAME, iFound, "failed to calculate UV", __FILE__, __LINE__);
                    setExcluded.insert(pFace);
                    continue;
                }
                const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_ObjectOf<mox::KxmBrepFace>(pFace);
                if (pzFace.IsNull())
                    AX_RAISE("ax_GetFaceCreateStatus");
                if (pzFace->GetCreateStatusForVuqInternalUse() == FACE_CREATE_STATUS_SKIP) {
                    setExcluded.insert(pFace);
                    continue;
                }
                // A face with precise UV curves is finished here: it leaves the work list without
                // being excluded, apart from the one repeat below.
                if (st_IsPreciseUvSet(pFace)) {
                    const int iClose = ax_cluvfc2(pFace, pzOption->uvOption);
                    if (iClose != 0)
                        ax_ErrorClear(FACES_NAME, iClose, "ax_cluvfc2", __FILE__, __LINE__);
                    // A negative closing result in the first pass may come from where a loop
                    // starts. The face is repeated only if a start really moved, and limiting this
                    // to pass 0 keeps it to one repeat.
                    if (iClose < 0 && iPass == 0) {
                        int fChanged = 0;
                        st_AvoidFaceAllLoopStartingAtNo2DGeomUvc(pFace, &fChanged);
                        // The tolerance stays the same, since the fit itself succeeded.
                        if (fChanged)
                            vNext.emplace_back(pFace, vdTol[i]);
                    }
                } else if (iPass < NUM_PASS - 1) {
                    // The factor applies to the face's last tolerance, so it builds up: 0.001,
                    // 0.0017, 0.00289.
                    vNext.emplace_back(pFace, vdTol[i] * PASS_TOL_FACTOR);
                } else {
                    // Still no curves after the third pass, so the face is given up.
                    setExcluded.insert(pFace);
                }
            }
            vWork.swap(vNext);
        }

        // Loop directions.
        if (pzOption->loopDirMode == 1 || pzOption->loopDirMode == 2) {
            // Goes through the caller's array, because the work list has been used up by now. Mode
            // 1 adjusts excluded faces as well.
            for (int i = 0; i < nFace; ++i) {
                if (pzOption->loopDirMode == 2 && setExcluded.count(apFace[i]) != 0)
                    continue;
                // A failed adjustment is recorded and does not change the result.
                if (const int iRc = ax_AdjustLoopDirection(apFace[i], pzOption->maintainFaceDir, nullptr))
                    ax_ErrorClear(FACES_NAME, iRc, "ax_AdjustLoopDirection", __FILE__, __LINE__);
            }
        }
        return 0;
    });
}

int st_CreateUVCurveInBody(_AX_BODY* pzBody, const AX_UV_CALC_OPTION* pzOption)
{
    return KXU_GUARD_RC("st_CreateUVCurveInBody", 99, [&] {
        int nFace = 0;
        AX_ELEMENT** apFace = nullptr;
        if (ax_GetAllFaceInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), &nFace, &apFace) != 0)
            AX_RAISE("ax_GetAllFaceInBody");
        // Copied first so that the C array can be freed before the calculation, which might leave
        // by an exception. A null array gives an empty list.
        const std::vector<AX_ELEMENT*> vFace(apFace, apFace + (apFace != nullptr ? nFace : 0));
        void* p = apFace;
        ax_free(&p);
        // The cast only fits the parameter type; the callee reads the array and does not write to
        // it.
        return st_CreateUVCurveOnFaces(static_cast<int>(vFace.size()), const_cast<AX_ELEMENT**>(vFace.data()),
                                       pzOption);
    });
}

int st_CheckOneBody(_AX_BODY* pzBody, const AX_UV_CALC_OPTION* pzOption)
{
    static const char* const acName = "st_CheckOneBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzOption != 0);
        // The model's routine is put back whatever happens.
        const st_KeepFncUvCalc zKeep;
        // The keeper above has to be constructed first, or it would save the replacement as the
        // model's routine.
        if (pzOption->keepFncUvCalc == 0)
            ax_SetFncUvCalc(ax_GetModel(), st_UvCalcFuncBySwitch());
        if (st_CreateUVCurveInBody(pzBody, pzOption) != 0)
            return ax_Fail(acName, 11, "st_CreateUVCurveInBody");
        const int32_t iSense = pzOption->checkTFaceSense;
        // The sense travels by value in the integer, not as an address. The step also runs when no
        // face was selected.
        if (ax_DoForAllWithDataPB(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_SHELL, st_CheckShellSense, 0,
                                  static_cast<int64_t>(iSense), 0, 100) != 0)
            return ax_Fail(acName, 12, "ax_DoForAllWithDataPB");
        return 0;
    });
}

int ax_CalculateUVInBody2(_AX_BODY* pzBody, int32_t fSwitch, int32_t loopDirMode, int32_t maintainFaceDir,
                          int32_t checkTFaceSense, int32_t uvOption)
{
    // The record starts with loopDirMode and then fSwitch, the reverse of the parameter order.
    // Both are integers, so a mix-up would compile. The third value, 1, keeps the model's UV
    // routine.
    AX_UV_CALC_OPTION zOption = {loopDirMode, fSwitch, 1, maintainFaceDir, st_Clamp2(checkTFaceSense), uvOption,
                                 {0.0, 0.0, 0.0}};
    ax_GetTol(zOption.tol);
    return st_CheckOneBody(pzBody, &zOption);
}

int ax_CalculateUVInBody(_AX_BODY* pzBody, int32_t fSwitch, int32_t loopDirMode, int32_t maintainFaceDir,
                         int32_t checkTFaceSense)
{
    return ax_CalculateUVInBody2(pzBody, fSwitch, loopDirMode, maintainFaceDir, checkTFaceSense, 0);
}

int ax_cluval2(int32_t fSwitch, int32_t loopDirMode, int32_t keepFncUvCalc)
{
    static const char* const acName = "ax_cluval2";
    int iMaintain = 0, iSense = 0;
    ax_GetSwitch(AX_SW_MAINTAIN_FACE_DIR, &iMaintain);
    ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, &iSense);
    // Maintaining the face direction and the sense mode come from switches here, whereas the
    // single-body functions take them as arguments.
    AX_UV_CALC_OPTION zOption = {loopDirMode, fSwitch, keepFncUvCalc, iMaintain, st_Clamp2(iSense), 0,
                                 {0.0, 0.0, 0.0}};
    if (const int iRc = ax_GetTol(zOption.tol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    // The option record lies on this stack frame and is passed by address, which works because the
    // walk is over before the function returns.
    if (const int iRc = ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckOneBodyVisitor, 0,
                                                             reinterpret_cast<int64_t>(&zOption)))
        return ax_Fail(acName, iRc, "ax_DoForAllLoadedBodyInModelWithData");
    return 0;
}

int ax_cluval(int32_t fSwitch)
{
    return ax_cluval2(fSwitch, 1, 1);
}
