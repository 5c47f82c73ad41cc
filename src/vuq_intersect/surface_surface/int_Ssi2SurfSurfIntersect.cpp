#include "vuq_intersect/surface_surface/int_Ssi2SurfSurfIntersect.h"

#include "vuq_intersect/surface_surface/KitSsi2Graph.h"
#include "vuq_intersect/surface_surface/KitSsi2Option.h"
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"
#include "vuq_intersect/surface_surface/int_Ssi2CreateNbcFromEdgeSequence.h"
#include "vuq_intersect/surface_surface/int_Ssi2Intersect2NbfBoundary.h"
#include "vuq_intersect/surface_surface/int_Ssi2SubdivideNbf.h"
#include "vuq_intersect/surface_surface/int_SsiAnalyticPair.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/curve_group/gm_BreakNbcGroupByTerminal.h"
#include "vuq_geometry/interface/plane_box/gm_IntPlanePlane.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_finite.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace vuq;

const char* const c_acBody = "st_IntersectDivNbfAndRefNbf";
const char* const c_acDiv = "int_Ssi2IntersectDivNbfAndRefNbf";
const char* const c_acWithFace = "int_Ssi2SurfSurfIntersectWithFace";

using UvList = std::vector<std::array<double, 2>>;

using st_Curves = na::CurveVector;

// The caller's face data: boundary points (u, v) of the face's own surface
// and its trimming curves.
struct FaceData {
    int nPoint = 0;
    const double* adPoint = nullptr;
    int nCurve = 0;
    NW_CURVE* const* apzCurve = nullptr;
};

void st_GetNbfAllBoundaryCurveAndCornerPoints(NF_SURFACE* pzSurf, std::vector<NW_CURVE*>* pvpzBndNbc,
                                              UvList* pvzUvPnt)
{
    static const char* const acName = "st_GetNbfAllBoundaryCurveAndCornerPoints";
    KXU_GUARD(acName, [&] {
        if (pvpzBndNbc == nullptr)
            throw KxuRuntimeError("pvpzBndNbc", __FILE__, __LINE__);
        if (pvzUvPnt == nullptr)
            throw KxuRuntimeError("pvzUvPnt", __FILE__, __LINE__);
        for (int iSide = 1; iSide <= 4; ++iSide) {
            NW_CURVE* pzCurve = nullptr;
            int bDegenerate = 0;
            KXU_CALL(acName, "ac_GetNbfBndCrv", ac_GetNbfBndCrv(pzSurf, iSide, &pzCurve, &bDegenerate));
            if (bDegenerate == 0 && pzCurve != nullptr)
                pvpzBndNbc->push_back(pzCurve);
        }
        for (int iCorner = 0; iCorner < 4; ++iCorner)
            pvzUvPnt->push_back(KitSsi2Util::GetNbfCornerUv(pzSurf, iCorner));
    });
}

// The curves broken at each other's ends; a piece lying on one kept
// before is dropped.
void st_BreakNbcsAtTerminals(const KitSsi2Option& zOption, int n, NW_CURVE* const* apzCurve, st_Curves* pzOut)
{
    static const char* const acName = "st_BreakNbcsAtTerminals";
    KXU_GUARD(acName, [&] {
        int nPiece = 0;
        int* aiIndex = nullptr;
        NW_CURVE** apzPiece = nullptr;
        const int iRc = gm_BreakNbcGroupByTerminal(zOption.m_adTol, zOption.m_dTol, zOption.m_dTol, n, apzCurve,
                                                   &nPiece, &aiIndex, &apzPiece);
        struct Pieces {
            int n;
            int* ai;
            NW_CURVE** apz;
            ~Pieces()
            {
                for (int i = 0; apz != nullptr && i < n; ++i)
                    if (apz[i] != nullptr)
                        nwFreNbs(&apz[i]);
                void* pv = ai;
                ax_free(&pv);
                pv = apz;
                ax_free(&pv);
            }
        } zPieces{nPiece, aiIndex, apzPiece};
        if (iRc != 0) {
            KxuErrorLog::ErrorPush(acName, iRc, "gm_BreakNbcGroupByTerminal", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("gm_BreakNbcGroupByTerminal", __FILE__, __LINE__);
        }
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        std::vector<std::array<double, 6>> vaBox;
        for (int i = 0; i < nPiece; ++i) {
            if (apzPiece[i] == nullptr)
                continue;
            std::array<double, 6> aBox{};
            KXU_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, apzPiece[i], 3, &aBox[0], &aBox[3]));
            const int nKept = static_cast<int>(pzOut->v.size());
            if (!KitSsi2Util::IsNewNbc(zOption, nKept, pzOut->v.data(),
                                       nKept > 0 ? reinterpret_cast<const double(*)[6]>(vaBox.data()) : nullptr,
                                       apzPiece[i], aBox.data(), true))
                continue;
            pzOut->v.push_back(apzPiece[i]);
            apzPiece[i] = nullptr;
            vaBox.push_back(aBox);
        }
    });
}

// Whether the face data allows the coincidence shortcuts and they hold.
bool st_ShortcutHolds(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf)
{
    if (pzDivSurf == pzRefSurf)
        return true;
    int bSame = 0;
    KXU_CALL(c_acBody, "ax_AreCompletelySameNbf",
             ax_AreCompletelySameNbf(zOption.m_adTol, zOption.m_dTol, pzDivSurf, pzRefSurf, &bSame));
    if (bSame != 0)
        return true;
    int iDivType = 0, iRefType = 0;
    KXU_CALL(c_acBody, "ac_GetNbfType", ac_GetNbfType(pzDivSurf, &iDivType));
    KXU_CALL(c_acBody, "ac_GetNbfType", ac_GetNbfType(pzRefSurf, &iRefType));
    if (iDivType != 1 || iRefType != 1)
        return false;
    void* pDiv = nullptr;
    void* pRef = nullptr;
    KXU_CALL(c_acBody, "ac_GetNbfAnalytic", ac_GetNbfAnalytic(pzDivSurf, &pDiv));
    KXU_CALL(c_acBody, "ac_GetNbfAnalytic", ac_GetNbfAnalytic(pzRefSurf, &pRef));
    if (pDiv == nullptr || pRef == nullptr)
        return false;
    int iAnswer = 0;
    // An angle of -1 leaves the planes' angle out of the test.
    KXU_CALL(c_acBody, "gm_IntPlanePlane2",
             gm_IntPlanePlane2(zOption.m_adTol, -1.0, static_cast<const NF_PLANE*>(pDiv),
                               static_cast<const NF_PLANE*>(pRef), nullptr, &iAnswer));
    return iAnswer == -1;
}

// The subdivision road: patch tree, graph, edge sequences, one curve per
// sequence appended to pzResult.
void st_SubdivisionCurves(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                          NF_SURFACE* pzTrimmedRefSurf, const KitSsi2UvPointList& vzUv1,
                          const KitSsi2UvPointList& vzUv2, st_Curves* pzResult,
                          std::unique_ptr<KitSsi2SurfacePatch>* ppzTree)
{
    KitSsi2SurfacePatch* pzRoot = nullptr;
    if (int_Ssi2SubdivideNbf(zOption, pzDivSurf, pzRefSurf, pzTrimmedRefSurf, vzUv1, vzUv2, &pzRoot) != 0)
        KxuThrowCallFailure(c_acBody, 99, "int_Ssi2SubdivideNbf", __FILE__, __LINE__);
    ppzTree->reset(pzRoot);
    KitSsi2EdgeList vpzEdge;
    {
        KitSsi2Graph zGraph;
        pzRoot->MakeIntersectionGraph(&zGraph);
        vpzEdge = zGraph.m_vpzEdge;
    }
    KitSsi2UvPointList vzBoundary = vzUv1;
    vzBoundary.insert(vzBoundary.end(), vzUv2.begin(), vzUv2.end());
    KitSsi2VertexSet zVertexSet;
    KitSsi2EdgeSequences vvpzSequence;
    if (int_Ssi2CalculateEdgeSequences(zOption, &vpzEdge, pzDivSurf, pzRefSurf, vzBoundary, &zVertexSet,
                                       &vvpzSequence) != 0)
        KxuThrowCallFailure(c_acBody, 99, "int_Ssi2CalculateEdgeSequences", __FILE__, __LINE__);
    pzResult->v.reserve(pzResult->v.size() + vvpzSequence.size());
    for (const KitSsi2EdgeList& vpzSequence : vvpzSequence) {
        NW_CURVE* pzCurve = nullptr;
        if (int_Ssi2CreateNbcFromEdgeSequence(zOption, vpzSequence, pzDivSurf, pzRefSurf, &zVertexSet, &pzCurve) != 0)
            KxuThrowCallFailure(c_acBody, 99, "int_Ssi2CreateNbcFromEdgeSequence", __FILE__, __LINE__);
        if (pzCurve != nullptr)
            pzResult->v.push_back(pzCurve);
    }
}

void st_IntersectDivNbfAndRefNbf(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                 NF_SURFACE* pzTrimmedRefSurf, const std::vector<NW_CURVE*>& vpzDivBnd,
                                 const UvList& vzDivCorner, const std::vector<NW_CURVE*>& vpzRefBnd,
                                 const UvList& vzRefCorner, const FaceData& zDivFace, const FaceData& zRefFace,
                                 st_Curves* pzResult, std::unique_ptr<KitSsi2SurfacePatch>* ppzTree)
{
    ppzTree->reset();
    const KitSsi2Option zOption(adTol, dTol);
    KitSsi2UvPointList vzUv1, vzUv2;
    {
        int nCurve = 0;
        NW_CURVE** apzCurve = nullptr;
        if (int_Ssi2Intersect2NbfBoundary(
                zOption, pzDivSurf, pzRefSurf, pzTrimmedRefSurf, static_cast<int>(vzDivCorner.size()),
                reinterpret_cast<const double(*)[2]>(vzDivCorner.data()), static_cast<int>(vpzDivBnd.size()),
                vpzDivBnd.data(), static_cast<int>(vzRefCorner.size()),
                reinterpret_cast<const double(*)[2]>(vzRefCorner.data()), static_cast<int>(vpzRefBnd.size()),
                vpzRefBnd.data(), zDivFace.nPoint, reinterpret_cast<const double(*)[2]>(zDivFace.adPoint),
                zDivFace.nCurve, zDivFace.apzCurve, zRefFace.nPoint,
                reinterpret_cast<const double(*)[2]>(zRefFace.adPoint), zRefFace.nCurve, zRefFace.apzCurve, &vzUv1,
                &vzUv2, &nCurve, &apzCurve) != 0)
            KxuThrowCallFailure(c_acBody, 99, "int_Ssi2Intersect2NbfBoundary", __FILE__, __LINE__);
        for (int i = 0; i < nCurve; ++i)
            pzResult->v.push_back(apzCurve[i]);
        void* pv = apzCurve;
        ax_free(&pv);
    }
    const bool bShortcut = zDivFace.nCurve > 0 && zRefFace.nCurve > 0 &&
                           st_ShortcutHolds(zOption, pzDivSurf, pzRefSurf);
    if (!bShortcut) {
        // The exact sections of two planes or a plane and a cylinder; the
        // subdivision for every other pair. The curves go straight into the
        // result, which frees them when a later one fails.
        const int iAnalytic = int_SsiAnalyticCurves(adTol, dTol, pzDivSurf, pzRefSurf, nullptr, &pzResult->v);
        if (iAnalytic != 0)
            st_SubdivisionCurves(zOption, pzDivSurf, pzRefSurf, pzTrimmedRefSurf, vzUv1, vzUv2, pzResult, ppzTree);
    }
    if (pzResult->v.empty())
        return;
    st_Curves zBroken;
    st_BreakNbcsAtTerminals(zOption, static_cast<int>(pzResult->v.size()), pzResult->v.data(), &zBroken);
    pzResult->Clear();
    pzResult->v.swap(zBroken.v);
}

// Both surfaces and the face's boundary points and trimming curves hold
// finite values within the geometry bound.
bool st_IsFiniteInput(const NF_SURFACE* pzDivSurf, const NF_SURFACE* pzRefSurf, const FaceData& zFace)
{
    if (ac_IsNbfFinite(pzDivSurf) == 0 || ac_IsNbfFinite(pzRefSurf) == 0)
        return false;
    for (int i = 0; i < 2 * zFace.nPoint; ++i)
        if (ac_IsGeometryValueFinite(zFace.adPoint[i]) == 0)
            return false;
    for (int i = 0; i < zFace.nCurve; ++i)
        if (zFace.apzCurve[i] != nullptr && ac_IsNbcFinite(zFace.apzCurve[i]) == 0)
            return false;
    return true;
}

// The surface to intersect: the caller's, or where its open/closed, pole
// or rational flags are not decided yet a copy on which they are, so that
// every step reads decided flags and the caller's record stays as it was.
NF_SURFACE* st_WithDecidedFlags(const char* acName, const double adTol[3], double dTol, NF_SURFACE* pzSurf,
                                na::SurfaceHolder* pzCopy)
{
    const int32_t aiFlag[6] = {pzSurf->uclsflg, pzSurf->vclsflg, pzSurf->upolflg,
                               pzSurf->vpolflg, pzSurf->uratflg, pzSurf->vratflg};
    if (std::find(std::begin(aiFlag), std::end(aiFlag), -1) == std::end(aiFlag))
        return pzSurf;
    KXU_CALL(acName, "nfCpyNbf", nfCpyNbf(pzSurf, pzCopy->Out()));
    KXU_CALL(acName, "gm_CheckNbfFlagAll", gm_CheckNbfFlagAll(adTol, dTol, pzCopy->Get()));
    return pzCopy->Get();
}

// A surface of parameter ranges other than [0, 1]^2 as a normalised copy
// (the projections the steps use take only such surfaces); a copy made
// before is normalised in place. The curves handed out lie in space, so
// they do not depend on the ranges.
NF_SURFACE* st_Normalised(const char* acName, NF_SURFACE* pzSurf, na::SurfaceHolder* pzCopy)
{
    const double p = zbGetZeroTol();
    const auto bUnit = [p](const double* adKnot, int32_t nKnot) {
        return std::fabs(adKnot[0]) <= p && std::fabs(adKnot[nKnot - 1] - 1.0) <= p;
    };
    if (bUnit(pzSurf->uknot, pzSurf->ucpnt + pzSurf->uord) && bUnit(pzSurf->vknot, pzSurf->vcpnt + pzSurf->vord))
        return pzSurf;
    if (pzCopy->Get() != pzSurf)
        KXU_CALL(acName, "nfCpyNbf", nfCpyNbf(pzSurf, pzCopy->Out()));
    KXU_CALL(acName, "ax_NormalizeSurface", ax_NormalizeSurface(pzCopy->Get()));
    return pzCopy->Get();
}

// The record of a refused call: through the error log while it is on,
// else straight onto the thread's error stack, so that the caller always
// finds the reason there.
void st_RecordRefusal(const char* acName, int32_t iCode, const char* acText)
{
    if (KxuErrorLog::IsLogging())
        KxuErrorLog::ErrorPush(acName, iCode, acText, __FILE__, __LINE__);
    else
        erPush(acName, static_cast<uint32_t>(iCode), acText != nullptr ? acText : "");
}

// The entries' guard: the body's result, or 99 with the refusal recorded.
template <class F>
int st_Guard(const char* acName, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (KxuException& e) {
        st_RecordRefusal(acName, e.GetErrorCode(), e.GetMessage());
    } catch (std::exception& e) {
        st_RecordRefusal(acName, 0, e.what());
    } catch (...) {
        st_RecordRefusal(acName, 0, "Unknown exception");
    }
    return 99;
}

// The common entry: boundary data, the body, the dump; the outputs are
// nulled first, so that a failure leaves nothing a caller might free.
int st_Entry(const char* acName, const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
             int bDump, const FaceData& zDivFace, const FaceData& zRefFace, int* pnCurve, NW_CURVE*** papzCurve)
{
    if (pnCurve != nullptr)
        *pnCurve = 0;
    if (papzCurve != nullptr)
        *papzCurve = nullptr;
    return st_Guard(acName, [&]() -> int {
        if (adTol == nullptr || pzDivSurf == nullptr || pzRefSurf == nullptr ||
            (zDivFace.nCurve > 0 && zDivFace.apzCurve == nullptr) ||
            (zRefFace.nCurve > 0 && zRefFace.apzCurve == nullptr) ||
            (zDivFace.nPoint > 0 && zDivFace.adPoint == nullptr) ||
            (zRefFace.nPoint > 0 && zRefFace.adPoint == nullptr))
            throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
        // Checked once here: the box searches below are not made for NaN
        // or huge values (a NaN box never shrinks).
        if (!st_IsFiniteInput(pzDivSurf, pzRefSurf, zDivFace) || !st_IsFiniteInput(pzDivSurf, pzRefSurf, zRefFace))
            throw KxuRuntimeErrorWithMsg("non-finite geometry", __FILE__, __LINE__);
        // The kernel's NURBS routines, the projections above all, work at
        // the calling thread's tolerances: for this call those of the
        // arguments (where the thread's cannot take them, its own stay).
        gmThreadTolerances zThreadTol;
        if (!zThreadTol.Set(adTol))
            erClear();
        na::SurfaceHolder zDivCopy, zRefCopy;
        const bool bSame = pzDivSurf == pzRefSurf;
        pzDivSurf = st_WithDecidedFlags(acName, adTol, dTol, pzDivSurf, &zDivCopy);
        pzRefSurf = bSame ? pzDivSurf : st_WithDecidedFlags(acName, adTol, dTol, pzRefSurf, &zRefCopy);
        // Face data lie in the surfaces' own parameters: only the plain form
        // can work on normalised copies.
        if (zDivFace.nPoint == 0 && zDivFace.nCurve == 0 && zRefFace.nPoint == 0 && zRefFace.nCurve == 0) {
            pzDivSurf = st_Normalised(acName, pzDivSurf, &zDivCopy);
            pzRefSurf = bSame ? pzDivSurf : st_Normalised(acName, pzRefSurf, &zRefCopy);
        }
        std::vector<NW_CURVE*> vpzDivBnd, vpzRefBnd;
        UvList vzDivCorner, vzRefCorner;
        st_GetNbfAllBoundaryCurveAndCornerPoints(pzDivSurf, &vpzDivBnd, &vzDivCorner);
        st_GetNbfAllBoundaryCurveAndCornerPoints(pzRefSurf, &vpzRefBnd, &vzRefCorner);
        // No pole-trimmed copy of the reference surface is handed on: the
        // steps read the copy's parameters as the surface's own, and the
        // curve-surface intersection trims near poles by itself.
        st_Curves zResult;
        std::unique_ptr<KitSsi2SurfacePatch> pzTree;
        st_IntersectDivNbfAndRefNbf(adTol, dTol, pzDivSurf, pzRefSurf, nullptr, vpzDivBnd, vzDivCorner, vpzRefBnd,
                                    vzRefCorner, zDivFace, zRefFace, &zResult, &pzTree);
        if (pzTree != nullptr && bDump != 0)
            pzTree->DumpInfo();
        NW_CURVE** apz = nullptr;
        if (!zResult.v.empty() && papzCurve != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(zResult.v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
                KxuThrowCallFailure(acName, 99, "ax_calloc", __FILE__, __LINE__);
            apz = static_cast<NW_CURVE**>(pv);
            std::copy(zResult.v.begin(), zResult.v.end(), apz);
        }
        if (pnCurve != nullptr)
            *pnCurve = static_cast<int>(zResult.v.size());
        if (papzCurve != nullptr) {
            *papzCurve = apz;
            zResult.v.clear();
        }
        return 0;
    });
}

} // namespace

int int_Ssi2IntersectDivNbfAndRefNbf(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                     NF_SURFACE* pzRefSurf, int bDump, int* pnCurve, NW_CURVE*** papzCurve)
{
    return st_Entry(c_acDiv, adTol, dTol, pzDivSurf, pzRefSurf, bDump, FaceData{}, FaceData{}, pnCurve, papzCurve);
}

int int_Ssi2SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                              NW_CURVE*** papzCurve, int* pnCurve)
{
    return int_Ssi2IntersectDivNbfAndRefNbf(adTol, dTol, pzDivSurf, pzRefSurf, 0, pnCurve, papzCurve);
}

int int_Ssi2SurfSurfIntersectWithFace(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                      NF_SURFACE* pzRefSurf, int bDump, int nDivPoint, const double* adDivPoint,
                                      int nDivCurve, NW_CURVE* const* apzDivCurve, int nRefPoint,
                                      const double* adRefPoint, int nRefCurve, NW_CURVE* const* apzRefCurve,
                                      NW_CURVE*** papzCurve, int* pnCurve)
{
    const FaceData zDiv{nDivPoint, adDivPoint, nDivCurve, apzDivCurve};
    const FaceData zRef{nRefPoint, adRefPoint, nRefCurve, apzRefCurve};
    return st_Entry(c_acWithFace, adTol, dTol, pzDivSurf, pzRefSurf, bDump, zDiv, zRef, pnCurve, papzCurve);
}
