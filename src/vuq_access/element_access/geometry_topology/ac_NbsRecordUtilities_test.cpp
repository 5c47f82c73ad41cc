// The utilities on NURBS records: scaled copies, dimension and knot-range
// changes under the current model's tolerances, and freeing curve arrays.
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SclNbsCrv.h"
#include "vuq_access/element_access/geometry_topology/ac_SclNbsSrf.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"

#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Owns one curve record for the length of a scope. The destructor frees it through the address of
// p, so an ASSERT that leaves a test early still releases the curve, and functions that create a
// curve can write straight into p.
struct Curve {
    NW_CURVE* p = nullptr;
    ~Curve() { nwFreNbs(&p); }
};

// The line from (1,0,0) to (3,2,4) with its line form attached.
void MakeLineWithForm(Curve* pzOut)
{
    // Each control point takes four numbers, x, y, z and weight. The knots run from 2 to 4, which
    // leaves ax_NormalizeCurve a range to change.
    const double adPoint[] = {1.0, 0.0, 0.0, 1.0, 3.0, 2.0, 4.0, 1.0};
    const double adKnot[] = {2.0, 2.0, 4.0, 4.0};
    ASSERT_EQ(0, nwStNURB(2, 2, adPoint, adKnot, &pzOut->p));
    // Origin plus direction is (1+2, 0+2, 0+4) = (3,2,4), the second control point, so the form
    // describes the same segment as the curve.
    const double adOrigin[] = {1.0, 0.0, 0.0}, adDir[] = {2.0, 2.0, 4.0};
    NW_LINE* pzLine = nullptr;
    ASSERT_EQ(0, nwSetLin(adOrigin, adDir, 0.0, 1.0, &pzLine));
    // The form pointer and the type code go together: ac_SclNbsCrv looks at both before it
    // announces a change.
    pzOut->p->cvgeom = pzLine;
    pzOut->p->type = NW_TYPE_LINE;
}

// Flattens the control points without their weights, two numbers a point for a curve of dimension
// 2 and three otherwise. The same line gives six values before ac_SetNbcDimension and four after
// it.
std::vector<double> PointsOf(const NW_CURVE* pzCurve)
{
    std::vector<double> v;
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double ad[4] = {};
        nwGetXYZW(pzCurve, i, ad);
        v.insert(v.end(), ad, ad + (pzCurve->dim == 2 ? 2 : 3));
    }
    return v;
}


// Handed to the scaling functions, which take their tolerances as an argument; the fixture test
// below gets its own from the model.
const double s_adTol[3] = {1e-6, 1e-12, 1e-3};

// Scaling by 2 about (1,0,0) doubles the distances from it; scaling by
// exactly 1 is an exact copy that keeps the line form.
TEST(NbsRecordUtilities, ScaledCurveCopies)
{
    Curve zLine;
    MakeLineWithForm(&zLine);
    const double adCentre[] = {1.0, 0.0, 0.0};
    const struct {
        double dScale;
        std::vector<double> vPoints;
        bool bKeepsForm;
    } aCase[] = {
        {1.0, {1.0, 0.0, 0.0, 3.0, 2.0, 4.0}, true},
        {2.0, {1.0, 0.0, 0.0, 5.0, 4.0, 8.0}, false},
    };
    // With factor 2 the end point (3,2,4) becomes (1+2*2, 0+2*2, 0+2*4) = (5,4,8), while the start
    // point is the centre and stays.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.dScale);
        // Declared inside the loop so that each pass starts from a null pointer and frees its own
        // copy.
        Curve zCopy;
        ASSERT_EQ(0, ac_SclNbsCrv(s_adTol, zLine.p, adCentre, c.dScale, &zCopy.p));
        ASSERT_NE(nullptr, zCopy.p);
        EXPECT_NE(zLine.p, zCopy.p);
        // Exact comparison holds because small whole numbers are represented and scaled without
        // rounding.
        EXPECT_EQ(c.vPoints, PointsOf(zCopy.p));
        EXPECT_EQ(c.bKeepsForm, zCopy.p->cvgeom != nullptr);
        EXPECT_EQ(c.bKeepsForm ? NW_TYPE_LINE : NW_TYPE_GENERAL, zCopy.p->type);
        // The original is untouched.
        EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 3.0, 2.0, 4.0}), PointsOf(zLine.p));
        EXPECT_NE(nullptr, zLine.p->cvgeom);
    }
    QrvErrorLogScope log;
    Curve zCopy;
    // The copy step refuses the null curve, so the code is 11 and no scaling is tried.
    EXPECT_EQ(11, ac_SclNbsCrv(s_adTol, nullptr, adCentre, 2.0, &zCopy.p));
    EXPECT_TRUE(log.Has("ac_SclNbsCrv", "nwCpyNbc"));
}

TEST(NbsRecordUtilities, ScaledSurfaceCopies)
{
    // A bilinear patch over the unit square.
    const double adPoint[] = {0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1};
    const double adKnot[] = {0.0, 0.0, 1.0, 1.0};
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adPoint, adKnot, adKnot, &pzSurface));
    // The centre is the corner (1,1,0), which stays put, while (0,0,0) goes to 1 + 3*(0-1) = -2 in
    // x and y.
    const double adCentre[] = {1.0, 1.0, 0.0};
    NF_SURFACE* pzCopy = nullptr;
    ASSERT_EQ(0, ac_SclNbsSrf(s_adTol, pzSurface, adCentre, 3.0, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    // Every stored point p becomes centre + 3 (p - centre), weights kept.
    std::vector<double> vExpected(pzSurface->cpnt, pzSurface->cpnt + 16);
    for (size_t k = 0; k < 4; ++k)
        for (size_t c = 0; c < 3; ++c)
            vExpected[k * 4 + c] = adCentre[c] + 3.0 * (vExpected[k * 4 + c] - adCentre[c]);
    // The record keeps its points as one flat run, 2 by 2 points of four numbers, hence 16.
    EXPECT_EQ(vExpected, std::vector<double>(pzCopy->cpnt, pzCopy->cpnt + 16));
    EXPECT_EQ(-2.0, *std::min_element(pzCopy->cpnt, pzCopy->cpnt + 16));
    nfFreNbf(&pzCopy);
    nfFreNbf(&pzSurface);
}

TEST(NbsRecordUtilities, FreeingCurveArrays)
{
    QrvErrorLogScope log;
    // Builds an array in the shape the free functions take. The zeroed allocation leaves the
    // skipped entries null: for n = 3 entries 0 and 2 hold curves and entry 1 is null. EXPECT is
    // used since ASSERT cannot leave a lambda that returns a value.
    const auto MakeArray = [](int n) {
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(static_cast<size_t>(n), sizeof(NW_CURVE*), &pv));
        NW_CURVE** apz = static_cast<NW_CURVE**>(pv);
        const double adPoint[] = {0, 0, 0, 1, 1, 0, 0, 1};
        const double adKnot[] = {0.0, 0.0, 1.0, 1.0};
        // Every other entry is left null.
        for (int i = 0; i < n; i += 2)
            EXPECT_EQ(0, nwStNURB(2, 2, adPoint, adKnot, &apz[i]));
        return apz;
    };
    NW_CURVE** apz = MakeArray(3);
    EXPECT_EQ(0, ac_FreeNbcArray(0, &apz));
    EXPECT_NE(nullptr, apz) << "a count of 0 leaves the array";
    EXPECT_EQ(0, ac_FreeNbcArray(3, &apz));
    EXPECT_EQ(nullptr, apz);
    apz = MakeArray(1);
    // The curve is released first because the next call passes a count of 0, under which no entry
    // is counted, yet the array itself goes.
    nwFreNbs(&apz[0]);
    EXPECT_EQ(0, ac_FreeNbcArray2(0, &apz));
    EXPECT_EQ(nullptr, apz);
    EXPECT_EQ(0, ac_FreeNbcArray2(2, &apz)) << "a null array";
    // A null address of the array pointer is an error, unlike the null array just before it.
    EXPECT_EQ(1, ac_FreeNbcArray(1, nullptr));
    EXPECT_TRUE(log.Has("ac_FreeNbcArray", "NULL pointer"));
    // Cleared so that the count below speaks only of ac_FreeNbcArray2, which refuses the null
    // address without a record.
    log.Clear();
    EXPECT_EQ(1, ac_FreeNbcArray2(1, nullptr));
    EXPECT_EQ(0, QrvErrorLogScope::Count());

    // A pointer vector: its own size bounds the walk; it is left empty.
    QVector* pzVector = nullptr;
    ASSERT_EQ(0, ax_PVectorNew(&pzVector));
    EXPECT_EQ(0, ac_FreeNbcInPVector(pzVector));
    EXPECT_EQ(0, ac_FreeNbcInPVector(nullptr));
    NW_CURVE** apzThree = MakeArray(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_PVectorPushBack(pzVector, apzThree[i]));
    // The vector now holds the curve pointers, so only the block that carried them is freed here.
    // Freeing the curves as well would release them twice.
    void* pv = apzThree;
    ax_free(&pv);
    EXPECT_EQ(0, ac_FreeNbcInPVector(pzVector));
    EXPECT_EQ(0, ax_PVectorGetSize(pzVector));
    EXPECT_EQ(0, ac_FreeNbcInPVector(pzVector));
    ASSERT_EQ(0, ax_PVectorDelete(&pzVector));
}

// The functions under test read tolerances from the current model, so a model has to exist.
class NbsModelToleranceTest : public axtest::AccessFixture {};

TEST_F(NbsModelToleranceTest, DimensionAndKnotRangeChangeInPlace)
{
    Curve zLine;
    MakeLineWithForm(&zLine);
    // The knots 2 and 4 map to (2-2)/2 = 0 and (4-2)/2 = 1, and the control points do not move.
    ASSERT_EQ(0, ax_NormalizeCurve(zLine.p));
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 1.0, 1.0}), std::vector<double>(zLine.p->knot, zLine.p->knot + 4));
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0, 3.0, 2.0, 4.0}), PointsOf(zLine.p));
    ASSERT_EQ(0, ac_SetNbcDimension(zLine.p, 2));
    EXPECT_EQ(2, zLine.p->dim);
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 3.0, 2.0}), PointsOf(zLine.p));

    QrvErrorLogScope log;
    // The null codes differ by function. The surface's 3 comes from gr_NormalizeSurface, which is
    // reached only once the tolerances have been read.
    EXPECT_EQ(11, ax_NormalizeCurve(nullptr));
    EXPECT_TRUE(log.Has("ax_NormalizeCurve", "NULL pointer"));
    EXPECT_EQ(1, ac_SetNbcDimension(nullptr, 2));
    EXPECT_EQ(1, ac_SetNbcRational(nullptr, 0));
    EXPECT_EQ(3, ax_NormalizeSurface(nullptr));
    EXPECT_TRUE(log.Has("ax_NormalizeSurface", "gr_NormalizeSurface"));
}

} // namespace
