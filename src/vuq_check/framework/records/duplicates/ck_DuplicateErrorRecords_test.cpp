#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/ErrorRecordTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_utility/KutAxBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;
using Elements = std::vector<AX_ELEMENT*>;

class DuplicateErrorRecordsTest : public BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace.at(static_cast<size_t>(i)); }

    // The body's records of the check.
    Elements Records(int iCheck) const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iCheck, &n, z.Out()));
        return z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
    }
    // The members of a group record, read through its getter.
    static Elements Members(AX_ELEMENT* pAttr)
    {
        int n = -1;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ck_GetErrorInfoFacesDuplicateExactly(pAttr, &n, z.Out()));
        return z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
    }
};

// Groups merge: (a, b), then (a, c) leaves one record a, b, c; the pair
// (b, c) is known already; two groups joined by (b, d) list the first
// element's group, then the second's, and the old records are gone.
TEST_F(DuplicateErrorRecordsTest, FaceGroupsMergeIntoOneRecord)
{
    AX_ELEMENT *a = Face(0), *b = Face(1), *c = Face(2), *d = Face(3), *e = Face(4);
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFacesDuplicateExactly(a, b, &pAttr));
    ASSERT_NE(nullptr, pAttr);
    EXPECT_EQ((Elements{a, b}), Members(pAttr));
    ASSERT_EQ(0, ck_SetErrorFacesDuplicateExactly(a, c, &pAttr));
    ASSERT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
    EXPECT_EQ((Elements{a, b, c}), Members(Records(AX_CHECK_FACES_DUPLICATE_EXACTLY)[0]));

    AX_ELEMENT* pUnchanged = nullptr;
    EXPECT_EQ(13, ck_SetErrorFacesDuplicateExactly(b, c, &pUnchanged));
    EXPECT_EQ(nullptr, pUnchanged);
    ASSERT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());

    ASSERT_EQ(0, ck_SetErrorFacesDuplicateExactly(d, e, nullptr));
    ASSERT_EQ(2u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
    ASSERT_EQ(0, ck_SetErrorFacesDuplicateExactly(b, d, &pAttr));
    const Elements vAll = Records(AX_CHECK_FACES_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vAll.size());
    EXPECT_EQ(pAttr, vAll[0]);
    EXPECT_EQ((Elements{a, b, c, d, e}), Members(pAttr));
}

// Surfaces already in one group are answered with that group's record.
TEST_F(DuplicateErrorRecordsTest, SurfaceGroupKnownAlreadyIsHandedOut)
{
    AX_ELEMENT *a = m_zCube.vTSur[0], *b = m_zCube.vTSur[1];
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pAgain = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfacesDuplicateExactly(a, b, &pFirst));
    ASSERT_EQ(0, ck_SetErrorSurfacesDuplicateExactly(b, a, &pAgain));
    EXPECT_EQ(pFirst, pAgain);
    EXPECT_EQ(1u, Records(AX_CHECK_SURFACES_DUPLICATE_EXACTLY).size());
    int n = 0;
    EXPECT_EQ(0, ck_GetErrorInfoSurfacesDuplicateExactly(pFirst, &n, nullptr));
    EXPECT_EQ(2, n);
}

// An element with two group records of one check is refused; nothing
// changes.
TEST_F(DuplicateErrorRecordsTest, TwoGroupRecordsOnOneElementAreRefused)
{
    AX_ELEMENT* a = Face(0);
    AX_ELEMENT* ab[2] = {a, Face(1)};
    AX_ELEMENT* ac[2] = {a, Face(2)};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_FACES_DUPLICATE_EXACTLY, 2, ab, nullptr));
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_FACES_DUPLICATE_EXACTLY, 2, ac, nullptr));
    EXPECT_EQ(12, ck_SetErrorFacesDuplicateExactly(a, Face(3), nullptr));
    EXPECT_EQ(2u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
}

// Elements of two bodies share no body: no setter makes a record.
TEST_F(DuplicateErrorRecordsTest, ElementsOfTwoBodiesGetNoRecord)
{
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zBuilder(pzOther);
    const BrepHandles zOther = AddCube(zBuilder, {5, 0, 0});
    AX_ELEMENT* f = Face(0);
    AX_ELEMENT* g = zOther.vFace[0];
    EXPECT_EQ(1, ck_SetErrorFacesDuplicate(f, g, nullptr));
    EXPECT_EQ(1, ck_SetErrorFacesDuplicateExactly(f, g, nullptr));
    EXPECT_EQ(1, ck_SetErrorSurfacesDuplicate(m_zCube.vTSur[0], zOther.vTSur[0], nullptr));
    EXPECT_EQ(1, ck_SetErrorSurfacesDuplicateExactly(m_zCube.vTSur[0], zOther.vTSur[0], nullptr));
    for (int iCheck : {AX_CHECK_FACES_DUPLICATE, AX_CHECK_FACES_DUPLICATE_EXACTLY, AX_CHECK_SURFACES_DUPLICATE,
                       AX_CHECK_SURFACES_DUPLICATE_EXACTLY})
        EXPECT_TRUE(Records(iCheck).empty()) << iCheck;
}

// The pair readers: the two faces in order, a count of three refused, a
// record of another check refused with the outputs left alone.
TEST_F(DuplicateErrorRecordsTest, PairRecordsReadBackInOrder)
{
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFacesDuplicate(Face(2), Face(0), &pAttr));
    AX_ELEMENT* p1 = nullptr;
    AX_ELEMENT* p2 = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoFacesDuplicate(pAttr, &p1, &p2));
    EXPECT_EQ(Face(2), p1);
    EXPECT_EQ(Face(0), p2);
    EXPECT_EQ(0, ck_GetErrorInfoFacesDuplicate(pAttr, nullptr, nullptr));

    AX_ELEMENT* abc[3] = {Face(0), Face(1), Face(2)};
    AX_ELEMENT* pThree = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_FACES_DUPLICATE, 3, abc, &pThree));
    EXPECT_EQ(21, ck_GetErrorInfoFacesDuplicate(pThree, &p1, nullptr));

    int n = -1;
    EXPECT_EQ(12, ck_GetErrorInfoSurfacesDuplicate(pAttr, &n, nullptr));
    EXPECT_EQ(1, ck_GetErrorInfoSurfacesDuplicate(pAttr, nullptr, nullptr));
    AX_ELEMENT* pSurface = Face(5);
    EXPECT_EQ(12, ck_GetErrorInfoSurfaceManyFaces(pAttr, &pSurface));
    EXPECT_EQ(Face(5), pSurface);

    ASSERT_EQ(0, ck_SetErrorSurfacesDuplicate(m_zCube.vTSur[1], m_zCube.vTSur[4], &pAttr));
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, ck_GetErrorInfoSurfacesDuplicate(pAttr, &n, z.Out()));
    ASSERT_EQ(2, n);
    EXPECT_EQ(m_zCube.vTSur[1], z[0]);
    EXPECT_EQ(m_zCube.vTSur[4], z[1]);
}

// A surface carries one many-faces record however often it is set.
TEST_F(DuplicateErrorRecordsTest, ManyFacesRecordIsMadeOnce)
{
    AX_ELEMENT* pTSur = m_zCube.vTSur[3];
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorSurfaceManyFaces(pTSur, &pAttr));
    ASSERT_NE(nullptr, pAttr);
    AX_ELEMENT* pAgain = nullptr;
    EXPECT_EQ(0, ck_SetErrorSurfaceManyFaces(pTSur, &pAgain));
    EXPECT_EQ(nullptr, pAgain);
    ASSERT_EQ(1u, Records(AX_CHECK_SURFACE_MANY_FACES).size());
    AX_ELEMENT* pRead = nullptr;
    EXPECT_EQ(0, ck_GetErrorInfoSurfaceManyFaces(pAttr, &pRead));
    EXPECT_EQ(pTSur, pRead);
    EXPECT_EQ(1, ck_GetErrorInfoSurfaceManyFaces(pAttr, nullptr));

    // A record that relates a face where a surface belongs.
    AX_ELEMENT* apz[1] = {Face(0)};
    AX_ELEMENT* pWrong = nullptr;
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_SURFACE_MANY_FACES, 1, apz, &pWrong));
    EXPECT_EQ(24, ck_GetErrorInfoSurfaceManyFaces(pWrong, &pRead));
}

} // namespace

namespace {

// Curve and shell groups merge as face groups do; the curve setter answers
// a pair known already with its record, the shell setter refuses it.
TEST_F(DuplicateErrorRecordsTest, CurveAndShellGroupsMerge)
{
    AX_ELEMENT *a = m_zCube.vEdge[0], *b = m_zCube.vEdge[1], *c = m_zCube.vEdge[2], *d = m_zCube.vEdge[3];
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurvesDuplicateExactly(a, b, nullptr));
    ASSERT_EQ(0, ck_SetErrorCurvesDuplicateExactly(c, d, nullptr));
    ASSERT_EQ(0, ck_SetErrorCurvesDuplicateExactly(b, c, &pAttr));
    ASSERT_EQ(1u, Records(AX_CHECK_CURVES_DUPLICATE_EXACTLY).size());
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicateExactly(pAttr, &n, z.Out()));
    EXPECT_EQ((Elements{a, b, c, d}), Elements(z.Get(), z.Get() + n));
    AX_ELEMENT* pAgain = nullptr;
    EXPECT_EQ(0, ck_SetErrorCurvesDuplicateExactly(d, a, &pAgain));
    EXPECT_EQ(pAttr, pAgain);

    // A second shell of the body: the cube's own volume gets another cube.
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zOther = AddCube(zBuilder, {5, 0, 0});
    AX_ELEMENT *s = m_zCube.vShell[0], *t = zOther.vShell[0];
    ASSERT_EQ(0, ck_SetErrorShellsDuplicateExactly(s, t, &pAttr));
    EXPECT_EQ(13, ck_SetErrorShellsDuplicateExactly(t, s, nullptr));
    ASSERT_EQ(0, ck_GetErrorInfoShellsDuplicateExactly(pAttr, &n, nullptr));
    EXPECT_EQ(2, n);
    EXPECT_EQ(1u, Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).size());

    // Pair records of curves and shells, read back in order.
    ASSERT_EQ(0, ck_SetErrorCurvesDuplicate(c, a, &pAttr));
    ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicate(pAttr, &n, z.Out()));
    EXPECT_EQ((Elements{c, a}), Elements(z.Get(), z.Get() + n));
    ASSERT_EQ(0, ck_SetErrorShellsDuplicate(t, s, &pAttr));
    ASSERT_EQ(0, ck_GetErrorInfoShellsDuplicate(pAttr, &n, z.Out()));
    EXPECT_EQ((Elements{t, s}), Elements(z.Get(), z.Get() + n));
    EXPECT_EQ(12, ck_GetErrorInfoCurvesDuplicate(pAttr, &n, nullptr));
}

// The overlap records keep their reals to the bit and in order; the same
// element twice or elements of two bodies make nothing.
TEST_F(DuplicateErrorRecordsTest, OverlapRecordsRoundTrip)
{
    const double d1 = 1.0 / 3.0, d2 = -2.5e-17;
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorFacesDuplicatePartly(Face(1), Face(4), d1, d2, &pAttr));
    EXPECT_EQ((std::vector<std::string>{"   3.3333333333333331E-01  -2.4999999999999999E-17"}), cktest::TextsOf(pAttr));
    cktest::WriteRecordSeed("faces duplicate partly", AX_CHECK_FACES_DUPLICATE_PARTLY, cktest::TextsOf(pAttr));
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    double r1 = 0, r2 = 0;
    ASSERT_EQ(0, ck_GetErrorInfoFacesDuplicatePartly(pAttr, &p1, &p2, &r1, &r2));
    EXPECT_EQ(Face(1), p1);
    EXPECT_EQ(Face(4), p2);
    EXPECT_TRUE(cktest::SameBits({d1, d2}, {r1, r2}));
    EXPECT_EQ(1, ck_GetErrorInfoFacesDuplicatePartly(pAttr, &p1, &p2, &r1, nullptr));
    EXPECT_EQ(3, ck_GetErrorInfoSurfacesDuplicatePartly(pAttr, &p1, &p2, &r1, &r2));

    ASSERT_EQ(0, ck_SetErrorSurfacesDuplicatePartly(m_zCube.vTSur[2], m_zCube.vTSur[0], d2, d1, &pAttr));
    ASSERT_EQ(0, ck_GetErrorInfoSurfacesDuplicatePartly(pAttr, &p1, &p2, &r1, &r2));
    EXPECT_EQ(m_zCube.vTSur[2], p1);
    EXPECT_TRUE(cktest::SameBits({d2, d1}, {r1, r2}));

    EXPECT_EQ(2, ck_SetErrorFacesDuplicatePartly(Face(0), Face(0), 1, 1, nullptr));
    EXPECT_EQ(1, ck_SetErrorSurfacesDuplicatePartly(nullptr, m_zCube.vTSur[0], 1, 1, nullptr));
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zBuilder(pzOther);
    const BrepHandles zOther = AddCube(zBuilder, {5, 0, 0});
    EXPECT_EQ(3, ck_SetErrorFacesDuplicatePartly(Face(0), zOther.vFace[0], 1, 1, nullptr));
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE_PARTLY).size());

    // A record of two texts is not an overlap record of faces.
    AX_ELEMENT* pBad = cktest::HandMadeRecord(Body(), AX_CHECK_FACES_DUPLICATE_PARTLY, {Face(0), Face(1)},
                                              {"  1.0E+00  1.0E+00", "  1.0E+00  1.0E+00"});
    EXPECT_EQ(14, ck_GetErrorInfoFacesDuplicatePartly(pBad, &p1, &p2, &r1, &r2));
    EXPECT_EQ(nullptr, p1);
}

// A partly duplicated curve: a text per edge; each read only when its
// outputs are given; a record of faces is refused as not of edges.
TEST_F(DuplicateErrorRecordsTest, CurveOverlapRecordReadsEachEdgeItsOwnText)
{
    AX_ELEMENT *a = m_zCube.vEdge[0], *b = m_zCube.vEdge[5];
    const double adRange1[2] = {0.25, 0.75}, adRange2[2] = {1.0, 2.0};
    AX_ELEMENT* pAttr = nullptr;
    ASSERT_EQ(0, ck_SetErrorCurvesDuplicatePartly(a, b, 0.5, adRange1, 1.0, adRange2, &pAttr));
    ASSERT_EQ(2u, cktest::TextsOf(pAttr).size());
    cktest::WriteRecordSeed("curves duplicate partly", AX_CHECK_CURVES_DUPLICATE_PARTLY, cktest::TextsOf(pAttr));
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    double dLength1 = -1, dLength2 = -1, ad1[2] = {-1, -1}, ad2[2] = {-1, -1};
    ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicatePartly(pAttr, &p1, &p2, &dLength1, ad1, nullptr, nullptr));
    EXPECT_EQ(a, p1);
    EXPECT_EQ(b, p2);
    EXPECT_TRUE(cktest::SameBits({0.5, 0.25, 0.75}, {dLength1, ad1[0], ad1[1]}));
    ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicatePartly(pAttr, &p1, &p2, nullptr, ad1, &dLength2, ad2));
    EXPECT_TRUE(cktest::SameBits({1.0, 1.0, 2.0}, {dLength2, ad2[0], ad2[1]}));
    EXPECT_EQ(1, ck_GetErrorInfoCurvesDuplicatePartly(pAttr, &p1, nullptr, &dLength1, ad1, &dLength2, ad2));

    AX_ELEMENT* pFaces = cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_DUPLICATE_PARTLY, {Face(0), Face(1)}, {});
    EXPECT_EQ(7, ck_GetErrorInfoCurvesDuplicatePartly(pFaces, &p1, &p2, nullptr, nullptr, nullptr, nullptr));
    AX_ELEMENT* pOne = cktest::HandMadeRecord(Body(), AX_CHECK_CURVES_DUPLICATE_PARTLY, {a, b}, {"x"});
    EXPECT_EQ(12, ck_GetErrorInfoCurvesDuplicatePartly(pOne, &p1, &p2, nullptr, nullptr, nullptr, nullptr));
}

} // namespace
