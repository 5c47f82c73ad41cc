// Sphere poles moved out of faces and base surfaces trimmed to their faces.
// The sphere face is the upper half sphere of radius 2 (area 2 pi r^2 =
// 8 pi), its pole a degenerate edge on its border; the plane face the
// square (1, 1) .. (3, 3) (area 4) on the plane x = 10 u, y = 10 v.
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_AvoidSphereWithPoleAll.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_TrimBaseSrfAll2.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Each test fills the fixture's m_pzBody and m_pFace with its own single face. Faces() reads the
// list from the body anew at each call, because a division changes the number of faces.
class SpherePoleTest : public illegaltest::IllegalFaceFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE); }

    // The area comes from a mesh, so it is only approximate on the sphere; the sphere tests
    // therefore allow 2 percent. d starts at -1, so a call that fails without writing it yields a
    // value that no area check accepts.
    static double MeshArea(AX_ELEMENT* pFace)
    {
        const double adMeshTol[2] = {0.005, 5.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pFace, &d));
        return d;
    }
    double TotalArea() const
    {
        double d = 0;
        for (AX_ELEMENT* p : Faces())
            d += MeshArea(p);
        return d;
    }
    // Asks about the whole base surface, whatever part of it the face covers. A pole in either
    // parameter direction counts.
    static bool HasPole(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double adTol[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(adTol));
        int iU = 0, iV = 0;
        EXPECT_EQ(0, gm_CheckNbfPole(adTol, pz, &iU, &iV));
        return iU > 0 || iV > 0;
    }
    void NewHalfSphere()
    {
        m_pzBody = NewHalfSphereFace(2.0);
        NF_SURFACE* pz = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
        // Rotation in u, outward normal: what a converted sphere carries.
        pz->rotprm = 0;
        pz->nrmdir = 0;
        // Proves the starting state: area 8 pi, about 25.13, give or take 0.50, and a pole on the
        // surface. Without the second check a later "no pole" result could pass on a surface that
        // never had one.
        ASSERT_NEAR(8.0 * M_PI, TotalArea(), 0.02 * 8.0 * M_PI);
        ASSERT_TRUE(HasPole(m_pFace));
    }
};

// Three ways into the same treatment must give the same result: the body call, the model call, and
// the base surface trim with the switch set. Two division parameters cut the full turn into 2 + 1
// = 3 faces.
TEST_F(SpherePoleTest, AFullTurnIsDividedIntoThreePiecesEachWithoutPole)
{
    enum Entry { IN_BODY, ALL, TRIM_WITH_SWITCH_63 };
    for (Entry e : {IN_BODY, ALL, TRIM_WITH_SWITCH_63}) {
        SCOPED_TRACE(static_cast<int>(e));
        // gtest has already run SetUp once, so the fixture is torn down first and each entry
        // starts from an undivided face. The last SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
        NewHalfSphere();
        // Rotation 2 pi (> 3 pi / 2): two division parameters.
        double adTol[3] = {0, 0, 0};
        ASSERT_EQ(0, ax_GetTol(adTol));
        int n = -1, r = -1;
        ASSERT_EQ(0, st_IsFace2BeDivided(adTol, m_pFace, 1, &n, &r));
        EXPECT_EQ(2, n);
        // 0 stands for u and follows from the rotprm set in NewHalfSphere.
        EXPECT_EQ(0, r);

        if (e == IN_BODY) {
            ASSERT_EQ(0, ax_AvoidSphereWithPoleInBody(Body()));
        } else if (e == ALL) {
            ASSERT_EQ(0, ax_AvoidSphereWithPoleAll());
        } else {
            ax_SetSwitch(AX_SW_NON_SEAM_SPHERE, 1);
            // The code is kept and checked only after the switch is reset: a failing ASSERT
            // returns from the test at once and would leave the switch on for later tests.
            const int iRc = st_TrimBaseSrfInBody(Body(), 1, 0);
            ax_SetSwitch(AX_SW_NON_SEAM_SPHERE, 0);
            ASSERT_EQ(0, iRc);
        }
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(3u, vFace.size());
        // Checking every piece, about 8.38 in area, also catches an uneven division that the total
        // area alone would hide.
        for (AX_ELEMENT* p : vFace) {
            EXPECT_FALSE(HasPole(p));
            // Each a third of the half sphere.
            EXPECT_NEAR(8.0 * M_PI / 3.0, MeshArea(p), 0.02 * 8.0 * M_PI / 3.0);
        }
        EXPECT_NEAR(8.0 * M_PI, TotalArea(), 0.02 * 8.0 * M_PI);
    }
}

TEST_F(SpherePoleTest, FacesThatMustNotBeTreatedKeepTheirSurface)
{
    // Each case blocks the treatment by one condition alone: the first by the model's flag with
    // create status 0, the second by the create status with the flag left on.
    struct Case {
        const char* acName;
        bool bNoBreak;
        int iCreateStatus;
    } const aCase[] = {
        // Not divided, and more than 3 pi / 2 round: no new sphere either.
        {"division off", true, 0},
        {"create status 3", false, 3},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        NewHalfSphere();
        if (c.bNoBreak) {
            ax_SetFlagToBreakFaceInAvoidingSpherePole(ax_GetModel(), 0);
        }
        ASSERT_EQ(0, ax_SetFaceCreateStatus(m_pFace, c.iCreateStatus));
        // Leaving a face alone counts as success, so the code is 0 and only the surface and the
        // face count show that nothing was done.
        EXPECT_EQ(0, ax_AvoidSphereWithPoleAll());
        const std::vector<AX_ELEMENT*> vFace = Faces();
        ASSERT_EQ(1u, vFace.size());
        EXPECT_TRUE(HasPole(vFace[0]));
        EXPECT_NEAR(8.0 * M_PI, TotalArea(), 0.02 * 8.0 * M_PI);
        // Turns division on again, so that in the next case the create status alone has to keep
        // the face whole.
        ax_SetFlagToBreakFaceInAvoidingSpherePole(ax_GetModel(), 1);
    }
}

TEST_F(SpherePoleTest, ALargeBaseSurfaceIsTrimmedToItsFace)
{
    NewRings({{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
             {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    // Always trim (mode 2).
    ASSERT_EQ(0, st_TrimBaseSrfInBody(Body(), 2, 0));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_pFace, &pz));
    double adMin[2] = {1e9, 1e9}, adMax[2] = {-1e9, -1e9};
    for (int i = 0; i < pz->ucpnt * pz->vcpnt; ++i)
        for (int k = 0; k < 2; ++k) {
            // Control points are stored as four doubles with the weight last, so x and y are
            // divided by it before they are compared with model coordinates.
            const double x = pz->cpnt[4 * i + k] / pz->cpnt[4 * i + 3];
            adMin[k] = std::min(adMin[k], x);
            adMax[k] = std::max(adMax[k], x);
        }
    for (int k = 0; k < 2; ++k) {
        // The face's box (1 .. 3), a margin allowed, far from the plane's 0 .. 10.
        EXPECT_LE(adMin[k], 1.0 + 1e-9) << k;
        // Together the bounds demand that the trimmed surface still covers the face and exceeds it
        // by at most 0.5 on each side.
        EXPECT_GE(adMin[k], 0.5) << k;
        EXPECT_GE(adMax[k], 3.0 - 1e-9) << k;
        EXPECT_LE(adMax[k], 3.5) << k;
    }
    // The face is flat with straight edges, so its mesh has no chord error and the tolerance can
    // be far tighter than on the sphere.
    EXPECT_NEAR(4.0, MeshArea(m_pFace), 1e-6);
}

TEST_F(SpherePoleTest, NullArgumentsAreRefused)
{
    EXPECT_EQ(1, ax_AvoidSphereWithPoleInFace(nullptr));
    EXPECT_EQ(1, ax_AvoidSphereWithPoleInBody(nullptr));
    EXPECT_EQ(1, st_TrimBaseSrfInBody(nullptr, 2, 0));
    // Drops the errors that the refused calls left behind, so that they do not reach the next
    // test.
    erClear();
}

} // namespace
