/*
 * Extends the surface under a face at chosen parameter sides so that it reaches a given length
 * past the face's curves. On one path, edges or UV curves select the sides, and the result can go
 * under the face, to the caller or both; on the other, all four sides are taken and the caller
 * gets a copy. Both measure the margin the surface already has outside a UV box, then extend side
 * by side, each step starting from the previous result. Trimming and in-place preparation must
 * come before the geometry is read, because both can change what lies under the face.
 */
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_ExtendSurfaceAtOneBoundaryEnough.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/plane_box/gm_CalcWidthOfSurfaceRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_intersect/shell_extension/int_ShellExtUtilities.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/extension_bridge/ax_ModifySurface4Extension.h"
#include "vuq_simplify/extension_bridge/sp_CheckBoundary4Extension.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

const char* const FILE_NAME = __FILE__;

enum : int { TRIM_IF_CLOSED = 1, TRIM_TO_FACE = 2 };

// Lets unique_ptr own a surface that nfFreNbf releases through the address of its pointer. The
// by-value parameter supplies that address, and unique_ptr does not call the deleter for null, so
// an empty StSurfacePtr costs nothing on early returns.
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using StSurfacePtr = std::unique_ptr<NF_SURFACE, StSurfaceFree>;

// The analytic approximation is kept out while G1 continuity must hold.
int st_ModifySurface4Extension(const double adTol[3], AX_ELEMENT* pzSurface, int bModify, int* pbModified,
                               NF_SURFACE** ppzOut)
{
    // Both the in-place preparation and the one that returns a modified copy pass through here, so
    // the switch governs them alike: the value 1 gives 0, every other value gives 1.
    const int bApproxAnalytic = ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 1 ? 1 : 0;
    return ax_ModifySurface4Extension(adTol, pzSurface, bApproxAnalytic, bModify, pbModified, ppzOut);
}

// The surface element of the face; else the failure (11 its trimmed
// surface, 12 the surface) logged under acName.
int st_FaceSurface(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT** ppzSurface)
{
    // The way goes from the face to its trimmed surface and from there to the surface element. A
    // call that succeeds but yields null counts as a failure too, so callers may use *ppzSurface
    // unchecked after a 0.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    if (ax_GetTSurSurface(pzTSur, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurSurface");
    return 0;
}

// Prepares the face's own surface for extension in place; a failure is
// logged and the step goes on.
void st_PrepareSurfaceInPlace(const char* acName, const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzSurface)
{
    // bModified is tested whatever the return code was: a preparation that changed the surface and
    // then failed still gets its 2D curves recomputed.
    int bModified = 0;
    if (const int iRc = st_ModifySurface4Extension(adTol, pzSurface, 1, &bModified, nullptr))
        ax_ErrorClear(acName, iRc, "st_ModifySurface4Extension", FILE_NAME, __LINE__);
    // A new surface under the face dropped its 2D curves.
    if (bModified) {
        if (const int iRc = ax_stfcpu(pzFace))
            ax_ErrorClear(acName, iRc, "ax_stfcpu", FILE_NAME, __LINE__);
    }
}

// Planar extension stays off across a degenerate boundary, where the planes
// of the points along the pole would fold; healing keeps the default.
int st_GetPlanarExtFlag(const double adTol[3], NF_SURFACE* pzSurface, int iSide, int iDefault, int* pbDoPlanarExtLocal)
{
    static const char* const acName = "st_GetPlanarExtFlag";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbDoPlanarExtLocal != 0);
        *pbDoPlanarExtLocal = iDefault;
        // Only mode 1 can be switched off here; another default goes back unchanged, without the
        // cost of the pole test.
        if (iDefault != 1 || ax_IsCallingProcessHealing(ax_GetModel()))
            return 0;
        int iUPole = 0, iVPole = 0;
        if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
            AX_RAISE("gm_CheckNbfPole");
        // A u pole affects the two v sides and a v pole the two u sides. With iDefault 1, iUPole 2
        // and iVPole 0, SP_SIDE_V_MIN gives 0 while SP_SIDE_U_MIN keeps 1.
        const bool bUPole = iUPole >= 1 && iUPole <= 3, bVPole = iVPole >= 1 && iVPole <= 3;
        if (bUPole && (iSide == SP_SIDE_V_MIN || iSide == SP_SIDE_V_MAX))
            *pbDoPlanarExtLocal = 0;
        if (bVPole && (iSide == SP_SIDE_U_MIN || iSide == SP_SIDE_U_MAX))
            *pbDoPlanarExtLocal = 0;
        return 0;
    });
}

// The analytic form described the surface before its extension: it goes.
// The kind stays, since a plane or a cylinder extended is one still, and a
// later attach derives the form of the extended surface from it.
int st_RemoveAnalyticSurfaceInfo(NF_SURFACE* pzSurface)
{
    return KXU_GUARD_RC("st_RemoveAnalyticSurfaceInfo", 99, [&] {
        if (ac_UpdateNbfAnalytic(pzSurface, nullptr) != 0)
            AX_RAISE("ac_UpdateNbfAnalytic");
        return 0;
    });
}

// The v sides first for a surface of u order 2 and higher v order, or
// for a box much wider in u than in v.
std::array<int, 4> st_SideOrder(int iUOrder, int iVOrder, double dUWidth, double dVWidth)
{
    // The order matters because callers extend each side from the result of the side before.
    // Orders 4 and 4 with widths 10 and 3 put v first, since 10 > 6; widths 10 and 5 keep u first,
    // since the comparison is strict. Zero widths leave the decision to the orders alone.
    if ((iUOrder == 2 && iVOrder > 2) || dUWidth > 2.0 * dVWidth)
        return {SP_SIDE_V_MIN, SP_SIDE_V_MAX, SP_SIDE_U_MIN, SP_SIDE_U_MAX};
    return {SP_SIDE_U_MIN, SP_SIDE_U_MAX, SP_SIDE_V_MIN, SP_SIDE_V_MAX};
}

// The margin the surface over [u0, u1] x [v0, v1] has past the box adBox
// (u min, u max, v min, v max) at each side whose flag is set: along u
// over the whole v range for sides 1 and 2, along v for sides 3 and 4. A
// box side outside the range leaves no margin. False when a width cannot
// be measured.
bool st_SideMargins(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0, double v1,
                    const double adBox[4], const int aiFlag[4], double adMargin[4])
{
    // Entry k of both arrays bounds the strip between the box and the surface's end at side k + 1.
    // For the range [0, 10] x [0, 5] and the box 2, 8, 0, 5 the strips are u 0 to 2, u 8 to 10,
    // and two empty ones in v, whose margins stay 0.
    const double adFrom[4] = {u0, adBox[1], v0, adBox[3]};
    const double adTo[4] = {adBox[0], u1, adBox[2], v1};
    for (int k = 0; k < 4; ++k) {
        adMargin[k] = 0.0;
        // The negated comparison skips empty and reversed strips, and also a bound that is not a
        // number, so the width is only measured over a real interval.
        if (!aiFlag[k] || !(adTo[k] > adFrom[k]))
            continue;
        const bool bAlongU = k < 2;
        if (gm_CalcWidthOfSurfaceRange(adTol, pzSurface, bAlongU ? 0 : 1, bAlongU ? v0 : u0, bAlongU ? v1 : u1,
                                       adFrom[k], adTo[k], &adMargin[k]) != 0)
            return false;
    }
    return true;
}

} // namespace

// Works in a fixed sequence: remember the edges, trim, prepare, read the geometry, find the curves
// again, choose sides, measure margins, extend a working surface, then install it or hand it out.
// Until the installation the extension itself touches only the working surface, so a side that
// fails leaves the face with its trimmed or prepared surface, not a half-extended one.
int sp_ExtendSurfaceOufOfUvcs3(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                               AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify, int iTrimMode,
                               const int* aiSideMask, NF_SURFACE** ppzOut)
{
    static const char* const acName = "sp_ExtendSurfaceOufOfUvcs3";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzFace != 0);
        AX_CHECK(nUvc >= 0 && (nUvc == 0 || apzUvc != 0));
        // The UV curves may be made anew below; their edges stay.
        std::vector<int32_t> viEdge;
        // Ids are kept rather than element pointers, and they must be collected before the trim
        // and the preparation, while the given UV curves can still be followed to their edges.
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            int32_t iId = 0;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
                return ax_Fail(acName, 11, "ax_GetUvcEdge");
            viEdge.push_back(iId);
        }
        if (iTrimMode == TRIM_IF_CLOSED && int_TrimSurfaceIfClosed(adTol, pzFace) != 0)
            return ax_Fail(acName, 1, "int_TrimSurfaceIfClosed");
        if (iTrimMode == TRIM_TO_FACE && ax_trmsrf(pzFace) != 0)
            return ax_Fail(acName, 2, "ax_trmsrf");
        // Looked up only after the trim, which may have changed the face.
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = st_FaceSurface(acName, pzFace, &pzSurface))
            return iRc;
        if (bModify)
            st_PrepareSurfaceInPlace(acName, adTol, pzFace, pzSurface);
        // Read after the preparation, so that orders, range and margins describe the geometry the
        // element holds by then.
        NF_SURFACE* pzGeometry = nullptr;
        if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(acName, 13, "ax_GetSurfGeometryPtr");
        int32_t iUOrder = 0, iVOrder = 0;
        if (nfGetInt(pzGeometry, &iUOrder, &iVOrder, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "nfGetInt");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzGeometry, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 15, "gm_GetSurfParamRange");

        std::vector<AX_ELEMENT*> vUvc;
        // Each id is turned back into an edge and then into that edge's present curve on the face.
        // An id that no longer resolves, or an edge without a curve here, is left out silently;
        // only a failing lookup ends the call.
        for (int32_t iId : viEdge) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(pzEdge, pzFace, &pzUvc) != 0)
                return ax_Fail(acName, 20, "ax_GetEdgeUvcCorresponding2Face");
            if (pzUvc != nullptr)
                vUvc.push_back(pzUvc);
        }
        // The check fills one flag per side, in the order u min, u max, v min, v max, and the UV
        // box from which the margins are measured.
        int aiFlag[4] = {0, 0, 0, 0};
        double cu0 = 0, cu1 = 0, cv0 = 0, cv1 = 0;
        if (sp_CheckBoundary4Extension(adTol, dCurveTol, pzGeometry, static_cast<int>(vUvc.size()), vUvc.data(), aiFlag,
                                       &cu0, &cu1, &cv0, &cv1) != 0)
            return ax_Fail(acName, 21, "sp_CheckBoundary4Extension");
        // A non-zero mask entry clears the side's flag, so that side is neither measured nor
        // extended. The mask can only take sides away, never add one that the check did not flag.
        if (aiSideMask != nullptr)
            for (int k = 0; k < 4; ++k)
                if (aiSideMask[k] != 0)
                    aiFlag[k] = 0;
        const std::array<int, 4> aiOrder = st_SideOrder(iUOrder, iVOrder, cu1 - cu0, cv1 - cv0);
        const double adBox[4] = {cu0, cu1, cv0, cv1};
        double adMargin[4];
        if (!st_SideMargins(adTol, pzGeometry, u0, u1, v0, v1, adBox, aiFlag, adMargin))
            return ax_Fail(acName, 31, "gm_CalcWidthOfSurfaceRange");
        // -1 marks a side with nothing to do. With dLength 10, a margin of 3 leaves 7 to extend,
        // while a margin of 10 or more leaves -1.
        double adDist[4] = {-1, -1, -1, -1};
        for (int k = 0; k < 4; ++k)
            if (aiFlag[k])
                adDist[k] = dLength > adMargin[k] ? dLength - adMargin[k] : -1.0;

        StSurfacePtr zWork;
        int nExtended = 0;
        for (int iSide : aiOrder) {
            // Side numbers run from 1 to 4 and the arrays from 0, hence the shift by one.
            const double dDist = adDist[iSide - 1];
            if (!(dDist > 0.0))
                continue;
            // The working surface is made when the first side needs it. If every side already
            // reaches far enough, nothing is copied, zWork stays empty and the face keeps its
            // geometry.
            if (!zWork) {
                // Without bModify the surface element was not prepared above, so a prepared
                // version is requested as a separate surface.
                if (!bModify) {
                    int bModified = 0;
                    NF_SURFACE* pzModified = nullptr;
                    if (const int iRc = st_ModifySurface4Extension(adTol, pzSurface, 0, &bModified, &pzModified))
                        ax_ErrorClear(acName, iRc, "st_ModifySurface4Extension", FILE_NAME, __LINE__);
                    zWork.reset(pzModified);
                }
                // Reached with bModify set, where the geometry is already prepared, and also when
                // the request above gave no surface. A plain copy keeps the extension away from
                // the element's own geometry.
                if (!zWork) {
                    NF_SURFACE* pzCopy = nullptr;
                    if (nfCpyNbf(pzGeometry, &pzCopy) != 0 || pzCopy == nullptr)
                        return ax_Fail(acName, 33, "nfCpyNbf");
                    zWork.reset(pzCopy);
                }
            }
            int iMode = iExtendMode;
            // The pole test looks at the working surface as the earlier sides left it. If it
            // fails, the side is still extended, in the caller's mode.
            if (const int iRc = st_GetPlanarExtFlag(adTol, zWork.get(), iSide, iExtendMode, &iMode)) {
                ax_ErrorClear(acName, iRc, "st_GetPlanarExtFlag", FILE_NAME, __LINE__);
                iMode = iExtendMode;
            }
            NF_SURFACE* pzExtended = nullptr;
            const int iRc =
                gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zWork.get(), iSide, dDist, iMode, &pzExtended, nullptr);
            // Takes ownership before the return code is looked at, so a surface delivered along
            // with an error or a negative answer is freed as well.
            StSurfacePtr zExtended(pzExtended);
            if (iRc > 0)
                return ax_Fail(acName, 32, "gm_ExtendSurfaceAtOneBoundaryEnough");
            // A negative answer leaves this side as it is.
            if (iRc == 0 && zExtended) {
                // The move frees the previous working surface; the next side starts from this one.
                zWork = std::move(zExtended);
                ++nExtended;
            }
        }
        // zWork can be set with nExtended still 0, when each attempted side gave a negative
        // answer. It is then freed on leaving, and neither the face nor the caller receives it.
        if (zWork) {
            if (ax_NormalizeSurface(zWork.get()) != 0)
                return ax_Fail(acName, 41, "ax_NormalizeSurface");
            if (const int iRc = st_RemoveAnalyticSurfaceInfo(zWork.get()))
                ax_ErrorClear(acName, iRc, "st_RemoveAnalyticSurfaceInfo", FILE_NAME, __LINE__);
        }
        // zWork still owns the surface after the replacement; the end of the function releases it
        // to the caller or lets it be freed.
        if (bModify && nExtended > 0) {
            if (ax_ReplaceSurfaceGeometry(pzSurface, zWork.get()) != 0)
                return ax_Fail(acName, 23, "ax_ReplaceSurfaceGeometry2");
            if (ax_SetFaceTrimStatus(pzFace, 0) != 0)
                return ax_Fail(acName, 24, "ax_SetFaceTrimStatus");
            // The replacement dropped the face's 2D curves.
            if (const int iRc = ax_stfcpu(pzFace))
                ax_ErrorClear(acName, iRc, "ax_stfcpu", FILE_NAME, __LINE__);
        }
        // This happens with bModify set too: a caller that passes ppzOut then receives the
        // extended surface and must free it, although the face was updated as well.
        if (ppzOut != nullptr)
            *ppzOut = nExtended > 0 ? zWork.release() : nullptr;
        return 0;
    });
}

int sp_ExtendSurfaceOufOfUvcs2(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                               AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify, int iTrimMode,
                               NF_SURFACE** ppzOut)
{
    return sp_ExtendSurfaceOufOfUvcs3(adTol, dCurveTol, pzFace, nUvc, apzUvc, dLength, iExtendMode, bModify,
                                      iTrimMode, nullptr, ppzOut);
}

int sp_ExtendSurfaceOufOfUvcs(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nUvc,
                              AX_ELEMENT* const* apzUvc, double dLength, int iExtendMode, int bModify,
                              NF_SURFACE** ppzOut)
{
    return sp_ExtendSurfaceOufOfUvcs2(adTol, dCurveTol, pzFace, nUvc, apzUvc, dLength, iExtendMode, bModify,
                                      TRIM_IF_CLOSED, ppzOut);
}

// Turns the edges into their UV curves on this face and passes them on. Any failure of the
// extension comes back as 13, so its own code is not visible in the return value.
int sp_ExtendSurfaceOutOfEdges(const double adTol[3], double dCurveTol, AX_ELEMENT* pzFace, int nEdge,
                               AX_ELEMENT* const* apzEdge, double dLength, int iExtendMode, int bModify,
                               NF_SURFACE** ppzOut)
{
    static const char* const acName = "sp_ExtendSurfaceOutOfEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzFace != 0);
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        // Must precede the lookups below, which collect the face's curves. A failure is logged and
        // the curves are used as they are.
        if (const int iRc = ax_stfcpu(pzFace))
            ax_ErrorClear(acName, iRc, "ax_stfcpu", FILE_NAME, __LINE__);
        void* pBlock = nullptr;
        // One slot per edge is enough, since an edge adds at most one curve. With nEdge 0 nothing
        // is allocated and the array stays null, which the callee accepts for a count of 0.
        if (nEdge > 0 && ax_calloc(static_cast<size_t>(nEdge), sizeof(AX_ELEMENT*), &pBlock) != 0)
            return ax_Fail(acName, 11, "ax_calloc");
        std::unique_ptr<void, void (*)(void*)> zBlock(pBlock, [](void* p) { ax_free(&p); });
        AX_ELEMENT** apzUvc = static_cast<AX_ELEMENT**>(pBlock);
        int nUvc = 0;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeUvcCorresponding2Face(apzEdge[i], pzFace, &pzUvc) != 0)
                return ax_Fail(acName, 12, "ax_GetEdgeUvcCorresponding2Face");
            // Packs the curves without gaps: if the second of three edges has no curve on the
            // face, slots 0 and 1 are filled and nUvc is 2.
            if (pzUvc != nullptr)
                apzUvc[nUvc++] = pzUvc;
        }
        if (sp_ExtendSurfaceOufOfUvcs(adTol, dCurveTol, pzFace, nUvc, apzUvc, dLength, iExtendMode, bModify, ppzOut) !=
            0)
            return ax_Fail(acName, 13, "sp_ExtendSurfaceOufOfUvcs");
        return 0;
    });
}

// Needs no curves from the caller, because the outer loop gives the box and all four sides are
// candidates. On success *ppzOut is set even if no side was extended; it then holds a normalized
// copy of the prepared surface. On failure it is left untouched.
int sp_CalculateExtexndedSurfaceOfFace2(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int iExtendMode,
                                        int bTrimIfClosed, int bAtLeast, int /*iFurther*/, NF_SURFACE** ppzOut)
{
    static const char* const acName = "sp_CalculateExtexndedSurfaceOfFace";
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzFace != 0);
        if (bTrimIfClosed && int_TrimSurfaceIfClosed(adTol, pzFace) != 0)
            return ax_Fail(acName, 2, "int_TrimSurfaceIfClosed");
        AX_ELEMENT* pzSurface = nullptr;
        if (const int iRc = st_FaceSurface(acName, pzFace, &pzSurface))
            return iRc;
        // The face's own surface is prepared in place, although only the
        // extended copy goes out.
        st_PrepareSurfaceInPlace(acName, adTol, pzFace, pzSurface);
        // Copied after the preparation, so the copy starts from the prepared geometry; measuring
        // and extending then use the copy alone.
        NF_SURFACE* pzCopy = nullptr;
        if (ax_CopySurfGeometry(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 13, "ax_CopySurfGeometry");
        StSurfacePtr zWork(pzCopy);
        int32_t iUOrder = 0, iVOrder = 0;
        if (nfGetInt(zWork.get(), &iUOrder, &iVOrder, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "nfGetInt");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(zWork.get(), &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(acName, 15, "gm_GetSurfParamRange");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceFirstOuterLoop");
        // With zero widths only the orders decide: v goes first just for u order 2 with a higher v
        // order.
        const std::array<int, 4> aiOrder = st_SideOrder(iUOrder, iVOrder, 0.0, 0.0);
        double adBox[4] = {u0, u1, v0, v1};
        // If the curves or the loop's box cannot be had, the full parameter range serves as the
        // box. It is assigned again because the failed call may have overwritten some of the
        // bounds. All margins then become 0, and each side is extended by the whole dLength.
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0 ||
            ax_cluvmm2(adTol, pzLoop, 0.0, AX_UVMM_MODE_NO_MARGIN, &adBox[0], &adBox[1], &adBox[2], &adBox[3]) != 0) {
            ax_ErrorClear(acName, 0, "ax_CreateUVCurveOnFace", FILE_NAME, __LINE__);
            adBox[0] = u0;
            adBox[1] = u1;
            adBox[2] = v0;
            adBox[3] = v1;
        }
        const int aiAll[4] = {1, 1, 1, 1};
        double adMargin[4];
        if (!st_SideMargins(adTol, zWork.get(), u0, u1, v0, v1, adBox, aiAll, adMargin))
            return ax_Fail(acName, 31, "gm_CalcWidthOfSurfaceRange");
        for (int iSide : aiOrder) {
            const double dMargin = adMargin[iSide - 1];
            // With dLength 10 and a margin of 3, the distance is 7, or 10 with bAtLeast. With a
            // margin of 12 the side is skipped, or extended by 12 with bAtLeast.
            const double dDist = bAtLeast ? std::max(dLength, dMargin) : dLength > dMargin ? dLength - dMargin : -1.0;
            if (!(dDist > 0.0))
                continue;
            NF_SURFACE* pzExtended = nullptr;
            const int iRc =
                gm_ExtendSurfaceAtOneBoundaryEnough(adTol, zWork.get(), iSide, dDist, iExtendMode, &pzExtended, nullptr);
            StSurfacePtr zExtended(pzExtended);
            if (iRc > 0)
                return ax_Fail(acName, 32, "gm_ExtendSurfaceAtOneBoundaryEnough");
            // A negative answer keeps the surface reached so far, and the loop goes on with the
            // next side.
            if (iRc == 0 && zExtended)
                zWork = std::move(zExtended);
        }
        if (ax_NormalizeSurface(zWork.get()) != 0)
            return ax_Fail(acName, 41, "ax_NormalizeSurface");
        *ppzOut = zWork.release();
        return 0;
    });
}

int sp_CalculateExtexndedSurfaceOfFace(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int iExtendMode,
                                       NF_SURFACE** ppzOut)
{
    // With at-least 0, a side whose margin already reaches dLength is not extended.
    return sp_CalculateExtexndedSurfaceOfFace2(adTol, pzFace, dLength, iExtendMode, 1, 0, 1, ppzOut);
}
