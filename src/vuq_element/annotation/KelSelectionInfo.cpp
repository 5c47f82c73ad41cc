#include "vuq_element/annotation/KelSelectionInfo.h"

#include "vuq_element/annotation/KelNewAttribute.h"

#include "vuq_element/annotation/q3_ResultCode.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>

namespace {

const char* const KEY_TYPE = "$sel-info/type";
const char* const KEY_SURFACE_TYPE = "$sel-info/surf-type";
const char* const KEY_POINTS = "$sel-info/pnt-ary";
const char* const KEY_POINTS_WITH_PATH = "$sel-info/pnt-ary-wi";
const char* const KEY_INSTANCE_PATH = "$sel-info/inst-path";

// Array type words: the points alone are stored as 3-D points, the points
// of an instance path as plain numbers.
const mox::KxmEnumPropertyType TYPE_POINTS(mox::KXM_PROPTYPE_3D_COORD_ARRAY);
const mox::KxmEnumPropertyType TYPE_POINTS_WITH_PATH(mox::KXM_PROPTYPE_FLOATING_ARRAY);

void st_Check(bool bOk, const char* acCheck)
{
    if (!bOk)
        throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
}

// The record behind a non-null argument: a live attribute.
mox::KxmAttribute* st_Record(mox::KxmAttribute* pzAttr3)
{
    return vuq::q3_RequireObject(pzAttr3, "pzAttr3", "pzAttr3");
}

// A block from the allocator that goes again unless handed out.
class st_Block {
public:
    st_Block() = default;
    st_Block(const st_Block&) = delete;
    st_Block& operator=(const st_Block&) = delete;
    ~st_Block() { ax_free(&m_pv); }
    void** Address() { return &m_pv; }
    template <class T>
    T* Detach()
    {
        T* p = static_cast<T*>(m_pv);
        m_pv = nullptr;
        return p;
    }

private:
    void* m_pv = nullptr;
};


void st_Remove(mox::KxmAttribute* pzAttr, const char* acKey)
{
    pzAttr->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
}

} // namespace

int q3_CreateSelectionInfo(mox::KxmElementOwner* pzOwner3, KelSelPickType eType, mox::KxmAttribute** ppzAttr3)
{
    return KXU_GUARD_RC("q3_CreateSelectionInfo", Q3_RC_INTERNAL, [&] {
        if (ppzAttr3 != nullptr)
            *ppzAttr3 = nullptr;
        st_Check(pzOwner3 && ppzAttr3 && (eType >= KEL_SEL_UNKNOWN) && (KEL_SEL_PICK_TYPE_END > eType),
                 "pzOwner3 && ppzAttr3 && (eType >= KEL_SEL_UNKNOWN) && (KEL_SEL_PICK_TYPE_END > eType)");
        mox::KxmElementOwner* pOwner = vuq::q3_RequireObject(pzOwner3, "pzOwner3", "pzOwner3");
        vuq::KelNewAttribute zNew(pOwner->CreateAttribute());
        if (zNew.Get().IsNull())
            throw KxuRuntimeErrorWithMsg("KxmElementOwner::CreateAttribute", __FILE__, __LINE__);
        zNew.Get()->SetAttributeType(KEL_SELECTION_INFO_ATTRIBUTE_TYPE);
        zNew.Get()->SetIntegerProperty(KEY_TYPE, static_cast<int32_t>(eType));
        *ppzAttr3 = zNew.Get().Get();
        zNew.Keep();
        return Q3_RC_OK;
    });
}

int q3_GetSelectionInfoType(mox::KxmAttribute* pzAttr3, KelSelPickType* peType)
{
    return KXU_GUARD_RC("q3_GetSelectionInfoType", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && peType, "pzAttr3 && peType");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        *peType = KEL_SEL_UNKNOWN;
        int32_t i = 0;
        if (!pAttr->GetIntegerProperty(KEY_TYPE, &i))
            return Q3_RC_ABSENT;
        *peType = static_cast<KelSelPickType>(i);
        return Q3_RC_OK;
    });
}

int q3_GetSelectionInfoSurfaceType(mox::KxmAttribute* pzAttr3, int* peType)
{
    return KXU_GUARD_RC("q3_GetSelectionInfoSurfaceType", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && peType, "pzAttr3 && peType");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        *peType = -1;
        int32_t i = 0;
        if (!pAttr->GetIntegerProperty(KEY_SURFACE_TYPE, &i))
            return Q3_RC_ABSENT;
        *peType = i;
        return Q3_RC_OK;
    });
}

int q3_SetSelectionInfoSurfaceType(mox::KxmAttribute* pzAttr3, int eType)
{
    return KXU_GUARD_RC("q3_SetSelectionInfoSurfaceType", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 != nullptr, "pzAttr3");
        st_Record(pzAttr3)->SetIntegerProperty(KEY_SURFACE_TYPE, eType);
        return Q3_RC_OK;
    });
}

int q3_GetSelectionInfoPointArray(mox::KxmAttribute* pzAttr3, double** ppdPointArray, int* piArrayLength)
{
    return KXU_GUARD_RC("q3_GetSelectionInfoPointArray", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && ppdPointArray && piArrayLength, "pzAttr3 && ppdPointArray && piArrayLength");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        *ppdPointArray = nullptr;
        *piArrayLength = 0;
        // Whatever array type word the points were stored under.
        double* pd = nullptr;
        int32_t n = 0;
        if (!pAttr->GetFloatingPointArrayProperty(KEY_POINTS, &pd, &n))
            return Q3_RC_ABSENT;
        *ppdPointArray = pd;
        *piArrayLength = n;
        return Q3_RC_OK;
    });
}

int q3_SetSelectionInfoPointArray(mox::KxmAttribute* pzAttr3, const double* pdPointArray, int iArrayLength)
{
    return KXU_GUARD_RC("q3_SetSelectionInfoPointArray", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && ((iArrayLength % 3) == 0), "pzAttr3 && ((iArrayLength % 3) == 0)");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        if (pdPointArray == nullptr && iArrayLength == 0) {
            st_Remove(pAttr, KEY_POINTS);
            return Q3_RC_OK;
        }
        st_Check(pdPointArray && (iArrayLength > 0), "pdPointArray && (iArrayLength > 0)");
        pAttr->SetFloatingPointArrayProperty(KEY_POINTS, pdPointArray, iArrayLength, &TYPE_POINTS);
        return Q3_RC_OK;
    });
}

int q3_GetSelectionInfoPointArrayWithInstancePath(mox::KxmAttribute* pzAttr3, double** ppdPointArray,
                                                  int* piArrayLength, char** ppcInstancePath)
{
    return KXU_GUARD_RC("q3_GetSelectionInfoPointArrayWithInstancePath", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && ppdPointArray && piArrayLength && ppcInstancePath,
                 "pzAttr3 && ppdPointArray && piArrayLength && ppcInstancePath");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        *ppdPointArray = nullptr;
        *piArrayLength = 0;
        *ppcInstancePath = nullptr;
        // Both parts are read before either is handed out, so that a failed
        // read hands out nothing.
        st_Block zPath;
        std::string strPath;
        const bool bPath = pAttr->GetTextProperty(KEY_INSTANCE_PATH, &strPath);
        if (bPath) {
            if (ax_calloc(strPath.size() + 1, 1, zPath.Address()) != 0 || *zPath.Address() == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
            std::memcpy(*zPath.Address(), strPath.c_str(), strPath.size() + 1);
        }
        st_Block zPoints;
        int32_t nPoints = 0;
        double* pd = nullptr;
        const bool bPoints = pAttr->GetFloatingPointArrayProperty(KEY_POINTS_WITH_PATH, &pd, &nPoints);
        *zPoints.Address() = pd;
        if (!bPath && !bPoints)
            return Q3_RC_ABSENT;
        *ppcInstancePath = zPath.Detach<char>();
        *ppdPointArray = zPoints.Detach<double>();
        *piArrayLength = bPoints ? nPoints : 0;
        return Q3_RC_OK;
    });
}

int q3_SetSelectionInfoPointArrayWithInstancePath(mox::KxmAttribute* pzAttr3, const double* pdPointArray,
                                                  int iArrayLength, const char* pcInstPath)
{
    return KXU_GUARD_RC("q3_SetSelectionInfoPointArrayWithInstancePath", Q3_RC_INTERNAL, [&] {
        st_Check(pzAttr3 && ((iArrayLength % 3) == 0), "pzAttr3 && ((iArrayLength % 3) == 0)");
        mox::KxmAttribute* pAttr = st_Record(pzAttr3);
        if (pdPointArray == nullptr && iArrayLength == 0 && pcInstPath == nullptr) {
            st_Remove(pAttr, KEY_POINTS_WITH_PATH);
            st_Remove(pAttr, KEY_INSTANCE_PATH);
            return Q3_RC_OK;
        }
        st_Check(pdPointArray && (iArrayLength > 0) && pcInstPath, "pdPointArray && (iArrayLength > 0) && pcInstPath");
        pAttr->SetFloatingPointArrayProperty(KEY_POINTS_WITH_PATH, pdPointArray, iArrayLength, &TYPE_POINTS_WITH_PATH);
        pAttr->SetTextProperty(KEY_INSTANCE_PATH, pcInstPath);
        return Q3_RC_OK;
    });
}
