// The records of knot gaps, tiny areas and degenerate boundaries on a
// factory cube: the bytes each setter stores, what each getter reads back,
// the refusals that make nothing, the knot gaps taken from the present
// curve, and records whose texts do not fit their counts.
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"

#include "nurbs/zb/zb_construct.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cktest::Out;
using cktest::SameBits;

// Adds one shared check of a freshly stored record to the record fixture.
class SmallGeometryRecordsTest : public cktest::ErrorRecordFixture {
protected:
    // Compares the record's type, its one related element and its texts byte for byte, then passes
    // the stored texts on as a seed under the case's name.
    void ExpectTexts(const char* acCase, AX_ELEMENT* pzAttr, int32_t iCheck, AX_ELEMENT* pzElement,
                     const std::vector<std::string>& v)
    {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(nullptr, pzAttr) << acCase;
        EXPECT_EQ(iCheck, cktest::TypeOf(pzAttr)) << acCase;
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzElement}, cktest::RelatedOf(pzAttr)) << acCase;
        const std::vector<std::string> vStored = cktest::TextsOf(pzAttr);
        EXPECT_EQ(v, vStored) << acCase;
        // Reached even when the comparisons above fail, as EXPECT does not stop.
        cktest::WriteRecordSeed(acCase, iCheck, vStored);
    }
};

// Stores two knot indices, reads them back, then checks that the gaps are worked out from the
// edge's curve, as the record itself holds indices only.
TEST_F(SmallGeometryRecordsTest, CurveKnotGapsComeFromThePresentCurve)
{
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(Edge(0), &pzCurve));
    int32_t nKnot = 0;
    ASSERT_EQ(0, nwGetInt(pzCurve, nullptr, nullptr, &nKnot));
    std::vector<double> vKnot(static_cast<size_t>(nKnot));
    ASSERT_EQ(0, nwGetDbl(pzCurve, nullptr, vKnot.data()));
    // With three knots or more, the indices 1 and nKnot - 1 differ; with two, both would be 1.
    ASSERT_GE(nKnot, 3);

    // The first and the last knot that have a knot before them.
    const int32_t aiIndex[2] = {1, nKnot - 1};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurveSmallKnotGap(Edge(0), 2, aiIndex, &pzAttr));
    // Sixteen characters hold any 32-bit integer with its sign and end mark.
    char acLast[16];
    std::snprintf(acLast, sizeof acLast, "%5d", nKnot - 1);
    ExpectTexts("curve knot gaps", pzAttr, AX_CHECK_CURVE_SMALL_KNOT_GAP, Edge(0), {"    1", acLast});

    AX_ELEMENT* pzEdge = nullptr;
    // Starts at a value no count can have, so a getter that leaves it alone is noticed.
    int n = -1;
    Out<int32_t> zIndex;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &n, &zIndex.p));
    EXPECT_EQ(Edge(0), pzEdge);
    EXPECT_EQ((std::vector<int32_t>{1, nKnot - 1}), zIndex.Values(n));

    // The second form: knot k minus knot k - 1, also without the indices.
    Out<double> zGap;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &n, nullptr, &zGap.p));
    ASSERT_EQ(2, n);
    // The expected gaps come from the same subtraction on the same knots, which is why they can be
    // compared bit by bit.
    EXPECT_TRUE(SameBits({vKnot[1] - vKnot[0], vKnot[static_cast<size_t>(nKnot) - 1] -
                                                   vKnot[static_cast<size_t>(nKnot) - 2]},
                         zGap.Values(n)));

    // n is required and preset; an index beyond the curve is refused.
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, nullptr, nullptr));
    // Knots are numbered from 0, so nKnot is one past the last. The setter still takes it, as it
    // does not compare indices with the curve.
    const int32_t aiFar[1] = {nKnot};
    ASSERT_EQ(0, ck_SetErrorCurveSmallKnotGap(Edge(0), 1, aiFar, &pzAttr));
    Out<double> zNone;
    // The curve comes into play when gaps are asked for, so the bad index shows up here and not in
    // the setter.
    EXPECT_EQ(46, ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &n, nullptr, &zNone.p));
    EXPECT_EQ(nullptr, zNone.p);
}

// Sends one area through the surface pair and one through the face pair, each chosen to strain the
// text form, then swaps types and elements.
TEST_F(SmallGeometryRecordsTest, AreasRoundTrip)
{
    AX_ELEMENT* pzAttr = nullptr;
    // One third has no exact binary or decimal form. The 17 significant digits of the text are
    // enough to restore the same bits.
    ASSERT_EQ(0, ck_SetErrorSurfaceSmallArea(TSur(2), 1.0 / 3.0, &pzAttr));
    ExpectTexts("surface area", pzAttr, AX_CHECK_SURFACE_SMALL_AREA, TSur(2), {"   3.3333333333333331E-01"});
    AX_ELEMENT* pzTSur = nullptr;
    double dArea = 0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallArea(pzAttr, &pzTSur, &dArea));
    EXPECT_EQ(TSur(2), pzTSur);
    EXPECT_TRUE(SameBits({1.0 / 3.0}, {dArea}));

    // The smallest positive double. Its three-digit exponent makes the number 23 characters long,
    // so two blanks fill the 25 columns instead of three.
    ASSERT_EQ(0, ck_SetErrorFaceSmallArea(Face(1), 5e-324, &pzAttr));
    ExpectTexts("face area", pzAttr, AX_CHECK_FACE_SMALL_AREA, Face(1), {"  4.9406564584124654E-324"});
    AX_ELEMENT* pzFace = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoFaceSmallArea(pzAttr, &pzFace, &dArea));
    EXPECT_EQ(Face(1), pzFace);
    EXPECT_TRUE(SameBits({5e-324}, {dArea}));

    // A face record read as a surface record, and a surface in its place.
    QrvErrorLogScope zLog;
    // pzAttr holds the face record by now, so the type check refuses it.
    EXPECT_EQ(12, ck_GetErrorInfoSurfaceSmallArea(pzAttr, &pzTSur, &dArea));
    // Here the type fits and the text is readable, which leaves the kind of the related element as
    // the reason for 24.
    EXPECT_EQ(24, ck_GetErrorInfoFaceSmallArea(
                      cktest::HandMadeRecord(Body(), AX_CHECK_FACE_SMALL_AREA, {TSur(0)}, {"   1.0E+00"}), &pzFace,
                      &dArea));
}

// Covers a refused empty call, a round trip of two patches and a record without texts.
TEST_F(SmallGeometryRecordsTest, PatchAreasAndTheirRefusal)
{
    QrvErrorLogScope zLog;
    // Counted before and after the refused call, to show that it adds no record to the body.
    const int nBefore = cktest::RecordCount(Body(), AX_CHECK_SURFACE_PATCH_SMALL_AREA);
    EXPECT_EQ(1, ck_SetErrorSurfacePatchSmallArea(TSur(0), 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorSurfacePatchSmallArea", "No small patch parameter"));
    EXPECT_EQ(nBefore, cktest::RecordCount(Body(), AX_CHECK_SURFACE_PATCH_SMALL_AREA));

    const int32_t aiU[2] = {3, 10000}, aiV[2] = {4, 5};
    // 0.125 is exact in binary while 2.5e-9 is not, as the final 1 of its stored text shows.
    const double adArea[2] = {0.125, 2.5e-9};
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfacePatchSmallArea(TSur(0), 2, aiU, aiV, adArea, &pzAttr));
    ExpectTexts("patch areas", pzAttr, AX_CHECK_SURFACE_PATCH_SMALL_AREA, TSur(0),
                {"    3    4   1.2500000000000000E-01", " 10000    5   2.5000000000000001E-09"});
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    Out<int32_t> zU, zV;
    Out<double> zArea;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchSmallArea(pzAttr, &pzTSur, &n, &zU.p, &zV.p, &zArea.p));
    EXPECT_EQ(TSur(0), pzTSur);
    EXPECT_EQ((std::vector<int32_t>{3, 10000}), zU.Values(n));
    EXPECT_EQ((std::vector<int32_t>{4, 5}), zV.Values(n));
    EXPECT_TRUE(SameBits({0.125, 2.5e-9}, zArea.Values(n)));
    // A record of the right type and element but without texts passes the earlier checks and fails
    // on its length.
    EXPECT_EQ(32, ck_GetErrorInfoSurfacePatchSmallArea(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_PATCH_SMALL_AREA, {TSur(0)}, {}), &pzTSur, &n,
                      nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoSurfacePatchSmallArea", "Invalid data length"));
}

// Covers the whole-surface record first, then the patch record with its leading count.
TEST_F(SmallGeometryRecordsTest, DegenerateBoundaries)
{
    // The lengths are stored as given, with neither zero nor a negative value refused.
    const double adU[2] = {0.001, 0.002}, adV[2] = {0.0, -0.5};
    AX_ELEMENT* pzAttr = nullptr;
    // Code 3 marks both U boundaries, 0 no V boundary. The V code stays 0 although one V length is
    // 0, so codes are not derived from lengths.
    ASSERT_EQ(0, ck_SetErrorSurfaceSmallBnd(TSur(3), 3, 0, adU, adV, &pzAttr));
    ExpectTexts("surface boundary", pzAttr, AX_CHECK_SURFACE_SMALL_BND, TSur(3),
                {"    3    0", "   1.0000000000000000E-03   2.0000000000000000E-03",
                 "   0.0000000000000000E+00  -5.0000000000000000E-01"});
    AX_ELEMENT* pzTSur = nullptr;
    int iU = -1, iV = -1;
    Out<double> zLength;
    // The single array joins both length texts in the order U0, U1, V0, V1.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallBnd(pzAttr, &pzTSur, &iU, &iV, &zLength.p));
    EXPECT_EQ(TSur(3), pzTSur);
    EXPECT_EQ(3, iU);
    EXPECT_EQ(0, iV);
    EXPECT_TRUE(SameBits({0.001, 0.002, 0.0, -0.5}, zLength.Values(4)));
    // Only the codes.
    iU = -1;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallBnd(pzAttr, &pzTSur, &iU, nullptr, nullptr));
    EXPECT_EQ(3, iU);

    // Two patches: seven texts, read back in patch order.
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ck_SetErrorSurfaceSmallBndPatch(TSur(3), 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_SetErrorSurfaceSmallBndPatch", "No crease parameter"));
    // Each patch takes two spans, two codes and four lengths. Patch 1 has spans 5 and 6, codes 3
    // and 0, and lengths 1 to 4.
    const int32_t aiSpan[4] = {3, 4, 5, 6}, aiCode[4] = {1, 2, 3, 0};
    const double adLength[8] = {0.5, 0, 0, 0.25, 1, 2, 3, 4};
    ASSERT_EQ(0, ck_SetErrorSurfaceSmallBndPatch(TSur(3), 2, aiSpan, adLength, aiCode, &pzAttr));
    // One count text and three texts per patch: 1 + 2 * 3 = 7.
    ExpectTexts("patch boundaries", pzAttr, AX_CHECK_SURFACE_PATCH_SMALL_BND, TSur(3),
                {"    2", "    3    4    1    2", "   5.0000000000000000E-01   0.0000000000000000E+00",
                 "   0.0000000000000000E+00   2.5000000000000000E-01", "    5    6    3    0",
                 "   1.0000000000000000E+00   2.0000000000000000E+00",
                 "   3.0000000000000000E+00   4.0000000000000000E+00"});
    int n = -1;
    Out<int32_t> zSpan, zCode;
    Out<double> zLengths;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchSmallBnd(pzAttr, &pzTSur, &n, &zSpan.p, &zLengths.p, &zCode.p));
    ASSERT_EQ(2, n);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 6}), zSpan.Values(4));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 0}), zCode.Values(4));
    EXPECT_TRUE(SameBits({0.5, 0, 0, 0.25, 1, 2, 3, 4}, zLengths.Values(8)));

    // A count the texts do not hold: n stays 0, nothing handed out.
    Out<int32_t> zNone;
    // A count of 2 calls for seven texts and only four are there, so the second patch has none.
    EXPECT_EQ(43, ck_GetErrorInfoSurfacePatchSmallBnd(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_PATCH_SMALL_BND, {TSur(3)},
                                             {"    2", "    3    4    1    2", "   5.0E-01   0.0E+00",
                                              "   0.0E+00   2.5E-01"}),
                      &pzTSur, &n, &zNone.p, nullptr, nullptr));
    // n was 2 after the good read, so 0 proves that the getter presets it.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, zNone.p);
    // One text is below the minimum of two, so the length check answers before the count in it
    // matters.
    EXPECT_EQ(32, ck_GetErrorInfoSurfacePatchSmallBnd(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_PATCH_SMALL_BND, {TSur(3)}, {"    0"}),
                      &pzTSur, &n, nullptr, nullptr, nullptr));
}

// Uses a record with U entries only, to show that the lists of each direction are handed out
// independently of the other.
TEST_F(SmallGeometryRecordsTest, SurfaceKnotGapsByDirection)
{
    const int32_t aiU[2] = {4, 7};
    const double adU[2] = {1e-9, 2e-9};
    AX_ELEMENT* pzAttr = nullptr;
    // Null V lists are accepted because their count is 0.
    ASSERT_EQ(0, ck_SetErrorSurfaceSmallKnotGap(TSur(4), 2, aiU, adU, 0, nullptr, nullptr, &pzAttr));
    ExpectTexts("surface knot gaps", pzAttr, AX_CHECK_SURFACE_SMALL_KNOT_GAP, TSur(4),
                {"    2    0", "    4   1.0000000000000001E-09", "    7   2.0000000000000001E-09"});
    AX_ELEMENT* pzTSur = nullptr;
    int nU = -1, nV = -1;
    Out<int32_t> zUI, zVI;
    Out<double> zUG, zVG;
    // Only the V lists asked for.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, nullptr, nullptr, &nV, &zVI.p, &zVG.p));
    // The U count arrives although no U list was asked for.
    EXPECT_EQ(2, nU);
    EXPECT_EQ(0, nV);
    // Both V outputs were given, but a count of 0 hands out null and no empty array.
    EXPECT_EQ(nullptr, zVI.p);
    EXPECT_EQ(nullptr, zVG.p);
    // One U output alone hands out no U list.
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, &zUI.p, nullptr, &nV, nullptr, nullptr));
    EXPECT_EQ(nullptr, zUI.p);
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, &zUI.p, &zUG.p, &nV, nullptr, nullptr));
    EXPECT_EQ((std::vector<int32_t>{4, 7}), zUI.Values(nU));
    EXPECT_TRUE(SameBits({1e-9, 2e-9}, zUG.Values(nU)));

    // Counts the texts do not match: the surface only.
    QrvErrorLogScope zLog;
    // Cleared so that the check after the failed call proves the getter set it again.
    pzTSur = nullptr;
    // Counts 2 and 1 call for 1 + 2 + 1 = 4 texts. The two given are enough to pass the minimum
    // length, so the counts are what fails.
    EXPECT_EQ(34, ck_GetErrorInfoSurfaceSmallKnotGap(
                      cktest::HandMadeRecord(Body(), AX_CHECK_SURFACE_SMALL_KNOT_GAP, {TSur(4)},
                                             {"    2    1", "    4   1.0E-09"}),
                      &pzTSur, &nU, nullptr, nullptr, &nV, nullptr, nullptr));
    EXPECT_TRUE(zLog.HasExact("ck_GetErrorInfoSurfaceSmallKnotGap", "Inconsistent crease number"));
    EXPECT_EQ(TSur(4), pzTSur);
    // nU still held 2 from the last good read, so 0 shows that a failure leaves the preset and not
    // the stored count.
    EXPECT_EQ(0, nU);
    EXPECT_EQ(0, nV);
}

} // namespace
