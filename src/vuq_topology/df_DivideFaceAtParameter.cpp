/*
 * Divides a face with a single loop in two along a line of constant surface parameter. The line is
 * intersected in parameter space with the 2D curves of the loop, and the work goes on only with
 * two crossings on two different edges. Those edges are broken, and the break vertices become the
 * ends of a new edge cut from the surface's iso curve. The loop is then listed again, since the
 * breaks changed it; one stretch between the cuts moves to a new face and the input face keeps the
 * other. The shorter interface functions pass their arguments on to the guarded full one.
 */
#include "vuq_topology/df_DivideFaceAtParameter.h"

#include "vuq_access/ac_SetNbcData.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_GetEdgeData.h"
#include "vuq_access/ax_GetFaceData.h"
#include "vuq_access/ax_GetTFaceData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/ax_SetFaceData.h"
#include "vuq_access/ax_SetLoopData.h"
#include "vuq_element/ax_AddTopology.h"
#include "vuq_element/ax_AttachVertexToEdge.h"
#include "vuq_element/ax_CreateEdge.h"
#include "vuq_element/ax_GetUvcInfoInLoop.h"
#include "vuq_element/ax_MaxElementId.h"
#include "vuq_element/ax_PushBackUvc.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_geometry/ax_gtptvc.h"
#include "vuq_geometry/gm_GetSurfParamRange.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_topology/ax_brkedg.h"
#include "vuq_topology/st_TopologyLists.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "df_DivideFaceByParameter3";

// Owns one curve and frees it on every early return below. Copying is deleted because two holders
// of the same pointer would free it twice.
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

// Where the iso line crosses a UV curve's 2D curve.
struct Crossing {
    AX_ELEMENT* pzUvc;
    AX_ELEMENT* pzEdge;
    double t;         // parameter of the 2D (and edge) curve
    double dOther;    // the other surface parameter there
};

// The crossings of coordinate k = dPar along a 2D curve: sampled, then
// bisected. *pbAtEnd when the line meets the curve at one of its ends.
bool Crossings(const double adTol[3], NW_CURVE* pz2D, int k, double dPar, double dUvTol, std::vector<double>* pvT,
               bool* pbAtEnd)
{
    pvT->clear();
    *pbAtEnd = false;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
        return false;
    // Signed distance from the line in parameter space: coordinate k of the 2D point minus dPar,
    // so its sign tells the side.
    auto f = [&](double t, double* pdOther, bool* pbOk) {
        double p[3];
        *pbOk = ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) == 0;
        if (pdOther != nullptr)
            *pdOther = p[1 - k];
        return p[k] - dPar;
    };
    bool bOk = true;
    const int n = 64;
    double tPrev = t0, fPrev = f(t0, nullptr, &bOk);
    if (!bOk)
        return false;
    const double fEnd = f(t1, nullptr, &bOk);
    if (!bOk)
        return false;
    // An end on the line is settled before the search, because a break there would fall on a
    // vertex that already exists. One end within dUvTol makes the caller give up with code 16;
    // both ends within it count as no crossing, and the caller goes on with the other UV curves.
    if (std::fabs(fPrev) < dUvTol || std::fabs(fEnd) < dUvTol) {
        // A curve on the line itself does not cross it.
        *pbAtEnd = !(std::fabs(fPrev) < dUvTol && std::fabs(fEnd) < dUvTol);
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        const double t = i == n ? t1 : t0 + (t1 - t0) * i / n;
        const double fi = f(t, nullptr, &bOk);
        if (!bOk)
            return false;
        // Zero counts as the positive side, so a sample lying exactly on the line gives one
        // crossing and not two: the values -0.1, 0, 0.2 change side once, between the first and
        // the second.
        if ((fPrev < 0.0) != (fi < 0.0)) {
            double a = tPrev, b = t, fa = fPrev;
            // Keeps the half whose ends lie on different sides: from 0.4 to 0.6, a midpoint on the
            // side of a leaves 0.5 to 0.6. The limit of 100 rounds ends the loop if rounding stops
            // the bracket from shrinking.
            for (int j = 0; j < 100 && b - a > adTol[1]; ++j) {
                const double m = 0.5 * (a + b), fm = f(m, nullptr, &bOk);
                if (!bOk)
                    return false;
                if ((fa < 0.0) == (fm < 0.0))
                    a = m, fa = fm;
                else
                    b = m;
            }
            pvT->push_back(0.5 * (a + b));
        }
        tPrev = t, fPrev = fi;
    }
    return true;
}

int Fail(int iCode, const char* acText, int* pbUnsuitable)
{
    if (pbUnsuitable != nullptr && (iCode == 11 || iCode == 16 || iCode == 20))
        *pbUnsuitable = 1;
    return ax_Fail(NAME, iCode, acText);
}

// The loop-end vertex of a UV curve.
AX_ELEMENT* LoopEndVertex(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0)
        return nullptr;
    return pzLast;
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
    // pzOut takes the curve over, so the local holder is emptied; otherwise both would free it.
    zIso.pz = nullptr;
    pzOut->pz = pzCurrent;
    // The upper end is cut first and the lower one from what remains, where lo can still be found
    // because it is below hi. With a curve from 0 to 1, lo 0.2 and hi 0.7, the first cut keeps 0
    // to 0.7 and the second 0.2 to 0.7. An end within adTol[1] of the curve's own end is left
    // uncut, as a break there would split off next to nothing.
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

} // namespace

// The operation itself; the interface function guards it.
static int st_DivideFaceByParameter3Body(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                                         AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable)
{
    (void)iCheck;
    // The output pointers are checked first because the next lines write through them. The face
    // and the direction follow after the reset, so bad values there also leave 0 and null behind.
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
    // Index of the fixed surface parameter: 0 (u) for direction 1, 1 (v) for direction 2. The free
    // parameter is at 1 - k.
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
    std::vector<AX_ELEMENT*> vLoop, vUvc, vTFace;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop) || !st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace))
        return ax_Fail(NAME, 21, "df_CreateLoopDataTable");
    if (vLoop.size() != 1)
        return AX_NOT_AVAILABLE("df_DivideFaceByParameter3 (face with inner loops)");
    AX_ELEMENT* pzLoop = vLoop.front();
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 21, "df_CreateUvCurveTableInLoop");

    // Where the line meets the loop.
    std::vector<Crossing> vCross;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        AX_ELEMENT* pzEdge = nullptr;
        // The line is intersected in parameter space and the edges are broken afterwards, so a UV
        // curve lacking either its 2D curve or its edge ends the division as fatal.
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr ||
            ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr) {
            if (pbFatal != nullptr)
                *pbFatal = 1;
            return ax_Fail(NAME, 2001, "UV curves of the face are not available");
        }
        std::vector<double> vT;
        bool bAtEnd = false;
        if (!Crossings(adTol, pz2D, k, dPar, dUvTol, &vT, &bAtEnd))
            return ax_Fail(NAME, 5, "Error in ax_gtpyvc().");
        if (bAtEnd)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);
        for (double t : vT) {
            double p[3];
            if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) != 0)
                return ax_Fail(NAME, 5, "Error in ax_gtpyvc().");
            vCross.push_back({pzUvc, pzEdge, t, p[1 - k]});
        }
    }
    if (vCross.empty())
        return Fail(11, "No intersection in PS", pbUnsuitable);
    // Two cuts on one edge are refused as well: the first break replaces the edge, and the handle
    // and parameter noted for the second would no longer fit. A seam edge, met through both of its
    // UV curves, is such a case.
    if (vCross.size() != 2 || vCross[0].pzEdge == vCross[1].pzEdge)
        return AX_NOT_AVAILABLE("df_DivideFaceByParameter3 (line crossing the loop more than twice)");

    // The crossed edges broken; the break vertices are the cut points.
    AX_ELEMENT* apzCut[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        // A negative code is a refused break and counts as an unsuitable parameter; a positive one
        // is an error. On success the pieces meet at the new vertex, the end vertex of the first
        // piece.
        const int iRc = ax_Break1EdgeTo2_3(vCross[i].pzEdge, vCross[i].t, -1.0, iLoose, &pzFirst, &pzSecond);
        if (iRc < 0)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);
        if (iRc > 0)
            return ax_Fail(NAME, 7, "Error in ax_brkedg2().");
        if (ax_GetEdgeEndVertex(pzFirst, &apzCut[i]) != 0 || apzCut[i] == nullptr)
            return ax_Fail(NAME, 7, "Error in ax_brkedg2().");
    }

    // The dividing edge from the cut point with the smaller other parameter.
    const int iLo = vCross[0].dOther <= vCross[1].dOther ? 0 : 1, iHi = 1 - iLo;
    CurveHolder zIso;
    // IsoPiece needs the lower value first. With other parameters 0.7 at cut 0 and 0.2 at cut 1,
    // iLo is 1 and the divider runs from cut 1 to cut 0.
    if (IsoPiece(adTol, pzSurface, iDir, dPar, vCross[iLo].dOther, vCross[iHi].dOther, &zIso) != 0)
        return ax_Fail(NAME, 31, "df_SetIsoCrv");
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 31, "ax_mxegid2");
    AX_MATERIAL_COLOR zColor{};
    ax_GetDefaultMaterialColor(&zColor);
    int iRational = 0;
    ac_GetNbcRational(zIso.pz, &iRational);
    AX_ELEMENT* pzDivider = nullptr;
    if (ax_CreateEdge3(iMaxEdge + 1, 0, 0, 0, zColor, -1, -1, 0, 0, 0, -1, iRational, 4, 0, 0, nullptr, nullptr,
                       zIso.pz, &pzDivider) != 0 ||
        pzDivider == nullptr)
        return ax_Fail(NAME, 31, "ax_CreateEdge3");
    // Two control points of four components, the last being a weight of 1. For direction 2, dPar
    // 0.5 and other parameters 0.2 and 0.7 they become (0.2, 0.5, 0, 1) and (0.7, 0.5, 0, 1), so
    // the 2D line runs the same way as the 3D piece.
    double adLine[8] = {0, 0, 0, 1, 0, 0, 0, 1};
    adLine[k] = adLine[4 + k] = dPar;
    adLine[1 - k] = vCross[iLo].dOther;
    adLine[5 - k] = vCross[iHi].dOther;
    const double adKnot[4] = {0, 0, 1, 1};
    CurveHolder zLine;
    if (nwStNURB2(2, 2, adLine, adKnot, 2, 0, &zLine.pz) != 0)
        return ax_Fail(NAME, 31, "nwStNURB2");

    // The loop in ring order: A runs from cut 0 to cut 1, B back.
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 21, "df_CreateUvCurveTableInLoop");
    const int n = static_cast<int>(vUvc.size());
    int aiEnd[2] = {-1, -1};
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 2; ++c)
            if (LoopEndVertex(vUvc[i]) == apzCut[c])
                aiEnd[c] = i;
    if (aiEnd[0] < 0 || aiEnd[1] < 0)
        return ax_Fail(NAME, 21, "df_SeparateLoop");
    // A starts behind the UV curve that ends at cut 0 and stops with the one that ends at cut 1,
    // wrapping at the end of the list. With n 6 and ends at 1 and 4 it takes 2, 3, 4 and leaves 5,
    // 0, 1; with ends at 4 and 1 it is the other way round.
    std::vector<AX_ELEMENT*> vA;
    for (int i = (aiEnd[0] + 1) % n; ; i = (i + 1) % n) {
        vA.push_back(vUvc[i]);
        if (i == aiEnd[1])
            break;
    }
    // The divider runs cut lo -> cut hi: along the loop from cut 0 to cut 1
    // when cut 0 is lo.
    const int iAlong01 = iLo == 0 ? 1 : -1;

    // The input face keeps B, closed by the divider from cut 0 to cut 1.
    AX_ELEMENT* pzUvcB = nullptr;
    if (ax_adduv2(pzTSur, pzDivider, nullptr, iAlong01, 0, 0, 0, 0, nullptr, nullptr, &pzUvcB) != 0 ||
        ax_AttachUvcGeometry(pzUvcB, zLine.pz, 1) != 0)
        return ax_Fail(NAME, 31, "ax_adduv2");
    // The new face takes A, closed by the divider from cut 1 to cut 0.
    int iMaxFace = 0, iMaxLoop = 0;
    if (ax_mxfcid2(&iMaxFace) != 0 || ax_mxlpid2(&iMaxLoop) != 0)
        return ax_Fail(NAME, 41, "ax_mxfcid2");
    AX_ELEMENT* pzNewFace = nullptr;
    AX_ELEMENT* pzNewLoop = nullptr;
    if (ax_addfac3(nullptr, pzTSur, iMaxFace + 1, 1, 0, 0, 0, -1, zColor, &pzNewFace) != 0 || pzNewFace == nullptr)
        return ax_Fail(NAME, 41, "ax_addfac3");
    // The new face joins each shell of the input face with the same direction, so both parts face
    // the same way.
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzShell = nullptr;
        int iSense = 0;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || ax_GetTFaceDirection(pzTFace, &iSense) != 0 ||
            ax_addtfc(pzNewFace, pzShell, iSense, nullptr) != 0)
            return ax_Fail(NAME, 41, "ax_addtfc");
    }
    if (ax_addlop2(pzNewFace, iMaxLoop + 1, &pzNewLoop) != 0 || pzNewLoop == nullptr ||
        ax_SetLoopType(pzNewLoop, 0) != 0)
        return ax_Fail(NAME, 41, "ax_addlop2");
    for (AX_ELEMENT* pzUvc : vA) {
        int fEmpty = 0;
        if (ax_RemoveFromListUvc(pzUvc, &fEmpty) != 0 || ax_PushBackUvc(pzUvc, pzNewLoop) != 0)
            return ax_Fail(NAME, 41, "df_SeparateLoop");
    }
    // What is left of the loop ends at cut 0 with the curve at aiEnd[0]. The divider goes right
    // behind it and leads to cut 1, where B begins.
    if (ax_InsertAfterUvc(vUvc[aiEnd[0]], pzUvcB) != 0)
        return ax_Fail(NAME, 41, "ax_InsertAfterUvc");
    AX_ELEMENT* pzUvcA = nullptr;
    // The divider runs the opposite way here, because the two faces lie on either side of it.
    if (ax_adduv2(pzTSur, pzDivider, nullptr, -iAlong01, 0, 0, 0, 0, nullptr, nullptr, &pzUvcA) != 0 ||
        ax_AttachUvcGeometry(pzUvcA, zLine.pz, 1) != 0 || ax_PushBackUvc(pzUvcA, pzNewLoop) != 0)
        return ax_Fail(NAME, 41, "ax_adduv2");
    // Elements that join the loops are numbered anew on the way: their ids
    // are given back, and the divider's vertices attached only now.
    if (ax_setidx(pzDivider, iMaxEdge + 1) != 0 || ax_setidx(pzNewFace, iMaxFace + 1) != 0 ||
        ax_setidx(pzNewLoop, iMaxLoop + 1) != 0)
        return ax_Fail(NAME, 41, "ax_setidx");
    if (ax_AttachVertexToEdge(pzDivider, apzCut[iLo], apzCut[iHi]) != 0)
        return ax_Fail(NAME, 31, "ax_AttachVertexToEdge");
    ax_IncrementFaceModification(pzFace);
    *pnFace = 1;
    *ppzFace1 = pzFace;
    *ppzFace2 = pzNewFace;
    return 0;
}

int df_DivideFaceByParameter2(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    // Passes no flag pointers; a caller that wants to know whether another parameter may work
    // needs the full form.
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
