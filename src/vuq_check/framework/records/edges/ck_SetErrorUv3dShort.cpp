#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"

#include <vector>

namespace {

// A failed callee, logged under the setter's name by its guard.
[[noreturn]] void Raise(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

} // namespace

int ck_SetErrorUv3dShort(AX_ELEMENT* pzUvc, double dLength, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_SHORT);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        KXU_ASSERT(pzUvc != 0);
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            Raise("ax_GetUvcEdge", __LINE__);
        int nEdgeUvc = 0;
        KutAxBlock<AX_ELEMENT*> zEdgeUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nEdgeUvc, zEdgeUvc.Out()) != 0)
            Raise("ax_GetEdgeAllUvc", __LINE__);

        // The record of the edge, carried by the first UV curve that has
        // one. The given UV curve is asked too: a record of its own alone
        // would otherwise stay beside the new one, and the UV curve would
        // carry two.
        AX_ELEMENT* pzOld = nullptr;
        std::vector<AX_ELEMENT*> vpzUvc;
        std::vector<double> vdLength;
        for (int i = 0; i < nEdgeUvc && pzOld == nullptr; ++i) {
            AX_ELEMENT* const pzOther = zEdgeUvc[static_cast<size_t>(i)];
            int nError = 0;
            KutAxBlock<AX_ELEMENT*> zError;
            if (ax_GetElmRelatedAttribute(pzOther, AX_CHECK_UV3D_SHORT, &nError, zError.Out()) != 0)
                Raise("ax_GetElmRelatedAttribute", __LINE__);
            KXU_ASSERT(nError < 2);
            if (nError == 0)
                continue;
            int nOld = 0;
            KutAxBlock<AX_ELEMENT*> zOldUvc;
            KutAxBlock<double> zOldLength;
            if (ck_GetErrorInfoUv3dShort(zError[0], &nOld, zOldUvc.Out(), zOldLength.Out()) != 0)
                Raise("ck_GetErrorInfoUv3dShort", __LINE__);
            // A UV curve recorded again keeps only its new length, so that
            // the texts stay one per related UV curve.
            for (int k = 0; k < nOld; ++k)
                if (zOldUvc[static_cast<size_t>(k)] != pzUvc) {
                    vpzUvc.push_back(zOldUvc[static_cast<size_t>(k)]);
                    vdLength.push_back(zOldLength[static_cast<size_t>(k)]);
                }
            pzOld = zError[0];
        }
        vpzUvc.push_back(pzUvc);
        vdLength.push_back(dLength);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzUvc, &pzBody) != 0 || pzBody == nullptr)
            Raise("ax_GetElementBody", __LINE__);

        // The new record is complete before the old one goes, so that a
        // failure keeps the old lengths.
        CkRecordWriter zWriter(acName);
        if (const int iRc = zWriter.Reserve(static_cast<int>(vdLength.size()), zRow.iArray))
            return iRc;
        for (const double& d : vdLength)
            if (const int iRc = zWriter.AddText(CK_TEXT_E, &d, zRow.aRun[0].aiWrite[0]))
                return iRc;
        if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iRc;
        for (AX_ELEMENT* pz : vpzUvc)
            if (const int iRc = zWriter.Attach(pz, zRow.aGroup[0].iAttach))
                return iRc;
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = zWriter.Finish(zRow.iAppend, &pzNew))
            return iRc;
        // Should the old record stay, the new one still holds every length.
        if (pzOld != nullptr && ax_delatr(&pzOld) != 0)
            Raise("ax_delatr", __LINE__);
        if (ppzAttr != nullptr)
            *ppzAttr = pzNew;
        return 0;
    });
}
