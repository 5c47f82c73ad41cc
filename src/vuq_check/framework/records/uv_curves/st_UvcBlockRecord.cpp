#include "vuq_check/framework/records/uv_curves/st_UvcBlockRecord.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <climits>

namespace {

const char* NameOf(int32_t iCheck, bool bSetter)
{
    if (iCheck == AX_CHECK_UV3D_SHORT_SEG)
        return bSetter ? "ck_SetErrorUv3dShortSeg" : "ck_GetErrorInfoUv3dShortSeg";
    return bSetter ? "ck_SetErrorUv3dCusp" : "ck_GetErrorInfoUv3dCusp";
}

CkTextFormat ItemFormat(int32_t iCheck)
{
    return iCheck == AX_CHECK_UV3D_SHORT_SEG ? CK_TEXT_DE : CK_TEXT_EE;
}

// Items of one block beyond what any UV curve has; a count read from a
// record is held to the texts that are left anyway.
bool IsCheck(int32_t iCheck)
{
    return iCheck == AX_CHECK_UV3D_SHORT_SEG || iCheck == AX_CHECK_UV3D_CUSP;
}

} // namespace

int st_ReadUvcBlockValues(int32_t iCheck, CkRecordReader& zReader, int nUvc, int nData, StUvcBlocks* pz)
{
    const char* const acName = zReader.Name();
    const bool bSeg = iCheck == AX_CHECK_UV3D_SHORT_SEG;
    StUvcBlocks& z = *pz;
    z.vvdFirst.clear();
    z.vvdSecond.clear();
    z.vaPoint.clear();
    {
        int i = 0;
        const CkTextFormat eItem = ItemFormat(iCheck);
        for (int k = 0; k < nUvc; ++k) {
            if (i >= nData)
                return ax_Fail(acName, 20, "internal error (failed to read info)");
            double adPoint[3] = {0, 0, 0};
            int nItem = 0;
            // The older layout: the point first, then one item.
            if (nUvc == 1 && zReader.TextHolds(i, CK_TEXT_EEE, adPoint)) {
                nItem = 1;
                ++i;
            } else {
                double dCount = 0;
                if (const int iRc = zReader.ReadText(i, CK_TEXT_D, &dCount, 21))
                    return iRc;
                ++i;
                if (i >= nData)
                    return ax_Fail(acName, 22, "internal error (failed to read info)");
                if (const int iRc = zReader.ReadText(i, CK_TEXT_EEE, adPoint, 23))
                    return iRc;
                ++i;
                if (dCount < 0)
                    return ax_Fail(acName, 24, bSeg ? "invalid num of short segments" : "invalid num of cusps");
                nItem = static_cast<int>(dCount);
            }
            // Held to the texts left before anything is sized by it.
            if (nItem > nData - i)
                return ax_Fail(acName, bSeg ? 27 : 31, "internal error (failed to read info)");
            std::vector<double> vFirst(static_cast<size_t>(nItem)), vSecond(static_cast<size_t>(nItem));
            for (int j = 0; j < nItem; ++j, ++i) {
                double ad[2] = {0, 0};
                if (const int iRc = zReader.ReadText(i, eItem, ad, bSeg ? 28 : 32))
                    return iRc;
                vFirst[static_cast<size_t>(j)] = ad[0];
                vSecond[static_cast<size_t>(j)] = ad[1];
            }
            z.vvdFirst.push_back(std::move(vFirst));
            z.vvdSecond.push_back(std::move(vSecond));
            z.vaPoint.push_back({adPoint[0], adPoint[1], adPoint[2]});
        }
    }
    return 0;
}

int st_ReadUvcBlocks(int32_t iCheck, CkRecordReader& zReader, bool bValues, StUvcBlocks* pz)
{
    const char* const acName = zReader.Name();
    if (zReader.Attribute() == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    int iType = 0;
    if (ax_GetAttrType(zReader.Attribute(), &iType) != 0)
        return ax_Fail(acName, 2, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(acName, 3, "attribute type not match");
    if (const int iRc = zReader.ReadElements(4))
        return iRc;
    StUvcBlocks z;
    const int nUvc = zReader.ElementCount();
    for (int k = 0; k < nUvc; ++k) {
        char cType = 0;
        if (ax_GetElementType(zReader.Element(k), &cType) != 0)
            return ax_Fail(acName, 5, "ax_GetElementType");
        if (cType != AX_TYPE_UVCRV)
            return ax_Fail(acName, 6, "invalid type of related element");
        z.vpzUvc.push_back(zReader.Element(k));
    }
    int nData = 0;
    if (const int iRc = zReader.DataLength(7, &nData))
        return iRc;
    if (bValues)
        if (const int iRc = st_ReadUvcBlockValues(iCheck, zReader, nUvc, nData, &z))
            return iRc;
    *pz = std::move(z);
    return 0;
}

int st_SetUvcBlockRecord(int32_t iCheck, AX_ELEMENT* pzUvc, int n, const double* adFirst, const double* adSecond,
                         const double adPoint[3], AX_ELEMENT** ppzAttr)
{
    const char* const acName = NameOf(iCheck, true);
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (!IsCheck(iCheck) || pzUvc == nullptr || adPoint == nullptr || n < 0 ||
            (n > 0 && (adFirst == nullptr || adSecond == nullptr)))
            return ax_Fail(acName, 1, "null pointer");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzUvc, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "ax_GetElementBody");
        int nHeld = 0;
        KutAxBlock<AX_ELEMENT*> zHeld;
        if (ax_GetElmRelatedAttribute(pzUvc, iCheck, &nHeld, zHeld.Out()) != 0)
            return ax_Fail(acName, 3, "ax_GetElmRelatedAttribute");
        if (nHeld >= 2)
            return ax_Fail(acName, 4, "Attribute is duplicated");
        if (nHeld == 1) {
            ax_Warn(acName, 0, "Attribute is already attached");
            return 0;
        }
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 5, "ax_GetUvcEdge");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 6, "ax_GetEdgeAllUvc");
        AX_ELEMENT* pzShared = nullptr;
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* const pzOther = zUvc[static_cast<size_t>(k)];
            if (pzOther == pzUvc)
                continue;
            int nOther = 0;
            KutAxBlock<AX_ELEMENT*> zOther;
            if (ax_GetElmRelatedAttribute(pzOther, iCheck, &nOther, zOther.Out()) != 0)
                return ax_Fail(acName, 10, "ax_GetElmRelatedAttribute");
            if (nOther >= 2)
                return ax_Fail(acName, 11, "Attribute is duplicated");
            if (nOther == 1) {
                if (pzShared == nullptr)
                    pzShared = zOther[0];
                else if (zOther[0] != pzShared)
                    return ax_Fail(acName, 21, "invalid : 2 attributes are linked to the same edge");
            }
        }
        StUvcBlocks zBlocks;
        if (pzShared != nullptr) {
            CkRecordReader zReader(NameOf(iCheck, false), pzShared);
            if (st_ReadUvcBlocks(iCheck, zReader, true, &zBlocks) != 0)
                return ax_Fail(acName, 22, NameOf(iCheck, false));
            if (std::find(zBlocks.vpzUvc.begin(), zBlocks.vpzUvc.end(), pzUvc) != zBlocks.vpzUvc.end()) {
                ax_ErrorPush(acName, 0, "internal error", __FILE__, __LINE__);
                return 23;
            }
        }
        zBlocks.vpzUvc.push_back(pzUvc);
        zBlocks.vvdFirst.emplace_back(adFirst, adFirst + n);
        zBlocks.vvdSecond.emplace_back(adSecond, adSecond + n);
        zBlocks.vaPoint.push_back({adPoint[0], adPoint[1], adPoint[2]});

        // The whole record anew: every block in the order of its UV curves.
        int64_t nText = 0;
        for (const std::vector<double>& v : zBlocks.vvdFirst)
            nText += 2 + static_cast<int64_t>(v.size());
        if (nText > INT32_MAX)
            return ax_Fail(acName, 32, "ax_calloc");
        CkRecordWriter zWriter(acName);
        if (const int iRc = zWriter.Reserve(static_cast<int>(nText), 32))
            return iRc;
        const CkTextFormat eItem = ItemFormat(iCheck);
        for (size_t k = 0; k < zBlocks.vpzUvc.size(); ++k) {
            const std::vector<double>& vFirst = zBlocks.vvdFirst[k];
            if (const int iRc = zWriter.AddText(CK_TEXT_D, {static_cast<double>(vFirst.size())}, 41))
                return iRc;
            if (const int iRc = zWriter.AddText(CK_TEXT_EEE, zBlocks.vaPoint[k].data(), 42))
                return iRc;
            for (size_t j = 0; j < vFirst.size(); ++j)
                if (const int iRc = zWriter.AddText(eItem, {vFirst[j], zBlocks.vvdSecond[k][j]}, 43))
                    return iRc;
        }
        if (const int iRc = zWriter.Create(pzBody, iCheck, 24))
            return iRc;
        for (AX_ELEMENT* pz : zBlocks.vpzUvc)
            if (const int iRc = zWriter.Attach(pz, 31))
                return iRc;
        AX_ELEMENT* pzNew = nullptr;
        if (const int iRc = zWriter.Finish(6, &pzNew))
            return iRc;
        if (pzShared != nullptr && ax_delatr(&pzShared) != 0)
            ax_Warn(acName, 0, "ax_delatr");
        if (ppzAttr != nullptr)
            *ppzAttr = pzNew;
        return 0;
    });
}
