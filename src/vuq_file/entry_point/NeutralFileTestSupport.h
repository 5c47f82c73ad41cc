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
//   ConvertedVersionOneText
//                    the model brought into its version-1 form in place
//                    (ax_CnvAssemblyFormV2ToV1All and the preparations
//                    before it) and its version-1 text from the model-wide
//                    writers: what a version-1 write that leaves the model
//                    alone must give.
#ifndef NEUTRAL_FILE_TEST_SUPPORT_H
#define NEUTRAL_FILE_TEST_SUPPORT_H

#include "vuq_file/record_file/RecordReadFixtureTestSupport.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/record_file/ax_WriteAttributeRecords.h"
#include "vuq_file/record_file/ax_WriteBodyData.h"
#include "vuq_file/record_file/ax_WriteHeaderRecords.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/entry_point/ax_wrtall.h"

#include "testing/TestDir.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_element/conversion/ax_CleanAttribute.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV2ToV1All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/ax_HandleReferenceId.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInBody.h"
#include "vuq_element/conversion/ax_PrepareV2AttributeInModelAndAssembly.h"
#include "vuq_element/conversion/ax_SortAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_SortPrimitive.h"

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
        // The assemblies a read made use the bodies: a body in use is not
        // deleted. They go first, while the second model is current.
        ax_SetModel(m_pzSecond);
        EXPECT_EQ(0, ax_FreeAllQox2Assemblies());
        std::vector<_AX_BODY*> vBody;
        for (AX_ELEMENT* p : axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY))
            vBody.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* pzBody : vBody) {
            ReleasePins(pzBody);
            _AX_BODY* p = pzBody;
            EXPECT_EQ(0, ax_DeleteBodyCompulsory(&p));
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

    static std::string ConvertedVersionOneText()
    {
        EXPECT_EQ(0, ax_CnvOccTreeToV2AssemblyAll());
        EXPECT_EQ(0, ax_CnvAttributeV3ToV2All());
        EXPECT_EQ(0, ax_PrepareV2AttributeInModelAndAssembly());
        ax_ResetReferenceId();
        for (AX_ELEMENT* p : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
            EXPECT_EQ(0, ax_PrepareV2AttributeInBody(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p))));
        // A body that the fixture holds cannot be deleted (32): its elements
        // have moved before.
        const int iConvert = ax_CnvAssemblyFormV2ToV1All();
        EXPECT_TRUE(iConvert == 0 || iConvert == 32) << iConvert;
        EXPECT_EQ(0, ax_SetModelOutputNutFileVer(ax_GetModel(), 1, 1, 0, 0));
        int iRc = -1;
        const std::string str = rectest::Capture(
            [](FILE* p) {
                const auto Line = [p](const char* ac) {
                    KelRecordText z;
                    z.Line(ac);
                    return ax_WriteRecordText(p, z);
                };
                int n = 0, nEdge = 0, nUvc = 0;
                int iRc = Line("     100");
                iRc = iRc != 0 ? iRc : ax_wrthed(p);
                iRc = iRc != 0 ? iRc : Line("  9");
                iRc = iRc != 0 ? iRc : ax_WriteAllPoints(p, &n);
                iRc = iRc != 0 ? iRc : ax_WriteAllCurves(p, &nEdge, &nUvc);
                iRc = iRc != 0 ? iRc : ax_WriteAllSurfaces(p, &n);
                iRc = iRc != 0 ? iRc : ax_WriteAllRelation(nEdge, p);
                iRc = iRc != 0 ? iRc : ax_WriteAllFaces(p, &n);
                iRc = iRc != 0 ? iRc : ax_WriteAllVolumes(p, &n);
                for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
                    ax_SortPrimitive(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz)));
                iRc = iRc != 0 ? iRc : ax_WriteAllPrimitives(p, &n);
                iRc = iRc != 0 ? iRc : ax_WriteAllHistories(p, &n);
                iRc = iRc != 0 ? iRc : Line("  99");
                ax_CleanAttribute();
                if (!axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE).empty()) {
                    ax_SortAttribute();
                    iRc = iRc != 0 ? iRc : ax_WriteAllAttributes(ax_GetModel(), p, &n);
                }
                return iRc != 0 ? iRc : Line("  99");
            },
            &iRc);
        EXPECT_EQ(0, iRc);
        return str;
    }

    QrvTestDir m_zDir;
    int m_nFile = 0;
    mox::KxmModelSessionPtr m_pzSecondSession;
    _AX_MODEL* m_pzSecond = nullptr;
};

} // namespace nftest

#endif
