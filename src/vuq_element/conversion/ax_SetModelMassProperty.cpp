/*
 * Reads, writes and removes mass properties, which are kept as child keys of one parent key on an
 * element. The ax_ functions take an element handle and look up the element that holds its
 * properties; the q3_ functions take a format-3 object, or a model session whose property owner is
 * used. Scalars and points have separate helpers in each family, while inertia arrays of both end
 * in the same two functions. Two getters written by hand choose the quantity at run time and serve
 * volume elements too; macros generate the rest from a table of quantities.
 */
#include "vuq_element/conversion/ax_SetModelMassProperty.h"

#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>

using mox::KxmElement;
using mox::KxmPropertyKey;
using mox::KxmSmartPtr;

namespace {

// The value 99 is given to the guards as their result for an exception. The value -1 is a normal
// return: the scalar setter of the ax_ family uses it for a refused value.
enum : int { AX_RC_INVALID_VALUE = -1, AX_RC_INTERNAL = 99 };

// An inertia array is six values; nothing else is taken for one.
constexpr int32_t ST_INERTIA_COUNT = 6;

// The types stay plain numbers because the two families wrap them in different classes,
// mox::KxmEnumPropertyType and KelEnumPropertyType.
const uint32_t ST_TYPE_FLOAT = mox::KXM_PROPTYPE_FLOATING_POINT;
const uint32_t ST_TYPE_3D_COORD = mox::KXM_PROPTYPE_3D_COORD;
const uint32_t ST_TYPE_INERTIA_ARRAY = mox::KXM_PROPTYPE_INERTIA_ARRAY;

// Every key in use here is built by this function, so both families meet at the same place: a
// value written through an ax_ setter has the key that the q3_ getter asks for.
KxmPropertyKey st_MassKey(const char* acChild)
{
    return KxmPropertyKey("$MassProperty").GetChildKey(acChild);
}

// Converted and unconverted arrays are two separate properties; writing one does not touch the
// other.
KxmPropertyKey st_InertiaKey(bool bConverted)
{
    return st_MassKey(bConverted ? "$InertiaArrayConverted" : "$InertiaArray");
}

// ---- The format-3 level of the inertia array, shared with the q3_ family ----

int st_GetQox3ElementInertiaArrayProperty(KxmElement* pzElement, bool bConverted, double adValue[6])
{
    // Returns 0 with six values, -1 when there is no array, and 99 when a check fails or something
    // throws. Callers depend on the sign to tell absence from failure, and adValue is written only
    // with result 0.
    return KXU_GUARD_RC("st_GetQox3ElementInertiaArrayProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmElement* pElement = vuq::q3_RequireObject<KxmElement>(pzElement, "pzElement != 0", "pzElement");
        KXU_ASSERT(adValue != 0);
        double* pdStored = nullptr;
        int32_t nStored = 0;
        mox::KxmEnumPropertyType eType;
        const bool bFound = pElement->GetFloatingPointArrayProperty(st_InertiaKey(bConverted), &pdStored, &nStored,
                                                                     &eType);
        // Frees the stored array on every way out from here on, including a failed check further
        // down. It holds a reference to pdStored, so it must be declared after that variable.
        struct st_Free {
            double*& pd;
            ~st_Free() { MogFreeMemory(&pd); }
        } zFree{pdStored};
        // The type separates two kinds of not found. An unknown type means that the key is absent;
        // a known type means that something is stored there, and the next check then demands a
        // floating array.
        if (!bFound && eType.GetValue() == mox::KXM_PROPTYPE_UNKNOWN)
            return -1;
        KXU_ASSERT(eType.GetMajorType() == mox::KXM_PROPTYPE_FLOATING_ARRAY);
        // An array without values counts as absent. This has to come before the length check,
        // which would turn a length of 0 into a failure.
        if (!bFound || nStored == 0)
            return -1;
        // The caller's array holds six; a stored array of another length is
        // no inertia array and is never copied in part.
        KXU_ASSERT(nStored == ST_INERTIA_COUNT);
        std::memcpy(adValue, pdStored, sizeof(double) * ST_INERTIA_COUNT);
        return 0;
    });
}

int st_SetQox3ElementInertiaArrayProperty(KxmElement* pzElement, bool bConverted, const double adValue[6])
{
    return KXU_GUARD_RC("st_SetQox3ElementInertiaArrayProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmElement* pElement = vuq::q3_RequireObject<KxmElement>(pzElement, "pzElement != 0", "pzElement");
        KXU_ASSERT(adValue != 0);
        const mox::KxmEnumPropertyType eType(ST_TYPE_INERTIA_ARRAY);
        // The count is fixed at six and the type is the inertia array, which is what the length
        // check in the getter expects. The caller must therefore supply at least six values.
        pElement->SetFloatingPointArrayProperty(st_InertiaKey(bConverted), adValue, ST_INERTIA_COUNT, &eType);
        return 0;
    });
}

// ---- The element-handle level ----

KxmSmartPtr<KxmElement> st_PropertyElement(AX_ELEMENT* pzElement, bool bForWriting)
{
    // Readers pass false and take a null result as no value. Writers pass true and cannot go on
    // without an element.
    return vuq::KacElementCast::GetElementForProperty(pzElement, bForWriting);
}

int st_GetElementScalarMassProperty(AX_ELEMENT* pzElement, const KxmPropertyKey& key, double* pdValue)
{
    return KXU_GUARD("st_GetElementScalarMassProperty", [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(pdValue != 0);
        *pdValue = -1.0;
        // The output already holds -1.0 at this point, so a missing element and a missing key look
        // the same to the caller: result 0 and -1.0. The value is read into a local first, so a
        // lookup that finds nothing cannot disturb that marker.
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, false);
        double d = 0.0;
        if (!pzOwner.IsNull() && pzOwner->GetFloatingPointProperty(key, &d))
            *pdValue = d;
        return 0;
    });
}

int st_SetElementScalarMassProperty(AX_ELEMENT* pzElement, const KxmPropertyKey& key, double dValue)
{
    static const char* const acName = "st_SetElementScalarMassProperty";
    return KXU_GUARD(acName, [&] {
        KXU_ASSERT(pzElement != 0);
        // -1 is what the readers report for an absent value.
        if (dValue < 0.0)
            return ax_Fail(acName, AX_RC_INVALID_VALUE, "invalid mass property value");
        // The value is tested before the element is fetched for writing, so a refused one leaves
        // the element alone. Zero passes the test and is stored; -0.5 is refused with -1.
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, true);
        KXU_ASSERT(!pzOwner.IsNull());
        pzOwner->SetFloatingPointProperty(key, dValue);
        return 0;
    });
}

int st_GetElementFloatingPoint3MassProperty(AX_ELEMENT* pzElement, const KxmPropertyKey& key, int* pbGetValue,
                                            double adValue[3])
{
    return KXU_GUARD("st_GetElementFloatingPoint3MassProperty", [&] {
        KXU_ASSERT(pzElement != 0);
        // Points need a flag of their own: a coordinate may well be -1.0, so no number can stand
        // for absence as it does with scalars.
        KXU_ASSERT(pbGetValue != 0);
        KXU_ASSERT(adValue != 0);
        *pbGetValue = 0;
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, false);
        // The read goes to a local array and is copied only on success, so the caller's three
        // numbers stay as they were when the flag is 0.
        double adRead[3] = {0.0, 0.0, 0.0};
        if (!pzOwner.IsNull() && pzOwner->GetFloatingPoint3Property(key, adRead)) {
            std::memcpy(adValue, adRead, sizeof(adRead));
            *pbGetValue = 1;
        }
        return 0;
    });
}

int st_SetElementFloatingPoint3MassProperty(AX_ELEMENT* pzElement, const KxmPropertyKey& key, uint32_t uType,
                                            const double adValue[3])
{
    return KXU_GUARD("st_SetElementFloatingPoint3MassProperty", [&] {
        KXU_ASSERT(pzElement != 0);
        if (adValue == nullptr)
            throw KxuRuntimeError("adValue", __FILE__, __LINE__);
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, true);
        KXU_ASSERT(!pzOwner.IsNull());
        // The type stored with the three numbers is chosen by the caller; st_AxSetPoint passes the
        // 3D coordinate type.
        pzOwner->SetFloatingPoint3Property(key, adValue, mox::KxmEnumPropertyType(uType));
        return 0;
    });
}

int st_GetElementInertiaArrayProperty(AX_ELEMENT* pzElement, bool bConverted, int* pbGetValue, double adValue[6])
{
    return KXU_GUARD("st_GetElementInertiaArrayProperty", [&] {
        KXU_ASSERT(pzElement != 0);
        KXU_ASSERT(pbGetValue != 0);
        *pbGetValue = 0;
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, false);
        // No property element means no inertia array: result 0 with the flag at 0, the same answer
        // as for a missing key.
        if (pzOwner.IsNull())
            return 0;
        const int iRc = st_GetQox3ElementInertiaArrayProperty(pzOwner.Get(), bConverted, adValue);
        // Only a positive code is a failure and is thrown on, so that this level's guard sees it
        // too. The code -1 means absent and falls through with the flag still 0.
        if (iRc > 0)
            throw KxuRuntimeErrorWithMsg("st_GetQox3ElementInertiaArrayProperty", __FILE__, __LINE__);
        if (iRc == 0)
            *pbGetValue = 1;
        return 0;
    });
}

int st_SetElementInertiaArrayProperty(AX_ELEMENT* pzElement, bool bConverted, const double adValue[6])
{
    return KXU_GUARD("st_SetElementInertiaArrayProperty", [&] {
        KXU_ASSERT(pzElement != 0);
        const KxmSmartPtr<KxmElement> pzOwner = st_PropertyElement(pzElement, true);
        // The array is checked inside the format-3 function, and any nonzero code from there
        // becomes an exception here. Unlike the getter, the setter has no harmless nonzero result.
        const int iRc = st_SetQox3ElementInertiaArrayProperty(pzOwner.Get(), bConverted, adValue);
        if (iRc != 0)
            throw KxuRuntimeErrorWithMsg("st_SetQox3ElementInertiaArrayProperty", __FILE__, __LINE__);
        return 0;
    });
}

// One quantity of the ax_ family: its interface function logs under its own
// name, the quantity helper under its name (st_GetElementMass, ...).
int st_AxGetScalar(const char* acName, const char* acHelper, AX_ELEMENT* pzElement, const char* acChild,
                   double* pdValue)
{
    // The inner guard covers the key lookup under the helper's name, and the outer one supplies 99
    // for the interface function. An absent value passes through both as 0 with -1.0 in the
    // output.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return KXU_GUARD(acHelper,
                         [&] { return st_GetElementScalarMassProperty(pzElement, st_MassKey(acChild), pdValue); });
    });
}

int st_AxSetScalar(const char* acName, const char* acHelper, AX_ELEMENT* pzElement, const char* acChild,
                   double dValue)
{
    // A negative value comes out as -1 and not as 99, because the scalar setter returns that code
    // and does not throw it.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return KXU_GUARD(acHelper,
                         [&] { return st_SetElementScalarMassProperty(pzElement, st_MassKey(acChild), dValue); });
    });
}

int st_AxGetPoint(const char* acName, const char* acHelper, AX_ELEMENT* pzElement, const char* acChild,
                  int* pbValueExist, double adValue[3])
{
    // The existence flag is handed down unchanged; the point helper clears it before it looks for
    // the value.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return KXU_GUARD(acHelper, [&] {
            return st_GetElementFloatingPoint3MassProperty(pzElement, st_MassKey(acChild), pbValueExist, adValue);
        });
    });
}

int st_AxSetPoint(const char* acName, const char* acHelper, AX_ELEMENT* pzElement, const char* acChild,
                  const double adValue[3])
{
    // Every point written through the ax_ family gets the 3D coordinate type, so the interface
    // functions need no type argument.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return KXU_GUARD(acHelper, [&] {
            return st_SetElementFloatingPoint3MassProperty(pzElement, st_MassKey(acChild), ST_TYPE_3D_COORD, adValue);
        });
    });
}

int st_AxGetInertia(const char* acName, const char*, AX_ELEMENT* pzElement, bool bConverted, int* pbValueExist,
                    double adValue[6])
{
    // The helper name is taken but not used, since st_GetElementInertiaArrayProperty logs under
    // its own name. A flag replaces the child name here because st_InertiaKey picks the key.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_GetElementInertiaArrayProperty(pzElement, bConverted, pbValueExist, adValue);
    });
}

int st_AxSetInertia(const char* acName, const char*, AX_ELEMENT* pzElement, bool bConverted, const double adValue[6])
{
    // As in the getter, the helper name is ignored and the key follows from bConverted alone.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_SetElementInertiaArrayProperty(pzElement, bConverted, adValue);
    });
}

// These are the kinds that keep their values as properties of their own element. Volume elements
// are not among them, and the two getters that use this test handle those first.
bool st_IsOwnerKind(char cType)
{
    return cType == AX_TYPE_BODY || cType == AX_TYPE_MODEL || cType == AX_TYPE_ASSEMBLY;
}

// ---- The format-3 level ----

// The element that holds an owner's values for the time of one call: the
// owner itself, or the model's own component for a session.
struct st_Holder {
    // The overloads do the sorting. A KxmModelSession pointer matches the other constructor
    // exactly, while the other owner types convert to const void* and arrive here. That conversion
    // drops the type, so no base-class adjustment can follow: a new owner type must have its
    // KxmElement at its own address.
    explicit st_Holder(const void* pzOwner) : pElem(vuq::q3_SameAddressAs<KxmElement>(pzOwner)) {}
    explicit st_Holder(mox::KxmModelSession* pzModel)
    {
        Q3_REQUIRE_MODEL(pzModel);
        // The smart pointer is stored before the raw pointer is taken from it, so the component is
        // still held when pElem is used after the constructor.
        pzHold = pzModel->GetPropertyOwner();
        pElem = pzHold.Get();
        // A model without its own component has nowhere to keep the values.
        if (pElem == nullptr)
            throw KxuRuntimeError("pzElem != 0", __FILE__, __LINE__);
    }
    // Set only for a model session. It must live as long as pElem is used, which is why each
    // function keeps its st_Holder as a named local for the whole call.
    KxmSmartPtr<KxmElement> pzHold;
    KxmElement* pElem = nullptr;
};

// Owner is deduced so that st_Holder sees the pointer's real type. Passing a model session as
// void* would select the wrong constructor and treat the session itself as the element.
template <class Owner>
int st_Q3GetScalar(const char* acName, Owner* pzOwner, const char* acChild, double* pdValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        return vuq::st_GetFloatingPointProperty(zHolder.pElem, st_MassKey(acChild), pdValue);
    });
}

// No sign test is made at this level, unlike in st_SetElementScalarMassProperty: a negative number
// is handed on to the property helper.
template <class Owner>
int st_Q3SetScalar(const char* acName, Owner* pzOwner, const char* acChild, double dValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        return vuq::st_SetFloatingPointProperty(zHolder.pElem, KelEnumPropertyType(ST_TYPE_FLOAT),
                                                st_MassKey(acChild), dValue);
    });
}

template <class Owner>
int st_Q3GetPoint(const char* acName, Owner* pzOwner, const char* acChild, double adValue[3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        // The array is checked here, before the shared property helper receives it, so a null one
        // ends in this function's guard.
        KXU_ASSERT(adValue != 0);
        return vuq::st_GetFloatingPoint3Property(zHolder.pElem, st_MassKey(acChild), adValue);
    });
}

template <class Owner>
int st_Q3SetPoint(const char* acName, Owner* pzOwner, const char* acChild, const double adValue[3])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        // The type matches the one that st_AxSetPoint uses, so a point carries the same type
        // whichever family wrote it.
        return vuq::st_SetFloatingPoint3Property(zHolder.pElem, KelEnumPropertyType(ST_TYPE_3D_COORD),
                                                 st_MassKey(acChild), adValue);
    });
}

template <class Owner>
int st_Q3GetInertia(const char* acName, Owner* pzOwner, bool bConverted, double adValue[6])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        // This is the function behind the ax_ getter too, but here its -1 for a missing array goes
        // straight to the caller and is not turned into a flag.
        return st_GetQox3ElementInertiaArrayProperty(zHolder.pElem, bConverted, adValue);
    });
}

template <class Owner>
int st_Q3SetInertia(const char* acName, Owner* pzOwner, bool bConverted, const double adValue[6])
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        // Both families write through the same function, so length and type of the stored array
        // agree whichever one is used.
        return st_SetQox3ElementInertiaArrayProperty(zHolder.pElem, bConverted, adValue);
    });
}

template <class Owner>
int st_Q3Remove(const char* acName, Owner* pzOwner, const char* acChild)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const st_Holder zHolder(pzOwner);
        // Removal needs only the key and not the type of the value, so one template serves scalars
        // and points alike.
        return vuq::KelQox3PropertyUtil::RemoveProperty(zHolder.pElem, st_MassKey(acChild));
    });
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
        // Volume has two meanings below: bVolume is the requested quantity, whereas AX_TYPE_VOLUME
        // is the kind of element. The surface area of a volume element is therefore a valid
        // request.
        const bool bVolume = eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_VOLUME;
        const bool bArea = eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_SURFACE_AREA;
        // Volume elements have accessors of their own and must be handled before the owner test,
        // which would reject them.
        if (cType == AX_TYPE_VOLUME) {
            if (!bVolume && !bArea)
                throw KxuRuntimeErrorWithMsg("Invalid Mass Property Type", __FILE__, __LINE__);
            if (bVolume)
                return bConverted != 0 ? ax_GetVolumeConvertedVolume(pzElement, pdValue)
                                       : ax_GetVolumeVolume(pzElement, pdValue);
            return bConverted != 0 ? ax_GetVolumeConvertedSurfaceArea(pzElement, pdValue)
                                   : ax_GetVolumeSurfaceArea(pzElement, pdValue);
        }
        // The element kind is judged before the quantity, so an unsupported element is reported as
        // such even when the quantity is wrong too.
        if (!st_IsOwnerKind(cType))
            throw KxuRuntimeErrorWithMsg("Not Supported Element Type", __FILE__, __LINE__);
        // Other quantities are thrown out here, so whatever is left after the volume case can only
        // be the surface area.
        if (!bVolume && !bArea)
            throw KxuRuntimeErrorWithMsg("Invalid Mass Property Type", __FILE__, __LINE__);
        if (bVolume)
            return KXU_GUARD("st_GetElementVolume", [&] {
                // For a body with bConverted = 1 this reads "$VolumeConverted". If only "$Volume"
                // was stored, the result is 0 with -1.0, as no conversion is attempted.
                return st_GetElementScalarMassProperty(
                    pzElement, st_MassKey(bConverted != 0 ? "$VolumeConverted" : "$Volume"), pdValue);
            });
        return KXU_GUARD("st_GetElementSurfaceArea", [&] {
            return st_GetElementScalarMassProperty(
                pzElement, st_MassKey(bConverted != 0 ? "$SurfaceAreaConverted" : "$SurfaceArea"), pdValue);
        });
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
        // The gravity point is the only coordinate quantity accepted. The check applies to volume
        // elements as well, since it comes before the split by kind.
        KXU_ASSERT(eLogMassPropertyType == AX_LOG_MASS_PROPERTY_TYPE_GRAVITY_POINT);
        if (cType == AX_TYPE_VOLUME)
            return bConverted != 0 ? ax_GetVolumeConvertedGravityPoint(pzElement, pbValueExist, adValue)
                                   : ax_GetVolumeGravityPoint(pzElement, pbValueExist, adValue);
        if (!st_IsOwnerKind(cType))
            throw KxuRuntimeErrorWithMsg("Not Supported Element Type", __FILE__, __LINE__);
        // The helper's name is logged as in the generated functions, where the row's Helper column
        // follows the same st_GetElement prefix.
        return KXU_GUARD("st_GetElementGravityPoint", [&] {
            return st_GetElementFloatingPoint3MassProperty(
                pzElement, st_MassKey(bConverted != 0 ? "$GravityPointConverted" : "$GravityPoint"), pbValueExist,
                adValue);
        });
    });
}

// ---- The generated families, one row of ax_MassPropertyQuantities.def each ----

#define AX_MASS_DEFINE_AX_SCALAR(Owner, Part, acChild, bConverted, Helper)                                            \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, double* pdValue)                                                  \
    {                                                                                                                 \
        return st_AxGetScalar("ax_Get" #Owner #Part, "st_GetElement" #Helper, pzElement, acChild, pdValue);          \
    }                                                                                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, double dValue)                                                    \
    {                                                                                                                 \
        return st_AxSetScalar("ax_Set" #Owner #Part, "st_SetElement" #Helper, pzElement, acChild, dValue);           \
    }
// Unlike the scalar form, the getter takes an existence flag. The bConverted column is not used
// for scalars and points, because their converted variants differ by child name alone.
#define AX_MASS_DEFINE_AX_POINT(Owner, Part, acChild, bConverted, Helper)                                             \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, int* pbValueExist, double adValue[3])                             \
    {                                                                                                                 \
        return st_AxGetPoint("ax_Get" #Owner #Part, "st_GetElement" #Helper, pzElement, acChild, pbValueExist,       \
                             adValue);                                                                                \
    }                                                                                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, const double adValue[3])                                          \
    {                                                                                                                 \
        return st_AxSetPoint("ax_Set" #Owner #Part, "st_SetElement" #Helper, pzElement, acChild, adValue);           \
    }
// The child name of the row has no effect for this shape: st_InertiaKey chooses the key from
// bConverted. Changing the name in the table would not move the stored array.
#define AX_MASS_DEFINE_AX_INERTIA(Owner, Part, acChild, bConverted, Helper)                                           \
    int ax_Get##Owner##Part(AX_ELEMENT* pzElement, int* pbValueExist, double adValue[6])                             \
    {                                                                                                                 \
        return st_AxGetInertia("ax_Get" #Owner #Part, "st_GetElement" #Helper, pzElement, (bConverted) != 0,         \
                               pbValueExist, adValue);                                                                \
    }                                                                                                                 \
    int ax_Set##Owner##Part(AX_ELEMENT* pzElement, const double adValue[6])                                          \
    {                                                                                                                 \
        return st_AxSetInertia("ax_Set" #Owner #Part, "st_SetElement" #Helper, pzElement, (bConverted) != 0,         \
                               adValue);                                                                              \
    }

// Owner goes into the function name and Type is the C++ class, since the two differ: Model stands
// for mox::KxmModelSession. With Part Volume that row would give q3_GetModelVolume and
// q3_SetModelVolume.
#define AX_MASS_DEFINE_Q3_SCALAR(Owner, Type, Part, acChild, bConverted)                                              \
    int q3_Get##Owner##Part(Type* pzOwner, double* pdValue)                                                          \
    {                                                                                                                 \
        return st_Q3GetScalar("q3_Get" #Owner #Part, pzOwner, acChild, pdValue);                                      \
    }                                                                                                                 \
    int q3_Set##Owner##Part(Type* pzOwner, double dValue)                                                            \
    {                                                                                                                 \
        return st_Q3SetScalar("q3_Set" #Owner #Part, pzOwner, acChild, dValue);                                       \
    }
// There is no existence flag in this family; the caller has the return code of the property helper
// to go by.
#define AX_MASS_DEFINE_Q3_POINT(Owner, Type, Part, acChild, bConverted)                                               \
    int q3_Get##Owner##Part(Type* pzOwner, double adValue[3])                                                        \
    {                                                                                                                 \
        return st_Q3GetPoint("q3_Get" #Owner #Part, pzOwner, acChild, adValue);                                       \
    }                                                                                                                 \
    int q3_Set##Owner##Part(Type* pzOwner, const double adValue[3])                                                  \
    {                                                                                                                 \
        return st_Q3SetPoint("q3_Set" #Owner #Part, pzOwner, acChild, adValue);                                       \
    }
// As with the ax_ form, the key comes from bConverted and the child name is ignored. The getter
// returns -1 for a missing array.
#define AX_MASS_DEFINE_Q3_INERTIA(Owner, Type, Part, acChild, bConverted)                                             \
    int q3_Get##Owner##Part(Type* pzOwner, double adValue[6])                                                        \
    {                                                                                                                 \
        return st_Q3GetInertia("q3_Get" #Owner #Part, pzOwner, (bConverted) != 0, adValue);                           \
    }                                                                                                                 \
    int q3_Set##Owner##Part(Type* pzOwner, const double adValue[6])                                                  \
    {                                                                                                                 \
        return st_Q3SetInertia("q3_Set" #Owner #Part, pzOwner, (bConverted) != 0, adValue);                           \
    }
// The parameter list has no bConverted, so the child name alone decides what goes: removing an
// unconverted value leaves its converted partner in place.
#define AX_MASS_DEFINE_Q3_REMOVE_SCALAR(Owner, Type, Part, acChild)                                                   \
    int q3_Remove##Owner##Part(Type* pzOwner)                                                                         \
    {                                                                                                                 \
        return st_Q3Remove("q3_Remove" #Owner #Part, pzOwner, acChild);                                               \
    }
// The alias is enough because removal does not depend on the value's shape; the arguments that
// follow it are then taken by the scalar macro.
#define AX_MASS_DEFINE_Q3_REMOVE_POINT AX_MASS_DEFINE_Q3_REMOVE_SCALAR
// An inertia array has no remover: a transformation is what drops it.
#define AX_MASS_DEFINE_Q3_REMOVE_INERTIA(Owner, Type, Part, acChild)

// Shape is pasted into the macro names, so a row must say SCALAR, POINT or INERTIA. A scalar or
// point row yields 17 functions: 6 for the three ax_ owners, 8 for the four q3_ owners and 3
// removers. An inertia row yields 14, and the model session has no remover for any shape. The
// macro must be defined before the table is included, because each row is a call of it.
#define AX_MASS_QUANTITY(Part, acChild, bConverted, Shape, Helper)                                                   \
    AX_MASS_DEFINE_AX_##Shape(Assembly, Part, acChild, bConverted, Helper)                                            \
        AX_MASS_DEFINE_AX_##Shape(Body, Part, acChild, bConverted, Helper)                                            \
            AX_MASS_DEFINE_AX_##Shape(Model, Part, acChild, bConverted, Helper)                                       \
                AX_MASS_DEFINE_Q3_##Shape(CompRep, mox::KxmCompRep, Part, acChild, bConverted)                        \
                    AX_MASS_DEFINE_Q3_##Shape(Model, mox::KxmModelSession, Part, acChild, bConverted)                 \
                        AX_MASS_DEFINE_Q3_##Shape(OccInst, mox::KxmOccInst, Part, acChild, bConverted)                \
                            AX_MASS_DEFINE_Q3_##Shape(OccTree, mox::KxmOccTree, Part, acChild, bConverted)            \
                                AX_MASS_DEFINE_Q3_REMOVE_##Shape(CompRep, mox::KxmCompRep, Part, acChild)             \
                                    AX_MASS_DEFINE_Q3_REMOVE_##Shape(OccInst, mox::KxmOccInst, Part, acChild)         \
                                        AX_MASS_DEFINE_Q3_REMOVE_##Shape(OccTree, mox::KxmOccTree, Part, acChild)
#include "vuq_element/annotation/ax_MassPropertyQuantities.def"
#undef AX_MASS_QUANTITY
