// Feeds outside bytes to the text readers of the feature attributes: the
// fillet-face readers (kinds 503, 1000077, 1000101), the chamfer-face reader
// (509) and the fillet work-edge reader (1000073). Byte 0 chooses the kind,
// byte 1 the relations (bits 0-1: side attributes after the first element,
// bits 2-3: edges after them), the rest are the record's entries, one per
// line. The attribute relates the edges of a wire body made for every input
// in a kernel started once and reset after each input.
#include "FuzzKernel.h"
#include "FuzzWireBody.h"

#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

const int ST_KINDS[] = {SP_ATTR_TYPE_FILLET_FACE, SP_ATTR_TYPE_NON_TARGET_FILLET_FACE,
                        SP_ATTR_TYPE_EXTENDED_FILLET_FACE, SP_ATTR_TYPE_CHAMFER_FACE, SP_ATTR_TYPE_FILLET_WORK_EDGE};
const size_t ST_MAX_ENTRIES = 16;

void st_Free(AX_ELEMENT** apz)
{
    void* pv = apz;
    ax_free(&pv);
}

void st_Read(int iKind, AX_ELEMENT* pzAttr)
{
    AX_ELEMENT* pzFace = nullptr;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    double ad[16] = {};
    AX_ELEMENT** apz1 = nullptr;
    AX_ELEMENT** apz2 = nullptr;
    AX_ELEMENT* apzEnd[2] = {};
    if (iKind == SP_ATTR_TYPE_CHAMFER_FACE) {
        sp_GetInfoChamferFaceAttr2(pzAttr, &pzFace, &i1, ad, ad + 2, ad + 6, &i2, &apz1, &i3, &apz2, apzEnd, &i4);
    } else if (iKind == SP_ATTR_TYPE_FILLET_WORK_EDGE) {
        int32_t iId = 0;
        sp_GetInfoFilletWorkEdge(pzAttr, &i1, &apz1, &iId);
    } else {
        sp_GetInfoExtendedFilletFaceAttr(pzAttr, &pzFace, &i1, ad, ad + 1, ad + 2, ad + 5, ad + 8, ad + 9, ad + 10,
                                         ad + 11, &i2, &apz1, &i3, &apz2, apzEnd, &i4);
        st_Free(apz1);
        st_Free(apz2);
        apz1 = nullptr;
        apz2 = nullptr;
        sp_GetInfoNonTargetFilletFaceAttr(pzAttr, &pzFace, &i1, ad, ad + 1, ad + 2, ad + 3, ad + 4, &i2, &apz1, &i3,
                                          &apz2, apzEnd, &i4);
    }
    st_Free(apz1);
    st_Free(apz2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    fuzzkernel::Kernel* pzKernel = fuzzkernel::Kernel::Get();
    if (pzKernel == nullptr || nSize < 2)
        return 0;
    const int iKind = ST_KINDS[pData[0] % (sizeof(ST_KINDS) / sizeof(ST_KINDS[0]))];
    const int nSide = pData[1] & 3;
    const int nEdge = (pData[1] >> 2) & 3;
    std::vector<std::string> vstrEntry(1);
    for (size_t i = 2; i < nSize && vstrEntry.size() <= ST_MAX_ENTRIES; ++i) {
        if (pData[i] == '\n')
            vstrEntry.emplace_back();
        else
            vstrEntry.back().push_back(static_cast<char>(pData[i]));
    }
    if (_AX_BODY* pzBody = fuzzkernel::MakeWireChainBody()) {
        int n = 0;
        AX_ELEMENT** apzEdge = nullptr;
        AX_ELEMENT* pzAttr = nullptr;
        bool bMade = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &n, &apzEdge) == 0 && n >= 3 &&
                     apzEdge != nullptr && ax_CreateAttribute(100, iKind, pzBody, &pzAttr) == 0 &&
                     ax_AttachAttribute(apzEdge[0], pzAttr) == 0;
        for (int i = 0; bMade && i < nSide; ++i) {
            AX_ELEMENT* pzSide = nullptr;
            bMade = ax_CreateAttribute(200 + i, SP_ATTR_TYPE_FILLET_FACE_SIDE, pzBody, &pzSide) == 0 &&
                    ax_AttachAttribute(apzEdge[1 + i % 2], pzSide) == 0 && ax_AttachAttribute(pzSide, pzAttr) == 0;
        }
        // An edge met twice stays related once: the reader sees what is there.
        for (int i = 0; bMade && i < nEdge; ++i)
            ax_AttachAttribute(apzEdge[(i + 1) % 3], pzAttr);
        for (size_t i = 0; bMade && i < vstrEntry.size(); ++i) {
            const char* const aac[1] = {vstrEntry[i].c_str()};
            bMade = ax_addatr2(pzAttr, 1, aac, AX_ADDATR_NO_CUT) == 0;
        }
        if (bMade)
            st_Read(iKind, pzAttr);
        st_Free(apzEdge);
    }
    pzKernel->Reset();
    return 0;
}
