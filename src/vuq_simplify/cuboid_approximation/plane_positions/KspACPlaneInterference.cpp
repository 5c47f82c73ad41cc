#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneInterference.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_SortSFace.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_StoreAdditionalPlaneData4DividingFace.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/st_MakeTrimmedPlane4SFace.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <memory>
#include <set>

namespace vuq {

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

double st_ModelTol(int iIndex)
{
    double d = 0.0;
    Must(ax_GetTolByIndex(iIndex, &d), "ax_GetTolByIndex");
    return d;
}

ST_PLANE_VALIDATION_DATA_SFACE* st_AsSFaceItem(ST_PLANE_VALIDATION_DATA* pzItem)
{
    if (pzItem == nullptr || pzItem->GetType() != ST_PVD_TYPE_SFACE)
        return nullptr;
    return static_cast<ST_PLANE_VALIDATION_DATA_SFACE*>(pzItem);
}

void Warn(const char* acRun, int iRc, const char* acCallee) { ax_ErrorClear(acRun, iRc, acCallee, ST_FILE, __LINE__); }

// An element array handed out by a kernel reader.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// One S-face as an item, null when a logged step dropped it.
std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> st_MakeItem(const char* acRun, AX_ELEMENT* pzSFace,
                                                            _AX_BODY* pzApxBody,
                                                            const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    auto p = std::make_unique<ST_PLANE_VALIDATION_DATA_SFACE>(pzSFace);
    if (const int iRc = p->UpdateSFacePlaneRangeByConnectingSFacePlane(pzOpt)) {
        Warn(acRun, iRc, "st_UpdateSFacePlaneRangeByConnectingSFacePlane");
        return nullptr;
    }
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int eAxis = -1, iSign = 0;
    Must(st_GetSFacePlaneData(pzSFace, p->m_adPnt, adBox, &eAxis, &iSign), "st_GetSFacePlaneData");
    AX_CHECK(eAxis >= 0 && eAxis <= 2);
    p->m_eAxis = eAxis;
    p->m_iSign = iSign;
    Must(st_GetSFaceOriginalPlaneData(pzSFace, p->m_adOrgPnt, nullptr, nullptr, p->m_adOrgNormal, nullptr),
         "st_GetSFaceOriginalPlaneData");
    if (const int iRc =
            p->MakeTrimmedPlane(pzApxBody, pzOpt->m_dTolDeviation, pzOpt->m_nTrimmedPlaneOption, false, &p->m_pzFace)) {
        Warn(acRun, iRc, "MakeTrimmedPlane");
        return nullptr;
    }
    double adLoopBox[6] = {0, 0, 0, 0, 0, 0};
    const double* adUse = Util::CalculateFaceSurfaceMinMaxBoxByLoop(p->m_pzFace, adLoopBox) == 0 ? adLoopBox : adBox;
    for (int k = 0; k < 3; ++k) {
        p->m_aadBndBox[0][k] = adUse[k];
        p->m_aadBndBox[1][k] = adUse[3 + k];
    }
    if (const int iRc = p->StoreOriginalFace()) {
        Warn(acRun, iRc, "st_StoreOriginalSurface");
        return nullptr;
    }
    return p;
}

} // namespace

StPlaneItems::~StPlaneItems()
{
    for (auto& v : av)
        for (ST_PLANE_VALIDATION_DATA* p : v)
            delete p;
}

std::vector<AX_ELEMENT*> st_GetSortedSFaceOfBody(_AX_BODY* pzBody)
{
    StArray zSFace;
    Must(ax_GetBodyAllSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), &zSFace.n, &zSFace.apz), "ax_GetBodyAllSFace");
    AX_CHECK(zSFace.n >= 0 && (zSFace.n == 0 || zSFace.apz != nullptr));
    std::vector<AX_ELEMENT*> vKept(static_cast<size_t>(zSFace.n), nullptr);
    int nKept = 0;
    Must(st_SortSFace(pzBody, zSFace.n, zSFace.apz, &nKept, vKept.data()), "st_SortSFace");
    AX_CHECK(nKept >= 0 && nKept <= zSFace.n);
    vKept.resize(static_cast<size_t>(nKept));
    return vKept;
}

void st_MakeTrimmedPlanes4SFaces(const char* acRun, const std::vector<AX_ELEMENT*>& vSFace, _AX_BODY* pzApxBody,
                                 const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    ST_SFACE_EXCLUSION_MAP mReported;
    for (AX_ELEMENT* pzSFace : vSFace) {
        if (const int iRc = st_MakeTrimmedPlane4SFace(pzSFace, pzApxBody, pzOpt->m_dTolDeviation,
                                                      pzOpt->m_nTrimmedPlaneOption, false, &mReported, nullptr,
                                                      nullptr)) {
            Warn(acRun, iRc, "Util::MakeTrimmedPlane4SFace");
            continue;
        }
        if (const int iRc = st_StoreAdditionalPlaneData4DividingFace(pzSFace, pzApxBody))
            Warn(acRun, iRc, "st_StoreAdditionalPlaneData4DividingFace");
    }
}

void st_MakePlaneItems4SFaces(const char* acRun, const std::vector<AX_ELEMENT*>& vSFace, _AX_BODY* pzApxBody,
                              const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, ST_PLANE_ITEMS avItem[3])
{
    for (AX_ELEMENT* pzSFace : vSFace) {
        std::unique_ptr<ST_PLANE_VALIDATION_DATA_SFACE> p = st_MakeItem(acRun, pzSFace, pzApxBody, pzOpt);
        if (p == nullptr)
            continue;
        avItem[p->m_eAxis].push_back(p.get());
        p.release();
    }
}

int st_AdjustUpperPlanes(ST_PLANE_ITEMS& vItem, const std::vector<double>& vThickness, uint64_t nIndex,
                         double dNewPos, double dOldPos, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, int nDepth)
{
    static const char* const acName = "st_AdjustUpperPlanes";
    if (nDepth > ST_MAX_UPPER_PLANE_DEPTH) {
        KxuErrorLog::ErrorPush(acName, -1, "too many recursive call", ST_FILE, __LINE__);
        return -10;
    }
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr);
        AX_CHECK(nIndex < vItem.size() && vItem[nIndex] != nullptr);
        AX_CHECK(vThickness.size() == vItem.size());
        ST_PLANE_VALIDATION_DATA* pzQ = vItem[nIndex];
        const int A = pzQ->m_eAxis;
        AX_CHECK(A >= 0 && A <= 2);
        const double g = st_ModelTol(0) * 5.0;
        // A copy: a recursive push never changes a close-item set, but the
        // walk must not depend on that.
        const std::set<uint64_t> setClose = pzQ->m_setClosestPlane;
        for (uint64_t c : setClose) {
            if (c < nIndex)
                continue;
            AX_CHECK(c < vItem.size() && vItem[c] != nullptr);
            ST_PLANE_VALIDATION_DATA* pzR = vItem[c];
            double d = pzR->m_adPnt[A];
            if (pzR->m_iSign == 1)
                d -= vThickness[c];
            ST_PLANE_VALIDATION_DATA_SFACE* pzRFace = st_AsSFaceItem(pzR);
            if (!(d < dNewPos + g) || pzRFace == nullptr)
                continue;
            double dTarget = dNewPos + g;
            if (pzOpt->m_nTrimmedPlaneOption > 0)
                dTarget = st_RoundValue(pzOpt->m_nTrimmedPlaneOption, dTarget);
            Must(st_SetSFaceForcedPos(pzRFace->m_pzSFace, A, dTarget), "st_SetSFaceForcedPos");
            const double dPrev = pzR->m_adPnt[A];
            pzR->m_adPnt[A] = dTarget;
            Must(pzR->StorePlaneData4SBrep(pzOpt->m_nTrimmedPlaneOption), "StorePlaneData4SBrep");
            Must(pzRFace->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
            const int iRc = st_AdjustUpperPlanes(vItem, vThickness, c, dTarget, dPrev, pzOpt, nDepth + 1);
            if (iRc == -10)
                return -10;
            Must(iRc, "st_AdjustUpperPlanes");
        }
        if (const int iRc = st_AdjustNeighborMovableSFace(vItem, nIndex, dOldPos, pzOpt))
            ax_Warn(acName, iRc, "st_AdjustNeighborMovableSFace");
        return 0;
    });
}

int st_AdjustNeighborMovableSFace(ST_PLANE_ITEMS& vItem, uint64_t nIndex, double dOldPos,
                                  const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_AdjustNeighborMovableSFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzOpt != nullptr);
        AX_CHECK(nIndex < vItem.size() && vItem[nIndex] != nullptr);
        ST_PLANE_VALIDATION_DATA* pzP = vItem[nIndex];
        AX_CHECK(pzP->m_eAxis >= 0 && pzP->m_eAxis <= 2);
        const double t = st_ModelTol(1);
        AX_ELEMENT* apzCore[2] = {nullptr, nullptr};
        Must(pzP->GetCoreSFace(apzCore), "GetCoreSFace");
        const double dPos = pzP->m_adPnt[pzP->m_eAxis];
        for (uint64_t i = 0; i < vItem.size(); ++i) {
            ST_PLANE_VALIDATION_DATA* pzR = vItem[i];
            if (i == nIndex || pzR == nullptr)
                continue;
            AX_CHECK(pzR->m_eAxis >= 0 && pzR->m_eAxis <= 2);
            if (!(std::fabs(dOldPos - pzR->m_adPnt[pzR->m_eAxis]) < t))
                continue;
            if (pzR->m_setConnectedSFace.count(apzCore[0]) == 0)
                continue;
            AX_ELEMENT* apzRCore[2] = {nullptr, nullptr};
            Must(pzR->GetCoreSFace(apzRCore), "GetCoreSFace");
            if (!st_IsSFaceOfMovableSEdge(apzRCore[0]))
                continue;
            pzR->m_adPnt[pzP->m_eAxis] = dPos;
            Must(pzR->StorePlaneData4SBrep(pzOpt->m_nTrimmedPlaneOption), "StorePlaneData4SBrep");
            if (ST_PLANE_VALIDATION_DATA_SFACE* pzRFace = st_AsSFaceItem(pzR))
                Must(pzRFace->MarkFaceAsNoChangeElement(), "MarkFaceAsNoChangeElement");
        }
        return 0;
    });
}

} // namespace vuq
