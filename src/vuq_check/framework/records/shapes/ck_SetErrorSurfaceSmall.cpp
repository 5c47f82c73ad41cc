/*
 * Builds a record of two texts step by step with CkRecordWriter, because the form of the second
 * text depends on the first. The texts come first, then the body, the record, its relation to the
 * surface and the appending.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceSmall(AX_ELEMENT* pzTSur, int bNarrowU, int bNarrowV, double dWidthU, double dWidthV,
                            AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (bNarrowU == 0 && bNarrowV == 0)
            return ax_Fail(acName, -1, "Either direction must be narrow");
        // U alone gives 1, V alone 2, both 3; st_ReadSurfaceSmallValues turns the code back into
        // flags.
        const int iCode = bNarrowU != 0 && bNarrowV != 0 ? 3 : bNarrowU != 0 ? 1 : 2;
        CkRecordWriter zWriter(acName);
        if (const int iRc = zWriter.Reserve(2, zRow.iArray))
            return iRc;
        if (const int iRc = zWriter.AddText(CK_TEXT_D, {static_cast<double>(iCode)}, 12))
            return iRc;
        // Only the width of a narrow direction is stored. With code 2 and widths 0.5 and 0.01, the
        // text holds just 0.01.
        const int iRc = iCode == 3   ? zWriter.AddText(CK_TEXT_EE, {dWidthU, dWidthV}, 12)
                        : iCode == 1 ? zWriter.AddText(CK_TEXT_E, {dWidthU}, 12)
                                     : zWriter.AddText(CK_TEXT_E, {dWidthV}, 12);
        if (iRc != 0)
            return iRc;
        // Create is reached only once the texts are formed and the body is found.
        _AX_BODY* pzBody = nullptr;
        if (pzTSur == nullptr || ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementBody");
        if (const int iCreate = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iCreate;
        if (const int iAttach = zWriter.Attach(pzTSur, zRow.aGroup[0].iAttach))
            return iAttach;
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}
