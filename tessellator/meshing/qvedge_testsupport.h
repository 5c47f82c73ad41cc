// Test support of the 3D edge tests: a kernel model with an empty
// tessellation body in the slot, and curves made both as evaluation records
// and as the kernel's NURBS records, so that results can be checked by the
// kernel's own evaluation.
#ifndef TESSELLATOR_MESHING_QVEDGE_TESTSUPPORT_H
#define TESSELLATOR_MESHING_QVEDGE_TESTSUPPORT_H

#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/meshing/qvbody.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace qvedgetest {

constexpr double kPi = 3.14159265358979323846;

// (x, y, z, w) in Cartesian form with a weight.
struct Cpt {
    double x, y, z, w;
};

// The model of BrepBodyFixture (coincidence tolerance 0.01, zero tolerance
// 1e-12) with a body without target published for the test.
class BodyFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pBody = std::make_unique<QvTess::CQvBody>();
    }
    void TearDown() override
    {
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
        BrepBodyFixture::TearDown();
    }

    // A curve of degree p from Cartesian points and weights (all 1 and
    // bRational false: stored without weights), arrays in the test's pool.
    EvCurve* NewCurve(int p, const std::vector<Cpt>& vPoint, const std::vector<double>& vKnot, bool bRational)
    {
        const int32_t n = static_cast<int32_t>(vPoint.size()) - 1;
        EvCurve* pz = S_GETCUR(n, static_cast<int16_t>(p), static_cast<int32_t>(vKnot.size()) - 1, m_zPool.Get());
        EXPECT_NE(nullptr, pz);
        if (pz == nullptr)
            return nullptr;
        for (int32_t i = 0; i <= n; ++i) {
            const Cpt& c = vPoint[static_cast<size_t>(i)];
            pz->pzPolygon->pzPoint[i] =
                bRational ? EvWeightedPoint{c.w * c.x, c.w * c.y, c.w * c.z, c.w} : EvWeightedPoint{c.x, c.y, c.z, kEvNoWeight};
        }
        for (size_t j = 0; j < vKnot.size(); ++j)
            pz->pzKnot->adKnot[j] = vKnot[j];
        return pz;
    }

    // The same curve as the kernel's record; freed after the test.
    NW_CURVE* NewKernelCurve(int p, const std::vector<Cpt>& vPoint, const std::vector<double>& vKnot)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwAlcNbs(p + 1, static_cast<int32_t>(vPoint.size()), &pz));
        if (pz == nullptr)
            return nullptr;
        for (size_t j = 0; j < vKnot.size(); ++j)
            pz->knot[j] = vKnot[j];
        for (size_t i = 0; i < vPoint.size(); ++i) {
            const Cpt& c = vPoint[i];
            pz->cpnt[4 * i] = c.w * c.x;
            pz->cpnt[4 * i + 1] = c.w * c.y;
            pz->cpnt[4 * i + 2] = c.w * c.z;
            pz->cpnt[4 * i + 3] = c.w;
        }
        pz->ratflg = 1;
        m_vpzKernel.emplace_back(pz);
        return pz;
    }

    // The circle of radius r about the origin in z = 0 over [0, 1] (nine
    // rational quadratic points), or its first quarter.
    EvCurve* NewCircle(double r, bool bQuarter = false)
    {
        const double s = std::sqrt(0.5);
        const std::vector<Cpt> vFull = {{r, 0, 0, 1},   {r, r, 0, s},   {0, r, 0, 1},  {-r, r, 0, s}, {-r, 0, 0, 1},
                                        {-r, -r, 0, s}, {0, -r, 0, 1}, {r, -r, 0, s}, {r, 0, 0, 1}};
        if (bQuarter)
            return NewCurve(2, {vFull[0], vFull[1], vFull[2]}, {0, 0, 0, 1, 1, 1}, true);
        return NewCurve(2, vFull, {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1}, true);
    }

    EvScopedPool m_zPool;
    std::unique_ptr<QvTess::CQvBody> m_pBody;

private:
    struct KernelFree {
        void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
    };
    std::vector<std::unique_ptr<NW_CURVE, KernelFree>> m_vpzKernel;
};

inline EvPoint3 Eval(const EvCurve* pz, double t)
{
    EvPoint3 z{};
    EXPECT_EQ(0, N_CUREVN(pz, t, 1, &z));
    return z;
}

// Distance of P from the segment AB.
inline double SegmentDistance(const EvPoint3& p, const EvPoint3& a, const EvPoint3& b)
{
    const double ab[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double ap[3] = {p.x - a.x, p.y - a.y, p.z - a.z};
    const double dLen2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
    double t = dLen2 > 0.0 ? (ab[0] * ap[0] + ab[1] * ap[1] + ab[2] * ap[2]) / dLen2 : 0.0;
    t = std::fmin(1.0, std::fmax(0.0, t));
    const double d[3] = {ap[0] - t * ab[0], ap[1] - t * ab[1], ap[2] - t * ab[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

}  // namespace qvedgetest

#endif
