// Stretches of a chain between reference curves, on two faces of the plane
// z = 0: the target rectangle [0, 4] x [0, 1] and the rectangle
// [-1, 5] x [3, 4], whose free edge along y = 3 from x = -1 to x = 5 is the
// chain. Reference lines run from the chain down to the target's left side
// x = 0, where the chain heads into the target, or its right side x = 4,
// where it heads out.
#include "vuq_simplify/extension_bridge/sp_TrimEdgeSeqByTermsOfRefCrv.h"

#include "vuq_topology/face_extension/extending_face/FaceExtensionTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TrimEdgeSeqByTermsOfRefCrvTest : public fetest::FaceExtensionFixture {
protected:
    void SetUp() override
    {
        fetest::FaceExtensionFixture::SetUp();
        m_zTarget = Polygon({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
        m_zChainFace = Polygon({{-1, 3, 0}, {5, 3, 0}, {5, 4, 0}, {-1, 4, 0}});
    }
    int Edges() const { return axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE); }
    // A line from the chain at x to the left (x = 0) or right (x = 4) side
    // of the target at y = 0.5; reversed: from the target to the chain.
    static geotest::CurvePtr RefLine(double x, bool bRight, bool bReversed = false)
    {
        const geotest::Point3 a = {x, 3, 0}, b = {bRight ? 4.0 : 0.0, 0.5, 0};
        return bReversed ? geotest::Line(b, a) : geotest::Line(a, b);
    }
    struct Outcome {
        int iRc = -9;
        int n = 0;
        int* an = nullptr;
        AX_ELEMENT*** aapz = nullptr;
        NW_CURVE** apzStt = nullptr;
        NW_CURVE** apzEnd = nullptr;
        ~Outcome()
        {
            for (int i = 0; i < n; ++i) {
                void* pv = aapz[i];
                ax_free(&pv);
                nwFreNbs(&apzStt[i]);
                nwFreNbs(&apzEnd[i]);
            }
            for (void* pv : {static_cast<void*>(an), static_cast<void*>(aapz), static_cast<void*>(apzStt),
                             static_cast<void*>(apzEnd)})
                ax_free(&pv);
        }
    };
    void Trim(const std::vector<geotest::CurvePtr>& vCurve, Outcome* po)
    {
        std::vector<NW_CURVE*> v;
        for (const auto& p : vCurve)
            v.push_back(p.get());
        po->iRc = sp_TrimEdgeSeqByTermsOfRefCrv(1, &m_zChainFace.vEdge[0], static_cast<int>(v.size()), v.data(), 1,
                                                &m_zTarget.pFace, &po->n, &po->an, &po->aapz, &po->apzStt,
                                                &po->apzEnd);
    }
    static double StartX(NW_CURVE* pz)
    {
        const double adTol[2] = {1e-9, 1e-9};
        double s[3], e[3];
        EXPECT_EQ(0, gm_GetNbcTerminals(adTol, pz, 0, s, e, nullptr, nullptr));
        EXPECT_NEAR(3.0, s[1], 1e-9) << "starts on the chain";
        return s[0];
    }
    // The x range the stretch's edges cover.
    static std::pair<double, double> Span(int n, AX_ELEMENT** apz)
    {
        double x0 = 1e9, x1 = -1e9;
        for (int i = 0; i < n; ++i)
            for (AX_ELEMENT* pV : {axtest::BrepBodyBuilder::StartOf(apz[i]), axtest::BrepBodyBuilder::EndOf(apz[i])}) {
                const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(pV);
                x0 = std::min(x0, p[0]);
                x1 = std::max(x1, p[0]);
            }
        return {x0, x1};
    }
    PolygonFace m_zTarget, m_zChainFace;
};

// In at 1, out at 3: one stretch from 1 to 3, the chain split twice, each
// reference curve turned to start on the chain.
TEST_F(TrimEdgeSeqByTermsOfRefCrvTest, InThenOutGivesOneStretch)
{
    const int nBefore = Edges();
    std::vector<geotest::CurvePtr> v;
    v.push_back(RefLine(3, true, true));
    v.push_back(RefLine(1, false));
    Outcome o;
    Trim(v, &o);
    ASSERT_EQ(0, o.iRc);
    ASSERT_EQ(1, o.n);
    EXPECT_EQ(1, o.an[0]);
    const auto zSpan = Span(o.an[0], o.aapz[0]);
    EXPECT_NEAR(1.0, zSpan.first, 1e-6);
    EXPECT_NEAR(3.0, zSpan.second, 1e-6);
    EXPECT_NEAR(1.0, StartX(o.apzStt[0]), 1e-9);
    EXPECT_NEAR(3.0, StartX(o.apzEnd[0]), 1e-9);
    EXPECT_EQ(nBefore + 2, Edges());
    erClear();
}

// In, out, in, out: two stretches in chain order; in, in, out, out: one
// from the first inward terminal to the last outward one.
TEST_F(TrimEdgeSeqByTermsOfRefCrvTest, RunsOfTerminals)
{
    struct Case {
        const char* acName;
        std::vector<std::pair<double, bool>> vLine;  // chain x, to the right side
        std::vector<std::pair<double, double>> vSpan;
    };
    const Case aCase[] = {
        {"alternating", {{0.5, false}, {1.5, true}, {2.5, false}, {3.5, true}}, {{0.5, 1.5}, {2.5, 3.5}}},
        {"in in out out", {{0.5, false}, {1.5, false}, {2.5, true}, {3.5, true}}, {{0.5, 3.5}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        RenewBuilder();
        m_zChainFace = Polygon({{-1, 3, 0}, {5, 3, 0}, {5, 4, 0}, {-1, 4, 0}});
        std::vector<geotest::CurvePtr> v;
        for (const auto& z : c.vLine)
            v.push_back(RefLine(z.first, z.second));
        Outcome o;
        Trim(v, &o);
        ASSERT_EQ(0, o.iRc);
        ASSERT_EQ(static_cast<int>(c.vSpan.size()), o.n);
        for (int i = 0; i < o.n; ++i) {
            const auto zSpan = Span(o.an[i], o.aapz[i]);
            EXPECT_NEAR(c.vSpan[static_cast<size_t>(i)].first, zSpan.first, 1e-6);
            EXPECT_NEAR(c.vSpan[static_cast<size_t>(i)].second, zSpan.second, 1e-6);
        }
        erClear();
    }
}

// Out before in, no terminal on the chain, or only terminals whose chain
// runs along the target's boundary (at right angles to its outward
// direction, and the flat target does not bend either way): -1, no edge
// split.
TEST_F(TrimEdgeSeqByTermsOfRefCrvTest, NoStretch)
{
    const int nBefore = Edges();
    struct Case {
        const char* acName;
        std::vector<geotest::Point3> vFrom, vTo;
    };
    const Case aCase[] = {
        {"out, then in", {{1, 3, 0}, {3, 3, 0}}, {{4, 0.5, 0}, {0, 0.5, 0}}},
        {"off the chain", {{1, 2, 0}, {3, 2, 0}}, {{0, 0.5, 0}, {4, 0.5, 0}}},
        {"not to the target", {{1, 3, 0}, {3, 3, 0}}, {{1, 2, 0}, {3, 2, 0}}},
        {"to the side along the chain", {{1, 3, 0}, {3, 3, 0}}, {{1, 1, 0}, {3, 1, 0}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<geotest::CurvePtr> v;
        for (size_t i = 0; i < c.vFrom.size(); ++i)
            v.push_back(geotest::Line(c.vFrom[i], c.vTo[i]));
        Outcome o;
        Trim(v, &o);
        EXPECT_EQ(-1, o.iRc);
        EXPECT_EQ(0, o.n);
        EXPECT_EQ(nBefore, Edges());
        erClear();
    }
}

TEST_F(TrimEdgeSeqByTermsOfRefCrvTest, NullOutputsFail)
{
    geotest::CurvePtr p = RefLine(1, false);
    NW_CURVE* pz = p.get();
    int n = 0;
    EXPECT_EQ(99, sp_TrimEdgeSeqByTermsOfRefCrv(1, &m_zChainFace.vEdge[0], 1, &pz, 1, &m_zTarget.pFace, &n, nullptr,
                                                nullptr, nullptr, nullptr));
    erClear();
}

} // namespace
