/*
 * Heals a body's faces in two passes over one array sorted by surface kind. A preparing loop first
 * settles for every face whether it may change, registers infinite planes and, if switched on,
 * tests for self-intersection, so all of this is known before any geometry is touched. The first
 * pass then heals planes, analytic and trimmed faces, and the second heals the faces bounded by
 * their surface's sides. One set of marks is handed to every healer and carries what was done to
 * an edge from face to face. The first failure ends the run with a code that names the callee's
 * result and the site.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHealAl.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_InfinitePlaneForms.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_SortFacesBySurfaceKind.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

namespace {

constexpr const char* kName = "mkHealAl";

// The sites of mkHealAl's composite codes.
enum : int {
    SITE_ALLOC = 1,
    SITE_MAX_FACE = 2,
    SITE_MAX_EDGE = 3,
    SITE_MAX_TSUR = 4,
    SITE_COLLECT = 5,
    SITE_CLASSIFY = 6,
    SITE_PLANE = 7,
    SITE_ANALYTIC = 8,
    SITE_TRIMMED = 9,
    SITE_TRIMMED_SIDES = 10,
    SITE_FULL_BOUNDARY = 11,
    SITE_NURBS_TOL = 12,
    SITE_INFINITE_PLANE = 13,
    SITE_FREE_EDGE = 14,
    SITE_MODEL_TOL = 15,
    SITE_SURFACE = 16,
    SITE_FORBID = 17,
};

// The site fills the last two digits, so sites must stay below 100: code 3 from st_CollectFaces at
// site 5 becomes 305.
int Fail(int iCallee, int iSite, const char* acCallee)
{
    return ax_Fail(kName, gr_ComposeCode(iCallee, 100, iSite), acCallee);
}

// One face with what the preparing loop found out about it. bSelfInt stays 0 for forbidden faces,
// for infinite planes and whenever the test is switched off.
struct FaceToHeal {
    AX_ELEMENT* pzFace = nullptr;
    int16_t sKind = 0;
    bool bForbid = false;
    int bSelfInt = 0;
};

// The body's faces in its face-list order. 0; 1 an allocation, 2 the
// count, 3 the first, 4 a next face.
int st_CollectFaces(_AX_BODY* pzBody, std::vector<AX_ELEMENT*>* pv)
{
    int nFace = 0;
    if (ax_GetBodyFaceNum(pzBody, &nFace) != 0)
        return 2;
    if (nFace <= 0)
        return 0;
    // With the room reserved and the loop below bounded by nFace, push_back does not have to
    // allocate, so this is the one place where memory can run out.
    try {
        pv->reserve(static_cast<size_t>(nFace));
    } catch (const std::bad_alloc&) {
        return 1;
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetFirstElement(pzBody, AX_LIST_BODY_FACE, &pzFace) != 0)
        return 3;
    // Ends at a null element, at the counted number or on coming back to the first face, so
    // neither an open nor a ring-shaped list is walked twice.
    while (pzFace != nullptr && pv->size() < static_cast<size_t>(nFace)) {
        pv->push_back(pzFace);
        if (ax_GetNextElement(pzFace, AX_LIST_BODY_FACE, &pzFace) != 0)
            return 4;
        if (pzFace == pv->front())
            break;
    }
    return 0;
}

// Whether the face's surface meets itself, asked only of faces with a free
// edge; a test that fails counts as meeting. 0 or the composite code.
int st_SelfIntersectionFlag(const double adTol[3], AX_ELEMENT* pzFace, int* pbSelfInt)
{
    *pbSelfInt = 0;
    int bFree = 0;
    if (const int iRc = ax_IsExistFreeEdgeInFace(pzFace, 0, &bFree))
        return Fail(iRc, SITE_FREE_EDGE, "ax_IsExistFreeEdgeInFace");
    if (bFree == 0)
        return 0;
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return Fail(iRc, SITE_MODEL_TOL, "ax_GetTolByIndex");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return Fail(iRc != 0 ? iRc : 1, SITE_SURFACE, "ax_GetFaceSurfGeometryPtr");
    // A failed test is turned into an answer, not an error, so the error stack is cut back to its
    // depth before the call.
    int32_t nStack = 0;
    erGetNum(&nStack);
    int bFound = 0;
    if (gm_CheckSelfIntSurf2(adTol, dTol0, pzSurface, &bFound, nullptr) != 0) {
        erClearTo(nStack);
        bFound = 1;
    }
    *pbSelfInt = bFound != 0 ? 1 : 0;
    return 0;
}

void st_ShowFace(int i, AX_ELEMENT* pzFace)
{
    if (ax_GetDebugLevel() <= 5)
        return;
    int32_t iId = -1;
    ax_getidx(pzFace, &iId);
    char acText[64];
    std::snprintf(acText, sizeof acText, "Checking Face[%d], ID=[%d]", i, static_cast<int>(iId));
    ax_ShowMessageString(AX_MESSAGE_STATUS, 6, acText);
}

int st_HealAllFaces(const double adTol[3], _AX_BODY* pzBody, int iMode)
{
    // Has to stand before nfSetTol, so that the thread's former tolerances are the ones put back
    // on every way out.
    NfThreadTolGuard zTolGuard;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (const int iRc = nfSetTol(adPair, adTol[2]))
        return Fail(iRc, SITE_NURBS_TOL, "nfSetTol");

    int32_t iMaxFace = 0, iMaxTSur = 0, iMaxEdge = 0;
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFace))
        return Fail(iRc, SITE_MAX_FACE, "ax_mxfcid2");
    if (iMaxFace <= 0)
        return 0;
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_TSUR, &iMaxTSur))
        return Fail(iRc, SITE_MAX_TSUR, "ax_mxtsid2");
    if (const int iRc = ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdge))
        return Fail(iRc, SITE_MAX_EDGE, "ax_mxegid2");
    // Must outlive both passes: an edge healed from one face is skipped when its other face comes
    // up, because its mark is no longer 0.
    MkHelMarks zMarks(pzBody);
    if (zMarks.Grow() != 0)
        return Fail(1, SITE_ALLOC, "ax_calloc");

    std::vector<AX_ELEMENT*> vpzFace;
    if (const int iRc = st_CollectFaces(pzBody, &vpzFace))
        return Fail(iRc, SITE_COLLECT, "st_CollectFaces");
    if (vpzFace.empty())
        return 0;
    std::vector<int16_t> vKind;
    std::vector<FaceToHeal> vFace;
    try {
        vKind.assign(vpzFace.size(), 0);
        vFace.resize(vpzFace.size());
    } catch (const std::bad_alloc&) {
        return Fail(1, SITE_ALLOC, "ax_calloc");
    }
    const int nFace = static_cast<int>(vpzFace.size());
    // Faces and keys are reordered together, so index i means the same face in both arrays, but no
    // longer its place in the body's list. The sort's own codes nest: its 12 is returned as 1206.
    if (const int iRc = hl_SortFacesBySurfaceKind(nFace, vpzFace.data(), vKind.data()))
        return Fail(iRc, SITE_CLASSIFY, "mkHelClassifyFaces");
    for (size_t i = 0; i < vFace.size(); ++i)
        vFace[i].pzFace = vpzFace[i], vFace[i].sKind = vKind[i];

    // Infinite planes are healed against as planes by their neighbours.
    HlInfinitePlaneForms zForms(pzBody);
    const bool bCheckSelfInt = ax_GetSwitch(AX_SW_NO_PROJECT_FREE_EDGE_ON_SELFINT_FACE, nullptr) == 1;
    // Runs to its end before any healing, since a neighbour may be healed against an infinite
    // plane that must already be registered.
    for (FaceToHeal& z : vFace) {
        int bForbid = 0;
        if (const int iRc = ax_FaceIsForbidChange(z.pzFace, &bForbid))
            return Fail(iRc, SITE_FORBID, "ax_FaceIsForbidChange");
        z.bForbid = bForbid == 1;
        // A forbidden infinite plane is not registered either, so zForms does not get to handle
        // it.
        if (z.bForbid)
            continue;
        if (z.sKind == HL_FACE_KEY_INFINITE_PLANE) {
            if (const int iRc = zForms.Add(z.pzFace))
                return Fail(iRc, SITE_INFINITE_PLANE, "ax_GetTSurModifyNum");
        } else if (bCheckSelfInt) {
            // Already composite, so it is returned as it is: a null surface gives 116, and a
            // second Fail would add another site.
            if (const int iRc = st_SelfIntersectionFlag(adTol, z.pzFace, &z.bSelfInt))
                return iRc;
        }
    }

    // Index of the first changeable face of kind 3 or 4; -1 means there is none and the second
    // pass is left out.
    int iFirstFull = -1;
    for (int i = 0; i < nFace; ++i) {
        const FaceToHeal& z = vFace[static_cast<size_t>(i)];
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(i) / nFace * 100.0));
        if (z.bForbid)
            continue;
        st_ShowFace(i, z.pzFace);
        int iRc = 0, iSite = 0;
        const char* acCallee = nullptr;
        switch (z.sKind) {
        case HL_FACE_KEY_PLANE:
            iRc = mkHelPln(adTol, z.pzFace, &zMarks), iSite = SITE_PLANE, acCallee = "mkHelPln";
            break;
        case HL_FACE_KEY_ANALYTIC:
            iRc = mkHelAna(adTol, z.pzFace, z.bSelfInt, &zMarks), iSite = SITE_ANALYTIC, acCallee = "mkHelAna";
            break;
        case HL_FACE_KEY_OFF_SIDE:
            iRc = mkHelTrm(adTol, z.pzFace, z.bSelfInt, iMode, &zMarks), iSite = SITE_TRIMMED;
            acCallee = "mkHelTrm";
            break;
        // These faces are healed twice, here as trimmed faces and in the second pass by mkHelFul.
        case HL_FACE_KEY_SIDES:
            iRc = mkHelTrm(adTol, z.pzFace, z.bSelfInt, iMode, &zMarks), iSite = SITE_TRIMMED_SIDES;
            acCallee = "mkHelTrm";
            if (iFirstFull < 0)
                iFirstFull = i;
            break;
        case HL_FACE_KEY_FULL_BOUNDARY:
            // Nothing is healed yet; the face only fixes where the second pass starts.
            if (iFirstFull < 0)
                iFirstFull = i;
            break;
        // Infinite planes and faces of unknown side are shown as checked, but no healer is called
        // for them.
        default:
            break;
        }
        if (iRc != 0)
            return Fail(iRc, iSite, acCallee);
    }

    // The array is sorted by kind: this pass follows every plane, analytic
    // and trimmed face.
    if (iFirstFull >= 0) {
        // With sorted keys 0, 0, 2, 3, 4, 5 this starts at index 3. The divisor below is at least
        // 1, because iFirstFull is less than nFace.
        for (int i = iFirstFull; i < nFace; ++i) {
            const FaceToHeal& z = vFace[static_cast<size_t>(i)];
            ax_ShowProgressInRange(
                static_cast<int>(static_cast<double>(i - iFirstFull) / (nFace - iFirstFull) * 100.0));
            if (z.bForbid)
                continue;
            st_ShowFace(i, z.pzFace);
            // Kind 5 sorts behind the full boundaries, so such faces turn up here and are passed
            // over.
            if (z.sKind != HL_FACE_KEY_SIDES && z.sKind != HL_FACE_KEY_FULL_BOUNDARY)
                continue;
            if (const int iRc = mkHelFul(adTol, z.pzFace, z.bSelfInt, &zMarks))
                return Fail(iRc, SITE_FULL_BOUNDARY, "mkHelFul");
        }
    }
    return 0;
}

} // namespace

int mkHealAl(const double adTol[3], _AX_BODY* pzBody, int iMode)
{
    // Checked before anything else, because st_HealAllFaces reads the tolerances at once.
    if (adTol == nullptr || pzBody == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    return KXU_GUARD_RC(kName, 99, [&] { return st_HealAllFaces(adTol, pzBody, iMode); });
}
