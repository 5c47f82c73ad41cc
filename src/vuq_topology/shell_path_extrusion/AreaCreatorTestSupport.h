// Test support of the area creators: a creator whose value of a mesh point
// is a function of its position and UV, good when above 0, with the
// crossing found by linear interpolation, and the faces the tests cut.
//
//   LevelAreaCreator(face, coord, level)  good where one coordinate of the
//                      position (0 x, 1 y, 2 z) or of the UV (3 u, 4 v)
//                      exceeds the level.
//
//   Hemisphere(r)      the lower half of the sphere of radius r about the
//                      origin: u turns about z (seam in y = 0, x > 0), v
//                      runs from the south pole (v = 0) to the equator.
//   PoleFanMesh(face, aiPoleU)  a hand-made mesh of a face on it: the pole
//                      points (u from aiPoleU, v = 0) each with its own
//                      triangle to the row v = 0.5 at u = 0, 1/n, ..., 1
//                      (n = aiPoleU's count), and that row to the equator;
//                      counter-clockwise in UV, or clockwise for a face used
//                      against its surface.
#ifndef AREA_CREATOR_TEST_SUPPORT_H
#define AREA_CREATOR_TEST_SUPPORT_H

#include "vuq_topology/shell_path_extrusion/FaceMeshTestSupport.h"
#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include "mox_utility/base/KxuException.h"

#include <functional>
#include <utility>
#include <vector>

namespace actest {

using ValueFn = std::function<double(const double* adXyz, const double* adUv)>;

class LevelAreaCreator : public vuq::KtpAreaCreator {
public:
    LevelAreaCreator(AX_ELEMENT* pzFace, ValueFn fnValue)
        : KtpAreaCreator(pzFace, fmtest::kMeshTol[0], fmtest::kMeshTol[1]), m_fnValue(std::move(fnValue))
    {
    }
    LevelAreaCreator(AX_ELEMENT* pzFace, int iCoord, double dLevel)
        : LevelAreaCreator(pzFace, [iCoord, dLevel](const double* adXyz, const double* adUv) {
              return (iCoord < 3 ? adXyz[iCoord] : adUv[iCoord - 3]) - dLevel;
          })
    {
    }
    bool IsGoodVtx(int i) override
    {
        KXU_ASSERT(IsCalculated());
        return m_vValue.at(static_cast<size_t>(i)) > 0.0;
    }
    void CalcValueAll() override
    {
        m_vValue.assign(static_cast<size_t>(m_pzMesh->nPoint), 0.0);
        for (int i = 0; i < m_pzMesh->nPoint; ++i)
            m_vValue[static_cast<size_t>(i)] = m_fnValue(m_pzMesh->adPoint + 3 * i, m_pzMesh->adUV + 2 * i);
        m_bCalculated = true;
    }
    void GetPassingUv(int i0, int i1, double adUv[2]) override
    {
        const double f0 = m_vValue.at(static_cast<size_t>(i0)), f1 = m_vValue.at(static_cast<size_t>(i1));
        const double t = f0 / (f0 - f1);
        for (int k = 0; k < 2; ++k)
            adUv[k] = (1 - t) * m_pzMesh->adUV[2 * i0 + k] + t * m_pzMesh->adUV[2 * i1 + k];
    }
    const AX_MESH* Mesh() const { return m_pzMesh; }

private:
    ValueFn m_fnValue;
    std::vector<double> m_vValue;
};

inline geotest::SurfacePtr Hemisphere(double r)
{
    geotest::SurfacePtr p = bftest::Revolved(0, 0, r, -M_PI / 2, 0, 1);
    if (p)
        p->vpolflg = 1;
    return p;
}

inline void PoleFanMesh(AX_ELEMENT* pFace, const std::vector<double>& vPoleU, bool bClockwise = false)
{
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pzSurface));
    const int n = static_cast<int>(vPoleU.size());
    // Points: the pole ones 0 .. n-1, the middle row n .. 2n, the equator
    // 2n+1 .. 3n+1.
    AX_MESH* pz = fmtest::NewMesh(n + 2 * (n + 1), n + 2 * n);
    for (int i = 0; i < n; ++i)
        fmtest::SetSurfacePoint(pz, i, pzSurface, vPoleU[static_cast<size_t>(i)], 0.0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i <= n; ++i)
            fmtest::SetSurfacePoint(pz, n + j * (n + 1) + i, pzSurface, double(i) / n, 0.5 + 0.5 * j);
    int t = 0;
    auto add = [&](int a, int b, int c) {
        pz->aiPolygon[3 * t] = bClockwise ? c : a;
        pz->aiPolygon[3 * t + 1] = b;
        pz->aiPolygon[3 * t + 2] = bClockwise ? a : c;
        ++t;
    };
    for (int i = 0; i < n; ++i)
        add(i, n + i + 1, n + i);
    for (int i = 0; i < n; ++i) {
        const int a = n + i, b = a + 1, c = a + n + 2, d = a + n + 1;
        add(a, b, c);
        add(a, c, d);
    }
    ASSERT_EQ(0, ax_UpdateFaceMesh(pFace, pz));
}

} // namespace actest

#endif
