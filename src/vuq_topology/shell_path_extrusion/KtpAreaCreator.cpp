#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "vuq_topology/shell_path_extrusion/st_FaceMeshData.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace vuq {

namespace {

enum : int { ST_UV_PRECISE = 1 };
// Pole flags of a parameter direction: the pole at its low end, at its
// high end, at both.
enum : int { ST_POLE_LOW = 1, ST_POLE_HIGH = 2, ST_POLE_BOTH = 3 };

// A degenerate UV curve: its terminals (u, v, 0) and where it lies.
struct st_DegenSide {
    double aadTerminal[2][3] = {{0, 0, 0}, {0, 0, 0}};
    int iConst = 0;  // the parameter constant along it: 0 u, 1 v
    int iEnd = 0;    // 0 at the low end of that parameter, 1 at the high end
};

void st_GetFaceAllDegenUvc(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvDegenUvc)
{
    KXU_GUARD("st_GetFaceAllDegenUvc", [&] {
        const std::vector<AX_ELEMENT*> vLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        for (AX_ELEMENT* pzLoop : vLoop) {
            const std::vector<AX_ELEMENT*> vUvc = st_Collect(
                "ax_GetLoopAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); });
            for (AX_ELEMENT* pzUvc : vUvc) {
                int bDegen = 0;
                if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                    AX_RAISE("ax_CheckUvcDegen");
                if (bDegen != 0)
                    pvDegenUvc->push_back(pzUvc);
            }
        }
    });
}

// Where the degenerate curve lies, and whether on a pole of the surface.
void st_GetDegenSide(const double* adUvTol, NF_SURFACE* pzSurface, st_DegenSide* pzSide, bool* pbOnPole)
{
    KXU_GUARD("st_GetDegenSide", [&] {
        AX_CHECK(adUvTol != 0);
        AX_CHECK(pzSide != 0);
        AX_CHECK(pbOnPole != 0);
        const double(&t)[2][3] = pzSide->aadTerminal;
        const double du = std::fabs(t[1][0] - t[0][0]), dv = std::fabs(t[1][1] - t[0][1]);
        const int c = du >= dv ? 1 : 0;
        double adRange[4] = {0, 0, 0, 0};
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        const double dLow = adRange[2 * c], dHigh = adRange[2 * c + 1], x = t[0][c];
        const int e = dHigh - x <= x - dLow ? 1 : 0;
        pzSide->iConst = c;
        pzSide->iEnd = e;
        int iPole = -1;
        if (ac_GetNbfPoleFlag(pzSurface, c, &iPole) != 0)
            AX_RAISE("ac_GetNbfPoleFlag");
        const double dBound = e == 0 ? dLow : dHigh;
        // The u tolerance serves both directions.
        *pbOnPole = (iPole == ST_POLE_BOTH || iPole == e + 1) && std::fabs(t[0][c] - dBound) < adUvTol[0] &&
                    std::fabs(t[1][c] - dBound) < adUvTol[0];
    });
}

// Merges the mesh points along the pole side into one or two; aiDgnVtx
// receives them (the one point twice). *pnDgnVtx: the points found there.
void st_MoveDegenVtx(const st_DegenSide& zSide, AX_MESH* pzMesh, int32_t aiDgnVtx[3], int* pnDgnVtx)
{
    KXU_GUARD("st_MoveDegenVtx", [&] {
        AX_CHECK(aiDgnVtx != 0);
        AX_CHECK(pnDgnVtx != 0);
        double t = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &t) != 0)
            AX_RAISE("ax_GetModelUVTolerance");
        const int c = zSide.iConst, r = 1 - c;
        const double lo = std::min(zSide.aadTerminal[0][r], zSide.aadTerminal[1][r]);
        const double hi = std::max(zSide.aadTerminal[0][r], zSide.aadTerminal[1][r]);
        st_MeshData d;
        GetMeshData(&d, pzMesh);
        std::set<int32_t> setPole;
        int32_t iLow = -1, iHigh = -1;
        for (int32_t i = 0; i < d.nPnt; ++i) {
            const double* uv = d.Uv(i);
            if (!(std::fabs(uv[c] - zSide.aadTerminal[0][c]) < t && lo - t < uv[r] && uv[r] < hi + t))
                continue;
            setPole.insert(i);
            if (iLow < 0 || uv[r] < d.Uv(iLow)[r])
                iLow = i;
            if (iHigh < 0 || uv[r] > d.Uv(iHigh)[r])
                iHigh = i;
        }
        *pnDgnVtx = static_cast<int>(setPole.size());
        if (setPole.size() == 1) {
            double& w = d.Uv(iLow)[r];
            w = hi - w > w - lo ? lo : hi;
            aiDgnVtx[0] = aiDgnVtx[1] = iLow;
        } else if (setPole.size() > 1) {
            d.Uv(iLow)[r] = lo;
            d.Uv(iHigh)[r] = hi;
            for (size_t k = 0; k < 3 * static_cast<size_t>(d.nTri); ++k) {
                if (setPole.count(d.aiTri[k]) == 0)
                    continue;
                const double w = d.Uv(d.aiTri[k])[r];
                d.aiTri[k] = hi - w > w - lo ? iLow : iHigh;
            }
            aiDgnVtx[0] = iLow;
            aiDgnVtx[1] = iHigh;
            // A triangle with two corners on one side of the merge has
            // collapsed: it has no area, and a mesh edge it used twice would
            // lead the boundary walks in a circle.
            int32_t nKept = 0;
            for (int32_t t = 0; t < d.nTri; ++t) {
                const int32_t* c = d.Tri(t);
                if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
                    continue;
                if (nKept != t)
                    std::copy(c, c + 3, d.Tri(nKept));
                ++nKept;
            }
            d.nTri = nKept;
        }
        std::vector<int32_t> viMap;
        st_StripUnusedVertex(&d, &viMap);
        if (!setPole.empty() && !viMap.empty()) {
            aiDgnVtx[0] = viMap[static_cast<size_t>(aiDgnVtx[0])];
            aiDgnVtx[1] = viMap[static_cast<size_t>(aiDgnVtx[1])];
            // A pole point that no triangle used has gone with the others:
            // there is no fan to close.
            if (aiDgnVtx[0] < 0 || aiDgnVtx[1] < 0) {
                aiDgnVtx[0] = aiDgnVtx[1] = -1;
                *pnDgnVtx = 0;
            }
        }
        st_HandBackMeshData(&d, pzMesh);
    });
}

// Completes aiAddVtx to the triangle that closes the mesh at the pole and,
// with bOneDgnVtx, gives the point to add at the other end of the side.
void st_GetAddingPolygon(AX_ELEMENT* pzFace, const AX_MESH* pzMesh, const st_DegenSide& zSide, bool bOneDgnVtx,
                         int32_t aiAddVtx[3], double adAddXyz[3], double adAddNormal[3], double adAddUv[2])
{
    KXU_GUARD("st_GetAddingPolygon", [&] {
        AX_CHECK(aiAddVtx != 0);
        AX_CHECK(!bOneDgnVtx || adAddXyz != 0);
        AX_CHECK(!bOneDgnVtx || adAddNormal != 0);
        AX_CHECK(!bOneDgnVtx || adAddUv != 0);
        const int c = zSide.iConst, r = 1 - c;
        st_MeshData d;
        GetMeshData(&d, pzMesh);
        // The rim of the fan round the pole point: the points that one
        // triangle of the fan has and its neighbour has not.
        std::set<int32_t> setiNeighborDgnVtx;
        for (int i = 0; i < d.nTri; ++i) {
            const int32_t* t = d.Tri(i);
            for (int k = 0; k < 3; ++k) {
                if (t[k] != aiAddVtx[0])
                    continue;
                for (int j : {1, 2}) {
                    const int32_t q = t[(k + j) % 3];
                    if (setiNeighborDgnVtx.erase(q) == 0)
                        setiNeighborDgnVtx.insert(q);
                }
                break;
            }
        }
        AX_CHECK(setiNeighborDgnVtx.size() == 2);
        const int32_t A = *setiNeighborDgnVtx.begin(), B = *setiNeighborDgnVtx.rbegin();
        if (bOneDgnVtx) {
            const int32_t D = aiAddVtx[0];
            const double wA = d.Uv(A)[r], wB = d.Uv(B)[r], m = 0.5 * (wA + wB);
            const double t0 = zSide.aadTerminal[0][r], t1 = zSide.aadTerminal[1][r];
            if (m <= d.Uv(D)[r]) {
                aiAddVtx[1] = wA < wB ? A : B;
                adAddUv[r] = std::min(t0, t1);
            } else {
                aiAddVtx[0] = wA > wB ? A : B;
                adAddUv[r] = std::max(t0, t1);
            }
            aiAddVtx[2] = d.nPnt;
            adAddUv[c] = d.Uv(D)[c];
            std::copy(d.Xyz(D), d.Xyz(D) + 3, adAddXyz);
            std::copy(d.Normal(D), d.Normal(D) + 3, adAddNormal);
        } else {
            // The rim point the two fans share: asked of every triangle at
            // the second point in turn, since the first one need not reach
            // the first fan's rim.
            for (int i = 0; i < d.nTri && aiAddVtx[2] < 0; ++i) {
                const int32_t* t = d.Tri(i);
                if (t[0] != aiAddVtx[1] && t[1] != aiAddVtx[1] && t[2] != aiAddVtx[1])
                    continue;
                for (int k = 0; k < 3; ++k)
                    if (t[k] != aiAddVtx[1] && setiNeighborDgnVtx.count(t[k]) > 0) {
                        aiAddVtx[2] = t[k];
                        break;
                    }
            }
        }
        const std::vector<AX_ELEMENT*> vTFace = st_Collect("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, pn, papz);
        });
        const int iNumTFace = static_cast<int>(vTFace.size());
        AX_CHECK(iNumTFace == 1);
        int eTFaceDir = AX_DIR_UNKNOWN;
        if (ax_GetTFaceDirection(vTFace[0], &eTFaceDir) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        AX_CHECK(eTFaceDir != AX_DIR_UNKNOWN);
        if ((eTFaceDir == AX_DIR_FORWARD && c == zSide.iEnd) || (eTFaceDir == AX_DIR_AGAINST && c != zSide.iEnd))
            std::swap(aiAddVtx[0], aiAddVtx[1]);
    });
}

// Closes the private mesh at one degenerate UV curve, when it lies on a pole.
void st_ClosePoleSide(AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, const double adUvTol[2], AX_ELEMENT* pzUvc,
                      st_MeshHolder* pzMesh)
{
    int eUvStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &eUvStatus, &pz2D) != 0)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    const int AX_UV_PRECISE = ST_UV_PRECISE;
    AX_CHECK(eUvStatus == AX_UV_PRECISE);
    st_DegenSide zSide;
    if (gm_GetNbcTerminals(adUvTol, pz2D, 0, zSide.aadTerminal[0], zSide.aadTerminal[1], nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    bool bOnPole = false;
    st_GetDegenSide(adUvTol, pzSurface, &zSide, &bOnPole);
    if (!bOnPole)
        return;
    int32_t aiVtx[3] = {-1, -1, -1};
    int nDgnVtx = 0;
    st_MoveDegenVtx(zSide, pzMesh->Get(), aiVtx, &nDgnVtx);
    if (nDgnVtx == 0)
        return;
    const bool bOne = nDgnVtx == 1;
    double adXyz[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0}, adUv[2] = {0, 0};
    st_GetAddingPolygon(pzFace, pzMesh->Get(), zSide, bOne, aiVtx, adXyz, adNormal, adUv);
    // Two pole points without a common neighbour: there is no triangle to
    // close the side with, and one naming no point would spoil the mesh.
    if (aiVtx[2] < 0)
        return;
    AX_MESH* pzNew = nullptr;
    st_AddMeshPolygon(pzMesh->Get(), aiVtx, bOne, adXyz, adNormal, adUv, &pzNew);
    pzMesh->Reset(pzNew);
}

} // namespace

KtpAreaCreator::KtpAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1) : m_pzFace(pzFace)
{
    KXU_GUARD("KtpAreaCreator::KtpAreaCreator", [&] {
        if (ax_GetFaceSurfGeometryPtr(pzFace, &m_pzSurface) != 0 || m_pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const double adMeshTol[2] = {dMeshTol0, dMeshTol1};
        if (ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr) != 0)
            AX_RAISE("ax_PrepareMeshForFace");
        AX_MESH* pzFaceMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzFaceMesh) != 0 || pzFaceMesh == nullptr)
            AX_RAISE("ax_GetFaceMesh");
        st_MeshHolder zMesh;
        st_AddMeshPolygon(pzFaceMesh, nullptr, false, nullptr, nullptr, nullptr, zMesh.Out());
        std::vector<AX_ELEMENT*> vDegenUvc;
        st_GetFaceAllDegenUvc(pzFace, &vDegenUvc);
        if (!vDegenUvc.empty()) {
            double adUvTol[2] = {0, 0};
            for (int i = 0; i < 2; ++i)
                if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                    AX_RAISE("ax_GetModelUVTolerance");
            for (AX_ELEMENT* pzUvc : vDegenUvc)
                st_ClosePoleSide(pzFace, m_pzSurface, adUvTol, pzUvc, &zMesh);
        }
        m_pzMesh = zMesh.Release();
    });
}

KtpAreaCreator::~KtpAreaCreator()
{
    try {
        void* pv = m_pzMesh;
        ax_FreeMeshData(&pv);
        m_pzMesh = nullptr;
    } catch (...) {
        ax_Warn("KtpAreaCreator::~KtpAreaCreator", 0, "Unexpected exception");
    }
}

void KtpAreaCreator::RefineMesh(double dMaxLength, int bKeepNormals)
{
    KXU_GUARD("KtpAreaCreator::RefineMesh", [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(m_pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        int iTFaceDir = 0;
        if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iTFaceDir) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        st_MeshData zData;
        GetMeshData(&zData, m_pzMesh);
        const int nOldPnt = zData.nPnt, nOldTri = zData.nTri;
        st_MeshEdgeMap zEdgeMap;
        for (int i = 0; i < nOldTri; ++i)
            st_DividePolygon(adTol, dMaxLength, pzSurface, iTFaceDir, bKeepNormals != 0, i, &zData, &zEdgeMap,
                             nullptr);
        if (bKeepNormals != 0)
            st_FillAddedNormals(nOldPnt, &zData);
        const bool bAdded = zData.nPnt > nOldPnt;
        st_HandBackMeshData(&zData, m_pzMesh);
        // The subclass's values were sized for the old points.
        if (bAdded)
            m_bCalculated = false;
    });
}

} // namespace vuq
