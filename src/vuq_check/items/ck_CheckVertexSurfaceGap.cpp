/*
 * Measures how far each vertex of a face lies from the face's surface and records those beyond the
 * threshold. The face check first gathers the distinct vertices, each with the UV curve and the
 * end through which it was first met, from a list of all UV curves of the face's loops. Each
 * vertex is then measured in up to three steps, from a plain evaluation to a projection without a
 * start, stopping as soon as one is within the threshold. The body entry repeats this for the
 * faces of a body.
 */
#include "vuq_check/items/ck_Check3dGaps.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_project.h"

#include <cmath>

namespace {

// Unpacks the threshold from the address carried in the integer. Any failure of the face check
// becomes 11 for the walk, with the original code pushed on the error stack.
int st_CheckVertexSurfaceGapInFace(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    static const char* const NAME = "st_CheckVertexSurfaceGapInFace";
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckVertexSurfaceGap(pzFace, *pdThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckVertexSurfaceGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// *pp is written only on success. A null block counts as failure even when the call reports 0, so
// the count should not be zero; st_GetFaceAllUvc rejects an empty total before it comes here.
template <class T>
bool Allocate(size_t n, T** pp)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The gap of one vertex met through pzUvc at end iConnection: the surface
// point at the UV end, else the projection from there, else the projection
// without a start. *pdGap and (u, v) of the last measurement.
int MeasureVertex(const char* acName, const double adTol[3], double dThreshold, NF_SURFACE* pzSurface,
                  AX_ELEMENT* pzVertex, AX_ELEMENT* pzUvc, int iConnection, double* pdGap, double adUv[2])
{
    double adP[3];
    if (ax_GetVertexGeometry(pzVertex, adP) != 0)
        return ax_Fail(acName, 31, "ax_GetVertexGeometry");
    // The edge serves only as a test of the topology: a UV curve without one is refused with 32,
    // and the pointer is not used further.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 32, "ax_GetUvcEdge");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 33, "ax_GetUvc2DCurveGeometryPtr");
    double adFoot[3];
    int iFlag = 0;
    if (iStatus == 1 && pz2D != nullptr) {
        if (iConnection != 1 && iConnection != 2)
            return ax_Fail(acName, 35, "invalid Connection flag");
        double adStart[3], adEnd[3];
        if (gm_GetNbcTerminals(adTol, pz2D, 0, adStart, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 36, "gm_GetNbcTerminals");
        // Connection 1 takes the start of the 2D curve and 2 its end; the first two coordinates
        // are the (u, v) to evaluate.
        const double* adEndUv = iConnection == 1 ? adStart : adEnd;
        adUv[0] = adEndUv[0];
        adUv[1] = adEndUv[1];
        double adS[3];
        if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adS, nullptr, nullptr) != 0)
            return ax_Fail(acName, 41, "ax_sfvect");
        *pdGap = Distance(adP, adS);
        // The distance to one surface point is never less than the distance to the surface, so a
        // value within the threshold settles the vertex without a projection.
        if (*pdGap <= dThreshold)
            return 0;
        double u = 0.0, v = 0.0, d = 0.0;
        // Starts from the UV end just evaluated. Both 0 and -1 are accepted, and in either case
        // the returned position and distance are used.
        const int iRc = nfSfPrp1(pzSurface, adP, adUv[0], adUv[1], adFoot, &u, &v, &d, &iFlag);
        if (iRc != 0 && iRc != -1)
            return ax_Fail(acName, 42, "nfSfPrp1");
        adUv[0] = u;
        adUv[1] = v;
        *pdGap = d;
        if (*pdGap <= dThreshold)
            return 0;
        // Last resort, with no starting point, so a poor UV end does not by itself cause a record.
        // With a threshold of 0.01, distances of 0.5 at the UV end, 0.3 from the started
        // projection and 0.004 here give no record.
        const int iRc0 = nfSfPrp0(pzSurface, adP, adFoot, &adUv[0], &adUv[1], pdGap, &iFlag);
        if (iRc0 != 0 && iRc0 != -1)
            return ax_Fail(acName, 43, "nfSfPrp0");
        return 0;
    }
    // Without a usable 2D curve there is no starting point. This is noted with code 0 and is no
    // failure; the projection without a start alone decides the gap.
    ax_ErrorClear(acName, 0, "invalid UV-status", __FILE__, __LINE__);
    const int iRc0 = nfSfPrp0(pzSurface, adP, adFoot, &adUv[0], &adUv[1], pdGap, &iFlag);
    if (iRc0 != 0 && iRc0 != -1)
        return ax_Fail(acName, 34, "nfSfPrp0");
    return 0;
}

} // namespace

// Works in two passes: the loops' counts are summed to size the array, then each loop is walked
// and the result compared with that sum. The outputs are cleared first and filled last, so a
// failure past the null test leaves a count of 0 and a null array. With a null ppzUvc only the
// count is returned.
int st_GetFaceAllUvc(AX_ELEMENT* pzFace, int* pnUvc, AX_ELEMENT*** ppzUvc)
{
    static const char* const NAME = "st_GetFaceAllUvc";
    if (pnUvc == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnUvc = 0;
    if (ppzUvc != nullptr)
        *ppzUvc = nullptr;
    CkArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceAllLoop");
    if (zLoop.n == 0)
        return ax_Fail(NAME, 12, "no loop in face");
    int nTotal = 0;
    for (int i = 0; i < zLoop.n; ++i) {
        int n = 0;
        if (ax_gnuvlp(zLoop.p[i], &n) != 0)
            return ax_Fail(NAME, 21, "ax_gnuvlp");
        nTotal += n;
    }
    if (nTotal == 0)
        return ax_Fail(NAME, 22, "no loop in face");
    CkArray<AX_ELEMENT*> zUvc;
    if (!Allocate(static_cast<size_t>(nTotal), &zUvc.p))
        return ax_Fail(NAME, 23, "ax_calloc");
    for (int i = 0; i < zLoop.n; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(zLoop.p[i], &pzFirst) != 0)
            return ax_Fail(NAME, 31, "ax_GetLoopFirstUvc");
        AX_ELEMENT* pzUvc = pzFirst;
        while (pzUvc != nullptr) {
            // Keeps the write inside the array and also ends a chain that never returns to its
            // first UV curve. With 4 counted, a chain looping back to its second member fails here
            // on the fifth step.
            if (zUvc.n >= nTotal)
                return ax_Fail(NAME, 32, "invalid topology");
            zUvc.p[zUvc.n++] = pzUvc;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
                return ax_Fail(NAME, 34, "ax_GetUvcNextInLoop");
            // A loop ends on returning to its first UV curve or on a null successor. A lone UV
            // curve that is its own successor is therefore listed once.
            pzUvc = pzNext == pzFirst ? nullptr : pzNext;
        }
    }
    // Catches chains shorter than their counts: loops counted as 4 and 3 need 7 entries, and
    // finding 6 is an error.
    if (zUvc.n != nTotal)
        return ax_Fail(NAME, 36, "invalid topology");
    *pnUvc = zUvc.n;
    if (ppzUvc != nullptr)
        *ppzUvc = zUvc.Release();
    return 0;
}

// Fills three parallel arrays: entry i holds a vertex, the first UV curve that met it, and 1 or 2
// for the edge end it was met at. A face of four UV curves in a ring has eight edge ends but gives
// four vertices. The array outputs are optional and are written only on success, so callers should
// start them at null.
int st_GetFaceAllVertex(AX_ELEMENT* pzFace, int* pnVertex, AX_ELEMENT*** ppzVertex, AX_ELEMENT*** ppzUvc,
                        int** ppiConnection)
{
    static const char* const NAME = "st_GetFaceAllVertex";
    if (pnVertex == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnVertex = 0;
    CkArray<AX_ELEMENT*> zUvc;
    // Codes of the UV curve listing are passed on unchanged.
    if (const int iRc = st_GetFaceAllUvc(pzFace, &zUvc.n, &zUvc.p))
        return iRc;
    const size_t nSize = static_cast<size_t>(zUvc.n);
    CkArray<AX_ELEMENT*> zVertex, zFirstUvc;
    CkArray<int> zConnection;
    if (!Allocate(nSize, &zVertex.p))
        return ax_Fail(NAME, 11, "ax_calloc");
    if (!Allocate(nSize, &zFirstUvc.p))
        return ax_Fail(NAME, 12, "ax_calloc");
    if (!Allocate(nSize, &zConnection.p))
        return ax_Fail(NAME, 13, "ax_calloc");
    for (int i = 0; i < zUvc.n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME, 21, "ax_GetUvcEdge");
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
            return ax_Fail(NAME, 22, "ax_GetEdgeVertices");
        for (int k = 0; k < 2; ++k) {
            // An edge may lack a vertex at an end; that end is skipped without an error.
            if (apzEnd[k] == nullptr)
                continue;
            bool bKnown = false;
            // The first meeting wins: a vertex already listed keeps its UV curve and end, so the
            // order of loops and UV curves decides where the measurement starts.
            for (int j = 0; j < zVertex.n && !bKnown; ++j)
                bKnown = zVertex.p[j] == apzEnd[k];
            if (bKnown)
                continue;
            // The arrays have one place for each UV curve, which is enough for closed loops. One
            // UV curve whose edge has two different vertices would need a second place and fails
            // here.
            if (zVertex.n >= zUvc.n)
                return ax_Fail(NAME, 23, "invalid topology");
            zVertex.p[zVertex.n] = apzEnd[k];
            zFirstUvc.p[zVertex.n] = zUvc.p[i];
            // Stores 1 or 2, the only values MeasureVertex accepts when it has a 2D curve to read.
            zConnection.p[zVertex.n] = k + 1;
            ++zVertex.n;
        }
    }
    *pnVertex = zVertex.n;
    // Handing over starts only after the last possible failure, so the caller never receives some
    // of the arrays together with an error.
    if (ppzVertex != nullptr)
        *ppzVertex = zVertex.Release();
    if (ppzUvc != nullptr)
        *ppzUvc = zFirstUvc.Release();
    if (ppiConnection != nullptr)
        *ppiConnection = zConnection.Release();
    return 0;
}

int ck_CheckVertexSurfaceGap(AX_ELEMENT* pzFace, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckVertexSurfaceGap";
    const int bChecking = ax_IsCallingProcessChecking(ax_GetModel());
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 3, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceTSur");
    // Done before the vertices and the surface geometry are fetched, and left out when the model's
    // calling process is checking.
    if (!bChecking && ax_stfcpu(pzFace) != 0)
        return ax_Fail(NAME, 13, "ax_stfcpu");
    int nVertex = 0;
    // nVertex is the one count for all three arrays; their own n members are not filled here.
    CkArray<AX_ELEMENT*> zVertex, zUvc;
    CkArray<int> zConnection;
    if (st_GetFaceAllVertex(pzFace, &nVertex, &zVertex.p, &zUvc.p, &zConnection.p) != 0)
        return ax_Fail(NAME, 21, "st_GetFaceAllVertex");
    // Reached when the face has UV curves but none of their edges has a vertex.
    if (nVertex == 0)
        return ax_Fail(NAME, 22, "no vertex in face");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 23, "ax_GetTSurGeometryPtr");
    for (int i = 0; i < nVertex; ++i) {
        double dGap = 0.0;
        double adUv[2] = {0.0, 0.0};
        // A failed measurement ends the face at once. Records made for earlier vertices stay, and
        // *pbFound may already be 1.
        if (const int iRc = MeasureVertex(NAME, adTol, dThreshold, pzSurface, zVertex.p[i], zUvc.p[i],
                                          zConnection.p[i], &dGap, adUv))
            return iRc;
        // A gap equal to the threshold passes, and so does a NaN.
        if (!(dGap > dThreshold))
            continue;
        if (ck_SetErrorVertexSurfaceGap(zVertex.p[i], pzFace, adUv[0], adUv[1], dGap, nullptr) != 0)
            return ax_Fail(NAME, 51, "ck_SetErrorVertexSurfaceGap");
        *pbFound = 1;
    }
    return 0;
}

// The threshold goes as the address of the parameter, so it must be read before this function
// returns.
int ck_CheckVertexSurfaceGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckVertexSurfaceGapInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
