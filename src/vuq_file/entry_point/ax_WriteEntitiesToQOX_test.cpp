// Writing chosen entities to a neutral file: what the file holds, read back
// into a second model, and a model that is the same afterwards, down to
// the bytes of its own neutral file, whatever the writer did and however
// it ended.
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepListOf;

// What a writer must leave as it found it.
struct ModelState {
    // Text of the model's own neutral file. It is compared as one string, so a change that none of
    // the fields below record still shows.
    std::string strQox;
    // Both are indexed by switch number from 0, so a failed comparison points at the switch that
    // was not put back.
    std::vector<int> vSwitch, vOrgSwitch;
    // Element addresses in list order: a body taken out and put back in another place, or replaced
    // by an equal one, counts as a difference.
    std::vector<AX_ELEMENT*> vBody, vAssembly, vAttribute;
    _AX_BODY* pzCurrent = nullptr;
    // Source system, target system and product id, in this order.
    int32_t aiSystem[3] = {};
    int32_t aiVersion[4] = {};
};

// A model with two cubes: the first, of edge 1, has no instance; the second, of edge 2, sits in
// Sub, which sits in Top. The tests either compare a Picture before and after a writer, or read
// the written file back into a second model and compare counts, points and names. The handles in
// m_zFirst and m_zSecond belong to the first model and are not valid for what ReadBack reads.
class WriteEntitiesTest : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        ax_SwitchWriteAttribute(1);
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
        // Bodies as the kernel makes them (with a component and an
        // occurrence tree), so that instances can place them.
        m_pzBodyA = CubeBody(1.0, &m_zFirst);
        // CubeBody leaves its handles in m_zCube as well, and this second call overwrites them;
        // later code has to use m_zFirst for the first cube.
        m_pzBodyB = CubeBody(2.0, &m_zSecond);
        m_pzModelNote = NewAttribute(m_pzModel, 5, {"model note"});
        m_pzBodyNote = NewAttribute(m_pzBodyA, 5, {"body note"});
        // The note belongs to the body and is also attached to a face, so choosing it as an entity
        // brings in elements it is attached to.
        EXPECT_EQ(0, ax_AttachAttribute(m_zFirst.vFace[0], m_pzBodyNote));
        // The second body is placed by an instance of a sub-assembly,
        // itself placed by an instance of the top assembly.
        const double adUp[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 10};
        // Nine rotation values come first, here the identity, then the translation: (0, 0, 10) for
        // adUp and (5, 0, 0) for this one.
        const double adRight[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0};
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "Top", &m_pzTop));
        ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "Sub", &m_pzSub));
        AX_ELEMENT* pzInstance = nullptr;
        // pzInstance is used for both instances, so each one has to be attached before the next is
        // created.
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, m_pzBodyB, "Placed", adUp, &pzInstance));
        ASSERT_EQ(0, ax_AttachAssemblyInstance(m_pzSub, pzInstance)) << readtest::ErrorText();
        ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, m_pzSub, "SubPlaced", adRight, &pzInstance));
        ASSERT_EQ(0, ax_AttachAssemblyInstance(m_pzTop, pzInstance));
        // Set after the model is built and before its first write, so that write already runs
        // under the values the tests compare.
        SetDistinctSwitches();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBodyA));
        // The model's own file once, so that what writing it changes has
        // happened before the first picture.
        int iRc = -1;
        WriteQoxFile(&iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
    }
    // Also runs after a test that stopped early. The second model is left first, and the
    // assemblies are freed before the base fixture takes the model down, because instances hold
    // their bodies.
    void TearDown() override
    {
        LeaveSecondModel();
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        NeutralFileFixture::TearDown();
    }

    // Switches of the run and of the file header that the writers clear
    // or force.
    static void SetDistinctSwitches()
    {
        // Differs from the version 2, revision 6 that the writers use by default, so a forced
        // version that stays behind is noticed.
        SetVersionSwitches(2, 7);
        // The values set here are not zero, so a switch that a writer clears and does not restore
        // differs from the picture taken before.
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 1);
        ax_SetSwitch(10, 3);
        ax_SetSwitch(150, 2);
        // These two go to the switches of the file header, which Picture reads separately through
        // ax_GetOrgSwitch.
        ax_SetOrgSwitch(20, 4);
        ax_SetOrgSwitch(AX_SW_WRITE_OLD_FILE, 3);
    }

    // Makes a body with a cube of edge d that has one corner at the origin. The handles are copied
    // out because m_zCube holds only the latest cube.
    _AX_BODY* CubeBody(double d, axtest::BrepHandles* pzHandles)
    {
        _AX_BODY* pzBody = ReadBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        m_zCube = axtest::AddCube(zBuilder, {0, 0, 0}, d);
        TypeCubeEdgesAsLines();
        *pzHandles = m_zCube;
        return pzBody;
    }

    // Reads the switches, lists and ids first and writes the model's file last, so this write
    // cannot alter what the same picture records.
    ModelState Picture()
    {
        ModelState z;
        for (int i = 0; i < ax_GetNumSwitch(); ++i) {
            int iValue = 0;
            ax_GetSwitch(i, &iValue);
            z.vSwitch.push_back(iValue);
            ax_GetOrgSwitch(i, &iValue);
            z.vOrgSwitch.push_back(iValue);
        }
        z.vBody = BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
        z.vAssembly = BrepListOf(m_pzModel, AX_LIST_MODEL_ASSEMBLY);
        z.vAttribute = BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE);
        ax_GetCurrentBody(&z.pzCurrent);
        ax_GetModelOrgCadId(m_pzModel, &z.aiSystem[0]);
        ax_GetModelDstCadId(m_pzModel, &z.aiSystem[1]);
        ax_GetModelProductId(m_pzModel, &z.aiSystem[2]);
        ax_GetModelOutputNutFileVer(m_pzModel, &z.aiVersion[0], &z.aiVersion[1], &z.aiVersion[2], &z.aiVersion[3]);
        // Starts as a failure value, so a write that never sets the result does not pass for a
        // success.
        int iRc = -1;
        z.strQox = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        return z;
    }
    // Uses EXPECT throughout, so one run reports each part of the model that was not restored
    // instead of stopping at the first.
    static void ExpectSame(const ModelState& a, const ModelState& b)
    {
        EXPECT_EQ(a.vSwitch, b.vSwitch);
        EXPECT_EQ(a.vOrgSwitch, b.vOrgSwitch) << "the switches of the file header";
        EXPECT_EQ(a.vBody, b.vBody);
        EXPECT_EQ(a.vAssembly, b.vAssembly);
        EXPECT_EQ(a.vAttribute, b.vAttribute);
        EXPECT_EQ(a.pzCurrent, b.pzCurrent);
        // The arrays are copied into vectors because == on plain arrays would compare addresses,
        // not the values.
        EXPECT_EQ(std::vector<int32_t>(a.aiSystem, a.aiSystem + 3), std::vector<int32_t>(b.aiSystem, b.aiSystem + 3))
            << "source, target, product";
        EXPECT_EQ(std::vector<int32_t>(a.aiVersion, a.aiVersion + 4), std::vector<int32_t>(b.aiVersion, b.aiVersion + 4));
        // Relies on two writes of an unchanged model giving the same text.
        EXPECT_EQ(a.strQox, b.strQox) << "the model's own neutral file";
    }

    // The written file read into a second model: its bodies' list counts
    // (vertices ... volumes) and its sorted vertex points.
    struct Written {
        // One entry per body, in the order of the model's body list; the two vectors below have
        // the same length and order.
        std::vector<std::array<int, 7>> vCounts;
        std::vector<std::vector<std::array<double, 3>>> vPoints;
        std::vector<std::string> vName;
    };
    // Collects numbers and strings, not element pointers, so the result stays usable after the
    // second model is left. The checks are EXPECT because ASSERT needs a function returning void,
    // and because the cleanup at the end has to run even when the read fails.
    Written ReadBack(const std::string& strPath)
    {
        Written z;
        EnterSecondModel();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
        for (AX_ELEMENT* p : BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY)) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p));
            z.vCounts.push_back(axtest::BodyCounts(pzBody));
            z.vPoints.push_back(axtest::VertexPoints(pzBody));
            // Zeroed, so a body whose name call writes nothing gives an empty string.
            char ac[80] = {};
            ax_GetBodyName(pzBody, ac);
            z.vName.push_back(ac);
        }
        // The instances read hold their bodies: they go first.
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        LeaveSecondModel();
        return z;
    }

    _AX_BODY* m_pzBodyA = nullptr;
    _AX_BODY* m_pzBodyB = nullptr;
    // Element handles of body A and body B; indices count from 0, so vVertex[6] is the cube's
    // seventh vertex, at (d, d, d).
    axtest::BrepHandles m_zFirst, m_zSecond;
    AX_ELEMENT* m_pzModelNote = nullptr;
    AX_ELEMENT* m_pzBodyNote = nullptr;
    // The test that frees the assemblies sets this and m_pzSub to null, since both would dangle
    // afterwards.
    AX_ELEMENT* m_pzTop = nullptr;
    AX_ELEMENT* m_pzSub = nullptr;
};

// Every writer, succeeding or failing, leaves the model as it was.
TEST_F(WriteEntitiesTest, EveryWriterLeavesTheModelAsItWas)
{
    // The directory does not exist, so the call gets as far as the writer and fails there, with
    // the model already reduced and waiting to be restored.
    const std::string strMissing = m_zDir.File("no-such-directory/out.qox");
    const struct {
        const char* acName;
        // Gets a fresh path. The cases that make the write fail ignore it and use strMissing, so
        // no file may appear at the fresh path.
        std::function<int(const char*)> fnWrite;
        int iExpected;
        const char* acMessage; // a record under the writer with this text, or null
    } azCase[] = {
        {"TwoFaces",
         [&](const char* acPath) {
             AX_ELEMENT* apz[] = {m_zFirst.vFace[0], m_zFirst.vFace[1]};
             return ax_WriteEntitiesToQOX(2, apz, acPath);
         },
         0, nullptr},
        {"PlacedVertexKeepingSwitches",
         [&](const char* acPath) {
             // The vertex lies in the body placed through two instances, with placement and kept
             // switches both on.
             AX_ELEMENT* apz[] = {m_zSecond.vVertex[6]};
             return ax_WriteEntitiesToQOX3(1, apz, acPath, 1, 1);
         },
         0, nullptr},
        {"ModelAttributeEntity",
         [&](const char* acPath) {
             AX_ELEMENT* apz[] = {m_pzModelNote};
             return ax_WriteEntitiesToQOX(1, apz, acPath);
         },
         0, nullptr},
        {"BodyAttributeEntity",
         [&](const char* acPath) {
             AX_ELEMENT* apz[] = {m_pzBodyNote};
             return ax_WriteEntitiesToQOX(1, apz, acPath);
         },
         0, nullptr},
        {"UnsupportedEntityAfterAGoodOne",
         [&](const char* acPath) {
             // The face is accepted first, so the call fails with a copy already made that has to
             // be removed again. An assembly is not among the supported kinds.
             AX_ELEMENT* apz[] = {m_zFirst.vFace[0], m_pzTop};
             return ax_WriteEntitiesToQOX(2, apz, acPath);
         },
         AX_WRITE_ENTITIES_RC_COPY, "This entity is not supported"},
        {"EntityWriteFails",
         [&](const char*) {
             AX_ELEMENT* apz[] = {m_zFirst.vFace[0]};
             return ax_WriteEntitiesToQOX(1, apz, strMissing.c_str());
         },
         AX_WRITE_ENTITIES_RC_WRITE, "ax_WriteQox"},
        {"BodyFacesAndEdges", [&](const char* acPath) { return ax_WriteBodyToQox(m_pzBodyA, acPath); }, 0, nullptr},
        {"BodyFacesAndEdgesWriteFails",
         [&](const char*) { return ax_WriteBodyToQox(m_pzBodyA, strMissing.c_str()); }, AX_WRITE_ENTITIES_RC_WRITE,
         "ax_WriteEntitiesToQOX"},
        {"BodyDataRefusesAssemblies",
         [&](const char* acPath) { return ax_WriteBodyDataToQOX(m_pzBodyA, acPath, 0); },
         AX_WRITE_ENTITIES_RC_ASSEMBLY, "assembly data is not supported new"},
        {"WithAssembly",
         [&](const char* acPath) {
             // One entity from each body, given in the opposite order to the bodies in the model.
             AX_ELEMENT* apz[] = {m_zSecond.vFace[3], m_zFirst.vEdge[0]};
             return ax_WriteEntitiesToQOXWithAssembly(2, apz, acPath);
         },
         0, nullptr},
        {"WithAssemblyWriteFails",
         [&](const char*) {
             AX_ELEMENT* apz[] = {m_zSecond.vFace[3]};
             return ax_WriteEntitiesToQOXWithAssembly(1, apz, strMissing.c_str());
         },
         AX_WRITE_ENTITIES_RC_WRITE, "ax_WriteQox"},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Set again for each case, so a switch one case fails to restore does not carry over into
        // the next comparison.
        SetDistinctSwitches();
        const ModelState zBefore = Picture();
        QrvErrorLogScope zLog;
        const std::string strPath = NewPath();
        EXPECT_EQ(c.iExpected, c.fnWrite(strPath.c_str())) << readtest::ErrorText();
        if (c.acMessage != nullptr) {
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, c.acMessage)) << readtest::ErrorText();
        }
        // Compares two truth values: success needs the file to exist, and failure needs it to be
        // absent.
        EXPECT_EQ(c.iExpected == 0, std::filesystem::exists(strPath)) << "a file only from a write that succeeded";
        // Drops the records of an expected failure, so that an error text printed by the next
        // picture shows only its own trouble.
        erClear();
        ExpectSame(zBefore, Picture());
    }
}

// What the entity writer writes: one body of copies, shared elements once,
// a uv-curve or loop as its face, a shell in a volume as the volume.
TEST_F(WriteEntitiesTest, TheCopiesAreTheOnlyBodyOfTheFile)
{
    const std::array<int, 7> aFace = {4, 4, 1, 1, 1, 0, 0};
    // Two faces have 4 + 4 vertices and edges. The shared edge is copied once with its two ends,
    // which leaves 8 - 2 = 6 vertices and 8 - 1 = 7 edges.
    const std::array<int, 7> aTwoFaces = {6, 7, 2, 2, 2, 0, 0};
    const std::array<int, 7> aEdge = {2, 1, 0, 0, 0, 0, 0};
    AX_ELEMENT* pzLoop = m_zFirst.vLoop[2];
    // Takes the second uv-curve of the loop, so the list must hold at least two; a cube face has
    // four sides.
    AX_ELEMENT* pzUvc = BrepListOf(pzLoop, AX_LIST_LOOP_UVC)[1];
    const struct {
        const char* acName;
        std::vector<AX_ELEMENT*> vEntity;
        std::array<int, 7> aCounts;
    } azCase[] = {
        {"Nothing", {}, {0, 0, 0, 0, 0, 0, 0}},
        {"OneFace", {m_zFirst.vFace[4]}, aFace},
        {"TwoFacesSharingAnEdge", {m_zFirst.vFace[0], m_zFirst.vFace[2]}, aTwoFaces},
        {"ALoopWritesItsFace", {pzLoop}, aFace},
        {"AUvCurveWritesItsFace", {pzUvc}, aFace},
        {"AShellWritesItsVolume", {m_zFirst.vShell[0]}, axtest::CubeCounts()},
        {"AVolumeAndItsFace", {m_zFirst.vVolume[0], m_zFirst.vFace[1]}, axtest::CubeCounts()},
        {"AnEdge", {m_zFirst.vEdge[5]}, aEdge},
        {"AVertexTwice", {m_zFirst.vVertex[0], m_zFirst.vVertex[0]}, {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const std::string strPath = NewPath();
        // For the case Nothing the count is 0 and data() may be null. A null array is an error
        // only together with a count, so the call still succeeds.
        ASSERT_EQ(0, ax_WriteEntitiesToQOX(static_cast<int>(c.vEntity.size()), c.vEntity.data(), strPath.c_str()))
            << readtest::ErrorText();
        const Written z = ReadBack(strPath);
        // The model has two bodies, but the file has just the temporary one, even when no entity
        // was chosen and that body is empty.
        ASSERT_EQ(1u, z.vCounts.size());
        // Repeated choices show up here: a volume with one of its own faces still gives the counts
        // of one cube, and a vertex given twice gives one vertex.
        EXPECT_EQ(c.aCounts, z.vCounts[0]);
    }
}

// The matrices apply from the inner instance outwards: (2, 2, 2) moved up 10 is (2, 2, 12), and
// then 5 to the right is (7, 2, 12).
TEST_F(WriteEntitiesTest, PlacementPutsAnEntityAtItsWorldPosition)
{
    const struct {
        const char* acName;
        AX_ELEMENT* pzVertex;
        int bPlacement;
        // Compared exactly, without a tolerance; the coordinates and translations are small whole
        // numbers, which doubles hold exactly.
        std::array<double, 3> aExpected;
    } azCase[] = {
        // Vertex 7 of the cube of edge 2 is (2, 2, 2); its body is placed
        // 10 up inside a sub-assembly placed 5 to the right.
        {"NestedInstances", m_zSecond.vVertex[6], 1, {7, 2, 12}},
        {"WithoutThePlacementFlag", m_zSecond.vVertex[6], 0, {2, 2, 2}},
        {"ABodyWithoutInstances", m_zFirst.vVertex[6], 1, {1, 1, 1}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        const std::string strPath = NewPath();
        QrvErrorLogScope zLog;
        // The address of the single pointer serves as an array of one entity.
        ASSERT_EQ(0, ax_WriteEntitiesToQOX2(1, &c.pzVertex, strPath.c_str(), c.bPlacement)) << readtest::ErrorText();
        const Written z = ReadBack(strPath);
        ASSERT_EQ(1u, z.vPoints.size());
        EXPECT_EQ((std::vector<std::array<double, 3>>{c.aExpected}), z.vPoints[0]);
    }
}

TEST_F(WriteEntitiesTest, TheAssemblyWriterWritesAStandInForEveryBody)
{
    ASSERT_EQ(0, ax_SetBodyName(m_pzBodyA, "First"));
    ASSERT_EQ(0, ax_SetBodyName(m_pzBodyB, "Second"));
    const std::string strPath = NewPath();
    AX_ELEMENT* apz[] = {m_zSecond.vFace[3]};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteEntitiesToQOXWithAssembly(1, apz, strPath.c_str())) << readtest::ErrorText();
    const Written z = ReadBack(strPath);
    EXPECT_EQ((std::vector<std::string>{"First", "Second"}), z.vName);
    ASSERT_EQ(2u, z.vCounts.size());
    EXPECT_EQ((std::array<int, 7>{0, 0, 0, 0, 0, 0, 0}), z.vCounts[0]) << "a body with no chosen entity is empty";
    EXPECT_EQ((std::array<int, 7>{4, 4, 1, 1, 1, 0, 0}), z.vCounts[1]);
}

TEST_F(WriteEntitiesTest, TheBodyDataWriterWritesTheBodyAsItIs)
{
    // The writer refuses a model with top assemblies, so they go before the call. TearDown frees
    // again and expects 0 with none left.
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
    m_pzTop = m_pzSub = nullptr;
    const std::string strPath = NewPath();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_WriteBodyDataToQOX(m_pzBodyB, strPath.c_str(), 0)) << readtest::ErrorText();
    const Written z = ReadBack(strPath);
    ASSERT_EQ(1u, z.vCounts.size());
    EXPECT_EQ(axtest::CubeCounts(), z.vCounts[0]);
    // The points are those of the original body, unplaced, so the file holds the body's own
    // coordinates as well as its full counts.
    EXPECT_EQ(axtest::VertexPoints(m_pzBodyB), z.vPoints[0]);
}

} // namespace
