/*
 * Calls the MVQ writer on a real model session and checks the part of its work that outlasts the
 * failed write. One test follows the length unit from the model to a comp rep; the other passes
 * null arguments and looks for the failed condition in the error log.
 */
#include "vuq_file/ax_WriteQox3MvqWithVersion.h"

#include "vuq_access/ax_ModelData.h"
#include "vuq_env/MogCreateObject.h"
#include "vuq_env/ax_KernelTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <filesystem>

using mox::KxmSmartPtr;

namespace {

class WriteQox3MvqTest : public axtest::KernelModelFixture {};

// The comp reps carry the model values before the package is written, also
// when the write itself does not happen; a failed write never reports
// success or leaves a file.
TEST_F(WriteQox3MvqTest, ModelValuesReachTheCompRepsBeforeTheWrite)
{
    // A unit of 25.4 differs from the 0.0 that dUnit starts with, so finding it on the comp rep
    // shows that it was copied.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 25.4));
    ASSERT_EQ(0, ax_SetModelWeightUnit(m_pzModel, 1.0));
    const KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(3);
    KxmSmartPtr<mox::KxmCompRep> pzRep;
    mox::MogCreateObject(pzRep, Family());
    pzRep->SetCompRepTypeName("brep");
    // The comp rep has to hang on a component of the session's model before the write, so that the
    // assignment can reach it.
    pzComponent->GetComponentScope()->AddRepresentation(pzRep);

    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    const std::string strFile = zDir.File("out.qox");
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 4, 0, 0)));
    // 99 stands for other failures too, so the logged text is checked to show that the preparation
    // passed and the write itself refused.
    EXPECT_TRUE(zLog.Has("ax_WriteQox3MvqWithVersion", "MVQ package writing is not available"));
    EXPECT_FALSE(std::filesystem::exists(strFile));
    double dUnit = 0.0;
    EXPECT_TRUE(pzRep->GetFloatingPointProperty("$LengthUnit", &dUnit));
    EXPECT_EQ(25.4, dUnit);
}

TEST_F(WriteQox3MvqTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(nullptr, "x.qox", KutVersionInfo(3, 4, 0, 0)));
    EXPECT_TRUE(zLog.Raised("pzModel != 0"));
    EXPECT_EQ(99, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), nullptr, KutVersionInfo(3, 4, 0, 0)));
    EXPECT_TRUE(zLog.Raised("pcFileName != 0"));
}

} // namespace
