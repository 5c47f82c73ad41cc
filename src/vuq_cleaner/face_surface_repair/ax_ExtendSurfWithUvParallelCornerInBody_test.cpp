/*
 * Tests the repair that gets rid of surface corners where the u and v directions run nearly
 * parallel, on the faces of a cube body. The fixture sets the angle tolerances on the model, and
 * most tests then plant a skewed bilinear net on one face, run the repair on the body and look at
 * the result. Success is judged in two ways: by counting parallel corners again, and by comparing
 * the raw numbers of the surfaces from before and after. Snapshots must therefore be taken after
 * planting and before the repair.
 */
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithUvParallelCornerInBody.h"

#include "vuq_cleaner/face_surface_repair/ax_CheckSurfaceUvParallelAtCorner.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// In degrees: the planted corner of 3 degrees falls below it, the net's other corners lie far
// above.
constexpr double kParallelTol = 5.0;

// Flattens a face's surface into one vector, so that two states compare with a plain ==, exact to
// the last bit. The planted 2 by 2 net gives 4 * 4 + 4 + 4 = 24 numbers.
std::vector<double> Record(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
    // EXPECT does not leave the function, so a null surface has to be caught before it is read.
    if (pz == nullptr)
        return {};
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, mu = 0, mv = 0;
    EXPECT_EQ(0, nfGetInt(pz, &ku, &kv, &nu, &nv, &mu, &mv));
    // Layout: four values per control point, then the u knots, then the v knots; the pointers
    // passed below rely on this order.
    std::vector<double> v(4 * static_cast<size_t>(nu * nv) + static_cast<size_t>(mu + mv));
    EXPECT_EQ(0, nfGetDbl(pz, v.data(), v.data() + 4 * nu * nv, v.data() + 4 * nu * nv + mu));
    return v;
}

class UvParallelCornerTest : public BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        // Needs the model, so it comes after the base SetUp.
        ax_SetTol4ExtendUvParallelSurf(m_pzModel, kParallelTol);
        ax_SetTol4ExtendUvParallelSurfNeighbor(m_pzModel, kParallelTol);
    }
    // One record per face in the order of vFace, so index i means the same face in two snapshots.
    std::vector<std::vector<double>> Records()
    {
        std::vector<std::vector<double>> v;
        for (AX_ELEMENT* p : m_zCube.vFace)
            v.push_back(Record(p));
        return v;
    }
    // The face's plane given a bilinear net over [-1, 1]^2 in the plane z = 0
    // whose v direction runs 3 degrees off u at (-1, -1); the face's uv box
    // [0, 1]^2 stays well inside, where the directions are 25 degrees and
    // more apart.
    void PlantParallelCorner(AX_ELEMENT* pzFace, double dStart = -1.0)
    {
        const double a = 3.0 * M_PI / 180.0;
        // The second index (v) runs fastest. The angles between u and v are 3 degrees at the first
        // corner and about 115, 90 and 28 at the others, so exactly one corner is under the
        // tolerance.
        const double adCpnt[16] = {-1, -1, 0, 1, -1 + 3 * std::cos(a), -1 + 3 * std::sin(a), 0, 1,
                                   1,  -1, 0, 1, 1,                    1,                    0, 1};
        // Moves only the parameter range, not the points: -1 puts the bad corner outside the
        // face's uv box, 0 puts it right on the box's corner.
        const double adKnot[4] = {dStart, dStart, 1, 1};
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, &pz));
        pz->uratflg = pz->vratflg = 0;
        AX_ELEMENT *pzTSur = nullptr, *pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
        ASSERT_EQ(0, ax_GetTSurSurface(pzTSur, &pzSurface));
        EXPECT_EQ(0, ax_ReplaceSurfaceGeometry2(pzSurface, pz, AX_UV_MODE_KEEP));
        nfFreNbf(&pz);
    }
    // Adds the counts of both sign modes; the planted net gives 1 + 0. The surface pointer is
    // fetched anew on each call because a repair may have replaced the surface.
    static int ParallelCorners(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        int nMinus = -1, nPlus = -1;
        EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(kParallelTol, -1, pz, &nMinus));
        EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(kParallelTol, 1, pz, &nPlus));
        return nMinus + nPlus;
    }
    // Asks the separate check item for its verdict, so the repair is not judged by the corner
    // routine alone.
    static int CheckItem(AX_ELEMENT* pzFace)
    {
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pzFace, &pzTSur));
        int b = -1;
        EXPECT_EQ(0, ck_CheckSurfaceUvParallel(pzTSur, kParallelTol, &b));
        return b;
    }
};

TEST_F(UvParallelCornerTest, CornerFlagsFollowTheCountedCorners)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    PlantParallelCorner(pzFace);
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
    // The nines show that the call writes all four flags, the zeros included.
    int n = -1, aiCorner[4] = {9, 9, 9, 9};
    EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(kParallelTol, -1, pz, &n, aiCorner));
    EXPECT_EQ(1, n);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}), std::vector<int>(aiCorner, aiCorner + 4));
    // Reuses the array on purpose: the flag set by the first call must be cleared.
    EXPECT_EQ(0, ax_CheckSurfaceUvParallelAtCorner(kParallelTol, 1, pz, &n, aiCorner));
    EXPECT_EQ(0, n);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), std::vector<int>(aiCorner, aiCorner + 4));
}

TEST_F(UvParallelCornerTest, ParallelCornerOutsideTheFaceIsTrimmedAway)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    PlantParallelCorner(pzFace);
    // Makes sure the defect is really there, otherwise the zeros expected after the repair would
    // prove nothing.
    ASSERT_EQ(1, ParallelCorners(pzFace));
    ASSERT_EQ(1, CheckItem(pzFace));
    const std::vector<std::vector<double>> vBefore = Records();

    EXPECT_EQ(0, ax_ExtendSurfWithUvParallelCornerInBody(m_pzBody));

    EXPECT_EQ(0, ParallelCorners(pzFace));
    EXPECT_EQ(0, CheckItem(pzFace));
    const std::vector<std::vector<double>> vAfter = Records();
    // Starts at 1 since face 0 is the one repaired; the other five must stay identical.
    for (size_t i = 1; i < vAfter.size(); ++i)
        EXPECT_EQ(vBefore[i], vAfter[i]) << i;
}

// The body entry works in the body it is given, whichever body is current:
// the face's new trimmed surface takes a fresh id of the cube, and the
// current body comes back.
TEST_F(UvParallelCornerTest, TrimMakesItsTrimmedSurfaceInTheGivenBody)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[1];
    PlantParallelCorner(pzFace);
    _AX_BODY* pzOther = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(pzOther));

    EXPECT_EQ(0, ax_ExtendSurfWithUvParallelCornerInBody(m_pzBody));

    EXPECT_EQ(0, ParallelCorners(pzFace));
    std::vector<int32_t> vId;
    for (AX_ELEMENT* p : BrepListOf(m_pzBody, AX_LIST_BODY_TSUR)) {
        int32_t iId = 0;
        EXPECT_EQ(0, ax_getidx(p, &iId));
        vId.push_back(iId);
    }
    // Still six entries, so the new trimmed surface took the old one's place in the list instead
    // of being added to it.
    ASSERT_EQ(6u, vId.size());
    std::sort(vId.begin(), vId.end());
    // Sorting puts equal ids side by side, so finding no adjacent pair means no id is used twice.
    EXPECT_EQ(vId.end(), std::adjacent_find(vId.begin(), vId.end()));
    EXPECT_EQ(7, vId.back());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzOther, pzCurrent);
}

// The same net over the face's own box [0, 1]^2: no trimming helps, and no
// extension around the corner brings a parallel corner less.
TEST_F(UvParallelCornerTest, CornerInsideTheFaceBoxWithoutBetterExtensionKeepsTheSurface)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    PlantParallelCorner(pzFace, 0.0);
    const int nBefore = ParallelCorners(pzFace);
    ASSERT_EQ(1, nBefore);
    const std::vector<std::vector<double>> vBefore = Records();

    EXPECT_EQ(0, ax_ExtendSurfWithUvParallelCornerInBody(m_pzBody));

    EXPECT_EQ(1, ParallelCorners(pzFace));
    // Stricter than the count, which would also stay 1 if the surface had been rebuilt without
    // gain.
    EXPECT_EQ(vBefore, Records());
}

TEST_F(UvParallelCornerTest, CleanCubeIsLeftAsItWas)
{
    const std::vector<std::vector<double>> vBefore = Records();
    // Goes through the entry that takes no body.
    EXPECT_EQ(0, ax_ExtendSurfWithUvParallelCornerAll());
    EXPECT_EQ(vBefore, Records());
}

TEST_F(UvParallelCornerTest, NullArgumentsAreRefused)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    int i = 0;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(1, ax_ExtendSurfWithUvParallelCornerInBody(nullptr));
    EXPECT_EQ(1, st_ExtendUvParallelSurf2(m_zCube.vFace[0], nullptr, &i));
    EXPECT_EQ(1, st_ValidateNewSurface(adTol, 0.01, nullptr, nullptr, &i));
    EXPECT_EQ(1, st_DoOneExtension(adTol, 0.01, nullptr, 1, nullptr, 5.0, 1, &i, &pz));
    // A refused call must leave no surface behind for the caller to free.
    EXPECT_EQ(nullptr, pz);
}

}  // namespace
