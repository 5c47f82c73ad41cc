#include "vuq_element/ax_SetModelMassProperty.h"

#include "vuq_access/ax_ElementType.h"
#include "vuq_element/ax_VolumeMassProperty.h"
#include "vuq_env/KacElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_RC_INVALID_VALUE = -1, AX_RC_INTERNAL = 99 };

enum st_Quantity { ST_VOLUME, ST_SURFACE_AREA, ST_GRAVITY_POINT };

mox::KxmPropertyKey st_Key(st_Quantity eQuantity, int bConverted)
{
    static const char* const aacChild[3][2] = {{"$Volume", "$VolumeConverted"},
                                               {"$SurfaceArea", "$SurfaceAreaConverted"},
                                               {"$GravityPoint", "$GravityPointConverted"}};
    return mox::KxmPropertyKey("$MassProperty").GetChildKey(aacChild[eQuantity][bConverted != 0 ? 1 : 0]);
}

int st_GetScalar(const char* acName, AX_ELEMENT* pzElement, st_Quantity eQuantity, int bConverted, double* pdValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(pdValue != 0);
        *pdValue = -1.0;
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForProperty(pzElement, false);
        double d = -1.0;
        if (!pzOwner.IsNull() && pzOwner->GetFloatingPointProperty(st_Key(eQuantity, bConverted), &d))
            *pdValue = d;
        return 0;
    });
}

int st_SetScalar(const char* acName, AX_ELEMENT* pzElement, st_Quantity eQuantity, int bConverted, double dValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzElement != 0);
        if (dValue < 0.0)
            return ax_Fail(acName, AX_RC_INVALID_VALUE, "invalid mass property value");
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForProperty(pzElement, true);
        KXU_ASSERT(!pzOwner.IsNull());
        pzOwner->SetFloatingPointProperty(st_Key(eQuantity, bConverted), dValue);
        return 0;
    });
}

int st_GetPoint(const char* acName, AX_ELEMENT* pzElement, int bConverted, int* pbValueExist, double adValue[3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(pbValueExist != 0);
        KXU_ASSERT(adValue != 0);
        *pbValueExist = 0;
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForProperty(pzElement, false);
        double a[3] = {0.0, 0.0, 0.0};
        if (!pzOwner.IsNull() && pzOwner->GetFloatingPoint3Property(st_Key(ST_GRAVITY_POINT, bConverted), a)) {
            adValue[0] = a[0];
            adValue[1] = a[1];
            adValue[2] = a[2];
            *pbValueExist = 1;
        }
        return 0;
    });
}

int st_SetPoint(const char* acName, AX_ELEMENT* pzElement, int bConverted, const double adValue[3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(adValue != 0);
        const mox::KxmSmartPtr<mox::KxmElement> pzOwner = vuq::KacElementCast::GetElementForProperty(pzElement, true);
        KXU_ASSERT(!pzOwner.IsNull());
        pzOwner->SetFloatingPoint3Property(st_Key(ST_GRAVITY_POINT, bConverted), adValue,
                                           mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
        return 0;
    });
}

bool st_IsOwnerKind(char cType)
{
    return cType == AX_TYPE_BODY || cType == AX_TYPE_MODEL || cType == AX_TYPE_ASSEMBLY;
}

} // namespace

int ax_GetElementScalarMassProperty(AX_ELEMENT* pzElement, int eLogMassPropertyType, int bConverted,
                                    double* pdValue)
{
    static const char* const acName = "ax_GetElementScalarMassProperty";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pdValue != 0);
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
        const bool bVolume = eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_VOLUME;
        const bool bArea = eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA;
        if (cType == AX_TYPE_VOLUME) {
            if (!bVolume && !bArea)
                throw KxuRuntimeErrorWithMsg("Invalid Mass Property Type", __FILE__, __LINE__);
            if (bVolume)
                return bConverted != 0 ? ax_GetVolumeConvertedVolume(pzElement, pdValue)
                                       : ax_GetVolumeVolume(pzElement, pdValue);
            return bConverted != 0 ? ax_GetVolumeConvertedSurfaceArea(pzElement, pdValue)
                                   : ax_GetVolumeSurfaceArea(pzElement, pdValue);
        }
        if (!st_IsOwnerKind(cType))
            throw KxuRuntimeErrorWithMsg("Not Supported Element Type", __FILE__, __LINE__);
        if (!bVolume && !bArea)
            throw KxuRuntimeErrorWithMsg("Invalid Mass Property Type", __FILE__, __LINE__);
        return st_GetScalar(acName, pzElement, bVolume ? ST_VOLUME : ST_SURFACE_AREA, bConverted, pdValue);
    });
}

int ax_GetElementCoordinateMassProperty(AX_ELEMENT* pzElement, int eLogMassPropertyType, int bConverted,
                                        int* pbValueExist, double adValue[3])
{
    static const char* const acName = "ax_GetElementCoordinateMassProperty";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pbValueExist != 0);
        KXU_ASSERT(adValue != 0);
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
        KXU_ASSERT(eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT);
        if (cType == AX_TYPE_VOLUME)
            return bConverted != 0 ? ax_GetVolumeConvertedGravityPoint(pzElement, pbValueExist, adValue)
                                   : ax_GetVolumeGravityPoint(pzElement, pbValueExist, adValue);
        if (!st_IsOwnerKind(cType))
            throw KxuRuntimeErrorWithMsg("Not Supported Element Type", __FILE__, __LINE__);
        return st_GetPoint(acName, pzElement, bConverted, pbValueExist, adValue);
    });
}

// The owner in a name is its use; every kind is served by the same rule.
#define AX_MASS_SCALAR_PAIR(Owner, Part, Quantity, Converted)                                                         \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, double* pdValue)                                                  \
    {                                                                                                                 \
        return st_GetScalar("ax_Get" #Owner #Part, pzElement, Quantity, Converted, pdValue);                          \
    }                                                                                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, double dValue)                                                    \
    {                                                                                                                 \
        return st_SetScalar("ax_Set" #Owner #Part, pzElement, Quantity, Converted, dValue);                           \
    }
#define AX_MASS_POINT_PAIR(Owner, Part, Converted)                                                                    \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, int* pbValueExist, double adValue[3])                             \
    {                                                                                                                 \
        return st_GetPoint("ax_Get" #Owner #Part, pzElement, Converted, pbValueExist, adValue);                       \
    }                                                                                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, const double adValue[3])                                          \
    {                                                                                                                 \
        return st_SetPoint("ax_Set" #Owner #Part, pzElement, Converted, adValue);                                     \
    }
#define AX_MASS_OWNER(Owner)                                                                                          \
    AX_MASS_SCALAR_PAIR(Owner, Volume, ST_VOLUME, 0)                                                                  \
    AX_MASS_SCALAR_PAIR(Owner, ConvertedVolume, ST_VOLUME, 1)                                                         \
    AX_MASS_SCALAR_PAIR(Owner, SurfaceArea, ST_SURFACE_AREA, 0)                                                       \
    AX_MASS_SCALAR_PAIR(Owner, ConvertedSurfaceArea, ST_SURFACE_AREA, 1)                                              \
    AX_MASS_POINT_PAIR(Owner, GravityPoint, 0)                                                                        \
    AX_MASS_POINT_PAIR(Owner, ConvertedGravityPoint, 1)

AX_MASS_OWNER(Body)
AX_MASS_OWNER(Model)
