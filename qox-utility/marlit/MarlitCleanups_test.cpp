// The clean-ups on models built in this process: the healing-option copy
// keeps the larger execution count and copies only what the option holds;
// -t keeps what the top's own file stores and reports geometry.
#include "MarlitCleanups.h"

#include "MarlitMessage.h"
#include "MarlitTestSupport.h"
#include "SampleModel.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <gtest/gtest.h>

namespace {

// Checks the clean-ups by reading the kernel model back after each call, not by their return
// values alone. Session fetches the session of the current model with a non-fatal check, so it can
// hand back null after a reported failure. Both tests open a KernelScope before they make model
// objects. The first runs a fresh copy for each case of a table; the second makes a chain of calls
// on one set of components, where the order matters because the last call deletes components.
mox::KxmModelSession* Session()
{
    mox::KxmModelSession* pzSession = nullptr;
    EXPECT_EQ(0, q3_GetModel(ax_GetModel(), &pzSession));
    return pzSession;
}

TEST(MarlitCleanups, TheHealingOptionCopyKeepsTheLargerExecutionCount)
{
    // nHealed goes into the source attribute, nExecution into the model, and nExpected is the
    // model's count after the copy.
    struct Case {
        int32_t nHealed, nExecution, nExpected;
    };
    // The model's count starts above, below and level with the healed count: 3 against 5 stays 5,
    // 3 against 1 rises to 3, 2 against 2 stays 2.
    for (const Case& z : {Case{3, 5, 5}, Case{3, 1, 3}, Case{2, 2, 2}}) {
        SCOPED_TRACE(std::to_string(z.nHealed) + " healed, " + std::to_string(z.nExecution) + " executions");
        marlittest::KernelScope zKernel;
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzModel = Session()->GetModelComponent();
        const mox::KxmSmartPtr<mox::KxmAttribute> pzFrom = pzModel->CreateAttribute();
        pzFrom->SetIntegerProperty(mox::KxmPropertyKey("$NumHealed"), z.nHealed);
        // Element 1 of $Tol and $Date stay unset, so the checks below can tell that the copy adds
        // no value for a property the source lacks.
        pzFrom->SetFloatingPointProperty(mox::KxmPropertyKey("$Tol").GetArrayElementKey(2), 0.25);
        pzFrom->SetIntegerProperty(mox::KxmPropertyKey("$Switch").GetArrayElementKey(323), 7);
        pzFrom->SetTextProperty(mox::KxmPropertyKey("$VuqVersion"), "9.1");
        // The count has to be in the model before the copy, which weighs it against $NumHealed.
        ASSERT_EQ(0, ax_SetModelNumExecution(ax_GetModel(), z.nExecution));
        const mox::KxmSmartPtr<mox::KxmAttribute> pzTo = marlit::st_GetOrCreateModelHealingOption(pzModel);
        ASSERT_FALSE(pzTo.IsNull());
        EXPECT_EQ(marlit::MARLIT_HEALING_OPTION_TYPE, pzTo->GetAttributeType());
        // The model's option is found again, not made twice.
        EXPECT_EQ(pzTo, marlit::st_GetOrCreateModelHealingOption(pzModel));
        EXPECT_TRUE(marlit::st_CopyHealingOption(pzFrom.Get(), pzTo.Get()));
        int32_t n = 0;
        ASSERT_EQ(0, ax_GetModelNumExecution(ax_GetModel(), &n));
        EXPECT_EQ(z.nExpected, n);
        double d = 0;
        EXPECT_TRUE(pzTo->GetFloatingPointProperty(mox::KxmPropertyKey("$Tol").GetArrayElementKey(2), &d));
        EXPECT_EQ(0.25, d);
        EXPECT_FALSE(pzTo->GetFloatingPointProperty(mox::KxmPropertyKey("$Tol").GetArrayElementKey(1), &d));
        int32_t i = 0;
        EXPECT_TRUE(pzTo->GetIntegerProperty(mox::KxmPropertyKey("$Switch").GetArrayElementKey(323), &i));
        EXPECT_EQ(7, i);
        EXPECT_FALSE(pzTo->GetIntegerProperty(mox::KxmPropertyKey("$Date"), &i));
        std::string str;
        EXPECT_TRUE(pzTo->GetTextProperty(mox::KxmPropertyKey("$VuqVersion"), &str));
        EXPECT_EQ("9.1", str);
    }
}

TEST(MarlitCleanups, OnlyPartsCountAsGeometryForMinusT)
{
    marlittest::KernelScope zKernel;
    std::string strError;
    marlit_sample::Part zPart, zFilePart, zInFile, zFar;
    // The chain stops at the first maker that fails, so strError holds that maker's message. "own"
    // gets an empty id and "far" the id FAR, which decides below which part is collected.
    ASSERT_TRUE(marlit_sample::MakePart("", "own", {marlit_sample::Patch::Plane}, &zPart, &strError) &&
                marlit_sample::MakePart("FAR", "far", {marlit_sample::Patch::Plane}, &zFilePart, &strError) &&
                marlit_sample::MakeAssembly("IN", "in file", &zInFile, &strError) &&
                marlit_sample::MakeAssembly("FARASM", "far asm", &zFar, &strError) &&
                marlit_sample::AddInstance(zInFile, zPart, 0, 0, 0, &strError) &&
                marlit_sample::AddInstance(zFar, zFilePart, 0, 0, 0, &strError))
        << strError;
    bool bGeometry = false;
    // A part given as the top counts as geometry by itself, without any child.
    EXPECT_TRUE(marlit::st_RemoveChildComponent(zPart.pzComponent, &bGeometry));
    EXPECT_TRUE(bGeometry);
    // The part of FARASM has a permanent id: it lives in a file of its own.
    EXPECT_TRUE(marlit::st_RemoveChildComponent(zFar.pzComponent, &bGeometry));
    // The flag is still true from the call before, so false here shows that the function also
    // writes it when there is no geometry.
    EXPECT_FALSE(bGeometry);
    std::set<mox::KxmComponent*> setSame;
    EXPECT_TRUE(marlit::st_CollectComponentInSameTbk(zInFile.pzComponent, setSame));
    // The set holds the child alone; the top IN is not in it.
    EXPECT_EQ((std::set<mox::KxmComponent*>{zPart.pzComponent}), setSame);
    // Keeping IN and its own part deletes every other component.
    EXPECT_TRUE(marlit::st_RemoveChildComponent(zInFile.pzComponent, &bGeometry));
    EXPECT_TRUE(bGeometry);
    int n = 0;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(Session(), &n, nullptr));
    // The two left are IN and the part "own".
    EXPECT_EQ(2, n);
}

} // namespace
