// Test support of the error-record and entity-number tests of the
// processing log: a cube body in a model, texts in UTF-8, the error log on,
// and runs of a real log file that the outside XML checker reads.
#ifndef ERROR_INFO_TEST_SUPPORT_H
#define ERROR_INFO_TEST_SUPPORT_H

#include "vuq_file/log/processing/ProcessLogTestSupport.h"
#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_utility/base/KxuString.h"
#include "testing/ErrorLogScope.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace errinfotest {

// The logging-active flag for the scope, without a log file: the stores
// keep records only while it is set.
class LogActiveScope {
public:
    explicit LogActiveScope(int iFlag = 1) : m_iOld(ax_GetLogActiveFlag()) { ax_SetLogActiveFlag(iFlag); }
    ~LogActiveScope() { ax_SetLogActiveFlag(m_iOld); }
    LogActiveScope(const LogActiveScope&) = delete;
    LogActiveScope& operator=(const LogActiveScope&) = delete;

private:
    int m_iOld;
};

class ErrorInfoFixture : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        // The session knows the log-entity containers, as a kernel model does.
        vuq::ax_RegisterLogEntityContainerClasses(Family()->GetRuntimeClassTable());
        // The model's attribute ids, which identifications and notes take.
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        m_eMode = KxuString::GetCurrentCharSetMode();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(KXU_CHARSET_UTF8);
        ax_LogReadEncoding();
        ASSERT_TRUE(m_zDir.Ok());
    }
    void TearDown() override
    {
        if (ax_LogIsOpen() != 0)
            ax_LogTerminate();
        KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eMode);
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        BrepCubeFixture::TearDown();
    }

    // Opens a new log, runs the writes, terminates it and gives the part of
    // the file between the run's start tag and its end. The whole file must
    // be well formed for the outside checker.
    std::string RunLog(const std::function<void()>& fnWrite)
    {
        const std::string strPath = m_zDir.File("run.xml");
        EXPECT_EQ(0, ax_LogInitialize(strPath.c_str(), AX_LOG_CAD2QOX, 1, 1));
        fnWrite();
        EXPECT_EQ(0, ax_LogTerminate());
        const std::string strDoc = QrvTestDir::Read(strPath);
        if (logtest::HasXmlLint()) {
            EXPECT_EQ(0, logtest::RunXmlLint(strPath)) << strDoc;
        }
        const std::string strStart = "<KorvainLog type=\"CAD2QOX\" isPrimary=\"yes\">\n";
        const std::string strEnd = "</KorvainLog>\n";
        const size_t nStart = strDoc.find(strStart);
        const size_t nEnd = strDoc.rfind(strEnd);
        if (nStart == std::string::npos || nEnd == std::string::npos || nEnd < nStart + strStart.size())
            return std::string();
        return strDoc.substr(nStart + strStart.size(), nEnd - nStart - strStart.size());
    }

    // The error stack as text, for failure messages.
    static std::string Stack()
    {
        std::string str;
        for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
            const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
            str += std::string(e.acName) + ": " + e.acComment + "\n";
        }
        return str;
    }

    QrvTestDir m_zDir;
    QrvErrorLogScope m_zErrors;
    logtest::EnvScope m_zSjis{"QRV_WRITE_SJIS_XML_LOG", nullptr};

private:
    KxuCharSetMode m_eMode = KXU_CHARSET_ACP;
};

} // namespace errinfotest

#endif
