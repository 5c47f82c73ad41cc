// Step faces between two horizontal faces built with the kernel's creators:
// one wall where their facing edges lie at one level, an L of two faces
// where they are offset, nothing where the edges do not run side by side.
#include "vuq_simplify/cuboid_approximation/faces_features/KspACStepFaces.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACStepFacesDetail.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using steptest::BodyElement;
using steptest::TakeArray;

// The upper face [0, 2] x [0, 2] at z = 2 and a lower one [x0, x1] x [y0, 2]
// at z = 1, both facing up.
struct StepPair {
    double x0, x1, y0;
};

class StepFacesTest : public steptest::StepFixture {
protected:
    steptest::BuiltBody BuildPair(const StepPair& p)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        steptest::Polyhedron z;
        z.vCorner = {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2},
                     {p.x0, p.y0, 1}, {p.x1, p.y0, 1}, {p.x1, 2, 1}, {p.x0, 2, 1}};
        z.vFace = {{{0, 1, 2, 3}, {}}, {{4, 5, 6, 7}, {}}};
        return steptest::AddPolyhedron(b, z);
    }
    static std::vector<AX_ELEMENT*> Faces(const steptest::BuiltBody& z)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllFaceInBody(BodyElement(z), &n, &apz));
        return TakeArray(n, apz);
    }
    static size_t EdgeCount(const std::vector<AX_ELEMENT*>& vFace)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &n, &apz));
        return TakeArray(n, apz).size();
    }
};

TEST_F(StepFacesTest, FacingEdgesMakeOneWallOrAnL)
{
    struct Case {
        const char* acName;
        StepPair zPair;
        int iRc;
        // Each new face: normal axis, plane coordinate on it, boundary.
        std::vector<std::array<double, 3>> vNew;
        size_t nEdgeAfter;
    };
    const Case aCase[] = {
        // Edges x = 2 above one another: the wall x = 2, 1 high, 2 long.
        {"one level", {2, 4, 0}, 0, {{0, 2, 6}}, 8 + 2},
        // Lower face from x = 3: the upper face carried to x = 3 at z = 2,
        // then the wall x = 3 down to z = 1.
        {"offset", {3, 4, 0}, 0, {{2, 2, 6}, {0, 3, 6}}, 8 + 3 + 2},
        // The lower face's side edges start at y = 0.5: not side by side.
        {"short", {2, 4, 0.5}, 0, {}, 8},
    };
    // The faces of the approximated body belong to no shell until the
    // closing: the step faces were refused there ("ax_GetTFaceShell").
    for (const Case& c : aCase)
        for (const bool bInShell : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.acName << (bInShell ? " in a shell" : " in no shell"));
            const steptest::BuiltBody z = BuildPair(c.zPair);
            AX_ELEMENT* const apzFace[2] = {z.Face(0), z.Face(1)};
            if (!bInShell)
                for (AX_ELEMENT* pzFace : apzFace) {
                    AX_ELEMENT* pzTFace = nullptr;
                    ASSERT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
                    ASSERT_EQ(0, ax_deltfc(pzTFace));
                }
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iRc, st_AddStepFaceBetweenFaces(BodyElement(z), apzFace, 1, 2));
            EXPECT_EQ(0, QrvErrorLogScope::Count());
            std::vector<AX_ELEMENT*> vFace = Faces(z);
            ASSERT_EQ(2 + c.vNew.size(), vFace.size());
            EXPECT_EQ(c.nEdgeAfter, EdgeCount(vFace));
            vFace.erase(std::remove_if(vFace.begin(), vFace.end(),
                                       [&](AX_ELEMENT* p) { return p == apzFace[0] || p == apzFace[1]; }),
                        vFace.end());
            // The new faces in the order made: by id.
            for (size_t i = 0; i < c.vNew.size(); ++i) {
                int eAxis = -1;
                double adOrigin[3] = {};
                ASSERT_EQ(0, GetFacePlaneDataFromNbf(vFace[i], &eAxis, nullptr, adOrigin)) << i;
                EXPECT_EQ(static_cast<int>(c.vNew[i][0]), eAxis) << i;
                EXPECT_NEAR(c.vNew[i][1], adOrigin[eAxis], 1e-9) << i;
                EXPECT_NEAR(c.vNew[i][2], st_CalcSFaceBoundaryLength(vFace[i]), 1e-9) << i;
            }
        }
}

TEST_F(StepFacesTest, SVertexWithoutFacesInTheApproximatedBodyIsLeftAlone)
{
    axtest::BrepBodyBuilder b = NewBuilder();
    const steptest::SteppedBlock z = steptest::AddSteppedBlock(b);
    steptest::BuildSbrep(z);
    int nSVertex = 0;
    AX_ELEMENT** apzSVertex = nullptr;
    ASSERT_EQ(0, ax_GetBodyAllSVertex(BodyElement(z), &nSVertex, &apzSVertex));
    const std::vector<AX_ELEMENT*> vSVertex = TakeArray(nSVertex, apzSVertex);
    ASSERT_FALSE(vSVertex.empty());
    const size_t nFace = Faces(z).size();
    QrvErrorLogScope zLog;
    for (AX_ELEMENT* pzSVertex : vSVertex)
        EXPECT_EQ(0, st_AddStepFaceConnectingStepFaceOfSEdge(pzSVertex, BodyElement(z)));
    EXPECT_EQ(nFace, Faces(z).size());
    EXPECT_EQ(99, st_AddStepFaceConnectingStepFaceOfSEdge(vSVertex[0], nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_AddStepFaceConnectingStepFaceOfSEdge", ""));
}

} // namespace
