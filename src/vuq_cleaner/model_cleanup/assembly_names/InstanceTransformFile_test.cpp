// Unscaling and mirror copying of a version-2 model, then the model written
// as a neutral file and read back: the world of the file is the world the
// steps kept, with right-handed rigid placements only.
#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyMirrorInstance.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UnScalePart.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyMirrorInstance.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_UnScalePart.h"

#include "vuq_access/model_data/ax_BodyData.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

// Runs unscaling and mirror copying on a small nested assembly and checks that neither the steps
// nor a write and read change where the bodies lie. Both tests build the same structure, one from
// elements and one from occurrence trees. They measure it, run the steps and measure again, then
// write the file and read it into a second model for a third measurement.
class TransformFileTest : public nftest::NeutralFileFixture {
protected:
    void TearDown() override
    {
        // The trees go before the model session that holds them, and the
        // first model's assemblies before the model.
        m_vzKeep.clear();
        LeaveSecondModel();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        NeutralFileFixture::TearDown();
    }
    static AX_ELEMENT* Instance(AX_ELEMENT* pzContent, const Matrix44& m)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, pzContent, nullptr, nullptr, &pz));
        EXPECT_EQ(0, ax_SetInstanceMatrix44(pz, m.data()));
        return pz;
    }
    // Ids count up from 1 within a test, so no two assemblies made here share one, whether or not
    // anything shows them yet.
    AX_ELEMENT* AssemblyOf(const char* acName, std::vector<AX_ELEMENT*> vpzInstance)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAssembly(++m_nAssemblyId, static_cast<int32_t>(vpzInstance.size()), vpzInstance.data(),
                                       acName, &pz));
        return pz;
    }
    int32_t m_nAssemblyId = 0;
    QrvErrorLogScope m_zLog;

    // The comp rep joins the component's scope before the occurrence tree is created over it.
    // m_vzKeep holds a reference to the tree for the time it is neither attached nor shown.
    mox::KxmOccTreePtr AssemblyTree()
    {
        const mox::KxmComponentPtr pzComp = m_pzSession->GetModel()->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        m_vzKeep.push_back(pzComp->CreateOccTree(pzRep));
        return m_vzKeep.back();
    }
    // A cube part with the units a read body gets.
    mox::KxmOccTreePtr CubeTree(double d)
    {
        _AX_BODY* pzBody = NewCubeBody(d);
        EXPECT_EQ(0, ax_SetBodyOrgUnit(pzBody, 1.0));
        EXPECT_EQ(0, ax_SetBodyUnit(pzBody, 1.0));
        EXPECT_EQ(0, ax_SetBodyWeightUnit(pzBody, 1.0));
        mox::KxmCompRepPtr pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        m_vzKeep.push_back(pzRep->GetOwnerComponent()->GetFirstOccTree());
        return m_vzKeep.back();
    }
    // Detaching keeps the child from also counting as a top tree, which would add its bodies to
    // the world a second time. A tree may be shown repeatedly, as pzSub is; every call adds one
    // more occurrence instance with its own matrix.
    void Show(const mox::KxmOccTreePtr& pzParent, const mox::KxmOccTreePtr& pzChild, const Matrix44& m)
    {
        m_pzSession->GetModel()->DetachOccTree(pzChild);
        pzParent->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzChild)->SetTransformationProperty("$Xform",
                                                                                                           m.data());
    }
    std::vector<mox::KxmOccTreePtr> m_vzKeep;
};

TEST_F(TransformFileTest, TheFileOfTheRepairedModelReadsBackToTheSameWorld)
{
    AX_ELEMENT* pzA = reinterpret_cast<AX_ELEMENT*>(NewCubeBody(1.0));
    AX_ELEMENT* pzB = reinterpret_cast<AX_ELEMENT*>(NewCubeBody(0.5));
    AX_ELEMENT* pzSub = AssemblyOf("sub", {Instance(pzA, Placement(0.5, 1, false, 0, 1, 0)),
                                           Instance(pzB, Placement(0.2, 2, true, 0, 0, 1))});
    // Scales and mirrors multiply along a path: the 0.5 cube has scale 2 and a mirror in sub, so
    // it reaches the world at scale 2 mirrored through the first instance and at scale 4
    // unmirrored through the second. The other cube is met at 1, at 2 mirrored and at 3, so one
    // body needs several shapes.
    AssemblyOf("top", {Instance(pzSub, Placement(0.3, 1, false, 1, 2, 3)),
                       Instance(pzSub, Placement(1.1, 2, true, 10, 0, 0)), Instance(pzA, Placement(0, 3, false, 0, 5, 0))});
    const std::vector<WorldBody> vBefore = WorldOfQox2();
    // Two instances of sub with two bodies each, plus the cube placed directly: 2 * 2 + 1.
    ASSERT_EQ(5u, vBefore.size());
    ASSERT_EQ(0, ax_UnScalePart()) << ErrorStackText();
    ASSERT_EQ(0, ax_CopyMirrorInstance()) << ErrorStackText();
    std::vector<double> vDet;
    ExpectSameWorld(vBefore, WorldOfQox2(&vDet));
    for (double d : vDet)
        EXPECT_NEAR(1.0, d, 1e-9) << "rigid and right-handed";

    // One determinant is stored per instance and path, so an instance in a shared assembly counts
    // once for each way to it.
    const size_t nInstance = vDet.size();
    SetVersionSwitches(2, 7);
    int iRc = -1;
    std::string strPath;
    const std::string strFile = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << ErrorStackText();
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << ErrorStackText();
    // The walk appends, so leftovers would double the count compared below.
    vDet.clear();
    ExpectSameWorld(vBefore, WorldOfQox2(&vDet));
    EXPECT_EQ(nInstance, vDet.size()) << "every instance read back";
    for (double d : vDet)
        EXPECT_NEAR(1.0, d, 1e-9);
    int iRc2 = -1;
    EXPECT_EQ(strFile, WriteQoxFile(&iRc2)) << "written again, the same bytes";
    EXPECT_EQ(0, iRc2);
}

TEST_F(TransformFileTest, TheFormat3PackageOfTheRepairedModelReadsBackToTheSameWorld)
{
    const mox::KxmOccTreePtr pzTop = AssemblyTree(), pzSub = AssemblyTree();
    const mox::KxmOccTreePtr pzA = CubeTree(1.0), pzB = CubeTree(0.5);
    Show(pzSub, pzA, Placement(0.5, 1, false, 0, 1, 0));
    Show(pzSub, pzB, Placement(0.2, 2, true, 0, 0, 1));
    Show(pzTop, pzSub, Placement(0.3, 1, false, 1, 2, 3));
    Show(pzTop, pzSub, Placement(1.1, 2, true, 10, 0, 0));
    Show(pzTop, pzA, Placement(0, 3, false, 0, 5, 0));
    // Only the outer tree is attached; the rest is reached through it. This walk also records the
    // determinant of the top instance, which the version-2 walk has no counterpart for.
    m_pzSession->GetModel()->AttachOccTree(pzTop);
    const std::vector<WorldBody> vBefore = WorldOfQox3(m_pzSession);
    ASSERT_EQ(5u, vBefore.size());
    ASSERT_EQ(0, q3_UnScalePart()) << ErrorStackText();
    ASSERT_EQ(0, q3_CopyMirrorInstance()) << ErrorStackText();
    std::vector<double> vDet;
    ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession, &vDet));
    for (double d : vDet)
        EXPECT_NEAR(1.0, d, 1e-9) << "rigid and right-handed";
    const size_t nInstance = vDet.size();

    // The package names the systems of the fixture's CAD ids.
    ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    SetVersionSwitches(3, 2);
    int iRc = -1;
    std::string strPath;
    WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << ErrorStackText();
    EnterSecondModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << ErrorStackText();
    vDet.clear();
    // The second session has to be named here: m_pzSession belongs to the source model, which
    // would match itself whatever the file contained.
    ExpectSameWorld(vBefore, WorldOfQox3(m_pzSecondSession, &vDet));
    EXPECT_EQ(nInstance, vDet.size()) << "every instance read back";
    for (double d : vDet)
        EXPECT_NEAR(1.0, d, 1e-9);
}

} // namespace
