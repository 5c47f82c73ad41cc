// Test support of the neutral-file entry points: the record reader fixture
// with a second model (a session of its own, made current) that a written
// file is read into through the model's input stream, and the whole-file
// write through ax_WriteQox with the version switches set.
//
//   WriteQoxFile     the current model written as the version of switches
//                    200/203 into a file of the scratch directory; its bytes.
//   EnterSecondModel a new empty model, current until LeaveSecondModel.
//   ReadQoxFile      the file read into the current model with ax_ReadQox
//                    (or a given entry), its stream opened and closed here.
#ifndef NEUTRAL_FILE_TEST_SUPPORT_H
#define NEUTRAL_FILE_TEST_SUPPORT_H

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/entry_point/ax_wrtall.h"

#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace nftest {

class NeutralFileFixture : public readtest::RecordReadFixture {
protected:
    void TearDown() override
    {
        LeaveSecondModel();
        RecordReadFixture::TearDown();
    }

    static void SetVersionSwitches(int iMajor, int iMinor)
    {
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iMajor);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iMinor);
    }

    std::string NewPath(const char* acExtension = ".qox")
    {
        return m_zDir.File("model" + std::to_string(++m_nFile) + acExtension);
    }

    // The file's bytes; *piRc the writer's result.
    std::string WriteQoxFile(int* piRc, std::string* pstrPath = nullptr)
    {
        const std::string strPath = NewPath();
        if (pstrPath != nullptr)
            *pstrPath = strPath;
        *piRc = ax_WriteQox(strPath.c_str());
        return QrvTestDir::Read(strPath);
    }

    _AX_MODEL* EnterSecondModel()
    {
        m_pzSecondSession = axtest::NewKernelSession();
        EXPECT_EQ(0, ax_AllocateModel(&m_pzSecond));
        EXPECT_EQ(0, ax_SetModelQox3Model(m_pzSecond, m_pzSecondSession));
        ax_SetModel(m_pzSecond);
        vuq::ax_RegisterObjectPlugins(m_pzSecondSession.Get());
        EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzSecond->zAttrIndex));
        ax_SetFlagToApproximateAnalyticInReadQox(m_pzSecond, 0);
        // As the kernel's start leaves a model.
        ax_SetModelUnit(m_pzSecond, 1.0);
        ax_ClearCurrentBodyForVuqInternalUse();
        return m_pzSecond;
    }

    void LeaveSecondModel()
    {
        if (m_pzSecond == nullptr)
            return;
        ax_ResetRednutState();
        std::vector<_AX_BODY*> vBody;
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY))
            vBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* pzBody : vBody) {
            ReleasePins(pzBody);
            _AX_BODY* p = pzBody;
            ax_DeleteBodyCompulsory(&p);
        }
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_TerminateIndexTable(&m_pzSecond->zAttrIndex);
        ax_SetModel(m_pzModel);
        EXPECT_EQ(0, ax_FreeModel(&m_pzSecond));
        m_pzSecondSession.Reset();
    }

    // The file through the current model's input stream. The stream is
    // closed here unless the read closed and cleared it (a package).
    static int ReadQoxFile(const std::string& strPath, const std::function<int()>& fnRead = ax_ReadQox)
    {
        _AX_MODEL* pzModel = ax_GetModel();
        FILE* pzFile = std::fopen(strPath.c_str(), "r");
        EXPECT_NE(nullptr, pzFile) << strPath;
        if (pzFile == nullptr)
            return -1;
        EXPECT_EQ(0, ax_SetModelFileNameToRead(pzModel, strPath.c_str()));
        EXPECT_EQ(0, ax_SetModelFilePtrToRead(pzModel, pzFile));
        const int iRc = fnRead();
        // Closes the stream unless the read did.
        ax_SetModelFilePtrToRead(pzModel, nullptr);
        return iRc;
    }

    QrvTestDir m_zDir;
    int m_nFile = 0;
    mox::KxmModelSessionPtr m_pzSecondSession;
    _AX_MODEL* m_pzSecond = nullptr;
};

} // namespace nftest

#endif
