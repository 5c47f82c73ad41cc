// Test support of the pre-processing tests: the neutral-file fixture with
// bodies shown in the model's tree (so that packages hold them), the output
// stream prepared by ax_stflwt, the "$PreprocessedFlags" marks, and
// the lines that the error log prints.
#ifndef PRE_PROCESS_TEST_SUPPORT_H
#define PRE_PROCESS_TEST_SUPPORT_H

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pptest {

// The lines the error log prints while it lives.
using PrintedErrors = QrvPrintedErrors;

// Puts the curve of the face's first UV curve's edge three times as far
// from the origin, off the face's surface.
inline void MoveFirstEdgeOffSurface(AX_ELEMENT* pFace)
{
    AX_ELEMENT* pLoop = axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP).at(0);
    AX_ELEMENT* pUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC).at(0);
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_CopyEdgeGeometry(pEdge, &pzCurve));
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double adHom[4];
        ASSERT_EQ(0, ac_GetNbcCptHom(pzCurve, i, adHom));
        for (int k = 0; k < 3; ++k)
            adHom[k] *= 3.0;
        ASSERT_EQ(0, nwStXYZW(pzCurve, i, adHom));
    }
    EXPECT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, pzCurve));
    nwFreNbs(&pzCurve);
}

class PreProcessFixture : public nftest::NeutralFileFixture {
protected:
    void SetUp() override
    {
        NeutralFileFixture::SetUp();
        // The package names the systems of the fixture's CAD ids.
        ax_SetModelProductId(m_pzModel, ax_MakeProductID(103, 121));
    }
    void TearDown() override
    {
        CloseOutput();
        NeutralFileFixture::TearDown();
    }

    // The cube (faces on planes, edges typed as lines) in the model's tree,
    // with the units a read body gets.
    _AX_BODY* NewShownCube()
    {
        _AX_BODY* pzCube = NewCubeBody();
        TypeCubeEdgesAsLines();
        Show(pzCube);
        return pzCube;
    }

    void Show(_AX_BODY* pzBody)
    {
        const mox::KxmCompRepPtr pzRep = CompRepOf(pzBody);
        const mox::KxmComponentPtr pzComponent = pzRep->GetOwnerComponent();
        const mox::KxmOccTreePtr pzTree = pzComponent->CreateOccTree(pzRep);
        const mox::KxmComponentPtr pzTop = m_pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        pzTop->GetFirstOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzTree);
        m_pzSession->GetModel()->SetCurrentOccTree(pzTop->GetFirstOccTree());
        EXPECT_EQ(0, ax_SetBodyOrgUnit(pzBody, 1.0));
        EXPECT_EQ(0, ax_SetBodyUnit(pzBody, 1.0));
        EXPECT_EQ(0, ax_SetBodyWeightUnit(pzBody, 1.0));
    }

    // The model's output stream for a new name, prepared by ax_stflwt with
    // the model's own systems.
    std::string OpenOutput()
    {
        const std::string strPath = NewPath();
        _AX_MODEL* pzModel = ax_GetModel();
        int32_t iSource = 0, iExecution = 0, iProduct = 0;
        ax_GetModelOrgCadId(pzModel, &iSource);
        ax_GetModelExecutionType(pzModel, &iExecution);
        ax_GetModelProductId(pzModel, &iProduct);
        EXPECT_EQ(0, ax_stflwt(strPath.c_str(), iSource, iExecution, iProduct, 0, 0, 0));
        return strPath;
    }
    // Closes what the writer left open.
    static void CloseOutput()
    {
        FILE* pzFile = nullptr;
        if (ax_GetModel() != nullptr && ax_GetModelFilePtrToWrite(ax_GetModel(), &pzFile) == 0 && pzFile != nullptr) {
            ax_SetModelFilePtrToWrite(ax_GetModel(), nullptr);
            std::fclose(pzFile);
        }
    }

    int32_t MarksOf(_AX_BODY* pzBody) const
    {
        const mox::KxmCompRepPtr pzRep = CompRepOf(pzBody);
        return (pzRep->GetPreprocessedFlag(1) ? 1 : 0) | (pzRep->GetPreprocessedFlag(2) ? 2 : 0);
    }

    // A second model with the first one's tolerances, current.
    void EnterReadingModel()
    {
        EnterSecondModel();
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ax_GetModelRawTolerance(m_pzModel, i, &d);
            ax_SetModelRawTolerance(m_pzSecond, i, d);
        }
    }

    // The body blocks of the current model written as version-2.7 text
    // with their UV curves (from the first body record on), without the
    // placeholder that the B-rep loader takes for a volume's name.
    std::string BodyText()
    {
        SetVersionSwitches(2, 7);
        ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, 2);
        int iRc = -1;
        std::string strText = WriteQoxFile(&iRc);
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        const std::string strPlaceholder = "This record is not used now. (since QOX Ver.3.1)";
        const size_t iName = strText.find(strPlaceholder);
        if (iName != std::string::npos)
            strText.erase(iName, strPlaceholder.size());
        const size_t iFirst = strText.find("     104\n");
        EXPECT_NE(std::string::npos, iFirst);
        return iFirst == std::string::npos ? std::string() : strText.substr(iFirst);
    }

    // Removes the 2D geometry of every UV curve of the face.
    static void RemoveUvOf(AX_ELEMENT* pFace)
    {
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP))
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                ASSERT_EQ(0, ax_RemoveUvc2DGeometry(pUvc));
    }
    // Removes the face's UV geometry and moves its first edge off the
    // surface: UV curves cannot be made for the face on any surface form.
    static void MoveOffSurface(AX_ELEMENT* pFace)
    {
        RemoveUvOf(pFace);
        MoveFirstEdgeOffSurface(pFace);
    }
    static bool HasUv(AX_ELEMENT* pFace)
    {
        int fSet = -1;
        EXPECT_EQ(0, ax_CheckPreciseUVCurveIsSet(pFace, &fSet));
        return fSet == 1;
    }
};

} // namespace pptest

#endif
