// The finiteness check of NURBS records: any value of a control point
// (coordinate or weight) or knot that is NaN, infinite or beyond the bound
// makes the record not finite; the bound itself is still finite.
#include "nurbs/ac/ac_finite.h"

#include <gtest/gtest.h>

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

// A bilinear patch and a rational quadratic arc, both finite.
std::unique_ptr<NF_SURFACE, SurfaceDeleter> Patch()
{
    const double adP[] = {0, 0, 0, 1, 0, 3, 1, 1, 2, 0, 1, 1, 2, 3, 2, 1};
    const double adK[] = {0, 0, 1, 1};
    NF_SURFACE* p = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adP, adK, adK, &p));
    return std::unique_ptr<NF_SURFACE, SurfaceDeleter>(p);
}
std::unique_ptr<NW_CURVE, CurveDeleter> Arc()
{
    const double w = std::sqrt(0.5);
    const double adP[] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1};
    const double adK[] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* p = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adP, adK, 3, 1, &p));
    return std::unique_ptr<NW_CURVE, CurveDeleter>(p);
}

TEST(AcFinite, AnyBrokenValueMakesTheRecordNotFinite)
{
    const double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* acName;
        double d;
        int iFinite;
    } azValue[] = {
        {"NaN", std::nan(""), 0},   {"infinity", kInf, 0},         {"minus infinity", -kInf, 0},
        {"1e300", 1e300, 0},        {"beyond the bound", -1e101, 0}, {"the bound", AC_GEOMETRY_VALUE_BOUND, 1},
        {"an ordinary value", 7.5, 1},
    };
    for (const auto& c : azValue) {
        SCOPED_TRACE(c.acName);
        EXPECT_EQ(c.iFinite, ac_IsGeometryValueFinite(c.d));
        // Each place of a surface and of a curve: a coordinate, a weight, a knot.
        for (int iPlace = 0; iPlace < 3; ++iPlace) {
            SCOPED_TRACE(iPlace);
            auto s = Patch();
            auto k = Arc();
            ASSERT_EQ(1, ac_IsNbfFinite(s.get()));
            ASSERT_EQ(1, ac_IsNbcFinite(k.get()));
            double* pdS = iPlace == 0 ? &s->cpnt[9] : iPlace == 1 ? &s->cpnt[15] : &s->vknot[3];
            double* pdC = iPlace == 0 ? &k->cpnt[5] : iPlace == 1 ? &k->cpnt[7] : &k->knot[2];
            *pdS = c.d;
            *pdC = c.d;
            EXPECT_EQ(c.iFinite, ac_IsNbfFinite(s.get()));
            EXPECT_EQ(c.iFinite, ac_IsNbcFinite(k.get()));
        }
    }
}

TEST(AcFinite, NullOrEmptyRecordsAreNotFinite)
{
    EXPECT_EQ(0, ac_IsNbfFinite(nullptr));
    EXPECT_EQ(0, ac_IsNbcFinite(nullptr));
    auto s = Patch();
    s->ucpnt = 0;
    EXPECT_EQ(0, ac_IsNbfFinite(s.get()));
    s->ucpnt = 2;
    auto k = Arc();
    k->mord = 0;
    EXPECT_EQ(0, ac_IsNbcFinite(k.get()));
    k->mord = 3;
}

} // namespace
