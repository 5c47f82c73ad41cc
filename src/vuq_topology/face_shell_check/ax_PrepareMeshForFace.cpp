#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/triangulation/ax_TriangulateOn2D.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_LOOP_OF_VERTEX = 2;
// Refinement of a sampled span stops after this many halvings.
constexpr int ST_MAX_DEPTH = 6;
// Spans of a UV curve sampled at first, at most.
constexpr int ST_MAX_FIRST_SPANS = 64;
constexpr double ST_PI = 3.14159265358979323846;
// Point and both first derivatives.
constexpr int ST_DERIVATIVES = 3;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

using Uv = std::array<double, 2>;
using Xyz = std::array<double, 3>;

std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, bool* pbOk)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    std::vector<AX_ELEMENT*> v;
    *pbOk = ax_GetAllElement(pzParent, iListType, &n, &ap) == 0;
    std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
    if (*pbOk && ap != nullptr)
        v.assign(ap, ap + n);
    return v;
}

double st_Dist(const Xyz& a, const Xyz& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Samples of the face's loops in its parameter plane.
class st_LoopSampler {
public:
    st_LoopSampler(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const double adMeshTol[2])
        : m_zTol(zTol), m_pzSurface(pzSurface), m_dChord(adMeshTol[0]), m_dTurn(adMeshTol[1] * ST_PI / 180.0)
    {
    }

    // The loop's polygon: every UV curve from its loop start, its end left
    // to the next. false when the loop cannot be sampled.
    bool Sample(AX_ELEMENT* pzLoop, std::vector<Uv>* pvUv) const
    {
        bool bOk = false;
        const std::vector<AX_ELEMENT*> vpzUvc = st_List(pzLoop, AX_LIST_LOOP_UVC, &bOk);
        if (!bOk)
            return false;
        pvUv->clear();
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            int iStatus = 0, iDir = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
                ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || (iDir != 1 && iDir != -1))
                return false;
            if (!SampleCurve(pz2D, iDir, pvUv))
                return false;
        }
        // Repeated points (a UV curve of no length) would stop the
        // triangulation.
        std::vector<Uv> v;
        for (const Uv& p : *pvUv)
            if (v.empty() || std::hypot(p[0] - v.back()[0], p[1] - v.back()[1]) > m_zTol.undflw)
                v.push_back(p);
        while (v.size() > 1 && std::hypot(v.front()[0] - v.back()[0], v.front()[1] - v.back()[1]) <= m_zTol.undflw)
            v.pop_back();
        *pvUv = v;
        return v.size() >= 3;
    }

    bool Point(const Uv& uv, Xyz* pzPoint, Xyz* pzDu, Xyz* pzDv) const
    {
        return nfGtPtVc(&m_zTol, ST_DERIVATIVES, uv[0], uv[1], m_pzSurface, pzPoint->data(), pzDu->data(), pzDv->data()) == 0;
    }

private:
    bool UvAt(const NW_CURVE* pz2D, double t, Uv* pUv) const
    {
        double ad[3] = {0.0, 0.0, 0.0};
        if (nwGtPtVc(&m_zTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
            return false;
        *pUv = {ad[0], ad[1]};
        return true;
    }
    bool XyzAt(const Uv& uv, Xyz* p) const
    {
        return nfGtPtVc(&m_zTol, 0, uv[0], uv[1], m_pzSurface, p->data(), nullptr, nullptr) == 0;
    }

    bool SampleCurve(const NW_CURVE* pz2D, int iDir, std::vector<Uv>* pvUv) const
    {
        int nKnot = 0;
        double* pdKnot = nullptr;
        if (gm_GetNbcKnots(m_zTol.undflw, pz2D, &nKnot, &pdKnot) != 0 || nKnot < 2) {
            std::unique_ptr<double, st_AxFree> z(pdKnot);
            return false;
        }
        std::unique_ptr<double, st_AxFree> zKnot(pdKnot);
        // The knot spans, refined where the surface asks for it: a UV
        // curve whose image is straight keeps its ends only, so that the
        // triangles do not cut across the surface from it.
        std::vector<double> vT(pdKnot, pdKnot + std::min(nKnot, ST_MAX_FIRST_SPANS + 1));
        vT.back() = pdKnot[nKnot - 1];
        if (iDir < 0)
            std::reverse(vT.begin(), vT.end());
        for (size_t i = 0; i + 1 < vT.size(); ++i)
            if (!SampleSpan(pz2D, vT[i], vT[i + 1], 0, pvUv))
                return false;
        return true;
    }

    // The span's start, and its inner samples where the chord strays from
    // the surface or turns too much.
    bool SampleSpan(const NW_CURVE* pz2D, double t0, double t1, int iDepth, std::vector<Uv>* pvUv) const
    {
        Uv a{}, b{}, m{};
        Xyz pa{}, pb{}, pm{};
        const double tm = 0.5 * (t0 + t1);
        if (!UvAt(pz2D, t0, &a) || !UvAt(pz2D, t1, &b) || !UvAt(pz2D, tm, &m) || !XyzAt(a, &pa) || !XyzAt(b, &pb) ||
            !XyzAt(m, &pm))
            return false;
        bool bSplit = false;
        if (iDepth < ST_MAX_DEPTH) {
            const Xyz c = {0.5 * (pa[0] + pb[0]), 0.5 * (pa[1] + pb[1]), 0.5 * (pa[2] + pb[2])};
            const Xyz d0 = {pm[0] - pa[0], pm[1] - pa[1], pm[2] - pa[2]};
            const Xyz d1 = {pb[0] - pm[0], pb[1] - pm[1], pb[2] - pm[2]};
            const double l0 = std::sqrt(d0[0] * d0[0] + d0[1] * d0[1] + d0[2] * d0[2]);
            const double l1 = std::sqrt(d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]);
            double dTurn = 0.0;
            if (l0 > m_zTol.pnttol && l1 > m_zTol.pnttol) {
                const double c01 = (d0[0] * d1[0] + d0[1] * d1[1] + d0[2] * d1[2]) / (l0 * l1);
                dTurn = std::acos(std::max(-1.0, std::min(1.0, c01)));
            }
            // The half chords turn by half of what the span's chord turns
            // against its neighbours on an even curve.
            bSplit = st_Dist(pm, c) > m_dChord || 2.0 * dTurn > m_dTurn;
        }
        if (!bSplit) {
            pvUv->push_back(a);
            return true;
        }
        return SampleSpan(pz2D, t0, tm, iDepth + 1, pvUv) && SampleSpan(pz2D, tm, t1, iDepth + 1, pvUv);
    }

    ZB_TOL m_zTol;
    const NF_SURFACE* m_pzSurface;
    double m_dChord, m_dTurn;
};

double st_SignedArea(const std::vector<Uv>& v)
{
    double d = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Uv& p = v[i];
        const Uv& q = v[(i + 1) % v.size()];
        d += p[0] * q[1] - q[0] * p[1];
    }
    return 0.5 * d;
}

// Frees a mesh record that was not handed to the face.
struct st_MeshFree {
    void operator()(AX_MESH* p) const
    {
        void* pv = p;
        ax_FreeMeshData(&pv);
    }
};

template <class T>
T* st_Calloc(size_t n)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0)
        return nullptr;
    return static_cast<T*>(pv);
}

int st_MakeMesh(const double adMeshTol[2], AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_PrepareMeshForFace";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");

    // The outer loop first: the triangulation takes holes after it.
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0 || pzOuter == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    bool bOk = false;
    std::vector<AX_ELEMENT*> vpzLoop = {pzOuter};
    for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, &bOk)) {
        int iType = -1;
        if (pzLoop != pzOuter && ax_GetLoopType(pzLoop, &iType) == 0 && iType != ST_LOOP_OF_VERTEX)
            vpzLoop.push_back(pzLoop);
    }
    if (!bOk)
        return ax_Fail(acName, 11, "ax_GetAllElement");

    const st_LoopSampler zSampler(zTol, pzSurface, adMeshTol);
    std::vector<Uv> vUv;
    std::vector<int> viCount, viIndex;
    for (AX_ELEMENT* pzLoop : vpzLoop) {
        std::vector<Uv> v;
        if (!zSampler.Sample(pzLoop, &v))
            return ax_Fail(acName, 12, "loop cannot be sampled");
        viCount.push_back(static_cast<int>(v.size()));
        for (const Uv& p : v) {
            viIndex.push_back(static_cast<int>(vUv.size()));
            vUv.push_back(p);
        }
        if (pzLoop == pzOuter && st_SignedArea(v) == 0.0)
            return ax_Fail(acName, 12, "loop cannot be sampled");
    }
    // The face's normal is the surface's where the outer loop runs
    // counter-clockwise in the parameter plane.
    const bool bReversed = st_SignedArea(std::vector<Uv>(vUv.begin(), vUv.begin() + viCount[0])) < 0.0;

    std::vector<double> vd2D;
    for (const Uv& p : vUv)
        vd2D.insert(vd2D.end(), {p[0], p[1]});
    int nTri = 0;
    int* piTri = nullptr;
    if (ax_TriangulateOn2D(adTol, static_cast<int>(vUv.size()), vd2D.data(), static_cast<int>(viCount.size()),
                           viCount.data(), viIndex.data(), &nTri, &piTri) != 0 ||
        nTri < 1) {
        std::unique_ptr<int, st_AxFree> z(piTri);
        return ax_Fail(acName, 21, "ax_TriangulateOn2D");
    }
    std::unique_ptr<int, st_AxFree> zTri(piTri);

    const size_t nPoint = vUv.size();
    std::unique_ptr<AX_MESH, st_MeshFree> zMesh(st_Calloc<AX_MESH>(1));
    if (!zMesh)
        return ax_Fail(acName, 31, "ax_calloc");
    zMesh->adPoint = st_Calloc<double>(3 * nPoint);
    zMesh->adNormal = st_Calloc<double>(3 * nPoint);
    zMesh->adUV = st_Calloc<double>(2 * nPoint);
    zMesh->aiPolygon = st_Calloc<int32_t>(3 * static_cast<size_t>(nTri));
    if (zMesh->adPoint == nullptr || zMesh->adNormal == nullptr || zMesh->adUV == nullptr ||
        zMesh->aiPolygon == nullptr)
        return ax_Fail(acName, 31, "ax_calloc");
    zMesh->adTol[0] = adMeshTol[0];
    zMesh->adTol[1] = adMeshTol[1];
    zMesh->nPoint = static_cast<int32_t>(nPoint);
    zMesh->nPolygon = nTri;
    for (size_t i = 0; i < nPoint; ++i) {
        Xyz p{}, du{}, dv{};
        if (!zSampler.Point(vUv[i], &p, &du, &dv))
            return ax_Fail(acName, 11, "nfGtPtVc");
        Xyz n = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const double s = l > adTol[1] ? (bReversed ? -1.0 : 1.0) / l : 0.0;
        for (int k = 0; k < 3; ++k) {
            zMesh->adPoint[3 * i + k] = p[k];
            zMesh->adNormal[3 * i + k] = s * n[k];
        }
        zMesh->adUV[2 * i] = vUv[i][0];
        zMesh->adUV[2 * i + 1] = vUv[i][1];
    }
    for (int i = 0; i < nTri; ++i) {
        const int* t = piTri + 3 * i;
        int32_t* o = zMesh->aiPolygon + 3 * i;
        o[0] = t[0];
        o[1] = bReversed ? t[2] : t[1];
        o[2] = bReversed ? t[1] : t[2];
    }
    if (ax_UpdateFaceMesh(pzFace, zMesh.get()) != 0)
        return ax_Fail(acName, 41, "ax_UpdateFaceMesh");
    zMesh.release();
    return 0;
}

} // namespace

int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbMade != nullptr)
            *pbMade = 0;
        if (adMeshTol == nullptr || pzFace == nullptr || !(adMeshTol[0] > 0.0) || !(adMeshTol[1] > 0.0))
            return ax_Fail(acName, 1, "NULL pointer");
        AX_MESH* pzOld = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzOld) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceMesh");
        double adOld[2] = {0.0, 0.0};
        if (pzOld != nullptr && ax_GetMeshTol(pzOld, adOld) == 0 && adOld[0] <= adMeshTol[0] &&
            adOld[1] <= adMeshTol[1])
            return 0;
        if (const int iRc = st_MakeMesh(adMeshTol, pzFace))
            return iRc;
        if (pbMade != nullptr)
            *pbMade = 1;
        return 0;
    });
}
