/*
 * Settles a vertex on the point where surface sides around it collapse.
 * hl_CalcVtxCodFromSurfacePoles supplies that point and the list of collapsed sides, which then
 * drives both the permission test and the refit. The order matters: the test measures from the
 * vertex's stored position, so it runs before the vertex is replaced, and the surfaces are
 * refitted afterwards to the final target. The measuring helpers report failure by throwing, the
 * editing ones by return code; the main routine turns both into its own codes.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCodOnDgn.h"

#include "vuq_heal/primitives/vertex_terminal/hl_CalcVtxCodFromSurfacePoles.h"
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToBndCrv.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const NAME = "hl_RefineVertexCodOnDgn2";

// One surface side collapsed at the pole. The last decimal digit of iFlag names the side: 1
// v-minimum, 2 v-maximum, 3 u-minimum, 4 u-maximum. Several entries may share one pzTSur.
struct Contribution {
    int iFlag;
    AX_ELEMENT* pzTSur;
    AX_ELEMENT* pzFace;
};

// For the measuring helpers, whose return values leave no room for an error code. Call it only
// below the try block of hl_RefineVertexCodOnDgn2, which converts the exception to code 31.
[[noreturn]] void st_Throw(const char* acStep)
{
    throw KxuRuntimeErrorWithMsg(acStep, __FILE__, __LINE__);
}

std::array<double, 3> st_Eval(const NF_SURFACE* pz, double u, double v)
{
    std::array<double, 3> p{};
    if (nfSfVect(pz, u, v, 0, p.data(), nullptr, nullptr) != 0)
        st_Throw("nfSfVect");
    return p;
}

// The diagonal of the box round the face's surface over its UV box, from
// a 4 x 4 grid.
double st_CalcFaceSize(const double adTol[3], AX_ELEMENT* pzFace)
{
    // The range is that of the face, not of the whole surface, so a small face on a large surface
    // counts as small.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_CalculateUVMinMaxOfFace(adTol, pzFace, &u0, &u1, &v0, &v1) != 0)
        st_Throw("ax_CalculateUVMinMaxOfFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        st_Throw("ax_GetFaceSurfGeometryPtr");
    double adMin[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    double adMax[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The weights include both ends of the range: u0 = 0 and u1 = 6 give samples at 0, 2,
            // 4 and 6.
            const auto p = st_Eval(pzSurface, ((3 - i) * u0 + i * u1) / 3.0, ((3 - j) * v0 + j * v1) / 3.0);
            for (int k = 0; k < 3; ++k) {
                adMin[k] = std::min(adMin[k], p[k]);
                adMax[k] = std::max(adMax[k], p[k]);
            }
        }
    return gm_CalcPointDistance(adMin, adMax);
}

// The length of the straight parameter line from the vertex's foot on the
// face to the pole side, measured at thirds.
double st_CalcVertexMovingDistance(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, int iFlag)
{
    // The foot belongs to the vertex's stored position, so this must run before
    // ax_ReplaceVertexGeometry.
    double dGap = 0.0;
    double adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        st_Throw("ax_GetVertexSurfGap2");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        st_Throw("ax_GetFaceSurfGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    // The collapsed side is a border of the surface itself, hence the full parameter range here
    // and not the face's UV box.
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        st_Throw("gm_GetSurfParamRange");
    double adTo[2] = {adUv[0], adUv[1]};
    // Only the parameter running towards the collapsed side changes. With flag 2, a foot at (0.4,
    // 0.7) and v1 = 1, the line goes to (0.4, 1). A digit outside 1 to 4 yields length 0, so such
    // an entry does not block the move.
    switch (iFlag % 10) {
    case 1: adTo[1] = v0; break;
    case 2: adTo[1] = v1; break;
    case 3: adTo[0] = u0; break;
    case 4: adTo[0] = u1; break;
    default: return 0.0;
    }
    double dLength = 0.0;
    auto pPrev = st_Eval(pzSurface, adUv[0], adUv[1]);
    // Three chords follow a curved surface more closely than one. On the unit sphere from latitude
    // 0.7 to the pole they add up to about 0.87, where the direct distance is about 0.84.
    for (int i = 1; i <= 3; ++i) {
        const double t = i / 3.0;
        const auto p = st_Eval(pzSurface, adUv[0] + t * (adTo[0] - adUv[0]), adUv[1] + t * (adTo[1] - adUv[1]));
        dLength += gm_CalcPointDistance(pPrev.data(), p.data());
        pPrev = p;
    }
    return dLength;
}

// Whether moving the vertex from P to Q is harmless for the faces around.
bool st_IsAllowedModification(const double adTol[3], AX_ELEMENT* pzVertex, const double P[3], const double Q[3],
                              int bGapTest, const std::vector<Contribution>& vContrib,
                              const std::vector<AX_ELEMENT*>& vFace)
{
    double dMoveMax = 0.0;
    for (const Contribution& c : vContrib) {
        // The floor keeps a tiny face from blocking a tiny move: since half of S is the limit, a
        // move up to 5 times adTol[0] passes whatever the face's size. On a face 2.5 across the
        // limit is 1.25, so 0.87 passes and 1.36 is refused.
        const double S = std::max(st_CalcFaceSize(adTol, c.pzFace), 10.0 * adTol[0]);
        const double M = st_CalcVertexMovingDistance(pzVertex, c.pzFace, c.iFlag);
        if (M > 0.5 * S)
            return false;
        dMoveMax = std::max(dMoveMax, M);
    }
    double t0 = 0.0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        st_Throw("ax_GetTolByIndex");
    for (AX_ELEMENT* pzFace : vFace) {
        // Contributing faces were already judged by the loop above, against half their size.
        if (std::any_of(vContrib.begin(), vContrib.end(), [&](const Contribution& c) { return c.pzFace == pzFace; }))
            continue;
        // For a neighbour the limit is its whole size, and a largest move within adTol[1] passes
        // however small the neighbour is.
        if (dMoveMax > adTol[1] && dMoveMax > st_CalcFaceSize(adTol, pzFace))
            return false;
        if (!bGapTest)
            continue;
        double a = 0.0;
        double adUv[2] = {0.0, 0.0};
        // This call is needed for adUv, the vertex's foot on the face. The gap it returns is
        // replaced below by the distance from P to the surface point at adUv.
        if (ax_GetVertexSurfGap2(pzVertex, pzFace, &a, adUv) != 0)
            st_Throw("ax_GetVertexSurfGap2");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            st_Throw("ax_GetFaceSurfGeometryPtr");
        const auto S = st_Eval(pzSurface, adUv[0], adUv[1]);
        a = gm_CalcPointDistance(P, S.data());
        double adFoot[3], u = 0, v = 0, g = 0;
        int iBoundary = 0;
        if (nfSfPrp1(pzSurface, Q, adUv[0], adUv[1], adFoot, &u, &v, &g, &iBoundary) != 0)
            st_Throw("nfSfPrp1");
        g = gm_CalcPointDistance(Q, adFoot);
        // Refuses only a move that breaks an existing contact. With t0 = 0.01, going from 0.002 to
        // 0.03 is refused, while a vertex that was already 0.02 away may move further off.
        if (a < t0 && g > t0)
            return false;
    }
    return true;
}

// Refits one surface so that the filled sides collapse onto their lines.
int st_FitSurfaceDegen(const double adTol[3], AX_ELEMENT* pzTSur, NW_CURVE* const apzSide[4])
{
    static const char* const acName = "st_FitSurfaceDegen";
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzGeometry = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurSurface");
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = hl_FitSurfToBndCrv(adTol, pzGeometry, apzSide, &pzNew))
        return ax_Fail(acName, iRc, "hl_FitSurfToBndCrv");
    int iRc = 0;
    // A successful fit may leave pzNew null; the surface then keeps its geometry and the result is
    // still 0.
    if (pzNew != nullptr && ax_ReplaceSurfaceGeometry(pzSurface, pzNew) != 0)
        iRc = ax_Fail(acName, 3, "ax_ReplaceSurfaceGeometry");
    nfFreNbf(&pzNew);
    return iRc;
}

// Each trimmed surface once: its degenerate sides made lines collapsed on
// the target point.
int st_ModifySurfaceGeometry(const double adTol[3], std::vector<Contribution> vContrib, const double adTarget[3])
{
    static const char* const acName = "st_ModifySurfaceGeometry";
    // Each pass gathers all sides of one trimmed surface before fitting, so that they enter a
    // single fit. For entries A side 2, B side 3, A side 1, the first pass fits A with two sides,
    // the second fits B, and the third finds its entry cleared.
    for (size_t i = 0; i < vContrib.size(); ++i) {
        AX_ELEMENT* pzTSur = vContrib[i].pzTSur;
        if (pzTSur == nullptr)
            continue;
        int bForbid = 0;
        if (ax_TSurIsForbidChange(pzTSur, &bForbid) != 0)
            return ax_Fail(acName, 1, "ax_TSurIsForbidChange");
        // A forbid-change surface is passed over without an error, and the remaining surfaces are
        // still refitted.
        if (bForbid)
            continue;
        NW_CURVE* apzSide[4] = {nullptr, nullptr, nullptr, nullptr};
        int iRc = 0;
        bool bAny = false;
        for (size_t j = i; j < vContrib.size() && iRc == 0; ++j) {
            if (vContrib[j].pzTSur != pzTSur)
                continue;
            // Slots 0 to 3 stand for v-minimum, v-maximum, u-minimum and u-maximum. A side
            // reported twice, as by two faces on the same surface, is filled once; a second curve
            // would overwrite the first pointer and leak it.
            const int k = vContrib[j].iFlag % 10 - 1;
            if (k < 0 || k > 3 || apzSide[k] != nullptr)
                continue;
            // Two control points of weight 1 at the same place, with knots 0 0 1 1, make a
            // straight line of zero length: the whole side maps to the target.
            const double adCp[8] = {adTarget[0], adTarget[1], adTarget[2], 1.0,
                                    adTarget[0], adTarget[1], adTarget[2], 1.0};
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            if (nwStNURB(2, 2, adCp, adKnot, &apzSide[k]) != 0)
                iRc = ax_Fail(acName, 2, "nwStNURB");
            bAny = true;
        }
        if (iRc == 0 && bAny && st_FitSurfaceDegen(adTol, pzTSur, apzSide) != 0)
            iRc = ax_Fail(acName, 3, "st_FitSurfaceDegen");
        // Released before the error return below, so a failed fit does not leak the side curves.
        for (NW_CURVE*& pz : apzSide)
            if (pz != nullptr)
                nwFreNbs(&pz);
        if (iRc != 0)
            return iRc;
        // Clearing the later entries keeps the surface from being fitted again. vContrib is passed
        // by value, so the caller's list is untouched.
        for (size_t j = i + 1; j < vContrib.size(); ++j)
            if (vContrib[j].pzTSur == pzTSur)
                vContrib[j].pzTSur = nullptr;
    }
    return 0;
}

} // namespace

int hl_RefineVertexCodOnDgn2(const double adTol[3], AX_ELEMENT* pzVertex, int bModify, int* pbModified)
{
    if (adTol == nullptr || pzVertex == nullptr || pbModified == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbModified = 0;
    // The mark matters only when the vertex may move. With bModify 0 it is not queried, and the
    // surfaces can still be fitted to a marked vertex.
    if (bModify) {
        int bForbid = 0;
        if (ax_VertexIsForbidChange(pzVertex, &bForbid) != 0)
            return ax_Fail(NAME, 2, "ax_VertexIsForbidChange");
        if (bForbid)
            return 0;
    }
    int iStatus = 0;
    if (ax_GetVertexStatus(pzVertex, &iStatus) != 0)
        return ax_Fail(NAME, 11, "ax_GetVertexStatus");
    double P[3];
    if (ax_GetVertexGeometry(pzVertex, P) != 0)
        return ax_Fail(NAME, 12, "ax_GetVertexGeometry");
    double Q[3] = {0.0, 0.0, 0.0};
    int nDegen = 0, nContrib = 0;
    int* aiFlag = nullptr;
    AX_ELEMENT** apzTSur = nullptr;
    AX_ELEMENT** apzFace = nullptr;
    const int iPole =
        hl_CalcVtxCodFromSurfacePoles(pzVertex, &nDegen, nullptr, Q, &nContrib, &aiFlag, &apzTSur, &apzFace);
    if (iPole > 0)
        return ax_Fail(NAME, 21, "hl_CalcVtxCodFromSurfacePoles");
    // Copied into a vector so that the three arrays can be released at once, before the no-pole
    // return and the later exits.
    std::vector<Contribution> vContrib;
    for (int i = 0; i < nContrib; ++i)
        vContrib.push_back({aiFlag[i], apzTSur[i], apzFace[i]});
    for (void* p : {static_cast<void*>(aiFlag), static_cast<void*>(apzTSur), static_cast<void*>(apzFace)})
        ax_free(&p);
    // A negative result or no degenerate edge means there is no pole to go to: success, with
    // *pbModified still 0 and the status untouched.
    if (iPole < 0 || nDegen == 0)
        return 0;

    int nFace = 0;
    AX_ELEMENT** apzVertexFace = nullptr;
    if (ax_GetVertexAllFace(pzVertex, &nFace, &apzVertexFace) != 0)
        return ax_Fail(NAME, 22, "ax_GetVertexAllFace");
    const std::vector<AX_ELEMENT*> vFace(apzVertexFace, apzVertexFace + (apzVertexFace != nullptr ? nFace : 0));
    void* pv = apzVertexFace;
    ax_free(&pv);

    // Within adTol[0] the vertex counts as being on its pole. Neither it nor a surface is altered,
    // even with bModify 0.
    if (gm_CalcPointDistance(P, Q) <= adTol[0]) {
        *pbModified = 1;
        if (ax_SetVertexStatus(pzVertex, 2) != 0)
            return ax_Fail(NAME, 40, "ax_SetVertexStatus");
        return 0;
    }
    // The surfaces collapse onto wherever the vertex ends up: P if it stays, Q once it has been
    // moved.
    const double* adTarget = P;
    if (bModify) {
        int iExtend = 0;
        ax_GetSwitch(AX_SW_EXTEND_SURF, &iExtend);
        bool bAllowed = false;
        try {
            // The gap test is on only while the extend switch is 0.
            bAllowed = st_IsAllowedModification(adTol, pzVertex, P, Q, iExtend == 0 ? 1 : 0, vContrib, vFace);
        } catch (const KxuException& e) {
            ax_ErrorPush("st_IsAllowedModification", 99, e.GetMessage(), __FILE__, __LINE__);
            return ax_Fail(NAME, 31, "st_IsAllowedModification");
        } catch (const std::exception& e) {
            ax_ErrorPush("st_IsAllowedModification", 99, e.what(), __FILE__, __LINE__);
            return ax_Fail(NAME, 31, "st_IsAllowedModification");
        }
        // A refused move is no error: nothing has been changed yet, and *pbModified 0 tells the
        // caller.
        if (!bAllowed)
            return 0;
        if (ax_ReplaceVertexGeometry(pzVertex, Q) != 0)
            return ax_Fail(NAME, 32, "ax_ReplaceVertexGeometry");
        adTarget = Q;
    }
    // With a single contribution only the vertex is placed and its surface stays as it is;
    // refitting starts at two, where the sides have to meet in one point.
    if (vContrib.size() > 1 && st_ModifySurfaceGeometry(adTol, vContrib, adTarget) != 0)
        return ax_Fail(NAME, 33, "st_ModifySurfaceGeometry");
    *pbModified = 1;
    if (ax_SetVertexStatus(pzVertex, 2) != 0)
        return ax_Fail(NAME, 40, "ax_SetVertexStatus");
    return 0;
}

int hl_RefineVertexCodOnDgn(const double adTol[3], AX_ELEMENT* pzVertex, int* pbModified)
{
    return hl_RefineVertexCodOnDgn2(adTol, pzVertex, 1, pbModified);
}
