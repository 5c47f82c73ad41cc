// The bodyform and modelform rows: the switch settings that open each gate
// and those beside it that keep it closed, the line shown, the operation
// reached (a placeholder by its record, a real one by its result and the
// unchanged clean cube), the version-2 guard of the structure steps, and a
// bodyform run that deletes its body.
#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;
using Switches = std::vector<std::pair<int, int>>;

struct RowCase {
    const char* acStep;
    bool bAlways;             // acts with every switch 0
    std::vector<Switches> vClosed; // settings beside the gate
    Switches vOpen;           // a setting that opens it
    std::vector<const char*> vLine; // the lines shown, each once
    int iBody;                // result for the cube's body (a modelform step: the model)
    int iModel;               // result for the whole model
    std::vector<const char*> vCallee; // records that show the operations reached
    bool bKeepsCube = true;   // false: the step names the cube's volume
};

// Bodyform steps run for the body and the model; modelform steps ignore
// the target.
const RowCase g_azRow[] = {
    {"Exec_CnvBodyGroupToBodyAll", false, {}, {{119, 1}}, {"Converting BodyGroup to Body!!"}, 0, 0, {}},
    {"Exec_RemoveNonSolidElementAll", false, {}, {{134, 2}},
     {"Removing all the elements not belonging to closed volume!!"}, 0, 0, {}},
    {"Exec_CnvVolumeToBodyAll1", false, {{{133, 1}, {275, 1}}, {{275, 1}}}, {{133, 1}},
     {"Separating volume to body!!"}, 0, 0, {}},
    {"Exec_ConvertAttributeMap", false, {}, {{175, 1}}, {"Converting system / user Attribute keys!!"}, 0, 0, {}},
    {"Exec_ConvertAttributeMap", false, {}, {{175, 1}, {275, 1}}, {"Converting system / user Attribute keys!!"}, 0, 0,
     {}},
    {"Exec_SeparateWireFrameAll", false, {}, {{104, 1}}, {"Separating WF and point groups!!"}, 0, 0, {}},
    {"Exec_SeparateWireFrameAll", false, {}, {{104, 1}, {275, 1}}, {"Separating WF and point groups!!"}, 0, 0, {}},
    {"Exec_stmncv2", false, {{{68, 1}}, {{68, 2}, {133, 1}}, {{133, 1}, {104, 1}}}, {{68, 1}, {104, 1}},
     {"Updating shortest curve length!!"}, 0, 0, {}, false},
    {"Exec_stmncv2", false, {}, {{68, 1}, {133, 1}}, {"Updating shortest curve length!!"}, 0, 0, {}, false},
    {"Exec_CleanVolAndShell", true, {}, {}, {"Removing empty volume and shell!!"}, 0, 0, {}},
    {"Exec_RemoveEmptyBody", false, {}, {{147, 1}}, {"Removing all empty bodies!!"}, 0, 0, {}},
    {"Exec_RemoveEmptyBody", false, {}, {{147, 6}}, {"Removing all empty bodies!!"}, 0, 0, {}},
    {"Exec_RemoveEmptyBody", false, {}, {{147, 1}, {275, 1}}, {"Removing all empty bodies!!"}, 0, 0, {}},
    {"Exec_ApproximateModelAxisColor", false, {}, {{109, 1}}, {"Approximating axis color in model!!"}, 0, 0, {}},
    {"Exec_UpdateShortestCrvLength", false, {{{68, 2}}}, {{68, 1}}, {"Updating shortest curve length in model!!"},
     0, 0, {}, false},
    {"Exec_UpdateShortestCrvLength", false, {}, {{71, 1}}, {"Updating shortest curve length in model!!"}, 0, 0,
     {}, false},
    {"Exec_BreakModelNoteHierarchy", false, {}, {{88, 1}}, {"Breaking model and assembly note hierarchy!!"}, 0, 0,
     {}},
    {"Exec_RemoveModelIsoGroup", false, {}, {{106, 1}}, {"Removing Isolated Groups in model!!"}, 0, 0, {}},
    {"Exec_RemoveModelAttribute", false, {}, {{136, 1}}, {"Removing Model Notes!!"}, 0, 0, {}},
    {"Exec_RemoveModelAttribute", false, {}, {{135, 1}, {310, 1}}, {"Removing Model BodyGroup!!", "Removing axes!!"},
     0, 0, {}},
    {"Exec_ConvertModelAttributeMap", false, {}, {{175, 1}}, {"Converting model system / user Attribute keys!!"}, 0,
     0, {}},
    // Without a map file the format-3 form refuses with 1.
    {"Exec_ConvertModelAttributeMap", false, {}, {{175, 1}, {275, 1}},
     {"Converting model system / user Attribute keys!!"}, 1, 1, {}},
    {"Exec_RemoveEmptyInsAndAsm", false, {}, {{134, 1}}, {"Removing unused assembly and instance!!"}, 0, 0, {}},
    {"Exec_RemoveEmptyInsAndAsm", false, {}, {{147, 1}, {275, 1}}, {"Removing unused assembly and instance!!"}, 0,
     0, {}},
    {"Exec_CnvVolumeToBodyAll2", false, {{{133, 1}}, {{275, 1}}}, {{133, 1}, {275, 1}},
     {"Separating volume to body!!"}, 0, 0, {}},
    {"Exec_CleanModelTopOccInst", false, {}, {{238, 1}}, {"Cleaning model top occ instances!!"}, 0, 0, {}},
    {"Exec_CreateLowestAssembly", false, {}, {{131, 1}}, {"Creating lowest assemblies!!"}, 0, 0, {}},
    // Without assemblies there is nothing to break.
    {"Exec_MakeAllAssemblyFlat", false, {}, {{74, 1}}, {"Breaking assembly structure!!"}, 0, 0, {}},
    {"Exec_CopyMirrorInstance", false, {}, {{121, 1}}, {"Copying mirrored Instances!!"}, 0, 0, {}},
    {"Exec_CopyMirrorInstance", false, {}, {{121, 1}, {275, 1}}, {"Copying mirrored Instances!!"}, 0, 0, {}},
    {"Exec_UnScalePart", false, {}, {{166, 1}}, {"Unscaling part!!"}, 0, 0, {}},
    {"Exec_UnScalePart", false, {}, {{166, 1}, {275, 1}}, {"Unscaling part!!"}, 0, 0, {}},
    {"Exec_MakeMatrixOrthogonal", true, {}, {}, {}, 0, 0, {}},
    {"Exec_MakeMatrixOrthogonal", true, {}, {{275, 1}}, {}, 0, 0, {}},
    {"Exec_MakeComponentPerOccTree", false, {}, {{275, 1}}, {}, 0, 0, {}},
    {"Exec_RemoveUnneededProperty", true, {}, {}, {}, 0, 0, {}},
    {"Exec_ChoosePartName2", false, {{{143, 1}}}, {{143, 2}}, {"Copying name from volume to body!!"}, 0, 0, {}},
    {"Exec_ChoosePartName1", false, {{{143, 2}}, {{143, 1}, {74, 4}}}, {{143, 1}, {74, 1}},
     {"Copying name from body to volume!!"}, 0, 0, {}, false},
    {"Exec_ChoosePartName1", false, {}, {{143, 1}, {275, 1}}, {"Copying name from body to volume!!"}, 0, 0, {},
     false},
    {"Exec_ReplaceObjectName", false, {}, {{186, 11}}, {"Replacing object name, part name and part number!!"}, 0, 0,
     {}},
    {"Exec_ReplaceObjectName", false, {}, {{184, 1}, {275, 1}}, {"Replacing object name, part name and part number!!"},
     0, 0, {}},
    {"Exec_AvoidProhibitedNameOnWindows", false, {}, {{231, 1}}, {"Avoid Prohibited Name on Windows!!"}, 0, 0, {}},
    {"Exec_AvoidProhibitedNameOnWindows", false, {}, {{231, 7}, {275, 1}}, {"Avoid Prohibited Name on Windows!!"}, 0,
     0, {}},
    {"Exec_AvoidNamelessObject", false, {}, {{132, 2}}, {"Avoid Nameless Object!!"}, 0, 0, {}},
    {"Exec_AvoidNamelessObject", false, {}, {{132, 2}, {275, 1}}, {"Avoid Nameless Object!!"}, 0, 0, {}},
    // One body alone is under one top already, in either form.
    {"Exec_CreateOneTopAssembly", false, {}, {{98, 1}}, {"Putting all elements under top assembly!!"}, 0, 0, {}},
    {"Exec_CreateOneTopAssembly", false, {}, {{98, 1}, {275, 1}}, {"Putting all elements under top assembly!!"}, 0,
     0, {}},
    {"Exec_CreateOneTopAssembly", false, {}, {{98, 3}}, {"Putting all elements under top assembly!!"}, 0, 0, {}},
    {"Exec_AvoidSameNameObject", false, {}, {{138, 1}}, {"Avoid Same Name Object!!"}, 0, 0, {}},
    {"Exec_AvoidSameNameObject", false, {}, {{138, 1}, {275, 1}}, {"Avoid Same Name Object!!"}, 0, 0, {}},
};

class BodyModelFormRowTest : public HealStepFixture {
protected:
    // The step for the body, then for the model: the lines shown, and
    // the results with the records left or printed.
    struct Run {
        std::vector<std::string> vBodyLine, vModelLine;
        int iBody = -1, iModel = -1;
        std::vector<bool> vbCallee;
    };
    Run RunBoth(const char* acStep, const std::vector<const char*>& vCallee)
    {
        Run z;
        z.vBodyLine = Shown([&] { RunStep(acStep, false); });
        z.vModelLine = Shown([&] { RunStep(acStep, true); });
        erClear();
        QrvErrorLogScope zLog;
        // The back-conversion of the guard prints and empties the stack.
        QrvPrintedErrors zPrinted;
        z.iBody = RunStep(acStep, false);
        z.iModel = RunStep(acStep, true);
        for (const char* ac : vCallee)
            z.vbCallee.push_back(QrvErrorLogScope::HasName(ac) || zPrinted.Has(std::string(" ") + ac + " "));
        erClear();
        return z;
    }
};

TEST_F(BodyModelFormRowTest, GatesLinesAndOperationsOfEveryRow)
{
    for (const RowCase& c : g_azRow) {
        SCOPED_TRACE(std::string(c.acStep) + " " + std::to_string(c.vOpen.empty() ? 0 : c.vOpen[0].first));
        ASSERT_NE(nullptr, st_FindHealStep(c.acStep));
        const BrepArchiveBytes vClean = Archive();
        ax_ClearAllSwitch();
        if (!c.bAlways) {
            std::vector<Switches> vClosed = c.vClosed;
            vClosed.push_back({});
            for (const Switches& v : vClosed) {
                ax_ClearAllSwitch();
                SetSwitches(v);
                const Run z = RunBoth(c.acStep, {});
                EXPECT_TRUE(z.vBodyLine.empty() && z.vModelLine.empty()) << v.size() << " switches set";
                EXPECT_EQ(0, z.iBody);
                EXPECT_EQ(0, z.iModel);
            }
        }
        ax_ClearAllSwitch();
        SetSwitches(c.vOpen);
        const Run z = RunBoth(c.acStep, c.vCallee);
        for (const char* acLine : c.vLine) {
            EXPECT_TRUE(ShownOnce(z.vBodyLine, acLine)) << acLine;
            EXPECT_TRUE(ShownOnce(z.vModelLine, acLine)) << acLine;
        }
        if (c.vLine.empty()) {
            EXPECT_TRUE(z.vBodyLine.empty());
            EXPECT_TRUE(z.vModelLine.empty());
        }
        EXPECT_EQ(c.iBody, z.iBody);
        EXPECT_EQ(c.iModel, z.iModel);
        for (size_t i = 0; i < c.vCallee.size(); ++i)
            EXPECT_TRUE(z.vbCallee[i]) << c.vCallee[i] << " reached";
        if (c.bKeepsCube) {
            EXPECT_TRUE(vClean == Archive()) << "the clean cube stays as it was";
        }
        ax_ClearAllSwitch();
    }
}

// Mode 4 names the volumes from the body first, then combines every body
// into a new one: the cube's body is gone afterwards, so this runs on its
// own model.
TEST_F(BodyModelFormRowTest, OneBodyFlatteningNamesThePartsFirst)
{
    SetSwitches({{74, 4}, {143, 1}});
    const std::vector<std::string> vLine = Shown([&] { EXPECT_EQ(0, RunStep("Exec_MakeAllAssemblyFlat", true)); });
    ASSERT_EQ(2u, vLine.size());
    EXPECT_NE(std::string::npos, vLine[0].find("Copying name from body to volume!!"));
    EXPECT_NE(std::string::npos, vLine[1].find("Breaking assembly structure!!"));
    int nBody = 0;
    AX_ELEMENT** apBody = nullptr;
    ASSERT_EQ(0, ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, &nBody, &apBody));
    void* pv = apBody;
    ax_free(&pv);
    EXPECT_EQ(1, nBody);
    m_pzBody = nullptr;
}

// Part names go from the body to the cube's volume (modelform 17) and back
// (modelform 16).
TEST_F(BodyModelFormRowTest, PartNameStepsNameTheCubesVolumeAndBody)
{
    ASSERT_EQ(0, ax_SetBodyName(m_pzBody, "cube"));
    SetSwitches({{143, 1}});
    ASSERT_EQ(0, RunStep("Exec_ChoosePartName1", true));
    char ac[80] = {0};
    ASSERT_EQ(0, ax_GetVolName(m_zCube.vVolume.at(0), ac));
    EXPECT_STREQ("cube", ac);
    ASSERT_EQ(0, ax_SetVolName(m_zCube.vVolume[0], "vol"));
    SetSwitches({{143, 2}});
    ASSERT_EQ(0, RunStep("Exec_ChoosePartName2", true));
    ASSERT_EQ(0, ax_GetBodyName(m_pzBody, ac));
    EXPECT_STREQ("vol", ac);
}

// A structure step under switch 275 sees the version-2 forms: the guard's
// warning after the step's line, each once, and the operation run.
TEST_F(BodyModelFormRowTest, StructureStepsRunInsideTheVersion2Guard)
{
    SetSwitches({{106, 1}, {275, 1}});
    const Run z = RunBoth("Exec_RemoveModelIsoGroup", {});
    EXPECT_TRUE(ShownOnce(z.vModelLine, "Removing Isolated Groups in model!!"));
    EXPECT_TRUE(ShownOnce(z.vModelLine, "Warning: Converted to QOX2 for REMOVE_ISO_GROUP"));
    ASSERT_EQ(2u, z.vModelLine.size());
    EXPECT_NE(std::string::npos, z.vModelLine[0].find("Removing Isolated Groups in model!!"));
    EXPECT_EQ(0, z.iModel);
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
}

// The guard's first conversion fails on a top tree whose part has no
// representation: the step returns 99 under its own name, and the status
// and the warning are each shown once.
TEST_F(BodyModelFormRowTest, AFailedGuardConversionGivesNinetyNineUnderTheStepsName)
{
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
    const mox::KxmSmartPtr<mox::KxmComponent> pzComp = pzSession->GetModel()->CreateComponent(3);
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep =
        mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
    pzComp->GetComponentScope()->AddRepresentation(pzRep);
    const mox::KxmSmartPtr<mox::KxmOccTree> pzBroken = pzComp->CreateOccTree(pzRep);
    pzBroken->GetRootOccurrence()->SetRepresentation(static_cast<mox::KxmCompRep*>(nullptr));
    pzSession->GetModel()->AttachOccTree(pzBroken);
    const std::pair<const char*, int> azStep[] = {{"Exec_RemoveModelIsoGroup", 106},
                                                  {"Exec_CnvBodyGroupToBodyAll", 119},
                                                  {"Exec_RemoveNonSolidElementAll", 134},
                                                  {"Exec_CreateLowestAssembly", 131}};
    for (const auto& c : azStep) {
        SCOPED_TRACE(c.first);
        ax_ClearAllSwitch();
        SetSwitches({{c.second, 1}, {275, 1}});
        const std::vector<std::string> vLine = Shown([&] { RunStep(c.first, true); });
        ASSERT_EQ(2u, vLine.size());
        EXPECT_EQ(0u, vLine[1].rfind("Warning: Converted to QOX2 for ", 0));
        erClear();
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, RunStep(c.first, true));
        EXPECT_TRUE(QrvErrorLogScope::HasName(c.first));
        EXPECT_TRUE(QrvErrorLogScope::HasName("KclAutoRestoreQox3Assembly::KclAutoRestoreQox3Assembly"));
    }
    pzSession->GetModel()->DetachOccTree(pzBroken);
    // Trees converted before the broken one stay converted.
    EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
}

// Run on one body, the bodyform table follows it: an empty body that the
// removal step deletes hands back no body, the cube hands back itself.
TEST_F(BodyModelFormRowTest, TheBodyformTableHandsBackNoBodyForADeletedOne)
{
    _AX_BODY* pzEmpty = nullptr;
    ASSERT_EQ(0, ax_addbdy(0, -1, 0, &pzEmpty));
    ASSERT_EQ(0, ax_setidx(pzEmpty, 50));
    SetSwitches({{147, 1}});
    int nBody = -1;
    AX_ELEMENT** ppzBody = nullptr;
    ASSERT_EQ(0, st_CallTopFunctions({AX_HEAL_TARGET_BODY, reinterpret_cast<AX_ELEMENT*>(pzEmpty)}, 8,
                                     AX_HEAL_TABLE_BODYFORM, 0, 0, &nBody, &ppzBody));
    EXPECT_EQ(0, nBody);
    void* pv = ppzBody;
    ax_free(&pv);
    AX_ELEMENT* pzFound = nullptr;
    const int iSearch = ax_SearchElementById(1, AX_TYPE_BODY, 50, &pzFound);
    erClear();
    if (iSearch == 0 && pzFound != nullptr) {
        ADD_FAILURE() << "the empty body is still there";
        _AX_BODY* pz = reinterpret_cast<_AX_BODY*>(pzFound);
        ax_DeleteBodyCompulsory(&pz);
    }

    nBody = -1;
    ppzBody = nullptr;
    ASSERT_EQ(0, st_CallTopFunctions({AX_HEAL_TARGET_BODY, Body()}, 8, AX_HEAL_TABLE_BODYFORM, 0, 0, &nBody,
                                     &ppzBody));
    ASSERT_EQ(1, nBody);
    EXPECT_EQ(Body(), ppzBody[0]);
    pv = ppzBody;
    ax_free(&pv);
}

}  // namespace
