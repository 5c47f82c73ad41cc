// The approximation's own list attributes: consecutive S-edges of step
// faces and the duplicated-face constraint.
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"

#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/ax_Memory.h"

using namespace KspACAccess;

int st_CreateConsequtiveSEdge4StepFace(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vSEdge)
{
    return KXU_GUARD_RC("st_CreateConsequtiveSEdge4StepFace", 99, [&] {
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner) != 0 || pzOwner.IsNull())
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            AX_RAISE("CreateAttribute");
        pzAttr->SetAttributeType(KSP_AC_ATTR_CONSECUTIVE_SEDGE);
        for (AX_ELEMENT* pzSEdge : vSEdge) {
            const mox::KxmSmartPtr<mox::KxmElement> pz = vuq::KacElementCast::GetElementForProperty(pzSEdge, true);
            if (pz.IsNull())
                AX_RAISE("GetElementForProperty");
            pzAttr->InsertElementProperty(KspACKey::ConsequtiveSEdge, pz);
        }
        return 0;
    });
}

int CreateDuplicatedFaceGroupsConstraint(int nFace0, AX_ELEMENT* const* apzFace0, double dOffset0, int nFace1,
                                         AX_ELEMENT* const* apzFace1, double dOffset1)
{
    return KXU_GUARD_RC("CreateDuplicatedFaceGroupsConstraint", 99, [&] {
        AX_CHECK(nFace0 >= 0 && nFace1 >= 0);
        AX_CHECK((nFace0 == 0 || apzFace0 != nullptr) && (nFace1 == 0 || apzFace1 != nullptr));
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace0, apzFace0, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int iMax = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMax) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        AX_ELEMENT* pzConstraint = nullptr;
        if (ax_CreateAttribute(iMax + 1, KSP_AC_ATTR_DUPLICATED_FACE, pzOwner, &pzConstraint) != 0 ||
            pzConstraint == nullptr)
            AX_RAISE("ax_CreateAttribute");
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzConstraint);
        if (pzAttr.IsNull())
            AX_RAISE("GetQox3Attribute");
        const struct {
            int n;
            AX_ELEMENT* const* apz;
            const char* acKey;
        } aGroup[2] = {{nFace0, apzFace0, KspACKey::DuplicatedFaceGroup0},
                       {nFace1, apzFace1, KspACKey::DuplicatedFaceGroup1}};
        for (const auto& g : aGroup) {
            for (int i = 0; i < g.n; ++i) {
                const mox::KxmSmartPtr<mox::KxmElement> pz =
                    vuq::KacElementCast::GetElementForAttrUse(g.apz[i], true);
                if (pz.IsNull())
                    AX_RAISE("GetElementForAttrUse");
                pzAttr->InsertElementProperty(g.acKey, pz);
            }
        }
        SetDouble(*pzAttr, KspACKey::DuplicatedFaceOffset0, dOffset0);
        SetDouble(*pzAttr, KspACKey::DuplicatedFaceOffset1, dOffset1);
        return 0;
    });
}

namespace {

void ReadGroup(mox::KxmAttribute& zAttr, const char* acList, const char* acOffset, int* pnFace,
               AX_ELEMENT*** papzFace, double* pdOffset)
{
    if (pnFace != nullptr) {
        int32_t n = 0;
        std::vector<mox::KxmSmartPtr<mox::KxmElement>> v;
        if (!zAttr.GetElementPropertyAsElement(acList, &n, &v))
            AX_RAISE("GetElementPropertyAsElement");
        *pnFace = static_cast<int>(v.size());
        if (papzFace != nullptr && !v.empty()) {
            void* pv = nullptr;
            if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
            for (size_t i = 0; i < v.size(); ++i) {
                if (q3_GetElementQox2Element(v[i].Get(), &apz[i]) != 0) {
                    ax_free(&pv);
                    AX_RAISE("q3_GetElementQox2Element");
                }
            }
            *papzFace = apz;
        }
    }
    if (pdOffset != nullptr && !GetDouble(zAttr, acOffset, pdOffset))
        AX_RAISE("offset of a duplicated face group");
}

} // namespace

int GetDuplicatedFaceGroupsConstraintInfo(AX_ELEMENT* pzConstraint, int* pnFace0, AX_ELEMENT*** papzFace0,
                                          double* pdOffset0, int* pnFace1, AX_ELEMENT*** papzFace1,
                                          double* pdOffset1)
{
    return KXU_GUARD_RC("GetDuplicatedFaceGroupsConstraintInfo", 99, [&] {
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzConstraint);
        if (pzAttr.IsNull())
            AX_RAISE("GetQox3Attribute");
        ReadGroup(*pzAttr, KspACKey::DuplicatedFaceGroup0, KspACKey::DuplicatedFaceOffset0, pnFace0, papzFace0,
                  pdOffset0);
        AX_ELEMENT** apz0 = papzFace0 != nullptr ? *papzFace0 : nullptr;
        try {
            ReadGroup(*pzAttr, KspACKey::DuplicatedFaceGroup1, KspACKey::DuplicatedFaceOffset1, pnFace1, papzFace1,
                      pdOffset1);
        } catch (...) {
            // The first group's array is not handed out on a failure.
            if (apz0 != nullptr && pnFace0 != nullptr && *pnFace0 > 0) {
                void* pv = apz0;
                ax_free(&pv);
                *papzFace0 = nullptr;
            }
            throw;
        }
        return 0;
    });
}

int GetFaceDuplicatedFaceGroupsConstraint(AX_ELEMENT* pzFace, int* pnFace0, AX_ELEMENT*** papzFace0,
                                          double* pdOffset0, int* pnFace1, AX_ELEMENT*** papzFace1,
                                          double* pdOffset1)
{
    return KXU_GUARD_RC("GetFaceDuplicatedFaceGroupsConstraint", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetElmRelatedAttribute(pzFace, KSP_AC_ATTR_DUPLICATED_FACE, &n, &apz) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        AX_ELEMENT* pzOnly = n == 1 && apz != nullptr ? apz[0] : nullptr;
        void* pv = apz;
        ax_free(&pv);
        if (n < 1)
            return -1;
        if (n > 1)
            AX_RAISE("More than one constraint is attached");
        if (const int iRc = GetDuplicatedFaceGroupsConstraintInfo(pzOnly, pnFace0, papzFace0, pdOffset0, pnFace1,
                                                                  papzFace1, pdOffset1))
            return iRc;
        return 0;
    });
}
