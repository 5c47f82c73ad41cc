/*
 * Turns failing kernel calls into raises and the arrays they allocate into vectors, so callers
 * neither check codes nor free memory. STEdgeUvcs fetches the UV curves of an STEdge with a
 * parallel list of directions, and OrgTerminalVertices reads that pair to find the vertices at
 * both ends of the chain. The other helpers read positions, distances and tolerances. No state is
 * kept between calls.
 */
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdgesCommon.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace KspACPlanes {

std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz)
{
    // A null array or a count of zero or less gives an empty vector; the array is handed to
    // ax_free in either case.
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

void VertexCod(AX_ELEMENT* pzVertex, double ad[3])
{
    if (pzVertex == nullptr)
        AX_RAISE("ax_GetVertexGeometry");
    Must(ax_GetVertexGeometry(pzVertex, ad), "ax_GetVertexGeometry");
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double ModelTol(int iIndex)
{
    double d0 = 0.0, d = 0.0;
    Must(ax_GetTolByIndex(0, &d0), "ax_GetTolByIndex");
    Must(ax_GetTolByIndex(iIndex, &d), "ax_GetTolByIndex");
    return std::max(d, d0);
}

void STEdgeUvcs(AX_ELEMENT* pzSTEdge, std::vector<AX_ELEMENT*>& vUvc, std::vector<int>& vDir)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* aeDir = nullptr;
    Must(ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &n, &apz, &aeDir), "ax_GetSTEdgeAllUVCrvWithDirection");
    vUvc = Take(n, apz);
    vDir.assign(aeDir, aeDir + (aeDir != nullptr && n > 0 ? n : 0));
    void* pv = aeDir;
    ax_free(&pv);
    // Callers index both vectors with the same i, so unequal lengths must stop here.
    if (vDir.size() != vUvc.size())
        AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
}

void OrgTerminalVertices(const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& vDir, AX_ELEMENT* apz[2])
{
    apz[0] = apz[1] = nullptr;
    if (vUvc.empty())
        return;
    for (int k = 0; k < 2; ++k) {
        const size_t i = k == 0 ? 0 : vUvc.size() - 1;
        AX_ELEMENT* pzEdge = nullptr;
        Must(ax_GetUvcEdge(vUvc[i], &pzEdge), "ax_GetUvcEdge");
        int eOwn = 0;
        Must(ax_getdir(vUvc[i], &eOwn), "ax_getdir");
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        Must(ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd), "ax_GetEdgeStartVertex");
        // Equal directions mean the edge runs along the chain. The first curve then gives its
        // start vertex and the last its end vertex; with opposite directions the two are
        // exchanged.
        const bool bSame = eOwn == vDir[i];
        apz[k] = (k == 0) == bSame ? pzStart : pzEnd;
    }
}

} // namespace KspACPlanes
