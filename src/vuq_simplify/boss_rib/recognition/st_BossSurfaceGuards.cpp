#include "vuq_simplify/boss_rib/recognition/st_BossSurfaceGuards.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

_AX_BODY* st_CommonBody(const char* acName, int n, AX_ELEMENT* const* apzFace)
{
    _AX_BODY* pzBody = nullptr;
    KXU_CALL(acName, "ax_GetElementCommonBody", ax_GetElementCommonBody(n, apzFace, &pzBody));
    KXU_CHECK(pzBody != nullptr);
    return pzBody;
}

int st_IdOf(const char* acName, const void* pz)
{
    int32_t iId = -1;
    KXU_CALL(acName, "ax_getidx", ax_getidx(pz, &iId));
    return iId;
}

// The face of the id, null (after a record) when it is gone.
AX_ELEMENT* st_FaceOrReport(const char* acName, _AX_BODY* pzBody, int iId)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
        pzFace == nullptr) {
        KxuErrorLog::ErrorClear(acName, 99, "face is deleted during check !!", __FILE__, __LINE__);
        return nullptr;
    }
    return pzFace;
}

} // namespace

void AutoRestoreAnalytic::Store(int n, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "AutoRestoreAnalytic::Store";
    KXU_GUARD(acName, [&] {
        if (n <= 0)
            return;
        KXU_CHECK(apzFace != nullptr);
        m_pzBody = st_CommonBody(acName, n, apzFace);
        m_aData.reserve(m_aData.size() + static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Record z;
            z.iFaceId = st_IdOf(acName, apzFace[i]);
            KXU_CALL(acName, "ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(apzFace[i], &z.pzSurface));
            KXU_CHECK(z.pzSurface != nullptr);
            int32_t iType = 0;
            int bExist = 0;
            KXU_CALL(acName, "nfGetGeo", nfGetGeo(z.pzSurface, &iType, &bExist, &z.pForm));
            // Owned from here on, also when a later read fails.
            m_aData.push_back(z);
            Record& zKept = m_aData.back();
            zKept.iType = iType;
            KXU_CALL(acName, "ac_GetNbfRotationParam", ac_GetNbfRotationParam(z.pzSurface, &zKept.iRotation));
            KXU_CALL(acName, "ac_GetNbfNormalDirection", ac_GetNbfNormalDirection(z.pzSurface, &zKept.iNormal));
        }
    });
}

AutoRestoreAnalytic::~AutoRestoreAnalytic()
{
    static const char* const acName = "AutoRestoreAnalytic::~AutoRestoreAnalytic";
    KXU_GUARD_CLEAR(acName, "restoring stopped", [&] {
        for (Record& z : m_aData) {
            AX_ELEMENT* pzFace = st_FaceOrReport(acName, m_pzBody, z.iFaceId);
            if (pzFace == nullptr)
                continue;
            NF_SURFACE* pzNow = nullptr;
            KXU_CALL(acName, "ax_GetFaceSurfGeometryPtr", ax_GetFaceSurfGeometryPtr(pzFace, &pzNow));
            if (pzNow != z.pzSurface) {
                KxuErrorLog::ErrorClear(acName, 99, "face geometry seems to be changed during check !!", __FILE__,
                                        __LINE__);
                continue;
            }
            KXU_CALL(acName, "ac_SetNbfType", ac_SetNbfType(pzNow, z.iType));
            KXU_CALL(acName, "ac_SetNbfRotationParam", ac_SetNbfRotationParam(pzNow, z.iRotation));
            KXU_CALL(acName, "ac_SetNbfNormalDirection", ac_SetNbfNormalDirection(pzNow, z.iNormal));
            // The record passes to the surface.
            void* pForm = z.pForm;
            z.pForm = nullptr;
            const int iRc = ac_UpdateNbfAnalytic(pzNow, pForm);
            if (iRc != 0) {
                nfFreGeo(&pForm);
                KxuThrowCallFailure(acName, iRc, "ac_UpdateNbfAnalytic", __FILE__, __LINE__);
            }
        }
    });
    Release();
}

void AutoRestoreAnalytic::Release()
{
    for (Record& z : m_aData)
        if (z.pForm != nullptr)
            nfFreGeo(&z.pForm);
    m_aData.clear();
}

void AutoRestoreSurfaceGeometry::Store(int n, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "AutoRestoreSurfaceGeometry::Store";
    KXU_GUARD(acName, [&] {
        if (n <= 0)
            return;
        KXU_CHECK(apzFace != nullptr);
        m_pzBody = st_CommonBody(acName, n, apzFace);
        m_aData.reserve(m_aData.size() + static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Record z;
            AX_ELEMENT* pzTSur = nullptr;
            KXU_CALL(acName, "ax_GetFaceTSur", ax_GetFaceTSur(apzFace[i], &pzTSur));
            KXU_CALL(acName, "ax_GetTSurGeometryPtr", ax_GetTSurGeometryPtr(pzTSur, &z.pzSurface));
            KXU_CHECK(z.pzSurface != nullptr);
            KXU_CALL(acName, "nfCpyNbf", nfCpyNbf(z.pzSurface, &z.pzCopy));
            m_aData.push_back(z);
            Record& zKept = m_aData.back();
            zKept.iFaceId = st_IdOf(acName, apzFace[i]);
            zKept.iTSurId = st_IdOf(acName, pzTSur);
            KXU_CALL(acName, "ax_GetFaceModifyNum", ax_GetFaceModifyNum(apzFace[i], &zKept.iModifyNum));
            KXU_CALL(acName, "ax_CheckPreciseUVCurveIsSet",
                     ax_CheckPreciseUVCurveIsSet(apzFace[i], &zKept.bPreciseUv));
        }
    });
}

AutoRestoreSurfaceGeometry::~AutoRestoreSurfaceGeometry()
{
    static const char* const acName = "AutoRestoreSurfaceGeometry::~AutoRestoreSurfaceGeometry";
    KXU_GUARD_CLEAR(acName, "restoring stopped", [&] {
        for (const Record& z : m_aData) {
            AX_ELEMENT* pzFace = st_FaceOrReport(acName, m_pzBody, z.iFaceId);
            if (pzFace == nullptr)
                continue;
            AX_ELEMENT* pzTSur = nullptr;
            KXU_CALL(acName, "ax_GetFaceTSur", ax_GetFaceTSur(pzFace, &pzTSur));
            const int iTSurId = st_IdOf(acName, pzTSur);
            int iModifyNum = 0;
            KXU_CALL(acName, "ax_GetFaceModifyNum", ax_GetFaceModifyNum(pzFace, &iModifyNum));
            if (iTSurId != z.iTSurId || z.iModifyNum < iModifyNum) {
                AX_ELEMENT* pzSurface = nullptr;
                KXU_CALL(acName, "ax_GetTSurSurface", ax_GetTSurSurface(pzTSur, &pzSurface));
                KXU_CALL(acName, "ax_ReplaceSurfaceGeometry", ax_ReplaceSurfaceGeometry(pzSurface, z.pzCopy));
                if (z.bPreciseUv)
                    KXU_CALL(acName, "ax_stfcpu", ax_stfcpu(pzFace));
                continue;
            }
            NF_SURFACE* pzNow = nullptr;
            KXU_CALL(acName, "ax_GetTSurGeometryPtr", ax_GetTSurGeometryPtr(pzTSur, &pzNow));
            if (pzNow != z.pzSurface)
                KxuErrorLog::ErrorClear(acName, 99, "surface geometry seems to be changed but not restored !!",
                                        __FILE__, __LINE__);
        }
    });
    Release();
}

void AutoRestoreSurfaceGeometry::Release()
{
    for (Record& z : m_aData)
        if (z.pzCopy != nullptr)
            nfFreNbf(&z.pzCopy);
    m_aData.clear();
}

} // namespace vuq_private_sp_CheckBoss_cpp
