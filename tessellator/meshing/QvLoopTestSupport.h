// Hand-made loops for the loop tests: a body without target in the body
// slot, a face whose uv point store holds the polygons' points (each with a
// body point at (u, v, 0)), and loops of uv edges whose tessellation points
// follow the joining rule (the last point of a uv edge is the first point
// of the next one).
#ifndef TESSELLATOR_MESHING_QVLOOPTESTSUPPORT_H
#define TESSELLATOR_MESHING_QVLOOPTESTSUPPORT_H

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvuvedge.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace qvtest {

using Uv = std::array<double, 2>;
using Polygon = std::vector<Uv>;

// Winding number of the closed polygon around p (p not on it).
inline int WindingNumber(const Polygon& poly, const Uv& p)
{
    int w = 0;
    const size_t n = poly.size();
    for (size_t k = 0; k < n; ++k) {
        const Uv& a = poly[k];
        const Uv& b = poly[(k + 1) % n];
        const double c = (b[0] - a[0]) * (p[1] - a[1]) - (p[0] - a[0]) * (b[1] - a[1]);
        if (a[1] <= p[1]) {
            if (b[1] > p[1] && c > 0.0) {
                ++w;
            }
        } else if (b[1] <= p[1] && c < 0.0) {
            --w;
        }
    }
    return w;
}

class LoopFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pBody = std::make_unique<QvTess::CQvBody>();
        ASSERT_EQ(QvTess::BodySlot(), m_pBody.get());
        m_pFace = std::make_unique<QvTess::CQvFace>();
    }
    void TearDown() override
    {
        m_pFace.reset();
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
        axtest::BrepBodyFixture::TearDown();
    }

    // n empty loops of the face; the first is the outer loop.
    void MakeLoops(int n)
    {
        m_pFace->m_pLoops = std::make_unique<QvTess::CQvLoop[]>(static_cast<size_t>(n));
        m_pFace->m_nLoops = n;
        for (int i = 0; i < n; ++i) {
            m_pFace->m_pLoops[static_cast<size_t>(i)].m_pFace = m_pFace.get();
        }
    }
    QvTess::CQvLoop& Loop(int i) { return m_pFace->m_pLoops[static_cast<size_t>(i)]; }

    // A new face point with a body point at (u, v, 0).
    int32_t AddUv(const Uv& p)
    {
        m_pFace->m_uvPoints.push_back({p[0], p[1]});
        m_pFace->m_uvXyzIndex.push_back(m_pBody->AddPoint(EvPoint3{p[0], p[1], 0.0}));
        return m_pFace->m_nUvPoints++;
    }

    // A uv edge at the end of the loop with these face points.
    QvTess::CQvUvEdge& AddEdge(QvTess::CQvLoop& loop, const std::vector<int32_t>& viPoints)
    {
        loop.m_uvEdges.emplace_back();
        const QvTess::UvEdgePos it = std::prev(loop.m_uvEdges.end());
        it->m_pLoop = &loop;
        it->m_itSelf = it;
        for (int32_t i : viPoints) {
            it->m_tessPoints.push_back(QvTess::TessPoint{i, &*it, {}});
            it->m_tessPoints.back().itSelf = std::prev(it->m_tessPoints.end());
        }
        return *it;
    }

    // The closed polygon as the loop's points, cut into uv edges that start
    // at the given vertices (the first cut is 0); its face points in order.
    std::vector<int32_t> SetPolygon(QvTess::CQvLoop& loop, const Polygon& poly,
                                    const std::vector<size_t>& vCuts = {0})
    {
        std::vector<int32_t> viIdx;
        for (const Uv& p : poly) {
            viIdx.push_back(AddUv(p));
        }
        for (size_t k = 0; k < vCuts.size(); ++k) {
            const size_t iEnd = k + 1 < vCuts.size() ? vCuts[k + 1] : poly.size();
            std::vector<int32_t> viEdge;
            for (size_t i = vCuts[k]; i <= iEnd; ++i) {
                viEdge.push_back(viIdx[i % poly.size()]);
            }
            AddEdge(loop, viEdge);
        }
        loop.UpdateUvBox();
        return viIdx;
    }

    // The tessellation point of the loop with this face point (the first
    // one in loop order).
    static QvTess::TessPoint* FindPoint(QvTess::CQvLoop& loop, int32_t iFaceUv)
    {
        for (QvTess::CQvUvEdge& e : loop.m_uvEdges) {
            for (QvTess::TessPoint& p : e.m_tessPoints) {
                if (p.iFaceUv == iFaceUv) {
                    return &p;
                }
            }
        }
        return nullptr;
    }

    // The code of the _eTessError that f throws, or -1 when it returns.
    template <class F>
    static int32_t ErrorOf(F&& f)
    {
        return ErrorOfPublic(f);
    }

public:
    template <class F>
    static int32_t ErrorOfPublic(F&& f)
    {
        try {
            f();
        } catch (_eTessError e) {
            return e;
        }
        return -1;
    }

protected:
    std::unique_ptr<QvTess::CQvBody> m_pBody;
    std::unique_ptr<QvTess::CQvFace> m_pFace;
};

}  // namespace qvtest

#endif
