// Test helpers for the knot and shape algorithms: building curves and
// surfaces from short lists, evaluating them and reading the error stack.
#ifndef NW_INSERT_TESTING_H
#define NW_INSERT_TESTING_H

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace nwtest {

inline const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

using Pnt = std::array<double, 3>;

// Fixture base for functions that read the thread's tolerances: sets kTol for
// the test and gives the thread its own settings back afterwards.
class ThreadTolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzSaved = zbAllocThreadPrivate(zbGetThreadContext());
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        ASSERT_EQ(nfSetTol(adPair, kTol.fittol), 0);
    }
    void TearDown() override
    {
        zbCopyThreadPrivateSettings(m_pzSaved, zbGetThreadContext());
        zbFreeThreadPrivate(&m_pzSaved);
        erClear();
    }
    ZB_THREAD_CONTEXT* m_pzSaved = nullptr;
};

// Curve from quadruples (x, y, z, w) given in Cartesian form: the weight is
// applied here, so callers write the point they mean.
inline NW_CURVE* Curve(int32_t nOrd, const std::vector<std::array<double, 4>>& vPoint, const std::vector<double>& vdKnot,
                       int32_t nDim = 3, int32_t iRat = 0)
{
    std::vector<double> vdCpnt;
    for (const auto& p : vPoint) {
        vdCpnt.push_back(p[0] * p[3]);
        vdCpnt.push_back(p[1] * p[3]);
        vdCpnt.push_back(p[2] * p[3]);
        vdCpnt.push_back(p[3]);
    }
    NW_CURVE* pzCurve = nullptr;
    nwStNURB2(nOrd, static_cast<int32_t>(vPoint.size()), vdCpnt.data(), vdKnot.data(), nDim, iRat, &pzCurve);
    return pzCurve;
}

// A clamped rational cubic with two interior knots over [0, 1].
inline NW_CURVE* RationalCubic()
{
    return Curve(4,
                 {{0, 0, 0, 1}, {1, 2, 0.5, 0.7}, {2, 3, -1, 1.3}, {3, 1, 0, 0.9}, {4, -1, 2, 1.1}, {5, 0, 1, 1}},
                 {0, 0, 0, 0, 0.3, 0.6, 1, 1, 1, 1}, 3, 1);
}

inline Pnt Eval(const NW_CURVE* pzCurve, double t)
{
    // A failed evaluation gives NaN, so no deviation check can pass on it.
    Pnt p{};
    if (nwGtPtVc(&kTol, 0, t, pzCurve, p.data(), nullptr, nullptr) != 0)
        p.fill(std::nan(""));
    return p;
}

inline Pnt EvalSurf(const NF_SURFACE* pzSurface, double u, double v)
{
    Pnt p{};
    if (nfGtPtVc(&kTol, 0, u, v, pzSurface, p.data(), nullptr, nullptr) != 0)
        p.fill(std::nan(""));
    return p;
}

inline double Dist(const Pnt& a, const Pnt& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Largest distance between the two curves over n + 1 parameters of [a, b],
// the second curve taken at f(t) = c + s t.
inline double MaxDeviation(const NW_CURVE* pzA, const NW_CURVE* pzB, double a, double b, int n = 200, double c = 0.0,
                           double s = 1.0)
{
    double d = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double t = a + (b - a) * i / n;
        const double e = Dist(Eval(pzA, t), Eval(pzB, c + s * t));
        d = std::isnan(e) || std::isnan(d) ? std::nan("") : std::fmax(d, e);
    }
    return d;
}

struct TopEntry {
    std::string strName;
    int32_t iCode = 0;
    std::string strComment;
};

// Newest entry of the calling thread's error stack (blank when empty).
inline TopEntry Top()
{
    const ER_STACK* pzStack = zbGetErrorStack();
    TopEntry z;
    if (pzStack->nEntry > 0) {
        const ER_STACK_ENTRY& e = pzStack->aEntry[pzStack->nEntry - 1];
        z.strName = e.acName;
        z.iCode = e.iCode;
        z.strComment = e.acComment;
        while (!z.strComment.empty() && z.strComment.back() == ' ')
            z.strComment.pop_back();
    }
    return z;
}

inline int32_t StackSize()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

inline std::vector<double> Knots(const NW_CURVE* pzCurve)
{
    return std::vector<double>(pzCurve->knot, pzCurve->knot + pzCurve->mord + pzCurve->ncpnt);
}

inline std::array<double, 4> Point(const NW_CURVE* pzCurve, int32_t i)
{
    std::array<double, 4> a{};
    nwGetXYZW(pzCurve, i, a.data());
    return a;
}

// Euclidean position of control point i.
inline Pnt Point3(const NW_CURVE* pzCurve, int32_t i)
{
    const std::array<double, 4> a = Point(pzCurve, i);
    return {a[0] / a[3], a[1] / a[3], a[2] / a[3]};
}

// Bicubic-by-quadratic rational surface over [0, 1] x [0, 2] with interior
// knots in both directions; point (i, j) given in Cartesian form.
inline NF_SURFACE* WavySurface()
{
    const int32_t nU = 5;
    const int32_t nV = 4;
    std::vector<double> vdCpnt;
    for (int32_t i = 0; i < nU; ++i)
        for (int32_t j = 0; j < nV; ++j) {
            const double w = 1.0 + 0.1 * ((i + 2 * j) % 3);
            vdCpnt.insert(vdCpnt.end(), {i * w, j * w, std::sin(i + 0.5 * j) * w, w});
        }
    const std::vector<double> vdU = {0, 0, 0, 0, 0.4, 1, 1, 1, 1};
    const std::vector<double> vdV = {0, 0, 0, 0.5, 2, 2, 2};
    NF_SURFACE* pzSurface = nullptr;
    nfStNURB(4, 3, nU, nV, vdCpnt.data(), vdU.data(), vdV.data(), &pzSurface);
    if (pzSurface != nullptr) {
        pzSurface->uratflg = 1;
        pzSurface->vratflg = 1;
    }
    return pzSurface;
}

inline double MaxSurfDeviation(const NF_SURFACE* pzA, const NF_SURFACE* pzB, double u0, double u1, double v0,
                               double v1, int n = 24)
{
    double d = 0.0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double u = u0 + (u1 - u0) * i / n;
            const double v = v0 + (v1 - v0) * j / n;
            const double e = Dist(EvalSurf(pzA, u, v), EvalSurf(pzB, u, v));
            d = std::isnan(e) || std::isnan(d) ? std::nan("") : std::fmax(d, e);
        }
    return d;
}

} // namespace nwtest

#endif
