/*
 * Stores a joint's type as an integer property and turns it into a text name. The getter and
 * setter share one key and convert between enum and int32_t without a range check, so a value
 * outside the enum can be stored and read back. The name lookup is where such values are caught.
 */
#include "vuq_element/q3_GetKinematicsJointType.h"

#include "vuq_element/st_KinematicsProperty.h"

namespace {

const char* const s_acKey = "$Type";

} // namespace

int q3_GetKinematicsJointType(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType* pVal, int* pbOK)
{
    return KXU_GUARD_RC("q3_GetKinematicsJointType", 99, [&]() -> int {
        // The handle is resolved before the output pointers are checked, so a bad handle is
        // reported first. The exceptions thrown below become 99 in the guard.
        const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::st_KinematicsAttribute(pzAttr);
        if (pVal == nullptr)
            throw KxuRuntimeError("pVal", __FILE__, __LINE__);
        if (pbOK == nullptr)
            throw KxuRuntimeError("pbOK", __FILE__, __LINE__);
        *pbOK = 0;
        // Read into a local first, so *pVal keeps its value when the joint has no type.
        int32_t i = 0;
        if (!pz->GetIntegerProperty(s_acKey, &i))
            return 0;
        *pVal = static_cast<KelKinematicsJointType>(i);
        *pbOK = 1;
        return 0;
    });
}

int q3_SetKinematicsJointType(_AX_ATTRIBUTE* pzAttr, KelKinematicsJointType eType)
{
    return KXU_GUARD_RC("q3_SetKinematicsJointType", 99, [&]() -> int {
        vuq::st_KinematicsAttribute(pzAttr)->SetIntegerProperty(s_acKey, static_cast<int32_t>(eType));
        return 0;
    });
}

std::string GetKinematicsJointTypeName(KelKinematicsJointType eType)
{
    // The order must follow KelKinematicsJointType, whose values run from 1 without gaps; a new
    // type needs its entry at the matching place.
    static const char* const s_aacName[] = {"cylindrical_pair",
                                            "fully_constrained_pair",
                                            "planar_pair",
                                            "prismatic_pair",
                                            "revolute_pair",
                                            "spherical_pair",
                                            "universal_pair",
                                            "point_on_planar_curve_pair",
                                            "screw_pair",
                                            "gear_pair",
                                            "linear_flexible_and_pinion_pair",
                                            "sliding_curve_pair",
                                            "rack_and_pinion_pair"};
    const int32_t i = static_cast<int32_t>(eType);
    // Enum values start at 1 and the table at 0: 5 reads entry 4, "revolute_pair", and 13 reads
    // the last entry, while 0 and 14 give "unknown".
    if (i < 1 || i > static_cast<int32_t>(sizeof(s_aacName) / sizeof(s_aacName[0])))
        return "unknown";
    return s_aacName[i - 1];
}
