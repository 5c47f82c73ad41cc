#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/face_division_param/ax_GetDisplayCurveAttributeFromFace.h"
#include "vuq_topology/face_division_param/df_CreateDevidedFace.h"
#include "vuq_topology/face_division_param/df_SeparateLoop.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "df_DivideFaceByParameter3";

struct CurveHolder {
    NW_CURVE* pz = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

// Where the iso line crosses a UV curve's 2D curve; at an existing vertex
// when pzVertex is set (the line passes through a vertex of the loop).
struct Crossing {
    AX_ELEMENT* pzUvc;
    AX_ELEMENT* pzEdge;
    double t;         // parameter of the 2D (and edge) curve
    double dOther;    // the other surface parameter there
    AX_ELEMENT* pzVertex = nullptr;
};

// The crossings of coordinate k = dPar inside a 2D curve: sampled, then
// bisected. Samples within the UV tolerance of the line count as on it:
// stretches on the line at the curve's ends are left to the vertex test,
// so that a curve ending on the line does not cross it there.
bool Crossings(const double adTol[3], NW_CURVE* pz2D, int k, double dPar, double dUvTol, std::vector<double>* pvT)
{
    pvT->clear();
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
        return false;
    auto f = [&](double t, bool* pbOk) {
        double p[3];
        *pbOk = ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) == 0;
        return p[k] - dPar;
    };
    bool bOk = true;
    const int n = 64;
    double tLast = t0, fLast = 0.0;
    bool bHaveLast = false;
    for (int i = 0; i <= n; ++i) {
        const double t = i == n ? t1 : t0 + (t1 - t0) * i / n;
        const double fi = f(t, &bOk);
        if (!bOk)
            return false;
        if (std::fabs(fi) < dUvTol)
            continue;
        if (bHaveLast && (fLast < 0.0) != (fi < 0.0)) {
            double a = tLast, b = t, fa = fLast;
            for (int j = 0; j < 100 && b - a > adTol[1]; ++j) {
                const double m = 0.5 * (a + b), fm = f(m, &bOk);
                if (!bOk)
                    return false;
                if ((fa < 0.0) == (fm < 0.0))
                    a = m, fa = fm;
                else
                    b = m;
            }
            pvT->push_back(0.5 * (a + b));
        }
        tLast = t, fLast = fi, bHaveLast = true;
    }
    return true;
}

// The side of the line (-1, +1) on which a 2D curve leaves its end (the
// start when bAtStart), looked for inwards from that end; 0 when the whole
// curve lies on the line. false when it cannot be evaluated.
bool SideNearEnd(const double adTol[3], NW_CURVE* pz2D, int k, double dPar, double dUvTol, bool bAtStart,
                 int* piSide)
{
    *piSide = 0;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
        return false;
    const int n = 64;
    for (int i = 0; i <= n; ++i) {
        const double f = static_cast<double>(i) / n;
        const double t = bAtStart ? t0 + f * (t1 - t0) : t1 - f * (t1 - t0);
        double p[3];
        if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
            return false;
        if (std::fabs(p[k] - dPar) >= dUvTol) {
            *piSide = p[k] > dPar ? 1 : -1;
            return true;
        }
    }
    return true;
}

int Fail(int iCode, const char* acText, int* pbUnsuitable)
{
    if (pbUnsuitable != nullptr && (iCode == 11 || iCode == 16 || iCode == 20))
        *pbUnsuitable = 1;
    return ax_Fail(NAME, iCode, acText);
}

// The 3D curve of the iso line between two values of the other parameter,
// normalised, running from lo to hi.
int IsoPiece(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double dPar, double lo, double hi,
             CurveHolder* pzOut)
{
    CurveHolder zIso;
    if ((iDir == 1 ? nfVisoCv(pzSurface, dPar, &zIso.pz) : nfUisoCv(pzSurface, dPar, &zIso.pz)) != 0 ||
        zIso.pz == nullptr)
        return 1;
    double s0 = 0.0, s1 = 0.0;
    if (ac_GetNbcParamRange(zIso.pz, &s0, &s1) != 0)
        return 2;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzCurrent = zIso.pz;
    zIso.pz = nullptr;
    pzOut->pz = pzCurrent;
    if (hi < s1 - adTol[1]) {
        NW_CURVE* a = nullptr;
        NW_CURVE* b = nullptr;
        if (nwBrkNb3(&zTol, hi, pzOut->pz, &a, &b) != 0)
            return 3;
        nwFreNbs(&pzOut->pz);
        nwFreNbs(&b);
        pzOut->pz = a;
    }
    if (lo > s0 + adTol[1]) {
        NW_CURVE* a = nullptr;
        NW_CURVE* b = nullptr;
        if (nwBrkNb3(&zTol, lo, pzOut->pz, &a, &b) != 0)
            return 3;
        nwFreNbs(&pzOut->pz);
        nwFreNbs(&a);
        pzOut->pz = b;
    }
    return ax_NormalizeCurve(pzOut->pz) == 0 ? 0 : 4;
}

// The crossings of the line with the UV curves of a loop. The line passing
// through a vertex of the loop (say one that an earlier cut left on a
// shared edge) crosses there when the loop comes from one side and goes on
// to the other, stretches of the loop along the line skipped; it touches
// there otherwise (the other parameters of such touches in *pvTouch, and
// in *pnPointTouch the count of those at a lone vertex rather than at the
// end of a stretch along the line, when given). 0; 5 evaluation; 2001 a UV
// curve without 2D curve.
int LoopCrossings(const double adTol[3], AX_ELEMENT* pzLoop, int k, double dPar, double dUvTol,
                  std::vector<Crossing>* pv, std::vector<double>* pvTouch = nullptr, int* pnPointTouch = nullptr)
{
    pv->clear();
    if (pvTouch != nullptr)
        pvTouch->clear();
    if (pnPointTouch != nullptr)
        *pnPointTouch = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return 2001;
    struct Run {
        AX_ELEMENT* pzUvc;
        AX_ELEMENT* pzEdge;
        NW_CURVE* pz2D;
        int iSense;           // 1 the 2D curve runs with the loop
        int iSideIn = 0;      // side near its loop start
        int iSideOut = 0;     // side near its loop end
        double adEnd[3] = {0, 0, 0};  // UV point at its loop end
        double tEnd = 0.0;
    };
    std::vector<Run> vRun;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr ||
            ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return 2001;
        std::vector<double> vT;
        if (!Crossings(adTol, pz2D, k, dPar, dUvTol, &vT))
            return 5;
        std::vector<Crossing> vOnCurve;
        for (double t : vT) {
            double p[3];
            if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
                return 5;
            // Two crossings of a curve that stays on the line between them
            // are a touch of the line (tangent there): neither cuts the loop.
            if (!vOnCurve.empty()) {
                double q[3];
                if (ax_gtptvc(adTol, 0, 0.5 * (vOnCurve.back().t + t), pz2D, q, nullptr, nullptr) != 0)
                    return 5;
                if (std::fabs(q[k] - dPar) < dUvTol) {
                    vOnCurve.pop_back();
                    continue;
                }
            }
            vOnCurve.push_back({pzUvc, pzEdge, t, p[1 - k]});
        }
        pv->insert(pv->end(), vOnCurve.begin(), vOnCurve.end());

        Run z{pzUvc, pzEdge, pz2D, 1};
        if (ax_getdir(pzUvc, &z.iSense) != 0 && ax_GetUvcDirectionFlag(pzUvc, &z.iSense) != 0)
            z.iSense = 1;
        const bool bForward = z.iSense != -1;
        double t0 = 0.0, t1 = 0.0;
        if (!SideNearEnd(adTol, pz2D, k, dPar, dUvTol, bForward, &z.iSideIn) ||
            !SideNearEnd(adTol, pz2D, k, dPar, dUvTol, !bForward, &z.iSideOut) ||
            ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
            return 5;
        z.tEnd = bForward ? t1 : t0;
        if (ax_gtptvc(adTol, 0, z.tEnd, pz2D, z.adEnd, nullptr, nullptr) != 0)
            return 5;
        vRun.push_back(z);
    }

    // The vertices on the line, each seen at the loop end of the curve
    // that leads to it, when the curve after it leaves the line.
    const size_t n = vRun.size();
    for (size_t i = 0; i < n; ++i) {
        const Run& z = vRun[i];
        if (std::fabs(z.adEnd[k] - dPar) >= dUvTol)
            continue;
        const Run& zNext = vRun[(i + 1) % n];
        if (zNext.iSideIn == 0)
            continue;
        int iBefore = 0;
        for (size_t j = 0; j < n && iBefore == 0; ++j)
            iBefore = vRun[(i + n - j) % n].iSideOut;
        if (iBefore == 0 || iBefore == zNext.iSideIn) {
            if (iBefore != 0 && pvTouch != nullptr)
                pvTouch->push_back(z.adEnd[1 - k]);
            if (iBefore != 0 && z.iSideOut != 0 && pnPointTouch != nullptr)
                ++*pnPointTouch;
            continue;
        }
        AX_ELEMENT* pzVertex = nullptr;
        if ((z.iSense == -1 ? ax_GetEdgeStartVertex(z.pzEdge, &pzVertex) : ax_GetEdgeEndVertex(z.pzEdge, &pzVertex)) !=
                0 ||
            pzVertex == nullptr)
            return 5;
        Crossing zAt{z.pzUvc, z.pzEdge, z.tEnd, z.adEnd[1 - k]};
        zAt.pzVertex = pzVertex;
        pv->push_back(zAt);
    }
    std::sort(pv->begin(), pv->end(), [](const Crossing& a, const Crossing& b) { return a.dOther < b.dOther; });
    return 0;
}

// Cuts only the UV curve's 2D curve at t, where the line crosses it too
// near an end of its edge to break the edge: of the two halves the first
// whose images on the face's surface end within model tolerance 0 of the
// edge curve's ends replaces the 2D curve. Nothing to do when a half
// would be too short in UV. 0; 10 a step failed (logged).
int st_BreakAndReplaceOnlyUvc(const double adTol[3], double dUvTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, double t)
{
    static const char* const acName = "st_BreakAndReplaceOnlyUvc";
    enum : int { RC_FAILED = 10 };
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr)
        return ax_Fail(acName, RC_FAILED, "ax_GetUvc2DCurveGeometryPtr");
    int bOk = 0;
    if (gm_CheckResultOfBreakingNbc(adTol, dUvTol, pz2D, t, &bOk) != 0)
        return ax_Fail(acName, RC_FAILED, "gm_CheckResultOfBreakingNbc");
    if (bOk == 0)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    double dTol0 = 0.0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, RC_FAILED, "ax_GetFaceSurfGeometryPtr");
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
        pzCurve == nullptr)
        return ax_Fail(acName, RC_FAILED, "ax_GetEdgeGeometryPtr");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, RC_FAILED, "ax_GetTolByIndex");
    double adEdge[2][3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adEdge[0], adEdge[1], nullptr, nullptr) != 0)
        return ax_Fail(acName, RC_FAILED, "gm_GetNbcTerminals");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveHolder azHalf[2];
    if (nwBrkNb3(&zTol, t, pz2D, &azHalf[0].pz, &azHalf[1].pz) != 0 || azHalf[0].pz == nullptr ||
        azHalf[1].pz == nullptr)
        return ax_Fail(acName, RC_FAILED, "nwBrkNb3");
    for (CurveHolder& zHalf : azHalf) {
        double aadUv[2][3];
        if (gm_GetNbcTerminals(adTol, zHalf.pz, 0, aadUv[0], aadUv[1], nullptr, nullptr) != 0)
            return ax_Fail(acName, RC_FAILED, "gm_GetNbcTerminals");
        bool bMatch = true;
        for (int k = 0; k < 2; ++k) {
            double p[3];
            if (nfSfVect(pzSurface, aadUv[k][0], aadUv[k][1], 0, p, nullptr, nullptr) != 0)
                return ax_Fail(acName, RC_FAILED, "nfSfVect");
            bMatch = bMatch && std::hypot(p[0] - adEdge[k][0], p[1] - adEdge[k][1], p[2] - adEdge[k][2]) < dTol0;
        }
        if (!bMatch)
            continue;
        AX_ELEMENT* pzGeom = nullptr;
        if (ax_GetUvcGeom(pzUvc, &pzGeom) != 0 || pzGeom == nullptr || ax_UpdateUvgGeometry(pzGeom, zHalf.pz) != 0)
            return ax_Fail(acName, RC_FAILED, "ax_UpdateUvgGeometry");
        return 0;
    }
    return 0;
}

// Whether a crossing at the 2D curve's parameter t lies within twice the
// UV tolerance of an end of its edge's range (the two run alike).
bool InEndZone(NW_CURVE* pz2D, double t, double dUvTol)
{
    double t0 = 0.0, t1 = 0.0;
    if (pz2D == nullptr || ac_GetNbcParamRange(pz2D, &t0, &t1) != 0 || t1 - t0 <= 0.0)
        return false;
    const double f = (t - t0) / (t1 - t0);
    return f <= 2.0 * dUvTol || f >= 1.0 - 2.0 * dUvTol;
}

// Breaks the edges at a pair of crossings; apzVertex the vertices at the
// two. A crossing on its own edge that lies in the edge's end zones, or
// where the edge cannot be broken, is cut at the nearer end vertex with
// only its UV curve trimmed; when that vertex is the other cut's too, the
// pair is refused before anything is trimmed. 0; -1 a break refused; 7 a
// break failed; 10 trimming a UV curve failed.
int BreakAtPair(const double adTol[3], double dUvTol, AX_ELEMENT* pzFace, const Crossing& a, const Crossing& b,
                int iLoose, AX_ELEMENT* apzVertex[2])
{
    if (a.pzEdge != b.pzEdge || a.pzVertex != nullptr || b.pzVertex != nullptr) {
        const Crossing* apz[2] = {&a, &b};
        bool abTrim[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            // A cut at an existing vertex divides the loop there.
            if (apz[i]->pzVertex != nullptr) {
                apzVertex[i] = apz[i]->pzVertex;
                continue;
            }
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(apz[i]->pzUvc, &iStatus, &pz2D) != 0)
                return 7;
            if (!InEndZone(pz2D, apz[i]->t, dUvTol)) {
                AX_ELEMENT* pzFirst = nullptr;
                AX_ELEMENT* pzSecond = nullptr;
                const int iRc = ax_Break1EdgeTo2_3(apz[i]->pzEdge, apz[i]->t, -1.0, iLoose, &pzFirst, &pzSecond);
                if (iRc > 0)
                    return 7;
                if (iRc == 0) {
                    if (ax_GetEdgeEndVertex(pzFirst, &apzVertex[i]) != 0 || apzVertex[i] == nullptr)
                        return 7;
                    continue;
                }
                erClear();  // too near an end to be broken: cut at that end
            }
            double t0 = 0.0, t1 = 0.0;
            if (pz2D == nullptr || ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
                return 7;
            const bool bAtStart = apz[i]->t - t0 < t1 - apz[i]->t;
            if ((bAtStart ? ax_GetEdgeStartVertex(apz[i]->pzEdge, &apzVertex[i])
                          : ax_GetEdgeEndVertex(apz[i]->pzEdge, &apzVertex[i])) != 0 ||
                apzVertex[i] == nullptr)
                return 7;
            abTrim[i] = true;
        }
        // Both cuts at one vertex would leave one face empty.
        if ((abTrim[0] || abTrim[1]) && apzVertex[0] == apzVertex[1])
            return -1;
        for (int i = 0; i < 2; ++i)
            if (abTrim[i] && st_BreakAndReplaceOnlyUvc(adTol, dUvTol, pzFace, apz[i]->pzUvc, apz[i]->t) != 0)
                return 10;
        return 0;
    }
    // Both on one edge: broken twice, at the parameters in ascending order.
    const bool bSwap = b.t < a.t;
    double adParam[2] = {bSwap ? b.t : a.t, bSwap ? a.t : b.t};
    AX_ELEMENT* pzEdge = a.pzEdge;
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    const int iRc = ax_brkedg3(&pzEdge, 2, adParam, -1.0, iLoose, &nPiece, &apzPiece);
    std::vector<AX_ELEMENT*> vPiece(apzPiece, apzPiece + (apzPiece == nullptr ? 0 : nPiece));
    void* pv = apzPiece;
    ax_free(&pv);
    if (iRc != 0)
        return 7;
    if (vPiece.size() != 3)
        return -1;
    AX_ELEMENT* apzAt[2] = {nullptr, nullptr};
    if (ax_GetEdgeEndVertex(vPiece[0], &apzAt[0]) != 0 || ax_GetEdgeEndVertex(vPiece[1], &apzAt[1]) != 0 ||
        apzAt[0] == nullptr || apzAt[1] == nullptr)
        return 7;
    apzVertex[0] = apzAt[bSwap ? 1 : 0];
    apzVertex[1] = apzAt[bSwap ? 0 : 1];
    return 0;
}

// A cut: its vertex and its UV point.
struct Cut {
    AX_ELEMENT* pzVertex;
    double adUv[2];
};

// The UV curves of a cut loop running forward from cut a to cut b, and
// from b on to a, by the loop separation (which tells the UV curves at one
// vertex apart by their UV ends, as at a pole). iKind 0 the outer loop, 1
// an inner loop. 0; 1 no vertex point; the failing step's code.
int SplitRing(AX_ELEMENT* pzLoop, int iKind, int iDir, int iCheck, const Cut& zA, const Cut& zB,
              std::vector<AX_ELEMENT*>* pvAB, std::vector<AX_ELEMENT*>* pvBA)
{
    double adA[3], adB[3];
    if (ax_gtcdvx(zA.pzVertex, adA) != 0 || ax_gtcdvx(zB.pzVertex, adB) != 0)
        return 1;
    DF_LOOP_DATA zData{pzLoop, 0, 0, nullptr, 0};
    if (const int iRc = df_CreateUvCurveTableInLoop(pzLoop, &zData.maxuvc, &zData.numuvc, &zData.uv_table))
        return iRc;
    DF_LOOP_DATA* apzHalf[2] = {nullptr, nullptr};
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    const int iRc = df_SeparateLoop(iKind, iDir, iCheck, adA, zA.adUv, adB, zB.adUv, &zData, &apzHalf[0],
                                    &apzHalf[1], apzVertex);
    if (iRc == 0) {
        // Which half is the forward part goes by the loop kind and the direction.
        const bool bForwardFirst = (iKind == 0) == (iDir == 2);
        const DF_LOOP_DATA* pzF = apzHalf[bForwardFirst ? 0 : 1];
        const DF_LOOP_DATA* pzB = apzHalf[bForwardFirst ? 1 : 0];
        pvAB->assign(pzF->uv_table, pzF->uv_table + pzF->numuvc);
        pvBA->assign(pzB->uv_table, pzB->uv_table + pzB->numuvc);
        std::reverse(pvBA->begin(), pvBA->end());
    }
    df_FreeLoopData(&apzHalf[0]);
    df_FreeLoopData(&apzHalf[1]);
    void* pv = zData.uv_table;
    ax_free(&pv);
    return iRc;
}

// Whether the UV point lies inside the polygon of a ring of UV curves'
// 2D curves, each sampled from its loop-start to its loop-end.
bool RingHoldsUvPoint(const double adTol[3], const std::vector<AX_ELEMENT*>& vUvc, const double adUv[2])
{
    std::vector<std::array<double, 2>> vPoly;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0, iDir = 1;
        NW_CURVE* pz2D = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
            ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
            continue;
        const int nStep = 16;
        for (int i = 0; i < nStep; ++i) {
            const double f = static_cast<double>(i) / nStep;
            const double t = iDir == -1 ? t1 - f * (t1 - t0) : t0 + f * (t1 - t0);
            double p[3];
            if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) == 0)
                vPoly.push_back({p[0], p[1]});
        }
    }
    bool bIn = false;
    const size_t n = vPoly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto& a = vPoly[i];
        const auto& b = vPoly[j];
        if ((a[1] > adUv[1]) != (b[1] > adUv[1]) &&
            adUv[0] < (b[0] - a[0]) * (adUv[1] - a[1]) / (b[1] - a[1]) + a[0])
            bIn = !bIn;
    }
    return bIn;
}

// A point of the loop's first UV curve, short of its middle so that it
// stays off a symmetric loop's axis, in the 2D curve's own range.
bool LoopUvPoint(const double adTol[3], AX_ELEMENT* pzLoop, double adUv[2])
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) || vUvc.empty())
        return false;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    double t0 = 0.0, t1 = 0.0, p[3];
    if (ax_GetUvc2DCurveGeometryPtr(vUvc.front(), &iStatus, &pz2D) != 0 || pz2D == nullptr ||
        ac_GetNbcParamRange(pz2D, &t0, &t1) != 0 ||
        ax_gtptvc(adTol, 0, t0 + 0.45 * (t1 - t0), pz2D, p, nullptr, nullptr) != 0)
        return false;
    adUv[0] = p[0];
    adUv[1] = p[1];
    return true;
}

// Whether a point of the loop's 2D curves lies on the line within the UV
// tolerance, between the two values of the other parameter.
bool LoopTouchesLine(const double adTol[3], AX_ELEMENT* pzLoop, int k, double dPar, double lo, double hi,
                     double dUvTol)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
            ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
            continue;
        const int nStep = 32;
        for (int i = 0; i <= nStep; ++i) {
            double p[3];
            if (ax_gtptvc(adTol, 0, t0 + (t1 - t0) * i / nStep, pz2D, p, nullptr, nullptr) != 0)
                continue;
            if (std::fabs(p[k] - dPar) < dUvTol && p[1 - k] > lo && p[1 - k] < hi)
                return true;
        }
    }
    return false;
}

// An inner loop that the line crosses between the outer cut points.
struct CrossedHole {
    AX_ELEMENT* pzLoop;
    Crossing azCross[2];  // ascending in the other parameter
    AX_ELEMENT* apzVertex[2];
};

// A dividing edge along the line between two cut vertices, from the lower
// other parameter to the higher.
struct Divider {
    double lo, hi;
    AX_ELEMENT* pzLo;
    AX_ELEMENT* pzHi;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzUvcUp = nullptr;    // running lo -> hi
    AX_ELEMENT* pzUvcDown = nullptr;  // running hi -> lo
};

// The dividers' own UV curves are only patterns for the faces' copies: they
// go on every exit, and with them a divider that no face took.
class DividerCleanup {
public:
    explicit DividerCleanup(std::vector<Divider>* pv) : m_pv(pv) {}
    DividerCleanup(const DividerCleanup&) = delete;
    DividerCleanup& operator=(const DividerCleanup&) = delete;
    ~DividerCleanup()
    {
        for (Divider& z : *m_pv) {
            for (AX_ELEMENT** ppzUvc : {&z.pzUvcUp, &z.pzUvcDown})
                if (*ppzUvc != nullptr && ax_deluvc(1, *ppzUvc) != 0)
                    ax_Warn(NAME, 0, "ax_deluvc");
            AX_ELEMENT* pzUvc = nullptr;
            if (z.pzEdge != nullptr && ax_GetEdgeFirstUvc(z.pzEdge, &pzUvc) == 0 && pzUvc == nullptr &&
                ax_deledg(&z.pzEdge) != 0)
                ax_Warn(NAME, 0, "st_DeleteWireEdge");
        }
    }

private:
    std::vector<Divider>* m_pv;
};

struct FaceDataHolder {
    DF_FACE_DATA* pz = nullptr;
    FaceDataHolder() = default;
    FaceDataHolder(const FaceDataHolder&) = delete;
    FaceDataHolder& operator=(const FaceDataHolder&) = delete;
    ~FaceDataHolder() { df_FreeFaceData(&pz); }
};

// Appends a loop of the listed UV curves to the face data.
bool AddListToFaceData(const std::vector<AX_ELEMENT*>& vUvc, DF_FACE_DATA* pzData)
{
    DF_LOOP_DATA* pzLoop = nullptr;
    if (df_AllocateLoopData(std::max(1, 2 * static_cast<int>(vUvc.size())), &pzLoop) != 0)
        return false;
    bool bOk = true;
    for (AX_ELEMENT* pzUvc : vUvc)
        bOk = bOk && df_AddUVcpLoopData(pzUvc, &pzLoop) == 0;
    bOk = bOk && df_AddLoopDataToFaceData(pzLoop, pzData) == 0;
    df_FreeLoopData(&pzLoop);
    return bOk;
}

} // namespace

// The operation itself; the interface function guards it.
//
// The line's crossings with the outer loop, sorted along the line: the
// first two bound a piece of the line inside the face. Inner loops that
// this piece crosses (twice each) are cut too: the dividing edges run from
// the outer cut over each hole to the next, and each hole's two halves go
// to the two faces. The input face keeps the part from the higher cut back
// to the lower plus the dividers upwards; the new face the rest. Holes the
// piece does not cross go to the face that holds them.
static int st_DivideFaceByParameter3Body(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                                         AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable)
{
    if (pnFace == nullptr || ppzFace1 == nullptr || ppzFace2 == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pnFace = 0;
    *ppzFace1 = *ppzFace2 = nullptr;
    if (pbFatal != nullptr)
        *pbFatal = 0;
    if (pbUnsuitable != nullptr)
        *pbUnsuitable = 0;
    if (pzFace == nullptr || (iDir != 1 && iDir != 2))
        return ax_Fail(NAME, 1, "NULL input");
    const int k = iDir - 1;

    double adTol[3], dUvTol = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return ax_Fail(NAME, 21, "ax_GetModelCalcTolerances");
    dUvTol = std::max(dUvTol, adTol[1]);
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
        ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 21, "st_GetSurfacePtr");
    // The dividers show like the face's boundary before any edge is broken.
    AX_MATERIAL_COLOR zColor{};
    int iLayer = 0, iDisplay = 0, iPick = 0, iLineType = 0, iLineWidth = 0;
    if (ax_GetDisplayCurveAttributeFromFace(pzFace, &iLayer, &iDisplay, &iPick, &zColor, &iLineType, &iLineWidth) !=
        0)
        return ax_Fail(NAME, 2002, "ax_GetDisplayCurveAttributeFromFace");
    // The crossings are read from the 2D curves: a face without them gets
    // them first.
    int bPrecise = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bPrecise) != 0 || (bPrecise == 0 && ax_stfcpu(pzFace) != 0)) {
        if (pbFatal != nullptr)
            *pbFatal = 1;
        ax_ErrorClearHere(NAME, 2001, "cannot create uv curve");
        return 2001;
    }
    std::vector<AX_ELEMENT*> vLoop, vTFace;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop) || !st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace) ||
        vLoop.empty())
        return ax_Fail(NAME, 21, "df_CreateLoopDataTable");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        pzLoop = vLoop.front();
    std::vector<AX_ELEMENT*> vInner;
    for (AX_ELEMENT* p : vLoop)
        if (p != pzLoop)
            vInner.push_back(p);

    auto CrossingFailure = [&](int iRc) {
        if (iRc == 2001) {
            if (pbFatal != nullptr)
                *pbFatal = 1;
            return ax_Fail(NAME, 2001, "UV curves of the face are not available");
        }
        if (iRc == 16)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);
        return ax_Fail(NAME, 5, "Error in ax_gtpyvc().");
    };

    // Where the line meets the outer loop.
    std::vector<Crossing> vCross;
    std::vector<double> vTouch;
    int nPointTouch = 0;
    if (const int iRc = LoopCrossings(adTol, pzLoop, k, dPar, dUvTol, &vCross, &vTouch, &nPointTouch))
        return CrossingFailure(iRc);
    // A line that only touches the loop at a vertex meets it once; one
    // along an edge does not meet it.
    if (vCross.empty() && nPointTouch > 0)
        return Fail(20, "Only 1 intersection in PS", pbUnsuitable);
    if (vCross.empty())
        return Fail(11, "No intersection in PS", pbUnsuitable);
    if (vCross.size() == 1)
        return Fail(20, "Only 1 intersection in PS", pbUnsuitable);
    bool bMore = vCross.size() > 2;
    const Crossing zLo = vCross[0], zHi = vCross[1];
    // A divider that would meet the boundary where it touches the line
    // (at a vertex, or along an edge on the line) would pinch the faces.
    for (double d : vTouch)
        if (d > zLo.dOther + dUvTol && d < zHi.dOther - dUvTol)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);

    // The holes that the piece of the line between the outer cuts crosses.
    // A hole crossed more than twice (a U-shaped one) is cut at its first
    // and last crossing only: the line's stretches between those stay in
    // one of the two faces, which may then need dividing again.
    std::vector<CrossedHole> vHole;
    std::vector<AX_ELEMENT*> vKeptInner;
    std::vector<double> vHoleTouch;  // where holes touch the line
    for (AX_ELEMENT* pzInner : vInner) {
        std::vector<Crossing> vAll, vIn;
        std::vector<double> vAt;
        if (const int iRc = LoopCrossings(adTol, pzInner, k, dPar, dUvTol, &vAll, &vAt))
            return CrossingFailure(iRc);
        vHoleTouch.insert(vHoleTouch.end(), vAt.begin(), vAt.end());
        for (const Crossing& z : vAll)
            if (z.dOther > zLo.dOther && z.dOther < zHi.dOther)
                vIn.push_back(z);
        bMore = bMore || vAll.size() > 2;
        if (vIn.size() >= 2)
            vHole.push_back({pzInner, {vIn.front(), vIn.back()}, {nullptr, nullptr}});
        else
            vKeptInner.push_back(pzInner);
    }
    std::sort(vHole.begin(), vHole.end(), [](const CrossedHole& a, const CrossedHole& b) {
        return a.azCross[0].dOther < b.azCross[0].dOther;
    });
    // A hole whose crossings all lie between those of a hole before it
    // (inside the mouth of a U) is not met by a dividing edge: it goes to
    // the face that holds it. Crossings that interleave cannot be joined.
    {
        std::vector<CrossedHole> vOuterHole;
        for (const CrossedHole& z : vHole) {
            if (!vOuterHole.empty() && z.azCross[0].dOther < vOuterHole.back().azCross[1].dOther) {
                if (z.azCross[1].dOther > vOuterHole.back().azCross[1].dOther)
                    return ax_Fail(NAME, 2002, "internal error (last_pos is invalid)");
                vKeptInner.push_back(z.pzLoop);
                continue;
            }
            vOuterHole.push_back(z);
        }
        vHole.swap(vOuterHole);
    }
    // The stretches of the line that become dividing edges.
    std::vector<std::array<double, 2>> vSpan;
    {
        double lo = zLo.dOther;
        for (const CrossedHole& z : vHole) {
            vSpan.push_back({lo, z.azCross[0].dOther});
            lo = z.azCross[1].dOther;
        }
        vSpan.push_back({lo, zHi.dOther});
    }
    // Strict: a hole that a dividing edge would touch is refused.
    if (iCheck != 0) {
        for (double d : vHoleTouch)
            for (const auto& a : vSpan)
                if (d > a[0] - dUvTol && d < a[1] + dUvTol)
                    return ax_Fail(NAME, 101, "Inner loop is very near to the dividing edge(s)");
        for (AX_ELEMENT* pzInner : vKeptInner)
            for (const auto& a : vSpan)
                if (LoopTouchesLine(adTol, pzInner, k, dPar, a[0], a[1], dUvTol))
                    return ax_Fail(NAME, 101, "Inner loop is very near to the dividing edge(s)");
    }

    // The crossed edges broken; the break vertices are the cut points.
    AX_ELEMENT* apzCut[2] = {nullptr, nullptr};
    auto BreakFailure = [&](int iRc, int iCode, const char* acText) {
        if (iRc < 0)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);
        if (iRc == 10)
            return ax_Fail(NAME, 10, "Error in st_BreakAndReplaceOnlyUvc().");
        return ax_Fail(NAME, iCode, acText);
    };
    if (const int iRc = BreakAtPair(adTol, dUvTol, pzFace, zLo, zHi, iLoose, apzCut))
        return BreakFailure(iRc, 7, "Error in ax_brkedg2().");
    for (CrossedHole& z : vHole)
        if (const int iRc = BreakAtPair(adTol, dUvTol, pzFace, z.azCross[0], z.azCross[1], iLoose, z.apzVertex))
            return BreakFailure(iRc, 79, "ax_brkedg3");

    // The dividing edges: from the lower outer cut over each hole to the
    // higher outer cut.
    std::vector<Divider> vDivider;
    DividerCleanup zDividers(&vDivider);
    {
        double lo = zLo.dOther;
        AX_ELEMENT* pzLoV = apzCut[0];
        for (const CrossedHole& z : vHole) {
            vDivider.push_back({lo, z.azCross[0].dOther, pzLoV, z.apzVertex[0]});
            lo = z.azCross[1].dOther;
            pzLoV = z.apzVertex[1];
        }
        vDivider.push_back({lo, zHi.dOther, pzLoV, apzCut[1]});
    }
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 31, "ax_mxegid2");
    for (size_t i = 0; i < vDivider.size(); ++i) {
        Divider& z = vDivider[i];
        CurveHolder zIso;
        if (IsoPiece(adTol, pzSurface, iDir, dPar, z.lo, z.hi, &zIso) != 0)
            return ax_Fail(NAME, 31, "df_SetIsoCrv");
        int iRational = 0;
        ac_GetNbcRational(zIso.pz, &iRational);
        if (ax_CreateEdge3(iMaxEdge + 1 + static_cast<int>(i), 0, 0, 0, zColor, -1, -1, 0, 0, 0, -1, iRational, 4, 0,
                           0, nullptr, nullptr, zIso.pz, &z.pzEdge) != 0 ||
            z.pzEdge == nullptr)
            return ax_Fail(NAME, 31, "ax_CreateEdge3");
        if (st_SetDisplayCurveAttributeOfEdge(z.pzEdge, iLayer, iDisplay, iPick, iLineType, zColor, iLineWidth) != 0)
            return ax_Fail(NAME, 95, "st_SetDisplayCurveAttributeOfEdge");
        double adLine[8] = {0, 0, 0, 1, 0, 0, 0, 1};
        adLine[k] = adLine[4 + k] = dPar;
        adLine[1 - k] = z.lo;
        adLine[5 - k] = z.hi;
        const double adKnot[4] = {0, 0, 1, 1};
        CurveHolder zLine;
        if (nwStNURB2(2, 2, adLine, adKnot, 2, 0, &zLine.pz) != 0)
            return ax_Fail(NAME, 31, "nwStNURB2");
        if (ax_adduv2(pzTSur, z.pzEdge, nullptr, 1, 0, 0, 0, 0, nullptr, nullptr, &z.pzUvcUp) != 0 ||
            ax_AttachUvcGeometry(z.pzUvcUp, zLine.pz, 1) != 0 ||
            ax_adduv2(pzTSur, z.pzEdge, nullptr, -1, 0, 0, 0, 0, nullptr, nullptr, &z.pzUvcDown) != 0 ||
            ax_AttachUvcGeometry(z.pzUvcDown, zLine.pz, 1) != 0)
            return ax_Fail(NAME, 31, "ax_adduv2");
    }

    // The two rings. P runs along the outer loop from the lower cut to the
    // higher, Q back; R along a hole from its lower cut to its higher, S
    // back.
    std::vector<AX_ELEMENT*> vP, vQ;
    auto CutOf = [k, dPar](AX_ELEMENT* pzVertex, const Crossing& z) {
        Cut zCut{pzVertex, {0.0, 0.0}};
        zCut.adUv[k] = dPar;
        zCut.adUv[1 - k] = z.dOther;
        return zCut;
    };
    if (SplitRing(pzLoop, 0, iDir, iCheck, CutOf(apzCut[0], zLo), CutOf(apzCut[1], zHi), &vP, &vQ) != 0)
        return ax_Fail(NAME, 86, "df_SeparateLoop");
    if (vP.empty() || vQ.empty())
        return ax_Fail(NAME, 17, "Failed to re-build outer loop");
    std::vector<AX_ELEMENT*> vKeep(vQ), vNew(vP);
    std::vector<std::vector<AX_ELEMENT*>> vS(vHole.size());
    for (size_t i = 0; i < vHole.size(); ++i) {
        std::vector<AX_ELEMENT*> vR;
        if (SplitRing(vHole[i].pzLoop, 1, iDir, iCheck, CutOf(vHole[i].apzVertex[0], vHole[i].azCross[0]),
                      CutOf(vHole[i].apzVertex[1], vHole[i].azCross[1]), &vR, &vS[i]) != 0)
            return ax_Fail(NAME, 86, "df_SeparateLoop");
        vKeep.push_back(vDivider[i].pzUvcUp);
        vKeep.insert(vKeep.end(), vR.begin(), vR.end());
    }
    vKeep.push_back(vDivider.back().pzUvcUp);
    for (size_t i = vDivider.size(); i-- > 0;) {
        vNew.push_back(vDivider[i].pzUvcDown);
        if (i > 0)
            vNew.insert(vNew.end(), vS[i - 1].begin(), vS[i - 1].end());
    }

    // Both faces are made from the lists (face 1 from P's complement, face
    // 2 from P) while the input face stays whole; it is deleted only once
    // both exist, so a failure leaves it as it was but for broken edges.
    for (const Divider& z : vDivider)
        if (ax_AttachVertexToEdge(z.pzEdge, z.pzLo, z.pzHi) != 0)
            return ax_Fail(NAME, 87, "ax_AttachVertexToEdge");
    FaceDataHolder azData[2];
    for (int i = 0; i < 2; ++i) {
        if (df_AllocateFaceData(10, &azData[i].pz) != 0)
            return ax_Fail(NAME, 30, "df_AllocateFaceData");
        if (!AddListToFaceData(i == 0 ? vKeep : vNew, azData[i].pz))
            return ax_Fail(NAME, 32, "df_AddLoopDataToFaceData");
    }
    // The holes that were not crossed go to the face that holds them.
    for (AX_ELEMENT* pzInner : vKeptInner) {
        double adUv[2];
        std::vector<AX_ELEMENT*> vInnerUvc;
        if (!LoopUvPoint(adTol, pzInner, adUv) || !st_topo::ListOf(pzInner, AX_LIST_LOOP_UVC, &vInnerUvc))
            return ax_Fail(NAME, 2002, "st_AppendInnerLoopDataToFaceData");
        if (!AddListToFaceData(vInnerUvc, azData[RingHoldsUvPoint(adTol, vNew, adUv) ? 1 : 0].pz))
            return ax_Fail(NAME, 2002, "st_AppendInnerLoopDataToFaceData");
    }
    std::vector<AX_ELEMENT*> vShell;
    std::vector<int> vSense;
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzShell = nullptr;
        int iSense = 0;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || ax_GetTFaceDirection(pzTFace, &iSense) != 0)
            return ax_Fail(NAME, 2002, "st_GetSurfShellInfoFromFace");
        vShell.push_back(pzShell);
        vSense.push_back(iSense);
    }
    int iMaxFace = 0;
    if (ax_mxfcid2(&iMaxFace) != 0)
        return ax_Fail(NAME, 94, "ax_mxfcid2");
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        if (df_CreateDevidedFace2(azData[i].pz, pzFace, static_cast<int>(vShell.size()), vShell.data(),
                                  vSense.data(), pzTSur, &apzNew[i]) != 0) {
            // The faces made so far go again; the input face is kept.
            for (AX_ELEMENT* pzNew : apzNew)
                if (pzNew != nullptr && ax_delfac(1, pzNew) != 0)
                    ax_Warn(NAME, 94, "ax_delfac");
            return ax_Fail(NAME, 94, "df_CreateDevidedFace2");
        }
    }
    // Elements that join the loops are numbered anew on the way: their ids
    // are given back.
    for (size_t i = 0; i < vDivider.size(); ++i)
        if (ax_setidx(vDivider[i].pzEdge, iMaxEdge + 1 + static_cast<int>(i)) != 0)
            return ax_Fail(NAME, 41, "ax_setidx");
    for (int i = 0; i < 2; ++i) {
        if (ax_setidx(apzNew[i], iMaxFace + 1 + i) != 0)
            return ax_Fail(NAME, 41, "ax_setidx");
        // The input face's attributes go to both faces.
        if (ax_CopyNonAssemblyAttribute(pzFace, apzNew[i]) != 0)
            ax_Warn(NAME, 0, "ax_CopyNonAssemblyAttribute");
    }
    *pnFace = bMore ? 2 : 1;
    *ppzFace1 = apzNew[0];
    *ppzFace2 = apzNew[1];
    if (ax_dlfcal(1, pzFace) != 0)
        return ax_Fail(NAME, 47, "ax_dlfcal");
    return 0;
}

int df_DivideFaceByParameter2(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    return df_DivideFaceByParameter3(pzFace, iDir, dPar, iCheck, 0, pnFace, ppzFace1, ppzFace2, nullptr, nullptr);
}

int df_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDir, double dPar, int* pnFace, AX_ELEMENT** ppzFace1,
                             AX_ELEMENT** ppzFace2)
{
    return df_DivideFaceByParameter2(pzFace, iDir, dPar, 0, pnFace, ppzFace1, ppzFace2);
}

int df_DivideFaceByParameter3(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable)
{
    return KXU_GUARD_RC("df_DivideFaceByParameter3", 99, [&] {
        return st_DivideFaceByParameter3Body(pzFace, iDir, dPar, iCheck, iLoose, pnFace, ppzFace1, ppzFace2, pbFatal,
                                             pbUnsuitable);
    });
}
