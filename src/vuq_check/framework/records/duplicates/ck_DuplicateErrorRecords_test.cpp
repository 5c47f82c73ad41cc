#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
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
