#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using Xyz = std::array<double, 3>;

// Candidate splitters tried per node, and polygons each is scored against:
// enough for a good plane, bounded for large meshes.
constexpr size_t ST_CANDIDATES = 16;
constexpr size_t ST_SCORE_SAMPLES = 64;

Xyz st_Sub(const Xyz& a, const Xyz& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Xyz st_Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Dot(const Xyz& a, const Xyz& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Norm(const Xyz& a)
{
    return std::sqrt(st_Dot(a, a));
}

enum class Side { ON, FRONT, BACK, SPANNING };

} // namespace

KBspTree::KBspTree(double dPlaneTol) : m_dPlaneTol(dPlaneTol) {}

KBspTree::~KBspTree() = default;

bool KBspTree::BuildBspTreePB(const std::vector<AX_ELEMENT*>& vpzFace, const KmsBspBuildSettings& zSettings,
                              const int* aiRange, const bool* pbOptions)
{
    static const char* const acName = "KBspTree::BuildBspTreePB";
    m_vzNode.clear();
    if (zSettings.iReserved != 0 || (pbOptions != nullptr && *pbOptions)) {
        ax_Fail(acName, 1, "build settings not supported");
        return false;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0) {
        ax_Fail(acName, 2, "ax_GetTol");
        return false;
    }
    const double dTol = m_dPlaneTol < 0.0 ? adTol[0] : m_dPlaneTol;

    std::vector<Polygon> vzPolygon;
    for (size_t i = 0; i < vpzFace.size(); ++i) {
        AX_ELEMENT* pzFace = vpzFace[i];
        if (aiRange != nullptr && ax_UpdateProgressOfList(static_cast<int>(i), static_cast<int>(vpzFace.size()),
                                                          aiRange[0], aiRange[1]) != 0) {
            ax_Fail(acName, 33, "interrupted");
            return false;
        }
        if (zSettings.bPrepareMesh && ax_PrepareMeshForFace(zSettings.adMeshTol, pzFace, nullptr) != 0) {
            ax_Fail(acName, 11, "ax_PrepareMeshForFace");
            return false;
        }
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr) {
            ax_Fail(acName, 12, "ax_GetFaceMesh");
            return false;
        }
        int iSense = 1;
        if (zSettings.bByFaceUse) {
            AX_ELEMENT* pzTFace = nullptr;
            if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 ||
                (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iSense) != 0)) {
                ax_Fail(acName, 13, "ax_GetTFaceDirection");
                return false;
            }
            if (iSense == 0)
                iSense = 1;
        }
        for (int t = 0; t < pzMesh->nPolygon; ++t) {
            Xyz c[3];
            for (int k = 0; k < 3; ++k) {
                const int32_t j = pzMesh->aiPolygon[3 * t + k];
                if (j < 0 || j >= pzMesh->nPoint) {
                    ax_Fail(acName, 14, "mesh point index");
                    return false;
                }
                c[k] = {pzMesh->adPoint[3 * j], pzMesh->adPoint[3 * j + 1], pzMesh->adPoint[3 * j + 2]};
            }
            if (iSense < 0)
                std::swap(c[1], c[2]);
            const Xyz n = st_Cross(st_Sub(c[1], c[0]), st_Sub(c[2], c[0]));
            const double l = st_Norm(n);
            if (!(l > adTol[1]))
                continue;
            Polygon z;
            z.vzPoint.assign(c, c + 3);
            z.zNormal = {n[0] / l, n[1] / l, n[2] / l};
            z.dOffset = st_Dot(z.zNormal, c[0]);
            vzPolygon.push_back(std::move(z));
        }
    }
    Build(std::move(vzPolygon), dTol);
    return true;
}

// Nodes are made in a work list rather than by recursion, so that deep
// trees of large meshes need no deep stack.
void KBspTree::Build(std::vector<Polygon> vzPolygon, double dTol)
{
    if (vzPolygon.empty())
        return;
    auto side = [dTol](const Xyz& n, double d, const Polygon& z) {
        bool bFront = false, bBack = false;
        for (const Xyz& p : z.vzPoint) {
            const double s = st_Dot(n, p) - d;
            bFront = bFront || s > dTol;
            bBack = bBack || s < -dTol;
        }
        return bFront && bBack ? Side::SPANNING : bFront ? Side::FRONT : bBack ? Side::BACK : Side::ON;
    };
    struct Job {
        int iNode;
        std::vector<Polygon> vz;
    };
    std::vector<Job> vzJob;
    m_vzNode.emplace_back();
    vzJob.push_back({0, std::move(vzPolygon)});
    while (!vzJob.empty()) {
        Job zJob = std::move(vzJob.back());
        vzJob.pop_back();
        const std::vector<Polygon>& v = zJob.vz;

        // The candidate that splits least and balances best.
        size_t iBest = 0;
        long lBest = -1;
        const size_t nCand = std::min(ST_CANDIDATES, v.size());
        const size_t nSample = std::min(ST_SCORE_SAMPLES, v.size());
        for (size_t c = 0; c < nCand; ++c) {
            const size_t i = c * v.size() / nCand;
            long nSplit = 0, nFront = 0, nBack = 0;
            for (size_t k = 0; k < nSample; ++k) {
                const Side e = side(v[i].zNormal, v[i].dOffset, v[k * v.size() / nSample]);
                nSplit += e == Side::SPANNING;
                nFront += e == Side::FRONT;
                nBack += e == Side::BACK;
            }
            const long lScore = 3 * nSplit + std::labs(nFront - nBack);
            if (lBest < 0 || lScore < lBest) {
                lBest = lScore;
                iBest = i;
            }
        }
        const Xyz n = v[iBest].zNormal;
        const double d = v[iBest].dOffset;
        std::vector<Polygon> vzFront, vzBack, vzOn;
        for (const Polygon& z : v) {
            switch (side(n, d, z)) {
            case Side::ON:
                vzOn.push_back(z);
                break;
            case Side::FRONT:
                vzFront.push_back(z);
                break;
            case Side::BACK:
                vzBack.push_back(z);
                break;
            case Side::SPANNING: {
                Polygon f{{}, z.zNormal, z.dOffset}, b{{}, z.zNormal, z.dOffset};
                const size_t m = z.vzPoint.size();
                for (size_t k = 0; k < m; ++k) {
                    const Xyz& p = z.vzPoint[k];
                    const Xyz& q = z.vzPoint[(k + 1) % m];
                    const double sp = st_Dot(n, p) - d, sq = st_Dot(n, q) - d;
                    if (sp >= -dTol)
                        f.vzPoint.push_back(p);
                    if (sp <= dTol)
                        b.vzPoint.push_back(p);
                    if ((sp > dTol && sq < -dTol) || (sp < -dTol && sq > dTol)) {
                        const double t = sp / (sp - sq);
                        const Xyz x = {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])};
                        f.vzPoint.push_back(x);
                        b.vzPoint.push_back(x);
                    }
                }
                if (f.vzPoint.size() >= 3)
                    vzFront.push_back(std::move(f));
                if (b.vzPoint.size() >= 3)
                    vzBack.push_back(std::move(b));
                break;
            }
            }
        }
        m_vzNode[zJob.iNode].zNormal = n;
        m_vzNode[zJob.iNode].dOffset = d;
        m_vzNode[zJob.iNode].vzOn = std::move(vzOn);
        if (!vzFront.empty()) {
            m_vzNode.emplace_back();
            m_vzNode[zJob.iNode].iFront = static_cast<int>(m_vzNode.size() - 1);
            vzJob.push_back({m_vzNode[zJob.iNode].iFront, std::move(vzFront)});
        }
        if (!vzBack.empty()) {
            m_vzNode.emplace_back();
            m_vzNode[zJob.iNode].iBack = static_cast<int>(m_vzNode.size() - 1);
            vzJob.push_back({m_vzNode[zJob.iNode].iBack, std::move(vzBack)});
        }
    }
}

bool KBspTree::OnPolygon(const Polygon& z, double dTol, const Xyz& p)
{
    const size_t m = z.vzPoint.size();
    for (size_t k = 0; k < m; ++k) {
        const Xyz e = st_Sub(z.vzPoint[(k + 1) % m], z.vzPoint[k]);
        const Xyz w = st_Sub(p, z.vzPoint[k]);
        if (st_Dot(st_Cross(e, w), z.zNormal) < -dTol * st_Norm(e))
            return false;
    }
    return true;
}

int KBspTree::Classify(int iNode, double dTol, const Xyz& p) const
{
    const Node& z = m_vzNode[static_cast<size_t>(iNode)];
    const double s = st_Dot(z.zNormal, p) - z.dOffset;
    auto front = [&] { return z.iFront < 0 ? KMS_BSP_OUTSIDE : Classify(z.iFront, dTol, p); };
    auto back = [&] { return z.iBack < 0 ? KMS_BSP_INSIDE : Classify(z.iBack, dTol, p); };
    if (s > dTol)
        return front();
    if (s < -dTol)
        return back();
    const int iFront = front(), iBack = back();
    if (iFront == iBack)
        return iFront;
    for (const Polygon& zOn : z.vzOn)
        if (OnPolygon(zOn, dTol, p))
            return KMS_BSP_ON;
    return s >= 0.0 ? iFront : iBack;
}

int KBspTree::ClassifyPoint(double dTol, const double adPoint[3]) const
{
    if (m_vzNode.empty() || adPoint == nullptr)
        return KMS_BSP_OUTSIDE;
    return Classify(0, std::max(dTol, 0.0), {adPoint[0], adPoint[1], adPoint[2]});
}
