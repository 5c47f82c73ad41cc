#include "vuq_topology/face_division_param/df_SeparateLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_curve.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "df_SeparateLoop";

void st_Trace(const char* acFormat, double a, double b, double c)
{
    if (ax_GetDebugLevel() <= 5)
        return;
    char acMessage[160];
    std::snprintf(acMessage, sizeof acMessage, acFormat, a, b, c);
    ax_ShowMessageString(1, 6, acMessage);
}

// The search for the vertex at one cut point.
struct CutSearch {
    const double* adP;
    const double* adUv;
    int iAmbiguous;   // code of a second fix with check set
    int iFixed = -1;  // index fixed by a UV match
    int iCandidate = -1;
    double dMin3D = 1e10, dMinUv = 1e10;
    AX_ELEMENT* pzVertex = nullptr;
};

int st_Sense(AX_ELEMENT* pzUvc)
{
    int iSense = 0;
    if (ax_getdir(pzUvc, &iSense) != 0 && ax_GetUvcDirectionFlag(pzUvc, &iSense) != 0)
        iSense = 1;
    return iSense;
}

// The side of the line that the loop leaves to at the first cut vertex,
// from the loop's tangent there or, where that runs along the line, from
// its two curves on either side; only shown: the side taken goes by the
// loop kind. 0; 5 the tangent, 6 the neighbouring points not evaluated.
int st_CheckSideByTangent(const double adTol[3], int iKind, int iDir, const double adUv1[2],
                          const DF_LOOP_DATA* pzLoopData, int s)
{
    const int n = pzLoopData->numuvc;
    AX_ELEMENT* pzS = pzLoopData->uv_table[s];
    AX_ELEMENT* pzPrev = pzLoopData->uv_table[(s + n - 1) % n];
    const int iSenseS = st_Sense(pzS), iSensePrev = st_Sense(pzPrev);
    int iStatus = 0;
    NW_CURVE* pzS2D = nullptr;
    NW_CURVE* pzPrev2D = nullptr;
    double s0 = 0.0, s1 = 0.0, p0 = 0.0, p1 = 0.0;
    if (ax_GetUvc2DCurveGeometryPtr(pzS, &iStatus, &pzS2D) != 0 || pzS2D == nullptr ||
        ac_GetNbcParamRange(pzS2D, &s0, &s1) != 0)
        return ax_Fail(NAME, 5, "ax_gtptvc");
    const double tval = iSenseS == 1 ? s0 : s1;
    st_Trace("(Separate_Loop) tval =(%f)\n", tval, 0.0, 0.0);
    double adPoint[3], adTangent[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 1, tval, pzS2D, adPoint, adTangent, nullptr) != 0)
        return ax_Fail(NAME, 5, "ax_gtptvc");
    if (iSenseS != 1)
        for (double& d : adTangent)
            d = -d;
    const double J = iDir == 1 ? -adTangent[0] : adTangent[1];
    int iProposed = 1;
    if (std::fabs(J) > adTol[1]) {
        iProposed = J > 0.0 ? 2 : 1;
    } else {
        // Along the line: the points of the two curves on either side of
        // the vertex, 0.8 of the way to it and 0.2 of the way from it.
        if (ax_GetUvc2DCurveGeometryPtr(pzPrev, &iStatus, &pzPrev2D) != 0 || pzPrev2D == nullptr ||
            ac_GetNbcParamRange(pzPrev2D, &p0, &p1) != 0)
            return ax_Fail(NAME, 6, "ax_gtptvc");
        const double tA = iSensePrev == 1 ? (4.0 * p1 + p0) / 5.0 : (4.0 * p0 + p1) / 5.0;
        const double tB = iSenseS == 1 ? (4.0 * s0 + s1) / 5.0 : (4.0 * s1 + s0) / 5.0;
        double adA[3], adB[3];
        if (ax_gtptvc(adTol, 0, tA, pzPrev2D, adA, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, tB, pzS2D, adB, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 6, "ax_gtptvc");
        const int c = iDir == 1 ? 0 : 1;
        const double dA = adA[c] - adUv1[c], dB = adB[c] - adUv1[c];
        bool bSecond = false;
        if (std::fabs(dA) > std::fabs(dB))
            bSecond = dA == 0.0 || (iDir == 1 ? dA > 0.0 : dA < 0.0);
        else
            bSecond = dB == 0.0 || (iDir == 1 ? dB < 0.0 : dB > 0.0);
        iProposed = bSecond ? 2 : 1;
    }
    const int iUsed = iKind == 0 ? 1 : 2;
    if (iProposed != iUsed && ax_GetDebugLevel() > 5)
        ax_ShowMessageString(1, 6,
                             iKind == 0 ? "(Separate_Loop) idir was set to 1. Because this Outer data must be wrong !!\n"
                                        : "(Separate_Loop) idir was set to 2. Because this Inner data must be wrong !!\n");
    return 0;
}

} // namespace

int df_SeparateLoop(int iKind, int iDir, int iCheck, const double* adP1, const double adUv1[2], const double* adP2,
                    const double adUv2[2], DF_LOOP_DATA* pzLoopData, DF_LOOP_DATA** ppzHalf1,
                    DF_LOOP_DATA** ppzHalf2, AX_ELEMENT* apzVertex[2])
{
    if (adUv1 == nullptr || adUv2 == nullptr || pzLoopData == nullptr || ppzHalf1 == nullptr ||
        ppzHalf2 == nullptr || apzVertex == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    double adTol[3], dUvTol = 0.0, dModelTol = 0.0;
    _AX_MODEL* pzModel = ax_GetModel();
    if (const int iRc = ax_GetModelCalcTolerances(pzModel, adTol))
        return ax_Fail(NAME, iRc, "ax_GetModelCalcTolerances");
    if (const int iRc = ax_GetModelUVTolerance(pzModel, 0, &dUvTol))
        return ax_Fail(NAME, iRc, "ax_GetModelUVTolerance");
    if (const int iRc = ax_GetModelTolerance(pzModel, 0, &dModelTol))
        return ax_Fail(NAME, iRc, "ax_GetModelTolerance");
    if (adP1 != nullptr)
        st_Trace("(Separate_Loop) From pnt1=(%f,%f,%f)\n", adP1[0], adP1[1], adP1[2]);
    if (adP2 != nullptr)
        st_Trace("(Separate_Loop) To   pnt2=(%f,%f,%f)\n", adP2[0], adP2[1], adP2[2]);
    st_Trace("(Separate_Loop) From uvp1=(%f,%f)\n", adUv1[0], adUv1[1], 0.0);
    st_Trace("(Separate_Loop) To   uvp2=(%f,%f)\n", adUv2[0], adUv2[1], 0.0);

    const int n = pzLoopData->numuvc;
    std::vector<int> vDegen(static_cast<size_t>(n > 0 ? n : 0), 0);
    for (int k = 0; k < n; ++k)
        if (const int iRc = ax_CheckUvcDegen(pzLoopData->uv_table[k], &vDegen[k]))
            return ax_Fail(NAME, iRc, "ax_CheckUvcDegen");
    const bool bFar = std::hypot(adUv1[0] - adUv2[0], adUv1[1] - adUv2[1]) >= 2.0 * dUvTol;

    CutSearch azCut[2] = {{adP1, adUv1, 16}, {adP2, adUv2, 18}};
    for (int k = 0; k < n; ++k) {
        if (iCheck == 0 && azCut[0].iFixed >= 0 && azCut[1].iFixed >= 0)
            break;
        AX_ELEMENT* pzUvc = pzLoopData->uv_table[k];
        int iSense = 0;
        if (ax_getdir(pzUvc, &iSense) != 0 && ax_GetUvcDirectionFlag(pzUvc, &iSense) != 0)
            iSense = 1;
        // The vertex where the UV curve starts in loop direction.
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        double t0 = 0.0, t1 = 0.0, adW[3] = {0, 0, 0};
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
            ac_GetNbcParamRange(pz2D, &t0, &t1) != 0 ||
            ax_gtptvc(adTol, 0, iSense == 1 ? t0 : t1, pz2D, adW, nullptr, nullptr) != 0)
            return iSense == 1 ? 1 : 2;
        st_Trace(iSense == 1 ? "(Separate_Loop) Normal wuvp=(%f,%f)\n" : "(Separate_Loop) Opposit wuvp=(%f,%f)\n",
                 adW[0], adW[1], 0.0);
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
            (iSense == 1 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0)
            return ax_Fail(NAME, 4, "ax_GetUvcEdge");
        int iBnd = 0;
        if (vDegen[k] != 0 && ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
            iBnd = 0;
        double adPoint[3];
        if (vDegen[k] != 0 && iBnd == -1) {
            // A pole: matched by its point on the surface, not its vertex.
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(NAME, 2, "ax_GetUvcSurfaceGeometryPtr");
            if (const int iRc = ax_sfvect(adTol, 0, adW[0], adW[1], pzSurface, adPoint, nullptr, nullptr))
                return ax_Fail(NAME, iRc, "ax_sfvect");
        } else if (pzVertex == nullptr) {
            return ax_Fail(NAME, 4, "ax_GetEdgeStartVertex");
        } else if (const int iRc = ax_gtcdvx(pzVertex, adPoint)) {
            return ax_Fail(NAME, iRc, "ax_gtcdvx");
        }
        st_Trace("(Separate_Loop) wpnt=(%f,%f,%f)\n", adPoint[0], adPoint[1], adPoint[2]);

        for (CutSearch& z : azCut) {
            if (z.iFixed >= 0 && iCheck == 0)
                continue;
            const double d = z.adP == nullptr ? 0.0
                                              : std::hypot(adPoint[0] - z.adP[0], adPoint[1] - z.adP[1],
                                                           adPoint[2] - z.adP[2]);
            auto Candidate = [&] {
                z.iCandidate = k;
                z.pzVertex = pzVertex;
            };
            if (d >= dModelTol) {
                if (z.iFixed < 0 && d < z.dMin3D) {
                    z.dMin3D = d;
                    Candidate();
                }
                continue;
            }
            if (d < z.dMin3D)
                z.dMin3D = d;
            const double du = std::hypot(adW[0] - z.adUv[0], adW[1] - z.adUv[1]);
            if (!bFar || du >= dUvTol) {
                if (z.iFixed < 0 && du < z.dMinUv) {
                    z.dMinUv = du;
                    Candidate();
                }
            } else if (z.iFixed >= 0) {
                if (iCheck != 0 && z.iFixed != k)
                    return ax_Fail(NAME, z.iAmbiguous, "two vertices at the cut point");
            } else {
                z.iFixed = k;
                z.pzVertex = pzVertex;
            }
        }
    }
    for (int j = 0; j < 2; ++j)
        if (azCut[j].iFixed < 0 && azCut[j].iCandidate < 0)
            return ax_Fail(NAME, 3 + j, "no vertex at the cut point");
    const int s = azCut[0].iFixed >= 0 ? azCut[0].iFixed : azCut[0].iCandidate;
    const int e = azCut[1].iFixed >= 0 ? azCut[1].iFixed : azCut[1].iCandidate;
    apzVertex[0] = azCut[0].pzVertex;
    apzVertex[1] = azCut[1].pzVertex;
    int iStartSense = 1;
    if (ax_getdir(pzLoopData->uv_table[s], &iStartSense) != 0 &&
        ax_GetUvcDirectionFlag(pzLoopData->uv_table[s], &iStartSense) != 0)
        iStartSense = 1;
    if (ax_GetDebugLevel() > 5) {
        char acMessage[160];
        std::snprintf(acMessage, sizeof acMessage,
                      "(Separate_Loop) ifin[0]=(%d),ifin[1]=(%d),ipse=(%d),isave(%d,%d)\n", azCut[0].iFixed,
                      azCut[1].iFixed, iStartSense, azCut[0].iCandidate, azCut[1].iCandidate);
        ax_ShowMessageString(1, 6, acMessage);
        std::snprintf(acMessage, sizeof acMessage, "(Separate_Loop) dstsvp(%e,%e), dstsvg(%e,%e)\n",
                      azCut[0].dMinUv, azCut[1].dMinUv, azCut[0].dMin3D, azCut[1].dMin3D);
        ax_ShowMessageString(1, 6, acMessage);
    }
    if (const int iRc = st_CheckSideByTangent(adTol, iKind, iDir, adUv1, pzLoopData, s))
        return iRc;

    if (*ppzHalf1 == nullptr && df_AllocateLoopData(pzLoopData->maxuvc > 0 ? pzLoopData->maxuvc : 1, ppzHalf1) != 0)
        return ax_Fail(NAME, 8, "df_AllocateLoopData");
    if (*ppzHalf2 == nullptr && df_AllocateLoopData(pzLoopData->maxuvc > 0 ? pzLoopData->maxuvc : 1, ppzHalf2) != 0)
        return ax_Fail(NAME, 9, "df_AllocateLoopData");
    // Forward from the first cut vertex to the second; backward from it
    // (the whole loop when both are one vertex).
    auto Forward = [&](DF_LOOP_DATA** ppz, int iCode) {
        for (int i = s; i != e; i = (i + 1) % n)
            if (df_AddUVcpLoopData(pzLoopData->uv_table[i], ppz) != 0)
                return ax_Fail(NAME, iCode, "df_AddUVcpLoopData");
        return 0;
    };
    auto Backward = [&](DF_LOOP_DATA** ppz, int iCode) {
        int i = s;
        do {
            i = (i + n - 1) % n;
            if (df_AddUVcpLoopData(pzLoopData->uv_table[i], ppz) != 0)
                return ax_Fail(NAME, iCode, "df_AddUVcpLoopData");
        } while (i != e);
        return 0;
    };
    const bool bForwardFirst = (iKind == 0) == (iDir == 2);
    const int iForwardCode = iDir == 1 ? 13 : 10, iBackwardCode = iDir == 1 ? 12 : 11;
    if (const int iRc = bForwardFirst ? Forward(ppzHalf1, iForwardCode) : Backward(ppzHalf1, iBackwardCode))
        return iRc;
    if (const int iRc = bForwardFirst ? Backward(ppzHalf2, iBackwardCode) : Forward(ppzHalf2, iForwardCode))
        return iRc;
    return 0;
}
