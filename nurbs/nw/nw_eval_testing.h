// Test helpers of the evaluation tests: owning handles for curves and
// surfaces built from short lists, and a look at the error stack.
#ifndef NW_EVAL_TESTING_H
#define NW_EVAL_TESTING_H

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace evaltest {

inline const ZB_TOL kTol = {1e-6, 1e-12, 1e-5};

using V3 = std::array<double, 3>;
using V4 = std::array<double, 4>;

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

// Points are given Cartesian with their weight; the record stores w*x, w*y, w*z, w.
inline CurvePtr MakeCurve(int32_t nOrd, const std::vector<V4>& vPoint, const std::vector<double>& vdKnot,
                          int32_t nDim = 3, int32_t iRat = 0)
{
    std::vector<double> vd;
    for (const V4& p : vPoint)
        vd.insert(vd.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(nOrd, static_cast<int32_t>(vPoint.size()), vd.data(), vdKnot.data(), nDim, iRat, &pz));
    return CurvePtr(pz);
}

// Control points v index fastest (as the construction takes them), Cartesian with weight.
inline SurfacePtr MakeSurface(int32_t nUOrd, int32_t nVOrd, int32_t nU, int32_t nV, const std::vector<V4>& vPoint,
                              const std::vector<double>& vdU, const std::vector<double>& vdV)
{
    std::vector<double> vd;
    for (const V4& p : vPoint)
        vd.insert(vd.end(), {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]});
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(nUOrd, nVOrd, nU, nV, vd.data(), vdU.data(), vdV.data(), &pz));
    return SurfacePtr(pz);
}

struct Entry {
    std::string name;
    int32_t code = 0;
    std::string comment;
};

inline int32_t ErrorCount()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

// Entry i of the calling thread's stack, 0 the oldest.
inline Entry ErrorAt(int32_t i)
{
    const ER_STACK* pz = zbGetErrorStack();
    if (i < 0 || i >= pz->nEntry)
        return {};
    const ER_STACK_ENTRY& e = pz->aEntry[i];
    return {e.acName, e.iCode, e.acComment};
}

inline Entry TopError()
{
    return ErrorAt(ErrorCount() - 1);
}

// Clears the error stack around each test.
class EvalTest : public ::testing::Test {
protected:
    void SetUp() override { erClear(); }
    void TearDown() override { erClear(); }
};

// Runs each test under the thread tolerances of kTol and restores the
// caller's afterwards, the derived ones too and also where the thread had
// none (nfSetTol refuses a zero pair, so it cannot put those back).
class TolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const double adPair[2] = {kTol.pnttol, kTol.undflw};
        ASSERT_EQ(0, nfSetTol(adPair, kTol.fittol));
        erClear();
    }
    void TearDown() override { erClear(); }

private:
    na::ThreadTolScope m_zKeep;
};

inline void ExpectNear3(const V3& a, const double* b, double dTol, const char* acWhat = "")
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], dTol) << acWhat << " component " << k;
}

} // namespace evaltest

#endif
