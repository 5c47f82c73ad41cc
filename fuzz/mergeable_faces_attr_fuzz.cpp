// Feeds outside bytes to the reader of the mergeable-faces attribute
// (sp_GetInfoMergeableFaces and the log built on it): the input is cut into
// records of 87 bytes, stored as the binary records of a type-523 attribute
// over one face of a new body, in a kernel started once and reset after
// each input.
#include "FuzzKernel.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A face of a new body on a flat bilinear patch; null when it cannot be
// made.
AX_ELEMENT* st_MakeFace(_AX_BODY** ppzBody)
{
    if (ax_addbdy(1, -1, 0, ppzBody) != 0 || *ppzBody == nullptr)
        return nullptr;
    const double adPoint[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzNurbs = nullptr;
    if (nfStNURB(2, 2, 2, 2, adPoint, adKnot, adKnot, &pzNurbs) != 0 || pzNurbs == nullptr)
        return nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    const int iRc = ax_cresrf(0, 1, 1, 0, 0, pzNurbs, &pzSurface);
    nfFreNbf(&pzNurbs);
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (iRc != 0 || ax_cretsr(1, pzSurface, &pzTSur) != 0 ||
        ax_addfac2(nullptr, pzTSur, 1, 1, 0, 1, 1, 0, 0, &pzFace) != 0)
        return nullptr;
    return pzFace;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr)
        return 0;
    const size_t nRecordBytes = AX_ATTR_BINARY_RECORD_LENGTH;
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzFace = st_MakeFace(&pzBody);
    AX_ELEMENT* pzAttr = nullptr;
    if (pzFace != nullptr && ax_CreateAttribute(1, SP_ATTR_TYPE_MERGEABLE_FACES, pzBody, &pzAttr) == 0 &&
        ax_AttachAttribute(pzFace, pzAttr) == 0) {
        const size_t nRecord = (nSize + nRecordBytes - 1) / nRecordBytes;
        bool bStored = ax_ReallocAttrData2(pzAttr, static_cast<int>(nRecord)) == 0 &&
                       ax_SetAttrDataLen(pzAttr, static_cast<int>(nRecord)) == 0;
        for (size_t i = 0; bStored && i < nRecord; ++i) {
            char acRecord[AX_ATTR_BINARY_RECORD_LENGTH] = {};
            const size_t nByte = std::min(nRecordBytes, nSize - i * nRecordBytes);
            std::memcpy(acRecord, pData + i * nRecordBytes, nByte);
            bStored = ax_SetAttrDataBinary(pzAttr, static_cast<int>(i), acRecord, static_cast<int>(nRecordBytes)) == 0;
        }
        if (bStored) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            NF_SURFACE* pzSurface = nullptr;
            sp_GetInfoMergeableFaces(pzAttr, &nFace, &apzFace, &pzSurface);
            void* pv = apzFace;
            ax_free(&pv);
            if (pzSurface != nullptr)
                nfFreNbf(&pzSurface);
            if (std::FILE* pzLog = std::fopen("/dev/null", "w")) {
                sp_WriteLogMergeableFacesAttr(pzAttr, pzLog);
                std::fclose(pzLog);
            }
        }
    }
    pzKernel->Reset();
    return 0;
}
