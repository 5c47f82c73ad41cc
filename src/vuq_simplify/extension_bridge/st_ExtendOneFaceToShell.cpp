/*
 * Intersects one extending face with a set of target faces and leaves it with the edges that are
 * to trim it. Targets that may meet it are grouped by surface, and each group yields its curves
 * once, either from the face's own edges along the target or from a surface intersection. The
 * curves are cut against the target faces of the group, and the resulting edges are noted on both
 * the target and the extending face. They are then chained into sequences, trimmed and stored as
 * trim edges. Intersection edges left without a use are deleted last.
 */
#include "vuq_simplify/extension_bridge/st_ExtendOneFaceToShell.h"

#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/extension_bridge/st_IsG1ContinuousEdgeToTarget.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_intersect/surface_surface/int_SsiRefineInitialPoint.h"
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect2.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/ax_HandleExtendFaceTrimInfoAttr.h"
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/offset_intersection/int_SsiCrvXEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const NAME = "st_ExtendOneFaceToShell";
// Model tolerance of the uv-curves-on-surface test.
const int TOL_INDEX_CURVE_ON_SURFACE = 11;
const int SURFACE_KIND_PLANE = 1;
// Angle (degrees) under which the traced continuations count normals as parallel.
const double EXTRAPOLATION_ANGLE_DEG = 1.0;

using vuq::KtpDirectedEdge;
using vuq::KtpEdgeSequence;
using vuq::KtpExtendingFace;
using VertexRef = mox::KxmSmartPtr<mox::KxmBrepVertex>;

// A surface whose kind was never decided is recognised as a plane when it
// is one: copies of faces and surfaces grown or shrunk by some routines
// come without their kind, and only two planes meet in their exact line.
// Other kinds keep their undecided code.
void st_DecidePlaneKind(const double adTol[3], NF_SURFACE* pzSurface)
{
    int iType = 0;
    // Only -1, the undecided code, is worked on; a kind already set is left alone. The surface is
    // altered in place, and failures are cleared and not reported, because the surface can be used
    // without a kind.
    if (pzSurface == nullptr || ac_GetNbfType(pzSurface, &iType) != 0 || iType != -1)
        return;
    int iForm = -1;
    void* pvForm = nullptr;
    if (gm_ApNfAn(adTol, adTol[2], pzSurface, &iForm, &pvForm, nullptr, nullptr) != 0) {
        erClear();
        return;
    }
    // Only the form code is of interest. The geometry that comes with it is freed, and the plane
    // is attached separately below.
    if (pvForm != nullptr)
        nfFreGeo(&pvForm);
    if (iForm != SURFACE_KIND_PLANE || ac_SetNbfType(pzSurface, SURFACE_KIND_PLANE) != 0)
        return;
    // The plane form follows the kind; a surface that will not take it
    // stays undecided.
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0) {
        erClear();
        // Taking the kind back matters to st_GroupCurves, which may turn continuations off for
        // surfaces marked as planes.
        ac_SetNbfType(pzSurface, -1);
    }
}

std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &n, &apz) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    StAxArrayHolder<AX_ELEMENT*> zHold(apz);
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr ? n : 0));
}

// Curves of one target group, freed at the end of the group.
struct CurveList {
    std::vector<NW_CURVE*> v;
    CurveList() = default;
    CurveList(const CurveList&) = delete;
    CurveList& operator=(const CurveList&) = delete;
    ~CurveList()
    {
        for (NW_CURVE*& pz : v)
            if (pz != nullptr)
                nwFreNbs(&pz);
    }
    void Add(grh::CurveHolder& z)
    {
        // The slot is made before the curve is released, so if the vector cannot grow, the holder
        // still owns the curve.
        v.push_back(nullptr);
        v.back() = z.Release();
    }
};

// A curve array handed out by the intersection (ax_calloc), each curve owned.
struct SsiCurves {
    // Whoever takes a curve out sets its entry to null and leaves n as it is; the destructor skips
    // such entries.
    NW_CURVE** apz = nullptr;
    int n = 0;
    SsiCurves() = default;
    SsiCurves(const SsiCurves&) = delete;
    SsiCurves& operator=(const SsiCurves&) = delete;
    ~SsiCurves()
    {
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                nwFreNbs(&apz[i]);
        StAxArrayHolder<NW_CURVE*> zArray(apz);
    }
};

// One target surface with the faces lying on it, in target order. Nothing here is freed by the
// group, and vpzFace has at least one entry because a group is created just when a face is added
// to it.
struct TargetGroup {
    NF_SURFACE* pzSurface = nullptr;
    std::vector<AX_ELEMENT*> vpzFace;
};

// Groups compared by their face lists, element id by element id, so that
// the order does not depend on handle values.
bool st_GroupLess(const TargetGroup& a, const TargetGroup& b)
{
    // Ids {3, 9} come before {5}, and {3} comes before {3, 9}.
    return std::lexicographical_compare(a.vpzFace.begin(), a.vpzFace.end(), b.vpzFace.begin(), b.vpzFace.end(),
                                        KelCompareIdElementPtr());
}

int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t i = -1;
    if (ax_getidx(pz, &i) != 0)
        AX_RAISE("ax_getidx");
    return i;
}

// The curves along the edges of the map (cut to their terminal parts, in
// the face's edge order and direction) and, where needed, the traced
// continuations at their free ends.
void st_CurvesFromEdges(const double adTol[3], double dTol0, const std::vector<AX_ELEMENT*>& vpzEdge,
                        const std::vector<int32_t>& viDir, const StEdgeTerminalDataMap& mapTerm,
                        const StEdgeTerminalFlagMap& mapFlags, bool bExtrapolate, NF_SURFACE* pzS,
                        NF_SURFACE* pzT, AX_ELEMENT* pzFace, CurveList* pzCurves)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (size_t i = 0; i < vpzEdge.size(); ++i) {
        const auto itEdge = mapTerm.find(vpzEdge[i]);
        if (itEdge == mapTerm.end())
            continue;
        NW_CURVE* pzCurve = spbridge::CurveOf(vpzEdge[i]);
        grh::CurveHolder zCut;
        // When trimming fails the whole curve is used, so the edge still contributes. zCut keeps
        // the direction of the edge curve, which the continuations below start from.
        if (nwTrmNbs(&zTol, itEdge->second.first, itEdge->second.second, pzCurve, &zCut.p) != 0 || zCut.p == nullptr) {
            erClear();
            zCut.Reset();
            if (nwCpyNbs(pzCurve, &zCut.p) != 0 || zCut.p == nullptr)
                AX_RAISE("nwCpyNbs");
        }
        grh::CurveHolder zCopy;
        if (viDir[i] == 1) {
            if (nwCpyNbs(zCut.p, &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("nwCpyNbs");
        } else if (nwRevNbs(zCut.p, &zCopy.p) != 0 || zCopy.p == nullptr) {
            AX_RAISE("nwRevNbs");
        }
        pzCurves->Add(zCopy);
        if (!bExtrapolate)
            continue;
        const auto itTerm = mapFlags.find(vpzEdge[i]);
        KXU_ASSERT(itTerm != mapFlags.end());
        // Flag 0 belongs to the start of the cut curve and flag 1 to its end. Flags {0, 1} trace
        // one continuation, from the end, with iEnd == 0 passed as false.
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            if (itTerm->second[iEnd] == 0)
                continue;
            grh::CurveHolder zExtra;
            const int rc = st_CreateExtrapolationIntCurveBetweenG1Nbf(
                adTol, dTol0, EXTRAPOLATION_ANGLE_DEG, pzS, pzT, zCut.p, iEnd == 0, pzFace, &zExtra.p);
            // A continuation is optional: a positive code is logged, while a negative one, or zero
            // without a curve, passes silently.
            if (rc == 0 && zExtra.p != nullptr)
                pzCurves->Add(zExtra);
            else if (rc > 0)
                ax_ErrorClearHere(NAME, rc, "st_CreateExtrapolationIntCurveBetweenG1Nbf");
        }
    }
}

// The intersection may come in pieces, cut at the spans of a surface,
// that follow one another end to end. They are handed on as one curve: the
// cut against the target faces drops a piece shorter than tol0, and one
// such piece at a corner of a target face leaves a gap there that the
// intersection edges cannot close, so the face is not divided and the
// extending face not trimmed.
void st_JoinChainedCurves(const double adTol[3], double dTol0, CurveList* pzPieces, CurveList* pzCurves)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double adEndTol[2] = {adTol[0], adTol[1]};
    // The join reads the thread's tolerances, which may never have been
    // set; without a zero tolerance it refuses every pair.
    int32_t nKeep = 0;
    // Errors already on the stack belong to the caller; nKeep lets the clean-ups below drop only
    // those added here.
    erGetNum(&nKeep);
    const grh::SavedTolerances zSaved;
    if (grh::SetTolerances(adTol) != 0) {
        erClearTo(nKeep);
        // Without the tolerances the pieces are handed on unjoined. Each pointer is set to null as
        // it moves, or the destructor of the piece list would free the curve a second time.
        for (NW_CURVE*& pzPiece : pzPieces->v) {
            grh::CurveHolder z;
            z.p = pzPiece;
            pzPiece = nullptr;
            pzCurves->Add(z);
        }
        return;
    }
    const auto Ends = [&](NW_CURVE* pz, double adStart[3], double adEnd[3]) {
        return gm_GetNbcTerminals(adEndTol, pz, 0, adStart, adEnd, nullptr, nullptr) == 0;
    };
    // zRun is the chain being built. With A ending where B starts and C lying apart, it holds A,
    // then A joined with B; C fails the test, so the joined curve is handed on and zRun becomes C,
    // which goes out after the loop.
    grh::CurveHolder zRun;
    for (NW_CURVE*& pzPiece : pzPieces->v) {
        grh::CurveHolder zNext;
        zNext.p = pzPiece;
        pzPiece = nullptr;
        double adRunStart[3], adRunEnd[3], adNextStart[3], adNextEnd[3];
        if (zRun.p != nullptr) {
            grh::CurveHolder zJoined;
            // Only the end of the run is tried against the start of the next piece in list order.
            // A piece that would fit in front of the run stays separate.
            if (Ends(zRun.p, adRunStart, adRunEnd) && Ends(zNext.p, adNextStart, adNextEnd) &&
                hx::Dist(adRunEnd, adNextStart) <= dTol0 && nwConNb1(&zTol, zRun.p, zNext.p, &zJoined.p) == 0 &&
                zJoined.p != nullptr) {
                zRun.Take(zJoined);
                continue;
            }
            // Pieces that do not join go on as they came.
            erClearTo(nKeep);
        }
        if (zRun.p != nullptr)
            pzCurves->Add(zRun);
        zRun.p = zNext.Release();
    }
    if (zRun.p != nullptr)
        pzCurves->Add(zRun);
}

// The intersection curves of S with the target surface of one group.
void st_GroupCurves(const double adTol[3], double dTol0, double dTol2, KtpExtendingFace* pzExFace,
                    NF_SURFACE* pzS, const TargetGroup& zGroup, CurveList* pzCurves)
{
    AX_ELEMENT* pzFace = pzExFace->GetFace();
    // The first face stands for the whole group in the starting guess and the continuity test, as
    // its faces share one surface.
    AX_ELEMENT* pzF1 = zGroup.vpzFace.front();
    NF_SURFACE* pzT = zGroup.pzSurface;

    int nGuess = 0;
    double dDist = 0.0, adGuess[3] = {0, 0, 0}, adUv[4] = {0, 0, 0, 0};
    if (pzExFace->GetFFIInitialGuessPoint(pzF1, &nGuess, &dDist, adGuess, adUv) != 0)
        AX_RAISE("KtpExtendingFace::GetFFIInitialGuessPoint");
    double adStart[3] = {adGuess[0], adGuess[1], adGuess[2]};
    // adStart begins as the raw guess. A failed refinement is not fatal: nGuess drops to 0 and the
    // work goes on without a starting point.
    if (nGuess != 0 && int_SsiRefineInitialPoint(adTol, adGuess, pzS, pzT, adUv, dTol2,
                                                 std::numeric_limits<double>::infinity(), adStart) != 0) {
        if (ax_GetDebugLevel() >= 1) {
            char acText[96];
            std::snprintf(acText, sizeof acText, "face %" PRId32 " and %" PRId32 " is not intersected",
                          st_Id(pzFace), st_Id(pzF1));
            ax_ShowMessageString(1, 1, acText);
        }
        nGuess = 0;
        erClear();
    }

    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int32_t* aiDir = nullptr;
    nEdge = pzExFace->GetEdges(&nEdge, &apzEdge, &aiDir);
    StAxArrayHolder<AX_ELEMENT*> zEdges(apzEdge);
    StAxArrayHolder<int32_t> zDirs(aiDir);
    const std::vector<AX_ELEMENT*> vpzEdge(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    const std::vector<int32_t> viDir(aiDir, aiDir + (aiDir != nullptr ? nEdge : 0));
    KXU_ASSERT(vpzEdge.size() == viDir.size());

    // Edges already on T give their whole range.
    StEdgeTerminalDataMap mapTerm;
    bool bNotAllOnTarget = false;
    {
        // The on-surface test is to work with tol0, so the model tolerance is changed for this
        // block only; zRestore puts it back at the closing brace, also when something raises.
        vuq::KevAutoRestoreTolerance zRestore(true);
        if (ax_SetModelTolerance(ax_GetModel(), TOL_INDEX_CURVE_ON_SURFACE, dTol0) != 0)
            AX_RAISE("ax_SetModelTolerance");
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            NW_CURVE* pzCurve = spbridge::CurveOf(pzEdge);
            int bShort = 0;
            const int rcShort = gm_IsShortCurve(adTol, dTol2, pzCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr);
            if (rcShort != 0)
                ax_ErrorClearHere(NAME, rcShort, "gm_IsShortCurve");
            // An edge that is too short, or whose length cannot be judged, is not tested against T
            // here. It sets bNotAllOnTarget, which brings on the continuity test below.
            if (rcShort != 0 || bShort != 0) {
                bNotAllOnTarget = true;
                continue;
            }
            int bOn = 0;
            int32_t iSpan = 0;
            const int rcOn = gm_CheckCurveOnSurf(adTol, pzCurve, pzT, nullptr, &bOn, &iSpan);
            if (rcOn != 0) {
                ax_ErrorClearHere(NAME, rcOn, "gm_CheckCurveOnSurf");
                bOn = 0;
            }
            if (bOn == 0) {
                bNotAllOnTarget = true;
                continue;
            }
            double t0 = 0, t1 = 0;
            if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            mapTerm[pzEdge] = StEdgeTerminalData(t0, t1);
        }
    }

    bool bSomeG1 = false;
    if (bNotAllOnTarget) {
        // All edges are tested, those already in the map too. emplace does not overwrite, so an
        // edge lying on T keeps its full range, though it can still set bSomeG1.
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            StEdgeTerminalData zTerm;
            if (st_IsG1ContinuousEdgeToTarget(adTol, dTol0, pzEdge, pzFace, pzF1, pzS, pzT, &zTerm)) {
                bSomeG1 = true;
                mapTerm.emplace(pzEdge, zTerm);
            }
        }
    }

    int iTypeS = 0, iTypeT = 0;
    if (ac_GetNbfType(pzS, &iTypeS) != 0)
        AX_RAISE("ac_GetNbfType");
    if (ac_GetNbfType(pzT, &iTypeT) != 0)
        AX_RAISE("ac_GetNbfType");
    // Continuations are turned off only between two planes that meet tangentially. Such planes
    // coincide within tolerance, so there is no intersection line to follow beyond the edge.
    bool bExtrapolate = true;
    if (iTypeS == SURFACE_KIND_PLANE && iTypeT == SURFACE_KIND_PLANE) {
        if (bNotAllOnTarget) {
            bExtrapolate = !bSomeG1;
        } else {
            bool bAllG1 = true;
            // Reached only with no edge found off T. One edge that is not G1 is enough to keep the
            // continuations, since the planes then cross at an angle.
            for (AX_ELEMENT* pzEdge : vpzEdge) {
                StEdgeTerminalData zTerm;
                if (!st_IsG1ContinuousEdgeToTarget(adTol, dTol0, pzEdge, pzFace, pzF1, pzS, pzT, &zTerm)) {
                    bAllG1 = false;
                    break;
                }
            }
            bExtrapolate = !bAllG1;
        }
    }

    // The surfaces are intersected only if some edge is off T and none is continuous with it. With
    // one edge of four on T and no G1 edge, the intersection runs and that edge's map entry goes
    // unused; with one G1 edge the curves come from the edges in the map. A face without edges
    // takes the second branch and gives no curve.
    if (bNotAllOnTarget && !bSomeG1) {
        SsiCurves zSsi;
        if (int_SurfSurfIntersect2(adTol, dTol0, -1.0, pzS, pzT, nGuess, 0, adStart, adUv, &zSsi.apz, &zSsi.n) != 0)
            AX_RAISE("int_SurfSurfIntersect2");
        CurveList zPieces;
        for (int i = 0; zSsi.apz != nullptr && i < zSsi.n; ++i) {
            grh::CurveHolder zCurve;
            zCurve.p = zSsi.apz[i];
            zSsi.apz[i] = nullptr;
            // The call may leave no curve behind, hence the null test after it. If it fails,
            // whatever zCurve still holds is used.
            const int rc = st_RemoveSelfIntCurve(adTol, dTol0, &zCurve.p);
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "st_RemoveSelfIntCurve");
            if (zCurve.p != nullptr)
                zPieces.Add(zCurve);
        }
        st_JoinChainedCurves(adTol, dTol0, &zPieces, pzCurves);
    } else {
        StEdgeTerminalFlagMap mapFlags;
        // The flags are made from the same map that st_CurvesFromEdges looks its edges up in; its
        // assert relies on each of those edges having an entry.
        st_MakeEdgeTerminalData(adTol, dTol0, mapTerm, &mapFlags);
        st_CurvesFromEdges(adTol, dTol0, vpzEdge, viDir, mapTerm, mapFlags, bExtrapolate, pzS, pzT, pzFace,
                           pzCurves);
    }
}

} // namespace

// Returns 0 when trim edges were set or the face was decided earlier, -1 when no trim could be
// derived, and 99 after an error. *pbNewPos is only ever raised, and *piNoIntersection is written
// only when no sequence is found, so the caller has to initialise both.
int st_ExtendOneFaceToShell(KtpExtendingFace* pzExFace, int nTarget, AX_ELEMENT* const* apzTarget,
                            const StFaceBox* azBox, bool bOpenChain, bool bModifyTargetFace,
                            bool bAddFFIEdgeToExtendingFace, int iTrimMode, bool* pbPairTrimmed, bool* pbNewPos,
                            int* piNoIntersection, std::vector<vuq::KtpIntTryPos>* pvzIntTry)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pzExFace != 0 && pbPairTrimmed != 0 && pbNewPos != 0 && piNoIntersection != 0 &&
                 pvzIntTry != 0 && (nTarget == 0 || apzTarget != 0));
        *pbPairTrimmed = false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double dTol2 = 2.0 * dTol0;

        // Both branches at the end set TO_TRIM, and this test is what keeps a later call from
        // trimming the same face again.
        if (pzExFace->GetTrimStatus() != KtpExtendingFace::TRIM_STATUS_UNDETERMINED)
            return 0;
        AX_ELEMENT* pzFace = pzExFace->GetFace();
        NF_SURFACE* pzS = spbridge::SurfaceOf(pzFace);
        st_DecidePlaneKind(adTol, pzS);

        bool bOpen = bOpenChain;
        if (bOpen) {
            int iU = 0, iV = 0;
            if (gm_CheckNbfOpnCls(adTol, adTol[2], pzS, &iU, &iV) != 0)
                AX_RAISE("gm_CheckNbfOpnCls");
            if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
                bOpen = false;
        }

        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        StFaceBox zBoxS;
        // -1 marks a box that does not exist and 1 one that does; the tests compare with -0.5. The
        // mark is raised only after the box is built, so a failure costs time but loses no target.
        zBoxS.dValid = -1.0;
        const int rcBox = vmOBBNbf(&zTol, adTol[1], pzS, &zBoxS.zObb);
        if (rcBox != 0)
            ax_ErrorClearHere(NAME, rcBox, "vmOBBNbf");
        else
            zBoxS.dValid = 1.0;

        // Target faces that may meet S, grouped by surface in target order.
        std::vector<TargetGroup> vzGroup;
        for (int i = 0; i < nTarget; ++i) {
            // A target is dropped only when both boxes exist and are found not to meet, with dTol2
            // as the tolerance. A missing box on either side keeps the target in.
            if (azBox != nullptr && zBoxS.dValid >= -0.5 && azBox[i].dValid >= -0.5) {
                int iMeet = 0;
                if (vmOBBsInt(dTol2, &zBoxS.zObb, &azBox[i].zObb, &iMeet) != 0)
                    AX_RAISE("vmOBBsInt");
                if (iMeet == 0)
                    continue;
            }
            NF_SURFACE* pzT = spbridge::SurfaceOf(apzTarget[i]);
            st_DecidePlaneKind(adTol, pzT);
            // Surfaces are compared by address, so two equal planes held separately form two
            // groups.
            auto it = std::find_if(vzGroup.begin(), vzGroup.end(),
                                   [&](const TargetGroup& z) { return z.pzSurface == pzT; });
            if (it == vzGroup.end()) {
                vzGroup.emplace_back();
                vzGroup.back().pzSurface = pzT;
                // emplace_back may move the groups in memory, which invalidates the old iterator.
                it = vzGroup.end() - 1;
            }
            it->vpzFace.push_back(apzTarget[i]);
        }
        // The order of the groups decides the order in which edges are added to the extending
        // face, so it should not vary from run to run.
        std::stable_sort(vzGroup.begin(), vzGroup.end(), st_GroupLess);

        for (const TargetGroup& zGroup : vzGroup) {
            CurveList zCurves;
            st_GroupCurves(adTol, dTol0, dTol2, pzExFace, pzS, zGroup, &zCurves);
            for (AX_ELEMENT* pzTarget : zGroup.vpzFace) {
                int nX = 0;
                AX_ELEMENT** apzX = nullptr;
                const int rc = int_SsiCrvXEdges2(adTol, dTol0, bModifyTargetFace ? 1 : 2, pzTarget,
                                                 zGroup.pzSurface, bModifyTargetFace ? 0 : 1,
                                                 static_cast<int>(zCurves.v.size()), zCurves.v.data(), &nX, &apzX);
                // The array is taken over before the code is looked at, so that the continue frees
                // it too.
                StAxArrayHolder<AX_ELEMENT*> zX(apzX);
                if (rc != 0) {
                    ax_ErrorClearHere(NAME, rc, "int_SsiCrvXEdges2");
                    continue;
                }
                std::vector<AX_ELEMENT*> vpzKeep;
                for (int k = 0; apzX != nullptr && k < nX; ++k) {
                    const std::vector<AX_ELEMENT*> vpzOwner = st_FacesOfEdge(apzX[k]);
                    // Edges that the extending face already uses are left out, as they belong to
                    // its own boundary.
                    if (std::find(vpzOwner.begin(), vpzOwner.end(), pzFace) == vpzOwner.end())
                        vpzKeep.push_back(apzX[k]);
                }
                if (vpzKeep.empty())
                    continue;
                if (ax_AddFaceFFIEdge(pzTarget, static_cast<int>(vpzKeep.size()), vpzKeep.data()) != 0)
                    AX_RAISE("ax_AddFaceFFIEdge");
                // The same edges are noted twice: the entry on the target is what the deletion at
                // the end collects, the one on the extending face is what gets chained.
                pzExFace->AddSSIEdges(vpzKeep);
            }
        }

        std::vector<KtpEdgeSequence> vzSeq;
        unsigned bNoSSI = 0;
        const int rcSeq = pzExFace->ExtractConnectedEdges(adTol, dTol2, &vzSeq, nullptr, &bNoSSI);
        if (rcSeq > 0)
            AX_RAISE("KtpExtendingFace::ExtractConnectedEdges");
        // A negative code means that no usable sequence came out. The trim status is not set, and
        // bNoSSI is passed on to the caller as 0 or 1.
        if (rcSeq < 0) {
            *piNoIntersection = bNoSSI != 0 ? 1 : 0;
            return -1;
        }
        // From here on vzSeq carries the edges. With the face's own lists emptied, sOwn below
        // reflects what is added after this point.
        pzExFace->ClearSSIEdges();
        ax_ClearFaceFFIEdge(pzFace);

        int aiTrimSeq[2] = {-1, -1};
        VertexRef apzTrimVtx[2];
        int bRetry = 0, bPairFound = 0;
        const int rcPair = pzExFace->TrimXEdgesByIntCrvPair(&vzSeq, iTrimMode, nullptr, aiTrimSeq, apzTrimVtx,
                                                            &bRetry, &bPairFound);
        if (rcPair > 0)
            AX_RAISE("KtpExtendingFace::TrimXEdgesByIntCrvPair");
        // Covers both a pair step that gave nothing and a request to try again; in either case the
        // trim status is not set here.
        if (rcPair < 0 || bRetry != 0)
            return -1;
        unsigned char bCrossed = 0;
        if (pzExFace->TrimCrvCrossingIntCrv(adTol, dTol2, &vzSeq, aiTrimSeq, apzTrimVtx, &bCrossed) != 0)
            AX_RAISE("KtpExtendingFace::TrimCrvCrossingIntCrv");

        // A pair that was found must name two sequences, and -1 is the unset index. The crossed
        // case is exempt because it gets its edges from GetTrimFaceByIntCrvPair and not through
        // these indices.
        if (bCrossed == 0 && bPairFound != 0 && (aiTrimSeq[0] < 0 || aiTrimSeq[1] < 0)) {
            KxuErrorLog::ErrorPush(NAME, 99, "invalid aiTrimSeq", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("invalid aiTrimSeq", __FILE__, __LINE__);
        }
        if (bCrossed != 0) {
            std::vector<KtpDirectedEdge> vzTrim;
            if (pzExFace->GetTrimFaceByIntCrvPair(&vzTrim) != 0)
                AX_RAISE("KtpExtendingFace::GetTrimFaceByIntCrvPair");
            pzExFace->SetTrimEdges(vzTrim);
            pzExFace->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
            bool bAdded = false;
            if (ax_CreateNewIntTryPosAndUpdateNeighborFace(pzExFace, &bAdded, pvzIntTry) != 0)
                AX_RAISE("ax_CreateNewIntTryPosAndUpdateNeighborFace");
            *pbNewPos = *pbNewPos || bAdded;
            *pbPairTrimmed = true;
        } else {
            std::vector<KtpDirectedEdge> vzTrim;
            std::vector<AX_ELEMENT*> vpzFFI;
            if (pzExFace->ExtractTrimmingEdges(&vzSeq, aiTrimSeq, apzTrimVtx, bOpen, false, false, &vzTrim,
                                               &vpzFFI) != 0)
                AX_RAISE("KtpExtendingFace::ExtractTrimmingEdges");
            // What is added here turns up in sOwn and so escapes the deletion below.
            if (bAddFFIEdgeToExtendingFace && !vpzFFI.empty() &&
                ax_AddFaceFFIEdge(pzFace, static_cast<int>(vpzFFI.size()), vpzFFI.data()) != 0)
                AX_RAISE("ax_AddFaceFFIEdge");
            pzExFace->SetTrimEdges(vzTrim);
            pzExFace->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_TO_TRIM);
        }

        // Intersection edges on the targets that ended up in no face and
        // are used nowhere are deleted.
        int nOwn = 0;
        AX_ELEMENT** apzOwn = nullptr;
        if (ax_GetFaceFFIEdge(pzFace, &nOwn, &apzOwn) != 0)
            AX_RAISE("ax_GetFaceFFIEdge");
        StAxArrayHolder<AX_ELEMENT*> zOwn(apzOwn);
        const std::set<AX_ELEMENT*> sOwn(apzOwn, apzOwn + (apzOwn != nullptr ? nOwn : 0));
        int nAll = 0;
        AX_ELEMENT** apzAll = nullptr;
        if (ax_CollectFFIEdgesFromFaces(nTarget, apzTarget, &nAll, &apzAll) != 0)
            AX_RAISE("ax_CollectFFIEdgesFromFaces");
        StAxArrayHolder<AX_ELEMENT*> zAll(apzAll);
        for (int i = 0; apzAll != nullptr && i < nAll; ++i) {
            // An edge is deleted only if it has no face, trims no extending face and is not in
            // sOwn. An edge just stored as a trim edge may still be without a face, so the trim
            // edges have to be set before this loop runs.
            if (!st_FacesOfEdge(apzAll[i]).empty() || ax_IsEdgeUsedAsTrimEdgeInExtendFace(apzAll[i]) ||
                sOwn.count(apzAll[i]) != 0)
                continue;
            // A failed deletion is logged and the loop goes on; the trimming result stands.
            const int rc = ax_dlegal(apzAll[i]);
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "ax_dlegal");
        }
        return 0;
    });
}
