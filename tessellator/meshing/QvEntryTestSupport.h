// Test support of the tessellator's entries: holders of every output of a
// call, freed as a caller frees them (inner arrays first, then the outer
// ones, with ax_free), and checks of merged meshes.
//
//   QvTestCrit(chord, angle, maxLength)  criteria as the kernel's callers
//                                        fill them (third = chord).
//   QvMergedOut     the outputs of QvTessellateBody.
//   QvPolySetsOut   the outputs of QvTessellateBodyPolygonSets2, with
//                   Run(body, ...) for the 22-argument form.
//   QvEdgeUses(...) every undirected mesh edge with the signed count of its
//                   uses (+1 a -> b with a < b, -1 the other way) and the
//                   number of uses.
#ifndef TESSELLATOR_MESHING_QV_ENTRY_TEST_SUPPORT_H
#define TESSELLATOR_MESHING_QV_ENTRY_TEST_SUPPORT_H

#include "tessellator/meshing/qvtessellator.h"

#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace qvtest {

inline QvTessCrit QvTestCrit(double dChord, double dAngle, double dMaxLength = -1.0)
{
    return QvTessCrit{dChord, dAngle, dChord, dMaxLength};
}

template <class T>
void FreeOne(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

// Inner arrays of an outer array of n, then the outer one.
template <class T>
void FreeEach(int32_t n, T*** ppp)
{
    if (*ppp == nullptr)
        return;
    for (int32_t i = 0; i < n; ++i)
        FreeOne(&(*ppp)[i]);
    FreeOne(ppp);
}

struct QvMergedOut {
    int32_t nPnt = -1;
    double* adPnt = nullptr;
    int32_t nTri = -1;
    int32_t* aiTri = nullptr;

    QvMergedOut() = default;
    QvMergedOut(const QvMergedOut&) = delete;
    QvMergedOut& operator=(const QvMergedOut&) = delete;
    ~QvMergedOut() { Free(); }
    void Free()
    {
        FreeOne(&adPnt);
        FreeOne(&aiTri);
    }
    int32_t Run(AX_ELEMENT* pzBody, const QvTessOption& zOption, const QvTessCrit& zCrit,
                const QvTessCritList* pvList = nullptr, const QvTessCritMap* pzMap = nullptr)
    {
        Free();
        return QvTessellateBody(pzBody, &zOption, &zCrit, pvList, pzMap, &nPnt, &adPnt, &nTri, &aiTri);
    }
    std::array<double, 3> Pnt(int32_t i) const { return {adPnt[3 * i], adPnt[3 * i + 1], adPnt[3 * i + 2]}; }
};

struct QvPolySetsOut {
    int32_t nFace = -1;
    AX_ELEMENT** apzFace = nullptr;
    int32_t* anPnt = nullptr;
    double** aadPnt = nullptr;
    double** aadNormal = nullptr;
    double** aadUv = nullptr;
    int32_t** aaiBodyPnt = nullptr;
    AX_ELEMENT** apzPntVertex = nullptr;
    int32_t* anTri = nullptr;
    int32_t** aaiTri = nullptr;
    int32_t nBnd = -1;
    AX_ELEMENT** apzBndEdge = nullptr;
    double* adBndPnt = nullptr;
    int32_t* anBndPnt = nullptr;
    int32_t* aiBndPnt = nullptr;
    int32_t** aaiBndBodyPnt = nullptr;

    QvPolySetsOut() = default;
    QvPolySetsOut(const QvPolySetsOut&) = delete;
    QvPolySetsOut& operator=(const QvPolySetsOut&) = delete;
    ~QvPolySetsOut() { Free(); }

    void Free()
    {
        const int32_t n = std::max<int32_t>(nFace, 0);
        FreeOne(&apzFace);
        FreeOne(&anPnt);
        FreeEach(n, &aadPnt);
        FreeEach(n, &aadNormal);
        FreeEach(n, &aadUv);
        FreeEach(n, &aaiBodyPnt);
        FreeOne(&apzPntVertex);
        FreeOne(&anTri);
        FreeEach(n, &aaiTri);
        FreeOne(&apzBndEdge);
        FreeOne(&adBndPnt);
        FreeOne(&anBndPnt);
        FreeOne(&aiBndPnt);
        FreeEach(std::max<int32_t>(nBnd, 0), &aaiBndBodyPnt);
    }

    // The 22-argument form; bBoundary asks for the polylines.
    int32_t Run(AX_ELEMENT* pzBody, const QvTessOption& zOption, const QvTessCrit& zCrit, bool bBoundary,
                int32_t iBndMode = 0, const QvTessCritList* pvList = nullptr, const QvTessCritMap* pzMap = nullptr)
    {
        Free();
        return QvTessellateBodyPolygonSets2(pzBody, &zOption, &zCrit, pvList, pzMap, &nFace, &apzFace, &anPnt,
                                            &aadPnt, &aadNormal, &aadUv, &aaiBodyPnt, &apzPntVertex, &anTri,
                                            &aaiTri, iBndMode, bBoundary ? &nBnd : nullptr, &apzBndEdge,
                                            &adBndPnt, &anBndPnt, &aiBndPnt, &aaiBndBodyPnt);
    }
};

// Undirected edge (a < b) -> (signed sum of its directed uses, number of uses).
inline std::map<std::pair<int32_t, int32_t>, std::pair<int, int>> QvEdgeUses(int32_t nTri, const int32_t* aiTri)
{
    std::map<std::pair<int32_t, int32_t>, std::pair<int, int>> m;
    for (int32_t t = 0; t < nTri; ++t)
        for (int k = 0; k < 3; ++k) {
            const int32_t a = aiTri[3 * t + k];
            const int32_t b = aiTri[3 * t + (k + 1) % 3];
            auto& z = m[{std::min(a, b), std::max(a, b)}];
            z.first += a < b ? 1 : -1;
            z.second += 1;
        }
    return m;
}

// Every mesh edge in exactly two triangles of opposite sense; answers the
// number of edges that break it.
inline int QvOpenEdges(int32_t nTri, const int32_t* aiTri)
{
    int nBad = 0;
    for (const auto& z : QvEdgeUses(nTri, aiTri))
        if (z.second.second != 2 || z.second.first != 0)
            ++nBad;
    return nBad;
}

}  // namespace qvtest

#endif
