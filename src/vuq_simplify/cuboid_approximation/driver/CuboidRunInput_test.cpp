// What whole cuboid approximation runs do to their input: whatever a run
// does to it, the input stays one closed, consistently oriented body on its
// own surfaces; a refused run leaves it as it was.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_simplify/cuboid_approximation/driver/CuboidRunPartsTestSupport.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cuboidinput {

using cuboidrun::ElementOf;
using cuboidrun::P3;

SP_APPROXIMATE_CUBOID_OPTION Options(bool bSheetMetal, double dTolDeviation, bool bHandleFillet = false)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dParamA = 1.0;
    z.m_dParamB = std::min(0.5, dTolDeviation);
    z.m_bHandleFillet = bHandleFillet ? 1 : 0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// The state of a body that a run must keep or restore: its counts of
// vertices, edges, faces, shells, volumes and attributes, its free edges,
// the edges whose two uses run the same way or that have more than two, and
// its vertex coordinates in order.
struct BodyState {
    std::array<size_t, 6> anCount{};
    int nFree = 0;
    int nSameWay = 0;
    int nManyUse = 0;
    std::vector<P3> vVertex;

    bool operator==(const BodyState& o) const
    {
        return anCount == o.anCount && nFree == o.nFree && nSameWay == o.nSameWay && nManyUse == o.nManyUse &&
               vVertex == o.vVertex;
    }
};

std::ostream& operator<<(std::ostream& os, const BodyState& z)
{
    return os << "V" << z.anCount[0] << " E" << z.anCount[1] << " F" << z.anCount[2] << " shells " << z.anCount[3]
              << " volumes " << z.anCount[4] << " attributes " << z.anCount[5] << " free " << z.nFree
              << " same-way " << z.nSameWay << " many-use " << z.nManyUse;
}

// The way a uv-curve runs its edge in the shell: its own flag, turned
// with the face when the shell uses the face reversed.
int UseDirection(AX_ELEMENT* pzUvc)
{
    int iFlag = 0, bHasUse = 0, iFaceDir = 1;
    AX_ELEMENT* pzFace = nullptr;
    EXPECT_EQ(0, ax_GetUvcDirectionFlag(pzUvc, &iFlag));
    EXPECT_EQ(0, ax_GetUvcFace(pzUvc, &pzFace));
    EXPECT_EQ(0, ax_GetFaceDirectionInShell(pzFace, &bHasUse, &iFaceDir));
    return (iFlag < 0 ? -1 : 1) * (iFaceDir < 0 ? -1 : 1);
}

BodyState StateOf(_AX_BODY* pzBody)
{
    BodyState z;
    AX_ELEMENT* const pz = ElementOf(pzBody);
    const int aiList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,   AX_LIST_BODY_FACE,
                          AX_LIST_BODY_SHELL,  AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE};
    for (size_t i = 0; i < z.anCount.size(); ++i)
        z.anCount[i] = axtest::BrepListOf(pz, aiList[i]).size();
    for (AX_ELEMENT* pzVertex : axtest::BrepListOf(pz, AX_LIST_BODY_VERTEX)) {
        P3 p{};
        EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, p.data()));
        z.vVertex.push_back(p);
    }
    std::sort(z.vVertex.begin(), z.vVertex.end());
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pz, AX_LIST_BODY_EDGE)) {
        const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC);
        if (vUvc.size() == 1)
            ++z.nFree;
        if (vUvc.size() > 2)
            ++z.nManyUse;
        if (vUvc.size() != 2)
            continue;
        if (UseDirection(vUvc[0]) == UseDirection(vUvc[1]))
            ++z.nSameWay;
    }
    return z;
}

// The volume of the body's meshes: the same surfaces enclose the same
// volume however their faces are divided. NaN when there is not one volume.
double VolumeOf(_AX_BODY* pzBody) { return cuboidrun::EnclosedVolume(pzBody); }

class CuboidRunInputTest : public steptest::StepFixture {
protected:
    void TearDown() override
    {
        meshtest::ReleaseMeshes(m_pzModel);
        StepFixture::TearDown();
    }
};

// A slim cylinder about z of radius r on [0, h], its caps spanning r.
void AddRod(axtest::BrepBodyBuilder& b, double r, double h)
{
    using namespace steptest::shaftdetail;
    vuq::KelBrepFactory f;
    AX_ELEMENT* const pzShell = f.CreateShell(b.AddVolume(), nullptr);
    const Cylinder c = rhdisc::AddWall(f, pzShell, r, 0, h, false);
    AddPlaneFace(f, pzShell, h, r, true, CircleUse(c.apzCircle[1], -c.aiSense[1], r, r, true), nullptr);
    AddPlaneFace(f, pzShell, 0, r, false, CircleUse(c.apzCircle[0], -c.aiSense[0], r, r, false), nullptr);
}

struct InputCase {
    const char* acName;
    std::function<void(axtest::BrepBodyBuilder&)> fBuild;
    bool bSheetMetal;
    double dTolDeviation;
};

// Whatever the run answers, its input is one closed, consistently oriented
// body enclosing the volume it enclosed; a refused run leaves it with the
// counts it had.
TEST_F(CuboidRunInputTest, ARunLeavesItsInputClosedAndOnItsSurfaces)
{
    const InputCase aCase[] = {
        {"rod of radius 0.1 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, false, 0.05},
        {"rod of radius 0.1 at 0.05, sheet metal", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.1, 2.0); }, true,
         0.05},
        {"rod of radius 0.15 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.15, 2.0); }, false, 0.05},
        {"rod of radius 0.2 at 0.05", [](axtest::BrepBodyBuilder& b) { AddRod(b, 0.2, 2.0); }, false, 0.05},
        {"disc with a hole of radius 0.1 at 0.1",
         [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.1, 0.0); },
         false, 0.1},
        {"disc with a hole of radius 0.15 at 0.1",
         [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.15, 0.0); },
         false, 0.1},
        {"disc with a hole of radius 0.1 at 0.1, sheet metal",
         [](axtest::BrepBodyBuilder& b) { rhdisc::AddDisc(b, ElementOf(b.Body()), rhdisc::Kind::Through, 0.1, 0.0); },
         true, 0.1},
    };
    for (const InputCase& c : aCase) {
        SCOPED_TRACE(c.acName);
        axtest::BrepBodyBuilder b = NewBuilder();
        c.fBuild(b);
        _AX_BODY* const pzBody = b.Body();
        const BodyState zBefore = StateOf(pzBody);
        ASSERT_EQ(0, zBefore.nFree);
        ASSERT_EQ(0, zBefore.nSameWay);
        const double dVolume = VolumeOf(pzBody);
        ASSERT_FALSE(std::isnan(dVolume));
        const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.bSheetMetal, c.dTolDeviation);
        _AX_BODY* pzOut = nullptr;
        const int iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
        EXPECT_EQ(nBody + (iRc == 0 ? 1 : 0), axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
        const BodyState zAfter = StateOf(pzBody);
        EXPECT_EQ(0, zAfter.nFree);
        EXPECT_EQ(0, zAfter.nSameWay);
        EXPECT_EQ(0, zAfter.nManyUse);
        EXPECT_EQ(zBefore.anCount[3], zAfter.anCount[3]) << "shells of the input";
        // Meshed afresh: the same surfaces divided otherwise mesh alike to
        // well within this.
        EXPECT_NEAR(dVolume, VolumeOf(pzBody), 1e-3 * dVolume);
        if (iRc != 0) {
            EXPECT_EQ(99, iRc);
            EXPECT_EQ(zBefore, zAfter) << "a refused run leaves its input as it was";
            continue;
        }
        ASSERT_NE(nullptr, pzOut);
        const BodyState zResult = StateOf(pzOut);
        EXPECT_EQ(0, zResult.nFree);
        EXPECT_EQ(0, zResult.nSameWay);
        EXPECT_EQ(1u, zResult.anCount[3]) << "shells of the result";
    }
}

} // namespace cuboidinput
