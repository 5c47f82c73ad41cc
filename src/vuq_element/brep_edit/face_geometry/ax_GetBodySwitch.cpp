/*
 * Gives access to properties of a body that are held by its comp rep. The public functions share
 * one helper that checks the body, finds the comp rep and runs a small lambda on it, so they
 * differ only in the q3 function called and the arguments passed on. The accessor's return code
 * goes back to the caller unchanged.
 */
#include "vuq_element/brep_edit/face_geometry/ax_GetBodySwitch.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/q3_GetCompRepProperty.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Finds the body's comp rep and hands it to the comp-rep accessor.
template <class F>
int st_OnBodyCompRep(const char* acName, _AX_BODY* pzBody, F&& fnAccessor)
{
    // Runs the whole lookup under the guard, with 99 as the code for a failure raised inside it.
    // acName is the public function's name, so that an error is reported under the function the
    // caller used.
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzBody != 0);
        char cType = 0;
        // The cast matters where char is signed: a type code such as 200 would be read as -56 and
        // never equal the constant.
        if (ax_GetElementType(pzBody, &cType) != 0 || static_cast<unsigned char>(cType) != AX_TYPE_BODY)
            AX_RAISE("Invalid body");
        mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
            AX_RAISE("ax_GetBodyQox3CompRep");
        KXU_ASSERT(!pzCompRep.IsNull());
        // The accessor gets a raw pointer, so pzCompRep has to stay in scope until it returns.
        return fnAccessor(pzCompRep.Get());
    });
}

} // namespace

int ax_IsExistBodyHealingOption(_AX_BODY* pzBody, int* pbExist)
{
    return st_OnBodyCompRep("ax_IsExistBodyHealingOption", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_IsExistCompRepHealingOption(pz, pbExist); });
}

int ax_GetBodySwitch(_AX_BODY* pzBody, int iIndex, int* piValue)
{
    // The lambda may capture by reference because it runs before this function returns. Index and
    // output pointer are handed on unchecked by this layer.
    return st_OnBodyCompRep("ax_GetBodySwitch", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_GetCompRepSwitch(pz, iIndex, piValue); });
}

int ax_GetBodyTolerance(_AX_BODY* pzBody, int iIndex, double* pdValue)
{
    return st_OnBodyCompRep("ax_GetBodyTolerance", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_GetCompRepTolerance(pz, iIndex, pdValue); });
}

int ax_GetBodyNumExecution(_AX_BODY* pzBody, int* piValue)
{
    return st_OnBodyCompRep("ax_GetBodyNumExecution", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_GetCompRepNumExecution(pz, piValue); });
}

int ax_GetBodyOrgCadId(_AX_BODY* pzBody, int* piValue)
{
    return st_OnBodyCompRep("ax_GetBodyOrgCadId", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_GetCompRepOrgCadId(pz, piValue); });
}

int ax_SetBodyOrgCadId(_AX_BODY* pzBody, int iValue)
{
    return st_OnBodyCompRep("ax_SetBodyOrgCadId", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_SetCompRepOrgCadId(pz, iValue); });
}

int ax_GetBodyDstCadId(_AX_BODY* pzBody, int* piValue)
{
    return st_OnBodyCompRep("ax_GetBodyDstCadId", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_GetCompRepDstCadId(pz, piValue); });
}

int ax_SetBodyDstCadId(_AX_BODY* pzBody, int iValue)
{
    return st_OnBodyCompRep("ax_SetBodyDstCadId", pzBody,
                            [&](mox::KxmCompRep* pz) { return q3_SetCompRepDstCadId(pz, iValue); });
}
